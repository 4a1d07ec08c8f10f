// Cuts a range out of the view stage with the two-click method, the clicks
// sent straight to the stage: the frame then opens a clip window with it.
#pragma once

#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/stage_state.h"

// The view's pixels between two points of the view (inclusive).
inline void CutTwoClickRange(CDlgViewStage& stage, int x0, int y0, int x1, int y1)
{
    g_nRangeSelectMethod = RangeSelectMethod::TwoClicks;
    stage.SendMessage(WM_COMMAND, MAKEWPARAM(ID_STAGE_ENTER_CLIP, 0), 0);
    const RECT v = stage.ViewRectangle();
    for (const POINT p : {POINT{v.left + x0, v.top + y0}, POINT{v.left + x1, v.top + y1}}) {
        stage.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        stage.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
}
