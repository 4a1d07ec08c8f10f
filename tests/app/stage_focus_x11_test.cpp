// Esc ends a range selection right after the button that started it, with
// the buttons pressed and Esc typed through the real X server: the button's
// window had the focus a moment before, yet the stage takes it as the
// selection starts.
#include "clip/clip_history_dialog.h"
#include "clip/control_panel.h"
#include "clip/view_stage.h"
#include "core/app_state_queries.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"
#include "res/dialog_199_clip_history.h"
#include "res/frame_command_ids.h"
#include "tests/support/person_frame_fixture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class StageFocusX11 : public PersonFrameTest {
protected:
    void SetUp() override
    {
        PersonFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ShowOnStage(PatternImage(240, 180));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ShowAndWaitMapped(Panel()));
    }

    // The middle of a control on the screen.
    static QPoint Middle(CWnd& dialog, int id)
    {
        CWnd* control = dialog.GetDlgItem(id);
        EXPECT_NE(control, nullptr) << "control " << id;
        if (!control)
            return {};
        RECT r{};
        control->GetClientRect(&r);
        return ScreenPointOf(*control, QPoint(r.right / 2, r.bottom / 2));
    }
    bool StageHasTheFocus() const
    {
        const QWidget* stage = m_frame->Find<CDlgViewStage>()->GetWidget();
        const QWidget* focus = QApplication::focusWidget();
        return stage->window()->isActiveWindow() && focus && (focus == stage || stage->isAncestorOf(focus));
    }
    // Esc from the keyboard, then the stage leaves the selection.
    void EscEndsTheSelection()
    {
        ASSERT_TRUE(IsClipSelecting());
        EXPECT_TRUE(PumpUntil([&] { return StageHasTheFocus(); }, kDeadlineMs))
            << "the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "nothing");
        m_person.Key("Escape");
        EXPECT_TRUE(PumpUntil([] { return !IsClipSelecting(); }, kDeadlineMs)) << "Esc left the range on";
    }
};

TEST_F(StageFocusX11, EscEndsTheTwoClickRangeRightAfterItsButton)
{
    // The panel is the active window as the person clicks its button.
    ASSERT_TRUE(ClickToActivate(m_person, Panel(), QPoint(2, 2)));
    m_person.ClickAt(Middle(Panel(), IDC_PANEL_TWO_CLICK_RANGE));
    ASSERT_TRUE(PumpUntil([] { return IsClickClipActive() != 0; }, kDeadlineMs));
    EscEndsTheSelection();
}

TEST_F(StageFocusX11, AWheelNotchOverTheStageInTheBackgroundZoomsAndGivesItTheFocus)
{
    ASSERT_TRUE(ClickToActivate(m_person, Panel(), QPoint(2, 2)));
    const RECT v = Stage().ViewRectangle();
    m_person.GlideTo(ScreenPointOf(Stage(), QPoint((v.left + v.right) / 2, (v.top + v.bottom) / 2)));
    m_person.Wheel(1);
    EXPECT_TRUE(PumpUntil([&] { return Stage().Zoom().IsZoomedOrPart(); }, kDeadlineMs)) << "no zoom";
    EXPECT_TRUE(PumpUntil([&] { return StageHasTheFocus(); }, kDeadlineMs)) << "the stage has no focus";
}

TEST_F(StageFocusX11, EscEndsTheFixedRangeRightAfterTheHistoryDialogsButton)
{
    AppSettings.*kClipRectMembers[0] = RECT{10, 10, 89, 69};
    bool clicked = false;
    QTimer person;
    person.setInterval(50);
    QObject::connect(&person, &QTimer::timeout, [&] {
        CDlgClipHistory* history = m_frame->Find<CDlgClipHistory>();
        if (clicked || !history || !ShowAndWaitMapped(*history))
            return;
        clicked = true;
        person.stop();
        m_person.ClickAt(Middle(*history, ClipHistorySelectId(0)));
        PumpUntil([&] { return history->IsDlgButtonChecked(ClipHistorySelectId(0)) == 1; }, kDeadlineMs);
        m_person.ClickAt(Middle(*history, IDC_CLIP_HISTORY_CLOSE_FIXED));
        // A dialog that did not take the click is closed, so the test ends.
        QTimer::singleShot(kDeadlineMs, history->GetWidget(), [history] { history->EndDialog(IDCANCEL); });
    });
    person.start();
    m_frame->SendMessage(WM_FRAME_OPEN_CLIP_HISTORY);
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(PumpUntil([] { return IsWheelClipActive() != 0; }, kDeadlineMs));
    EscEndsTheSelection();
}

}  // namespace
