// The frame's place on the screen: its fit around the panels inside the work
// area (app/work_area.h), and its reaction to moves and resizes.
#include "app/main_frame.h"

#include "app/frame_globals.h"
#include "app/mode_bar.h"
#include "clip/control_panel.h"
#include "clip/view_stage.h"
#include "core/frame_messages.h"
#include "core/logging.h"
#include "core/panel_messages.h"
#include "platform/app/message_pump.h"
#include "platform/window/monitors.h"
#include "platform/window/owned_window_restack.h"
#include "platform/x11/desktop_services.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

// Stands for the end of a resize by the user: no resize for this long.
constexpr UINT_PTR kExitSizeMoveTimer = 30;
constexpr UINT kExitSizeMoveDelayMs = 250;
// Looks for the window manager's frame until it is there (or for 2 s): it
// often arrives after the last size or move event of the frame's own.
constexpr UINT_PTR kAwaitFrameTimer = 31;
constexpr UINT kAwaitFrameCheckMs = 50;
constexpr int kAwaitFrameChecks = 40;

bool IsEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

void CMainFrame::MoveFrameTo(const RECT& rect)
{
    // A maximised frame is placed by the window manager: a move would end
    // its maximised state.
    if (IsZoomed())
        return;
    // A frame asked beside every monitor comes onto the nearest one; it is
    // trimmed to the work area of the monitor it stands on.
    const MonitorArea monitor = MonitorOf(rect);
    POINT at{rect.left, rect.top};
    if (!IsEmpty(monitor.monitor) && !LiesOnAnyMonitor({monitor.monitor}, rect))
        at = KeepInside(at, SIZE{rect.right - rect.left, rect.bottom - rect.top}, monitor.workArea);
    const RECT placed{at.x, at.y, at.x + rect.right - rect.left, at.y + rect.bottom - rect.top};
    RECT r = TrimFrameToWorkArea(placed, m_workArea.For(placed));
    // Before the window manager has framed the window its decorations are not
    // known: leave room for the frame the figures describe.
    if (AwaitsWindowManagerFrame()) {
        r.right -= 2 * (g_ScreenMetrics.frameWidth - 4);
        r.bottom -= g_ScreenMetrics.captionHeight + 2 * (g_ScreenMetrics.frameHeight - 4);
        m_rcAwaitingFrame = rect;
        m_nAwaitFrameChecks = 0;
        SetTimer(kAwaitFrameTimer, kAwaitFrameCheckMs);
        qCDebug(lcFrame) << "frame placed before the window manager framed it; placed again once framed";
    }
    m_ownMoveSettles.setRemainingTime(kOwnMoveSettleMs);
    MoveWindow(&r);
    const SIZE requested = RequestedClientSize();
    m_requestedClientSize = CSize(requested.cx, requested.cy);
}

void CMainFrame::FitClipFrame(int flag)
{
    // The control panel (or the measure panel in its place) and the view stage.
    RECT frame;
    GetWindowRect(&frame);
    const RECT panel =
        WindowRect(Window(Window(AppWindow::Measure) ? AppWindow::Measure : AppWindow::ControlPanel));
    const RECT stage = WindowRect(Window(AppWindow::ViewStage));
    const RECT fitted = FitFrameRect(frame, panel, stage, g_ScreenMetrics, GetExtraFrameHeight());
    m_bStageResizePending = flag;
    if (FitStageInsideMaximisedFrame(AppWindow::ViewStage))
        return;
    if (!IsEmpty(panel) || !IsEmpty(stage))
        MoveFrameTo(fitted);
}

void CMainFrame::FitMultiFrame(int flag)
{
    RECT frame;
    GetWindowRect(&frame);
    const RECT panel = WindowRect(Window(AppWindow::MultiViewPanel));
    const RECT view = WindowRect(Window(AppWindow::MultiViewStage));
    (void)flag;
    if (FitStageInsideMaximisedFrame(AppWindow::MultiViewStage))
        return;
    if (!IsEmpty(panel) || !IsEmpty(view))
        MoveFrameTo(FitFrameRect(frame, panel, view, g_ScreenMetrics, GetExtraFrameHeight()));
}

