#include "platform/clipboard/file_list_formats.h"

#include "platform/system/native_path.h"

// Each URL carries the path's own bytes, so a name that is not UTF-8 reaches
// the other program as the same file.
QByteArray FileUriListBytes(const QStringList& paths)
{
    QByteArray bytes;
    for (const QString& path : paths)
        bytes += FileUrlOf(path) + "\r\n";
    return bytes;
}

QByteArray GnomeCopiedFilesBytes(const QStringList& paths)
{
    QByteArray bytes("copy");
    for (const QString& path : paths)
        bytes += '\n' + FileUrlOf(path);
    return bytes;
}
