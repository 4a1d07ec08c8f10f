// The program's windows out of the way of a screen copy where the window
// manager does not minimise. Every window manager answers a request to
// minimise by writing the window's state (WM_STATE): one that minimises
// writes it iconic and takes the window off the screen (GNOME's keeps it
// mapped and hides it itself); one that keeps every window on the screen
// (sway) writes it normal and leaves it there. That answer, not a time limit, tells the
// capture to withdraw the windows that still show; they come back as they
// were: place, size, stacking (lowest first) and the active window.
#pragma once

#include "platform/types/hwnd.h"

#include <QRect>

#include <vector>

// Watches the window manager's answers about one of the program's top-level
// windows from now on; the watch ends with EndStateAnswerWatch.
void WatchStateAnswer(HWND window);
void EndStateAnswerWatch(HWND window);
// True once the window manager has answered that it keeps the window on the
// screen (its state normal, not iconic) and the window still shows. A
// manager that minimises answers iconic and takes the window away itself.
bool KeptShownByWindowManager(HWND window);

struct WithdrawnWindow {
    HWND window = nullptr;
    QRect geometry;  // the client area on the screen
};

// Hides those of the windows (the program's own top-level windows, lowest
// first) that show on the screen; they are answered in that order.
std::vector<WithdrawnWindow> WithdrawWindows(const std::vector<HWND>& lowestFirst);
// Hides every top-level window of the program that shows on the screen;
// they are answered lowest first.
std::vector<WithdrawnWindow> WithdrawOwnWindows();
// Shows them again, lowest first, each at its place and size (one already
// shown again is only put back in place), then activates `active` (one of
// the program's windows, or null).
void BringBackOwnWindows(const std::vector<WithdrawnWindow>& withdrawn, HWND active);
