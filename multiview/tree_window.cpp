#include "multiview/tree_window.h"

#include "core/app_state.h"
#include "core/system_figures.h"
#include "multiview/tree_window_bitmaps.h"
#include "platform/app/message_pump.h"
#include "platform/controls/controls.h"
#include "platform/window/cursor.h"
#include "platform/window/input_keys.h"
#include "platform/window/pointer_position.h"

CDlgTreeWindow::CDlgTreeWindow(const DialogTemplate* dialog, CWnd* parent, TreeWindowPlaceSettings place)
    : CDialog(dialog, parent), m_place(place)
{
}

CDlgTreeWindow::~CDlgTreeWindow() = default;

std::unique_ptr<TreeBrowser> CDlgTreeWindow::MakeBrowser()
{
    return MakeEngineBrowser(nullptr);
}

std::unique_ptr<TreeBrowser> CDlgTreeWindow::MakeEngineBrowser(CMyTreeCtrl* files)
{
    const TreeBrowserFactory& make = DefaultTreeBrowserFactory();
    return make ? make(this, &m_folderTree, files) : nullptr;
}

DWORD CDlgTreeWindow::Now() const
{
    return GetTickCount();
}

bool CDlgTreeWindow::IsArrowHeld() const
{
    return GetKeyState(VK_UP) < 0 || GetKeyState(VK_DOWN) < 0;
}

TreeWindowFigures CDlgTreeWindow::Figures() const
{
    const ScreenMetrics& m = g_ScreenMetrics;
    return TreeWindowFigures{m.frameWidth, m.frameHeight, m.captionHeight, m.screenWidth, m.screenHeight};
}

BOOL CDlgTreeWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Moves, sizes and selections of the set-up are not the user's.
    m_initialised = false;
    m_selectionHandling = false;
    SetUp();
    m_initialised = true;
    m_selectionHandling = true;
    return TRUE;
}

void CDlgTreeWindow::StartBrowser()
{
    m_browser = MakeBrowser();
    if (m_browser)
        m_browser->WatchVolumes([this] { OnVolumesChanged(); });
    BuildTrees();
}

QString CDlgTreeWindow::BuildAndShow(const QString& wanted)
{
    m_browser->Build();
    const QString start = wanted.isEmpty() ? m_browser->PicturesFolder() : wanted;
    m_browser->ShowFolder(start);
    return start;
}

void CDlgTreeWindow::OnVolumesChanged()
{
    m_folderTree.SetFocus();
    const bool handling = std::exchange(m_selectionHandling, false);
    BuildTrees();
    m_selectionHandling = handling;
}

