// One continuous capture run: the ring of frames, the capture loop, the saver
// thread that writes the frames as numbered files (its encoders encode
// several frames side by side on threads of their own), and the
// checks made before the run (file names, free space). The dialog owns one
// session, fills its settings and forwards its start, stop and timer to it;
// whatever the loop needs of the dialog goes through ContinuousCaptureLoopHost,
// and the screen, the clock and the system figures can be replaced by tests.
//
// Threads: everything here runs on the UI thread except the saver's body, its
// encoders, the loop's frame copier (continuous_capture_frame_copier.h) and,
// when it has a thread of its own, the capture loop; they share the ring, the
// status byte, the saved-file counter and the last path (written by the
// saver, read once WaitForSaver has seen it end).
#pragma once

#include "clip/continuous_capture_frame_encoder.h"
#include "clip/continuous_capture_frame_ring.h"
#include "clip/continuous_capture_ring_warmer.h"
#include "clip/continuous_capture_status.h"
#include "clip/screen_capture.h"
#include "core/file_types.h"
#include "platform/image/image_class.h"
#include "platform/thread/worker_thread.h"
#include "platform/types/hwnd.h"
#include "platform/types/types.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ScreenFrameSource;

// Disk estimate results.
enum : int {
    kCcDiskEnough = 1,
    kCcDiskMaybeShort = 2,
    kCcDiskNone = 3,
};

// The first disk-check index that means "never" (above the largest count).
inline constexpr int kCcNeverCheckDisk = 10010;

// Timer of the progress bar on the dialog.
inline constexpr UINT IDT_CONTCAP_PROGRESS = 27;
inline constexpr UINT kContCapProgressMs = 1000;

// The run's settings, copied from the dialog when a run starts.
struct ContinuousCaptureSettings {
    int targetKind = 1;       // 1 a window, 2 a screen range
    int mouseCursor = 0;      // 1 draws the cursor into each frame
    int count = 1;            // frames, 1..10000
    int intervalTenths = 10;  // 0.1 s steps, 1..600
    int forceCapture = 0;     // 1 keeps capturing when saving falls behind
    ImageFileType saveFormat = ImageFileType::Bmp;
    int quality = 80;         // JPEG quality 1..100
    QString folder;           // ends with '/'
    QString fileName;         // base name
    int overwrite = 1;        // 0 skips files that exist
    int numberFirst = 0;      // 1 "0001-name", 0 "name-0001"
    int windowState = 1;      // 1 hidden in the taskbar, 2 the compact window
    DWORD saveWaitMs = 5000;  // CC_SaveWait_ms
};

// The file name of frame i of n under these settings: the number padded to
// the digits of n, before or after the base name, with the format's extension.
QString ContinuousCaptureFileName(const ContinuousCaptureSettings& settings, int i, int n);

// What the capture loop and the wait for the saver need of the dialog.
class ContinuousCaptureLoopHost {
public:
    virtual ~ContinuousCaptureLoopHost() = default;
    // "k / n" into the counter edit (caret hidden) and the frame's title.
    virtual void ShowCounter(const QString& text) = 0;
    // Timer 27 on the dialog (1000 ms); each tick calls OnProgressTimer.
    virtual void StartProgressTimer() = 0;
    virtual void StopProgressTimer() = 0;
    virtual void SetProgressPos(int tenths) = 0;
    // A message box captioned ContinueCaptureCaption().
    virtual void ShowMessage(const QString& text, UINT icon) = 0;
    // Handles messages, waiting at most maxMs for one to come (0: only those
    // pending). The stop click and the timers are served here.
    virtual void WaitMessages(DWORD maxMs) = 0;
    // The frame that opens the wait box; null: no box.
    virtual HWND FrameWindow() = 0;
};

// The screen as the loop reads it: one desktop DC for the whole run.
class ContinuousCaptureScreen {
public:
    virtual ~ContinuousCaptureScreen() = default;
    // Takes the desktop's DC; false when there is none.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Copies the screen at (left, top) into the whole picture, reading the
    // screen anew; false when the copy failed.
    virtual bool Copy(CImage& picture, int left, int top) = 0;
    // Before the first frame is timed: brings what a copy uses into memory
    // (the picture is overwritten by the first frame). Nothing by default.
    virtual void Prepare(CImage& /*picture*/, int /*left*/, int /*top*/) { }
    // The cursor now; none when it cannot be read.
    virtual std::optional<CaptureCursor> Cursor() = 0;
};
// The live desktop (the screen's DC and the desktop's cursor); on a Wayland
// session the screen is read through the desktop.
std::unique_ptr<ContinuousCaptureScreen> MakeDesktopCaptureScreen();
// The same, reading the screen from the source `openSource` opens at the
// run's start, as on a Wayland session.
using ScreenFrameSourceOpener = std::function<std::unique_ptr<ScreenFrameSource>()>;
std::unique_ptr<ContinuousCaptureScreen> MakeDesktopCaptureScreenReadingFrom(
    ScreenFrameSourceOpener openSource);

