// Messages the main frame sends to several of the windows it places.
#pragma once

#include "core/typed_message.h"
#include "platform/types/messages.h"
#include "platform/types/types.h"

enum : UINT {
    // The frame moved by (wParam, lParam) pixels: the panel moves with it.
    WM_REPOSITION_PANEL = WM_USER + 102,
    // The frame's rectangle changed (wParam: the frame's RECT): the stage refits.
    WM_RESIZE_STAGE = WM_USER + 110,
};

// WM_RESIZE_STAGE's payload: the frame's rectangle.
struct StageResize {
    const RECT* frame;
};
template <> struct MessageOf<StageResize> : MessageLayout<WM_RESIZE_STAGE, &StageResize::frame> {
};
