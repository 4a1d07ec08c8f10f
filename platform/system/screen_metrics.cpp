#include "platform/system/screen_metrics.h"

#include "platform/system/logging.h"
#include "platform/x11/desktop_services.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

QScreen* PrimaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                        : nullptr;
}

}  // namespace

bool WindowsAreOnX11()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() == QLatin1String("xcb");
}

FrameMetrics FixedFrameMetrics(int dpi)
{
    FrameMetrics m;
    m.menuHeight = 20;
    m.captionHeight = 23;
    m.sizeFrameWidth = 4;
    m.sizeFrameHeight = 4;
    // Other programs' scroll bars grow with the screen's resolution.
    m.verticalScrollWidth = static_cast<int>(std::lround(17 * dpi / 96.0));
    return m;
}

FrameMetrics FrameMetricsFromExtents(const FrameExtents& extents, int dpi)
{
    for (long e : {extents.left, extents.right, extents.top, extents.bottom}) {
        if (e < 0 || e > kMaxFrameExtent) {
            qCDebug(lcPlatform) << "frame extent" << e << "out of range: fixed frame metrics";
            return FixedFrameMetrics(dpi);
        }
    }
    FrameMetrics m = FixedFrameMetrics(dpi);
    const int side = static_cast<int>(std::max(extents.left, extents.right));
    m.sizeFrameWidth = side;
    m.sizeFrameHeight = side;
    m.captionHeight = std::max(static_cast<int>(extents.top) - side, kMinCaptionHeight);
    return m;
}

FrameMetrics QueryFrameMetrics()
{
    FrameExtents extents;
    const int dpi = ScreenDpi();
    if (!WindowsAreOnX11())
        return FixedFrameMetrics(dpi);
    if (Desktop().frameExtents.NormalWindowExtents(extents))
        return FrameMetricsFromExtents(extents, dpi);
    qCDebug(lcPlatform) << "the window manager tells no frame extents: fixed frame metrics";
    return FixedFrameMetrics(dpi);
}

SIZE QueryScreenSize()
{
    QScreen* screen = PrimaryScreen();
    if (!screen)
        return SIZE{0, 0};
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    return SIZE{size.width(), size.height()};
}

void QueryScreenLogicalDpi(int* dpiX, int* dpiY)
{
    *dpiX = ScreenDpi();
    *dpiY = ScreenDpi();
}
