// Range selection on the view stage: two clicks (a band from the first point
// to the second) or the wheel-sized range that follows the pointer, each
// ending in a clip window cut from the image as shown. The band, the wheel
// range and the cross hair are drawn straight onto the surface after it was
// refreshed from the back buffer; the surface's drawing coordinates put the
// view's top-left pixel at (1, 1).
#pragma once

#include "clip/stage_renderer.h"
#include "clip/wheel_clip_range.h"
#include "platform/types/messages.h"
#include "platform/types/rect_types.h"
#include "platform/types/types.h"
#include "windows/draw_pens.h"

#include <memory>

class CDrawZoomRubberBand;
class CStageZoom;
class StageViewHost;

class CStageRangeSelection {
public:
    CStageRangeSelection(StageViewHost* host, CStageZoom* zoom, CStageRenderer* renderer);
    ~CStageRangeSelection();

    // Start and cancel from the panel.
    void Enter();
    void Cancel();
    // The two clicks' and the wheel's presses are forgotten.
    void ForgetPresses();
    // The cross hair's lines go with the stage window.
    void DropCrossLines();

    // The mouse over the view while a selection runs.
    void Press(CPoint point);
    void Release(CPoint point);
    void Move(CPoint point);
    // The wheel while the wheel selection runs (and the range is not fixed).
    void ResizeByWheel(short delta);
    // After a wheel zoom during the two-click selection; true when a mouse move
    // must be posted once the queued mouse input is flushed.
    bool RedrawTwoClickAfterZoom();
    // A zoom moved the view under a started band: it starts again at the next draw.
    void RestartBand();
    // The band's drawing area follows the surface.
    void SetBandArea();

    // The two-click band has its first point.
    bool BandStarted() const;
    // The started band's image rectangle; false while no band is started.
    bool BandImageRect(RECT* r) const;
    // The selection's marks as a render draws them.
    StageOverlayState Overlay() const;
    // The cursor resource for the view, 0 for the default one.
    int CursorId(bool panned) const;

    // The end of a selection (also of a scroll capture's automatic clip): the
    // marks go, the stage returns to its normal view and the range is cut.
    void FinishClipRange(const RECT& range);

    // Requests from the panels and the zoom lens (stage_range_selection_requests.cpp).
    void SetClickRange(POINT p, POINT q);
    void ApplyRangeSize(int w, int h);
    void SelectAll();
    void ViewFixArea(const RECT& f);
    void CenterCursor();

private:
    // The status guide after the first point of two clicks.
    static constexpr LPARAM kGuideSecondPoint = 18;

    void ForgetMarks();
    void TwoClickRelease(CPoint point);
    void WheelRelease(CPoint point);
    void TwoClickMove(CPoint point);
    void WheelMove(CPoint point);
    // The common end of a click, a lens pick and an automatic clip.
    void FinishRange(const RECT& range, bool eraseBand);
    void LButtonUp_DelRubberBand_Proccess();
    void ReleasePointer();

    // Drawing on the surface (stage_range_selection_drawing.cpp).
    // Copies the back buffer to the surface without composing it again.
    void RefreshSurface();
    void DrawCrossHair(CPoint point);
    void DrawBandTo(CPoint point);
    // The wheel range for the present mode and pointer (client point).
    RECT WheelRangeAt(POINT point);
    // The wheel range around the cursor (follow) or where r lies; the client rectangle.
    RECT PlaceWheelRange(const RECT& r, bool follow, POINT* pointer = nullptr);
    RECT SmoothWheelRange(const RECT& r, POINT pointer);
    bool DrawWheelRangeFrame(const RECT& c);

    StageViewHost* m_host;
    CStageZoom* m_zoom;
    CStageRenderer* m_renderer;
    POINT m_twoClickPress{-1, -1};
    POINT m_wheelPress{-1, -1};
    POINT m_cursorImagePoint{-1, -1};
    RECT m_wheelRangeClient{};
    std::unique_ptr<CDrawZoomRubberBand> m_band;
    CWheelClipRange m_wheelRange;
    std::unique_ptr<CDrawXorLine> m_crossLines[2];
    bool m_bandRestart = false;  // a hit zoom moved the view under a started band
};
