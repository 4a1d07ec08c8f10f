#include "platform/x11/x11_toolkit_display.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <atomic>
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
