#include "platform/gdi/area_shrink.h"

#include "platform/gdi/row_bands.h"
#include "platform/gdi/vector_clones.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The weights of one target pixel add up to this along each axis.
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

// The vertical sums are kept in 16 bits: a channel's sum over a column
// (up to 255 << 12) shifted down by this still tells 1/128 of a level apart,
// and a tap pair's weighed sum across fits a 32-bit lane.
constexpr int kSumShift = 5;
constexpr std::uint32_t kSumHalf = 1u << (kSumShift - 1);
// What is left of the two axes' 12 bits each after the sums' shift.
constexpr int kOutShift = 24 - kSumShift;
constexpr std::uint32_t kOutHalf = 1u << (kOutShift - 1);

// sums[k] of one source row (a target row as tall as its source row).
KESTREL_VECTOR_CLONES void SumOneRow(
    std::uint16_t* __restrict sums, const std::uint8_t* __restrict a, std::uint32_t wa, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        sums[k] = std::uint16_t((wa * a[k] + kSumHalf) >> kSumShift);
}

// sums[k] of two or three source rows in one pass (the common shrinks need
// that many a target row). Each row's share is taken doubled, as
// (byte * weight) / 16 rounded down, all in 16-bit lanes: that is one
// unsigned high multiply of (byte << 8) by (weight << 4), every weight
// being below kWhole here.
template <int kRows>
[[gnu::always_inline]] inline void SumRows(std::uint16_t* __restrict sums,
    const std::uint8_t* const* __restrict rows, const std::uint32_t* __restrict weights, int bytes)
{
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i weight[kRows];
    for (int r = 0; r < kRows; ++r)
        weight[r] = _mm_set1_epi16(short(weights[r] << 4));
    for (; k + 16 <= bytes; k += 16) {
        __m128i low = _mm_set1_epi16(1);  // rounds the halving below
        __m128i high = low;
        for (int r = 0; r < kRows; ++r) {
            const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[r] + k));
            low = _mm_add_epi16(low, _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, bytes16), weight[r]));
            high = _mm_add_epi16(high, _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, bytes16), weight[r]));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k), _mm_srli_epi16(low, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k + 8), _mm_srli_epi16(high, 1));
    }
#endif
    for (; k < bytes; ++k) {
        std::uint32_t doubled = 1;
        for (int r = 0; r < kRows; ++r)
            doubled += (rows[r][k] * weights[r]) >> 4;
        sums[k] = std::uint16_t(doubled >> 1);
    }
}

void SumTwoRows(std::uint16_t* sums, const std::uint8_t* const* rows, const std::uint32_t* weights, int bytes)
{
    SumRows<2>(sums, rows, weights, bytes);
}

void SumThreeRows(
    std::uint16_t* sums, const std::uint8_t* const* rows, const std::uint32_t* weights, int bytes)
{
    SumRows<3>(sums, rows, weights, bytes);
}

// More rows (a shrink to less than half) are added up in 32 bits first.
KESTREL_VECTOR_CLONES void AddWeightedRow(
    std::uint32_t* __restrict wide, const std::uint8_t* __restrict row, std::uint32_t weight, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        wide[k] += weight * row[k];
}

KESTREL_VECTOR_CLONES void NarrowSums(
    std::uint16_t* __restrict sums, const std::uint32_t* __restrict wide, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        sums[k] = std::uint16_t((wide[k] + kSumHalf) >> kSumShift);
}

// The source pixels under each target pixel of one axis as pairs of
// neighbours, the same number of pairs for every target pixel (padded with
// weightless ones), so that the sums across run without a branch: each pair
// is one multiply-add of 16-bit lanes.
struct PairedTaps {
    int pairs = 0;                       // of every target pixel
    std::vector<int> at;                 // of each pair: the sums' index of its first pixel
    std::vector<std::uint32_t> weights;  // of each pair: the first pixel's weight low, the second's high
};

PairedTaps PairTaps(const AxisTaps& taps)
{
    PairedTaps paired;
    paired.pairs = (*std::max_element(taps.count.begin(), taps.count.end()) + 1) / 2;
    const std::size_t targets = taps.first.size();
    paired.at.resize(targets * paired.pairs);
    paired.weights.resize(targets * paired.pairs);
    for (std::size_t i = 0; i < targets; ++i) {
        const auto weightOf = [&](int k) { return k < taps.count[i] ? taps.weight[taps.start[i] + k] : 0u; };
        for (int p = 0; p < paired.pairs; ++p) {
            const bool real = 2 * p < taps.count[i];
            // A second pixel past the row's last is the zero pixel after it.
            paired.at[i * paired.pairs + p] = 4 * (taps.first[i] + (real ? 2 * p : 0));
            paired.weights[i * paired.pairs + p] = weightOf(2 * p) | (weightOf(2 * p + 1) << 16);
        }
    }
    return paired;
}

// The opaque pixel of one target pixel's channel sums.
[[maybe_unused]] QRgb PixelOfSums(std::uint32_t blue, std::uint32_t green, std::uint32_t red)
{
    return 0xFF000000u | ((red >> kOutShift) << 16) | ((green >> kOutShift) << 8) | (blue >> kOutShift);
}

