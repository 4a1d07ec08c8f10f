// Which monitor a window belongs to, and whether it shows on any.
#include "platform/window/monitors.h"

#include <gtest/gtest.h>

namespace {

// The primary on the right, as the test desktops have it too.
const std::vector<RECT> kMonitors{RECT{1920, 0, 3840, 1080}, RECT{0, 0, 1920, 1080}};

TEST(Monitors, MonitorHoldingMost)
{
    struct Case {
        const char* name;
        RECT rect;
        int monitor;
    };
    const Case cases[] = {
        {"wholly on the left", {100, 100, 900, 700}, 1},
        {"wholly on the right", {2000, 100, 2800, 700}, 0},
        {"top-left corner on the left, most on the right", {1800, 100, 2800, 700}, 0},
        {"most on the left", {1000, 100, 2000, 700}, 1},
        {"straddling evenly: the first (primary)", {1420, 100, 2420, 700}, 0},
        {"below the left monitor: the nearest", {300, 1500, 600, 1700}, 1},
        {"right of everything: the nearest", {5000, 100, 5100, 200}, 0},
        {"empty, inside the left monitor", {500, 500, 500, 500}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonitorHoldingMost(kMonitors, c.rect), c.monitor) << c.name;
    EXPECT_EQ(MonitorHoldingMost({}, RECT{0, 0, 10, 10}), -1);
}

TEST(Monitors, LiesOnAnyMonitor)
{
    EXPECT_TRUE(LiesOnAnyMonitor(kMonitors, RECT{2000, 100, 2800, 700}));
    EXPECT_TRUE(LiesOnAnyMonitor(kMonitors, RECT{-100, -100, 1, 1}));       // a corner on the left one
    EXPECT_FALSE(LiesOnAnyMonitor(kMonitors, RECT{-100, 100, 0, 700}));     // right edge at the left edge
    EXPECT_FALSE(LiesOnAnyMonitor(kMonitors, RECT{3841, 100, 4000, 700}));  // beyond the right one
    EXPECT_FALSE(LiesOnAnyMonitor({}, RECT{0, 0, 10, 10}));
}

TEST(Monitors, KeepInsideMovesOnlyAsFarAsItTakes)
{
    const RECT work{1920, 0, 3840, 1040};
    EXPECT_EQ(KeepInside(POINT{2000, 100}, SIZE{400, 300}, work), (POINT{2000, 100}));
    EXPECT_EQ(KeepInside(POINT{-500, 100}, SIZE{400, 300}, work), (POINT{1920, 100}));
    EXPECT_EQ(KeepInside(POINT{3700, 900}, SIZE{400, 300}, work), (POINT{3440, 740}));
    // Larger than the work area: its top-left corner stays reachable.
    EXPECT_EQ(KeepInside(POINT{3000, 500}, SIZE{2500, 1200}, work), (POINT{1920, 0}));
    EXPECT_EQ(KeepInside(POINT{-5, -5}, SIZE{10, 10}, RECT{}), (POINT{-5, -5}));
}

}  // namespace
