// What the panels, the zoom lens and the frame ask of a range selection:
// a point picked in the zoom lens, the wheel range's size, select-all, the
// fixed range shown and the pointer to the fixed range.
#include "clip/control_panel_messages.h"
#include "clip/rubber_band.h"
#include "clip/stage_range_selection.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "core/frame_messages.h"
#include "core/geometry.h"
#include "core/settings/app_settings.h"
#include "res/frame_command_ids.h"

void CStageRangeSelection::SetClickRange(POINT p, POINT q)
{
    m_twoClickPress = POINT{-1, -1};
    if (m_band->IsStarted()) {
        m_host->NotifyControlPanel(PanelShowPoint{&q, 1});
        RECT range{m_band->imageStart.x, m_band->imageStart.y, q.x, q.y};
        NormalizeRect(range);
        FinishRange(range, true);
        return;
    }
    m_band->SetStart(p, q);
    m_renderer->Labels().SetStartPoint(q.x, q.y);
    m_host->NotifyControlPanel(PanelShowPoint{&q, 0});
    m_host->SendToFrame(WM_FRAME_STATUS_GUIDE, 0, kGuideSecondPoint);
}

void CStageRangeSelection::ApplyRangeSize(int w, int h)
{
    const RECT r = m_wheelRange.SetSize(m_zoom->VisibleWidth(), m_zoom->VisibleHeight(), w, h);
    CCoordLabelOverlay& labels = m_renderer->Labels();
    labels.SetRangeSize(r.right, r.bottom);
    m_wheelRangeClient = PlaceWheelRange(r, true);
    DrawWheelRangeFrame(m_wheelRangeClient);
}

void CStageRangeSelection::SelectAll()
{
    m_wheelRange.ResetToBounds();
    const RECT r = m_wheelRange.Rect();
    CCoordLabelOverlay& labels = m_renderer->Labels();
    labels.SetRangeSize(r.right, r.bottom);
    labels.SetRangeRect(r);
}

void CStageRangeSelection::ViewFixArea(const RECT& f)
{
    if (!IsRectAroundAndVisibleInclusive(m_zoom->visibleRect, f)) {
        // Back to the fit view, where the whole image and so the range shows.
        m_zoom->level = 1;
        m_host->SendToFrame(WM_COMMAND, MAKEWPARAM(ID_VIEW_ZOOM_OUT, 0), 0);
        m_host->UpdateStatusFields();
        m_host->BringToTop();
    }
    m_renderer->BuildHighlightBuffer();
    m_wheelRangeClient = PlaceWheelRange(f, false);
    m_host->Render(kRenderAll);
    m_renderer->FreeHighlightBuffer();
}

void CStageRangeSelection::CenterCursor()
{
    const RECT& f = AppSettings.PrevSaveRect;
    const RECT c = m_zoom->ImageRectToClient(f, 1, 1);
    m_host->PutPointerAt(POINT{(c.left + c.right) / 2, (c.top + c.bottom) / 2});
}
