// sway's IPC socket, the one way a program can place its X11 windows there:
// sway centres a floating window when it maps it and again at every
// configure request the window sends, but follows its own move commands.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QRect>

namespace sway {

// Where sway shows one X11 window: its contents (the X window itself) on the
// screen.
struct View {
    QRect content;
};

// Whether a sway of this session answers on its IPC socket: the socket named
// by SWAYSOCK, else the one of a running sway in the user's runtime folder.
bool Available();

// Runs one command line of sway commands; true when every one succeeded.
bool RunCommand(const QByteArray& command);

// The X11 windows sway shows, by their window ids; empty when sway does not answer.
QHash<quint32, View> X11Views();

// The views of a get_tree answer (exposed for tests).
QHash<quint32, View> X11ViewsOfTree(const QByteArray& json);

}  // namespace sway
