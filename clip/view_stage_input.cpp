// The view stage's mouse input: every button, move and wheel message over the
// stage (the surface hands its own on) is dispatched here to the measure
// tool, to zoom and pan and to the range selection, in the order the stage
// needs them.
#include "clip/view_stage.h"

#include "clip/control_panel_messages.h"
#include "core/app_state_queries.h"
#include "platform/window/cursor.h"
#include "platform/window/resource_cursors.h"

void CDlgViewStage::OnMouseMove(UINT flags, CPoint point)
{
    m_pointerInView = InView(point) ? 1 : 0;
    if (HasImage() && m_pointerInView)
        NotifyPanel(kNotifyControlPanel, WM_CLIPCTL_SHOW_COLOR, static_cast<WPARAM>(ColorAt(point)));
    if (m_measure.Move(point)) {
        CDialog::OnMouseMove(flags, point);
        return;
    }
    m_zoomPan.PanMove(flags, point);
    if (IsClipSelecting())
        m_selection.Move(point);
    CDialog::OnMouseMove(flags, point);
}

void CDlgViewStage::OnLButtonDown(UINT flags, CPoint point)
{
    m_measure.Press(point);
    if (HasImage() && InView(point)) {
        if (IsClipSelecting())
            m_selection.Press(point);
        m_zoomPan.PanPress(point);
    }
    CDialog::OnLButtonDown(flags, point);
}

void CDlgViewStage::OnLButtonUp(UINT flags, CPoint point)
{
    m_measure.Release(point);
    m_zoomPan.PanRelease(point);
    if (HasImage() && InView(point) && IsClipSelecting())
        m_selection.Release(point);
    CDialog::OnLButtonUp(flags, point);
}

void CDlgViewStage::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (HasImage() && InView(point))
        m_zoomPan.CentreAt(point);
    CDialog::OnLButtonDblClk(flags, point);
}

BOOL CDlgViewStage::OnMouseWheel(UINT flags, short delta, CPoint screenPoint)
{
    m_zoomPan.WheelAt(flags, delta, screenPoint);
    return TRUE;
}

BOOL CDlgViewStage::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (hitTest == HTCLIENT && !IsMeasureWindowOpen() && m_pointerInView) {
        if (const int id = m_selection.CursorId(m_zoomPan.Panned())) {
            ::SetCursor(LoadResourceCursor(id));
            return TRUE;
        }
    }
    if (hitTest == HTCLIENT && IsMeasureWindowOpen() && m_pointerInView) {
        m_measure.SetCursor();
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}

void CDlgViewStage::OnTimer(UINT_PTR id)
{
    if (id == CFlickTracker::kTimerId) {
        m_zoomPan.OnGlideTimer();
        return;
    }
    CDialog::OnTimer(id);
}

void CDlgViewStage::OnMButtonDown(UINT flags, CPoint point)
{
    SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CDlgViewStage::OnMButtonUp(UINT flags, CPoint point)
{
    SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
}
