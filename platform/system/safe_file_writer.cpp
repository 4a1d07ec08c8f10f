#include "platform/system/safe_file_writer.h"

#include "platform/system/native_path.h"
#include "platform/system/temporary_files.h"

#include <QSet>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local int t_lastWriteError = 0;

// The path a link names, a relative one taken from the link's folder; empty
// when it cannot be read.
QString LinkTarget(const QString& link)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(NativePath(link).constData(), buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof buffer)
        return QString();
    const QString target = PathFromNative(QByteArray(buffer, length));
    const qsizetype slash = link.lastIndexOf(u'/');
    return target.startsWith(u'/') || slash < 0 ? target : link.left(slash + 1) + target;
}

// More links in a row than this is a loop: the kernel's own limit.
constexpr int kMaxLinksFollowed = 40;

// The file a write to path lands in, as creating or truncating it would: a
// link is followed to the file it names, even one that does not exist yet
// (replacing the link would leave the file it names behind). Empty for a loop
// of links.
QString ResolveTarget(const QString& path)
{
    QString current = path;
    for (int links = 0; links <= kMaxLinksFollowed; ++links) {
        struct stat st { };
        if (::lstat(NativePath(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        if (char* resolved = ::realpath(NativePath(current).constData(), nullptr)) {
            const QString existing = PathFromNative(resolved);
            std::free(resolved);
            return existing;
        }
        current = LinkTarget(current);  // a dangling link: one step at a time
        if (current.isEmpty())
            break;
    }
    return QString();
}

// Gives the replacement the owner and group of the file it replaces, or the
// group alone, as far as the process may: a file that cannot keep them is
// still saved (EPERM for another user's file, EINVAL for an id unknown here).
// false only for another failure.
bool KeepOwner(int fd, const struct stat& replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0)
        return true;
    if (errno != EPERM && errno != EINVAL)
        return false;
    (void)::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
    return true;
}

// A dead writer's leftovers go the first time this process writes into a
// folder.
void SweepFolderOnce(const QString& folder)
{
    static std::mutex mutex;
    static QSet<QString> swept;
    {
        const std::lock_guard lock(mutex);
        if (swept.contains(folder))
            return;
        swept.insert(folder);
    }
    RemoveStaleTemporaryFiles(folder);
}

void SyncFolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".")
        : slash == 0                 ? QStringLiteral("/")
                                     : path.left(slash);
    const int fd = ::open(NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // makes the rename durable; a failure here loses nothing
        ::close(fd);
    }
}

}  // namespace

CSafeFileWriter::~CSafeFileWriter()
{
    Abandon();
}

bool CSafeFileWriter::Fail(int error)
{
    if (m_error == 0) {
        m_error = error;
        t_lastWriteError = error;
    }
    return false;
}

bool CSafeFileWriter::Open(const QString& path, OtherTargets others)
{
    Abandon();
    m_failed = false;
    m_error = 0;
    t_lastWriteError = 0;
    if (path.isEmpty())
        return Fail(ENOENT);
    m_target = ResolveTarget(path);
    if (m_target.isEmpty())
        return Fail(ELOOP);

    struct stat st { };
    const bool exists = ::stat(NativePath(m_target).constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        // A disk (block device) is never written over, whatever the caller allows.
        if (S_ISDIR(st.st_mode) || S_ISBLK(st.st_mode) || others == OtherTargets::Refuse) {
            m_target.clear();
            return Fail(S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP);
        }
        return OpenInPlace();
    }
    // A file that could not be opened for writing is not replaced either:
    // renaming over it would bypass its protection.
    if (exists && !MayWriteExistingFile(m_target, st)) {
        m_target.clear();
        return Fail(EACCES);
    }
    return OpenTemporary(exists ? &st : nullptr);
}

