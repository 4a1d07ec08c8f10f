#include "clip/stage_range_selection.h"

#include "clip/control_panel_messages.h"
#include "clip/range_cursor.h"
#include "clip/rubber_band.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "core/app_state_queries.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"
#include "platform/gdi/gdi.h"
#include "platform/window/cursor.h"
#include "platform/window/input_keys.h"
#include "platform/window/pointer_position.h"
#include "platform/window/resource_cursors.h"

#include <cstdlib>

namespace {

// A release this close to its press (in both directions) is a click.
constexpr int kClickSlack = 5;

bool PressUnset(POINT p)
{
    return p.x == -1 && p.y == -1;
}

bool ReleaseIsClick(POINT press, POINT release)
{
    return !PressUnset(press) && std::abs(release.x - press.x) <= kClickSlack &&
        std::abs(release.y - press.y) <= kClickSlack;
}

bool SelectionKeyDown(int vk)
{
    return GetKeyState(vk) < 0;
}

bool SelectionLeftButtonDown()
{
    return GetAsyncKeyState(VK_LBUTTON) < 0;
}

}  // namespace

CStageRangeSelection::CStageRangeSelection(StageViewHost* host, CStageZoom* zoom, CStageRenderer* renderer)
    : m_host(host), m_zoom(zoom), m_renderer(renderer),
      m_band(std::make_unique<CDrawZoomRubberBand>(zoom, PS_SOLID, 0, RGB(255, 255, 255), 0))
{
}

CStageRangeSelection::~CStageRangeSelection() = default;

void CStageRangeSelection::Enter()
{
    g_nStageMode = StageState::Selecting;
    m_cursorImagePoint = POINT{-1, -1};
    m_wheelRangeClient = RECT{};
    m_twoClickPress = m_wheelPress = POINT{-1, -1};
    CCoordLabelOverlay& labels = m_renderer->Labels();
    m_host->ResetLabelArea();
    labels.Reset();
    labels.SetFixedRect(AppSettings.FixSaveArea == 1 ? 1 : 0, AppSettings.PrevSaveRect);
    m_band->SetPen(PS_SOLID, 0, AppSettings.SelRangeColor);
    m_band->Reset();
    SetBandArea();
    if (g_nRangeSelectMethod == RangeSelectMethod::Wheel) {
        const RECT r = m_wheelRange.SetSize(m_zoom->VisibleWidth(), m_zoom->VisibleHeight(),
            AppSettings.ClipHorSize, AppSettings.ClipVerSize);
        labels.SetRangeSize(r.right, r.bottom);
        labels.SetRangeRect(r);
        m_wheelRangeClient = PlaceWheelRange(r, true);
        DrawWheelRangeFrame(m_wheelRangeClient);
    }
    for (auto& line : m_crossLines) {
        if (!line)
            line = std::make_unique<CDrawXorLine>(PS_SOLID, 1, AppSettings.SelRangeColor);
    }
    if (IsHighlightZoomAreaOn())
        m_renderer->BuildHighlightBuffer();
}

void CStageRangeSelection::Cancel()
{
    if (m_band->IsStarted() && m_host->Surface()->GetSafeHwnd()) {
        CClientDC dc(m_host->Surface());
        m_band->Erase(&dc);
    }
    m_band->Reset();
    m_renderer->FreeHighlightBuffer();
    DropCrossLines();
    g_nStageMode = StageState::Normal;
    ForgetMarks();
    m_renderer->Labels().Reset();
    m_host->Render(kRenderAll);
    // With a fixed range the pointer is let go as well.
    if (AppSettings.FixSaveArea == 1)
        ReleasePointer();
}

void CStageRangeSelection::ForgetPresses()
{
    m_twoClickPress = m_wheelPress = m_cursorImagePoint = POINT{-1, -1};
}

void CStageRangeSelection::ForgetMarks()
{
    m_cursorImagePoint = POINT{-1, -1};
    m_wheelRangeClient = RECT{};
    m_twoClickPress = m_wheelPress = POINT{-1, -1};
}

void CStageRangeSelection::DropCrossLines()
{
    for (auto& line : m_crossLines)
        line.reset();
}

void CStageRangeSelection::ReleasePointer()
{
    ClipCursor(nullptr);
}

