#include "windows/panel_beside_frame.h"

#include "core/app_state.h"
#include "core/system_figures.h"
#include "platform/window/window.h"

RECT CalcPanelPlacement(
    const RECT& frameWindow, int frameBorder, int frameClientTop, int modeBarHeight, SIZE panelSize)
{
    const int left = frameWindow.left + frameBorder + 2;
    const int top = frameWindow.top + frameClientTop + modeBarHeight;
    return RECT{left, top, left + panelSize.cx, top + panelSize.cy};
}

RECT PanelPlacementBesideFrame(const CWnd& panel)
{
    AppStateSource& state = GetAppState();
    const RECT frame = state.WindowRect(state.Window(AppWindow::MainFrame));
    int modeBarHeight = 0;
    if (const HWND bar = state.Window(AppWindow::ModeBar)) {
        const RECT r = state.WindowRect(bar);
        modeBarHeight = r.bottom - r.top;
    }
    RECT self{};
    panel.GetWindowRect(&self);
    return CalcPanelPlacement(frame, g_ScreenMetrics.frameWidth, GetFrameClientTop(), modeBarHeight,
        SIZE{self.right - self.left, self.bottom - self.top});
}
