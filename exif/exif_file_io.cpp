#include "exif/exif_file_io.h"

#include "platform/system/native_path.h"
#include "platform/system/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ExifFileHandle::ExifFileHandle(const QString& path, int flags)
{
    // Non-blocking, so that a named pipe under a picture's name cannot hang
    // the open; anything but a regular file is refused, and a file without
    // any write bit is not opened for writing, whoever runs the program.
    const QByteArray native = NativePath(path);
    m_fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return;
    struct stat st { };
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || (writing && !MayWriteExistingFile(path, st)) ||
        ::fcntl(m_fd, F_SETFL, flags & O_ACCMODE) != 0)
        Close();
}

ExifFileHandle::~ExifFileHandle()
{
    Close();
}

bool ExifFileHandle::Close()
{
    if (m_fd < 0)
        return true;
    const int result = ::close(m_fd);
    m_fd = -1;
    return result == 0;
}
