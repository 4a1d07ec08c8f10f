// What the rubber band asks of the multi-view stage: the view mode and where
// the grid lies on the screen, paging, the panel it reports the selection
// to, and redrawing the frames and the header.
#pragma once

#include "platform/types/hwnd.h"
#include "platform/types/types.h"

class StageBandHost {
public:
    virtual ~StageBandHost() = default;
    // kMultiViewGrid or kMultiViewPreview.
    virtual int ViewMode() const = 0;
    // The grid's rectangle in screen coordinates.
    virtual RECT GridOnScreen() const = 0;
    // Pages by n positions (positive: forward).
    virtual void OnRequestMultiViewPageChange(int n) = 0;
    // The panel, told the selected count; null while there is none.
    virtual HWND PanelWindow() const = 0;
    // Redraws the focus and selection frames (WM_MULTI_REDRAW_FRAMES), the
    // focus frame on cell (-1: the focus is off the page).
    virtual void RedrawFrames(int cell) = 0;
    virtual void DrawHeader() = 0;
};
