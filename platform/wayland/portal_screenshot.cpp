#include "platform/wayland/portal_screenshot.h"

#include "platform/wayland/portal_call.h"

#include <QFile>
#include <QMutex>
#include <QUrl>

#include <cstdint>

namespace {

const char kDesktopPortal[] = "org.freedesktop.portal.Desktop";

QMutex g_serviceLock;
QString g_testService;

// The picture the portal left at `uri`, read and then removed.
bool ReadHandedOverPicture(const QString& uri, QImage& picture)
{
    const QUrl url(uri);
    if (!url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    QImage read(path);
    QFile::remove(path);
    if (read.isNull())
        return false;
    read = read.convertToFormat(QImage::Format_RGB32);
    if (read.isNull())
        return false;
    for (int y = 0; y < read.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(read.scanLine(y));
        for (int x = 0; x < read.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    picture = std::move(read);
    return true;
}

}  // namespace

QString PortalServiceName()
{
    QMutexLocker lock(&g_serviceLock);
    return g_testService.isEmpty() ? QString::fromLatin1(kDesktopPortal) : g_testService;
}

void SetPortalServiceForTesting(const QString& service)
{
    QMutexLocker lock(&g_serviceLock);
    g_testService = service;
}

PortalOutcome TakePortalScreenshot(QImage& picture, std::chrono::milliseconds deadline)
{
    PortalCall call{QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"),
        {QString()}, {{QStringLiteral("interactive"), false}}};
    QVariantMap results;
    const PortalOutcome outcome = CallPortalRequest(call, deadline, results);
    if (outcome != PortalOutcome::kTaken)
        return outcome;
    return ReadHandedOverPicture(results.value(QStringLiteral("uri")).toString(), picture)
        ? PortalOutcome::kTaken
        : PortalOutcome::kFailed;
}
