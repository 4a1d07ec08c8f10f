#include "platform/window/own_windows_on_screen.h"

#include "platform/window/window_dispatch.h"
#include "platform/x11/desktop_services.h"
#include "platform/x11/x11_toolkit_display.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool OnScreen(QWidget* top, bool askServer)
{
    if (!askServer)
        return top->isVisible() && !top->isMinimized();
    // A window never made natively was never mapped.
    if (!top->testAttribute(Qt::WA_WState_Created))
        return false;
    return Desktop().windows.NativeWindowShows(static_cast<unsigned long>(top->winId()));
}

bool AskServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && DesktopIsAvailable();
}

}  // namespace

bool AnyOwnWindowOnScreen()
{
    const bool askServer = AskServer();
    std::vector<unsigned long> native;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!WindowDispatch::FromWidget(top, false))
            continue;
        if (!askServer) {
            if (OnScreen(top, false))
                return true;
        } else if (top->testAttribute(Qt::WA_WState_Created)) {
            native.push_back(static_cast<unsigned long>(top->winId()));
        }
    }
    if (native.empty())
        return false;
    // All of them in one question where the toolkit's connection can take it.
    if (const std::optional<bool> shows = AnyToolkitWindowShows(native))
        return *shows;
    return std::any_of(native.begin(), native.end(),
        [](unsigned long xid) { return Desktop().windows.NativeWindowShows(xid); });
}

bool OwnWindowOnScreen(HWND window)
{
    CWnd* own = CWnd::FromHandle(window);
    QWidget* widget = own ? own->GetWidget() : nullptr;
    return widget != nullptr && widget->isWindow() && OnScreen(widget, AskServer());
}
