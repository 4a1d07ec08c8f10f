// What the drop copy asks of the multi-view stage beyond its window: the
// panel, the "中止" button in the scroll row, and redrawing the scroll row
// and the page.
#pragma once

#include "platform/types/hwnd.h"

class MultiViewPanelState;

class StageDropHost {
public:
    virtual ~StageDropHost() = default;
    // The panel's state; null while there is no panel.
    virtual MultiViewPanelState* Panel() const = 0;
    // The button at the scroll row's right end; the row makes room for it.
    virtual void ShowAbortButton(bool show) = 0;
    // The scroll row, empty while a copy runs.
    virtual void DrawScrollRow() = 0;
    virtual void RenderPage() = 0;
    // No file selected and none the focus, and the panel's readouts say so.
    virtual void ClearSelection() = 0;
};
