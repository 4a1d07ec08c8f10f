// A move of one of the program's own windows by the window manager
// (_NET_WM_MOVERESIZE), started from a press on a caption the window draws itself.
// Qt's headers come before Xlib's, whose macros clash with them.
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_list.h"

#include <algorithm>
#include <cstdint>

#include <X11/Xatom.h>
#include <xcb/xcb.h>

namespace {

constexpr uint32_t kMoveDirection = 8;     // _NET_WM_MOVERESIZE_MOVE
constexpr uint32_t kCancelDirection = 11;  // _NET_WM_MOVERESIZE_CANCEL
constexpr uint32_t kMoveButton = 1;
constexpr uint32_t kRequestFromApplication = 1;  // source indication: a normal application

bool WindowManagerMovesWindows(X11Connection& x)
{
    if (!X11WindowManagerRuns(x))
        return false;
    std::lock_guard lock(x.mutex());
    X11ErrorTrap trap(x.display(), X11ErrorTrap::kRepliesOnly);
    const auto supported = ReadX11Cardinals(x.display(), x.root(), x.atom("_NET_SUPPORTED"), XA_ATOM);
    return std::find(supported.begin(), supported.end(), x.atom("_NET_WM_MOVERESIZE")) != supported.end();
}

// The request goes out on the toolkit's connection: the pointer grab that
// the press started belongs to it and must end before the window manager can
// take the pointer, and one connection keeps the two requests in order.
bool SendMoveResize(X11Connection& x, unsigned long xid, POINT press, uint32_t direction)
{
    const auto* toolkit = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = toolkit ? toolkit->connection() : nullptr;
    if (connection == nullptr || xid == 0)
        return false;
    xcb_atom_t moveResize = 0;
    xcb_window_t root = 0;
    {
        std::lock_guard lock(x.mutex());
        moveResize = static_cast<xcb_atom_t>(x.atom("_NET_WM_MOVERESIZE"));
        root = static_cast<xcb_window_t>(x.root());
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(xid);
    message.type = moveResize;
    message.data.data32[0] = static_cast<uint32_t>(press.x);
    message.data.data32[1] = static_cast<uint32_t>(press.y);
    message.data.data32[2] = direction;
    message.data.data32[3] = kMoveButton;
    message.data.data32[4] = kRequestFromApplication;
    if (direction == kMoveDirection)
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return xcb_connection_has_error(connection) == 0;
}

}  // namespace

bool X11WindowControl::MoveWithPointer(unsigned long xid, POINT press)
{
    return WindowManagerMovesWindows(m_x) && SendMoveResize(m_x, xid, press, kMoveDirection);
}

void X11WindowControl::CancelMoveWithPointer(unsigned long xid)
{
    SendMoveResize(m_x, xid, POINT{}, kCancelDirection);
}
