// The frame's windows over its body, as the window manager (openbox) stacks
// them (_NET_CLIENT_LIST_STACKING) while a person's mouse raises the body:
// after a click of each button on the picture, a drag on it and a capture,
// the twelve clip windows stand above the stage, the panel and the frame; in
// the multi view the folder window stands above the stage after a click on
// a thumbnail.
#include "app/frame_globals.h"
#include "app/frame_windows.h"
#include "app/mode_bar.h"
#include "clip/clip_window.h"
#include "clip/stage_messages.h"
#include "core/multi_control_messages.h"
#include "core/settings/app_settings.h"
#include "multiview/folder_tree_window.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/thumbnail_list.h"
#include "platform/x11/desktop_handles.h"
#include "platform/x11/desktop_services.h"
#include "res/frame_command_ids.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/person_frame_fixture.h"
#include "tests/support/stage_range_cut.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Windows = std::vector<const CWnd*>;

// Where the window manager stacks the window, 0 topmost; -1 when it does not list it.
int StackingIndex(const std::vector<HWND>& stacking, const CWnd* wnd)
{
    const auto at = std::find(stacking.begin(), stacking.end(), DesktopHandleOf(wnd->GetSafeHwnd()));
    return at == stacking.end() ? -1 : static_cast<int>(at - stacking.begin());
}

// Every window of `above` stands above every window of `below`.
bool StandAbove(const Windows& above, const Windows& below)
{
    const std::vector<HWND> stacking = Desktop().windows.TopLevelWindows();
    int lowestAbove = -1;
    for (const CWnd* wnd : above) {
        const int at = StackingIndex(stacking, wnd);
        if (at < 0)
            return false;
        lowestAbove = std::max(lowestAbove, at);
    }
    return std::all_of(below.begin(), below.end(), [&](const CWnd* wnd) {
        const int at = StackingIndex(stacking, wnd);
        return at > lowestAbove;
    });
}

// A point of the window's client area that none of `over` covers.
QPoint UncoveredPoint(const CWnd& wnd, const Windows& over)
{
    RECT client{};
    wnd.GetClientRect(&client);
    for (int y = 40; y < client.bottom - 10; y += 20) {
        for (int x = 20; x < client.right - 10; x += 20) {
            const QPoint screen = ScreenPointOf(wnd, QPoint(x, y));
            const bool covered = std::any_of(over.begin(), over.end(), [&](const CWnd* w) {
                RECT r{};
                w->GetWindowRect(&r);
                return screen.x() >= r.left - 2 && screen.x() < r.right + 2 && screen.y() >= r.top - 2 &&
                    screen.y() < r.bottom + 2;
            });
            if (!covered)
                return screen;
        }
    }
    return {};
}

class OwnedWindowStackingX11 : public PersonFrameTest {
protected:
    void SetUp() override
    {
        PersonFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!Desktop().windows.HasWindowManager())
            GTEST_SKIP() << "needs a window manager";
        ASSERT_TRUE(ShowAndWaitMapped(*m_frame));
        m_savedWait = AppSettings.WaitForCapture;
    }
    void TearDown() override
    {
        AppSettings.WaitForCapture = m_savedWait;
        g_nAppMode = 1;
        if (m_frame)
            FrameAppTest::TearDown();
    }

    // The order holds once the window manager has raised what the person
    // did, and still holds after what it sent meanwhile has been handled.
    void ExpectAbove(const Windows& above, const Windows& below)
    {
        m_person.WaitForWindowManager();
        EXPECT_TRUE(PumpUntil([&] { return StandAbove(above, below); }));
        m_person.WaitForWindowManager();
        PumpQueued();
        EXPECT_TRUE(StandAbove(above, below));
    }

    DWORD m_savedWait = 0;
};

TEST_F(OwnedWindowStackingX11, ClipWindowsStayAboveThePictureWhateverRaisesIt)
{
    ShowOnStage(PatternImage(480, 360));
    Windows clips;
    for (int i = 0; i < kClipWindowCount; ++i) {
        CutTwoClickRange(Stage(), 4 + 12 * i, 4 + 9 * i, 40 + 12 * i, 30 + 9 * i);
        ASSERT_NE(m_frame->Find<CDlgClipWindow>(i), nullptr) << i;
        clips.push_back(m_frame->Find<CDlgClipWindow>(i));
    }
    m_frame->SendMessage(WM_COMMAND, ID_CLIPWINDOW_SHOW_ALL);
    for (const CWnd* clip : clips)
        ASSERT_TRUE(ShowAndWaitMapped(*const_cast<CWnd*>(clip)));
    const Windows body{m_frame, &Stage(), &Panel()};
    ExpectAbove(clips, body);

    AppSettings.WaitForCapture = 0;
    struct Path {
        const char* name;
        std::function<void(QPoint)> raise;
    };
    const Path paths[] = {
        {"left click", [&](QPoint p) { m_person.ClickAt(p, 1); }},
        {"middle click", [&](QPoint p) { m_person.ClickAt(p, 2); }},
        {"drag",
            [&](QPoint p) {
                m_person.MoveTo(p);
                m_person.Press(1);
                m_person.GlideTo(p + QPoint(30, 20));
                m_person.Release(1);
            }},
        {"capture",
            [&](QPoint) {
                Stage().NameRequestedImage(QStringLiteral("full_screen.bmp"));
                EXPECT_EQ(Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0), 1);
                for (const CWnd* wnd : body)
                    ASSERT_TRUE(WaitUntilPlaced(*wnd));
            }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        const QPoint picture = UncoveredPoint(Stage(), clips);
        ASSERT_FALSE(picture.isNull()) << "the clip windows cover the whole picture";
        path.raise(picture);
        ExpectAbove(clips, body);
    }
}

TEST_F(OwnedWindowStackingX11, TheFolderWindowStaysAboveTheThumbnailsWhenOneIsClicked)
{
    const QString folder = m_dir.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(PatternImage(40, 30).save(folder + QStringLiteral("/p%1.png").arg(i)));
    m_frame->Find<CDlgModeChoice>()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODE_TO_MULTI, BN_CLICKED), 0);
    CDlgMultiViewStage* stage = m_frame->Find<CDlgMultiViewStage>();
    CDlgMultiControlWindow* panel = m_frame->Find<CDlgMultiControlWindow>();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(panel, nullptr);
    panel->KillTimer(IDT_MULTICTL_FIRST_RUN);
    ASSERT_TRUE(panel->SwitchToFolder(folder, false, false));
    ASSERT_TRUE(PumpUntil([&] { return stage->List().GetFileCount() == 6; }));
    ASSERT_TRUE(ShowAndWaitMapped(*stage));

    m_frame->SendMessage(WM_COMMAND, ID_VIEW_FOLDER_TREE);
    CWnd* folders = m_frame->Find<CDlgTreeFolderWindow>();
    ASSERT_NE(folders, nullptr);
    ASSERT_TRUE(ShowAndWaitMapped(*folders));
    const Windows body{m_frame, stage, panel};
    ExpectAbove({folders}, body);

    const QPoint thumbnail = UncoveredPoint(*stage, {folders});
    ASSERT_FALSE(thumbnail.isNull());
    m_person.ClickAt(thumbnail);
    ExpectAbove({folders}, body);
}

}  // namespace
