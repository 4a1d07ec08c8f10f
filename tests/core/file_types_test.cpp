#include "core/file_types.h"

#include <gtest/gtest.h>

TEST(FileTypes, ExtensionTable)
{
    struct Case {
        const char* path;
        ImageFileType type;
        ImageFileKind kind;
        ImageTypeFlag flag;
    };
    const Case cases[] = {
        {"/p/a.bmp", ImageFileType::Bmp, kImageKindBmp, kImageFlagBmp},
        {"/p/a.JPEG", ImageFileType::Jpeg, kImageKindJpeg, kImageFlagJpeg},
        {"/p/a.Jpg", ImageFileType::Jpeg, kImageKindJpeg, kImageFlagJpeg},
        {"a.tif", ImageFileType::Tiff, kImageKindTiff, kImageFlagTiff},
        {"a.TIFF", ImageFileType::Tiff, kImageKindTiff, kImageFlagTiff},
        {"a.gif", ImageFileType::Gif, kImageKindGif, kImageFlagGif},
        {"a.png", ImageFileType::Png, kImageKindPng, kImageFlagPng},
        {"a.jpe", ImageFileType::None, kImageKindNone, kImageFlagNone},
        {"/photo.old/readme", ImageFileType::None, kImageKindNone, kImageFlagNone},
        {"/photo.png/readme", ImageFileType::None, kImageKindNone, kImageFlagNone},
        {"noext", ImageFileType::None, kImageKindNone, kImageFlagNone},
        {"a.png.", ImageFileType::None, kImageKindNone, kImageFlagNone},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(GetImageTypeOfPath(path), c.type) << c.path;
        EXPECT_EQ(GetImageTypeFromPath(path), c.kind) << c.path;
        EXPECT_EQ(GetImageTypeFlagFromPath(path), c.flag) << c.path;
    }
    // Only ASCII letters fold: a full-width "ｐｎｇ" is not an extension of ours.
    EXPECT_EQ(GetImageTypeFromExtension(QStringLiteral("ＰＮＧ")), ImageFileType::None);
}

TEST(FileTypes, ExtensionIsTheTextAfterTheLastDotOfThePath)
{
    EXPECT_EQ(GetFileExtension(QStringLiteral("/photo.old/readme")), QStringLiteral("old/readme"));
    EXPECT_EQ(GetFileExtension(QStringLiteral("/a/b")), QString());
    EXPECT_EQ(GetFileExtension(QStringLiteral("x.tar.gz")), QStringLiteral("gz"));
    const QString longName = QString(600, u'a') + QStringLiteral(".png");
    EXPECT_EQ(GetFileExtension(longName), QStringLiteral("png"));
}
