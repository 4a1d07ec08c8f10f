#include "multiview/folder_tree_window.h"

#include "core/app_state.h"
#include "core/file_queries.h"
#include "core/frame_messages.h"
#include "core/multi_control_messages.h"
#include "core/settings/app_settings.h"
#include "multiview/multi_view_stage.h"
#include "multiview/thumbnail_list.h"
#include "platform/dialog/dialog_data_exchange.h"
#include "platform/dialog/msgbox.h"
#include "platform/system/shell.h"
#include "platform/window/cursor.h"
#include "res/dialog_279_multi_control.h"

namespace {

int Width(const RECT& r)
{
    return r.right - r.left;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

int IndexOf(const std::array<int, kShortcutCount>& ids, int id)
{
    for (int i = 0; i < kShortcutCount; ++i)
        if (ids[static_cast<std::size_t>(i)] == id)
            return i;
    return -1;
}

QString& ShortcutSetting(int index)
{
    return AppSettings.*kShortCutFolderMembers[index];
}

ShortcutFolders StoredShortcuts()
{
    ShortcutFolders folders;
    for (int i = 0; i < kShortcutCount; ++i)
        folders[static_cast<std::size_t>(i)] = ShortcutSetting(i);
    return folders;
}

}  // namespace

CDlgTreeFolderWindow::CDlgTreeFolderWindow(CWnd* parent)
    : CDlgTreeWindow(
          &kDialog303TreeFolder, parent, {&AppSettingsRecord::TreeDlgPosX2, &AppSettingsRecord::TreeDlgPosY2})
{
}

int CDlgTreeFolderWindow::TreeTop() const
{
    return FolderTreeTop(AppSettings.ShowDirectFolder == 1);
}

RECT CDlgTreeFolderWindow::TreeRectOnScreen() const
{
    RECT r{};
    if (FolderTree().GetSafeHwnd())
        FolderTree().GetWindowRect(&r);
    return r;
}

HWND CDlgTreeFolderWindow::MultiPanel() const
{
    return GetAppState().Window(AppWindow::MultiViewPanel);
}

RECT CDlgTreeFolderWindow::MultiPanelRect() const
{
    RECT r{};
    if (const HWND panel = MultiPanel())
        ::GetWindowRect(panel, &r);
    return r;
}

QString CDlgTreeFolderWindow::MultiPanelFolderText() const
{
    QString text;
    if (CWnd* panel = CWnd::FromHandle(MultiPanel()))
        panel->GetDlgItemText(IDC_MULTICTL_FOLDER, text);
    return text;
}

QString CDlgTreeFolderWindow::MultiViewFolder() const
{
    const MultiViewStageServices* stage = FindMultiViewStage();
    return stage ? stage->Folder() : QString();
}

int CDlgTreeFolderWindow::MultiViewFileCount() const
{
    const MultiViewStageServices* stage = FindMultiViewStage();
    return stage ? stage->FileCount() : 0;
}

void CDlgTreeFolderWindow::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_FOLDER_TREE, FolderTree());
    for (int i = 0; i < kShortcutCount; ++i)
        DDX_Control(dx, kTreeFolderShortcutLabelIds[static_cast<std::size_t>(i)],
            m_labels[static_cast<std::size_t>(i)]);
}

void CDlgTreeFolderWindow::SetUp()
{
    DragAcceptFiles(FALSE);
    for (int i = 0; i < kShortcutCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_labels[slot].GetWindowRect(&m_labelRects[slot]);
        ScreenToClient(&m_labelRects[slot]);
        if (CWnd* button = GetDlgItem(kTreeFolderRegisterIds[slot])) {
            button->GetWindowRect(&m_registerRects[slot]);
            ScreenToClient(&m_registerRects[slot]);
        }
        if (CWnd* jump = GetDlgItem(kTreeFolderJumpIds[slot]))
            jump->ShowWindow(SW_HIDE);
    }
    ShowShortcutLabels();
    ApplyShortcutArea();
    SetButtonBitmap(IDC_TREE_FOLDER_ALIGN, kTreeAlignBitmap, kTreeAlignBitmapLarge);
    SetButtonBitmap(IDC_TREE_FOLDER_EXPLORE, kTreeExploreBitmap, kTreeExploreBitmapLarge);
    CWaitCursor wait;
    FolderTree().m_nDragCode = kFolderTreeDragCode;
    PlaceBeside(MultiPanelRect());

    StartBrowser();
    if (MultiViewFileCount() == 0 && !m_currentFolder.isEmpty())
        ReportCurrentFolder();

    m_treeSize = RepairFolderTreeSize(AppSettings.rctTreeFolder2_rect, Figures(), Width(MultiPanelRect()));
    LayOut();
    ApplyLabelAlignment();
}

