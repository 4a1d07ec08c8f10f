// The row loops that copy whole pictures, over a 4K screen's pixels: the
// opaque copy of 32-bit rows and the widening of 24-bit rows, each against a
// plain memcpy of the same rows in turn. "ratio" is how many times longer the
// loop takes than the memcpy.
#include "platform/gdi/pixel_rows.h"

#include "bench/in_turn.h"

#include <QRgb>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

template <class Source, class Copy>
void TimeRows(benchmark::State& state, const std::vector<Source>& source, int sourceRowItems, Copy copy)
{
    std::vector<QRgb> target(std::size_t(kWidth) * kHeight);
    auto rows = [&] {
        for (int y = 0; y < kHeight; ++y)
            copy(target.data() + std::size_t(y) * kWidth, source.data() + std::size_t(y) * sourceRowItems);
        benchmark::DoNotOptimize(target.data());
        return true;
    };
    auto memcpyRows = [&] {
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(target.data() + std::size_t(y) * kWidth,
                source.data() + std::size_t(y) * sourceRowItems,
                sizeof(Source) * std::size_t(sourceRowItems));
        benchmark::DoNotOptimize(target.data());
        return true;
    };
    const InTurnSeconds total = TimeInTurn(state, rows, memcpyRows, "", "");
    const double n = double(state.iterations());
    state.counters["ours_ms"] = total.project / n * 1000;
    state.counters["memcpy_ms"] = total.yardstick / n * 1000;
    state.counters["ratio"] = total.yardstick > 0 ? total.project / total.yardstick : 0;
}

void BM_CopyRowOpaqueAgainstMemcpy(benchmark::State& state)
{
    std::vector<QRgb> source(std::size_t(kWidth) * kHeight);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = QRgb(i * 2654435761u);
    TimeRows(state, source, kWidth, [](QRgb* d, const QRgb* s) { CopyRowOpaque(d, s, kWidth); });
}
BENCHMARK(BM_CopyRowOpaqueAgainstMemcpy)->Unit(benchmark::kMillisecond);

void BM_WidenBgrRowAgainstMemcpy(benchmark::State& state)
{
    std::vector<unsigned char> source(std::size_t(kWidth) * 3 * kHeight);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i * 31);
    TimeRows(state, source, kWidth * 3, [](QRgb* d, const unsigned char* s) { WidenBgrRow(d, s, kWidth); });
}
BENCHMARK(BM_WidenBgrRowAgainstMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace
