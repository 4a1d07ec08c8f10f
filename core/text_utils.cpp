#include "core/text_utils.h"

#include "core/version.h"
#include "platform/system/kernel.h"

void AppendTimestamp(QString& buffer, int capacity, const SYSTEMTIME& t)
{
    const QString stamp = QString::asprintf(
        "%4d%02d%02d-%02d%02d%02d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    if (buffer.size() + stamp.size() < capacity)
        buffer += stamp;
}

void AppendTimestamp(QString& buffer, int capacity)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    AppendTimestamp(buffer, capacity, now);
}

void PadStringLeft(QString& text, QChar fill, int width)
{
    if (text.size() < width)
        text.prepend(QString(width - text.size(), fill));
}

QString FormatByteSize(ULONGLONG n)
{
    // The fractions are single precision on purpose: 1065 bytes read 1.07 KB.
    const auto ratio = [n](float unit) { return static_cast<double>(static_cast<float>(n) / unit); };
    if (n < 1000ull)
        return QString::asprintf("%d Byte", static_cast<int>(n));
    if (n < 10000ull)
        return QString::asprintf("%1.2f KB", ratio(1000.0f));
    if (n < 100000ull)
        return QString::asprintf("%2.1f KB", ratio(1000.0f));
    if (n < 1000000ull)
        return QString::asprintf("%d KB", static_cast<int>(n / 1000ull));
    if (n < 10000000ull)
        return QString::asprintf("%1.2f MB", ratio(1000000.0f));
    if (n < 100000000ull)
        return QString::asprintf("%2.1f MB", ratio(1000000.0f));
    if (n < 1000000000ull)
        return QString::asprintf("%d MB", static_cast<int>(n / 1000000ull));
    return QString::asprintf("%1.2f GB", ratio(1000000000.0f));
}

QString FormatAppTitle()
{
    return QString::asprintf("%s Ver.%d.%02d", "Kestrel", kVersionMajor, kVersionMinor);
}
