// Whole-screen grabs through the desktop's grab service on a Wayland session,
// where each one is a request to the desktop's screenshot portal: what a
// full-screen capture waits for there, and the rate a continuous capture can
// reach. Needs a Wayland session: scripts/wayland-session runs a headless one
// (as `scripts/wayland-session build/release/bench/portal_screenshot_bench`).
#include "bench/wayland_bench_session.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_WholeScreenThroughPortal(benchmark::State& state)
{
    if (!StartOnWaylandSession(state))
        return;
    const SIZE screen = Desktop().grab.ScreenSize();
    const RECT whole{0, 0, screen.cx, screen.cy};
    QImage image;
    for (auto _ : state) {
        if (!Desktop().grab.Grab(whole, image)) {
            state.SkipWithError("the portal gave no picture");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(screen.cx) + "x" + std::to_string(screen.cy));
}
BENCHMARK(BM_WholeScreenThroughPortal)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
