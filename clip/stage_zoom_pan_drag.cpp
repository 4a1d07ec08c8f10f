// Panning the view stage: dragging with the left (or middle) button and the
// glide after a flick.
#include "clip/stage_renderer.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "clip/stage_zoom_pan.h"
#include "core/app_state_queries.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"

void CStageZoomPan::PanPress(CPoint point)
{
    if (g_nStageMode != StageState::Normal && !IsClipSelecting())
        return;
    const POINT p{point.x, point.y};
    m_zoom->ClientToImagePixel(p);
    m_zoom->BeginDrag(p.x, p.y);
    m_flick.Begin(p, m_zoom->pixelRatioX, m_zoom->pixelRatioY);
}

void CStageZoomPan::PanMove(UINT flags, CPoint point)
{
    if (!m_zoom->IsDragging())
        return;
    // The middle button stands in for the left one (its press comes as a left press).
    const bool buttonDown = (flags & (MK_LBUTTON | MK_MBUTTON)) != 0;
    const bool normalView = g_nStageMode == StageState::Normal;
    if (!buttonDown || (normalView && !m_host->InView(point))) {
        CancelDrag();
        return;
    }
    m_flick.AddPoint(POINT{point.x, point.y});
    if (m_zoom->DragTo(point.x, point.y)) {
        m_panned = true;
        m_host->Render(kRenderAll);
        if (m_host->OverviewOpen())
            m_host->RefreshOverview();
    }
    m_host->UpdateStatusFields();
}

void CStageZoomPan::PanRelease(CPoint point)
{
    m_panned = false;
    if (!m_host->HasImage() || !m_host->InView(point))
        return;
    m_host->FocusSurface();
    m_zoom->dragMoved = 0;
    m_zoom->ResetDrag();
    if (AppSettings.SmoothMove == 1)
        m_flick.End(POINT{point.x, point.y});
}

void CStageZoomPan::CancelDrag()
{
    m_zoom->ResetDrag();
    m_flick.Reset();
    m_panned = false;
}

void CStageZoomPan::PanBy(POINT step)
{
    const RECT v = m_zoom->visibleRect;
    m_zoom->SetVisibleImageRect(v.left - step.x, v.right - step.x, v.top - step.y, v.bottom - step.y);
    AfterMousePosition_in_Center(1);
}

LRESULT CStageZoomPan::OnFlickStart(UINT period, const POINT* step)
{
    if (step)
        PanBy(*step);
    m_host->StartTimer(CFlickTracker::kTimerId, period);
    return 0;
}

void CStageZoomPan::OnGlideTimer()
{
    PanBy(m_flick.NextStep());
    m_flick.CheckStop();
}
