// The frame's windows through its window table: which exist, making one by
// its row, and closing one or all of them in the table's order.
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "core/app_state_queries.h"
#include "core/logging.h"
#include "platform/window/window.h"

namespace {

HWND HandleOf(const CWnd* window)
{
    return window ? window->GetSafeHwnd() : nullptr;
}

}  // namespace

HWND CMainFrame::Window(AppWindow which) const
{
    if (which == AppWindow::MainFrame)
        return GetSafeHwnd();
    const FrameWindowRow* row = FindFrameWindowRow(m_windows, which);
    return row ? HandleOf(m_held.At(which)) : nullptr;
}

HWND CMainFrame::ClipWindow(int index) const
{
    const FrameWindowRow* row = FindFrameWindowRow(m_windows, AppWindow::ClipWindow);
    if (!row || index < 0 || index >= row->count)
        return nullptr;
    return HandleOf(m_held.At(AppWindow::ClipWindow, index));
}

CWnd* CMainFrame::MakeWindow(AppWindow kind)
{
    if (CWnd* held = m_held.At(kind))
        return held;
    const FrameWindowRow* row = FindFrameWindowRow(m_windows, kind);
    if (!row || !row->make)
        return nullptr;
    CWnd* window = row->make(*this);
    if (!window)
        qCWarning(lcFrame) << "window" << row->templateId << "could not be made";
    m_held.Hold(kind, 0, window);
    return window;
}

void CMainFrame::CloseHeldWindow(AppWindow kind, int index)
{
    CWnd* window = m_held.Release(kind, index);
    CloseOwnedWindowAtEnd(window);
}

void CMainFrame::CloseAllWindows()
{
    for (const FrameWindowRow& row : m_windows)
        for (int i = 0; i < row.count; ++i) {
            if (row.close)
                row.close(*this, i);
            else
                CloseHeldWindow(row.kind, i);
        }
}

BOOL CMainFrame::IsControlIdle() const
{
    // The control panel exists and no range selection runs in it. A frame
    // made without a control panel (tests) waits only for the stage's selection.
    const bool programHasPanel = FindFrameWindowRow(m_windows, AppWindow::ControlPanel) != nullptr;
    const bool panelThere = !programHasPanel || Window(AppWindow::ControlPanel) != nullptr;
    return panelThere && !IsSelectionOn() && !IsClipSelecting();
}

BOOL CMainFrame::CanUseImageCommands() const
{
    return IsControlIdle() && HasStageImage();
}
