// The program's windows stacked again where the compositor stacks windows
// only as it focuses them (sway). sway puts a window it maps again on top as
// it first paints, in whatever order the windows paint: windows shown again
// after a capture would stack by chance. Elsewhere the window manager stacks
// them in the order the program maps them, and nothing is done here.
#pragma once

#include "platform/types/hwnd.h"

#include <vector>

// Once the compositor shows them all (for a short while at most), focuses
// the windows lowest first, so that they stack in that order, and then
// `active`, which ends on top with the focus.
void StackByFocusWhereNeeded(const std::vector<HWND>& lowestFirst, HWND active);