void CStageRangeSelection::SetBandArea()
{
    const RECT s = m_host->SurfaceRectangle();
    m_band->SetArea(s.left, s.top, s.right, s.bottom);
}

bool CStageRangeSelection::BandStarted() const
{
    return m_band->IsStarted();
}

bool CStageRangeSelection::BandImageRect(RECT* r) const
{
    if (!BandStarted())
        return false;
    *r = m_band->bandImage;
    return true;
}

StageOverlayState CStageRangeSelection::Overlay() const
{
    StageOverlayState overlay;
    overlay.selecting = g_nStageMode == StageState::Selecting;
    overlay.method = g_nRangeSelectMethod;
    overlay.wheelRangeClient = m_wheelRangeClient;
    overlay.bandStarted = m_band->IsStarted();
    overlay.bandRect = IsUnsetRect(m_band->current) ? RECT{} : m_band->current;
    overlay.cursorImagePoint = m_cursorImagePoint;
    return overlay;
}

void CStageRangeSelection::RestartBand()
{
    m_bandRestart = true;
}

// ---- Press, release, move ----

void CStageRangeSelection::Press(CPoint point)
{
    if (g_nRangeSelectMethod == RangeSelectMethod::TwoClicks) {
        m_twoClickPress = POINT{point.x, point.y};
    } else if (g_nRangeSelectMethod == RangeSelectMethod::Wheel && !m_band->IsStarted()) {
        m_wheelPress = POINT{point.x, point.y};
        m_band->BeginAt(m_wheelPress);
    }
}

void CStageRangeSelection::Release(CPoint point)
{
    if (g_nRangeSelectMethod == RangeSelectMethod::TwoClicks)
        TwoClickRelease(point);
    else if (g_nRangeSelectMethod == RangeSelectMethod::Wheel)
        WheelRelease(point);
}

void CStageRangeSelection::TwoClickRelease(CPoint point)
{
    const POINT p{point.x, point.y};
    const bool click = ReleaseIsClick(m_twoClickPress, p);
    m_twoClickPress = POINT{-1, -1};
    if (!click)
        return;
    if (!m_band->IsStarted()) {
        m_band->BeginAt(p);
        if (!m_band->IsStarted())
            return;
        POINT q = m_band->imageStart;
        m_renderer->Labels().SetStartPoint(q.x, q.y);
        m_host->NotifyControlPanel(PanelShowPoint{&q, 0});
        m_host->SendToFrame(WM_FRAME_STATUS_GUIDE, 0, kGuideSecondPoint);
        return;
    }
    POINT q = m_zoom->ClientToImagePixel(p);
    m_host->NotifyControlPanel(PanelShowPoint{&q, 1});
    RECT range{m_band->imageStart.x, m_band->imageStart.y, q.x, q.y};
    NormalizeRect(range);
    FinishRange(range, false);
}

void CStageRangeSelection::WheelRelease(CPoint point)
{
    const POINT p{point.x, point.y};
    const bool click = ReleaseIsClick(m_wheelPress, p);
    m_wheelPress = POINT{-1, -1};
    if (!click) {
        // A drag: it panned the view, it cuts nothing.
        m_band->ResetStart();
        return;
    }
    FinishRange(m_renderer->Labels().RangeRect(), false);
}

void CStageRangeSelection::Move(CPoint point)
{
    if (!m_host->HasImage())
        return;
    if (!m_host->IsActive()) {
        m_host->Activate();
        m_host->Render(kRenderAll);
    }
    if (g_nRangeSelectMethod == RangeSelectMethod::TwoClicks)
        TwoClickMove(point);
    else if (g_nRangeSelectMethod == RangeSelectMethod::Wheel)
        WheelMove(point);
}

void CStageRangeSelection::TwoClickMove(CPoint point)
{
    if (!PressUnset(m_twoClickPress) && !SelectionLeftButtonDown()) {
        // A press followed by a move is no click.
        m_twoClickPress = POINT{-1, -1};
        m_host->CancelDrag();
    }
    if (!m_host->InView(point))
        return;
    const POINT p{point.x, point.y};
    POINT q = m_zoom->ClientToImagePixel(p);
    const bool started = m_band->IsStarted();
    bool composed = false;
    if (AppSettings.HighlightZoomAreaClick != 0 && started) {
        m_band->TrackTo(p);
        m_host->Render(kRenderAll);
        composed = true;
    }
    if (AppSettings.ViewRangeCorr == 1) {
        m_cursorImagePoint = q;
        m_host->Render(kRenderAll);
    } else if (!composed) {
        RefreshSurface();
    }
    if (AppSettings.ViewCenterMarker == 1 && started)
        m_host->Render(kRenderAll);
    if (!started)
        DrawCrossHair(point);
    else if (AppSettings.HighlightZoomAreaClick == 0)
        DrawBandTo(point);
    m_host->NotifyControlPanel(PanelShowPoint{&q, 1});
}

