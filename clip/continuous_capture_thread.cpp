// The capture loop on a thread of its own, and the UI thread's side of it:
// the UI thread keeps handling messages (the stop click, the timers) and
// shows what the loop hands it until the loop has returned.
#include "clip/continuous_capture_thread_host.h"

#include "platform/thread/scheduler_slice.h"
#include "platform/thread/worker_thread.h"

#include <chrono>
#include <utility>

namespace {

// How often the UI thread looks for a new counter while the loop runs.
constexpr DWORD kCounterPollMs = 10;

}  // namespace

void CaptureThreadHost::ShowCounter(const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_counter = text;
}

void CaptureThreadHost::ShowMessage(const QString& text, UINT icon)
{
    std::lock_guard lock(m_mutex);
    m_message = ContinueCaptureMessage{text, icon};
}

void CaptureThreadHost::WaitMessages(DWORD maxMs)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(maxMs), [this] { return m_woken; });
}

void CaptureThreadHost::Wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_wake.notify_all();
}

std::optional<QString> CaptureThreadHost::TakeCounter()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_counter, std::nullopt);
}

std::optional<ContinueCaptureMessage> CaptureThreadHost::TakeMessage()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_message, std::nullopt);
}

int CContinuousCaptureSession::CaptureFramesOnOwnThread(const RECT& rect, int width, int height)
{
    CaptureThreadHost side;
    int result = 0;
    CWorkerThread capture;
    m_loopHost = &side;
    const auto loop = [&] {
        RequestShortSchedulerSlices(kCaptureSliceUs);
        result = CaptureFrames(rect, width, height);
    };
    if (!capture.Start(loop)) {
        m_loopHost = &m_host;
        EndRun(kCcNoImage);
        return 0;
    }
    bool timerOn = false;
    const auto showWhatCame = [&] {
        if (std::optional<QString> counter = side.TakeCounter())
            m_host.ShowCounter(*counter);
        if (side.ProgressTimerWanted() != timerOn) {
            timerOn = !timerOn;
            if (timerOn)
                m_host.StartProgressTimer();
            else
                m_host.StopProgressTimer();
        }
    };
    while (capture.IsRunning()) {
        m_host.WaitMessages(kCounterPollMs);
        // A stop or a failure of the saver: the loop's wait need not run out.
        if (Status() != kCcRunning)
            side.Wake();
        showWhatCame();
    }
    capture.WaitForEndWithoutMessages(kWaitForever);
    m_loopHost = &m_host;
    showWhatCame();
    if (timerOn)
        m_host.StopProgressTimer();
    if (std::optional<ContinueCaptureMessage> message = side.TakeMessage())
        m_host.ShowMessage(message->text, message->icon);
    return result;
}
