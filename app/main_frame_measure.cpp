// The measure panel as the frame keeps it: command 32905 opens it in the
// control panel's place (the control panel hides, the mode bar shows the
// measuring picture); its close button and the stage's pop-up close it
// through WM_FRAME_CLOSE_MEASURE, which brings the control panel back.
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "clip/control_panel.h"
#include "clip/measure_dialog.h"
#include "clip/overview_window_messages.h"
#include "clip/sky_window.h"
#include "core/frame_messages.h"
#include "core/logging.h"
#include "core/mode_bar_messages.h"
#include "core/panel_messages.h"
#include "res/frame_command_ids.h"

void CMainFrame::OpenMeasureWindow()
{
    CWnd* measure = Held(AppWindow::Measure);
    if (!measure) {
        measure = MakeWindow(AppWindow::Measure);
        if (!measure)
            return;
        measure->ShowWindow(SW_SHOW);
        if (CWnd* panel = Held(AppWindow::ControlPanel))
            panel->ShowWindow(SW_HIDE);
        if (const HWND bar = Window(AppWindow::ModeBar))
            ::SendMessage(bar, WM_MODEBAR_REFRESH, 1, 0);
    }
    measure->ShowWindow(SW_SHOW);
    measure->BringWindowToTop();
    RepositionSkyWindow();
}

void CMainFrame::RepositionSkyWindow()
{
    // The overview sits below whichever panel shows, and the two differ in height.
    if (CWnd* sky = Held(AppWindow::OverviewWindow); sky && sky->GetSafeHwnd())
        sky->SendMessage(WM_SKY_REPOSITION);
}

void CMainFrame::CloseMeasureWindow()
{
    if (!Held(AppWindow::Measure))
        return;
    // The panel usually asks for this from its own close button: it is
    // deleted once that handler has returned, or at once as the frame ends.
    CloseHeldWindow(AppWindow::Measure);
    if (const HWND bar = Window(AppWindow::ModeBar))
        ::SendMessage(bar, WM_MODEBAR_REFRESH, 0, 0);
    if (CWnd* panel = Held(AppWindow::ControlPanel); panel && !m_bClosing) {
        panel->ShowWindow(SW_SHOW);
        panel->SendMessage(WM_REPOSITION_PANEL);
        RepositionSkyWindow();
    }
}

LRESULT CMainFrame::HandleCloseMeasure(WPARAM, LPARAM)
{
    CloseMeasureWindow();
    return 0;
}

bool CMainFrame::HandleMeasureCommand(UINT id)
{
    if (id != ID_VIEW_MEASURE)
        return false;
    OpenMeasureWindow();
    return true;
}
