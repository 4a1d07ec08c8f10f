// A window reached through the interface it offers: the window the app state
// names answers for it; a stand-in that offers no such interface, a closed
// window and a missing one answer null.
#include "core/window_services.h"

#include <gtest/gtest.h>

namespace {

class Answers {
public:
    virtual ~Answers() = default;
    virtual int Answer() const = 0;
};

class Offering : public CWnd, public Answers {
public:
    int Answer() const override { return 42; }
};

class StandIn : public CWnd { };

bool Make(CWnd& w)
{
    return w.CreateEx(0, QStringLiteral("services"), WS_POPUP, RECT{0, 0, 40, 30}, nullptr, 0) != FALSE;
}

class OneStage : public AppStateSource {
public:
    HWND stage = nullptr;
    HWND Window(AppWindow w) const override { return w == AppWindow::ViewStage ? stage : nullptr; }
};

class WindowServicesGui : public testing::Test {
protected:
    void SetUp() override { SetAppStateSource(&windows); }
    void TearDown() override { SetAppStateSource(nullptr); }
    OneStage windows;
};

TEST_F(WindowServicesGui, TheNamedWindowAnswersThroughItsInterface)
{
    Offering offering;
    ASSERT_TRUE(Make(offering));
    windows.stage = offering.GetSafeHwnd();
    Answers* found = ServicesOf<Answers>(AppWindow::ViewStage);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Answer(), 42);
    EXPECT_EQ(ServicesOf<Answers>(AppWindow::Measure), nullptr);
    offering.DestroyWindow();
}

TEST_F(WindowServicesGui, NoAnswerFromAStandInAClosedWindowOrNone)
{
    EXPECT_EQ(ServicesOf<Answers>(AppWindow::ViewStage), nullptr);
    StandIn standIn;
    ASSERT_TRUE(Make(standIn));
    windows.stage = standIn.GetSafeHwnd();
    EXPECT_EQ(ServicesOf<Answers>(AppWindow::ViewStage), nullptr);
    standIn.DestroyWindow();

    Offering closed;
    ASSERT_TRUE(Make(closed));
    windows.stage = closed.GetSafeHwnd();
    closed.DestroyWindow();
    EXPECT_EQ(ServicesOf<Answers>(AppWindow::ViewStage), nullptr);
}

}  // namespace