void CDlgTreeFolderWindow::ShowShortcutLabels()
{
    for (int i = 0; i < kShortcutCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const QString& stored = ShortcutSetting(i);
        const bool registered = IsShortcutRegistered(stored);
        m_labels[slot].SetWindowText(ShortcutLabelText(stored));
        m_labels[slot].EnableWindow(registered);
        SetWindowCursor(m_labels[slot].GetSafeHwnd(), registered ? IDC_HAND : 0);
        if (CWnd* jump = GetDlgItem(kTreeFolderJumpIds[slot]))
            jump->EnableWindow(registered);
    }
}

void CDlgTreeFolderWindow::ApplyShortcutArea()
{
    const bool shown = AppSettings.ShowDirectFolder == 1;
    SetDlgItemText(IDC_TREE_FOLDER_SHOW_SHORTCUTS, shown ? QStringLiteral("非表示") : QStringLiteral("表示"));
    const int show = shown ? SW_SHOW : SW_HIDE;
    for (const int id : {IDC_TREE_FOLDER_SHORTCUT_GROUP, IDC_TREE_FOLDER_ALIGN})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show);
    for (int i = 0; i < kShortcutCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_labels[slot].ShowWindow(show);
        if (CWnd* button = GetDlgItem(kTreeFolderRegisterIds[slot]))
            button->ShowWindow(show);
    }
}

void CDlgTreeFolderWindow::ApplyLabelAlignment()
{
    const DWORD align = AppSettings.ShowTextAlign == 1 ? SS_LEFT : SS_RIGHT;
    for (CStatic& label : m_labels) {
        label.SetTextAlign(align);
        label.Invalidate();
    }
}

void CDlgTreeFolderWindow::BuildTrees()
{
    if (Browser())
        m_currentFolder = BuildAndShow(MultiPanelFolderText());
}

void CDlgTreeFolderWindow::FolderOpened(const QString& folder)
{
    m_currentFolder = folder;
    ReportCurrentFolder();
}

void CDlgTreeFolderWindow::LayOut()
{
    PlaceWindow(FolderTreeWindowSize(m_treeSize, TreeTop(), Figures()));
    LayOutControls();
}

void CDlgTreeFolderWindow::LayOutControls()
{
    LayOutTree(TreeTop());
    RECT client{};
    GetClientRect(&client);
    LayOutShortcutRows(Width(client));
}

void CDlgTreeFolderWindow::LayOutTree(int top)
{
    const RECT tree = FolderTreeRect(m_treeSize, top);
    FolderTree().MoveWindow(&tree);
}

void CDlgTreeFolderWindow::LayOutShortcutRows(int clientWidth)
{
    if (CWnd* group = GetDlgItem(IDC_TREE_FOLDER_SHORTCUT_GROUP)) {
        RECT r{};
        group->GetWindowRect(&r);
        ScreenToClient(&r);
        const RECT stretched = StretchShortcutGroup(r, clientWidth);
        group->MoveWindow(&stretched);
    }
    const int buttonWidth = Width(m_registerRects[0]);
    for (int i = 0; i < kShortcutCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const ShortcutRowPlace row =
            PlaceShortcutRow(m_labelRects[slot], m_registerRects[slot], buttonWidth, clientWidth);
        m_labels[slot].MoveWindow(&row.label);
        if (CWnd* button = GetDlgItem(kTreeFolderRegisterIds[slot]))
            button->MoveWindow(&row.button);
    }
}

void CDlgTreeFolderWindow::OnCancel()
{
    AppSettings.rctTreeFolder2_rect = RECT{0, 0, m_treeSize.cx, m_treeSize.cy};
    AskFrameToClose(WM_FRAME_CLOSE_TREEFOLDER);
}

