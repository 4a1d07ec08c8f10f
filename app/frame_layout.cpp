#include "app/frame_layout.h"

#include "app/frame_geometry.h"
#include "clip/view_stage.h"
#include "core/logging.h"
#include "core/panel_messages.h"
#include "core/stage_area.h"
#include "core/system_figures.h"
#include "platform/window/monitors.h"
#include "platform/window/owned_window_restack.h"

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
// Size events of the frame's own move come within this time.
constexpr int kOwnMoveSettleMs = 500;

bool IsZeroSized(const RECT& r)
{
    return r.right - r.left == 0 || r.bottom - r.top == 0;
}

}  // namespace

CFrameLayout::CFrameLayout(CFrameWnd& frame, const AppStateSource& windows, FrameWindowHost& held)
    : m_frame(frame), m_windows(windows), m_held(held)
{
}

void CFrameLayout::PlaceInWorkArea()
{
    m_workArea.Update();
    m_rcFrame = m_workArea.Rect();
    MoveFrameTo(m_rcFrame);
}

void CFrameLayout::MoveFrameTo(const RECT& rect)
{
    // A maximised frame is placed by the window manager: a move would end
    // its maximised state.
    if (m_frame.IsZoomed())
        return;
    // A frame asked beside every monitor comes onto the nearest one; it is
    // trimmed to the work area of the monitor it stands on.
    const MonitorArea monitor = MonitorOf(rect);
    POINT at{rect.left, rect.top};
    if (!IsEmptyRect(monitor.monitor) && !LiesOnAnyMonitor({monitor.monitor}, rect))
        at = KeepInside(at, SIZE{rect.right - rect.left, rect.bottom - rect.top}, monitor.workArea);
    const RECT placed{at.x, at.y, at.x + rect.right - rect.left, at.y + rect.bottom - rect.top};
    RECT r = TrimFrameToWorkArea(placed, m_workArea.For(placed));
    // Before the window manager has framed the window its decorations are not
    // known: leave room for the frame the figures describe.
    if (m_frame.AwaitsWindowManagerFrame()) {
        r.right -= 2 * (g_ScreenMetrics.frameWidth - 4);
        r.bottom -= g_ScreenMetrics.captionHeight + 2 * (g_ScreenMetrics.frameHeight - 4);
        m_rcAwaitingFrame = rect;
        m_nAwaitFrameChecks = 0;
        m_frame.SetTimer(kAwaitFrameTimer, kAwaitFrameCheckMs);
        qCDebug(lcFrame) << "frame placed before the window manager framed it; placed again once framed";
    }
    m_ownMoveSettles.setRemainingTime(kOwnMoveSettleMs);
    m_movingFrame = true;
    m_frame.MoveWindow(&r);
    m_movingFrame = false;
    const SIZE requested = m_held.FrameClientSizeAsked();
    m_requestedClientSize = CSize(requested.cx, requested.cy);
}

void CFrameLayout::ResizeFrameTo(const RECT& rect)
{
    MoveFrameTo(rect);
    // The stage follows the frame's new width.
    m_bStageResizePending = 1;
    m_frame.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.right - rect.left, rect.bottom - rect.top));
}

void CFrameLayout::NarrowForExif(const RECT& before, const RECT& after)
{
    m_rcBeforeExif = before;
    ResizeFrameTo(after);
}

void CFrameLayout::WidenAfterExif()
{
    if (!IsZeroSized(m_rcBeforeExif))
        ResizeFrameTo(std::exchange(m_rcBeforeExif, RECT{}));
}

void CFrameLayout::FitClipFrame(int flag)
{
    // The control panel (or the measure panel in its place) and the view stage.
    RECT frame;
    m_frame.GetWindowRect(&frame);
    const RECT panel = m_windows.WindowRect(m_windows.Window(
        m_windows.Window(AppWindow::Measure) ? AppWindow::Measure : AppWindow::ControlPanel));
    const RECT stage = m_windows.WindowRect(m_windows.Window(AppWindow::ViewStage));
    const RECT fitted = FitFrameRect(frame, panel, stage, g_ScreenMetrics, GetExtraFrameHeight());
    m_bStageResizePending = flag;
    if (FitStageInsideMaximisedFrame(AppWindow::ViewStage))
        return;
    if (!IsEmptyRect(panel) || !IsEmptyRect(stage))
        MoveFrameTo(fitted);
}

