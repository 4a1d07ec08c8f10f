#include "platform/window/reshow_in_stacking.h"

#include "platform/window/sway_ipc.h"
#include "platform/window/window.h"
#include "platform/window/window_stacking.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// sway maps a window a few of its frames after the window first paints. A
// sway that never shows it holds the others up no longer than this.
constexpr int kShownLimitMs = 2000;
// How often sway's tree is read meanwhile.
constexpr int kShownPollMs = 5;

quint32 X11WindowOf(HWND window)
{
    CWnd* own = CWnd::FromHandle(window);
    QWidget* widget = own ? own->GetWidget() : nullptr;
    return widget && widget->isWindow() && widget->isVisible() ? quint32(widget->winId()) : 0;
}

// Handles messages (the window paints meanwhile, which is what makes sway
// map it) until sway's tree holds the window.
void WaitUntilSwayShows(quint32 xid)
{
    QElapsedTimer waited;
    waited.start();
    while (!sway::X11Views().contains(xid) && waited.elapsed() < kShownLimitMs) {
        QEventLoop loop;
        QTimer::singleShot(kShownPollMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void FocusThroughSway(quint32 xid)
{
    sway::RunCommand("[id=" + QByteArray::number(xid) + "] focus");
}

}  // namespace

void ReshowInStacking(const std::vector<HWND>& lowestFirst, HWND active, bool raiseShown)
{
    const bool mapsAsItPaints = sway::Available();
    HWND focusedLast = nullptr;  // by sway, as it mapped or raised it
    for (HWND window : lowestFirst) {
        const bool shown = ::IsWindowVisible(window);
        if (!shown)
            ::ShowWindow(window, SW_SHOW);
        const quint32 xid = mapsAsItPaints ? X11WindowOf(window) : 0;
        if (xid == 0)
            continue;
        WaitUntilSwayShows(xid);
        // sway raises a window only as it focuses it.
        if (shown && raiseShown)
            FocusThroughSway(xid);
        if (!shown || raiseShown)
            focusedLast = window;
    }
    // sway focused each window as it mapped it; the active one goes back on
    // top, unless it is the one sway focused last.
    if (focusedLast == nullptr || focusedLast == active)
        return;
    if (const quint32 xid = mapsAsItPaints ? X11WindowOf(active) : 0)
        FocusThroughSway(xid);
}

std::vector<HWND> StackingToReshow()
{
    if (!sway::Available())
        return {};
    std::vector<HWND> lowestFirst = OwnWindowsInZOrder();
    std::reverse(lowestFirst.begin(), lowestFirst.end());
    return lowestFirst;
}
