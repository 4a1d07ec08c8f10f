// The toolkit's own connection to the X server, the one its windows are drawn
// through (the desktop services keep a connection of their own). What the
// window layer asks of it that needs Xlib stands here.
#pragma once

#include <optional>
#include <vector>

// The toolkit's connection has broken (the X server went away). False
// without an X11 toolkit.
bool ToolkitDisplayBroken();

// Waits until the X server has carried out every request the toolkit sent
// so far. Does nothing without an X11 toolkit.
void RoundTripToToolkitDisplay();

// Whether one of the toolkit's windows (the program's) shows on the screen,
// all of them asked at once (see x11_windows_shown.h); empty without an X11
// toolkit or when its connection has broken.
std::optional<bool> AnyToolkitWindowShows(const std::vector<unsigned long>& windows);

// Has `onLoss` run first when Xlib reports the toolkit's connection broken,
// on whichever thread notices; the handler that was there (which ends the
// process) runs after it. One hook at a time.
void HookToolkitDisplayLoss(void (*onLoss)());
// Puts the earlier handler back; a handler installed after the hook stays.
void UnhookToolkitDisplayLoss();
