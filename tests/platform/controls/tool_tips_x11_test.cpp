// Tool tips on a real display: the pointer resting on a tool starts the tip
// control's own initial delay (the test ends it itself rather than waiting),
// the tip shows when it ends and leaves with the pointer.
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/window/pointer_position.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/pump_until.h"

#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

constexpr int kTool = 1001;
const DialogControl kControls[] = {
    {ControlKind::PushButton, kTool, u"道具", 0, 20, 20, 120, 40},
};
const DialogTemplate kTemplate{901, u"ヒント", WS_CAPTION, 0, 200, 100, kControls};

TEST(ToolTipsX11, TheTipShowsAfterTheControlsOwnDelayAndLeavesWithThePointer)
{
    if (!DesktopIsAvailable())
        GTEST_SKIP() << "needs a display";
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kTemplate));
    dialog.ShowWindow(SW_SHOW);
    CWnd* tool = dialog.GetDlgItem(kTool);
    ASSERT_TRUE(PumpUntil([&] { return tool->GetWidget()->isVisible(); }));
    CToolTipCtrl tips;
    tips.Create(&dialog);
    tips.AddTool(tool, QStringLiteral("道具の説明"));
    // Far longer than the desktop's own delay (700 ms): the test ends it itself.
    tips.SetDelayTime(TTDT_INITIAL, 20000);
    tips.SetDelayTime(TTDT_AUTOPOP, 60000);
    SetCursorPos(0, 0);
    PumpQueued();

    RECT r{};
    tool->GetWindowRect(&r);
    QTimer* delay = tips.DelayTimerForTesting();
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The pointer's arrival starts the control's own delay, and no tip comes before it ends.
    ASSERT_TRUE(PumpUntil([&] { return delay->isActive(); }));
    EXPECT_EQ(delay->interval(), 20000);
    PumpQueued();
    EXPECT_FALSE(QToolTip::isVisible());
    delay->start(0);
    ASSERT_TRUE(PumpUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("道具の説明"));

    SetCursorPos(0, 0);
    EXPECT_TRUE(PumpUntil([] { return !QToolTip::isVisible(); }));
    dialog.DestroyWindow();
}

}  // namespace
