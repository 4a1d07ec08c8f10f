#include "platform/window/focus_stacking.h"

#include "platform/app/message_pump.h"
#include "platform/window/sway_ipc.h"
#include "platform/window/window.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

namespace {

// sway maps a window within a few of its frames after the program does.
constexpr int kMappedWaitMs = 1000;
constexpr int kMappedPollMs = 10;

quint32 X11WindowOf(HWND window)
{
    CWnd* own = CWnd::FromHandle(window);
    QWidget* widget = own ? own->GetWidget() : nullptr;
    return widget && widget->isVisible() ? quint32(widget->winId()) : 0;
}

}  // namespace

void StackByFocusWhereNeeded(const std::vector<HWND>& lowestFirst, HWND active)
{
    if (!sway::Available())
        return;
    std::vector<quint32> order;
    for (HWND window : lowestFirst)
        if (const quint32 xid = X11WindowOf(window))
            order.push_back(xid);
    if (const quint32 xid = X11WindowOf(active))
        order.push_back(xid);
    if (order.empty())
        return;
    QElapsedTimer waited;
    waited.start();
    const auto allShown = [&] {
        const auto views = sway::X11Views();
        for (quint32 xid : order)
            if (!views.contains(xid))
                return false;
        return true;
    };
    while (!allShown()) {
        if (waited.elapsed() >= kMappedWaitMs)
            return;
        PumpMessages();
        QThread::msleep(kMappedPollMs);
    }
    QByteArray command;
    for (quint32 xid : order)
        command += "[id=" + QByteArray::number(xid) + "] focus; ";
    sway::RunCommand(command);
}