// Milliseconds of a monotonic clock.
class ContinuousCaptureClock {
public:
    virtual ~ContinuousCaptureClock() = default;
    virtual ULONGLONG NowMs() = 0;
};
// The system's monotonic clock.
std::unique_ptr<ContinuousCaptureClock> MakeSteadyCaptureClock();

// Handles messages, waiting at most maxMs for one to come without using the
// processor meanwhile: the waits of a dialog that implements the host.
void WaitMessagesPumping(DWORD maxMs);

// The system figures a run asks for.
struct ContinuousCaptureSystem {
    std::function<DWORD()> availableMemoryMB;         // available physical memory
    std::function<DWORD(const QString&)> diskFreeMB;  // free MB of a folder's file system
    CaptureBlockAllocator allocate;                   // frames' pixels and the save buffers
};
ContinuousCaptureSystem DefaultContinuousCaptureSystem();

class CContinuousCaptureSession {
public:
    explicit CContinuousCaptureSession(ContinuousCaptureLoopHost& host);
    // Waits for a saver that still runs (it is asked to stop first).
    ~CContinuousCaptureSession();
    CContinuousCaptureSession(const CContinuousCaptureSession&) = delete;
    CContinuousCaptureSession& operator=(const CContinuousCaptureSession&) = delete;

    // For tests: the screen, the clock and the system figures.
    void SetScreen(std::unique_ptr<ContinuousCaptureScreen> screen);
    void SetClock(std::unique_ptr<ContinuousCaptureClock> clock);
    void SetSystem(ContinuousCaptureSystem system);
    // Whether RunCaptureLoop takes the frames on a thread of its own (the
    // UI thread meanwhile handles messages and shows the counter) or on the
    // calling thread between its waits. The dialog's runs take their own
    // thread, so that a UI thread kept waiting for a processor cannot make
    // a frame late; the screen then has to be readable from that thread.
    void SetCaptureOnOwnThread(bool own) { m_captureOnOwnThread = own; }

    ContinuousCaptureSettings settings;

    // --- before the run ---
    // Makes the ring for frames of w x h at bpp bits, halving it while memory
    // runs out; 1 ready, 0 no memory.
    int PrepareRing(int width, int height, int bpp);
    // Whether the folder holds room for the run: 1 enough, 2 maybe not, 3 no
    // space or no folder. Sets the first disk-check index.
    int EstimateDiskSpace(const QString& folder, int width, int height, int bpp);
    // 1 when the file of frame 1 or of frame n exists already.
    int AnyTargetFileExists() const;
    // The file name and the path of frame i of n.
    QString MakeSaveFileName(int i, int n) const;
    QString MakeSaveFilePath(int i, int n) const;
    // 1 when overwriting is on or the file does not exist.
    int CanWriteFile(const QString& path) const;
    // The saver's encoders for the settings' format, with the BMP file
    // image where the format needs one; 1, or 0 when memory runs out.
    int AllocSaveBuffers();
    // How many frames the saver encodes side by side.
    std::size_t EncoderCount() const { return m_encoders.size(); }

    // --- the run ---
    // Starts the saver; false when the thread cannot be made.
    bool StartSaverThread();
    // Waits until the saver has ended; with showWindow and more than one
    // frame left the frame's wait box shows the progress.
    void WaitForSaver(bool showWindow);
    // Grabs count frames of w x h at the rectangle's top-left into the ring:
    // 1 all captured, 0 stopped (the status says why).
    int RunCaptureLoop(HWND target, const RECT& rect, int width, int height);
    // Copies the picture (of the frames' depth) into the write slot; 1, or 0
    // when no slot is free.
    int StoreFrame(const CImage& image);
    // Waits until frame k + 1 is due; 1 go on, 0 stop.
    int WaitForNextFrame(int k);
    // Timer 27: the progress bar's position in tenths since the frame began.
    void OnProgressTimer();

    // The ring is closed after the loop and on a stop: the saver then ends
    // once the frames stored before have been handled.
    void CloseRing();
    CCaptureFrameRing* Ring() { return m_ring.get(); }
    const CCaptureFrame& Template() const { return m_template; }

