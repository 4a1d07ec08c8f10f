#include "app/frame_rename.h"

#include "app/frame_windows.h"
#include "core/multi_view_messages.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/rename_dialog.h"
#include "multiview/thumbnail_list.h"

LRESULT CFrameRename::Run()
{
    auto* stage = m_frame.Find<CDlgMultiViewStage>();
    if (m_frame.Held(AppWindow::RenameDialog) || !stage || !stage->GetSafeHwnd())
        return 0;
    // The EXIF window must not hold a file that changes its name.
    if (auto* panel = m_frame.Find<CDlgMultiControlWindow>(); panel && panel->GetSafeHwnd()) {
        m_frame.CloseHeldWindow(AppWindow::ExifWindow);
        panel->ResetExifShowButton();
    }
    {
        // On the stack: the dialog goes only once its loop has returned.
        CDlgChangeFileName dialog(stage, &m_nRenameDone, CWnd::FromHandle(m_frame.FrameWindow()));
        RunHeld(m_frame, AppWindow::RenameDialog, dialog);
    }
    if (m_nRenameDone != 0)
        RefreshMultiView();
    return 0;
}

void CFrameRename::RefreshMultiView()
{
    // The stage may have gone while the dialog ran (the frame closing).
    auto* stage = m_frame.Find<CDlgMultiViewStage>();
    if (!stage || !stage->GetSafeHwnd())
        return;
    const auto* panel = m_frame.Find<CDlgMultiControlWindow>();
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
