// What the view stage gives its controllers (clip/stage_view_host.h): most
// of it is the stage window's own, the rest is handed on to a controller.
#include "clip/view_stage.h"

#include "platform/window/pointer_position.h"

#include <algorithm>

CWnd* CDlgViewStage::Surface()
{
    return &m_surfaceWnd;
}

SIZE CDlgViewStage::ZoomRoom() const
{
    const StageMetrics m = Metrics();
    const SIZE stage{m_rcStage.right - m_rcStage.left, m_rcStage.bottom - m_rcStage.top};
    return SIZE{std::min<LONG>(stage.cx - 12, m_largestView.cx),
        std::min<LONG>(stage.cy - (m.frameY + m.titleBand + 3), m_largestView.cy)};
}

bool CDlgViewStage::IsShown() const
{
    return IsWindowVisible();
}

bool CDlgViewStage::IsActive() const
{
    return ::GetActiveWindow() == m_hWnd;
}

void CDlgViewStage::Activate()
{
    SetActiveWindow();
}

void CDlgViewStage::BringToTop()
{
    BringWindowToTop();
}

void CDlgViewStage::FocusSurface()
{
    m_surfaceWnd.SetFocus();
}

POINT CDlgViewStage::ScreenToClientPoint(POINT screen) const
{
    ScreenToClient(&screen);
    return screen;
}

POINT CDlgViewStage::PointerClientPoint()
{
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(&p);
    return p;
}

void CDlgViewStage::PutPointerAt(POINT client)
{
    ClientToScreen(&client);
    SetCursorPos(client.x, client.y);
}

void CDlgViewStage::StartTimer(UINT_PTR id, UINT period)
{
    SetTimer(id, period);
}

LRESULT CDlgViewStage::SendToStage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GetSafeHwnd() ? SendMessage(message, wParam, lParam) : 0;
}

void CDlgViewStage::PostToStage(UINT message, WPARAM wParam, LPARAM lParam)
{
    PostMessage(message, wParam, lParam);
}

LRESULT CDlgViewStage::NotifyControlPanel(UINT message, WPARAM wParam, LPARAM lParam)
{
    return NotifyPanel(kNotifyControlPanel, message, wParam, lParam);
}

void CDlgViewStage::ResizeRangeByWheel(short delta)
{
    m_selection.ResizeByWheel(delta);
}

bool CDlgViewStage::RedrawTwoClickAfterZoom()
{
    return m_selection.RedrawTwoClickAfterZoom();
}

void CDlgViewStage::RestartBandAfterZoom()
{
    m_selection.RestartBand();
}

void CDlgViewStage::CancelDrag()
{
    m_zoomPan.CancelDrag();
}

void CDlgViewStage::FinishClipRange(const RECT& range)
{
    m_selection.FinishClipRange(range);
}

CWnd* CDlgViewStage::Frame()
{
    return m_pFrame;
}

CWnd* CDlgViewStage::DialogParent()
{
    return this;
}