bool CSafeFileWriter::OpenInPlace()
{
    m_temp.clear();
    // Non-blocking, so that a named pipe without a reader is refused instead
    // of hanging the save; the writes themselves block as usual.
    m_fd = ::open(NativePath(m_target).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return Fail(errno);
    if (::fcntl(m_fd, F_SETFL, 0) != 0) {
        Fail(errno);
        ::close(m_fd);
        m_fd = -1;
    }
    return m_fd >= 0;
}

bool CSafeFileWriter::OpenTemporary(const struct stat* replaced)
{
    const qsizetype slash = m_target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : m_target.left(slash + 1);
    SweepFolderOnce(folder);
    // Unnamed first: a process that dies while it writes leaves nothing.
    m_fd = OpenUnnamedFile(folder, 0666);
    m_unnamed = m_fd >= 0;
    // Else a short hidden name in the target's folder: a long target name
    // leaves no room for a suffix.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temp = TemporaryPathIn(folder);
        m_fd = ::open(NativePath(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        Fail(errno);
        m_temp.clear();
        m_target.clear();
        return false;
    }
    if (replaced == nullptr)
        return true;
    // The replacement keeps the owner and permissions of the file it replaces;
    // the owner first, as a change of owner clears the set-id bits.
    if (!KeepOwner(m_fd, *replaced) || ::fchmod(m_fd, replaced->st_mode & 07777) != 0) {
        Fail(errno);
        Abandon();
        return false;
    }
    return true;
}

std::FILE* CSafeFileWriter::Stream()
{
    if (m_stream == nullptr && m_fd >= 0) {
        // Over the writer's own functions, so that a failed write keeps its
        // errno as the reason (a full disk is told as such, not as a failure
        // of unknown cause found later at the flush).
        const cookie_io_functions_t functions{nullptr, StreamWrite, StreamSeek, StreamClose};
        m_stream = ::fopencookie(this, "wb", functions);
    }
    return m_stream;
}

ssize_t CSafeFileWriter::StreamWrite(void* cookie, const char* data, size_t size)
{
    auto* writer = static_cast<CSafeFileWriter*>(cookie);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(writer->m_fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            writer->Fail(n < 0 ? errno : ENOSPC);
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int CSafeFileWriter::StreamSeek(void* cookie, off64_t* offset, int whence)
{
    const off64_t at = ::lseek64(static_cast<CSafeFileWriter*>(cookie)->m_fd, *offset, whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int CSafeFileWriter::StreamClose(void* cookie)
{
    return ::close(static_cast<CSafeFileWriter*>(cookie)->m_fd);
}

bool CSafeFileWriter::Write(const void* data, std::size_t size)
{
    if (m_fd < 0 || m_stream != nullptr) {
        m_failed = true;
        return Fail(EBADF);
    }
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = true;
            return Fail(n < 0 ? errno : ENOSPC);  // nothing taken: no room left
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CSafeFileWriter::FlushHandle(bool durable)
{
    bool ok = true;
    // Each step keeps its errno as the reason when it is the first to fail.
    const auto step = [this, &ok](bool succeeded) {
        if (!succeeded && ok)
            Fail(errno != 0 ? errno : EIO);
        ok = succeeded && ok;
    };
    errno = 0;
    if (m_stream != nullptr)
        step(std::fflush(m_stream) == 0 && !std::ferror(m_stream));
    if (m_fd >= 0)
        step(!durable || ::fsync(m_fd) == 0);
    return ok;
}

bool CSafeFileWriter::CloseHandle(bool durable)
{
    bool ok = FlushHandle(durable);
    if (m_stream != nullptr) {
        if (std::fclose(m_stream) != 0 && ok)
            ok = Fail(errno != 0 ? errno : EIO);
    } else if (m_fd >= 0 && ::close(m_fd) != 0 && ok) {
        ok = Fail(errno != 0 ? errno : EIO);
    }
    m_stream = nullptr;
    m_fd = -1;
    return ok;
}

bool CSafeFileWriter::NameUnnamed()
{
    // A new file takes its name at once, and never another's.
    if (NameUnnamedFile(m_fd, NativePath(m_target)))
        return true;
    if (errno != EEXIST)
        return Fail(errno);
    // It replaces a file: a hidden name first, then the rename below.
    const qsizetype slash = m_target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : m_target.left(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temp = TemporaryPathIn(folder);
        if (NameUnnamedFile(m_fd, NativePath(m_temp)))
            return true;
        if (errno != EEXIST)
            break;
    }
    m_temp.clear();
    return Fail(errno);
}

bool CSafeFileWriter::Commit(bool durable)
{
    if (m_fd < 0)
        return false;
    // A device written in place has nothing to force to a disk.
    const bool inPlace = m_temp.isEmpty() && !m_unnamed;
    bool ok = !m_failed && FlushHandle(durable && !inPlace);
    if (ok && m_unnamed)
        ok = NameUnnamed();
    ok = CloseHandle(false) && ok;
    if (!ok || m_failed) {
        Abandon();
        return false;
    }
    if (!m_temp.isEmpty()) {
        if (::rename(NativePath(m_temp).constData(), NativePath(m_target).constData()) != 0) {
            Fail(errno);
            Abandon();
            return false;
        }
        m_temp.clear();
    }
    if (durable && !inPlace)
        SyncFolderOf(m_target);
    m_unnamed = false;
    m_target.clear();
    return true;
}

void CSafeFileWriter::Abandon()
{
    CloseHandle(false);
    // An unnamed file goes with its handle.
    if (!m_temp.isEmpty())
        ::unlink(NativePath(m_temp).constData());
    m_temp.clear();
    m_unnamed = false;
    m_target.clear();
}

QString FileWriteErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("書き込みが許可されていません。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EISDIR:
        return QStringLiteral("同じ名前のフォルダーがあります。");
    case 0:
        return QStringLiteral("原因は分かりません。");
    default:
        return qt_error_string(error);
    }
}

int LastFileWriteError()
{
    return t_lastWriteError;
}

bool IsDiskFullError(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool MayWriteExistingFile(const QString& path, const struct stat& st)
{
    return (st.st_mode & 0222) != 0 && ::access(NativePath(path).constData(), W_OK) == 0;
}

void RemoveStaleTemporaryFiles(const QString& folder)
{
    const QByteArray native = NativePath(folder.isEmpty() ? QStringLiteral(".") : folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(native.constData()), ::closedir);
    if (!dir)
        return;
    const int fd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const pid_t pid = TemporaryFileOwner(PathFromNative(entry->d_name));
        if (pid <= 0 || pid == ::getpid())
            continue;
        // Only a process that is surely gone: one of another user answers EPERM.
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st { };
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(fd, entry->d_name, 0);
    }
}
