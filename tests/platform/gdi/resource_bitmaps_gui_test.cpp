// The program's bitmaps by resource id: the same picture under one id per
// icon scale, the larger one twice the size.
#include "platform/gdi/resource_bitmaps.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ResourceBitmaps, OneToOneButtonAtBothIconScales)
{
    const QImage small = ResourceBitmapImage(276);
    const QImage large = ResourceBitmapImage(341);
    ASSERT_EQ(small.size(), QSize(20, 20));
    ASSERT_EQ(large.size(), QSize(40, 40));
    for (const QImage& image : {small, large}) {
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(240, 240, 240))
            << "the button face shows around it";
        EXPECT_NE(image, QImage(image.size(), image.format())) << "something is drawn";
    }
    // The large one is the same picture: scaled down it is close to the small one.
    const QImage reduced = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int far = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            far += std::abs(qGray(reduced.pixel(x, y)) - qGray(small.pixel(x, y))) > 96;
    EXPECT_LE(far, 20);

    EXPECT_TRUE(ResourceBitmapImage(4712).isNull());
}

TEST(ResourceBitmaps, LoadedBitmapIsTheCallersToDelete)
{
    const HBITMAP bitmap = LoadResourceBitmap(341);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->image, ResourceBitmapImage(341));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(LoadResourceBitmap(4712), nullptr);
}

}  // namespace

TEST(ResourceBitmaps, PictureFilesReadAsTheToolkitReadsThem)
{
    QDirIterator files(QStringLiteral(KESTREL_TEST_DATA_DIR "/../../res"), {QStringLiteral("*.png")},
        QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const QImage expected(path);
        const QImage picture = LoadPictureFile(path);
        ASSERT_FALSE(picture.isNull()) << path.toStdString();
        ASSERT_EQ(
            picture.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
            << path.toStdString();
        ASSERT_EQ(picture.hasAlphaChannel(), expected.hasAlphaChannel()) << path.toStdString();
        ++read;
    }
    EXPECT_GT(read, 0);

    // A file cut short, and one that is not there.
    QTemporaryDir folder;
    QFile source(files.path() + QStringLiteral("/program_icon/kestrel_256.png"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile cut(folder.filePath(QStringLiteral("cut.png")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(source.read(source.size() / 2));
    cut.close();
    EXPECT_TRUE(LoadPictureFile(cut.fileName()).isNull());
    EXPECT_TRUE(LoadPictureFile(folder.filePath(QStringLiteral("none.png"))).isNull());
}
