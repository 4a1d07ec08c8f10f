// How the stage selects a clip range. The numbers are those the panel, the
// stage and the frame pass in their messages (WM_CLIPCTL_PRESS_METHOD, the
// status guide), converted where a message is sent or read.
#pragma once

enum class RangeSelectMethod : int {
    TwoClicks = 2,  // a click at each corner
    Wheel = 3,      // the wheel grows and shrinks a range around the pointer
};
