// The range selection's marks on the surface: the cross hair before the
// first point, the band after it, and the wheel range where the pointer or
// the fixed range puts it.
#include "clip/rubber_band.h"
#include "clip/stage_range_selection.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "core/app_state_queries.h"
#include "core/geometry.h"
#include "core/settings/app_settings.h"
#include "platform/gdi/gdi.h"

#include <algorithm>

void CStageRangeSelection::RefreshSurface()
{
    if (!m_renderer->HasBackBuffer() || !m_host->Surface()->GetSafeHwnd())
        return;
    if (!m_renderer->BackBufferCurrent()) {
        // The last picture went straight to the surface: it is drawn again.
        m_host->Render(kRenderAll);
        return;
    }
    const SIZE s = m_renderer->SurfaceSize();
    CClientDC dc(m_host->Surface());
    dc.BitBlt(1, 1, s.cx, s.cy, m_renderer->BackBuffer().GetMemDC(), 0, 0, SRCCOPY);
}

void CStageRangeSelection::DrawCrossHair(CPoint point)
{
    if (!m_crossLines[0] || !m_crossLines[1] || !m_host->Surface()->GetSafeHwnd())
        return;
    const RECT surface = m_host->SurfaceRectangle();
    const int w = surface.right - surface.left, h = surface.bottom - surface.top;
    const int x = point.x - surface.left + 1, y = point.y - surface.top + 1;
    CClientDC dc(m_host->Surface());
    dc.IntersectClipRect(1, 1, w, h);
    m_crossLines[0]->MoveLine(&dc, POINT{2, y}, POINT{w - 2, y}, 0);
    m_crossLines[1]->MoveLine(&dc, POINT{x, 2}, POINT{x, h - 2}, 0);
}

void CStageRangeSelection::DrawBandTo(CPoint point)
{
    if (!m_host->Surface()->GetSafeHwnd())
        return;
    if (m_bandRestart) {
        m_band->UpdateStartPoint();
        m_band->ResetDrawnRect();
        m_bandRestart = false;
    }
    const RECT surface = m_host->SurfaceRectangle();
    const int w = surface.right - surface.left, h = surface.bottom - surface.top;
    m_band->gridOn = AppSettings.ShowPixelGrid != 0;
    m_band->gridLevel = AppSettings.LevelPixelGrid;
    CClientDC dc(m_host->Surface());
    dc.IntersectClipRect(1, 1, w + 1, h + 1);
    m_band->DrawTo(&dc, POINT{point.x, point.y});
}

// ---- The wheel range ----

RECT CStageRangeSelection::WheelRangeAt(POINT point)
{
    if (AppSettings.FixSaveArea == 1)
        return PlaceWheelRange(AppSettings.PrevSaveRect, false);
    const RECT r = m_renderer->Labels().RangeRect();
    if (IsSmoothClipOrFixedArea())
        return SmoothWheelRange(r, point);
    return PlaceWheelRange(r, true, &point);
}

RECT CStageRangeSelection::PlaceWheelRange(const RECT& r, bool follow, POINT* pointer)
{
    const RECT& v = m_zoom->visibleRect;
    RECT image;
    if (follow) {
        POINT c = pointer ? *pointer : m_host->PointerClientPoint();
        c.x = std::max<LONG>(c.x, 0);
        c.y = std::max<LONG>(c.y, 0);
        image = CentreRangeOnPixel(r, m_zoom->ClientToImagePixel(c), v);
    } else {
        image = ClampRectToArea(v.left, v.top, v.right, v.bottom, r.left, r.top, r.right, r.bottom);
    }
    CCoordLabelOverlay& labels = m_renderer->Labels();
    labels.SetRangeRect(image);
    RECT c = m_zoom->ImageRectToClient(image, 0, 1);
    // A magnified last pixel is covered to its far edge.
    const int vw = m_zoom->VisibleWidth(), vh = m_zoom->VisibleHeight();
    const double rx = vw > 0 ? static_cast<double>(m_zoom->clientWidth) / vw : 1.0;
    const double ry = vh > 0 ? static_cast<double>(m_zoom->clientHeight) / vh : 1.0;
    if (rx >= 1.0)
        c.right += static_cast<int>(rx) - 1;
    if (ry >= 1.0)
        c.bottom += static_cast<int>(ry) - 1;
    c = ShiftIntoSurface(c, m_renderer->SurfaceSize());
    labels.SetSelection(c.left, c.top, c.right, c.bottom);
    return c;
}

RECT CStageRangeSelection::SmoothWheelRange(const RECT& r, POINT pointer)
{
    SmoothPlacement f;
    f.visible = SIZE{m_zoom->VisibleWidth(), m_zoom->VisibleHeight()};
    const DoublePoint imagePerClient = m_zoom->GetPixelRatio();
    f.imagePerClientX = imagePerClient.x;
    f.imagePerClientY = imagePerClient.y;
    f.clientPerImageX = imagePerClient.x > 0 ? 1.0 / imagePerClient.x : 1.0;
    f.clientPerImageY = imagePerClient.y > 0 ? 1.0 / imagePerClient.y : 1.0;
    f.surface = m_renderer->SurfaceSize();
    const RECT surface = m_host->SurfaceRectangle();
    const POINT inSurface{pointer.x - surface.left + 1, pointer.y - surface.top + 1};
    return SmoothRangeRect(r, inSurface, f);
}

bool CStageRangeSelection::DrawWheelRangeFrame(const RECT& c)
{
    const SIZE s = m_renderer->SurfaceSize();
    RECT band = c;
    if (band.right == s.cx && band.right - band.left > 1)
        --band.right;
    if (band.bottom == s.cy && band.bottom - band.top > 1)
        --band.bottom;
    m_band->current = band;
    if (AppSettings.HighlightZoomAreaWheel != 0)
        return true;
    if (!m_host->Surface()->GetSafeHwnd())
        return false;
    CClientDC dc(m_host->Surface());
    dc.IntersectClipRect(1, 1, s.cx + 1, s.cy + 1);
    m_band->inset = 1;
    const POINT keepStart = m_band->start;
    m_band->Erase(&dc);
    m_band->start = keepStart;  // a wheel press in progress keeps its start
    m_band->Draw(&dc);
    m_band->inset = 0;
    return true;
}