template <int kPairs>
[[gnu::always_inline]] inline void ShrinkSummedRowOf(QRgb* __restrict out,
    const std::uint16_t* __restrict sums, const int* __restrict at, const std::uint32_t* __restrict weights,
    int width, int pairs)
{
    const int n = kPairs > 0 ? kPairs : pairs;
#if defined(__SSE2__)
    const __m128i half = _mm_set1_epi32(int(kOutHalf));
    for (int x = 0; x < width; ++x, at += n, weights += n) {
        __m128i sum = half;
        for (int p = 0; p < n; ++p) {
            // B0 G0 R0 X0 B1 G1 R1 X1 into B0 B1 G0 G1 R0 R1 X0 X1: one
            // multiply-add weighs both pixels of the pair.
            const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + at[p]));
            const __m128i channels = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(channels, _mm_set1_epi32(int(weights[p]))));
        }
        sum = _mm_srli_epi32(sum, kOutShift);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, sum), sum);
        out[x] = std::uint32_t(_mm_cvtsi128_si32(bytes)) | 0xFF000000u;
    }
#else
    for (int x = 0; x < width; ++x, at += n, weights += n) {
        std::uint32_t blue = kOutHalf, green = kOutHalf, red = kOutHalf;
        for (int p = 0; p < n; ++p) {
            const std::uint16_t* two = sums + at[p];
            const std::uint32_t first = weights[p] & 0xFFFF, second = weights[p] >> 16;
            blue += first * two[0] + second * two[4];
            green += first * two[1] + second * two[5];
            red += first * two[2] + second * two[6];
        }
        out[x] = PixelOfSums(blue, green, red);
    }
#endif
}

void ShrinkSummedRowOfOne(
    QRgb* out, const std::uint16_t* sums, const int* at, const std::uint32_t* weights, int width)
{
    ShrinkSummedRowOf<1>(out, sums, at, weights, width, 1);
}

void ShrinkSummedRowOfTwo(
    QRgb* out, const std::uint16_t* sums, const int* at, const std::uint32_t* weights, int width)
{
    ShrinkSummedRowOf<2>(out, sums, at, weights, width, 2);
}

void ShrinkSummedRowOfAny(
    QRgb* out, const std::uint16_t* sums, const int* at, const std::uint32_t* weights, int width, int pairs)
{
    ShrinkSummedRowOf<0>(out, sums, at, weights, width, pairs);
}

void ShrinkSummedRow(QRgb* out, const std::uint16_t* sums, const PairedTaps& across)
{
    const int width = int(across.at.size()) / across.pairs;
    switch (across.pairs) {
    case 1:
        return ShrinkSummedRowOfOne(out, sums, across.at.data(), across.weights.data(), width);
    case 2:
        return ShrinkSummedRowOfTwo(out, sums, across.at.data(), across.weights.data(), width);
    default:
        return ShrinkSummedRowOfAny(out, sums, across.at.data(), across.weights.data(), width, across.pairs);
    }
}

struct ShrinkJob {
    const QImage* source;
    QRect from;
    uchar* targetBits;  // detached before the bands start: no band may detach it
    qsizetype targetStride;
    QRect onto;
    PairedTaps across;
    AxisTaps down;

    const std::uint8_t* SourceRow(int y) const
    {
        return source->constScanLine(from.top() + y) + std::size_t(from.left()) * 4;
    }

    // The vertical sums of target row y, for every source pixel across.
    void SumColumns(int y, std::uint16_t* sums, std::vector<std::uint32_t>& wide) const
    {
        const int bytes = from.width() * 4;
        const int first = down.first[y];
        const std::uint32_t* w = down.weight.data() + down.start[y];
        const int count = down.count[y];
        const std::uint8_t* rows[3] = {};
        for (int k = 0; k < std::min(3, count); ++k)
            rows[k] = SourceRow(first + k);
        // A whole weight among several rows (a share that rounds to none
        // beside it) takes the 32-bit way.
        const bool partWeights = std::all_of(w, w + count, [](std::uint32_t v) { return v < kWhole; });
        switch (partWeights || count == 1 ? count : 0) {
        case 1:
            return SumOneRow(sums, rows[0], w[0], bytes);
        case 2:
            return SumTwoRows(sums, rows, w, bytes);
        case 3:
            return SumThreeRows(sums, rows, w, bytes);
        default:
            wide.assign(std::size_t(bytes), 0);
            for (int k = 0; k < down.count[y]; ++k)
                AddWeightedRow(wide.data(), SourceRow(first + k), w[k], bytes);
            return NarrowSums(sums, wide.data(), bytes);
        }
    }

    // Target rows [top, bottom) of `onto`.
    void Rows(int top, int bottom) const
    {
        // One zero pixel after the row: the second of the last pair.
        std::vector<std::uint16_t> sums(std::size_t(from.width() + 1) * 4, 0);
        std::vector<std::uint32_t> wide;
        for (int y = top; y < bottom; ++y) {
            SumColumns(y, sums.data(), wide);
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
        PairTaps(TapsOf(from.width(), onto.width())), TapsOf(from.height(), onto.height())};
    ForRowBands(onto.height(), std::max(1, kRowBandPixels / onto.width()),
        [&job](int top, int bottom) { job.Rows(top, bottom); });
    return true;
}
