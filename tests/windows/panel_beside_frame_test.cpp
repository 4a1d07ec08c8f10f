#include "windows/panel_beside_frame.h"

#include <gtest/gtest.h>

TEST(PanelPlacement, StandsAtTheFramesLeftEdgeBelowTheModeBar)
{
    const RECT r = CalcPanelPlacement(RECT{100, 50, 900, 700}, 8, 74, 30, SIZE{168, 423});
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 154);
    EXPECT_EQ(r.right, 278);
    EXPECT_EQ(r.bottom, 577);
}