void CStageRangeSelection::WheelMove(CPoint point)
{
    if (!PressUnset(m_wheelPress) && !SelectionLeftButtonDown()) {
        m_wheelPress = POINT{-1, -1};
        m_host->CancelDrag();
        m_band->ResetStart();
    }
    if (!m_host->InView(point))
        return;
    const POINT p{point.x, point.y};
    const POINT q = m_zoom->ClientToImagePixel(p);
    CCoordLabelOverlay& labels = m_renderer->Labels();
    const RECT c = WheelRangeAt(p);
    m_wheelRangeClient = c;
    if (AppSettings.ViewRangeCorr == 1) {
        m_cursorImagePoint = q;
        m_host->Render(kRenderAll);
    } else {
        if (IsSmoothClipOrFixedArea()) {
            labels.SetSelection(c.left, c.top, c.right, c.bottom);
            labels.GetLabelArea();
        }
        RefreshSurface();
    }
    if (AppSettings.HighlightZoomAreaWheel != 0 || AppSettings.ViewCenterMarker == 1)
        m_host->Render(kRenderAll);
    if (AppSettings.HighlightZoomAreaWheel == 0)
        DrawWheelRangeFrame(c);
    RECT range = labels.RangeRect();
    m_host->NotifyControlPanel(PanelRangeDone{&range, 1});
}

void CStageRangeSelection::ResizeByWheel(short delta)
{
    if (AppSettings.FixSaveArea == 1)
        return;
    const bool shift = SelectionKeyDown(VK_SHIFT), ctrl = SelectionKeyDown(VK_CONTROL);
    ::SetCursor(LoadResourceCursor(WheelResizeCursorId(delta, shift, ctrl)));
    const RECT r = m_wheelRange.StepByWheel(delta, AppSettings.ClipIncVolume, WheelSidesFor(shift, ctrl));
    CCoordLabelOverlay& labels = m_renderer->Labels();
    labels.SetRangeSize(r.right, r.bottom);
    const RECT placed = labels.RangeRect();
    labels.SetRangeRect(RECT{placed.left, placed.top, placed.left + r.right, placed.top + r.bottom});
    const POINT pointer = m_host->PointerClientPoint();
    m_wheelRangeClient = WheelRangeAt(pointer);
    if (!DrawWheelRangeFrame(m_wheelRangeClient) && m_band->HasRect()) {
        // Nothing could be drawn: the range keeps the size it had on screen.
        const RECT& b = m_band->current;
        m_wheelRange.SetSize(
            m_zoom->VisibleWidth(), m_zoom->VisibleHeight(), b.right - b.left + 1, b.bottom - b.top + 1);
    }
    // Everything else follows as on a mouse move.
    m_host->SendToStage(WM_MOUSEMOVE, 0, MAKELPARAM(pointer.x, pointer.y));
}

bool CStageRangeSelection::RedrawTwoClickAfterZoom()
{
    if (!IsClickClipActive())
        return false;
    m_host->Render(kRenderAll);
    if (m_band->IsStarted()) {
        m_band->UpdateStartPoint();
        m_band->ResetDrawnRect();
        m_bandRestart = false;
    }
    // The band and the cross-hair follow with the next mouse move.
    return true;
}

// ---- The cursor ----

int CStageRangeSelection::CursorId(bool panned) const
{
    RangeCursorState s;
    s.panned = panned;
    s.selecting = IsClipSelecting() != 0;
    s.method = g_nRangeSelectMethod;
    s.fixedRange = AppSettings.FixSaveArea == 1;
    s.shift = SelectionKeyDown(VK_SHIFT);
    s.ctrl = SelectionKeyDown(VK_CONTROL);
    return RangeCursorId(s);
}