bool CMainFrame::FitStageInsideMaximisedFrame(AppWindow which)
{
    if (!IsZoomed())
        return false;
    // The frame is not moved (MoveFrameTo): the stage takes the frame's
    // room instead, as after a resize by the user.
    const HWND stage = Window(which);
    if (!stage || !IsWindowVisible(stage))
        return true;
    RECT frame;
    GetWindowRect(&frame);
    RECT(&last)[2] = m_rcMaximisedFit[which == AppWindow::MultiViewStage ? 1 : 0];
    if (last[0] == frame && last[1] == WindowRect(stage))
        return true;
    SendTyped(stage, StageResize{&frame});
    last[0] = frame;
    last[1] = WindowRect(stage);
    return true;
}

void CMainFrame::OnTaskbarMoved()
{
    const RECT was = m_workArea.BesideTaskbar();
    m_workArea.Update();
    if (CDlgViewStage* stage = Find<CDlgViewStage>())
        stage->CalcViewAreaLimits();
    RECT frame;
    GetWindowRect(&frame);
    const RECT followed = m_workArea.FrameFollowingTaskbar(frame, was);
    const bool moved = followed.left != frame.left || followed.top != frame.top;
    const bool resized = followed.right - followed.left != frame.right - frame.left ||
        followed.bottom - followed.top != frame.bottom - frame.top;
    // The stage is fitted to the frame's new size.
    if (resized && !IsEmpty(followed))
        m_bStageResizePending = 1;
    if ((moved || resized) && !IsEmpty(followed)) {
        qCDebug(lcFrame) << "frame follows the work area:" << followed.left << followed.top << followed.right
                         << followed.bottom;
        MoveFrameTo(followed);
    }
    if (CDlgViewStage* stage = Find<CDlgViewStage>())
        stage->ResizeViewStage(0, 0, 0);
}

bool CMainFrame::PlaceAgainOnceFramed()
{
    if (IsEmpty(m_rcAwaitingFrame) || !IsFramedByWindowManager())
        return false;
    // The window manager's frame is known now: the outer rectangle can be exact.
    const RECT r = std::exchange(m_rcAwaitingFrame, RECT{});
    qCDebug(lcFrame) << "frame placed again with the window manager's frame";
    MoveFrameTo(r);
    // The bar, the panel and the stage were shown before the window manager
    // knew the frame, so it took them for windows of their own and would let
    // the frame cover them. Named as the frame's again, they stay on the
    // screen above it; shown again where that cannot be said.
    const CWnd* const owned[] = {
        Held(AppWindow::ModeBar), Held(AppWindow::ControlPanel), Held(AppWindow::ViewStage)};
    QList<HWND> shown;
    for (const CWnd* w : owned)
        if (w && w->IsWindowVisible())
            shown.push_back(w->GetSafeHwnd());
    if (KeepOwnedAboveOwner(GetSafeHwnd(), shown))
        return true;
    for (HWND h : shown) {
        ::ShowWindow(h, SW_HIDE);
        ::ShowWindow(h, SW_SHOW);
    }
    return true;
}

void CMainFrame::OnMove(int, int)
{
    if (PlaceAgainOnceFramed())
        return;
    // The client origin by the frame figures the layout uses, so that the
    // window manager's own decorations do not shift the bounds.
    RECT frame;
    GetWindowRect(&frame);
    const int x = frame.left + g_ScreenMetrics.frameWidth;
    const int titleBand =
        g_ScreenMetrics.captionHeight + g_ScreenMetrics.frameHeight + g_ScreenMetrics.menuHeight;
    const int y = frame.top + titleBand;
    const int restingY = m_workArea.Rect().top + titleBand;
    switch (ClassifyFrameMove(x, y, g_rcStageArea, g_ScreenMetrics.captionHeight, restingY)) {
    case FrameMoveAction::Ignore:
        return;
    case FrameMoveAction::Accept: {
        const WPARAM dx = static_cast<WPARAM>(x - g_rcStageArea.left);
        const LPARAM dy = y + g_ScreenMetrics.toolbarHeight - g_rcStageArea.top;
        // The control panel, or else the measure panel standing in its place.
        const HWND control = Window(AppWindow::ControlPanel);
        const AppWindow panel =
            control && IsWindowVisible(control) ? AppWindow::ControlPanel : AppWindow::Measure;
        for (AppWindow which : {panel, AppWindow::ViewStage, AppWindow::MultiViewPanel,
                 AppWindow::MultiViewStage, AppWindow::ModeBar}) {
            const HWND h = Window(which);
            if (h && IsWindowVisible(h))
                SendMessageW(h, WM_REPOSITION_PANEL, dx, dy);
        }
        m_rcFrame = frame;
        return;
    }
    case FrameMoveAction::SnapBack:
        MoveFrameTo(m_rcFrame);
        return;
    }
}

