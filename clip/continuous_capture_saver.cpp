// The saver thread: hands the frames stored in the ring to its encoders,
// writes their files one after another in the frames' order, numbered,
// hands each frame's slot back once its file is written, and watches the
// free space; and the wait for its end.
#include "clip/continuous_capture_session.h"

#include "clip/continuous_capture_encode_workers.h"
#include "clip/wait_box_messages.h"
#include "core/frame_messages.h"
#include "platform/system/kernel.h"
#include "platform/window/window.h"

#include <cerrno>
#include <deque>
#include <optional>
#include <vector>

namespace {

// How long the start waits for the thread to report that it runs.
constexpr ULONGLONG kSaverStartLimitMs = 300;
// The saver's sleep while no frame is ready.
constexpr DWORD kSaverIdleMs = 1;

bool IsNoSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

}  // namespace

bool CContinuousCaptureSession::StartSaverThread()
{
    if (!m_ring || SaverRunning())
        return false;
    m_saver = std::make_unique<CWorkerThread>();
    m_saverStarted.store(false, std::memory_order_release);
    m_lastPath.clear();
    m_handledCount.store(0, std::memory_order_release);
    m_nextDiskCheck = m_firstDiskCheck;
    if (!m_saver->Start([this] { ContinueCaptureThreadProc(); })) {
        m_saver.reset();
        return false;
    }
    const ULONGLONG start = m_clock->NowMs();
    while (!m_saverStarted.load(std::memory_order_acquire) && m_clock->NowMs() - start < kSaverStartLimitMs)
        m_host.WaitMessages(1);
    return true;
}

void CContinuousCaptureSession::ContinueCaptureThreadProc()
{
    m_saverStarted.store(true, std::memory_order_release);
    CCaptureFrameRing& ring = *m_ring;
    // A ring closed before the saver looked may still hold frames: the loop
    // below writes them and ends once it is empty.
    while (ring.IsReady() == 0) {
        if (m_saver->IsCancelRequested())
            return;
        Sleep(kSaverIdleMs);
    }
    // Leaving waits here for the encodes still reading frames of the ring.
    CaptureEncodeWorkers workers(m_encoders);
    workers.Start();
    std::vector<std::size_t> freeEncoders;
    for (std::size_t w = workers.Size(); w > 0; --w)
        freeEncoders.push_back(w - 1);
    // Frames handed out, oldest first: the number of each and its encoder
    // (none when its file is not written).
    struct Pending {
        int number;
        QString path;
        std::optional<std::size_t> encoder;
    };
    std::deque<Pending> pending;
    const int n = settings.count;
    int i = 1;
    for (;;) {
        // A stop ends the saver after the file it was writing.
        if (Status() != kCcRunning || m_saver->IsCancelRequested())
            return;
        // The frames stored next go to the free encoders.
        while (!freeEncoders.empty()) {
            const CCaptureFrame* frame = ring.PeekReadSlot(static_cast<std::uint32_t>(pending.size()));
            if (frame == nullptr)
                break;
            Pending next{i + static_cast<int>(pending.size()), QString(), std::nullopt};
            next.path = MakeSaveFilePath(next.number, n);
            if (next.path.size() < kCcMaxPathLength && CanWriteFile(next.path)) {
                next.encoder = freeEncoders.back();
                freeEncoders.pop_back();
                workers.Submit(*next.encoder, *frame);
            }
            pending.push_back(std::move(next));
        }
        if (pending.empty()) {
            // Closed and empty: every frame stored before the close is done.
            // The state is read again after the close was seen, as the last
            // frame may have come just before it.
            if (!ring.IsOpen() && ring.GetReadState() != kRingFrameReady)
                return;
            Sleep(kSaverIdleMs);
            continue;
        }
        // The oldest frame's file, whatever the encoders after it are doing.
        const Pending oldest = std::move(pending.front());
        pending.pop_front();
        m_lastPath = oldest.path;
        if (oldest.path.size() >= kCcMaxPathLength) {
            EndRun(kCcPathTooLong);
            return;
        }
        if (oldest.encoder) {
            const std::size_t w = *oldest.encoder;
            int error = 0;
            const bool encoded = workers.Wait(w, &error);
            freeEncoders.push_back(w);
            if (!encoded || !workers.Encoder(w).WriteFile(oldest.path, &error)) {
                EndRun(IsNoSpace(error) ? kCcDiskFull : kCcWriteFailed);
                return;
            }
            // Counted only once the file is whole and in place.
            m_savedCount.fetch_add(1, std::memory_order_acq_rel);
        }
        ring.AdvanceRead();
        m_handledCount.store(i, std::memory_order_release);
        ++i;
        // ">=": a checkpoint that did not move on is checked again next time.
        if (i >= m_nextDiskCheck && !CheckDiskAt(i, oldest.path)) {
            EndRun(kCcDiskFull);
            return;
        }
    }
}

void CContinuousCaptureSession::WaitForSaver(bool showWindow)
{
    if (!m_saver)
        return;
    HWND frameWindow = nullptr;
    HWND box = nullptr;
    const int savedAtOpen = SavedFileCount();
    const std::int64_t left = m_ring ? m_ring->GetCount() : 0;
    if (showWindow && left > 1) {
        frameWindow = m_host.FrameWindow();
        const QString title = QStringLiteral("KestrelPro 連続キャプチャ");
        if (frameWindow != nullptr)
            box = SendTyped(frameWindow, FrameOpenWaitBox{&title, static_cast<int>(left)});
        if (box != nullptr) {
            const QString first = QStringLiteral("残りのファイルを保存中です・・・");
            const QString second = QStringLiteral("しばらくお待ちください。");
            SendTyped(box, WaitBoxSetText{&first, 1});
            SendTyped(box, WaitBoxSetText{&second, 2});
        }
    }
    if (box == nullptr) {
        m_saver->WaitForEndWithoutMessages(kWaitForever);
    } else {
        while (m_saver->IsRunning()) {
            m_host.WaitMessages(1);
            if (IsWindow(box))
                ::SendMessage(box, WM_WAITMSG_SET_POS, static_cast<WPARAM>(SavedFileCount() - savedAtOpen));
        }
    }
    m_saver->WaitForEndWithoutMessages(kWaitForever);
    m_saver.reset();
    if (box != nullptr)
        ::SendMessage(frameWindow, WM_FRAME_CLOSE_WAITMSG);
}
