// Where a panel of the frame's left edge stands now: the clip-mode panel, the
// measure panel and the multi-view panel all stand there.
#pragma once

#include "platform/types/types.h"

class CWnd;

// The panel at the frame's left edge, below the frame's title band and the
// mode bar, keeping its present size. frameBorder is the frame's cached
// sizing-frame width (+ 4), frameClientTop the stage area's offset from the
// frame's top, modeBarHeight 0 while there is no mode bar. No window, no drawing.
RECT CalcPanelPlacement(
    const RECT& frameWindow, int frameBorder, int frameClientTop, int modeBarHeight, SIZE panelSize);

// The panel's rectangle at the main frame's left edge, below its title band
// and the mode bar, keeping the panel's present size. Screen pixels.
RECT PanelPlacementBesideFrame(const CWnd& panel);
