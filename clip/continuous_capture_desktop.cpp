// The live desktop as a continuous capture reads it, the system's clock, and
// the wait that keeps handling messages without using the processor. On a
// Wayland session the X server cannot read the screen (Xwayland gives black):
// there the desktop hands the run its pictures.
#include "clip/continuous_capture_session.h"

#include "platform/app/message_pump.h"
#include "platform/gdi/gdi.h"
#include "platform/system/kernel.h"
#include "platform/wayland/screen_frame_source.h"
#include "platform/window/window.h"
#include "platform/x11/desktop_services.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <cstring>

namespace {

// One read every 4 KB reaches every page.
constexpr qsizetype kPageStep = 4096;
// The blocks of memory the grabs of a run take turns in.
constexpr int kGrabBlocks = 2;

// One DC of the screen for the whole run; each copy reads the screen anew,
// on an X connection of the run's own (the loop may run on a thread of its
// own, and then never waits behind the UI thread's requests), straight into
// the picture's memory.
class DesktopCaptureScreen final : public ContinuousCaptureScreen {
public:
    // With `openSource` the screen is read through the desktop, from the
    // source it opens for the run.
    explicit DesktopCaptureScreen(ScreenFrameSourceOpener openSource)
        : m_openSource(std::move(openSource)) { }
    ~DesktopCaptureScreen() override { Close(); }
    bool Open() override
    {
        Close();
        m_desktop = GetDC(nullptr);
        if (m_desktop == nullptr && !m_openSource)
            return false;
        // Asked once for the whole run. A source that cannot serve (refused,
        // unanswered) leaves every copy failing: no frame is made up.
        if (m_openSource)
            m_frames = m_openSource();
        return true;
    }
    void Close() override
    {
        m_frames.reset();
        if (m_desktop != nullptr)
            ReleaseDC(nullptr, m_desktop);
        m_desktop = nullptr;
    }
    bool Copy(CImage& picture, int left, int top) override
    {
        if (m_openSource)
            return CopyThroughDesktop(picture, left, top);
        if (m_desktop == nullptr)
            return false;
        const int bpp = picture.GetBPP();
        QImage grabbed;
        if (bpp == 32 &&
            ScreenGrabOnOwnConnection().Grab(
                RECT{left, top, left + picture.GetWidth(), top + picture.GetHeight()}, grabbed)) {
            picture.SetImage(std::move(grabbed));
            return picture.GetBPP() == bpp;
        }
        // A rectangle wholly off the screen is black; other depths are converted.
        HDC into = picture.GetDC();
        if (into == nullptr)
            return false;
        const BOOL copied =
            BitBlt(into, 0, 0, picture.GetWidth(), picture.GetHeight(), m_desktop, left, top, SRCCOPY);
        picture.ReleaseDC();
        return copied != FALSE;
    }
    void Prepare(CImage& picture, int left, int top) override
    {
        // The desktop's pictures are copied into the picture's own memory,
        // which its making has brought in already.
        if (m_openSource)
            return;
        // The first grab makes the memory it reads into, and the first read
        // of it maps it into this process: on a busy machine each alone can
        // take longer than an interval. Each picture holds one grab's memory
        // while the next grab is made, so grabs take turns in one block more
        // than the loop has pictures: two are made and read here, and the
        // call for a second picture makes the third.
        for (int turn = 0; turn < kGrabBlocks; ++turn) {
            if (!Copy(picture, left, top))
                return;
            const QImage& pixels = picture.Image();
            const uchar* bits = pixels.constBits();
            volatile uchar sink = 0;
            for (qsizetype at = 0; at < pixels.sizeInBytes(); at += kPageStep)
                sink = sink + bits[at];
        }
    }
    std::optional<CaptureCursor> Cursor() override
    {
        if (!DesktopIsAvailable())
            return std::nullopt;
        DesktopCursorImage image;
        if (!Desktop().cursor.CursorImage(image) || image.image.isNull())
            return std::nullopt;
        return CaptureCursor{image.image, image.hotspot, image.position};
    }

private:
    bool CopyThroughDesktop(CImage& picture, int left, int top)
    {
        QImage read;
        if (picture.GetBPP() != 32 || !m_frames ||
            !m_frames->Read(RECT{left, top, left + picture.GetWidth(), top + picture.GetHeight()}, read))
            return false;
        // Into the memory the picture already holds: new memory for every
        // frame would be brought in page by page, on a busy machine longer
        // than an interval (the first frames of a run came late that way).
        if (read.size() != picture.Image().size() || read.format() != picture.Image().format()) {
            picture.SetImage(std::move(read));
            return picture.GetBPP() == 32;
        }
        const auto rowBytes = static_cast<std::size_t>(read.width()) * 4;
        for (int y = 0; y < read.height(); ++y)
            std::memcpy(picture.GetRow(y), read.constScanLine(y), rowBytes);
        return true;
    }

    ScreenFrameSourceOpener m_openSource;
    HDC m_desktop = nullptr;
    std::unique_ptr<ScreenFrameSource> m_frames;
};

class SteadyCaptureClock final : public ContinuousCaptureClock {
public:
    ULONGLONG NowMs() override { return GetTickCount64(); }
};

}  // namespace

std::unique_ptr<ContinuousCaptureScreen> MakeDesktopCaptureScreen()
{
    return std::make_unique<DesktopCaptureScreen>(ScreenReadThroughDesktop()
            ? ScreenFrameSourceOpener(OpenScreenFrameSource)
            : ScreenFrameSourceOpener());
}

std::unique_ptr<ContinuousCaptureScreen> MakeDesktopCaptureScreenReadingFrom(
    ScreenFrameSourceOpener openSource)
{
    return std::make_unique<DesktopCaptureScreen>(std::move(openSource));
}

std::unique_ptr<ContinuousCaptureClock> MakeSteadyCaptureClock()
{
    return std::make_unique<SteadyCaptureClock>();
}

void WaitMessagesPumping(DWORD maxMs)
{
    QAbstractEventDispatcher* dispatcher =
        QCoreApplication::instance() ? QAbstractEventDispatcher::instance() : nullptr;
    if (dispatcher == nullptr) {
        Sleep(maxMs);
        return;
    }
    PumpMessages();
    if (maxMs == 0)
        return;
    // Sleeps in the event loop until a message comes or the time is up.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(std::min<DWORD>(maxMs, 0x7FFFFFFF)));
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
}
