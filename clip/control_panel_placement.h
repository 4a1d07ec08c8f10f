// How the continuous-capture row changes the control panel's height. Screen
// pixels. No window, no drawing. Where the panel stands is in
// windows/panel_beside_frame.h.
#pragma once

#include "platform/types/types.h"

// The height of the continuous-capture button's row at the panel's foot, in
// template pixels (the dialog scale applies).
inline constexpr int kContinueCaptureRowHeight = 33;

// What the continuous-capture option asks of the button and the panel.
struct ContinueCaptureChange {
    int show = 0;      // 1 show the button, -1 hide it, 0 leave it
    RECT placement{};  // the panel's rectangle afterwards
};
// buttonVisible: the button shows now (or the panel is being made, when the
// template's button counts as shown); placement: CalcPanelPlacement now.
ContinueCaptureChange ContinueCaptureButtonChange(
    bool buttonVisible, bool useContinueCapture, RECT placement);