    // Status byte shared with the saver; the dialog sets 1 when a run starts
    // and 2 on a stop.
    std::atomic<BYTE> ContinueCaptureStatus{kCcRunning};
    BYTE Status() const { return ContinueCaptureStatus.load(std::memory_order_acquire); }
    void SetStatus(BYTE status) { ContinueCaptureStatus.store(status, std::memory_order_release); }

    // Files actually written (read after WaitForSaver).
    int SavedFileCount() const { return m_savedCount.load(std::memory_order_acquire); }
    void ResetSavedFileCount() { m_savedCount.store(0, std::memory_order_release); }
    // Frames the saver took out of the ring: written, or skipped as their file
    // existed (read after WaitForSaver). Frames still in the ring when a run
    // ends early are not among them.
    int FramesHandled() const { return m_handledCount.load(std::memory_order_acquire); }
    // The path formed for the last frame the saver handled.
    QString LastPath() const;
    // 0 once a frame came late.
    int IntervalKept() const { return m_intervalKept; }
    void SetIntervalKept(int kept) { m_intervalKept = kept; }
    int FirstDiskCheck() const { return m_firstDiskCheck; }
    bool SaverRunning() const { return m_saver && m_saver->IsRunning(); }

private:
    // Ends the run with a status unless it has ended already.
    void EndRun(BYTE status);
    void ReleaseRing();
    // The loop itself, on the thread that calls it, with m_loopHost.
    int CaptureFrames(const RECT& rect, int width, int height);
    // The loop on a thread of its own while this (UI) thread handles messages.
    int CaptureFramesOnOwnThread(const RECT& rect, int width, int height);
    // With force: waits (handling messages) for a free slot; false after
    // more than CC_SaveWait_ms.
    bool WaitForFreeSlot();
    // One attempt of PrepareRing with n frames.
    bool BuildRing(int n, int width, int height, int bpp);
    // The saver's body (the thread procedure).
    void ContinueCaptureThreadProc();
    // The write slot with its pixels and headers ready, counted as written
    // (the frame is published once its pixels are in); null when none is free.
    CCaptureFrame* TakeWriteSlot();
    // Gives a slot never written yet the pixels of the oldest slot already
    // saved (the loop's thread, before the slot is written).
    void TakeResidentPixels(std::uint32_t slot);
    // The pixels of the oldest slot already saved; false when none is.
    bool TakeSavedPixels(std::uint32_t slot);
    // The fresh pixels a slot gave up first, where any are left.
    void TakeFirstFreshPixels(std::uint32_t slot);
    void SwapPixels(std::uint32_t a, std::uint32_t b);
    // Starts bringing the ring's pixels into memory ahead of the loop.
    void StartWarmer();
    // The disk check at frame i: false when the file system is full.
    bool CheckDiskAt(int i, const QString& lastPath);

    ContinuousCaptureLoopHost& m_host;
    // The host the loop talks to: m_host, or the capture thread's side of it.
    ContinuousCaptureLoopHost* m_loopHost = &m_host;
    bool m_captureOnOwnThread = false;
    std::unique_ptr<ContinuousCaptureScreen> m_screen;
    std::unique_ptr<ContinuousCaptureClock> m_clock;
    ContinuousCaptureSystem m_system;

    CCaptureFrame m_template;
    std::unique_ptr<CCaptureFrameRing> m_ring;
    std::vector<std::unique_ptr<CaptureFrameEncoder>> m_encoders;  // the saver's

    std::unique_ptr<CWorkerThread> m_saver;
    std::atomic<bool> m_saverStarted{false};
    std::atomic<int> m_savedCount{0};
    std::atomic<int> m_handledCount{0};
    QString m_lastPath;  // the saver's; read after it ended
    int m_intervalKept = 1;
    int m_firstDiskCheck = 1;
    int m_nextDiskCheck = 1;  // the saver's
    // Per slot, the frame count at which it was last written (kNeverWritten:
    // its pixels were never touched), and the slots written, oldest first.
    static constexpr std::uint64_t kNeverWritten = ~std::uint64_t{0};
    std::vector<std::uint64_t> m_lastWrite;
    std::deque<std::pair<std::uint32_t, std::uint64_t>> m_writtenOrder;
    // Slots never written since they were given fresh pixels for saved
    // ones, in the order given.
    std::deque<std::uint32_t> m_freshSlots;
    // Per slot, the pixel block it holds now (blocks move between slots).
    std::vector<std::uint32_t> m_slotBlock;
    std::unique_ptr<CaptureRingWarmer> m_warmer;  // goes before the ring it touches
    ULONGLONG m_loopStart = 0;
    std::atomic<ULONGLONG> m_frameStart{0};  // read by the progress timer
};
