#include "platform/x11/x11_toolkit_display.h"

#include "platform/x11/x11_windows_shown.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <xcb/xcb.h>

namespace {

std::atomic<XIOErrorHandler> g_previousIoHandler{nullptr};
std::atomic<void (*)()> g_onToolkitDisplayLoss{nullptr};

const QNativeInterface::QX11Application* ToolkitX11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

Display* ToolkitDisplay()
{
    const auto* x11 = ToolkitX11();
    return x11 != nullptr ? x11->display() : nullptr;
}

int RunHookThenPreviousHandler(Display* display)
{
    if (display != nullptr && display == ToolkitDisplay())
        if (void (*onLoss)() = g_onToolkitDisplayLoss.load())
            onLoss();
    const XIOErrorHandler previous = g_previousIoHandler.load();
    return previous != nullptr ? previous(display) : 0;
}

}  // namespace

bool ToolkitDisplayBroken()
{
    const auto* x11 = ToolkitX11();
    return x11 != nullptr && x11->connection() != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

void RoundTripToToolkitDisplay()
{
    if (Display* display = ToolkitDisplay())
        XSync(display, False);
}

void HookToolkitDisplayLoss(void (*onLoss)())
{
    g_onToolkitDisplayLoss = onLoss;
    g_previousIoHandler = XSetIOErrorHandler(RunHookThenPreviousHandler);
}

void UnhookToolkitDisplayLoss()
{
    const XIOErrorHandler current = XSetIOErrorHandler(g_previousIoHandler.load());
    if (current != RunHookThenPreviousHandler)
        XSetIOErrorHandler(current);
    g_onToolkitDisplayLoss = nullptr;
}

std::optional<bool> AnyToolkitWindowShows(const std::vector<unsigned long>& windows)
{
    const auto* x11 = ToolkitX11();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr || xcb_connection_has_error(c) != 0)
        return std::nullopt;
    // The atom is asked for once per connection.
    static std::mutex mutex;
    static xcb_connection_t* atomOf = nullptr;
    static xcb_atom_t wmState = XCB_ATOM_NONE;
    std::uint32_t atom = XCB_ATOM_NONE;
    {
        std::lock_guard lock(mutex);
        if (atomOf != c) {
            const char name[] = "WM_STATE";
            xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
            if (reply == nullptr)
                return std::nullopt;
            atomOf = c;
            wmState = reply->atom;
            std::free(reply);
        }
        atom = wmState;
    }
    std::vector<std::uint32_t> ids(windows.begin(), windows.end());
    return AnyWindowShows(c, atom, ids);
}
