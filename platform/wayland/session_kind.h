// What kind of desktop session the program runs in. On a Wayland session
// the program's windows still run as X11 clients (Xwayland), but X11 cannot
// read the screen there: the screen is read through the desktop's
// screenshot portal instead.
#pragma once

#include <QByteArray>

enum class SessionKind { kX11, kWayland };

// From XDG_SESSION_TYPE where it says wayland or x11, else from whether
// WAYLAND_DISPLAY names a compositor.
SessionKind SessionKindOf(const QByteArray& sessionType, const QByteArray& waylandDisplay);
// The session of this process, read from its environment once.
SessionKind CurrentSessionKind();

// Keeps Qt on its xcb platform on a Wayland session, where Qt would try its
// wayland platform first and the X11 layer would find none of the program's
// windows. Call before the application object is made; a platform the user
// chose (QT_QPA_PLATFORM) stands.
void ChooseXcbPlatformOnWayland();
