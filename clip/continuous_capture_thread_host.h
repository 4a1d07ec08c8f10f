// What the capture loop asks of its dialog while the loop runs on a thread of
// its own. The frames are then taken at their time however long the UI thread
// waits for a processor: only this thread's own waits pace them. Its waits
// sleep on a condition (a stop wakes them early); the counter, the progress
// timer and a message go to the UI thread, which takes them as it handles
// its messages. A message is kept until the loop has returned, and the run
// has always ended before it (a stop clicked under it finds nothing to stop).
#pragma once

#include "clip/continuous_capture_session.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

// The loop sleeps until a frame is due and then works a few milliseconds:
// slices this short let it run as it wakes, ahead of threads that keep a
// processor busy (with the usual slices it waited 30-120 ms for one on a
// busy machine here, longer than the interval it keeps).
inline constexpr unsigned kCaptureSliceUs = 1000;

class CaptureThreadHost final : public ContinuousCaptureLoopHost {
public:
    // --- the capture thread ---
    void ShowCounter(const QString& text) override;
    void StartProgressTimer() override { m_progressTimer.store(true, std::memory_order_release); }
    void StopProgressTimer() override { m_progressTimer.store(false, std::memory_order_release); }
    void SetProgressPos(int /*tenths*/) override { }
    void ShowMessage(const QString& text, UINT icon) override;
    // Sleeps maxMs, or less when woken.
    void WaitMessages(DWORD maxMs) override;
    HWND FrameWindow() override { return nullptr; }

    // --- the UI thread ---
    // Ends the current wait early (the run has ended).
    void Wake();
    // The counter written since the last call; none when it has not changed.
    std::optional<QString> TakeCounter();
    bool ProgressTimerWanted() const { return m_progressTimer.load(std::memory_order_acquire); }
    // The message the loop left, once it has returned.
    std::optional<ContinueCaptureMessage> TakeMessage();

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_woken = false;
    std::optional<QString> m_counter;
    std::optional<ContinueCaptureMessage> m_message;
    std::atomic<bool> m_progressTimer{false};
};
