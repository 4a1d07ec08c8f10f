// Figures of the screen and of window frames: size, logical DPI, caption,
// menu, sizing frame and scroll bar.
#pragma once

#include "platform/system/screen_dpi.h"
#include "platform/types/types.h"
#include "platform/x11/desktop_rules.h"

// Window-frame figures in pixels at the screen's scale.
struct FrameMetrics {
    int menuHeight = 0;
    int captionHeight = 0;
    int sizeFrameWidth = 0;
    int sizeFrameHeight = 0;
    int verticalScrollWidth = 0;
};

// The classic desktop figures: menu 20, caption 23, sizing frame 4, and the
// scroll bar, 17 at 96 dpi, grown in proportion on a denser screen. The
// frame's layout adds the menu figure to bars it measures for itself, so
// that figure stays at every resolution.
FrameMetrics FixedFrameMetrics(int dpi = kStandardDpi);

constexpr int kMinCaptionHeight = 16;
constexpr long kMaxFrameExtent = 256;

// The figures of a window manager's frame: the sizing frame is the side
// border (the wider of left and right, both ways), the caption what the top
// border holds above it, at least kMinCaptionHeight. Menu and scroll bar keep
// the fixed figures. Extents that no frame has (negative, or wider than
// kMaxFrameExtent) give the fixed figures.
FrameMetrics FrameMetricsFromExtents(const FrameExtents& extents, int dpi = kStandardDpi);

// The frame figures the program lays its windows out by, at the screen's
// resolution: those of the window manager's frame when the program's windows
// are on an X display whose manager tells its frame, the fixed figures
// otherwise.
FrameMetrics QueryFrameMetrics();

// The primary screen's size in device pixels; 0 x 0 without a screen.
SIZE QueryScreenSize();
// The program's windows are X windows (the toolkit runs on xcb): only then
// does the X server's window manager frame them. Offscreen, the toolkit
// frames them itself.
bool WindowsAreOnX11();

// The screen's logical dots per inch (ScreenDpi), both ways.
void QueryScreenLogicalDpi(int* dpiX, int* dpiY);
