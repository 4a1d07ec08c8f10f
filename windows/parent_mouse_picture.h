// A picture control that hands the mouse on to its parent window: moves,
// presses and releases of the left button arrive at the parent in the
// parent's client coordinates (a picture control takes the mouse itself
// otherwise). The clip window picks colours through it, the zoom lens points.
#pragma once

#include "platform/controls/controls.h"

class CParentMousePicture : public CStatic {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
