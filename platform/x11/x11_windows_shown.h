// Whether X windows show on the screen, for several windows at once. The
// requests for all of them go out together and are answered in one round
// trip (one more for each level of ancestors where a window manager's frame
// must be looked at), where asking window after window costs several round
// trips each: a capture asks this of all the program's windows until they
// have left the screen.
#pragma once

#include <cstdint>
#include <vector>

struct xcb_connection_t;

// What the server says of one window.
struct SeenWindow {
    bool viewable = false;       // mapped, and every ancestor too
    bool iconic = false;         // its WM_STATE is iconic
    bool frameViewable = false;  // it has a frame (a top-level ancestor of its own) that is viewable
};

// The rule of WindowListService::NativeWindowShows: viewable and not iconic
// (a window manager may keep a minimised window mapped and hide it itself,
// as GNOME's does), or unmapped while the frame around it is still viewable
// (openbox draws its minimise that way).
bool ShowsOnScreen(const SeenWindow& seen);

// True when one of the windows shows; a window that has gone does not.
// `wmState` is the connection's WM_STATE atom.
bool AnyWindowShows(
    xcb_connection_t* connection, std::uint32_t wmState, const std::vector<std::uint32_t>& windows);
