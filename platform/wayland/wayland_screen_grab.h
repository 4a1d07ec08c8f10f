// The screen grab of a Wayland session. The X server there (Xwayland) sees
// only its own windows and shows black or nothing for the root window: the
// screen is read through the desktop's screenshot portal, and an X11 window
// can still be read from the window itself. The screen's size is the X
// screen's, which Xwayland keeps at the size of the desktop.
#pragma once

#include "platform/x11/desktop_services.h"

#include <functional>

class X11ScreenGrab;

class WaylandScreenGrab final : public ScreenGrabService {
public:
    // `windowPixels`: an X11 window's own pixels and its top-left corner on the screen.
    using WindowPixels = std::function<bool(unsigned long window, QImage& image, POINT& topLeft)>;
    WaylandScreenGrab(ScreenGrabService& x11, WindowPixels windowPixels);
    SIZE ScreenSize() override;
    bool Grab(const RECT& rect, QImage& image) override;
    bool GrabWindow(HWND window, const RECT& rect, QImage& image) override;
    bool ReadsThroughTheDesktop() override { return true; }

private:
    ScreenGrabService& m_x11;
    WindowPixels m_windowPixels;
};

// The window's pixels, read at `topLeft` on the screen, placed into a black
// picture of `rect`; what falls outside `rect` is dropped.
QImage PlaceWindowPixels(const QImage& pixels, POINT topLeft, const RECT& rect);
