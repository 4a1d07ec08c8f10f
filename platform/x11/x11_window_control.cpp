#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_list.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

// _NET_ACTIVE_WINDOW request with source indication 2 (a pager: honoured without focus-stealing checks).
void SendActivateRequest(X11Connection& x, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Carries out `act` on a live window under an error trap; false for a null,
// own or dead handle (requests about a window that has gone would reach
// nobody and report no error) and when the server refused a request.
template <typename Act> bool ControlWindow(X11Connection& x, HWND hwnd, Act act)
{
    const Window window = X11WindowOfHwnd(hwnd);
    if (window == 0)
        return false;
    std::lock_guard lock(x.mutex());
    if (!X11WindowAlive(x, window))
        return false;
    X11ErrorTrap trap(x.display());
    act(window, X11WindowManagerRuns(x));
    return !trap.Failed();
}

}  // namespace

HWND X11WindowControl::ForegroundWindow()
{
    std::lock_guard lock(m_x.mutex());
    X11ErrorTrap trap(m_x.display());
    if (X11WindowManagerRuns(m_x)) {
        const auto active =
            ReadX11Cardinals(m_x.display(), m_x.root(), m_x.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 1);
        return active.empty() ? nullptr : HwndFromX11Window(active[0]);
    }
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_x.display(), &focus, &revert);
    if (focus == None || focus == PointerRoot)
        return nullptr;
    const Window top = X11TopLevelOf(m_x, focus);
    return trap.Failed() ? nullptr : HwndFromX11Window(top);
}

bool X11WindowControl::Activate(HWND hwnd)
{
    return ControlWindow(m_x, hwnd, [this](Window window, bool managed) {
        if (managed) {
            SendActivateRequest(m_x, window);
        } else {
            XRaiseWindow(m_x.display(), window);
            XSetInputFocus(m_x.display(), window, RevertToParent, CurrentTime);
        }
    });
}

bool X11WindowControl::Minimize(HWND hwnd)
{
    return ControlWindow(m_x, hwnd, [this](Window window, bool managed) {
        if (managed)
            XIconifyWindow(m_x.display(), window, m_x.screen());
        else  // nobody would act on an iconify request: take the window off the screen
            XUnmapWindow(m_x.display(), window);
    });
}

bool X11WindowControl::Restore(HWND hwnd)
{
    return ControlWindow(m_x, hwnd, [this](Window window, bool managed) {
        XMapRaised(m_x.display(), window);
        if (managed)
            SendActivateRequest(m_x, window);
    });
}

bool X11WindowControl::Raise(HWND hwnd)
{
    return ControlWindow(m_x, hwnd, [this](Window window, bool) { XRaiseWindow(m_x.display(), window); });
}

bool X11WindowControl::AnnounceOwner(unsigned long xid, unsigned long ownerXid)
{
    if (xid == 0 || ownerXid == 0)
        return false;
    std::lock_guard lock(m_x.mutex());
    // Synced at the end: the window manager has heard it before the caller
    // restacks through the toolkit's own connection.
    X11ErrorTrap trap(m_x.display());
    XSetTransientForHint(m_x.display(), xid, ownerXid);
    return !trap.Failed();
}

namespace {

// WM_HINTS input False and no WM_TAKE_FOCUS protocol: the window never takes the focus.
bool RefusesFocus(X11Connection& x, Window window)
{
    XWMHints* hints = XGetWMHints(x.display(), window);
    const bool noInput = hints && (hints->flags & InputHint) && !hints->input;
    if (hints)
        XFree(hints);
    if (!noInput)
        return false;
    Atom* protocols = nullptr;
    int count = 0;
    bool takesFocus = false;
    if (XGetWMProtocols(x.display(), window, &protocols, &count) != 0) {
        for (int i = 0; i < count; ++i)
            takesFocus = takesFocus || protocols[i] == x.atom("WM_TAKE_FOCUS");
        XFree(protocols);
    }
    return !takesFocus;
}

bool IsMappedAndViewable(X11Connection& x, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(x.display(), window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// Windows kept above the normal ones (docks, windows asking to stay on top)
// do not hide that a window was brought to the front of the others.
bool StaysAboveOthers(X11Connection& x, Window window)
{
    for (unsigned long state : ReadX11Cardinals(x.display(), window, x.atom("_NET_WM_STATE"), XA_ATOM))
        if (state == x.atom("_NET_WM_STATE_ABOVE"))
            return true;
    for (unsigned long type : ReadX11Cardinals(x.display(), window, x.atom("_NET_WM_WINDOW_TYPE"), XA_ATOM))
        if (type == x.atom("_NET_WM_WINDOW_TYPE_DOCK") || type == x.atom("_NET_WM_WINDOW_TYPE_DESKTOP"))
            return true;
    return false;
}

}  // namespace

bool X11WindowControl::InFrontRefusingFocus(HWND hwnd)
{
    const Window window = X11WindowOfHwnd(hwnd);
    if (window == 0)
        return false;
    std::lock_guard lock(m_x.mutex());
    X11ErrorTrap trap(m_x.display(), X11ErrorTrap::kRepliesOnly);
    if (!X11WindowAlive(m_x, window) || !RefusesFocus(m_x, window) || !IsMappedAndViewable(m_x, window))
        return false;
    // The manager's stacking order, bottom to top.
    const auto stacking =
        ReadX11Cardinals(m_x.display(), m_x.root(), m_x.atom("_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
    const auto at = std::find(stacking.begin(), stacking.end(), window);
    if (at == stacking.end())
        return false;
    for (auto above = at + 1; above != stacking.end(); ++above)
        if (IsMappedAndViewable(m_x, *above) && !StaysAboveOthers(m_x, *above))
            return false;
    return !trap.FailedSoFar();
}
