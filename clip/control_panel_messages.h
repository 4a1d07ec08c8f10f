// The messages the control panel receives from the view stage and the frame
// (WM_USER + n). The panel buttons the stage presses are named with the
// panel's template.
#pragma once

#include "core/typed_message.h"
#include "platform/types/messages.h"
#include "platform/types/types.h"
#include "res/dialog_134_control_panel.h"

enum : UINT {
    // From the frame: the image is reset to the one loaded (the panel passes it on to the stage).
    WM_CLIPCTL_RESET_IMAGE = WM_USER + 108,
    // From the frame after a zoom step while a selection runs: wParam +1 in, -1 out.
    WM_CLIPCTL_ZOOM_CHANGED = WM_USER + 111,
    // wParam: a COLORREF, or -1 when there is no colour to show.
    WM_CLIPCTL_SHOW_COLOR = WM_USER + 132,
    // wParam: method 2 or 3; behaves as a click on that method's button.
    WM_CLIPCTL_PRESS_METHOD = WM_USER + 143,
    WM_CLIPCTL_NO_IMAGE = WM_USER + 191,
    // wParam: POINT* in image pixels; lParam 0 first point, 1 moving point, 2 reset.
    WM_CLIPCTL_SHOW_POINT = WM_USER + 197,
    // wParam: RECT* or null; lParam 1 range selected, 2 or 3 end.
    WM_CLIPCTL_RANGE_DONE = WM_USER + 198,
    // wParam: pointer to two ints, the image's width and height.
    WM_CLIPCTL_IMAGE_READY = WM_USER + 199,
    // wParam: RECT* with inclusive pixel edges.
    WM_CLIPCTL_SET_PREV_RECT = WM_USER + 207,
    // Posted by the capture-window chooser. wParam: the capture kind (3: the
    // chosen window); lParam: the window's handle.
    WM_CLIPCTL_CAPTURE = WM_USER + 208,
    WM_CLIPCTL_FIX_RANGE = WM_USER + 407,
    WM_CLIPCTL_SWITCH_TO_WHEEL = WM_USER + 454,
    // wParam 1 while the panel is made, 0 after the option sheet closed.
    WM_CLIPCTL_UPDATE_CONTCAP_BUTTON = WM_USER + 502,
};

// The payloads of the panel's messages that carry more than numbers. All are
// sent but WM_CLIPCTL_CAPTURE, which carries a handle.

// A point of the selection in image pixels; phase 0 first point, 1 moving point, 2 reset.
struct PanelShowPoint {
    const POINT* point;
    int phase;
};
template <>
struct MessageOf<PanelShowPoint>
    : MessageLayout<WM_CLIPCTL_SHOW_POINT, &PanelShowPoint::point, &PanelShowPoint::phase> {
};

// The selected range (null: none); end 1 range selected, 2 or 3 end.
struct PanelRangeDone {
    const RECT* range;
    int end;
};
template <>
struct MessageOf<PanelRangeDone>
    : MessageLayout<WM_CLIPCTL_RANGE_DONE, &PanelRangeDone::range, &PanelRangeDone::end> {
};

// The image's width and height, two ints.
struct PanelImageReady {
    const int* size;
};
template <>
struct MessageOf<PanelImageReady> : MessageLayout<WM_CLIPCTL_IMAGE_READY, &PanelImageReady::size> {
};

// The previous range, with inclusive pixel edges.
struct PanelSetPrevRect {
    const RECT* range;
};
template <>
struct MessageOf<PanelSetPrevRect> : MessageLayout<WM_CLIPCTL_SET_PREV_RECT, &PanelSetPrevRect::range> {
};

// The range to fix.
struct PanelFixRange {
    const RECT* range;
};
template <> struct MessageOf<PanelFixRange> : MessageLayout<WM_CLIPCTL_FIX_RANGE, &PanelFixRange::range> {
};

// The capture kind (3: the chosen window) and the window.
struct PanelCapture {
    int kind;
    HWND window;
};
template <>
struct MessageOf<PanelCapture>
    : MessageLayout<WM_CLIPCTL_CAPTURE, &PanelCapture::kind, &PanelCapture::window, Posting::Allowed> {
};