void CFrameLayout::FitMultiFrame(int flag)
{
    RECT frame;
    m_frame.GetWindowRect(&frame);
    const RECT panel = m_windows.WindowRect(m_windows.Window(AppWindow::MultiViewPanel));
    const RECT view = m_windows.WindowRect(m_windows.Window(AppWindow::MultiViewStage));
    (void)flag;
    if (FitStageInsideMaximisedFrame(AppWindow::MultiViewStage))
        return;
    if (!IsEmptyRect(panel) || !IsEmptyRect(view))
        MoveFrameTo(FitFrameRect(frame, panel, view, g_ScreenMetrics, GetExtraFrameHeight()));
}

bool CFrameLayout::FitStageInsideMaximisedFrame(AppWindow which)
{
    if (!m_frame.IsZoomed())
        return false;
    // The frame is not moved (MoveFrameTo): the stage takes the frame's
    // room instead, as after a resize by the user.
    const HWND stage = m_windows.Window(which);
    if (!stage || !m_windows.IsWindowVisible(stage))
        return true;
    RECT frame;
    m_frame.GetWindowRect(&frame);
    RECT(&last)[2] = m_rcMaximisedFit[which == AppWindow::MultiViewStage ? 1 : 0];
    if (last[0] == frame && last[1] == m_windows.WindowRect(stage))
        return true;
    SendTyped(stage, StageResize{&frame});
    last[0] = frame;
    last[1] = m_windows.WindowRect(stage);
    return true;
}

void CFrameLayout::OnTaskbarMoved()
{
    const RECT was = m_workArea.BesideTaskbar();
    m_workArea.Update();
    if (CDlgViewStage* stage = m_held.Find<CDlgViewStage>())
        stage->CalcViewAreaLimits();
    RECT frame;
    m_frame.GetWindowRect(&frame);
    const RECT followed = m_workArea.FrameFollowingTaskbar(frame, was);
    const bool moved = followed.left != frame.left || followed.top != frame.top;
    const bool resized = followed.right - followed.left != frame.right - frame.left ||
        followed.bottom - followed.top != frame.bottom - frame.top;
    // The stage is fitted to the frame's new size.
    if (resized && !IsEmptyRect(followed))
        m_bStageResizePending = 1;
    if ((moved || resized) && !IsEmptyRect(followed)) {
        qCDebug(lcFrame) << "frame follows the work area:" << followed.left << followed.top << followed.right
                         << followed.bottom;
        MoveFrameTo(followed);
    }
    if (CDlgViewStage* stage = m_held.Find<CDlgViewStage>())
        stage->ResizeViewStage(0, 0, 0);
}

bool CFrameLayout::PlaceAgainOnceFramed()
{
    if (IsEmptyRect(m_rcAwaitingFrame) || !m_frame.IsFramedByWindowManager())
        return false;
    // The window manager's frame is known now: the outer rectangle can be exact.
    const RECT r = std::exchange(m_rcAwaitingFrame, RECT{});
    qCDebug(lcFrame) << "frame placed again with the window manager's frame";
    MoveFrameTo(r);
    // The bar, the panel and the stage were shown before the window manager
    // knew the frame, so it took them for windows of their own and would let
    // the frame cover them. Named as the frame's again, they stay on the
    // screen above it; shown again where that cannot be said.
    const CWnd* const owned[] = {m_held.Held(AppWindow::ModeBar), m_held.Held(AppWindow::ControlPanel),
        m_held.Held(AppWindow::ViewStage)};
    QList<HWND> shown;
    for (const CWnd* w : owned)
        if (w && w->IsWindowVisible())
            shown.push_back(w->GetSafeHwnd());
    if (KeepOwnedAboveOwner(m_frame.GetSafeHwnd(), shown))
        return true;
    for (HWND h : shown) {
        ::ShowWindow(h, SW_HIDE);
        ::ShowWindow(h, SW_SHOW);
    }
    return true;
}

