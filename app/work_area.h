// The part of the desktop the frame keeps inside: the taskbar, standing for
// the desktop's panels on the primary monitor, the work area beside it, and
// the stage area below the frame's title band (g_rcStageArea). A frame on
// another monitor keeps inside that monitor's own work area.
#pragma once

#include "platform/types/types.h"
#include "platform/window/frame_work_area.h"

#include <memory>

class CWorkArea {
public:
    // The taskbar, the work area and the stage area, anew from the primary monitor.
    void Update();
    // The work area a frame at `rect` is kept inside: this one on the primary
    // monitor, the monitor's own on any other.
    RECT For(const RECT& rect) const;
    // Where the frame goes when the taskbar has moved: its edges follow the
    // work area's from what it was (BesideTaskbar() before the move), and it
    // is pushed off a taskbar that now covers it.
    RECT FrameFollowingTaskbar(const RECT& frame, const RECT& was) const;
    // The part of the primary monitor the taskbar leaves, to the pixel, as
    // from the monitor's corner.
    RECT BesideTaskbar() const;

    const RECT& Rect() const { return m_rcWorkArea; }
    const RECT& Taskbar() const { return m_rcTaskbar; }
    BYTE TaskbarEdge() const { return m_nTaskbarEdge; }

    // Posts ABN_POSCHANGED (WM_FRAME_APPBAR) to the frame whenever the
    // desktop's panels change the available area, until Unwatch.
    void Watch(HWND frame);
    void Unwatch() { m_watch.reset(); }

private:
    void FindTaskbar();
    void ComputeStageArea();

    RECT m_rcTaskbar{};
    RECT m_rcWorkArea{};
    BYTE m_nTaskbarEdge = 0;
    std::unique_ptr<WorkAreaWatch> m_watch;
};

// The screen's figures the layout uses (g_ScreenMetrics), with the frame's bar heights.
void FillScreenMetrics(int toolbarHeight, int statusBarHeight);
