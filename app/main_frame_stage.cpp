// The view stage as the frame keeps it: made at the first show, closed first
// when the frame ends, asked whether it holds an image; and the frame's
// messages that concern it.
#include "app/main_frame.h"

#include "app/frame_clipboard.h"
#include "app/owned_window.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/frame_messages.h"
#include "core/logging.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"
#include "platform/dialog/msgbox.h"
#include "platform/window/drop_files.h"

void CMainFrame::OpenViewStage()
{
    // The stage closes only as the frame ends.
    if (CWnd* stage = MakeWindow(AppWindow::ViewStage)) {
        stage->ShowWindow(SW_SHOW);
        stage->BringWindowToTop();
    }
}

BOOL CMainFrame::HasStageImage() const
{
    const CDlgViewStage* stage = Find<CDlgViewStage>();
    return stage && stage->HasImage() ? TRUE : FALSE;
}

BYTE CMainFrame::StageMode() const
{
    return static_cast<BYTE>(g_nStageMode);
}

bool CMainFrame::ZoomRubberBandStarted() const
{
    const CDlgViewStage* stage = Find<CDlgViewStage>();
    return stage && stage->ZoomRubberBandStarted();
}

void CMainFrame::SendToViewStage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const HWND stage = Window(AppWindow::ViewStage))
        ::SendMessageW(stage, message, wParam, lParam);
}

LRESULT CMainFrame::HandleDroppedFiles(WPARAM wParam, LPARAM)
{
    // Files dropped on the frame go to the stage, which opens one and
    // finishes the drop; the frame then comes forward.
    const auto drop = reinterpret_cast<HDROP>(wParam);
    if (const HWND stage = Window(AppWindow::ViewStage)) {
        SendTyped(stage, StageDropFiles{drop});
        PostMessage(WM_FRAME_FOREGROUND);
    } else {
        DragFinish(drop);
    }
    return 0;
}

LRESULT CMainFrame::HandleCopyText(WPARAM wParam, LPARAM lParam)
{
    if (const QString* text = Unpack<FrameCopyText>(wParam, lParam).text;
        !text || !CopyTextToClipboard(*text))
        AfxMessageBox(QStringLiteral("クリップボードのコピーに失敗しました。"));
    return 0;
}

LRESULT CMainFrame::HandleSyncTree(WPARAM, LPARAM)
{
    if (AppSettings.ConnectTreeFile == 1) {
        AppSettings.TreeLastDir = AppSettings.LastAccessDir;
        SyncFileTree();
    }
    return 0;
}
