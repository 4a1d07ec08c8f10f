#include "platform/system/file_url.h"

#include <QUrl>

QString LocalPathOfFileUrl(const QUrl& url)
{
    if (!url.isValid() || !url.isLocalFile())
        return QString();
    // "localhost" is this machine; any other host is not.
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return QString();
    if (!url.path().startsWith(u'/'))
        return QString();
    QUrl here = url;
    here.setHost(QString());
    return here.toLocalFile();
}
