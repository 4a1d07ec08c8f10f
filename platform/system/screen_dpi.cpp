#include "platform/system/screen_dpi.h"

#include "platform/system/logging.h"
#include "platform/x11/desktop_services.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>

#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kDoubleDensityDpi = 2 * kStandardDpi;
constexpr int kDoubleDensityMinRows = 1200;

// The value of a "name: value" line when its name is Xft.dpi.
bool XftDpiValue(QByteArray line, QByteArray* value)
{
    line = line.trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
        return false;
    *value = line.mid(colon + 1).trimmed();
    return true;
}

int ReadScreenDpi()
{
    if (const int dpi = DpiFromResourceDatabase(Desktop().resources.ResourceDatabase()); dpi > 0) {
        qCDebug(lcPlatform) << "screen resolution from Xft.dpi:" << dpi;
        return dpi;
    }
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const int dpi =
        screen ? DpiFromPhysicalSize(screen->geometry().size(), screen->physicalSize()) : kStandardDpi;
    qCDebug(lcPlatform) << "no Xft.dpi: screen resolution" << dpi << "from the screen's size";
    return dpi;
}

}  // namespace

int DpiFromResourceDatabase(const QByteArray& database)
{
    int dpi = 0;
    for (const QByteArray& line : database.split('\n')) {
        QByteArray text;
        if (!XftDpiValue(line, &text))
            continue;
        bool ok = false;
        const double value = text.toDouble(&ok);
        const bool inRange = ok && value >= kLowestDpi && value <= kHighestDpi;
        dpi = inRange ? static_cast<int>(std::lround(value)) : 0;
    }
    return dpi;
}

int DpiFromPhysicalSize(QSize pixels, QSizeF millimetres)
{
    if (millimetres.width() <= 0 || millimetres.height() <= 0)
        return kStandardDpi;
    const double dpiX = pixels.width() * kMillimetresPerInch / millimetres.width();
    const double dpiY = pixels.height() * kMillimetresPerInch / millimetres.height();
    const bool dense = dpiX >= kDoubleDensityDpi && dpiY >= kDoubleDensityDpi;
    return dense && pixels.height() >= kDoubleDensityMinRows ? kDoubleDensityDpi : kStandardDpi;
}

int ScreenDpi()
{
    static const int dpi = ReadScreenDpi();
    return dpi;
}
