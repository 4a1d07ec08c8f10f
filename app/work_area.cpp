#include "app/work_area.h"

#include "app/frame_geometry.h"
#include "core/frame_messages.h"
#include "core/geometry.h"
#include "core/stage_area.h"
#include "core/system_figures.h"
#include "platform/window/monitors.h"

#include <algorithm>

namespace {

bool IsEmptyArea(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// The part of the screen the taskbar leaves, to the pixel (the work area the
// layout figures use stops one pixel short of the taskbar).
RECT AreaBeside(const RECT& taskbar, BYTE edge, int screenWidth, int screenHeight)
{
    RECT area{0, 0, screenWidth, screenHeight};
    if (edge == kTaskbarNone || IsEmptyArea(taskbar))
        return area;
    switch (edge) {
    case kTaskbarLeft:
        area.left = taskbar.right;
        break;
    case kTaskbarTop:
        area.top = taskbar.bottom;
        break;
    case kTaskbarRight:
        area.right = taskbar.left;
        break;
    default:
        area.bottom = taskbar.top;
        break;
    }
    return area;
}

// One edge of the frame when the work area's edge on that side moves from
// `was` to `now` (`outward` +1 for the right and bottom edges, -1 for the left
// and top). A frame that reached the old edge follows it to the new one (no
// further), so that it shrinks before a panel that came and grows back when
// it goes; any other frame is only kept inside the new edge.
LONG FollowEdge(LONG before, LONG pushed, LONG was, LONG now, int outward)
{
    if (outward * (before - was) >= -1)
        return now + outward * std::min<LONG>(0, outward * (before - was));
    return outward > 0 ? std::min(pushed, now) : std::max(pushed, now);
}

// The work area's figures are worked out as for a screen whose corner is
// (0, 0); the primary monitor may stand anywhere on the desktop, and these
// move them there and back.
POINT PrimaryOrigin()
{
    const RECT screen = QueryScreenRect();
    return POINT{screen.left, screen.top};
}

RECT Shifted(const RECT& r, POINT by)
{
    return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

POINT Negated(POINT p)
{
    return POINT{-p.x, -p.y};
}

}  // namespace

void FillScreenMetrics(int toolbarHeight, int statusBarHeight)
{
    ScreenMetrics m = QueryScreenMetrics();
    m.toolbarHeight = toolbarHeight;
    m.statusBarHeight = statusBarHeight;
    g_ScreenMetrics = m;
}

void CWorkArea::Update()
{
    FindTaskbar();
    const RECT work = ComputeWorkArea(
        m_rcTaskbar, m_nTaskbarEdge, g_ScreenMetrics.screenWidth, g_ScreenMetrics.screenHeight);
    m_rcWorkArea = Shifted(work, PrimaryOrigin());
    ComputeStageArea();
}

void CWorkArea::FindTaskbar()
{
    const POINT toCorner = Negated(PrimaryOrigin());
    m_rcTaskbar = TaskbarFromAvailableArea(
        Shifted(QueryScreenRect(), toCorner), Shifted(QueryAvailableScreenRect(), toCorner));
    const bool none =
        m_rcTaskbar.left == 0 && m_rcTaskbar.top == 0 && m_rcTaskbar.right == 0 && m_rcTaskbar.bottom == 0;
    m_nTaskbarEdge = none
        ? BYTE{kTaskbarNone}
        : TaskbarEdgeOf(m_rcTaskbar, g_ScreenMetrics.screenWidth, g_ScreenMetrics.screenHeight);
}

void CWorkArea::ComputeStageArea()
{
    const POINT origin = PrimaryOrigin();
    g_rcStageArea =
        Shifted(::ComputeStageArea(Shifted(m_rcWorkArea, Negated(origin)), g_ScreenMetrics), origin);
    g_nStageAreaWidth = g_rcStageArea.right - g_rcStageArea.left;
    g_nStageAreaHeight = g_rcStageArea.bottom - g_rcStageArea.top;
}

RECT CWorkArea::For(const RECT& rect) const
{
    const MonitorArea monitor = MonitorOf(rect);
    return monitor.monitor == QueryScreenRect() || IsEmptyArea(monitor.workArea) ? m_rcWorkArea
                                                                                 : monitor.workArea;
}

RECT CWorkArea::BesideTaskbar() const
{
    return AreaBeside(m_rcTaskbar, m_nTaskbarEdge, g_ScreenMetrics.screenWidth, g_ScreenMetrics.screenHeight);
}

RECT CWorkArea::FrameFollowingTaskbar(const RECT& frameOnDesktop, const RECT& was) const
{
    // The taskbar's figures are the primary monitor's, from its corner.
    const POINT origin = PrimaryOrigin();
    const RECT frame = Shifted(frameOnDesktop, Negated(origin));
    const int overlap = GetRectOverlap(m_nTaskbarEdge, frame, m_rcTaskbar);
    const POINT d = TaskbarPushOffset(
        m_nTaskbarEdge, frame, overlap, g_ScreenMetrics.screenWidth, g_ScreenMetrics.screenHeight);
    // Pushing alone leaves a frame at the screen's edge under a new panel, and
    // a frame cut by a panel short once the panel goes: its edges follow the
    // work area's.
    const RECT now = BesideTaskbar();
    return Shifted(RECT{FollowEdge(frame.left, frame.left + d.x, was.left, now.left, -1),
                       FollowEdge(frame.top, frame.top + d.y, was.top, now.top, -1),
                       FollowEdge(frame.right, frame.right + d.x, was.right, now.right, 1),
                       FollowEdge(frame.bottom, frame.bottom + d.y, was.bottom, now.bottom, 1)},
        origin);
}

void CWorkArea::Watch(HWND frame)
{
    m_watch = WatchWorkArea([frame] { PostMessageW(frame, WM_FRAME_APPBAR, ABN_POSCHANGED, 0); });
}
