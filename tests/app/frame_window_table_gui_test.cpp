// The frame's window table: the state questions and the close order come
// from its rows, over the windows the frame holds.
#include "app/main_frame.h"
#include "clip/control_panel.h"

#include <gtest/gtest.h>

namespace {

// The windows the rows of the test table keep, and the closes seen.
struct TableWindows {
    CWnd panel;
    CWnd clips[3];
    std::vector<std::pair<AppWindow, int>> closed;
};
TableWindows* g_windows = nullptr;

void ClosePanel(CMainFrame&, int index)
{
    g_windows->closed.emplace_back(AppWindow::ControlPanel, index);
    g_windows->panel.DestroyWindow();
}

void CloseClip(CMainFrame&, int index)
{
    g_windows->closed.emplace_back(AppWindow::ClipWindow, index);
    g_windows->clips[index].DestroyWindow();
}

constexpr FrameWindowRow kRows[] = {
    {AppWindow::ClipWindow, 166, 3, nullptr, CloseClip},
    {AppWindow::ControlPanel, 134, 1, nullptr, ClosePanel},
};

bool CreatePopup(CWnd& w)
{
    return w.CreateEx(0, QStringLiteral("w"), WS_POPUP, RECT{0, 0, 40, 30}, nullptr, 0);
}

class FrameWindowTableGui : public testing::Test {
protected:
    void SetUp() override { g_windows = &m_windows; }
    void TearDown() override { g_windows = nullptr; }
    // The frame holds the test's windows in their places.
    void HoldAll(CMainFrame& frame)
    {
        frame.Hold(AppWindow::ControlPanel, 0, &m_windows.panel);
        for (int i = 0; i < 3; ++i)
            frame.Hold(AppWindow::ClipWindow, i, &m_windows.clips[i]);
    }
    TableWindows m_windows;
};

}  // namespace

TEST_F(FrameWindowTableGui, TheStateQuestionsReadTheRows)
{
    CMainFrame frame(kRows);
    HoldAll(frame);
    ASSERT_TRUE(CreatePopup(m_windows.panel));
    ASSERT_TRUE(CreatePopup(m_windows.clips[1]));

    EXPECT_EQ(frame.Window(AppWindow::ControlPanel), m_windows.panel.GetSafeHwnd());
    EXPECT_EQ(frame.Window(AppWindow::ViewStage), nullptr);  // no row
    EXPECT_EQ(frame.ClipWindow(1), m_windows.clips[1].GetSafeHwnd());
    EXPECT_EQ(frame.ClipWindow(0), nullptr);  // closed
    EXPECT_EQ(frame.ClipWindow(3), nullptr);  // beyond the row's count
    EXPECT_EQ(frame.ClipWindow(-1), nullptr);
    EXPECT_TRUE(frame.IsControlIdle());

    m_windows.panel.DestroyWindow();
    EXPECT_EQ(frame.Window(AppWindow::ControlPanel), nullptr);
    EXPECT_FALSE(frame.IsControlIdle());
}

TEST_F(FrameWindowTableGui, ClosingAllFollowsTheRowsInOrder)
{
    CMainFrame frame(kRows);
    HoldAll(frame);
    ASSERT_TRUE(CreatePopup(m_windows.panel));
    ASSERT_TRUE(CreatePopup(m_windows.clips[2]));
    frame.DestroyAllWindows();

    const std::vector<std::pair<AppWindow, int>> expected{{AppWindow::ClipWindow, 0},
        {AppWindow::ClipWindow, 1}, {AppWindow::ClipWindow, 2}, {AppWindow::ControlPanel, 0}};
    EXPECT_EQ(m_windows.closed, expected);
    EXPECT_EQ(frame.Window(AppWindow::ControlPanel), nullptr);
    EXPECT_EQ(frame.ClipWindow(2), nullptr);
}

TEST_F(FrameWindowTableGui, TheLookupAnswersOnlyAWindowOfItsClassInItsPlace)
{
    CMainFrame frame(kRows);
    HoldAll(frame);
    // A stand-in in the control panel's place is held, but is no control panel.
    EXPECT_EQ(frame.Held(AppWindow::ControlPanel), &m_windows.panel);
    EXPECT_EQ(frame.Find<CDlgControlWindow>(), nullptr);
    // Places beyond a kind's count do not exist.
    CWnd extra;
    frame.Hold(AppWindow::ClipWindow, kClipWindowCount, &extra);
    frame.Hold(AppWindow::ViewStage, 1, &extra);
    EXPECT_EQ(frame.Held(AppWindow::ClipWindow, kClipWindowCount), nullptr);
    EXPECT_EQ(frame.Held(AppWindow::ViewStage, 1), nullptr);
    EXPECT_EQ(frame.Held(AppWindow::ClipWindow, -1), nullptr);
}

TEST(FrameWindowTable, TheProgramsWindowsCloseInTheFramesOrder)
{
    // The zoom lens and the clip windows come first (they paint from the
    // stage's buffers); the rest close in this order.
    const AppWindow order[] = {AppWindow::ViewStage, AppWindow::ControlPanel, AppWindow::FileTree,
        AppWindow::FolderTree, AppWindow::OverviewWindow, AppWindow::WaitBox, AppWindow::CaptureChooser,
        AppWindow::ColorAdjust, AppWindow::MultiViewPanel, AppWindow::MultiViewStage, AppWindow::ModeBar,
        AppWindow::ExifWindow, AppWindow::Measure};
    const std::span<const FrameWindowRow> rows = FrameWindowTable();
    const auto rowIndex = [&](AppWindow kind) { return FindFrameWindowRow(rows, kind) - rows.data(); };
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(rowIndex(order[i - 1]), rowIndex(order[i])) << "row " << i;
    EXPECT_LT(rowIndex(AppWindow::ClipWindow), rowIndex(AppWindow::ViewStage));
}
