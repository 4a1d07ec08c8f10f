// The two tree windows as the frame keeps them: the file tree of clip mode
// (template 170, ID_VIEW_FILE_TREE) and the folder tree of the multi view
// (template 303, ID_VIEW_FOLDER_TREE). Each command opens its window, closes
// it when it is the frame's enabled pop-up, else brings it to the top; the
// windows ask to be closed with WM_FRAME_CLOSE_TREEFILE and
// WM_FRAME_CLOSE_TREEFOLDER. The file tree follows TreeLastDir when told
// (WM_TREEFILE_SYNC_FOLDER).
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/tree_window_messages.h"
#include "multiview/file_tree_window.h"
#include "multiview/folder_tree_window.h"
#include "res/frame_command_ids.h"

namespace {

bool InsideWithEdges(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

void CMainFrame::OpenTreeFileWindow()
{
    if (CWnd* window = MakeWindow(AppWindow::FileTree)) {
        window->ShowWindow(SW_SHOW);
        BringToTop(window->GetSafeHwnd());
    }
}

void CMainFrame::OpenTreeFolderWindow()
{
    if (CWnd* window = MakeWindow(AppWindow::FolderTree)) {
        window->ShowWindow(SW_SHOW);
        BringToTop(window->GetSafeHwnd());
    }
}

bool CMainFrame::IsEnabledPopup(const CWnd* window) const
{
    return window && window->GetSafeHwnd() &&
        ::GetWindow(GetSafeHwnd(), GW_ENABLEDPOPUP) == window->GetSafeHwnd();
}

bool CMainFrame::IsOverFolderTree(POINT screen) const
{
    const CDlgTreeFolderWindow* tree = Find<CDlgTreeFolderWindow>();
    return IsEnabledPopup(tree) && InsideWithEdges(tree->TreeRectOnScreen(), screen);
}

void CMainFrame::SyncFileTree()
{
    if (CWnd* tree = Held(AppWindow::FileTree); tree && tree->GetSafeHwnd())
        SendTyped(tree->GetSafeHwnd(), TreeSyncFolder{&AppSettings.TreeLastDir});
}

LRESULT CMainFrame::HandleCloseTreeFile(WPARAM, LPARAM)
{
    CloseHeldWindow(AppWindow::FileTree);
    return 0;
}

LRESULT CMainFrame::HandleCloseTreeFolder(WPARAM, LPARAM)
{
    CloseHeldWindow(AppWindow::FolderTree);
    return 0;
}

bool CMainFrame::HandleTreeCommand(UINT id)
{
    switch (id) {
    case ID_VIEW_FILE_TREE:
        if (const CWnd* tree = Held(AppWindow::FileTree); !tree)
            OpenTreeFileWindow();
        else if (IsEnabledPopup(tree))
            CloseHeldWindow(AppWindow::FileTree);
        else
            BringToTop(tree->GetSafeHwnd());
        return true;
    case ID_VIEW_FOLDER_TREE:
        if (CWnd* tree = Held(AppWindow::FolderTree); !tree)
            OpenTreeFolderWindow();
        else if (IsEnabledPopup(tree))
            tree->SendMessage(WM_COMMAND, IDCANCEL);
        else
            BringToTop(tree->GetSafeHwnd());
        return true;
    default:
        return false;
    }
}
