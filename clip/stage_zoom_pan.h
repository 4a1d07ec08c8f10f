// Zooming and panning the view stage: a zoom step at a point, the wheel, the
// zoom commands, centring by double click and the overview window's jumps;
// dragging the view with the left (or middle) button and the glide after a
// flick; the one-shot hit zoom and the "1.0" button. Every change of the view
// is followed by the overview window, the render and the status fields.
#pragma once

#include "clip/flick_tracker.h"
#include "platform/types/messages.h"
#include "platform/types/rect_types.h"
#include "platform/types/types.h"

class CStageRenderer;
class CStageZoom;
class StageViewHost;

class CStageZoomPan {
public:
    CStageZoomPan(StageViewHost* host, CStageZoom* zoom, CStageRenderer* renderer);

    // Zooming (stage_zoom_pan.cpp).
    // The wheel over the stage: zoom, or the range's size while the wheel selection runs.
    void WheelAt(UINT flags, short delta, CPoint screenPoint);
    // WM_STAGE_ZOOM: +1 in, -1 out, 0 the fit view.
    void ZoomInOut_Container(int direction);
    void CentreAt(CPoint point);
    void OnSkyJump(int perMilleX, int perMilleY);
    // The zoom step the settings give.
    void ReloadZoomStep();

    // Panning (stage_zoom_pan_drag.cpp).
    // A left press in the view starts a drag that may pan.
    void PanPress(CPoint point);
    // A move while a drag runs pans; a move that ends the drag cancels it.
    void PanMove(UINT flags, CPoint point);
    // The common steps of every left release.
    void PanRelease(CPoint point);
    // Forgets the drag and the glide.
    void CancelDrag();
    // The present left drag has panned the view.
    bool Panned() const { return m_panned; }
    LRESULT OnFlickStart(UINT period, const POINT* step);
    void OnGlideTimer();

    // The zoom shortcuts (stage_zoom_pan_hit_zoom.cpp).
    // The hit zoom at the right-click point: in to HitZoomMag, or back.
    void OnRbHitZoom(POINT rightClick);
    void OnOneToOne();
    // Ends the one-shot hit zoom: always with force 1, else only while it is on.
    void ResetHitZoom(int force);
    bool HitZoomOn() const { return m_hitZoomOn; }

private:
    double PixelRatioX() const;
    POINT SurfaceCentre() const;
    void RaisePanel();
    // One zoom step at client point p; true when the zoom changed.
    bool ZoomStepAt(short direction, POINT p);
    // The overview window, the render (render 1) and the status fields follow the view.
    void AfterMousePosition_in_Center(int render);
    // Puts the pointer on the image pixel q as the view shows it.
    void MoveCursorToPixel(POINT q);
    // Moves the visible part against step (image pixels).
    void PanBy(POINT step);

    StageViewHost* m_host;
    CStageZoom* m_zoom;
    CStageRenderer* m_renderer;
    bool m_panned = false;
    bool m_hitZoomOn = false;
    double m_hitZoomRatio = 0.0;
    double m_zoomStep = 1.0;
    CFlickTracker m_flick;
};
