#include "app/frame_clip_windows.h"

#include "app/frame_windows.h"
#include "clip/clip_window.h"
#include "clip/stage_messages.h"
#include "core/frame_messages.h"
#include "core/logging.h"
#include "res/frame_command_ids.h"

int CFrameClipWindows::Open(BYTE slot, CClipImageSlot* image, CPngTransparency* transparency, const RECT& r)
{
    if (slot >= kClipWindowCount || !image)
        return 0;
    if (CWnd* open = m_held.Held(AppWindow::ClipWindow, slot)) {
        open->BringWindowToTop();
        return 1;
    }
    auto* window = new CDlgClipWindow(slot, image, transparency ? *transparency : CPngTransparency(), r);
    m_held.Hold(AppWindow::ClipWindow, slot, window);  // first: the window's first messages ask for it
    if (!window->Create(CWnd::FromHandle(m_held.FrameWindow()))) {
        qCWarning(lcFrame) << "clip window" << slot + 1 << "could not be made";
        m_held.Hold(AppWindow::ClipWindow, slot, nullptr);
        delete window;
        return 0;
    }
    window->BringWindowToTop();
    return 1;
}

void CFrameClipWindows::Show(int index)
{
    if (CWnd* window = m_held.Held(AppWindow::ClipWindow, index)) {
        window->BringWindowToTop();
        window->ShowWindow(SW_RESTORE);
    }
}

void CFrameClipWindows::CloseAll()
{
    for (int i = 0; i < kClipWindowCount; ++i) {
        m_held.CloseHeldWindow(AppWindow::ClipWindow, i);
        if (const HWND stage = m_windows.Window(AppWindow::ViewStage))
            ::SendMessageW(stage, WM_STAGE_FREE_CLIP_SLOT, static_cast<WPARAM>(i));
    }
}

void CFrameClipWindows::ShowForMode(bool clipMode)
{
    for (int i = 0; i < kClipWindowCount; ++i)
        if (CWnd* window = m_held.Held(AppWindow::ClipWindow, i))
            window->ShowWindow(clipMode ? SW_SHOWNOACTIVATE : SW_HIDE);
}

int CFrameClipWindows::Count() const
{
    int count = 0;
    for (int i = 0; i < kClipWindowCount; ++i)
        count += m_held.Held(AppWindow::ClipWindow, i) ? 1 : 0;
    return count;
}

bool CFrameClipWindows::HandleCommand(UINT id)
{
    for (int i = 0; i < kClipWindowCount; ++i) {
        if (id == ClipWindowCommandOf(i)) {
            Show(i);
            return true;
        }
    }
    switch (id) {
    case ID_CLIPWINDOW_SHOW_ALL:
        for (int i = 0; i < kClipWindowCount; ++i)
            Show(i);
        return true;
    case ID_CLIPWINDOW_CLOSE_ALL:
        CloseAll();
        return true;
    case ID_EDIT_PASTE_IMAGE:
        ::SendMessageW(m_held.FrameWindow(), WM_FRAME_PASTE_BITMAP);
        return true;
    default:
        return false;
    }
}
