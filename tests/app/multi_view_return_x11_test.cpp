// Leaving the multi view for clip mode and coming back with the mode bar's
// buttons, clicked by a person on a real X server: the folder it showed, its
// history, the thumbnail size and the size of the frame and the stage are
// as they were. (They are kept for the run only: no settings key holds them.)
#include "app/frame_globals.h"
#include "app/mode_bar.h"
#include "core/multi_control_messages.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/multi_view_state.h"
#include "multiview/thumbnail_list.h"
#include "res/dialog_280_mode_choice.h"
#include "tests/support/person_frame_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class MultiViewReturnX11 : public PersonFrameTest {
protected:
    void TearDown() override
    {
        g_nAppMode = 1;
        PersonFrameTest::TearDown();
    }
    // A click on the mode bar's button, then the mode it switches to.
    bool ClickModeButton(int id, int mode)
    {
        CWnd* button = m_frame->Find<CDlgModeChoice>()->GetDlgItem(id);
        RECT r{};
        button->GetClientRect(&r);
        m_person.ClickAt(ScreenPointOf(*button, QPoint(r.right / 2, r.bottom / 2)));
        return PumpUntil([&] { return g_nAppMode == mode; });
    }
    static SIZE SizeOf(const CWnd& w)
    {
        RECT r{};
        w.GetWindowRect(&r);
        return SIZE{r.right - r.left, r.bottom - r.top};
    }
};

TEST_F(MultiViewReturnX11, TheFolderItsHistoryTheThumbnailSizeAndTheWindowsSurviveClipMode)
{
    ASSERT_TRUE(ShowAndWaitMapped(*m_frame));
    ASSERT_TRUE(WaitUntilPlaced(*m_frame));
    QStringList folders;
    for (const char* name : {"first", "second"}) {
        folders << m_dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QDir().mkpath(folders.back()));
        ASSERT_TRUE(PatternImage(40, 30).save(folders.back() + QStringLiteral("/p.png")));
    }
    ScriptedMessageBoxes firstRun;  // the first multi view of a run asks for a folder
    ASSERT_TRUE(ClickModeButton(IDC_MODE_TO_MULTI, 2));
    auto* panel = m_frame->Find<CDlgMultiControlWindow>();
    auto* stage = m_frame->Find<CDlgMultiViewStage>();
    ASSERT_TRUE(panel && stage);
    for (const QString& folder : folders) {
        ASSERT_TRUE(panel->SwitchToFolder(folder, false, false));
        ASSERT_TRUE(PumpUntil([&] { return stage->List().GetFolder() == folder; }));
    }
    panel->SendMessage(WM_MULTICTL_STEP_THUMB_SIZE, 1);
    panel->SendMessage(WM_MULTICTL_STEP_THUMB_SIZE, 1);
    const int thumbSize = GetMultiViewState().thumbSize;
    ASSERT_EQ(thumbSize, kThumbSizeMin + 8);
    PumpQueued();
    const SIZE frame = SizeOf(*m_frame);
    const SIZE stageSize = SizeOf(*stage);

    ASSERT_TRUE(ClickModeButton(IDC_MODE_TO_CLIP, 1));
    EXPECT_TRUE(PumpUntil([&] { return !stage->IsWindowVisible(); }));
    ASSERT_TRUE(ClickModeButton(IDC_MODE_TO_MULTI, 2));
    EXPECT_TRUE(PumpUntil([&] { return stage->IsWindowVisible() != FALSE; }));
    PumpQueued();

    EXPECT_EQ(m_frame->Find<CDlgMultiViewStage>(), stage);
    EXPECT_EQ(stage->List().GetFolder(), folders[1]);
    EXPECT_EQ(stage->List().GetFileCount(), 1);
    EXPECT_EQ(panel->History(0), folders[1]);
    EXPECT_EQ(panel->History(1), folders[0]);
    EXPECT_EQ(GetMultiViewState().thumbSize, thumbSize);
    const SIZE frameAgain = SizeOf(*m_frame);
    const SIZE stageAgain = SizeOf(*stage);
    EXPECT_EQ(frameAgain.cx, frame.cx);
    EXPECT_EQ(frameAgain.cy, frame.cy);
    EXPECT_EQ(stageAgain.cx, stageSize.cx);
    EXPECT_EQ(stageAgain.cy, stageSize.cy);
}

}  // namespace
