// Where the program's top-level windows stand, for tests that put them away
// and check that they come back as they were.
#pragma once

#include "platform/types/hwnd.h"

#include <QRect>

#include <utility>
#include <vector>

// Their places on the screen (outer rectangles, top-most first), their
// stacking and the active one.
struct OwnWindowsState {
    std::vector<std::pair<HWND, QRect>> places;
    std::vector<HWND> stacking;
    HWND active = nullptr;
    bool operator==(const OwnWindowsState&) const = default;
};

OwnWindowsState ReadOwnWindowsState();
// As the window manager shows them once they have settled (unchanged
// for a while), at least `atLeast` windows on the screen.
OwnWindowsState SettledOwnWindows(std::size_t atLeast = 3);
