// The files the program writes before they get their final name. A new file
// starts without a name where the file system allows it (O_TMPFILE): when
// the process dies meanwhile, the system frees it and nothing is left in the
// folder. Elsewhere, and for the moment between naming and replacing an
// existing file, it has a hidden name that carries the writer's process id,
// so that a later run can tell a dead writer's leftover and remove it
// (RemoveStaleTemporaryFiles, safe_file_writer.h).
//
// Safe on any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// A new unnamed file in folder, open for writing; -1 (errno set) when the
// file system makes none.
int OpenUnnamedFile(const QString& folder, mode_t mode);
// Gives the unnamed file open as fd the name path; false (errno set) when
// that fails, EEXIST when the name is taken: nothing is ever replaced.
bool NameUnnamedFile(int fd, const QByteArray& path);
// A free-looking hidden temporary path in the folder of folderPrefix (a
// folder ending with '/', or empty for the working folder):
// ".kestrel-<pid>-<n>.part".
QString TemporaryPathIn(const QString& folderPrefix);
// The process id in a temporary file's name; 0 when the name is not one.
pid_t TemporaryFileOwner(const QString& name);
