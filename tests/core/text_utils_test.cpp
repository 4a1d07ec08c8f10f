#include "core/text_utils.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(TextUtils, FormatByteSizeInSinglePrecision)
{
    const std::pair<ULONGLONG, const char*> cases[] = {{0, "0 Byte"}, {999, "999 Byte"}, {1000, "1.00 KB"},
        {1065, "1.07 KB"}, {9999, "10.00 KB"}, {10000, "10.0 KB"}, {99950, "99.9 KB"}, {100000, "100 KB"},
        {999999, "999 KB"}, {1000000, "1.00 MB"}, {12345678, "12.3 MB"}, {123456789, "123 MB"},
        {1000000000, "1.00 GB"}, {4294967295ull, "4.29 GB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FormatByteSize(bytes), QString::fromUtf8(text)) << bytes;
}

TEST(TextUtils, TitleTimestampAndPadding)
{
    EXPECT_EQ(FormatAppTitle(), QStringLiteral("Kestrel Ver.1.00"));

    QString name = QStringLiteral("cap-");
    AppendTimestamp(name, 520, SYSTEMTIME{2024, 2, 4, 29, 7, 5, 9, 123});
    EXPECT_EQ(name, QStringLiteral("cap-20240229-070509"));
    QString now;
    AppendTimestamp(now, 520);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}$")).match(now).hasMatch())
        << qPrintable(now);
    QString small = QStringLiteral("abc");
    AppendTimestamp(small, 10);  // does not fit: unchanged
    EXPECT_EQ(small, QStringLiteral("abc"));

    QString padded = QStringLiteral("42");
    PadStringLeft(padded, u'0', 5);
    EXPECT_EQ(padded, QStringLiteral("00042"));
    PadStringLeft(padded, u'0', 3);
    EXPECT_EQ(padded, QStringLiteral("00042"));
}
