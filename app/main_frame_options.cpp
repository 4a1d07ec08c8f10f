// The option command: the clip-mode sheet or, while the multi view is shown,
// the multi-view sheet, modal and one at a time. After OK the windows take
// the new settings.
#include "app/main_frame.h"

#include "clip/control_panel.h"
#include "clip/control_panel_messages.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/settings/app_settings.h"
#include "multiview/multi_view_stage.h"
#include "options/option_containers.h"
#include "res/frame_command_ids.h"

bool CMainFrame::HandleOptionCommand(UINT id)
{
    if (id != ID_OPTION_OPTIONS)
        return false;
    if (Held(AppWindow::ClipModeOptions) || Held(AppWindow::MultiViewOptions))
        return true;
    if (CWnd* multiView = Held(AppWindow::MultiViewStage); multiView && multiView->IsWindowVisible())
        RunMultiViewOptions();
    else
        RunClipModeOptions();
    return true;
}

void CMainFrame::RunClipModeOptions()
{
    const int continueCaptureBefore = AppSettings.UseContinueCapture;
    // On the stack: the sheet goes only once its loop has returned.
    CDlgOpOptionContainer sheet;
    const INT_PTR result = RunHeld(m_held, AppWindow::ClipModeOptions, sheet);
    if (result != IDOK)
        return;
    if (CWnd* stage = Held(AppWindow::ViewStage))
        stage->SendMessage(WM_STAGE_RENDER);
    if (AppSettings.ShowZoomDlg == 0)
        CloseSkyWindow();
    if (CWnd* panel = Held(AppWindow::ControlPanel);
        panel && AppSettings.UseContinueCapture != continueCaptureBefore)
        panel->SendMessage(WM_CLIPCTL_UPDATE_CONTCAP_BUTTON, 0);
}

void CMainFrame::RunMultiViewOptions()
{
    CDlgOpOptionContainerB sheet;
    const INT_PTR result = RunHeld(m_held, AppWindow::MultiViewOptions, sheet);
    if (CDlgMultiViewStage* stage = Find<CDlgMultiViewStage>(); stage && result == IDOK)
        stage->SetPageChangeRange(AppSettings.PageChangeRange);
}
