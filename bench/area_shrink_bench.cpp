// Shrinking a screen-sized picture to the stage's fitted view (1920 x 1080 to
// 1650 x 929) and a photo to a quarter: the area shrink written onto a
// reused target, against Qt's smooth scaling of the same pixels, in turn.
// "ratio" is how many times longer the area shrink takes (wall times: both
// share the work among threads).
#include "platform/gdi/area_shrink.h"

#include "bench/in_turn.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QImage Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb(x * 7 + y, x ^ y, (x * y) >> 3);
    }
    return image;
}

void BM_AreaShrinkAgainstQtSmoothScale(benchmark::State& state)
{
    const QImage source = Picture(int(state.range(0)), int(state.range(1)));
    const QSize size(int(state.range(2)), int(state.range(3)));
    QImage target(size, QImage::Format_RGB32);
    target.fill(0);
    auto ours = [&] { return ShrinkByArea(source, source.rect(), target, target.rect()); };
    auto qt = [&] {
        const QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
        return !scaled.isNull();
    };
    const InTurnSeconds total = TimeInTurn(state, ours, qt, "the area shrink failed", "Qt's scaling failed");
    if (state.error_occurred())
        return;
    const double n = double(state.iterations());
    state.counters["ours_ms"] = total.project / n * 1000;
    state.counters["qt_ms"] = total.yardstick / n * 1000;
    state.counters["ratio"] = total.yardstick > 0 ? total.project / total.yardstick : 0;
}
BENCHMARK(BM_AreaShrinkAgainstQtSmoothScale)
    ->Args({1920, 1080, 1650, 929})
    ->Args({4000, 3000, 1000, 750})
    ->ArgNames({"sw", "sh", "dw", "dh"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
