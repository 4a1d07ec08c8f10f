// The capture loop: one frame per interval from the screen into the ring,
// paced by the monotonic clock. On the UI thread its waits keep handling
// messages (the stop click and the timers arrive there); on a thread of its
// own they sleep until the frame is due or the run has ended.
#include "clip/continuous_capture_session.h"

#include "clip/continuous_capture_frame_copier.h"
#include "platform/dialog/msgbox.h"

#include <algorithm>
#include <chrono>

namespace {

// The step of the wait for a free slot.
constexpr DWORD kFreeSlotPollMs = 2;
// How long the first frame waits for the ring's first blocks to be warm.
constexpr std::chrono::milliseconds kWarmStartLimit{1000};

}  // namespace

int CContinuousCaptureSession::RunCaptureLoop(HWND /*target*/, const RECT& rect, int width, int height)
{
    return m_captureOnOwnThread ? CaptureFramesOnOwnThread(rect, width, height)
                                : CaptureFrames(rect, width, height);
}

int CContinuousCaptureSession::CaptureFrames(const RECT& rect, int width, int height)
{
    ContinuousCaptureLoopHost& host = *m_loopHost;
    if (!m_ring || !m_screen || !m_screen->Open()) {
        EndRun(kCcNoDesktop);
        return 0;
    }
    // Two pictures in turn: the copier reads the last frame's while the
    // next frame is grabbed into the other.
    CImage pictures[2];
    for (CImage& picture : pictures) {
        if (!picture.Create(width, height, m_template.infoHeader.biBitCount)) {
            m_screen->Close();
            EndRun(kCcNoImage);
            return 0;
        }
    }
    for (CImage& picture : pictures)
        m_screen->Prepare(picture, rect.left, rect.top);
    // The first second's frames find their pixels in memory: until the
    // saver hands slots back, each frame writes a fresh block, and on a busy
    // machine one block's first write takes longer than an interval.
    if (m_warmer)
        m_warmer->WaitForFirstBlocks(
            static_cast<std::size_t>(std::min(settings.count, 10 / std::max(settings.intervalTenths, 1) + 1)),
            kWarmStartLimit);
    // Declared after the pictures: it ends, publishing its frame, before they go.
    CaptureFrameCopier copier(*m_ring);
    copier.Start();
    m_loopStart = m_clock->NowMs();
    m_frameStart.store(m_loopStart, std::memory_order_release);
    const bool progressTimer = settings.windowState == 2 && settings.intervalTenths >= 30;
    if (progressTimer)
        host.StartProgressTimer();
    const int count = settings.count;
    int result = 0;
    for (int k = 1; k <= count; ++k) {
        m_frameStart.store(m_clock->NowMs(), std::memory_order_release);
        host.ShowCounter(QStringLiteral("%1 / %2").arg(k).arg(count));
        CImage& picture = pictures[k % 2];
        std::optional<CaptureCursor> cursor;
        if (settings.mouseCursor == 1)
            cursor = m_screen->Cursor();
        if (!m_screen->Copy(picture, rect.left, rect.top)) {
            EndRun(kCcScreenCopyFailed);
            break;
        }
        // The cursor lands where it stood relative to the pixels just copied.
        if (cursor)
            DrawCaptureCursor(picture, *cursor, rect);
        // The frame before is published before this one takes its slot.
        copier.Wait();
        CCaptureFrame* slot = TakeWriteSlot();
        if (slot == nullptr) {
            // Ended before the message: a stop clicked while it stands finds the run over.
            EndRun(kCcIntervalMissed);
            host.ShowMessage(NoFreeSlotMessage(), MB_ICONEXCLAMATION);
            break;
        }
        copier.Copy(picture, *slot);
        // With force the next frame needs a free slot; the last one needs none.
        if (settings.forceCapture == 1 && k < count) {
            copier.Wait();
            if (!WaitForFreeSlot()) {
                EndRun(kCcSaveTooSlow);
                break;
            }
        }
        if (Status() != kCcRunning)
            break;
        if (k == count) {
            result = 1;
            break;
        }
        if (!WaitForNextFrame(k))
            break;
    }
    // The last frame handed over is the ring's before the run's end is told.
    copier.Wait();
    if (progressTimer)
        host.StopProgressTimer();
    m_screen->Close();
    return result;
}

bool CContinuousCaptureSession::WaitForFreeSlot()
{
    ContinuousCaptureLoopHost& host = *m_loopHost;
    const ULONGLONG start = m_clock->NowMs();
    while (m_ring->GetWriteState() != kRingFrameReady && Status() == kCcRunning) {
        if (m_clock->NowMs() - start > settings.saveWaitMs)
            return false;
        host.WaitMessages(kFreeSlotPollMs);
    }
    return true;
}