BOOL CDlgTreeFolderWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (const int slot = IndexOf(kTreeFolderRegisterIds, id); slot >= 0) {
        RegisterShortcut(slot);
        return TRUE;
    }
    if (const int slot = IndexOf(kTreeFolderJumpIds, id); slot >= 0) {
        JumpToShortcut(slot);
        return TRUE;
    }
    if (const int slot = IndexOf(kTreeFolderShortcutLabelIds, id); slot >= 0) {
        if (HIWORD(wParam) == STN_CLICKED)
            JumpToShortcut(slot);
        return TRUE;
    }
    switch (id) {
    case IDC_TREE_FOLDER_SHOW_SHORTCUTS:
        ToggleShortcutArea();
        return TRUE;
    case IDC_TREE_FOLDER_ALIGN:
        ToggleLabelAlignment();
        return TRUE;
    case IDC_TREE_FOLDER_EXPLORE:
        Explore();
        return TRUE;
    default:
        return CDlgTreeWindow::OnCommand(wParam, lParam);
    }
}

BOOL CDlgTreeFolderWindow::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && static_cast<int>(wParam) == IDC_TREE_FOLDER_TREE)
        return OnFolderTreeNotify(*header, lParam, result);
    return CDlgTreeWindow::OnNotify(wParam, lParam, result);
}

void CDlgTreeFolderWindow::OnFolderTreeKey(WORD key)
{
    CDlgTreeWindow::OnFolderTreeKey(key);
    // Here every key, not only a selection change, restarts the wait of a held arrow.
    RememberChange();
}

void CDlgTreeFolderWindow::ReportCurrentFolder()
{
    if (const HWND panel = MultiPanel())
        SendTyped(panel, MultiPanelSetFolder{&m_currentFolder});
}

void CDlgTreeFolderWindow::ToggleShortcutArea()
{
    AppSettings.ShowDirectFolder = AppSettings.ShowDirectFolder == 1 ? 0 : 1;
    ApplyShortcutArea();
    const int top = TreeTop();
    RECT client{};
    GetClientRect(&client);
    m_treeSize.cy = FolderTreeHeightInClient(Height(client), top, Figures());
    AppSettings.rctTreeFolder2_rect = RECT{0, 0, m_treeSize.cx, m_treeSize.cy};
    LayOutTree(top);
}

void CDlgTreeFolderWindow::ToggleLabelAlignment()
{
    AppSettings.ShowTextAlign = AppSettings.ShowTextAlign == 1 ? 0 : 1;
    ApplyLabelAlignment();
}

void CDlgTreeFolderWindow::RegisterShortcut(int index)
{
    ShortcutFolders folders = StoredShortcuts();
    switch (::RegisterShortcut(folders, index, m_currentFolder)) {
    case ShortcutRegistration::NoFolder:
        AfxMessageBox(QString::fromUtf16(kShortcutNoFolderMessage));
        return;
    case ShortcutRegistration::AlreadyRegistered:
        AfxMessageBox(QString::fromUtf16(kShortcutDuplicateMessage));
        return;
    case ShortcutRegistration::Registered:
        ShortcutSetting(index) = folders[static_cast<std::size_t>(index)];
        ShowShortcutLabels();
        return;
    }
}

void CDlgTreeFolderWindow::JumpToShortcut(int index)
{
    const QString folder = ShortcutSetting(index);
    // An unregistered slot's jump stands disabled.
    if (!IsShortcutRegistered(folder))
        return;
    QString probe = folder;
    switch (DecideShortcutJump(folder, FolderExists(probe) != 0, MultiViewFolder())) {
    case ShortcutJump::Missing:
        AfxMessageBox(QString::fromUtf16(kShortcutMissingMessage));
        return;
    case ShortcutJump::AlreadyShown:
        return;
    case ShortcutJump::Walk:
        FolderTree().SetFocus();
        if (TreeBrowser* browser = Browser())
            browser->ShowFolder(folder);
        return;
    }
}

void CDlgTreeFolderWindow::Explore()
{
    // Nothing is said when the file manager cannot be started.
    if (!m_currentFolder.isEmpty())
        ShellExploreFolder(m_currentFolder);
}

void CDlgTreeFolderWindow::Resized(SIZE given)
{
    const int top = TreeTop();
    m_treeSize = FolderTreeSizeForWindow(given, top, Figures(), Width(MultiPanelRect()));
    // Stored at once: the frame lets the window go at the end without a cancel.
    AppSettings.rctTreeFolder2_rect = RECT{0, 0, m_treeSize.cx, m_treeSize.cy};
    const SIZE wanted = FolderTreeWindowSize(m_treeSize, top, Figures());
    if (wanted.cx != given.cx || wanted.cy != given.cy)
        LayOut();
    else
        LayOutControls();
}
