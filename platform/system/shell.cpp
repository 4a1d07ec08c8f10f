#include "platform/system/shell.h"

#include "platform/system/native_path.h"

#include <QProcess>
#include <sys/stat.h>

#include <mutex>
#include <optional>

namespace {

std::mutex g_hookMutex;
ShellOpenHook g_hook;

}  // namespace

namespace {

// The hook's answer when one is set.
std::optional<bool> Hooked(const QString& path)
{
    std::lock_guard lock(g_hookMutex);
    if (g_hook)
        return g_hook(path);
    return std::nullopt;
}

bool StartOpener(const QString& path)
{
    // An argument goes out as UTF-8: a name that is not UTF-8 goes as a
    // file URL, which carries its own bytes.
    const QString argument = HasUndecodedBytes(path) ? QString::fromLatin1(FileUrlOf(path)) : path;
    // Detached: the opener outlives neither our event loop nor our exit code.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {argument});
}

// The kind of what path names (S_IFREG, S_IFDIR, ...); 0 when nothing.
mode_t KindOf(const QString& path)
{
    struct stat st { };
    const QByteArray native = NativePath(path);
    return !native.isEmpty() && ::stat(native.constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

}  // namespace

bool ShellOpenDocument(const QString& path)
{
    if (const std::optional<bool> hooked = Hooked(path))
        return *hooked;
    return KindOf(path) == S_IFREG && StartOpener(path);
}

bool ShellExploreFolder(const QString& folder)
{
    if (const std::optional<bool> hooked = Hooked(folder))
        return *hooked;
    return KindOf(folder) == S_IFDIR && StartOpener(folder);
}

void SetShellOpenHookForTesting(ShellOpenHook hook)
{
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}