BOOL CDlgTreeWindow::PreTranslateMessage(MSG* msg)
{
    // Each step lists a folder: a held arrow walks at most one folder per throttle period.
    if (msg->message == WM_KEYDOWN &&
        DropHeldArrowKey(IsArrowHeld(), IsKeyRepeat(msg->lParam), Now(), m_lastChangeTick))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CDlgTreeWindow::OnOK()
{
    // Enter opens nothing: the trees' own keys do.
}

BOOL CDlgTreeWindow::OnFolderTreeNotify(const NMHDR& header, LPARAM lParam, LRESULT* result)
{
    switch (header.code) {
    case NM_CLICK:
        OnFolderTreeClick();
        *result = 0;
        return TRUE;
    case TVN_SELCHANGED:
        // A press of the mouse is left to the click that follows it, which
        // refreshes the folder once.
        if (m_selectionHandling && reinterpret_cast<const NMTREEVIEW*>(lParam)->action != TVC_BYMOUSE) {
            CWaitCursor wait;
            RefreshFolder(TreeRefreshKind::SelectionChanged);
        }
        RememberChange();
        return TRUE;
    case TVN_KEYDOWN:
        OnFolderTreeKey(reinterpret_cast<const NMTVKEYDOWN*>(lParam)->wVKey);
        *result = 0;
        return TRUE;
    case NM_KILLFOCUS:
        HighlightCaretWhileUnfocused(true);
        return TRUE;
    case NM_SETFOCUS:
        HighlightCaretWhileUnfocused(false);
        return TRUE;
    default:
        return FALSE;
    }
}

void CDlgTreeWindow::OnFolderTreeClick()
{
    m_selectionHandling = false;
    POINT at{};
    GetCursorPos(&at);
    m_folderTree.ScreenToClient(&at);
    at.x = std::max<LONG>(at.x, 0);
    at.y = std::max<LONG>(at.y - 2, 0);
    UINT where = 0;
    HTREEITEM item = m_folderTree.HitTest(CPoint(at), &where);
    if (item && !IsExpandButtonClick(where)) {
        m_folderTree.SelectItem(item);
        if (!m_folderTree.GetItemText(item).isEmpty()) {
            CWaitCursor wait;
            RefreshFolder(TreeRefreshKind::Click);
        }
    }
    m_selectionHandling = true;
}

void CDlgTreeWindow::OnFolderTreeKey(WORD key)
{
    if (key == VK_SPACE) {
        CWaitCursor wait;
        RefreshFolder(TreeRefreshKind::Click);
    }
}

void CDlgTreeWindow::RefreshFolder(TreeRefreshKind kind)
{
    if (!m_browser)
        return;
    m_browser->Refresh(kind);
    if (const QString folder = m_browser->CurrentFolder(); !folder.isEmpty())
        FolderOpened(folder);
}

void CDlgTreeWindow::HighlightCaretWhileUnfocused(bool unfocused)
{
    if (m_dropHighlighted)
        m_folderTree.SetItemState(std::exchange(m_dropHighlighted, nullptr), 0, TVIS_DROPHILITED);
    if (!unfocused)
        return;
    m_dropHighlighted = m_folderTree.GetSelectedItem();
    if (m_dropHighlighted)
        m_folderTree.SetItemState(m_dropHighlighted, TVIS_DROPHILITED, TVIS_DROPHILITED);
}

void CDlgTreeWindow::PlaceBeside(const RECT& panel)
{
    const POINT at = TreeWindowDefaultPosition(panel, Figures().cap);
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgTreeWindow::PlaceWindow(SIZE window)
{
    const int x = AppSettings.*m_place.x;
    const int y = AppSettings.*m_place.y;
    const bool placed = x != -1 && y != -1;
    SetWindowPos(
        nullptr, x, y, window.cx, window.cy, SWP_NOZORDER | SWP_NOACTIVATE | (placed ? 0u : SWP_NOMOVE));
}

void CDlgTreeWindow::AskFrameToClose(UINT message)
{
    if (CWnd* frame = CWnd::FromHandle(GetAppState().Window(AppWindow::MainFrame)))
        frame->SendMessage(message);
}

void CDlgTreeWindow::SetButtonBitmap(int buttonId, int bitmap, int largeBitmap)
{
    const HBITMAP picture = LoadTreeBitmap(GetIconScale() == 2 ? largeBitmap : bitmap);
    m_bitmaps.push_back(picture);
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(buttonId)))
        button->SetBitmap(picture);
}

void CDlgTreeWindow::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    if (!m_initialised)
        return;
    RECT window{};
    GetWindowRect(&window);
    AppSettings.*m_place.x = window.left;
    AppSettings.*m_place.y = window.top;
}

void CDlgTreeWindow::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_initialised || type == SIZE_MINIMIZED)
        return;
    CRect window;
    GetWindowRect(&window);
    Resized(window.Size());
}

void CDlgTreeWindow::OnDestroy()
{
    if (m_browser) {
        m_browser->WatchVolumes({});
        m_browser->Release();
        m_browser.reset();
    }
    for (const HBITMAP picture : std::exchange(m_bitmaps, {}))
        if (picture)
            DeleteObject(picture);
    CDialog::OnDestroy();
}
