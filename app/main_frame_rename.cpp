// The rename dialog as the frame runs it: WM_FRAME_RENAME from the multi
// view or its panel runs the dialog modally, unless it is open already, and
// once it handled any file the multi view sorts its files anew under their
// new names.
#include "app/main_frame.h"

#include "core/frame_messages.h"
#include "core/multi_view_messages.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/rename_dialog.h"
#include "multiview/thumbnail_list.h"

LRESULT CMainFrame::HandleRename(WPARAM, LPARAM)
{
    // wParam is not read: the dialog takes the mode from the multi view's mode byte.
    return RunRename();
}

LRESULT CMainFrame::RunRename()
{
    CDlgMultiViewStage* stage = Find<CDlgMultiViewStage>();
    if (Held(AppWindow::RenameDialog) || !stage || !stage->GetSafeHwnd())
        return 0;
    // The EXIF window must not hold a file that changes its name.
    if (CDlgMultiControlWindow* panel = Find<CDlgMultiControlWindow>(); panel && panel->GetSafeHwnd()) {
        CloseHeldWindow(AppWindow::ExifWindow);
        panel->ResetExifShowButton();
    }
    {
        // On the stack: the dialog goes only once its loop has returned.
        CDlgChangeFileName dialog(stage, &m_nRenameDone, this);
        RunHeld(m_held, AppWindow::RenameDialog, dialog);
    }
    if (m_nRenameDone != 0)
        RefreshMultiViewAfterRename();
    return 0;
}

void CMainFrame::RefreshMultiViewAfterRename()
{
    // The stage may have gone while the dialog ran (the frame closing).
    CDlgMultiViewStage* stage = Find<CDlgMultiViewStage>();
    if (!stage || !stage->GetSafeHwnd())
        return;
    const CDlgMultiControlWindow* panel = Find<CDlgMultiControlWindow>();
    const int key = panel ? panel->SortKey() : kSortByName;
    const int current = stage->Scroll().Focus();
    stage->List().SetValidBits(0);
    stage->SendMessage(WM_MULTI_CLEAR_SELECTION);
    const unsigned bit = key == kSortByName ? kSortBitName : key == kSortBySize ? kSortBitSize : kSortBitDate;
    stage->PostMessage(WM_MULTI_BUILD_SORT_INDEX, bit, 1);
    stage->SendMessage(WM_MULTI_WAIT_SORT, 0, 1);
    stage->SendMessage(WM_MULTI_SORT_MODE_CHANGED, static_cast<WPARAM>(key), 0);
    stage->SendMessage(WM_MULTI_SET_PREVIEW_ITEM, static_cast<WPARAM>(current));
}
