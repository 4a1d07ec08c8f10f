// Tool tips as a person meets them on the real X server: a tip shown over a
// control panel button goes when the pointer leaves the button, whether it
// glides off onto the stage, jumps away to the desktop or moves on to the
// next button.
#include "clip/control_panel.h"
#include "clip/control_panel_messages.h"
#include "clip/view_stage.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"
#include "tests/support/person_frame_fixture.h"

#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ToolTipX11 : public PersonFrameTest {
protected:
    void SetUp() override
    {
        PersonFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ShowAndWaitMapped(Panel()));
        ASSERT_TRUE(ShowAndWaitMapped(Stage()));
    }
    QPoint CentreOf(int id)
    {
        RECT r{};
        Panel().GetDlgItem(id)->GetWindowRect(&r);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    QString TipOf(int id) { return Panel().GetDlgItem(id)->GetWidget()->toolTip(); }
};

TEST_F(ToolTipX11, ATipGoesWhenThePointerLeavesItsButton)
{
    const int tool = IDC_PANEL_CAPTURE_FULL_SCREEN;
    const QString tip = TipOf(tool);
    ASSERT_FALSE(tip.isEmpty());
    RECT stage{};
    m_frame->Find<CDlgViewStage>()->GetWindowRect(&stage);
    // The screen's top-right corner, right of the frame: the desktop.
    const QPoint desktop(Desktop().grab.ScreenSize().cx - 3, 3);
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"glides onto the stage",
            [&] {
                m_person.GlideTo(QPoint((stage.left + stage.right) / 2, (stage.top + stage.bottom) / 2), 8);
            }},
        {"jumps to the desktop", [&] { m_person.MoveTo(desktop); }},
        {"moves on to the next button", [&] { m_person.GlideTo(CentreOf(IDC_PANEL_FIXED_MODE_DIALOG)); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        m_person.MoveTo(desktop);
        ASSERT_TRUE(PumpUntil([] { return !QToolTip::isVisible(); }, kDeadlineMs));
        m_person.GlideTo(CentreOf(tool));
        ASSERT_TRUE(PumpUntil([&] { return QToolTip::isVisible() && QToolTip::text() == tip; }, kDeadlineMs));
        w.leave();
        EXPECT_TRUE(
            PumpUntil([&] { return !QToolTip::isVisible() || QToolTip::text() != tip; }, kDeadlineMs));
    }
}

}  // namespace
