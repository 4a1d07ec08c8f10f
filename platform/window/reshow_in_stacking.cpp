#include "platform/window/reshow_in_stacking.h"

#include "platform/window/sway_ipc.h"
#include "platform/window/window.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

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

}  // namespace

void ReshowInStacking(const std::vector<HWND>& lowestFirst, HWND active)
{
    const bool mapsAsItPaints = sway::Available();
    for (HWND window : lowestFirst) {
        if (!::IsWindowVisible(window))
            ::ShowWindow(window, SW_SHOW);
        if (const quint32 xid = mapsAsItPaints ? X11WindowOf(window) : 0)
            WaitUntilSwayShows(xid);
    }
    // sway focused each window as it mapped it; the active one goes back on top.
    if (const quint32 xid = mapsAsItPaints ? X11WindowOf(active) : 0)
        sway::RunCommand("[id=" + QByteArray::number(xid) + "] focus");
}
