// The caption of a window that has a caption but no window menu, drawn by the
// window itself. Such a window has no close box; window managers draw one on
// every caption they draw (openbox offers close whatever the window asks for),
// so the window manager draws no frame at all and the window shows its title
// in a band of its own at its top. Pressing the band and dragging moves the
// window, through the window manager when there is one.
#pragma once

#include "platform/types/messages.h"
#include "platform/types/types.h"

class QWidget;

// Whether a top-level window of this style gets the caption band.
bool DrawsOwnCaption(DWORD style);

// The band's height in screen pixels.
int OwnCaptionHeight();

// Puts the band across the top of a top-level window; it shows the window's
// title, following changes of the title and of the window's activation.
QWidget* AddOwnCaption(QWidget* window);
