// Writes a file so that a failure never leaves a half-written file behind and
// never destroys the file it was to replace: the bytes go to a new file in the
// same folder, unnamed where the file system allows it (else hidden), which
// takes the target's place only when every write and the close succeeded; a
// process killed meanwhile leaves the target as it was (temporary_files.h). A link is followed to the file it
// names (created when it does not exist yet), a replaced file keeps its permissions and, where the process
// may set them, its owner and group, and a file that may not be written is not replaced. A failure keeps its
// reason (Error) so that the caller can tell the user why. Serves the image writers and the settings file.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdio>
#include <sys/types.h>

struct stat;

class CSafeFileWriter {
public:
    // What Open does when the path names something that is not a regular file
    // (a device such as /dev/full). A folder or a disk is always refused.
    enum class OtherTargets {
        WriteInPlace,  // written directly, never removed
        Refuse,
    };

    CSafeFileWriter() = default;
    ~CSafeFileWriter();
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // false when the file cannot be created (or is refused).
    bool Open(const QString& path, OtherTargets others = OtherTargets::WriteInPlace);
    int Handle() const { return m_fd; }
    // A stdio stream over the handle (for libraries that write through one);
    // null when it cannot be made. Commit and Abandon close it.
    std::FILE* Stream();
    bool Write(const void* data, std::size_t size);
    // Closes and puts the file in place; false (and nothing left behind) when
    // a flush, the close or the rename fails. durable also forces the data and
    // the rename to the disk before returning.
    bool Commit(bool durable = false);
    // Closes and removes what was written.
    void Abandon();
    // Marks the written data as failed: Commit will then refuse.
    void SetFailed() { m_failed = true; }
    // The errno of the first failure since Open (EISDIR for a folder, EACCES
    // for a file that may not be written, ENOTSUP for a refused device); 0
    // when nothing failed or the caller marked the failure (SetFailed).
    int Error() const { return m_error; }

private:
    // The stream's functions (fopencookie): written straight to the handle.
    static ssize_t StreamWrite(void* cookie, const char* data, size_t size);
    static int StreamSeek(void* cookie, off64_t* offset, int whence);
    static int StreamClose(void* cookie);

    bool OpenInPlace();
    // replaced: the file replaced, or null for a new file.
    bool OpenTemporary(const struct stat* replaced);
    // Flushes the stream (and with durable forces the data to the disk).
    bool FlushHandle(bool durable);
    bool CloseHandle(bool durable);
    // Gives the unnamed file its name: the target's, or a hidden one when
    // the target exists (renamed over it afterwards).
    bool NameUnnamed();
    // Keeps error as the reason unless an earlier failure gave one; false.
    bool Fail(int error);

    int m_fd = -1;
    std::FILE* m_stream = nullptr;
    QString m_target;
    QString m_temp;          // the hidden name, when the file has one yet
    bool m_unnamed = false;  // the file has no name yet (O_TMPFILE)
    bool m_failed = false;
    int m_error = 0;
};

// The reason (errno) of the first failure of the writer last opened on this
// thread; 0 when it has not failed. Lets a saver that reports only success
// or failure be asked why afterwards.
int LastFileWriteError();
// ENOSPC, EDQUOT or EFBIG: the disk (or the user's share of it) is full.
bool IsDiskFullError(int error);

// Whether an existing file may be written over: it has a write permission
// bit and the process may write it. The process's own rights alone do not
// decide: root may write anything, yet a file without any write bit is left
// alone by every writer of the program.
bool MayWriteExistingFile(const QString& path, const struct stat& st);

// Removes the temporary files that writers of processes no longer alive
// left in folder (a process killed during a write); those of live processes
// stay, as they may still become their target.
void RemoveStaleTemporaryFiles(const QString& folder);

// A short text for the user that says why a file could not be written:
// Japanese for the common causes (no permission, no space, a folder in the
// file's place), the system's text for the rest.
QString FileWriteErrorText(int error);
