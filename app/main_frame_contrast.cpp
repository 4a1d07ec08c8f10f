// The colour-adjustment dialog as the frame keeps it: command 32801 opens it
// and starts the stage's adjustment, or closes it and ends the adjustment;
// the dialog's Esc and close box come back here as WM_FRAME_CLOSE_CONTRAST,
// and the mode bar cancels it through WM_FRAME_CANCEL_CONTRAST.
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "clip/color_adjust_dialog.h"
#include "clip/stage_messages.h"
#include "core/frame_messages.h"
#include "res/frame_command_ids.h"

void CMainFrame::OpenContrast()
{
    if (CWnd* dialog = MakeWindow(AppWindow::ColorAdjust)) {
        dialog->ShowWindow(SW_SHOW);
        dialog->BringWindowToTop();
    }
}

LRESULT CMainFrame::HandleCloseContrast(WPARAM, LPARAM)
{
    CloseHeldWindow(AppWindow::ColorAdjust);
    SendToViewStage(WM_STAGE_CONTRAST_END);
    return 0;
}

LRESULT CMainFrame::HandleCancelContrast(WPARAM, LPARAM)
{
    // The dialog's Cancel closes it through WM_FRAME_CLOSE_CONTRAST.
    if (CWnd* dialog = Held(AppWindow::ColorAdjust))
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return 1;
}

bool CMainFrame::HandleContrastCommand(UINT id)
{
    if (id != ID_EDIT_COLOR_ADJUST)
        return false;
    if (Held(AppWindow::ColorAdjust)) {
        CloseHeldWindow(AppWindow::ColorAdjust);
        SendToViewStage(WM_STAGE_CONTRAST_END);
    } else {
        OpenContrast();
        SendToViewStage(WM_STAGE_CONTRAST_BEGIN);
    }
    return true;
}
