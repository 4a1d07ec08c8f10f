// The windows that make up an owner's body: top-level windows laid inside the
// owner's client area as parts of it (a frame's mode bar, panel and stage).
// The owner's other windows (clip windows, tool windows, trees, dialogs)
// stand above its body as they stand above the owner itself, whatever raises
// a part of the body: a click of any button on it, its activation, its
// showing, or the program bringing it to the top. A window manager raises
// the window it is clicked in over everything; so after each such raise,
// once the window manager has carried it out, the owner's other windows are
// raised again, bottom first, in the order they had among themselves.
#pragma once

#include "platform/types/hwnd.h"

// Makes the window (owned by another) a part of its owner's body for its life.
void MarkAsPartOfOwnerBody(HWND hwnd);
bool IsPartOfOwnerBody(HWND hwnd);

// The window may have been raised by the window manager (a click, its
// activation, its showing): when it is part of a body, the owner's other
// windows are put back above the body as soon as the stacking shows the raise.
void KeepOwnedWindowsAboveBodyOf(HWND raised);
// The program has just raised the window: when it is part of a body, the
// owner's other windows are raised after it, in the order they have.
void RaiseOwnedWindowsAboveBodyOf(HWND raised);
