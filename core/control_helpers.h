// The mouse of picture controls: which messages are the mouse's, and handing
// them on to the window that holds the control.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/types/types.h"
#include "platform/window/window.h"

// A mouse button or move message (not the wheel).
bool IsMouseMessage(UINT message);
// Sends a mouse message of a control on to its parent with the point in the
// parent's client coordinates, so that a picture control lets its window
// handle the mouse; the parent's answer.
LRESULT SendMouseToParent(CWnd& control, CWnd& parent, UINT message, WPARAM wParam, LPARAM lParam);
