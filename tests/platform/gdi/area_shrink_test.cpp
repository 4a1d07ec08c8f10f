// Shrinking by area: every pixel against the exact mean of the source area
// it covers, next to Qt's smooth scaling of the same picture.
#include "platform/gdi/area_shrink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Noise, a gradient and hard edges: the fourth byte is left 0, as DIB memory leaves it.
QImage KnownPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = int(seed >> 24);
            const int edge = ((x / 3 + y / 2) % 2) ? 255 : 0;
            const int ramp = w > 1 ? x * 255 / (w - 1) : 0;
            row[x] = (std::uint32_t(noise) << 16) | (std::uint32_t(edge) << 8) | std::uint32_t(ramp);
        }
    }
    return image;
}

// The exact mean of one channel over the source area under target pixel (x, y).
double ExactMean(const QImage& src, const QRect& from, QSize to, int x, int y, int shift)
{
    const double sx = double(from.width()) / to.width();
    const double sy = double(from.height()) / to.height();
    const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
    double sum = 0;
    for (int j = int(y0); j < int(std::ceil(y1)); ++j) {
        const double hy = std::min<double>(y1, j + 1) - std::max<double>(y0, j);
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(from.top() + j)) + from.left();
        for (int i = int(x0); i < int(std::ceil(x1)); ++i) {
            const double wx = std::min<double>(x1, i + 1) - std::max<double>(x0, i);
            sum += wx * hy * ((row[i] >> shift) & 0xFF);
        }
    }
    return sum / (sx * sy);
}

struct Deviation {
    double largest = 0;
    double mean = 0;
};

// How far the pixels of `part` of `shown` lie from the exact means.
Deviation FromExact(const QImage& src, const QRect& from, const QImage& shown, const QRect& part)
{
    Deviation d;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QRgb p = shown.pixel(part.left() + x, part.top() + y);
            for (int shift : {0, 8, 16}) {
                const double off =
                    std::abs(((p >> shift) & 0xFF) - ExactMean(src, from, part.size(), x, y, shift));
                d.largest = std::max(d.largest, off);
                d.mean += off;
            }
        }
    }
    d.mean /= 3.0 * part.width() * part.height();
    return d;
}

TEST(AreaShrink, EveryPixelIsTheAreaMeanAndNoFurtherFromItThanQtsSmoothScaling)
{
    struct Case {
        QSize source;
        QRect from;
        QRect onto;  // on a target of 20 more pixels each way, grey
    };
    const Case cases[] = {
        {{2, 1}, {0, 0, 2, 1}, {3, 4, 1, 1}},                   // two pixels into one
        {{7, 5}, {0, 0, 7, 5}, {0, 0, 3, 2}},                   // uneven shares
        {{300, 40}, {10, 5, 250, 30}, {7, 2, 250, 11}},         // height only, from a part
        {{1000, 9}, {0, 0, 1000, 9}, {1, 1, 3, 2}},             // many pixels under one
        {{1920, 1080}, {0, 0, 1920, 1080}, {4, 6, 1650, 929}},  // a screen into the stage's view
        {{8, 9000}, {0, 0, 8, 9000}, {0, 0, 8, 8999}},          // a share that rounds to nothing
    };
    for (const Case& c : cases) {
        const QImage src = KnownPicture(c.source.width(), c.source.height());
        QImage target(c.onto.right() + 21, c.onto.bottom() + 21, QImage::Format_RGB32);
        target.fill(0xFF808080u);
        const QImage before = target.copy();
        ASSERT_TRUE(ShrinkByArea(src, c.from, target, c.onto)) << c.onto.width();
        const Deviation ours = FromExact(src, c.from, target, c.onto);
        EXPECT_LE(ours.largest, 1.0) << c.onto.width();
        const QImage qt =
            src.copy(c.from).scaled(c.onto.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(ours.mean, FromExact(src, c.from, qt, qt.rect()).mean + 1e-9) << c.onto.width();
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const QRgb p = target.pixel(x, y);
                if (c.onto.contains(x, y))
                    ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
                else
                    ASSERT_EQ(p, before.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(AreaShrink, RefusesWhatItCannotShrinkAndWritesNothing)
{
    const QImage src = KnownPicture(40, 30);
    QImage target(60, 60, QImage::Format_RGB32);
    target.fill(0xFF808080u);
    const QImage before = target.copy();
    EXPECT_FALSE(ShrinkByArea(src, QRect(0, 0, 40, 30), target, QRect(0, 0, 41, 10)));   // wider
    EXPECT_FALSE(ShrinkByArea(src, QRect(0, 0, 40, 30), target, QRect(0, 0, 10, 31)));   // taller
    EXPECT_FALSE(ShrinkByArea(src, QRect(5, 0, 40, 30), target, QRect(0, 0, 10, 10)));   // outside the source
    EXPECT_FALSE(ShrinkByArea(src, QRect(0, 0, 40, 30), target, QRect(55, 0, 10, 10)));  // outside the target
    EXPECT_FALSE(ShrinkByArea(
        src.convertToFormat(QImage::Format_RGB888), QRect(0, 0, 40, 30), target, QRect(0, 0, 10, 10)));
    EXPECT_FALSE(ShrinkByArea(target, QRect(0, 0, 40, 30), target, QRect(0, 0, 10, 10)));  // onto itself
    EXPECT_EQ(target, before);
}

}  // namespace
