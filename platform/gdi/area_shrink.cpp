#include "platform/gdi/area_shrink.h"

#include "platform/gdi/row_bands.h"
#include "platform/gdi/vector_clones.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The weights of one target pixel add up to this along each axis. With both
// axes' weights multiplied in, a channel's sum stays below 2^32 (255 << 24).
constexpr std::uint32_t kWhole = 1u << 12;

// Which source pixels lie under each target pixel of one axis, and how much.
struct AxisTaps {
    std::vector<int> first;  // of each target pixel: its first source pixel
    std::vector<int> count;  // of each target pixel: how many source pixels
    std::vector<int> start;  // of each target pixel: where its weights begin
    std::vector<std::uint32_t> weight;
};

// Target pixel i covers [i * s, (i + 1) * s) in units of 1/t source pixel,
// source pixel j covers [j * t, (j + 1) * t); t <= s. Each weight is the
// rounded end of its share less the rounded end of the share before it, so
// the weights of a target pixel add up to kWhole exactly and no rounding
// piles up on one pixel.
AxisTaps TapsOf(int s, int t)
{
    AxisTaps taps;
    taps.first.resize(t);
    taps.count.resize(t);
    taps.start.resize(t);
    taps.weight.reserve(std::size_t(t) * (s / t + 2));
    for (int i = 0; i < t; ++i) {
        const std::int64_t begin = std::int64_t(i) * s;
        const std::int64_t end = begin + s;
        const int first = int(begin / t);
        const int last = int((end - 1) / t);
        taps.first[i] = first;
        taps.count[i] = last - first + 1;
        taps.start[i] = int(taps.weight.size());
        std::uint64_t before = 0;
        for (int j = first; j <= last; ++j) {
            const std::int64_t upTo = std::min(end, std::int64_t(j + 1) * t) - begin;
            const std::uint64_t rounded =
                (std::uint64_t(upTo) * kWhole + std::uint64_t(s) / 2) / std::uint64_t(s);
            taps.weight.push_back(std::uint32_t(rounded - before));
            before = rounded;
        }
    }
    return taps;
}

KESTREL_VECTOR_CLONES void SetWeightedRow(
    std::uint32_t* __restrict sums, const std::uint8_t* __restrict row, std::uint32_t weight, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        sums[k] = weight * row[k];
}

KESTREL_VECTOR_CLONES void AddWeightedRow(
    std::uint32_t* __restrict sums, const std::uint8_t* __restrict row, std::uint32_t weight, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        sums[k] += weight * row[k];
}

// The four channels of one pixel's sums, added side by side.
typedef std::uint32_t Channels __attribute__((vector_size(16)));

// The source pixels under each target pixel as a table of `width` taps a
// pixel (padded with weightless repeats), so that the sums across run
// without a branch: the common shrinks need two or three taps.
struct PaddedTaps {
    int width = 0;
    std::vector<int> at;  // the sums' offset of each tap's source pixel
    std::vector<std::uint32_t> weight;
};

PaddedTaps PadTaps(const AxisTaps& taps)
{
    PaddedTaps padded;
    padded.width = *std::max_element(taps.count.begin(), taps.count.end());
    const std::size_t targets = taps.first.size();
    padded.at.resize(targets * padded.width);
    padded.weight.resize(targets * padded.width);
    for (std::size_t i = 0; i < targets; ++i) {
        for (int k = 0; k < padded.width; ++k) {
            const bool real = k < taps.count[i];
            padded.at[i * padded.width + k] = 4 * (taps.first[i] + (real ? k : taps.count[i] - 1));
            padded.weight[i * padded.width + k] = real ? taps.weight[taps.start[i] + k] : 0;
        }
    }
    return padded;
}

// Two target pixels' sums side by side: one operation of the wider vector
// units weighs the channels of both.
typedef std::uint32_t ChannelPairs __attribute__((vector_size(32)));

constexpr std::uint32_t kHalf = 1u << 23;  // rounds the sums to the nearest

QRgb PixelOfSums(std::uint32_t blue, std::uint32_t green, std::uint32_t red)
{
    return 0xFF000000u | ((red >> 24) << 16) | ((green >> 24) << 8) | (blue >> 24);
}