int CContinuousCaptureSession::StoreFrame(const CImage& image)
{
    CCaptureFrame* slot = TakeWriteSlot();
    if (slot == nullptr)
        return 0;
    CopyPictureIntoFrame(image, *slot);
    // The frame is complete: only now does the saver see it.
    m_ring->AdvanceWrite();
    return 1;
}

CCaptureFrame* CContinuousCaptureSession::TakeWriteSlot()
{
    CCaptureFrame* slot = m_ring ? m_ring->GetWriteSlot() : nullptr;
    if (slot == nullptr)
        return nullptr;
    const std::uint32_t index = m_ring->WriteIndex();
    TakeResidentPixels(index);
    if (m_lastWrite[index] == kNeverWritten && m_warmer)
        m_warmer->Take(m_slotBlock[index]);
    slot->infoHeader.biSize = 40;
    // Counted as written from now on: its pixels are no other slot's to take.
    const std::uint64_t written = m_ring->FramesWritten();
    m_lastWrite[index] = written;
    m_writtenOrder.emplace_back(index, written);
    return slot;
}

void CContinuousCaptureSession::TakeResidentPixels(std::uint32_t slot)
{
    // Pixels come into memory the first time they are written, and on a busy
    // machine that costs more than an interval: a run as long as its ring
    // would pay it for every frame. While the saver keeps up, a few slots'
    // pixels go round instead; a slot's own fresh pixels go to the slot they
    // came from, which takes them when the writer comes round to it.
    if (m_lastWrite[slot] != kNeverWritten)
        return;
    if (!TakeSavedPixels(slot))
        TakeFirstFreshPixels(slot);
}

bool CContinuousCaptureSession::TakeSavedPixels(std::uint32_t slot)
{
    const std::uint64_t saved = m_ring->FramesRead();
    while (!m_writtenOrder.empty()) {
        const auto [oldest, at] = m_writtenOrder.front();
        if (m_lastWrite[oldest] != at) {
            m_writtenOrder.pop_front();  // written again since
            continue;
        }
        if (at >= saved)
            return false;  // not saved yet: the saver may still read it
        m_writtenOrder.pop_front();
        SwapPixels(oldest, slot);
        m_lastWrite[oldest] = kNeverWritten;
        m_freshSlots.push_back(oldest);
        return true;
    }
    return false;
}

void CContinuousCaptureSession::TakeFirstFreshPixels(std::uint32_t slot)
{
    // The saver is behind: the slot takes fresh pixels after all. The ones
    // given up first are the ones the warmer brought in first, while the
    // slot's own may lie beyond those it has reached (it keeps only a few
    // untaken ones in memory, and those given up count among them).
    while (!m_freshSlots.empty()) {
        const std::uint32_t holder = m_freshSlots.front();
        m_freshSlots.pop_front();
        if (m_lastWrite[holder] != kNeverWritten)
            continue;  // written since: its pixels are taken
        if (holder != slot) {
            SwapPixels(holder, slot);
            m_freshSlots.push_back(holder);  // the slot's own, for later
        }
        return;
    }
}

void CContinuousCaptureSession::SwapPixels(std::uint32_t a, std::uint32_t b)
{
    std::swap(m_ring->Frame(a).bits, m_ring->Frame(b).bits);
    std::swap(m_slotBlock[a], m_slotBlock[b]);
}

int CContinuousCaptureSession::WaitForNextFrame(int k)
{
    ContinuousCaptureLoopHost& host = *m_loopHost;
    const ULONGLONG due = m_loopStart + static_cast<ULONGLONG>(k) * settings.intervalTenths * 100;
    ULONGLONG now = m_clock->NowMs();
    if (now > due) {
        m_intervalKept = 0;
        if (settings.forceCapture == 1)
            return 1;
        EndRun(kCcIntervalMissed);
        host.ShowMessage(IntervalMissedMessage(settings.intervalTenths), MB_ICONEXCLAMATION);
        return 0;
    }
    // A stop, or a failure of the saver, ends the wait early.
    while (now < due && Status() == kCcRunning) {
        host.WaitMessages(static_cast<DWORD>(due - now));
        now = m_clock->NowMs();
    }
    return Status() == kCcRunning ? 1 : 0;
}

void CContinuousCaptureSession::OnProgressTimer()
{
    // UI thread: the frame start is the loop's, wherever it runs.
    const ULONGLONG frameStart = m_frameStart.load(std::memory_order_acquire);
    m_host.SetProgressPos(static_cast<int>((m_clock->NowMs() - frameStart) / 100));
}
