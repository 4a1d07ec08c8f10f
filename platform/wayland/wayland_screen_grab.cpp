#include "platform/wayland/wayland_screen_grab.h"

#include "platform/gdi/screen_part.h"
#include "platform/wayland/portal_screenshot.h"
#include "platform/x11/desktop_handles.h"

#include <QPainter>

#include <utility>

WaylandScreenGrab::WaylandScreenGrab(ScreenGrabService& x11, WindowPixels windowPixels)
    : m_x11(x11), m_windowPixels(std::move(windowPixels))
{
}

SIZE WaylandScreenGrab::ScreenSize()
{
    return m_x11.ScreenSize();
}

bool WaylandScreenGrab::Grab(const RECT& rect, QImage& image)
{
    const SIZE screen = ScreenSize();
    const QRect wanted(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (wanted.isEmpty() || !wanted.intersects(QRect(0, 0, screen.cx, screen.cy)))
        return false;
    QImage whole;
    if (TakePortalScreenshot(whole) != PortalOutcome::kTaken)
        return false;
    QImage part = ScreenPart(whole, wanted);
    if (part.isNull())
        return false;
    image = std::move(part);
    return true;
}

bool WaylandScreenGrab::GrabWindow(HWND window, const RECT& rect, QImage& image)
{
    const unsigned long xid = X11WindowOfHwnd(DesktopHandleOf(window));
    QImage pixels;
    POINT topLeft{};
    if (xid == 0 || rect.right <= rect.left || rect.bottom <= rect.top ||
        !m_windowPixels(xid, pixels, topLeft))
        return false;
    QImage placed = PlaceWindowPixels(pixels, topLeft, rect);
    if (placed.isNull())
        return false;
    image = std::move(placed);
    return true;
}

QImage PlaceWindowPixels(const QImage& pixels, POINT topLeft, const RECT& rect)
{
    QImage picture(rect.right - rect.left, rect.bottom - rect.top, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(0xFF000000u);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(topLeft.x - rect.left, topLeft.y - rect.top), pixels);
    return picture;
}
