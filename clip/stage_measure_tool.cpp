#include "clip/stage_measure_tool.h"

#include "clip/measure_dialog.h"
#include "clip/stage_measure_panel.h"
#include "clip/stage_renderer.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "core/app_state.h"
#include "core/settings/app_settings.h"
#include "platform/window/cursor.h"
#include "platform/window/resource_cursors.h"

#include <algorithm>

namespace {

constexpr int kCursorPlaceStart = 345;
constexpr int kCursorPlaceEnd = 346;
constexpr int kCursorDragEnd = 347;
constexpr int kCursorMoveLine = 348;

}  // namespace

CStageMeasureTool::CStageMeasureTool(StageViewHost* host, CStageZoom* zoom) : m_host(host), m_zoom(zoom)
{
}

StageMeasurePanel* CStageMeasureTool::Panel() const
{
    return FindMeasurePanel();
}

MeasurePoint CStageMeasureTool::PointAt(POINT client)
{
    const POINT q = m_zoom->ClientToImagePixel(client);
    return MeasurePoint{
        q.x, q.y, m_zoom->cellOffsetX, m_zoom->cellOffsetY, m_zoom->pixelRatioX, m_zoom->pixelRatioY};
}

void CStageMeasureTool::Press(CPoint point)
{
    StageMeasurePanel* panel = Panel();
    if (!panel || !m_host->HasImage() || !m_host->InView(point))
        return;
    if (panel->MeasureStateNow() != kMeasureIdle) {
        panel->SetPressPoint(point);
        return;
    }
    // The square round the press, as wide as the drawn end squares, inside the view.
    const RECT view = m_host->ViewRect();
    const int s = static_cast<int>(AppSettings.ScaleLineWidth) + 2;
    const POINT low{std::max<int>(point.x - s, view.left), std::max<int>(point.y - s, view.top)};
    const POINT high{std::min<int>(point.x + s, view.right - 1), std::min<int>(point.y + s, view.bottom - 1)};
    const MeasurePoint a = PointAt(low);
    const MeasurePoint b = PointAt(high);
    panel->BeginEndpointDrag(PointAt(point), a, b);
}

bool CStageMeasureTool::Move(CPoint point)
{
    StageMeasurePanel* panel = Panel();
    if (!panel || !m_host->HasImage() || !m_host->InView(point))
        return false;
    const BYTE state = panel->MeasureStateNow();
    const MeasurePoint p = PointAt(point);
    if (state == kMeasureDrawing || state == kMeasureDragging) {
        panel->TrackMousePoint(p);
        panel->UpdateLineLengthText(p);
        HighlightLine(panel->LineSelection().selected);
        m_host->Render(kRenderGrid);
    }
    if (state == kMeasureDragging)
        return true;
    const POINT pixel{p.x, p.y};
    SendTyped(GetAppState().Window(AppWindow::Measure), MeasureMousePos{&pixel});
    return false;
}

void CStageMeasureTool::Release(CPoint point)
{
    StageMeasurePanel* panel = Panel();
    if (!panel || !m_host->HasImage())
        return;
    const BYTE state = panel->MeasureStateNow();
    if (state == kMeasureDragging) {
        if (m_host->InView(point))
            panel->TrackMousePoint(PointAt(point));
        panel->SetMeasureState(kMeasureIdle);
        m_host->Render(kRenderGrid);
    } else if (panel->IsNearPressPoint(point) && (state == kMeasureArmed || state == kMeasureDrawing)) {
        // The point is where the button went down.
        const MeasurePoint p = PointAt(panel->PressPoint());
        if (state == kMeasureArmed) {
            panel->SetLineStartPoint(p);
        } else {
            panel->SetLineEndPoint(p);
            m_host->Render(kRenderGrid);
            SendToAppWindow(AppWindow::Measure, WM_MEASURE_HIGHLIGHT, 0, panel->LineSelection().selected);
        }
    } else {
        panel->ResetPressPoint();
    }
    panel->ClearLineMarks();
}

void CStageMeasureTool::HighlightLine(int line)
{
    StageMeasurePanel* panel = Panel();
    if (!panel)
        return;
    if (m_highlight != line && m_highlight >= 0 && panel->MeasureStateNow() != kMeasureArmed)
        SendToAppWindow(AppWindow::Measure, WM_MEASURE_HIGHLIGHT, 0, m_highlight);
    m_highlight = line;
    if (line >= 0)
        SendToAppWindow(AppWindow::Measure, WM_MEASURE_HIGHLIGHT, 1, line);
}

int CStageMeasureTool::CursorId(CPoint point)
{
    StageMeasurePanel* panel = Panel();
    if (!panel)
        return 0;
    switch (panel->MeasureStateNow()) {
    case kMeasureIdle: {
        if (!m_host->HasImage())
            return 0;
        const int s = static_cast<int>(AppSettings.ScaleLineWidth) + 2;
        const MeasurePoint a = PointAt(POINT{point.x - s, point.y - s});
        const MeasurePoint b = PointAt(POINT{point.x + s, point.y + s});
        if (!panel->HitTestEndpoint(PointAt(point), a, b))
            return 0;
        HighlightLine(panel->LineSelection().selected);
        return panel->LineSelection().hitKind == kMeasureHitLine ? kCursorMoveLine : kCursorDragEnd;
    }
    case kMeasureDragging:
        return panel->LineSelection().hitKind == kMeasureHitLine ? kCursorMoveLine : kCursorDragEnd;
    case kMeasureArmed:
        return kCursorPlaceStart;
    default:
        return kCursorPlaceEnd;
    }
}

void CStageMeasureTool::NewImage()
{
    StageMeasurePanel* panel = Panel();
    if (!panel || !m_host->HasImage())
        return;
    const SIZE size = m_host->ImageSize();
    panel->SetImageExtent(size.cx, size.cy);
}

void CStageMeasureTool::ClearLines()
{
    // As for an image of no pixels: every drawn line goes, its button is
    // released and its length cleared.
    if (StageMeasurePanel* panel = Panel())
        panel->SetImageExtent(0, 0);
}

void CStageMeasureTool::CancelLine()
{
    StageMeasurePanel* panel = Panel();
    if (panel && (panel->MeasureStateNow() == kMeasureArmed || panel->MeasureStateNow() == kMeasureDrawing))
        SendToAppWindow(AppWindow::Measure, WM_MEASURE_CANCEL_LINE);
}

void CStageMeasureTool::SetCursor()
{
    const int id = CursorId(m_host->PointerClientPoint());
    // Null gives the view its own (arrow) cursor back.
    ::SetCursor(id ? LoadResourceCursor(id) : nullptr);
}
