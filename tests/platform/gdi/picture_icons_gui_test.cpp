// Pictures as icons: the same pixels, however often they are decoded or
// copied again, give the same icon, so the toolkit draws them from the cache
// it filled the first time instead of filling it once more.
#include "platform/gdi/picture_icons.h"

#include <gtest/gtest.h>

namespace {

QImage Picture(QRgb corner)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    picture.setPixel(0, 0, corner);
    return picture;
}

TEST(PictureIcons, TheSamePixelsGiveTheSameIconAndOtherPixelsAnother)
{
    const QIcon first = PictureIcon(Picture(qRgba(255, 0, 0, 255)));
    // Made again from scratch, as a toolbar built anew or another clip window makes it.
    const QIcon again = PictureIcon(Picture(qRgba(255, 0, 0, 255)));
    EXPECT_EQ(again.cacheKey(), first.cacheKey());

    const QIcon other = PictureIcon(Picture(qRgba(0, 255, 0, 255)));
    EXPECT_NE(other.cacheKey(), first.cacheKey());
    const QIcon otherFormat =
        PictureIcon(Picture(qRgba(255, 0, 0, 255)).convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(otherFormat.cacheKey(), first.cacheKey());
    EXPECT_TRUE(PictureIcon(QImage()).isNull());
}

TEST(PictureIcons, PicturesDrawnOnceDoNotMakeTheTableGrowWithoutEnd)
{
    for (int i = 0; i < 2000; ++i)
        PictureIcon(Picture(qRgba(i % 256, i / 256, 7, 255)));
    EXPECT_LE(KeptPictureIconCount(), 512);
    const QIcon last = PictureIcon(Picture(qRgba(1999 % 256, 1999 / 256, 7, 255)));
    EXPECT_FALSE(last.isNull());
    EXPECT_EQ(PictureIcon(Picture(qRgba(1999 % 256, 1999 / 256, 7, 255))).cacheKey(), last.cacheKey());
}

}  // namespace
