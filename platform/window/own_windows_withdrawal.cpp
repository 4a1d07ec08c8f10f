#include "platform/window/own_windows_withdrawal.h"

#include "platform/window/own_windows_on_screen.h"
#include "platform/window/window.h"
#include "platform/window/window_dispatch.h"
#include "platform/window/window_stacking.h"
#include "platform/x11/desktop_services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

namespace {

// The X window of one of the program's top-level windows; 0 where there is none.
unsigned long NativeWindowOf(HWND window)
{
    CWnd* own = CWnd::FromHandle(window);
    QWidget* widget = own ? own->GetWidget() : nullptr;
    if (!widget || !widget->isWindow() || !widget->testAttribute(Qt::WA_WState_Created) ||
        QGuiApplication::platformName() != QLatin1String("xcb") || !DesktopIsAvailable())
        return 0;
    return static_cast<unsigned long>(widget->winId());
}

}  // namespace

void WatchStateAnswer(HWND window)
{
    if (const unsigned long xid = NativeWindowOf(window))
        Desktop().control.WatchStateAnswers(xid);
}

void EndStateAnswerWatch(HWND window)
{
    if (const unsigned long xid = NativeWindowOf(window))
        Desktop().control.EndStateWatch(xid);
}

bool KeptShownByWindowManager(HWND window)
{
    const unsigned long xid = NativeWindowOf(window);
    return xid != 0 && Desktop().control.StateAnswer(xid) == WindowStateAnswer::kKept &&
        OwnWindowOnScreen(window);
}

std::vector<WithdrawnWindow> WithdrawWindows(const std::vector<HWND>& lowestFirst)
{
    std::vector<WithdrawnWindow> withdrawn;
    for (HWND window : lowestFirst) {
        CWnd* own = CWnd::FromHandle(window);
        QWidget* widget = own ? own->GetWidget() : nullptr;
        if (!widget || !widget->isWindow() || !OwnWindowOnScreen(window))
            continue;
        withdrawn.push_back(WithdrawnWindow{window, widget->geometry()});
        if (const unsigned long xid = NativeWindowOf(window))
            Desktop().control.KeepFloatingWhenMappedAgain(xid);
        widget->hide();
    }
    return withdrawn;
}

std::vector<WithdrawnWindow> WithdrawOwnWindows()
{
    std::vector<HWND> shown = OwnWindowsInZOrder();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        CWnd* w = WindowDispatch::FromWidget(top, false);
        if (w && std::find(shown.begin(), shown.end(), w->GetSafeHwnd()) == shown.end())
            shown.push_back(w->GetSafeHwnd());
    }
    std::reverse(shown.begin(), shown.end());
    return WithdrawWindows(shown);
}

void BringBackOwnWindows(const std::vector<WithdrawnWindow>& withdrawn, HWND active)
{
    for (const WithdrawnWindow& w : withdrawn) {
        CWnd* own = CWnd::FromHandle(w.window);
        QWidget* widget = own ? own->GetWidget() : nullptr;
        if (!widget)
            continue;
        if (widget->geometry() != w.geometry)
            widget->setGeometry(w.geometry);
        if (!widget->isVisible())
            widget->show();
    }
    if (CWnd* window = CWnd::FromHandle(active))
        window->SetActiveWindow();
}
