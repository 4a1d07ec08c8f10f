// The toolkit's own connection to the X server, the one its windows are drawn
// through (the desktop services keep a connection of their own). What the
// window layer asks of it that needs Xlib stands here.
#pragma once

// The toolkit's connection has broken (the X server went away). False
// without an X11 toolkit.
bool ToolkitDisplayBroken();

// Waits until the X server has carried out every request the toolkit sent
// so far. Does nothing without an X11 toolkit.
void RoundTripToToolkitDisplay();

// Has `onLoss` run first when Xlib reports the toolkit's connection broken,
// on whichever thread notices; the handler that was there (which ends the
// process) runs after it. One hook at a time.
void HookToolkitDisplayLoss(void (*onLoss)());
// Puts the earlier handler back; a handler installed after the hook stays.
void UnhookToolkitDisplayLoss();
