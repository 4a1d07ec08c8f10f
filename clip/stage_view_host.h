// What the view stage's controllers (the measure tool, the range selection,
// zoom and pan, the captures) ask of the stage window: its image and rectangles, the
// pointer, drawing, messages to the frame and the control panel, and the
// few steps one controller takes in another, which the stage hands on.
#pragma once

#include "core/typed_message.h"
#include "platform/types/messages.h"
#include "platform/types/rect_types.h"
#include "platform/types/types.h"

class CWnd;

class StageViewHost {
public:
    virtual ~StageViewHost() = default;

    // The image and where the view shows it.
    virtual bool HasImage() const = 0;
    virtual SIZE ImageSize() const = 0;
    // The view rectangle (stage client); empty without an image.
    virtual RECT ViewRect() const = 0;
    // The surface (the view's room, stage client).
    virtual RECT SurfaceRectangle() const = 0;
    // The view shows an image pixel at the stage client point.
    virtual bool InView(CPoint point) const = 0;
    // The drawing surface (control 1000), which the overlays are drawn onto.
    virtual CWnd* Surface() = 0;
    // The largest view the stage window holds for a zoom step.
    virtual SIZE ZoomRoom() const = 0;
    // Lays the view out for a new size inside the stage window as it stands.
    virtual void LayOutViewInStage(SIZE view) = 0;

    // Drawing and the readouts.
    virtual void Render(int flags) = 0;
    virtual void UpdateStatusFields() = 0;
    // The coordinate labels' area follows the surface.
    virtual void ResetLabelArea() = 0;
    virtual bool OverviewOpen() const = 0;
    // Nothing while the overview window is closed.
    virtual void RefreshOverview() = 0;

    // The stage window.
    // The frame window, null before the stage is created.
    virtual CWnd* Frame() = 0;
    // The owner of the questions and messages a controller shows.
    virtual CWnd* DialogParent() = 0;
    // The caption and the name field show the image's name.
    virtual void UpdateCaption() = 0;
    virtual bool IsShown() const = 0;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void BringToTop() = 0;
    virtual void FocusSurface() = 0;
    virtual POINT ScreenToClientPoint(POINT screen) const = 0;
    // The pointer, in stage client coordinates.
    virtual POINT PointerClientPoint() = 0;
    virtual void PutPointerAt(POINT client) = 0;
    virtual void StartTimer(UINT_PTR id, UINT period) = 0;
    // Messages to the stage itself; nothing once its window is gone.
    virtual LRESULT SendToStage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void PostToStage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // A click on a control panel button, sent or posted.
    virtual void PressPanelButton(int id, bool post = false) = 0;
    // Messages to the frame and to the control panel (0 while it is closed).
    virtual LRESULT SendToFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;
    virtual LRESULT NotifyControlPanel(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;
    template <TypedPayload Payload> LRESULT NotifyControlPanel(const Payload& payload)
    {
        const MessageWords words = PackMessage(payload);
        return NotifyControlPanel(MessageOf<Payload>::kId, words.wParam, words.lParam);
    }

    // One controller's steps in another.
    // Zoom and pan forget the drag and the glide.
    virtual void CancelDrag() = 0;
    // The range selection: the wheel sizes the range; the band follows a zoom.
    virtual void ResizeRangeByWheel(short delta) = 0;
    virtual bool RedrawTwoClickAfterZoom() = 0;
    virtual void RestartBandAfterZoom() = 0;
    // The end of a selection: the marks go and the range is cut.
    virtual void FinishClipRange(const RECT& range) = 0;
    // Cuts the inclusive image range into a clip window; 1, or 0 when none opened.
    virtual int OpenClipWindow(const RECT& range) = 0;
};
