#include "clip/stage_zoom_pan.h"

#include "clip/stage_renderer.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "core/app_state.h"
#include "core/app_state_queries.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/system_figures.h"
#include "platform/app/message_pump.h"
#include "platform/window/window.h"

#include <cmath>

namespace {

int TruncatedPosition(double v)
{
    return static_cast<int>(v);
}

bool ScreenRectHolds(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

CStageZoomPan::CStageZoomPan(StageViewHost* host, CStageZoom* zoom, CStageRenderer* renderer)
    : m_host(host), m_zoom(zoom), m_renderer(renderer),
      m_flick([host](UINT message, WPARAM wParam, LPARAM lParam) {
          return host->SendToStage(message, wParam, lParam);
      })
{
}

void CStageZoomPan::ReloadZoomStep()
{
    m_zoomStep = GetZoomFactor();
}

double CStageZoomPan::PixelRatioX() const
{
    const int visible = m_zoom->VisibleWidth();
    return visible > 0 ? static_cast<double>(m_zoom->clientWidth) / visible : 1.0;
}

POINT CStageZoomPan::SurfaceCentre() const
{
    const RECT s = m_host->SurfaceRectangle();
    return POINT{s.left + (s.right - s.left) / 2, s.top + (s.bottom - s.top) / 2};
}

void CStageZoomPan::RaisePanel()
{
    if (HWND panel = GetAppState().Window(AppWindow::ControlPanel))
        if (CWnd* window = CWnd::FromHandle(panel))
            window->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool CStageZoomPan::ZoomStepAt(short direction, POINT p)
{
    const SIZE largest = m_host->ZoomRoom();
    if (m_zoom->StepZoom(direction, m_zoomStep) == 0.0)
        return false;
    SIZE newSize{};
    const int sizeChanged = m_zoom->CalcZoomedSize(direction, largest.cx, largest.cy, &newSize);
    if (sizeChanged == 3)
        m_host->LayOutViewInStage(newSize);
    m_zoom->ZoomToRect(direction, sizeChanged, p, largest, newSize);
    return true;
}

void CStageZoomPan::AfterMousePosition_in_Center(int render)
{
    if (m_host->OverviewOpen())
        m_host->RefreshOverview();
    if (!m_zoom->IsZoomedOrPart()) {
        if (m_host->OverviewOpen())
            m_host->SendToFrame(WM_FRAME_CLOSE_SKY);
    } else if (!m_host->OverviewOpen()) {
        m_host->SendToFrame(WM_FRAME_OPEN_SKY);
    }
    if (render == 1)
        m_host->Render(kRenderAll);
    m_host->UpdateStatusFields();
}

void CStageZoomPan::MoveCursorToPixel(POINT q)
{
    const DoublePoint c = m_zoom->ImageToClient(q.x, q.y, 1, 1);
    // Inside a magnified pixel the pointer keeps its share of the pixel.
    const int x = TruncatedPosition(c.x), y = TruncatedPosition(c.y);
    m_host->PutPointerAt(POINT{x + static_cast<int>(std::lround(m_zoom->pixelRatioX * (c.x - x))),
        y + static_cast<int>(std::lround(m_zoom->pixelRatioY * (c.y - y)))});
}

void CStageZoomPan::ResetHitZoom(int force)
{
    if (force == 1 || m_hitZoomOn) {
        m_hitZoomOn = false;
        m_hitZoomRatio = 0.0;
    }
}

void CStageZoomPan::WheelAt(UINT flags, short delta, CPoint screenPoint)
{
    if (!m_host->IsShown())
        return;
    POINT p = m_host->ScreenToClientPoint(POINT{screenPoint.x, screenPoint.y});
    // Over the overview window the wheel zooms at the view's centre.
    if (HWND overview = GetAppState().Window(AppWindow::OverviewWindow)) {
        RECT r{};
        ::GetWindowRect(overview, &r);
        if (ScreenRectHolds(r, POINT{screenPoint.x, screenPoint.y}))
            p = SurfaceCentre();
    }
    if (!m_host->InView(CPoint(p.x, p.y)) || !m_host->HasImage())
        return;
    if (!IsWheelClipActive()) {
        const POINT q = m_zoom->ClientToImagePixel(p);
        if (ZoomStepAt(delta, p)) {
            MoveCursorToPixel(q);
            AfterMousePosition_in_Center(IsClickClipActive() ? 0 : 1);
        }
        RaisePanel();
        ResetHitZoom(1);
    } else if (!IsFixSaveArea()) {
        m_host->ResizeRangeByWheel(delta);
    }
    const bool postMove = IsClickClipActive() && m_host->RedrawTwoClickAfterZoom();
    // The pointer moved under the view: input queued meanwhile is stale.
    FlushMessages(WM_MOUSEFIRST, WM_MOUSEWHEEL);
    if (postMove) {
        const POINT c = m_host->PointerClientPoint();
        m_host->PostToStage(WM_MOUSEMOVE, flags, MAKELPARAM(c.x, c.y));
    }
}

void CStageZoomPan::ZoomInOut_Container(int direction)
{
    if (!m_host->HasImage())
        return;
    if (direction != 0) {
        if (ZoomStepAt(static_cast<short>(direction), SurfaceCentre()))
            AfterMousePosition_in_Center(1);
        return;
    }
    m_host->SendToFrame(WM_FRAME_CLOSE_SKY);
    m_zoom->Reset();
    m_host->Render(kRenderAll);
    m_host->UpdateStatusFields();
}

void CStageZoomPan::CentreAt(CPoint point)
{
    if (!m_zoom->IsPartView())
        return;
    const POINT p{point.x, point.y};
    const POINT q = m_zoom->ClientToImagePixel(p);
    const POINT c = m_zoom->ClientToImageScaled(p);
    m_zoom->ZoomAt(c, m_zoom->wholeRect.right - m_zoom->wholeRect.left,
        m_zoom->wholeRect.bottom - m_zoom->wholeRect.top, 1);
    MoveCursorToPixel(q);
    AfterMousePosition_in_Center(1);
}

void CStageZoomPan::OnSkyJump(int perMilleX, int perMilleY)
{
    if (!m_host->HasImage())
        return;
    const SIZE size = m_zoom->GetHistorySize();
    const POINT pt{
        TruncatedPosition(TruncatedPosition(perMilleX / 1000.0 * m_zoom->imageWidth) / m_zoom->scaleX),
        TruncatedPosition(TruncatedPosition(perMilleY / 1000.0 * m_zoom->imageHeight) / m_zoom->scaleY)};
    m_zoom->ZoomAt(pt, size.cx, size.cy, 1);
    AfterMousePosition_in_Center(1);
}
