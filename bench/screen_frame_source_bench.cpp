// The pictures a continuous capture reads on a Wayland session, from the
// source a run opens: GNOME's screen cast (the newest frame of the stream) or,
// where the desktop cannot cast (sway headless), one screenshot request per
// picture. A native Wayland window repaints itself all the while
// (weston-simple-shm), so the desktop has new frames to send.
//
// BM_ReadsAsFastAsTheyCome: back-to-back reads of the whole screen for 5 s;
// fps is the rate of reads: for screenshots the rate of requests, for a
// cast the cost of taking the newest picture (a read never waits for one).
// BM_TenASecondForAMinute: 600 reads paced at 0.1 s as a run paces them;
// late counts the reads that ended after the next one was due (the run's
// late frame: on a loaded machine a read of a cast is late only when its
// thread wakes late), changed the reads whose picture differed from the one
// before (the pictures the desktop sent; sway's headless output does not
// repaint the native window between screenshots, grim's pictures stay alike
// too, so there it is 0).
// Needs a Wayland session: `scripts/wayland-session [--gnome]
// build/bench/bench/screen_frame_source_bench` (scripts/bench builds it).
#include "platform/app/app.h"
#include "platform/wayland/screen_frame_source.h"
#include "platform/wayland/session_kind.h"
#include "platform/x11/desktop_services.h"

#include <QApplication>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "screen_frame_source_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        PrepareApplicationEnvironment();
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The reads run on a thread of their own, as a run's loop does; the portal's
// questions and answers go through this (the UI) thread meanwhile.
template <class Reads> void ReadOnOwnThread(Reads reads)
{
    std::atomic<bool> done{false};
    std::thread reader([&] {
        reads();
        done = true;
    });
    while (!done) {
        App().processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader.join();
}

struct Session {
    std::unique_ptr<ScreenFrameSource> source;
    QProcess native;
    RECT whole{};
    bool Open(benchmark::State& state)
    {
        App();
        if (CurrentSessionKind() != SessionKind::kWayland || !DesktopIsAvailable()) {
            state.SkipWithError("needs a Wayland session with Xwayland");
            return false;
        }
        native.start(QStringLiteral("weston-simple-shm"), {});
        native.waitForStarted();
        QThread::msleep(500);
        const SIZE screen = Desktop().grab.ScreenSize();
        whole = RECT{0, 0, screen.cx, screen.cy};
        ReadOnOwnThread([&] { source = OpenScreenFrameSource(); });
        if (!source) {
            state.SkipWithError("no source of pictures");
            return false;
        }
        state.SetLabel(std::to_string(screen.cx) + "x" + std::to_string(screen.cy));
        return true;
    }
    ~Session()
    {
        ReadOnOwnThread([&] { source.reset(); });
        native.terminate();
        native.waitForFinished(5000);
    }
};

void BM_ReadsAsFastAsTheyCome(benchmark::State& state)
{
    Session session;
    if (!session.Open(state))
        return;
    constexpr auto kSpan = std::chrono::seconds(5);
    int reads = 0;
    bool failed = false;
    for (auto _ : state) {
        ReadOnOwnThread([&] {
            const Clock::time_point end = Clock::now() + kSpan;
            while (!failed && Clock::now() < end) {
                QImage picture;
                failed = !session.source->Read(session.whole, picture);
                reads += !failed;
            }
        });
    }
    if (failed)
        state.SkipWithError("a read gave no picture");
    state.counters["fps"] = reads / std::chrono::duration<double>(kSpan).count();
}
BENCHMARK(BM_ReadsAsFastAsTheyCome)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_TenASecondForAMinute(benchmark::State& state)
{
    Session session;
    if (!session.Open(state))
        return;
    constexpr int kReads = 600;
    constexpr auto kInterval = std::chrono::milliseconds(100);
    int read = 0, late = 0, changed = 0;
    double longestMs = 0;
    for (auto _ : state) {
        ReadOnOwnThread([&] {
            QImage previous;
            const Clock::time_point start = Clock::now();
            for (int k = 0; k < kReads; ++k) {
                const Clock::time_point due = start + k * kInterval;
                std::this_thread::sleep_until(due);
                const Clock::time_point began = Clock::now();
                QImage picture;
                if (!session.source->Read(session.whole, picture))
                    continue;
                const Clock::time_point ended = Clock::now();
                ++read;
                late += ended > due + kInterval;
                changed += !previous.isNull() && picture != previous;
                longestMs =
                    std::max(longestMs, std::chrono::duration<double, std::milli>(ended - began).count());
                previous = picture;
            }
        });
    }
    state.counters["read"] = read;
    state.counters["late"] = late;
    state.counters["changed"] = changed;
    state.counters["longest_read_ms"] = longestMs;
}
BENCHMARK(BM_TenASecondForAMinute)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
