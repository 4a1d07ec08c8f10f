#include "platform/window/monitors.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

RECT RectOfScreen(const QRect& r)
{
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

long long SharedArea(const RECT& a, const RECT& b)
{
    const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles lie: 0 when they touch or overlap.
long long Gap(const RECT& a, const RECT& b)
{
    const long long dx = std::max<long long>({0, b.left - a.right, a.left - b.right});
    const long long dy = std::max<long long>({0, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

std::vector<RECT> WholeMonitors(const std::vector<MonitorArea>& monitors)
{
    std::vector<RECT> rects;
    rects.reserve(monitors.size());
    for (const MonitorArea& m : monitors)
        rects.push_back(m.monitor);
    return rects;
}

}  // namespace

std::vector<MonitorArea> QueryMonitors()
{
    std::vector<MonitorArea> monitors;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return monitors;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        monitors.push_back(
            MonitorArea{RectOfScreen(primary->geometry()), RectOfScreen(primary->availableGeometry())});
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            monitors.push_back(
                MonitorArea{RectOfScreen(screen->geometry()), RectOfScreen(screen->availableGeometry())});
    }
    return monitors;
}

int MonitorHoldingMost(const std::vector<RECT>& monitors, const RECT& rect)
{
    int best = -1;
    long long most = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const long long shared = SharedArea(monitors[i], rect);
        if (shared > most) {
            most = shared;
            best = static_cast<int>(i);
        }
    }
    if (best >= 0 || monitors.empty())
        return best;
    // An empty rectangle or one beside every monitor: the nearest.
    best = 0;
    for (size_t i = 1; i < monitors.size(); ++i) {
        if (Gap(monitors[i], rect) < Gap(monitors[static_cast<size_t>(best)], rect))
            best = static_cast<int>(i);
    }
    return best;
}

bool LiesOnAnyMonitor(const std::vector<RECT>& monitors, const RECT& rect)
{
    return std::any_of(monitors.begin(), monitors.end(), [&](const RECT& m) {
        return rect.right > m.left && rect.bottom > m.top && rect.left <= m.right && rect.top <= m.bottom;
    });
}

RECT DesktopBounds()
{
    const std::vector<MonitorArea> monitors = QueryMonitors();
    if (monitors.empty())
        return RECT{};
    RECT bounds = monitors.front().monitor;
    for (const MonitorArea& m : monitors) {
        bounds.left = std::min(bounds.left, m.monitor.left);
        bounds.top = std::min(bounds.top, m.monitor.top);
        bounds.right = std::max(bounds.right, m.monitor.right);
        bounds.bottom = std::max(bounds.bottom, m.monitor.bottom);
    }
    return bounds;
}

MonitorArea MonitorOf(const RECT& rect)
{
    const std::vector<MonitorArea> monitors = QueryMonitors();
    const int index = MonitorHoldingMost(WholeMonitors(monitors), rect);
    return index >= 0 ? monitors[static_cast<size_t>(index)] : MonitorArea{};
}

QRect MonitorWorkAreaOf(const QRect& area)
{
    const std::vector<MonitorArea> monitors = QueryMonitors();
    if (monitors.empty())
        return QRect();
    const RECT work = area.isEmpty()
        ? monitors.front().workArea
        : MonitorOf(RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()})
              .workArea;
    return QRect(work.left, work.top, work.right - work.left, work.bottom - work.top);
}

POINT KeepInside(POINT point, SIZE size, const RECT& workArea)
{
    if (workArea.right <= workArea.left || workArea.bottom <= workArea.top)
        return point;
    point.x = std::max<LONG>(workArea.left, std::min<LONG>(point.x, workArea.right - size.cx));
    point.y = std::max<LONG>(workArea.top, std::min<LONG>(point.y, workArea.bottom - size.cy));
    return point;
}
