#include "multiview/file_tree_window.h"

#include "core/app_state.h"
#include "core/combo_helpers.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/tree_window_messages.h"
#include "core/view_stage_services.h"
#include "platform/dialog/dialog_data_exchange.h"
#include "platform/system/shell.h"
#include "platform/window/cursor.h"
#include "res/dialog_303_tree_folder.h"

namespace {

FileTreeRects StoredRects()
{
    return FileTreeRects{AppSettings.rctTreeFolder_rect, AppSettings.rctTreeFile_rect,
        AppSettings.rctExtFilter_rect, AppSettings.rctExplore_rect};
}

RECT WindowRectOf(AppWindow which)
{
    RECT r{};
    if (const HWND window = GetAppState().Window(which))
        ::GetWindowRect(window, &r);
    return r;
}

}  // namespace

CDlgTreeFileWindow::CDlgTreeFileWindow(CWnd* parent)
    : CDlgTreeWindow(
          &kDialog170TreeFile, parent, {&AppSettingsRecord::TreeDlgPosX, &AppSettingsRecord::TreeDlgPosY})
{
}

CDlgTreeFileWindow::~CDlgTreeFileWindow() = default;

RECT CDlgTreeFileWindow::ControlPanelRect() const
{
    return WindowRectOf(AppWindow::ControlPanel);
}

RECT CDlgTreeFileWindow::ViewStageRect() const
{
    return WindowRectOf(AppWindow::ViewStage);
}

void CDlgTreeFileWindow::OpenInViewStage(const QString& path)
{
    if (ViewStageServices* stage = FindViewStage())
        stage->RequestOpenImageFile(path);
}

std::unique_ptr<TreeBrowser> CDlgTreeFileWindow::MakeBrowser()
{
    return MakeEngineBrowser(&m_fileTree);
}

void CDlgTreeFileWindow::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_FILE_FOLDERS, FolderTree());
    DDX_Control(dx, IDC_TREE_FILE_FILES, m_fileTree);
    DDX_Control(dx, IDC_TREE_FILE_FILTER, m_filter);
}

void CDlgTreeFileWindow::SetUp()
{
    CWaitCursor wait;
    FolderTree().m_nDragCode = kFileTreeFolderDragCode;
    m_fileTree.m_nDragCode = kFileTreeFileDragCode;
    PlaceBeside(ControlPanelRect());
    SetUpTooltip();
    SetButtonBitmap(IDC_TREE_FILE_EXPLORE, kTreeExploreBitmap, kTreeExploreBitmapLarge);

    for (const char16_t* text : kFileTreeFilterTexts)
        m_filter.AddString(QString::fromUtf16(text));
    m_filter.SetCurSel(static_cast<int>(AppSettings.ExtFilterNo));
    StartBrowser();

    m_rects = StoredRects();
    RepairFileTreeRectsAtSetup(m_rects, Figures());
    StoreRects();
    LayOutWindow();
}

void CDlgTreeFileWindow::SetUpTooltip()
{
    m_tooltip.Create(this, TTS_ALWAYSTIP);
    m_tooltip.Activate(TRUE);
    if (CWnd* explore = GetDlgItem(IDC_TREE_FILE_EXPLORE))
        m_tooltip.AddTool(explore, QString::fromUtf16(kFileTreeExploreTip));
    m_tooltip.SetDelayTime(TTDT_AUTOPOP, 3000);
    m_tooltip.SetDelayTime(TTDT_INITIAL, 500);
}

void CDlgTreeFileWindow::BuildTrees()
{
    if (!Browser())
        return;
    const QString& last = AppSettings.TreeLastDir;
    AppSettings.TreeLastDir = BuildAndShow(last == QString::fromUtf16(kTreeLastDirNone) ? QString() : last);
}

void CDlgTreeFileWindow::FolderOpened(const QString& folder)
{
    AppSettings.TreeLastDir = folder;
}

void CDlgTreeFileWindow::StoreRects()
{
    AppSettings.rctTreeFolder_rect = m_rects.folder;
    AppSettings.rctTreeFile_rect = m_rects.file;
    AppSettings.rctExtFilter_rect = m_rects.filter;
    AppSettings.rctExplore_rect = m_rects.explore;
}

void CDlgTreeFileWindow::LayOutWindow()
{
    PlaceWindow(FileTreeWindowSize(m_rects, Figures()));
    LayOutControls();
}

