// File names on Linux are bytes, not text: a name need not be UTF-8. The
// program's text is QString, so every path crosses between the two here and
// nowhere else, without losing a byte:
// - a byte that does not belong to a valid UTF-8 sequence becomes one
//   character U+DC80..U+DCFF (a lone low surrogate, which no decoded text
//   holds), and turns back into that same byte;
// - everything else is UTF-8 both ways.
// So a name read from a folder names the same file again when it is handed
// back, and never another file whose name merely looks alike (U+FFFD where
// the bad bytes were). Text that stands for no byte string (a NUL, a lone
// surrogate outside that range) gives an empty result, which names no file.
//
// Safe on any thread.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes the system takes for path; empty for text that stands for none.
QByteArray NativePath(const QString& path);
// The path for bytes the system gave.
QString PathFromNative(QByteArrayView bytes);

// True when the path holds bytes that are not UTF-8 (see above).
bool HasUndecodedBytes(const QString& path);
// The path as the user reads it: each undecoded byte shows as U+FFFD.
QString DisplayPath(const QString& path);

// A file URL ("file:///...") whose percent-encoding carries the path's
// own bytes; empty when the path stands for none.
QByteArray FileUrlOf(const QString& path);
