// The frame's move and size events and its layout timers, as its layout
// (app/frame_layout.h) takes them.
#include "app/main_frame.h"

void CMainFrame::OnMove(int, int)
{
    m_layout.OnMove();
}

void CMainFrame::OnSize(UINT, int cx, int cy)
{
    m_layout.OnSize(cx, cy);
}

void CMainFrame::OnTimer(UINT_PTR id)
{
    if (!m_layout.HandleTimer(id))
        CFrameWnd::OnTimer(id);
}
