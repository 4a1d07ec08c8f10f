// The program's windows shown again after a capture in the stacking they
// had. A window manager puts each window it maps above the others, so they
// are shown lowest first. sway maps an X11 window only as it first paints,
// in whatever order the windows paint, and focuses (and so raises) each one
// it maps: there each window is shown once sway shows the one before, and
// the window that was active is focused again through sway's commands where
// another window was mapped after it. (Focusing the window that already has
// the focus, just before it closed, left sway's screen stale for a while.)
#pragma once

#include "platform/types/hwnd.h"

#include <vector>

// Shows the windows (the program's own top-level windows) lowest first, each
// above the ones before it, and leaves `active` (one of the program's
// windows that shows, or null) on top of them with the focus where the
// window manager moves the focus to the windows it maps. On sway a window
// already shown is raised (focused) in its turn.
void ReshowInStacking(const std::vector<HWND>& lowestFirst, HWND active, bool raiseShown = false);

// The program's shown top-level windows lowest first, where showing them
// again after a capture needs their stacking told again (sway); elsewhere
// none, and nothing is asked of the window manager.
std::vector<HWND> StackingToReshow();
