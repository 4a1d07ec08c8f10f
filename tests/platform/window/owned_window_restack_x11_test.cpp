// An owned window shown before its owner was managed by the window manager
// (the frame's bars are shown as the frame is shown) stands above its owner
// once named as owned again, without leaving the screen on the way.
#include "platform/window/owned_window_restack.h"
#include "platform/window/window.h"
#include "platform/window/window_stacking.h"
#include "platform/x11/desktop_handles.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/x11_fixture_windows.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Counts the times a window is taken off the screen.
class OwnedWindowHides : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        hides += event->type() == QEvent::Hide;
        return false;
    }
};

bool OwnedStandsAboveOwner(HWND owned, HWND owner)
{
    for (HWND hwnd : OwnWindowsInZOrder()) {
        if (hwnd == owned)
            return true;
        if (hwnd == owner)
            return false;
    }
    return false;
}

TEST(OwnedWindowRestackX11, AnOwnedWindowShownBeforeItsOwnerEndsAboveItWithoutLeavingTheScreen)
{
    if (!DesktopIsAvailable() || !Desktop().windows.HasWindowManager())
        GTEST_SKIP() << "needs a display with a window manager";
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(
        0, QStringLiteral("owner"), WS_OVERLAPPED | WS_CAPTION, RECT{100, 100, 500, 400}, nullptr, 0));
    CWnd owned;
    ASSERT_TRUE(owned.CreateEx(0, QStringLiteral("owned"), WS_POPUP, RECT{120, 150, 220, 250}, &owner, 0));
    owned.ShowWindow(SW_SHOWNOACTIVATE);
    owner.ShowWindow(SW_SHOW);
    const QWidget* ownerWidget = owner.GetWidget();
    ASSERT_TRUE(WaitUntil([&] { return ownerWidget->frameGeometry() != ownerWidget->geometry(); }));

    OwnedWindowHides counter;
    owned.GetWidget()->installEventFilter(&counter);
    ASSERT_TRUE(KeepOwnedAboveOwner(owner.GetSafeHwnd(), {owned.GetSafeHwnd()}));
    EXPECT_TRUE(WaitUntil([&] { return OwnedStandsAboveOwner(owned.GetSafeHwnd(), owner.GetSafeHwnd()); }));
    // A raise of the owner by the window manager (a click on its frame) keeps it so.
    ASSERT_TRUE(Desktop().control.Raise(DesktopHandleOf(owner.GetSafeHwnd())));
    EXPECT_TRUE(WaitUntil([&] { return OwnedStandsAboveOwner(owned.GetSafeHwnd(), owner.GetSafeHwnd()); }));
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(owned.IsWindowVisible());
    owned.GetWidget()->removeEventFilter(&counter);
}

}  // namespace
