// Paths cross between the system's bytes and the program's text without
// losing a byte: a name that is not UTF-8 comes back as the same bytes, and
// never as the name of another file (one with U+FFFD where the bad bytes were).
#include "platform/system/native_path.h"

#include <gtest/gtest.h>

namespace {

TEST(NativePath, EveryByteStringComesBackAsItself)
{
    const QByteArray cases[] = {
        "", "/home/u/photo.jpg",
        "/home/u/\xe5\x86\x99\xe7\x9c\x9f.jpg",  // 写真.jpg
        "\xf0\x9f\x93\xb7.png",                  // a character outside the basic plane
        "bad\xff\xfe.jpg", "\x80\x80.jpg",
        "\xed\xa0\x80.jpg",      // an encoded surrogate
        "\xc0\xaf.jpg",          // an overlong '/'
        "\xf4\x90\x80\x80.jpg",  // beyond U+10FFFF
        "\xe5\x86.jpg",          // a sequence cut short
        "\xf0\x9f\x93\xb7\xff",  // a valid character, then a bad byte
        "\xef\xbf\xbd.jpg",      // U+FFFD itself, written as UTF-8
    };
    for (const QByteArray& bytes : cases) {
        const QString path = PathFromNative(bytes);
        EXPECT_EQ(NativePath(path), bytes) << bytes.toHex().constData();
    }
}

TEST(NativePath, LookAlikeNamesStayApartAndShowAlike)
{
    const QString undecoded = PathFromNative("bad\xff\xfe.jpg");
    const QString replaced = PathFromNative("bad\xef\xbf\xbd\xef\xbf\xbd.jpg");
    EXPECT_NE(undecoded, replaced);
    EXPECT_TRUE(HasUndecodedBytes(undecoded));
    EXPECT_FALSE(HasUndecodedBytes(replaced));
    EXPECT_EQ(DisplayPath(undecoded), replaced);
    EXPECT_EQ(PathFromNative("/home/u/\xe5\x86\x99.jpg"), QStringLiteral("/home/u/写.jpg"));
}

TEST(NativePath, TextThatStandsForNoBytesNamesNoFile)
{
    const QString cases[] = {
        QStringLiteral("a") + QChar(0) + QStringLiteral(".jpg"),  // the system would read "a"
        QStringLiteral("a") + QChar(0xD800) + QStringLiteral(".jpg"),
        QStringLiteral("a") + QChar(0xDC10) + QStringLiteral(".jpg"),
    };
    for (const QString& text : cases)
        EXPECT_TRUE(NativePath(text).isEmpty());
}

TEST(NativePath, FileUrlsCarryTheOwnBytes)
{
    EXPECT_EQ(FileUrlOf(PathFromNative("/tmp/a b\xff.jpg")), "file:///tmp/a%20b%FF.jpg");
    EXPECT_EQ(FileUrlOf(QStringLiteral("/tmp/写.jpg")), "file:///tmp/%E5%86%99.jpg");
}

}  // namespace