void CFrameLayout::OnMove()
{
    if (PlaceAgainOnceFramed())
        return;
    // The client origin by the frame figures the layout uses, so that the
    // window manager's own decorations do not shift the bounds.
    RECT frame;
    m_frame.GetWindowRect(&frame);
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
        const HWND control = m_windows.Window(AppWindow::ControlPanel);
        const AppWindow panel =
            control && m_windows.IsWindowVisible(control) ? AppWindow::ControlPanel : AppWindow::Measure;
        for (AppWindow which : {panel, AppWindow::ViewStage, AppWindow::MultiViewPanel,
                 AppWindow::MultiViewStage, AppWindow::ModeBar}) {
            const HWND h = m_windows.Window(which);
            if (h && m_windows.IsWindowVisible(h))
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

void CFrameLayout::OnSize(int cx, int cy)
{
    if (cx == 0 || cy == 0 || PlaceAgainOnceFramed())
        return;
    // Continuous capture places the frame on its compact window and back:
    // such a size is not the user's, and the refit a user's size earns would
    // move the frame out of the task bar (under X11 a minimised window that
    // is moved or sized comes back on the screen).
    if (m_held.Held(AppWindow::ContinuousCaptureDialog))
        return;
    // A size the frame did not ask for comes from the user's resize, unless
    // it is the window manager's answer to the frame's own move: under X11 that
    // answer comes later and may differ (decorations, the screen's edges), and
    // taking it for the user's would refit the frame again and again.
    // The frame never maximises itself: a maximised size is the user's.
    const bool answerToOwnMove = AwaitsAnswerToOwnMove() && !m_frame.IsZoomed();
    const bool unasked = cx != m_requestedClientSize.cx || cy != m_requestedClientSize.cy;
    if (m_movingFrame) {
        // The size of the frame's own move, as the move is made.
    } else if (unasked && answerToOwnMove) {
        // The stage takes the room the frame got, whoever chose it: a user
        // who resizes right after the frame's own move is not left with a
        // stage past the frame's edge.
        m_requestedClientSize = CSize(cx, cy);
        m_bStageResizePending = 1;
    } else if (m_frame.IsWindowVisible() && unasked) {
        // The user's size replaces the one asked: a return to it later is the user's too.
        m_requestedClientSize = CSize(-1, -1);
        OnSizing();
        m_refitDue = true;
        m_frame.SetTimer(kExitSizeMoveTimer, kExitSizeMoveDelayMs);
    }
    m_frame.GetWindowRect(&m_rcFrame);
    if (m_bStageResizePending) {
        const HWND stage = m_windows.Window(AppWindow::ViewStage);
        const HWND multi = m_windows.Window(AppWindow::MultiViewStage);
        if (stage && m_windows.IsWindowVisible(stage))
            SendTyped(stage, StageResize{&m_rcFrame});
        else if (multi && m_windows.IsWindowVisible(multi))
            SendTyped(multi, StageResize{&m_rcFrame});
        m_bStageResizePending = 0;
    }
}

void CFrameLayout::OnSizing()
{
    m_rcBeforeExif = RECT{};
    m_bStageResizePending = 1;
}

void CFrameLayout::OnExitSizeMove()
{
    // Minimised meanwhile: a refit now would bring it back on the screen.
    if (m_frame.IsIconic())
        return;
    // Refit around the pair that is visible.
    if (m_windows.Window(AppWindow::MultiViewStage) &&
        m_windows.IsWindowVisible(m_windows.Window(AppWindow::MultiViewStage)))
        FitMultiFrame(0);
    else if (m_windows.Window(AppWindow::ViewStage))
        FitClipFrame(0);
}

bool CFrameLayout::HandleTimer(UINT_PTR id)
{
    if (id == kExitSizeMoveTimer) {
        m_frame.KillTimer(id);
        m_refitDue = false;
        OnExitSizeMove();
        return true;
    }
    if (id == kAwaitFrameTimer) {
        if (PlaceAgainOnceFramed() || IsEmptyRect(m_rcAwaitingFrame) ||
            ++m_nAwaitFrameChecks >= kAwaitFrameChecks)
            m_frame.KillTimer(id);
        return true;
    }
    return false;
}
