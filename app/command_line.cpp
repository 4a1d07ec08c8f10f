#include "app/command_line.h"

#include "core/file_types.h"
#include "platform/system/file_url.h"

#include <QUrl>

namespace {

// Launchers pass "file://" URIs (the desktop entry's %U); such an argument
// stands for its local path. Other arguments are paths already.
QString LocalPathOfArgument(const QString& arg)
{
    if (!arg.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return arg;
    return LocalPathOfFileUrl(QUrl(arg, QUrl::StrictMode));
}

}  // namespace

QString PickOpenFilePath(const QStringList& arguments)
{
    QString path;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString arg = LocalPathOfArgument(arguments[i]);
        // A path no buffer of the program could hold is skipped, not cut.
        if (arg.isEmpty() || arg.size() >= kMaxArgumentPathLength)
            continue;
        if (GetImageTypeOfPath(arg) != ImageFileType::None)
            path = arg;
    }
    return path;
}
