// Small text routines: time stamps, padding, byte sizes and the program title.
// Capacities count characters including the terminator, as the buffers of
// the callers do.
#pragma once

#include "platform/types/types.h"

#include <QString>

// Appends "YYYYMMDD-hhmmss" of the time given, or of the local time now.
void AppendTimestamp(QString& buffer, int capacity, const SYSTEMTIME& time);
void AppendTimestamp(QString& buffer, int capacity);

// Fills the front so that a shorter text is exactly width characters long.
void PadStringLeft(QString& text, QChar fill, int width);

// "999 Byte", "1.00 KB", "99.9 KB", "123 MB", "4.29 GB" (single precision).
QString FormatByteSize(ULONGLONG bytes);

// "Kestrel Ver.1.00": the frame's caption, by which the program also knows
// its own windows.
QString FormatAppTitle();
