// Simulated key presses, as far as the program makes them: the print-screen
// key. Its press and release put a picture of the whole desktop (every
// monitor; what lies outside all monitors black) on the program's clipboard
// as a bitmap, as the platform's own key does; with Alt held down (a
// simulated VK_MENU press before it) the picture is of the active window. No
// key event reaches the X server, and the desktop's clipboard (the X
// selection) is never taken: the picture is the program's to read once
// (HoldScreenPictureUntilRead), and the user's clipboard keeps its owner and
// content. Without a display, or while a window has the clipboard open,
// there is no picture. Other keys only have their Alt state noted.
//
// UI thread only (the clipboard's rule).
#pragma once

#include "platform/types/messages.h"

#include <cstdint>

enum : DWORD {
    KEYEVENTF_EXTENDEDKEY = 0x1,
    KEYEVENTF_KEYUP = 0x2,
};

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, std::uintptr_t extraInfo);
