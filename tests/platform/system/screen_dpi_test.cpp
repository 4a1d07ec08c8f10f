// The screen's resolution as the desktop sets it: the Xft.dpi resource, else
// the physical size of a high-density screen, else 96.
#include "platform/system/screen_dpi.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenDpi, FromTheResourceDatabase)
{
    const struct {
        const char* database;
        int dpi;
    } cases[] = {
        {"Xft.dpi:\t96\n", 96},
        {"Xft.dpi:\t144\n", 144},
        {"Xft.dpi:\t192\n", 192},
        {"Xft.dpi: 192\n", 192},  // a space, as a hand-written file has it
        {"Xft.dpi:192", 192},     // no line end
        {"  Xft.dpi  :  120  \n", 120},
        {"Xft.dpi:\t192.0\n", 192},
        {"Xft.dpi:\t110.4\n", 110},
        {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192},  // merged later: the later line wins
        {"", 0},
        {"Xft.antialias:\t1\nXft.hinting:\t1\n", 0},
        {"Xcursor.dpi:\t192\n", 0},  // another program's resource
        {"! Xft.dpi:\t192\n", 0},    // a comment
        {"Xft.dpi:\n", 0},
        {"Xft.dpi:\tlarge\n", 0},
        {"Xft.dpi:\t192px\n", 0},
        {"Xft.dpi:\t0\n", 0},
        {"Xft.dpi:\t-192\n", 0},
        {"Xft.dpi:\t47\n", 0},
        {"Xft.dpi:\t48\n", 48},
        {"Xft.dpi:\t960\n", 960},
        {"Xft.dpi:\t961\n", 0},
        {"Xft.dpi:\t1e9\n", 0},
        {"Xft.dpi:\tnan\n", 0},
        {"Xft.dpi:\t192\nXft.dpi:\tbroken\n", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DpiFromResourceDatabase(QByteArray(c.database)), c.dpi) << c.database;
}

TEST(ScreenDpi, FromThePhysicalSize)
{
    const struct {
        QSize pixels;
        QSizeF millimetres;
        int dpi;
    } cases[] = {
        {{1920, 1080}, {508, 286}, 96},   // what a virtual server reports: 96 dpi
        {{1920, 1080}, {527, 296}, 96},   // a 24-inch monitor
        {{2560, 1440}, {597, 336}, 96},   // 27 inches: 109 dpi, not dense enough
        {{3840, 2160}, {344, 194}, 192},  // a 15.6-inch 4K laptop: 283 dpi
        {{3840, 2160}, {508, 285}, 192},  // 192 dpi
        {{3840, 2160}, {597, 336}, 96},   // a 27-inch 4K monitor: 163 dpi
        {{1920, 1080}, {160, 90}, 96},    // an aspect ratio given as a size (projectors): too few rows
        {{1920, 1200}, {0, 0}, 96},       // the server does not know
        {{3840, 2160}, {-1, 194}, 96},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DpiFromPhysicalSize(c.pixels, c.millimetres), c.dpi)
            << c.pixels.width() << "x" << c.pixels.height() << " " << c.millimetres.width() << "mm";
}

}  // namespace
