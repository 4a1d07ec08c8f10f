// The overview window as the frame keeps it: the stage and the mode bar ask
// for it with WM_FRAME_OPEN_SKY, which opens it only while the settings want
// it (ShowZoomDlg), and close it with WM_FRAME_CLOSE_SKY, after which the
// stage's surface has the keyboard again. The window ends no lower than the
// frame's work area.
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "clip/sky_window.h"
#include "clip/view_stage.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"

void CMainFrame::OpenSkyWindow()
{
    CWnd* window = MakeWindow(AppWindow::OverviewWindow);
    if (!window)
        return;
    // Shown and on top, without taking the keyboard from the stage.
    window->ShowWindow(SW_SHOWNOACTIVATE);
    BringToTop(window->GetSafeHwnd());
}

void CMainFrame::CloseSkyWindow()
{
    // Its WM_CLOSE destroys it; the object goes once no handler of it runs
    // (the stage may ask for this while the overview's own click is handled).
    if (CWnd* window = Held(AppWindow::OverviewWindow); window && window->GetSafeHwnd())
        window->SendMessage(WM_CLOSE);
    CloseHeldWindow(AppWindow::OverviewWindow);
}

BOOL CMainFrame::IsSkyWindowOpen() const
{
    return Window(AppWindow::OverviewWindow) ? TRUE : FALSE;
}

LRESULT CMainFrame::HandleOpenSky(WPARAM, LPARAM)
{
    if (AppSettings.ShowZoomDlg != 1)
        return 0;
    OpenSkyWindow();
    return 1;
}

LRESULT CMainFrame::HandleCloseSky(WPARAM, LPARAM)
{
    CloseSkyWindow();
    if (CDlgViewStage* stage = Find<CDlgViewStage>())
        ::SetFocus(stage->SurfaceWindow());
    return 1;
}
