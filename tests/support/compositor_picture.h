// The picture of the screen as a Wayland compositor shows it, for tests that
// run inside a Wayland session (scripts/wayland-session).
#pragma once

#include <QImage>
#include <QString>

// Whether the compositor's own picture comes from grim (a wlroots
// compositor, such as sway) rather than from the desktop's portal.
bool GrimReadsTheScreen();

// The compositor's picture of the screen now, as RGB32: grim's where it
// serves (written to `file` on the way), else the desktop's own portal,
// whatever portal the program is given. Null when neither answers.
QImage CompositorsPicture(const QString& file);
