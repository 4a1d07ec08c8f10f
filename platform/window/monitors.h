// The desktop's monitors (the X server's RandR monitors, as the toolkit
// lists them) and the one monitor a window belongs to. A window belongs to
// the monitor that holds most of it; one that lies on none belongs to the
// nearest. Everything that places a window asks here.
#pragma once

#include "platform/types/types.h"

#include <QRect>

#include <vector>

struct MonitorArea {
    RECT monitor{};   // the whole monitor, screen coordinates
    RECT workArea{};  // the part the desktop's panels leave
};

// Every monitor, the primary first; empty without a screen (offscreen runs
// have one, the size of the offscreen screen).
std::vector<MonitorArea> QueryMonitors();

// The index of the monitor that holds the largest part of `rect` (the first
// of equals); for a rectangle on no monitor, the nearest one; -1 for an empty list.
int MonitorHoldingMost(const std::vector<RECT>& monitors, const RECT& rect);

// Whether `rect` reaches onto a monitor: the same edges as a one-screen test
// (right and bottom beyond the monitor's left and top, left and top not beyond
// its right and bottom), on any of them.
bool LiesOnAnyMonitor(const std::vector<RECT>& monitors, const RECT& rect);

// The rectangle around every monitor (the desktop); all zero without a screen.
RECT DesktopBounds();

// The monitor (and its work area) of `rect`; all zero without a screen.
MonitorArea MonitorOf(const RECT& rect);
// The work area of the monitor of `area`, or of the primary monitor for an
// empty `area`; empty without a screen.
QRect MonitorWorkAreaOf(const QRect& area);

// `point` moved, as little as it takes, so that a window of `size` there
// starts inside `workArea` (its left and top edges win for a larger window).
POINT KeepInside(POINT point, SIZE size, const RECT& workArea);
