// Raw file access: a thin read-only file object over POSIX handles, and the
// routines that measure and read whole files. Only regular files count: a
// folder has length 0 and cannot be opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class CRawFile {
public:
    CRawFile() = default;
    ~CRawFile();
    CRawFile(const CRawFile&) = delete;
    CRawFile& operator=(const CRawFile&) = delete;

    // Opens a regular file read-only; closes an open handle first.
    bool OpenRead(const QString& path);
    // Byte length of the open file; 0 when none is open.
    std::int64_t Length() const;
    // Reads up to count bytes (fewer only at the end of the file); false on
    // a failed read or when no file is open. LastCount() tells how many.
    bool Read(void* buffer, std::int64_t count);
    // True when nothing was open or the close succeeded.
    bool Close();

    int Handle() const { return m_handle; }
    std::int64_t LastCount() const { return m_lastCount; }

private:
    int m_handle = -1;
    std::int64_t m_lastCount = -1;
};

// Length of the regular file at path; 0 when it is absent, not a regular file
// or cannot be opened.
std::uint64_t GetFileSizeOfPath(const QString& path);

// Reads the file into buffer, at most capacity bytes. Returns 1 when the file
// was opened and read without error (bytesRead, when given, receives the count,
// which is below capacity only when the file is shorter), else 0.
int ReadFileToBuffer(
    const QString& path, void* buffer, std::int64_t capacity, std::int64_t* bytesRead = nullptr);

// The whole regular file, when it holds 1 to maxBytes bytes and reads
// without error (a file that shrank meanwhile gives what it still holds);
// nothing otherwise.
std::optional<QByteArray> ReadFileBytes(const QString& path, std::uint64_t maxBytes);
