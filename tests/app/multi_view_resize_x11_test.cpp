// The multi view's stage follows the main frame the user resizes through the
// window manager, however the sizes come: back to the size the frame last
// asked for itself, right after the frame's own refit, or by a hand dragging
// the frame's corner that rests on the way. The stage ends inside the frame,
// reaching its right edge.
#include "app/frame_globals.h"
#include "app/mode_bar.h"
#include "multiview/multi_view_stage.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_280_mode_choice.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/xtest_person.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kWide = 1400;
constexpr int kNarrow = 1000;
constexpr int kHeight = 900;

class MultiViewResizeX11 : public FrameAppTest {
protected:
    void SetUp() override
    {
        if (!DesktopIsAvailable() || !Desktop().windows.HasWindowManager() || !m_person.isOpen() ||
            !KestrelSession::MissingTool({"xdotool"}).isEmpty())
            GTEST_SKIP() << "needs an X display with a window manager, XTest and xdotool";
        FrameAppTest::SetUp();
        ASSERT_TRUE(ShowAndWaitMapped(*m_frame));
        m_frame->Find<CDlgModeChoice>()->SendMessage(
            WM_COMMAND, MAKEWPARAM(IDC_MODE_TO_MULTI, BN_CLICKED), 0);
        ASSERT_NE(m_frame->Find<CDlgMultiViewStage>(), nullptr);
        ASSERT_TRUE(ShowAndWaitMapped(Stage()));
        // The first multi view says it has no folder yet, then opens the folder tree.
        ASSERT_TRUE(PumpUntil([&] { return !m_boxes.Texts().isEmpty(); }));
        PumpQueued();
    }
    void TearDown() override
    {
        g_nAppMode = 1;
        if (m_frame)
            FrameAppTest::TearDown();
    }

    static QString Display() { return QString::fromLocal8Bit(qgetenv("DISPLAY")); }

    CDlgMultiViewStage& Stage() { return *m_frame->Find<CDlgMultiViewStage>(); }
    int FrameWidth() const { return m_frame->GetWidget()->width(); }
    // As a window manager's user asks: the frame's window is given a new size.
    void ResizeFrame(int width)
    {
        RunTool(Display(), QStringLiteral("xdotool"),
            {QStringLiteral("windowsize"), QString::number(m_frame->GetWidget()->winId()),
                QString::number(width), QString::number(kHeight)});
    }
    // The stage stands inside the frame and reaches near its right edge.
    bool StageFitsTheFrame()
    {
        RECT frame{}, stage{};
        m_frame->GetWindowRect(&frame);
        Stage().GetWindowRect(&stage);
        return stage.right <= frame.right && stage.right > frame.right - 40;
    }
    bool Shows(int width) { return FrameWidth() == width && StageFitsTheFrame(); }
    // Resized to that width, refitted once the user let go, and at rest.
    void SettleAt(int width)
    {
        if (FrameWidth() != width)
            ResizeFrame(width);
        ASSERT_TRUE(PumpUntil([&] { return Shows(width) && m_frame->Layout().AtRest(); }))
            << "frame " << FrameWidth();
    }

    XTestPerson m_person;
    // The first multi view asks for a folder: its box is answered.
    ScriptedMessageBoxes m_boxes;
};

TEST_F(MultiViewResizeX11, TheStageFollowsTheFrameHoweverTheUserResizesIt)
{
    const struct {
        const char* way;
        int width;
        std::function<void()> resize;
    } ways[] = {
        {"narrowed and at once widened back to the size the frame asked for", kWide,
            [&] {
                ResizeFrame(kNarrow);
                PumpUntil([&] { return FrameWidth() == kNarrow; });
                ResizeFrame(kWide);
            }},
        {"narrowed right after the frame's own refit", kNarrow,
            [&] {
                // The refit a resize by the user earns, once the resizes stop.
                m_frame->Layout().FitMultiFrame(0);
                ResizeFrame(kNarrow);
            }},
        {"narrowed by a hand dragging the frame's bottom-right corner, holding still halfway", kNarrow,
            [&] {
                RECT frame{};
                m_frame->GetWindowRect(&frame);
                const QPoint corner(frame.right - 3, frame.bottom - 2);
                const QPoint halfway = corner - QPoint((kWide - kNarrow) / 2, 0);
                m_person.MoveTo(corner);
                m_person.Press();
                m_person.GlideTo(halfway, 6);
                // Held still, the frame takes the drag for ended and refits.
                PumpUntil([&] { return m_frame->Layout().AwaitsAnswerToOwnMove(); });
                m_person.GlideTo(corner - QPoint(kWide - kNarrow, 0), 6);
                m_person.Release();
            }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        SettleAt(kWide);
        w.resize();
        EXPECT_TRUE(PumpUntil([&] { return Shows(w.width); })) << "frame " << FrameWidth();
    }
}

}  // namespace
