#include "tests/support/compositor_picture.h"

#include "platform/wayland/portal_screenshot.h"

#include <QProcess>
#include <QStandardPaths>

bool GrimReadsTheScreen()
{
    return qgetenv("XDG_CURRENT_DESKTOP") == "sway" &&
        !QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty();
}

QImage CompositorsPicture(const QString& file)
{
    if (GrimReadsTheScreen()) {
        if (QProcess::execute(QStringLiteral("grim"), {file}) != 0)
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    const QString service = PortalServiceName();
    SetPortalServiceForTesting(QString());
    QImage picture;
    TakePortalScreenshot(picture);
    SetPortalServiceForTesting(
        service == QStringLiteral("org.freedesktop.portal.Desktop") ? QString() : service);
    return picture.convertToFormat(QImage::Format_RGB32);
}
