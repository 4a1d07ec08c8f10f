// The main frame maximised by the window manager stays maximised across the
// switches between clip mode and the multi view: each mode's stage takes the
// frame's room instead of the frame shrinking around it, and the clip stage's
// zoom is still there on return.
#include "app/frame_globals.h"
#include "app/mode_bar.h"
#include "clip/view_stage.h"
#include "core/settings/app_settings.h"
#include "multiview/multi_view_stage.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_280_mode_choice.h"
#include "res/frame_command_ids.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/xtest_person.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class FrameModeSizeX11 : public FrameAppTest {
protected:
    void SetUp() override
    {
        if (!DesktopIsAvailable() || !Desktop().windows.HasWindowManager())
            GTEST_SKIP() << "needs an X display with a window manager";
        FrameAppTest::SetUp();
        AppSettings.ShowZoomDlg = 0;
        ASSERT_TRUE(ShowAndWaitMapped(*m_frame));
    }
    void TearDown() override
    {
        g_nAppMode = 1;
        if (m_frame)
            FrameAppTest::TearDown();
    }

    RECT FrameRect() const
    {
        RECT r{};
        m_frame->GetWindowRect(&r);
        return r;
    }
    // Maximised by the window manager: the frame covers the work area.
    bool Maximised() const
    {
        const QWidget* frame = m_frame->GetWidget();
        return m_frame->IsZoomed() && frame->screen() &&
            frame->frameGeometry() == frame->screen()->availableGeometry();
    }
    // The stage reaches near the frame's right and bottom edges.
    bool StageFillsTheFrame(CWnd& stage) const
    {
        RECT s{}, f = FrameRect();
        stage.GetWindowRect(&s);
        return stage.IsWindowVisible() && s.right > f.right - 40 && s.bottom > f.bottom - 80;
    }
    void Press(int button)
    {
        m_frame->Find<CDlgModeChoice>()->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    }
    // After a switch: the frame is left maximised where it was and the
    // stage of the new mode fills it (or the frame gave up either).
    void ExpectKeptMaximised(CWnd& stage, const RECT& maximised)
    {
        PumpUntil(
            [&] { return StageFillsTheFrame(stage) || !m_frame->IsZoomed() || !(FrameRect() == maximised); },
            kDeadlineMs);
        EXPECT_TRUE(Maximised());
        const RECT now = FrameRect();
        EXPECT_TRUE(now == maximised)
            << now.left << "," << now.top << " " << now.right - now.left << "x" << now.bottom - now.top;
        EXPECT_TRUE(StageFillsTheFrame(stage));
    }
};

TEST_F(FrameModeSizeX11, AMaximisedFrameStaysMaximisedAcrossModeSwitches)
{
    const QString path = m_dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(PatternImage(300, 200).save(path));
    CDlgViewStage& stage = *m_frame->Find<CDlgViewStage>();
    ASSERT_EQ(stage.RequestOpenImageFile(path), 1);

    m_frame->ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(PumpUntil([&] { return Maximised() && StageFillsTheFrame(stage); }, kDeadlineMs));
    const RECT maximised = FrameRect();
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_IN, 0);
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_IN, 0);
    const int level = stage.Zoom().level;
    ASSERT_GT(level, 0);

    // The first multi view asks for a folder: its box is answered.
    ScriptedMessageBoxes boxes;
    Press(IDC_MODE_TO_MULTI);
    ASSERT_NE(m_frame->Find<CDlgMultiViewStage>(), nullptr);
    {
        SCOPED_TRACE("multi view");
        ExpectKeptMaximised(*m_frame->Find<CDlgMultiViewStage>(), maximised);
    }
    Press(IDC_MODE_TO_CLIP);
    {
        SCOPED_TRACE("back in clip mode");
        ExpectKeptMaximised(stage, maximised);
    }
    EXPECT_EQ(stage.Zoom().level, level) << "the zoom was lost on return";
}

}  // namespace
