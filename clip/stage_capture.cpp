#include "clip/stage_capture.h"

#include "clip/control_panel_messages.h"
#include "clip/screen_capture.h"
#include "clip/scroll_capture.h"
#include "clip/scroll_capture_question.h"
#include "clip/scroll_capture_window.h"
#include "clip/stage_capture_clock.h"
#include "clip/stage_open_rules.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "core/frame_services.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"
#include "core/system_figures.h"
#include "core/window_list.h"
#include "imaging/load_bitmap_dup_mem.h"
#include "platform/app/message_pump.h"
#include "platform/dialog/msgbox.h"
#include "platform/system/kernel.h"
#include "platform/window/own_windows_on_screen.h"
#include "platform/window/own_windows_withdrawal.h"
#include "platform/window/reshow_in_stacking.h"
#include "platform/window/window.h"
#include "platform/x11/desktop_services.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// One request to bring the window to the front; the desktop decides.
void AskWindowToFront(HWND window)
{
    if (CWnd* own = CWnd::FromHandle(window)) {
        own->SetForegroundWindow();
        own->BringWindowToTop();
    } else if (DesktopIsAvailable()) {
        Desktop().control.Activate(window);
        Desktop().control.Raise(window);
    }
}

// The frame as the capture sees it; without a frame window the title is empty.
class StageCaptureFrame : public CaptureFrame {
public:
    explicit StageCaptureFrame(CWnd* frame) : m_frame(frame) { }
    HWND Window() override { return m_frame ? m_frame->GetSafeHwnd() : nullptr; }
    QString Title() override { return m_frame ? m_frame->GetWindowText() : QString(); }
    void SetTitle(const QString& title) override
    {
        if (m_frame)
            m_frame->SetWindowText(title);
    }
    void Minimize() override
    {
        m_active = GetActiveWindow();
        m_stacking = StackingToReshow();
        // The window manager's answer decides whether the frame is withdrawn.
        WatchStateAnswer(Window());
        GetFrameServices().MinimizeFrame();
    }
    void Restore() override
    {
        GetFrameServices().RestoreFrame();
        EndStateAnswerWatch(Window());
        if (!m_withdrawn.empty())
            BringBackOwnWindows(std::exchange(m_withdrawn, {}), m_active);
        // Where the window manager stacks them as they paint (sway), the
        // stage with the new picture would stand under the main window.
        if (!m_stacking.empty())
            ReshowInStacking(std::exchange(m_stacking, {}), m_active, true);
    }
    int ForceForeground(HWND window) override { return GetFrameServices().ForceForegroundWindow(window); }
    void AskForeground(HWND window) override { AskWindowToFront(window); }
    bool OnScreen() override { return AnyOwnWindowOnScreen(); }
    bool KeptOnScreen() override { return KeptShownByWindowManager(Window()); }
    void Withdraw() override { m_withdrawn = WithdrawOwnWindows(); }

private:
    CWnd* m_frame;
    HWND m_active = nullptr;
    std::vector<WithdrawnWindow> m_withdrawn;
    std::vector<HWND> m_stacking;  // lowest first, where it must be told again
};

class PlatformCaptureClock : public CaptureClock {
public:
    DWORD Now() override { return GetTickCount(); }
    void Pump() override { PumpMessages(); }
    void Sleep(DWORD milliseconds) override { ::Sleep(milliseconds); }
};

CaptureClock* g_testClock = nullptr;

CaptureClock& StageCaptureClock()
{
    static PlatformCaptureClock platform;
    return g_testClock ? *g_testClock : platform;
}

}  // namespace

void SetStageCaptureClockForTesting(CaptureClock* clock)
{
    g_testClock = clock;
}

CStageCapture::CStageCapture(StageViewHost* host, CLoadBitmapDlg_DupMem* image, CStageZoom* zoom)
    : m_host(host), m_image(image), m_zoom(zoom)
{
}

