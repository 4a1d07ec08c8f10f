#include "platform/system/temporary_files.h"

#include "platform/system/native_path.h"

#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<unsigned> g_temporaryCounter{0};

}  // namespace

int OpenUnnamedFile(const QString& folder, mode_t mode)
{
    // Naming the file later goes through /proc: without it, a named file.
    static const bool canName = ::access("/proc/self/fd", X_OK) == 0;
    if (!canName) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const QByteArray native = NativePath(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (native.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    return ::open(native.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

bool NameUnnamedFile(int fd, const QByteArray& path)
{
    // The descriptor's entry in /proc names the file without the privilege
    // that linking the descriptor itself (AT_EMPTY_PATH) asks for.
    const QByteArray self = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    return !path.isEmpty() &&
        ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0;
}

QString TemporaryPathIn(const QString& folderPrefix)
{
    return QStringLiteral("%1.kestrel-%2-%3.part")
        .arg(folderPrefix)
        .arg(::getpid())
        .arg(g_temporaryCounter.fetch_add(1));
}

pid_t TemporaryFileOwner(const QString& name)
{
    static const QRegularExpression kTemporaryName(QStringLiteral("^\\.kestrel-(\\d{1,9})-\\d+\\.part$"));
    const QRegularExpressionMatch match = kTemporaryName.match(name);
    return match.hasMatch() ? static_cast<pid_t>(match.captured(1).toInt()) : 0;
}