void CDlgTreeFileWindow::LayOutControls()
{
    const FileTreePlaces places = PlaceFileTreeControls(m_rects);
    FolderTree().MoveWindow(&places.folder);
    m_fileTree.MoveWindow(&places.file);
    m_filter.MoveWindow(&places.filter);
    if (CWnd* explore = GetDlgItem(IDC_TREE_FILE_EXPLORE))
        explore->MoveWindow(&places.explore);
    m_splitter = places.splitter;
}

LRESULT CDlgTreeFileWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TREEFILE_SYNC_FOLDER:
        return SyncFolder();
    case WM_MOUSEMOVE:
        OnMouseAt(wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDownAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return CDialog::WindowProc(message, wParam, lParam);
    case WM_LBUTTONUP:
        OnButtonUpAt(wParam, lParam);
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

LRESULT CDlgTreeFileWindow::SyncFolder()
{
    TreeBrowser* browser = Browser();
    if (!browser)
        return 0;
    const QString caret = browser->CaretPath(false);
    if (caret.isEmpty())
        return 0;
    if (caret != AppSettings.TreeLastDir)
        browser->ShowFolder(AppSettings.TreeLastDir);
    else
        browser->Refresh(TreeRefreshKind::FilterRefresh);
    HighlightCaretWhileUnfocused(true);
    return 1;
}

BOOL CDlgTreeFileWindow::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE)
        m_tooltip.FollowMouse(msg);
    return CDlgTreeWindow::PreTranslateMessage(msg);
}

void CDlgTreeFileWindow::OnCancel()
{
    AskFrameToClose(WM_FRAME_CLOSE_TREEFILE);
}

BOOL CDlgTreeFileWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_TREE_FILE_EXPLORE:
        // Nothing is said when the file manager cannot be started.
        ShellExploreFolder(AppSettings.TreeLastDir);
        return TRUE;
    case IDC_TREE_FILE_FILTER:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            OnFilterChanged();
        else if (HIWORD(wParam) == CBN_SETFOCUS)
            FitComboDropHeight(this, &m_filter);
        return TRUE;
    default:
        return CDlgTreeWindow::OnCommand(wParam, lParam);
    }
}

void CDlgTreeFileWindow::OnFilterChanged()
{
    const int index = m_filter.GetCurSel();
    if (index < 0 || static_cast<UINT>(index) == AppSettings.ExtFilterNo)
        return;
    AppSettings.ExtFilterNo = static_cast<UINT>(index);
    CWaitCursor wait;
    if (TreeBrowser* browser = Browser())
        browser->Refresh(TreeRefreshKind::FilterRefresh);
}

BOOL CDlgTreeFileWindow::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && static_cast<int>(wParam) == IDC_TREE_FILE_FOLDERS)
        return OnFolderTreeNotify(*header, lParam, result);
    if (header && static_cast<int>(wParam) == IDC_TREE_FILE_FILES)
        return OnFileTreeNotify(*header, lParam, result);
    return CDlgTreeWindow::OnNotify(wParam, lParam, result);
}

BOOL CDlgTreeFileWindow::OnFileTreeNotify(const NMHDR& header, LPARAM lParam, LRESULT* result)
{
    switch (header.code) {
    case TVN_SELCHANGED: {
        const auto& change = *reinterpret_cast<const NMTREEVIEW*>(lParam);
        // The program's own selections open nothing.
        if (change.action == TVC_UNKNOWN || !Browser() || !change.itemNew.hItem)
            return TRUE;
        const QString name = m_fileTree.GetItemText(change.itemNew.hItem);
        if (!name.isEmpty()) {
            CWaitCursor wait;
            OpenInViewStage(Browser()->CaretPath(true) + name);
            m_fileTree.SetFocus();
        }
        return TRUE;
    }
    case TVN_BEGINDRAG:
        BeginFileDrag(*reinterpret_cast<const NMTREEVIEW*>(lParam));
        return TRUE;
    case NM_CLICK:
    case NM_DBLCLK:
    case TVN_KEYDOWN:
        *result = 0;
        return TRUE;
    default:
        return FALSE;
    }
}

void CDlgTreeFileWindow::Resized(SIZE given)
{
    ResizeFileTreeRects(m_rects, given, Figures());
    StoreRects();
    const SIZE wanted = FileTreeWindowSize(m_rects, Figures());
    if (wanted.cx != given.cx || wanted.cy != given.cy)
        LayOutWindow();
    else
        LayOutControls();
}

void CDlgTreeFileWindow::OnDestroy()
{
    if (m_dragging)
        EndFileDrag(std::nullopt);
    ShowSizeCursor(false);
    CDlgTreeWindow::OnDestroy();
}