int CStageCapture::CaptureWindowImage(BYTE kind, HWND target)
{
    StageCaptureFrame frame(m_host->Frame());
    CaptureClock& clock = StageCaptureClock();
    const auto caption = [this] { m_host->UpdateCaption(); };
    WindowCaptureSteps steps;
    steps.waitMs = [] { return static_cast<int>(AppSettings.WaitForCapture); };
    steps.versionCode = g_nWindowsVersion;
    steps.bitBlt = [&](BYTE k, HWND t) {
        return CaptureScreenBitBlt(k, t, m_image, DesktopCaptureSources(), caption);
    };
    steps.printKey = [&](BYTE k, HWND t) {
        return CaptureScreenPrintKey(k, t, m_image, DesktopCaptureSources(), clock, caption);
    };
    steps.tell = [this](const CaptureMessage& m) {
        MessageBoxW(m_host->DialogParent()->GetSafeHwnd(), m.text, m.caption, m.type);
    };
    steps.screenReadByDesktop = DesktopIsAvailable() && Desktop().grab.ReadsThroughTheDesktop();
    return RunWindowCapture(kind, target, frame, clock, steps);
}

ClipboardImport CStageCapture::ImportClipboardBitmap(HBITMAP bitmap)
{
    return ::ImportClipboardBitmap(bitmap, m_image);
}

int CStageCapture::ScrollCaptureImage(BYTE kind, HWND target)
{
    StageCaptureFrame frame(m_host->Frame());
    CaptureClock& clock = StageCaptureClock();
    DesktopScrollCaptureHost host;
    ScrollWindowSteps steps = DesktopScrollWindowSteps();
    steps.waitMs = AppSettings.WaitForCapture;
    steps.pointAtStage = [this] {
        const RECT view = m_host->ViewRect();
        POINT centre{(view.left + view.right) / 2, (view.top + view.bottom) / 2};
        if (view.right <= view.left || view.bottom <= view.top) {
            const RECT surface = m_host->SurfaceRectangle();
            centre = POINT{(surface.left + surface.right) / 2, (surface.top + surface.bottom) / 2};
        }
        m_host->PutPointerAt(centre);
    };
    return ScrollCaptureWindow(
        kind, target, m_image, frame, clock, host, steps, CurrentScrollCaptureSettings());
}

int CStageCapture::AskScrollCapture(HWND window)
{
    WindowListHost& host = GetWindowListHost();
    // The question is the stage's own dialog unless another answer was set up.
    const auto saved = host.askScrollCapture;
    if (!host.askScrollCapture) {
        host.askScrollCapture = [this](HWND w, const QString& browserName) {
            CDlgQueryScrollCapture question(w, browserName, m_host->DialogParent());
            return question.DoModal() == IDOK;
        };
    }
    const int answer = QueryScrollCaptureForWindow(window);
    host.askScrollCapture = saved;
    return answer;
}

void CStageCapture::AfterScrollCapture()
{
    const int width = m_image->infoHeader.biWidth;
    const int height = std::abs(m_image->infoHeader.biHeight);
    const RECT whole{0, 0, width - 1, height - 1};
    const RECT scrolled = ScrollAreaToImageRange(g_rcScrollArea, width, height);
    switch (AppSettings.AfterScrollBehave) {
    case 3:
    case 4: {
        RECT range = AppSettings.AfterScrollBehave == 3 ? whole : scrolled;
        m_host->NotifyControlPanel(PanelSetPrevRect{&range});
        m_host->NotifyControlPanel(WM_CLIPCTL_RANGE_DONE, 0, 3);
        g_nStageMode = StageState::Selecting;
        m_host->FinishClipRange(range);
        break;
    }
    case 5: {
        RECT range = scrolled;
        m_host->NotifyControlPanel(PanelFixRange{&range});
        m_host->PressPanelButton(IDC_PANEL_WHEEL_RANGE);
        const RECT c = m_zoom->ImageRectToClient(range, 1, 1);
        const POINT centre{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
        m_host->PutPointerAt(centre);
        m_host->SendToStage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
        break;
    }
    default:
        break;
    }
}
