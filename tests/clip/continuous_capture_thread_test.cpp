// The capture loop on a thread of its own: the frames are taken off the UI
// thread on the system's clock, and everything the dialog shows (the counter,
// the progress timer, a late frame's message) reaches it on the UI thread.
#include "clip/continuous_capture_session.h"

#include "imaging/dib_helpers.h"
#include "platform/dialog/msgbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr RECT kRect{0, 0, 16, 8};

// The UI thread's side: waits sleep briefly; what arrives is recorded with
// the thread it arrived on.
class UiHost : public ContinuousCaptureLoopHost {
public:
    void ShowCounter(const QString& text) override
    {
        offUiThread |= std::this_thread::get_id() != ui;
        counters << text;
        if (onCounter)
            onCounter(text);
    }
    void StartProgressTimer() override { ++timerStarts; }
    void StopProgressTimer() override { ++timerStops; }
    void SetProgressPos(int) override { }
    void ShowMessage(const QString& text, UINT) override
    {
        offUiThread |= std::this_thread::get_id() != ui;
        messages << text;
        if (onMessage)
            onMessage();
    }
    void WaitMessages(DWORD maxMs) override
    {
        offUiThread |= std::this_thread::get_id() != ui;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<DWORD>(maxMs, 5)));
    }
    HWND FrameWindow() override { return nullptr; }

    const std::thread::id ui = std::this_thread::get_id();
    bool offUiThread = false;
    QStringList counters;
    QStringList messages;
    int timerStarts = 0;
    int timerStops = 0;
    std::function<void(const QString&)> onCounter;
    std::function<void()> onMessage;
};

// The system's clock, which a test may put forward: a copy "takes" time
// without the test depending on how fast the machine runs it.
class SkewedClock : public ContinuousCaptureClock {
public:
    ULONGLONG NowMs() override { return m_steady->NowMs() + skewMs.load(); }
    std::atomic<ULONGLONG> skewMs{0};

private:
    std::unique_ptr<ContinuousCaptureClock> m_steady = MakeSteadyCaptureClock();
};

// Frame k is all of colour k; the copy of frame `slowFrame` takes slowMs on
// the rig's clock.
class ThreadScreen : public ContinuousCaptureScreen {
public:
    bool Open() override { return true; }
    void Close() override { }
    bool Copy(CImage& picture, int, int) override
    {
        const int k = ++copies;
        if (std::this_thread::get_id() == ui)
            onUiThread = true;
        if (k == slowFrame)
            clock->skewMs += slowMs;
        QImage image(picture.GetWidth(), picture.GetHeight(), QImage::Format_RGB32);
        image.fill(qRgb(k, 0, 0));
        picture.SetImage(std::move(image));
        return true;
    }
    std::optional<CaptureCursor> Cursor() override { return std::nullopt; }

    const std::thread::id ui = std::this_thread::get_id();
    std::atomic<int> copies{0};
    std::atomic<bool> onUiThread{false};
    SkewedClock* clock = nullptr;
    int slowFrame = 0;
    int slowMs = 0;
};

struct ThreadRig {
    explicit ThreadRig(int count, int intervalTenths, int force)
    {
        auto owned = std::make_unique<ThreadScreen>();
        screen = owned.get();
        session.SetScreen(std::move(owned));
        auto ownedClock = std::make_unique<SkewedClock>();
        screen->clock = ownedClock.get();
        session.SetClock(std::move(ownedClock));
        ContinuousCaptureSystem system = DefaultContinuousCaptureSystem();
        system.availableMemoryMB = [] { return DWORD{4000}; };
        session.SetSystem(system);
        session.SetCaptureOnOwnThread(true);
        ContinuousCaptureSettings& s = session.settings;
        s.count = count;
        s.intervalTenths = intervalTenths;
        s.forceCapture = force;
        s.windowState = 2;
        session.SetStatus(kCcRunning);
    }
    int Run()
    {
        if (session.PrepareRing(16, 8, 32) != 1)
            return -1;
        return session.RunCaptureLoop(nullptr, kRect, 16, 8);
    }
    // The red of frame i's first pixel.
    int RedOf(std::uint32_t i)
    {
        const CCaptureFrame& frame = session.Ring()->Frame(i);
        return frame.bits[2];
    }

    UiHost host;
    CContinuousCaptureSession session{host};
    ThreadScreen* screen = nullptr;
};

TEST(ContinuousCaptureThread, FramesAreTakenOffTheUiThreadAndTheCounterReachesIt)
{
    // Forced, so that a busy machine may be late without ending the run.
    ThreadRig rig(5, 1, 1);
    EXPECT_EQ(rig.Run(), 1);
    EXPECT_EQ(rig.screen->copies, 5);
    EXPECT_FALSE(rig.screen->onUiThread);
    EXPECT_FALSE(rig.host.offUiThread);
    ASSERT_FALSE(rig.host.counters.isEmpty());
    EXPECT_EQ(rig.host.counters.back(), QStringLiteral("5 / 5"));  // the last one always comes
    EXPECT_EQ(rig.session.Ring()->GetCount(), 5);
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(rig.RedOf(i), static_cast<int>(i) + 1);
    EXPECT_TRUE(rig.host.messages.isEmpty());
}

TEST(ContinuousCaptureThread, ALateFrameEndsTheRunBeforeTheUiThreadShowsItsMessage)
{
    // Frame 2's copy takes 3 s: frame 3 was due 2 s after the start. The
    // second between frames leaves a busy machine room for frame 1.
    ThreadRig rig(5, 10, 0);
    rig.screen->slowFrame = 2;
    rig.screen->slowMs = 3000;
    bool stopFoundARun = true;
    rig.host.onMessage = [&] {
        // The stop button clicked while the message stands.
        BYTE running = kCcRunning;
        stopFoundARun = rig.session.ContinueCaptureStatus.compare_exchange_strong(running, kCcUserStop);
    };
    EXPECT_EQ(rig.Run(), 0);
    EXPECT_EQ(rig.host.messages, QStringList{IntervalMissedMessage(10)});
    EXPECT_FALSE(stopFoundARun);
    EXPECT_EQ(rig.session.Status(), kCcIntervalMissed);
    EXPECT_EQ(rig.session.IntervalKept(), 0);
    EXPECT_EQ(rig.screen->copies, 2);
    EXPECT_FALSE(rig.host.offUiThread);
}

TEST(ContinuousCaptureThread, AStopWakesTheLoopFromItsWaitAndTheProgressTimerEnds)
{
    // A minute between frames: only the stop can end the wait in time.
    ThreadRig rig(3, 600, 0);
    rig.host.onCounter = [&](const QString& text) {
        if (text == QStringLiteral("1 / 3"))
            rig.session.SetStatus(kCcUserStop);
    };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(rig.Run(), 0);
    // Without the wake the loop would sleep out the whole minute: only that hang fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(rig.screen->copies, 1);
    EXPECT_EQ(rig.session.Status(), kCcUserStop);
    EXPECT_EQ(rig.host.timerStarts, 1);  // the compact window's wait shows from 3 s on
    EXPECT_EQ(rig.host.timerStops, 1);
    EXPECT_TRUE(rig.host.messages.isEmpty());
}

}  // namespace
