// The window manager's answers about the state of one of the program's own
// windows, read on the services' connection: it selects property notices on
// the window (the toolkit's own selection on its connection is untouched)
// and takes the notices of WM_STATE as they arrive. And the type a withdrawn
// window keeps so that such a manager floats it again.
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_list.h"

#include <X11/Xatom.h>

#include <algorithm>

namespace {

// Takes the window's queued property notices; true when one says WM_STATE was written.
bool TakeStateNotices(X11Connection& x, Window window)
{
    const Atom state = x.atom("WM_STATE");
    bool written = false;
    XEvent event{};
    while (XCheckWindowEvent(x.display(), window, PropertyChangeMask, &event)) {
        if (event.type == PropertyNotify && event.xproperty.atom == state)
            written = true;
    }
    return written;
}

// The state WM_STATE names now; withdrawn or none is no answer.
WindowStateAnswer CurrentStateAnswer(X11Connection& x, Window window)
{
    const Atom state = x.atom("WM_STATE");
    const auto value = ReadX11Cardinals(x.display(), window, state, state, 2);
    if (value.empty())
        return WindowStateAnswer::kNone;
    if (value.front() == kX11IconicState)
        return WindowStateAnswer::kMinimising;
    return value.front() == kX11NormalState ? WindowStateAnswer::kKept : WindowStateAnswer::kNone;
}

}  // namespace

bool X11WindowControl::WatchStateAnswers(unsigned long xid)
{
    if (xid == 0)
        return false;
    std::lock_guard lock(m_x.mutex());
    X11ErrorTrap trap(m_x.display());
    XSelectInput(m_x.display(), xid, PropertyChangeMask);
    XSync(m_x.display(), False);
    // What was written before the watch is no answer.
    TakeStateNotices(m_x, xid);
    if (trap.Failed())
        return false;
    std::erase_if(m_stateWatches, [xid](const auto& w) { return w.first == xid; });
    m_stateWatches.emplace_back(xid, WindowStateAnswer::kNone);
    return true;
}

WindowStateAnswer X11WindowControl::StateAnswer(unsigned long xid)
{
    std::lock_guard lock(m_x.mutex());
    const auto watch = std::find_if(
        m_stateWatches.begin(), m_stateWatches.end(), [xid](const auto& w) { return w.first == xid; });
    if (watch == m_stateWatches.end())
        return WindowStateAnswer::kNone;
    X11ErrorTrap trap(m_x.display(), X11ErrorTrap::kRepliesOnly);
    // The notices sent so far reach the queue with this round trip.
    XSync(m_x.display(), False);
    if (TakeStateNotices(m_x, xid)) {
        // A manager that minimises may write the state more than once: the
        // state it has written last is its answer.
        const WindowStateAnswer answer = CurrentStateAnswer(m_x, xid);
        if (answer != WindowStateAnswer::kNone)
            watch->second = answer;
    }
    return watch->second;
}

void X11WindowControl::EndStateWatch(unsigned long xid)
{
    std::lock_guard lock(m_x.mutex());
    const auto watched = std::erase_if(m_stateWatches, [xid](const auto& w) { return w.first == xid; });
    if (watched == 0)
        return;
    X11ErrorTrap trap(m_x.display());
    XSelectInput(m_x.display(), xid, NoEventMask);
    XSync(m_x.display(), False);
    TakeStateNotices(m_x, xid);
}

void X11WindowControl::KeepFloatingWhenMappedAgain(unsigned long xid)
{
    if (xid == 0)
        return;
    std::lock_guard lock(m_x.mutex());
    X11ErrorTrap trap(m_x.display());
    Display* d = m_x.display();
    const auto contains = [](const std::vector<unsigned long>& atoms, Atom atom) {
        return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
    };
    const auto state = ReadX11Cardinals(d, xid, m_x.atom("_NET_WM_STATE"), XA_ATOM);
    if (contains(state, m_x.atom("_NET_WM_STATE_MAXIMIZED_VERT")) &&
        contains(state, m_x.atom("_NET_WM_STATE_MAXIMIZED_HORZ")))
        return;
    const auto types = ReadX11Cardinals(d, xid, m_x.atom("_NET_WM_WINDOW_TYPE"), XA_ATOM);
    for (const char* floating : {"_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_UTILITY",
             "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_SPLASH"}) {
        if (contains(types, m_x.atom(floating)))
            return;
    }
    std::vector<long> named{static_cast<long>(m_x.atom("_NET_WM_WINDOW_TYPE_DIALOG"))};
    for (unsigned long type : types)
        named.push_back(static_cast<long>(type));
    XChangeProperty(d, xid, m_x.atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(named.data()), static_cast<int>(named.size()));
}
