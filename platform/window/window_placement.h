// Where a window the program opens lands: centred over what it belongs to
// (its owner, or the program's main window) and moved inside the work area of
// that screen, so no part of it opens off the screen.
#pragma once

#include "platform/window/monitors.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a window of `size` centred over `over` and then
// moved, as little as it takes, inside `workArea` (its left and top edges
// win when the window is larger than the work area).
QPoint CentredInsideWorkArea(const QSize& size, const QRect& over, const QRect& workArea);

// The frame rectangle of the program's main window while it shows on the
// screen; empty when there is none, or it is hidden or minimised.
QRect ShownMainWindowFrame();