void CMainFrame::OnSize(UINT, int cx, int cy)
{
    if (cx == 0 || cy == 0 || PlaceAgainOnceFramed())
        return;
    // Continuous capture places the frame on its compact window and back:
    // such a size is not the user's, and the refit a user's size earns would
    // move the frame out of the task bar (under X11 a minimised window that
    // is moved or sized comes back on the screen).
    if (Held(AppWindow::ContinuousCaptureDialog))
        return;
    // A size the frame did not ask for comes from the user's resize, unless
    // it is the window manager's answer to the frame's own move: under X11 that
    // answer comes later and may differ (decorations, the screen's edges), and
    // taking it for the user's would refit the frame again and again.
    // The frame never maximises itself: a maximised size is the user's.
    const bool answerToOwnMove = !m_ownMoveSettles.hasExpired() && !IsZoomed();
    const bool unasked = cx != m_requestedClientSize.cx || cy != m_requestedClientSize.cy;
    if (unasked && answerToOwnMove)
        m_requestedClientSize = CSize(cx, cy);
    else if (IsWindowVisible() && unasked) {
        OnSizing();
        SetTimer(kExitSizeMoveTimer, kExitSizeMoveDelayMs);
    }
    GetWindowRect(&m_rcFrame);
    if (m_bStageResizePending) {
        const HWND stage = Window(AppWindow::ViewStage);
        const HWND multi = Window(AppWindow::MultiViewStage);
        if (stage && IsWindowVisible(stage))
            SendTyped(stage, StageResize{&m_rcFrame});
        else if (multi && IsWindowVisible(multi))
            SendTyped(multi, StageResize{&m_rcFrame});
        m_bStageResizePending = 0;
    }
}

void CMainFrame::OnSizing()
{
    m_rcBeforeExif = RECT{};
    m_bStageResizePending = 1;
}

void CMainFrame::OnExitSizeMove()
{
    // Minimised meanwhile: a refit now would bring it back on the screen.
    if (IsIconic())
        return;
    // Refit around the pair that is visible.
    if (Window(AppWindow::MultiViewStage) && IsWindowVisible(Window(AppWindow::MultiViewStage)))
        FitMultiFrame(0);
    else if (Window(AppWindow::ViewStage))
        FitClipFrame(0);
}

void CMainFrame::OnTimer(UINT_PTR id)
{
    if (id == kExitSizeMoveTimer) {
        KillTimer(id);
        OnExitSizeMove();
        return;
    }
    if (id == kAwaitFrameTimer) {
        if (PlaceAgainOnceFramed() || IsEmpty(m_rcAwaitingFrame) ||
            ++m_nAwaitFrameChecks >= kAwaitFrameChecks)
            KillTimer(id);
        return;
    }
    CFrameWnd::OnTimer(id);
}

int CMainFrame::ForceForegroundWindow(HWND target)
{
    CWnd* own = CWnd::FromHandle(target);
    const auto activate = [&] {
        if (own)
            own->SetForegroundWindow();
        else
            Desktop().control.Activate(target);
    };
    activate();
    if (own)
        own->BringWindowToTop();
    else
        Desktop().control.Raise(target);
    if (own && own->IsIconic())
        own->ShowWindow(SW_RESTORE);
    else if (!own) {
        DesktopWindowInfo info;
        if (Desktop().windows.QueryWindow(target, kQueryState, info) && info.minimized)
            Desktop().control.Restore(target);
    }
    if (g_nWindowsVersion < 0x600)
        return 1;
    // A window that never takes the focus (by its hints) is in front once it
    // is raised above the others: the desktop will never name it active.
    const auto inFront = [&] {
        return ::GetForegroundWindow() == target || (!own && Desktop().control.InFrontRefusingFocus(target));
    };
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (inFront()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return 1;
        }
        activate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        PumpMessages();
    }
    RestoreFrame();
    return 0;
}

void CMainFrame::MinimizeFrame()
{
    ShowWindow(SW_MINIMIZE);
}

void CMainFrame::RestoreFrame()
{
    m_bRestoring = 1;
    ShowWindow(SW_RESTORE);
    m_bRestoring = 0;
}