// Inlined into each cloned caller below, so that its loops are built for
// the caller's vector units.
template <int kTaps>
[[gnu::always_inline]] inline void ShrinkSummedRowOf(QRgb* __restrict out,
    const std::uint32_t* __restrict sums, const int* __restrict at, const std::uint32_t* __restrict weights,
    int width, int taps)
{
    const int n = kTaps > 0 ? kTaps : taps;
    int x = 0;
    for (; x + 1 < width; x += 2, at += 2 * n, weights += 2 * n) {
        ChannelPairs sum = {kHalf, kHalf, kHalf, 0, kHalf, kHalf, kHalf, 0};
        for (int k = 0; k < n; ++k) {
            Channels left;
            Channels right;
            std::memcpy(&left, sums + at[k], sizeof left);
            std::memcpy(&right, sums + at[n + k], sizeof right);
            const std::uint32_t l = weights[k];
            const std::uint32_t r = weights[n + k];
            const ChannelPairs weight = {l, l, l, l, r, r, r, r};
            sum += __builtin_shufflevector(left, right, 0, 1, 2, 3, 4, 5, 6, 7) * weight;
        }
        out[x] = PixelOfSums(sum[0], sum[1], sum[2]);
        out[x + 1] = PixelOfSums(sum[4], sum[5], sum[6]);
    }
    for (; x < width; ++x, at += n, weights += n) {
        Channels sum = {kHalf, kHalf, kHalf, 0};
        for (int k = 0; k < n; ++k) {
            Channels pixel;
            std::memcpy(&pixel, sums + at[k], sizeof pixel);
            sum += pixel * weights[k];
        }
        out[x] = PixelOfSums(sum[0], sum[1], sum[2]);
    }
}

KESTREL_VECTOR_CLONES void ShrinkSummedRowOfTwo(QRgb* __restrict out, const std::uint32_t* __restrict sums,
    const int* __restrict at, const std::uint32_t* __restrict weights, int width)
{
    ShrinkSummedRowOf<2>(out, sums, at, weights, width, 2);
}

KESTREL_VECTOR_CLONES void ShrinkSummedRowOfThree(QRgb* __restrict out, const std::uint32_t* __restrict sums,
    const int* __restrict at, const std::uint32_t* __restrict weights, int width)
{
    ShrinkSummedRowOf<3>(out, sums, at, weights, width, 3);
}

KESTREL_VECTOR_CLONES void ShrinkSummedRowOfAny(QRgb* __restrict out, const std::uint32_t* __restrict sums,
    const int* __restrict at, const std::uint32_t* __restrict weights, int width, int taps)
{
    ShrinkSummedRowOf<0>(out, sums, at, weights, width, taps);
}

void ShrinkSummedRow(QRgb* out, const std::uint32_t* sums, const PaddedTaps& across)
{
    const int width = int(across.at.size()) / across.width;
    switch (across.width) {
    case 2:
        return ShrinkSummedRowOfTwo(out, sums, across.at.data(), across.weight.data(), width);
    case 3:
        return ShrinkSummedRowOfThree(out, sums, across.at.data(), across.weight.data(), width);
    default:
        return ShrinkSummedRowOfAny(out, sums, across.at.data(), across.weight.data(), width, across.width);
    }
}

struct ShrinkJob {
    const QImage* source;
    QRect from;
    uchar* targetBits;  // detached before the bands start: no band may detach it
    qsizetype targetStride;
    QRect onto;
    PaddedTaps across;
    AxisTaps down;

    // Target rows [top, bottom) of `onto`.
    void Rows(int top, int bottom) const
    {
        const int bytes = from.width() * 4;
        std::vector<std::uint32_t> sums(static_cast<std::size_t>(bytes));
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* w = down.weight.data() + down.start[y];
            for (int k = 0; k < down.count[y]; ++k) {
                const std::uint8_t* row =
                    source->constScanLine(from.top() + down.first[y] + k) + std::size_t(from.left()) * 4;
                (k == 0 ? SetWeightedRow : AddWeightedRow)(sums.data(), row, w[k], bytes);
            }
            auto* out = reinterpret_cast<QRgb*>(targetBits + (onto.top() + y) * targetStride) + onto.left();
            ShrinkSummedRow(out, sums.data(), across);
        }
    }
};

}  // namespace

bool ShrinkByArea(const QImage& source, const QRect& from, QImage& target, const QRect& onto)
{
    if (&source == &target || source.format() != QImage::Format_RGB32 ||
        target.format() != QImage::Format_RGB32 || from.isEmpty() || onto.isEmpty() ||
        !source.rect().contains(from) || !target.rect().contains(onto) || onto.width() > from.width() ||
        onto.height() > from.height())
        return false;
    const ShrinkJob job{&source, from, target.bits(), target.bytesPerLine(), onto,
        PadTaps(TapsOf(from.width(), onto.width())), TapsOf(from.height(), onto.height())};
    ForRowBands(onto.height(), std::max(1, kRowBandPixels / onto.width()),
        [&job](int top, int bottom) { job.Rows(top, bottom); });
    return true;
}
