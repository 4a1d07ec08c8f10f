#include "tests/support/private_tmpfs.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool WriteText(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text, std::strlen(text)) == static_cast<ssize_t>(std::strlen(text));
    ::close(fd);
    return ok;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

bool MountPrivateTmpfs(const QByteArray& folder, const char* options)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    char map[64];
    std::snprintf(map, sizeof map, "0 %u 1", static_cast<unsigned>(uid));
    WriteText("/proc/self/setgroups", "deny");
    if (!WriteText("/proc/self/uid_map", map))
        return false;
    std::snprintf(map, sizeof map, "0 %u 1", static_cast<unsigned>(gid));
    if (!WriteText("/proc/self/gid_map", map))
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", folder.constData(), "tmpfs", 0, options) == 0;
}

bool RemountReadOnly(const QByteArray& folder)
{
    return ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::optional<QByteArray> RunWithPrivateTmpfs(
    const char* options, const std::function<QByteArray(const QString& folder)>& body)
{
    QTemporaryDir dir;
    int fds[2];
    if (!dir.isValid() || ::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The first byte tells whether the mount was made.
        if (!MountPrivateTmpfs(QFile::encodeName(dir.path()), options)) {
            WriteAll(fds[1], "0");
            ::_exit(0);
        }
        WriteAll(fds[1], "1" + body(dir.path()));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    ::close(fds[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    if (!answer.startsWith('1'))
        return std::nullopt;
    return answer.mid(1);
}
