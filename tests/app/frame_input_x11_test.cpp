// Keys and the wheel through the real X server, as a person's keyboard and
// mouse arrive, in the windows of the main frame: a message box takes its
// own Enter, Esc and Space wherever it opens; F10 selects the menu bar, also
// after a click on the picture or a thumbnail; a
// Ctrl shortcut typed while the program is busy still counts; one
// wheel notch over the thumbnail grid of a multi view in the background is
// one page.
#include "app/frame_globals.h"
#include "app/mode_bar.h"
#include "clip/clip_window.h"
#include "clip/view_stage.h"
#include "core/multi_control_messages.h"
#include "core/multi_view_messages.h"
#include "core/settings/app_settings.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/overwrite_confirm_dialog.h"
#include "multiview/thumbnail_list.h"
#include "platform/dialog/msgbox.h"
#include "platform/window/drop_files.h"
#include "platform/window/window_registry.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_278_multi_view_stage.h"
#include "res/dialog_362_confirm_overwrite.h"
#include "res/frame_menus.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/person_frame_fixture.h"
#include "tests/support/stage_range_cut.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Brings one of the program's windows to the front and waits for the focus.
// The window manager may turn a request down (another window had input more
// recently): it is asked again until the deadline, as a program would.
bool Activate(CWnd& wnd)
{
    QWidget* top = wnd.GetWidget()->window();
    QElapsedTimer waited;
    waited.start();
    while (!waited.hasExpired(kDeadlineMs)) {
        top->raise();
        top->activateWindow();
        if (PumpUntil([&] { return top->isActiveWindow(); }, 1000))
            return true;
    }
    return false;
}

class FrameInputX11 : public PersonFrameTest {
protected:
    void SetUp() override
    {
        PersonFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ShowAndWaitMapped(*m_frame));
    }
    void TearDown() override
    {
        g_nAppMode = 1;
        if (m_frame)
            FrameAppTest::TearDown();
    }
    // The multi view shows a folder of `count` small pictures p000.png ...
    QString ShowFolderOfPictures(int count)
    {
        const QString folder = m_dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            QImage picture(24, 18, QImage::Format_RGB32);
            picture.fill(qRgb(i * 2, 90, 160));
            picture.save(folder + QStringLiteral("/p%1.png").arg(i, 3, 10, QLatin1Char('0')));
        }
        ToMultiView();
        CDlgMultiViewStage& stage = *m_frame->Find<CDlgMultiViewStage>();
        CDlgMultiControlWindow& panel = *m_frame->Find<CDlgMultiControlWindow>();
        EXPECT_TRUE(panel.SwitchToFolder(folder, false, false));
        EXPECT_TRUE(PumpUntil([&] { return stage.List().GetFileCount() == count; }, kDeadlineMs));
        EXPECT_TRUE(PumpUntil(
            [&] { return panel.DisplayState() == kMultiDisplayFinished && stage.List().GetValidBits() == 7; },
            3 * kDeadlineMs));
        return folder;
    }
    void ToMultiView()
    {
        m_frame->Find<CDlgModeChoice>()->SendMessage(
            WM_COMMAND, MAKEWPARAM(IDC_MODE_TO_MULTI, BN_CLICKED), 0);
        ASSERT_NE(m_frame->Find<CDlgMultiViewStage>(), nullptr);
        // A first multi view points to the folder tree with a box a second
        // later; on a busy machine that box would come in the middle of
        // these tests' own boxes and keys. None of them is about it.
        m_frame->Find<CDlgMultiControlWindow>()->KillTimer(IDT_MULTICTL_FIRST_RUN);
        ASSERT_TRUE(ShowAndWaitMapped(*m_frame->Find<CDlgMultiViewStage>()));
    }

    // Opens a message box from inside the event loop, presses the key once
    // the box is the active window and answers what the box returned: 0 when
    // the key did not close it (a guard then closes it). A timer watches for
    // the box, so that it runs inside the box's own loop however late the
    // box comes, and the guard always closes a box left open.
    int AnswerWithKey(CWnd& owner, UINT type, const char* key)
    {
        int answer = 0;
        bool pressed = false;
        bool guarded = false;
        const QDeadlineTimer deadline(2 * kDeadlineMs);
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            if (!pressed && box->isActiveWindow()) {
                pressed = true;
                m_person.Key(key);
            } else if (deadline.hasExpired() && !guarded) {
                guarded = true;
                box->buttons().last()->click();
            }
        });
        watcher.start(10);
        QTimer::singleShot(0, [&] {
            answer =
                MessageBoxW(owner.GetSafeHwnd(), QStringLiteral("質問"), QStringLiteral("Kestrel"), type);
        });
        PumpUntil([&] { return answer != 0; }, 3 * kDeadlineMs);
        return guarded ? 0 : answer;
    }
};

TEST_F(FrameInputX11, AMessageBoxTakesItsOwnEnterEscAndSpace)
{
    struct Case {
        bool multiView;
        UINT type;
        const char* key;
        int answer;
    };
    const Case cases[] = {
        {false, MB_OKCANCEL, "Return", IDOK},
        {false, MB_OKCANCEL, "Escape", IDCANCEL},
        {false, MB_OKCANCEL, "space", IDOK},
        {false, MB_YESNOCANCEL | MB_DEFBUTTON2, "Return", IDNO},
        {false, MB_YESNOCANCEL, "Escape", IDCANCEL},
        // In the multi view Enter would open the focus file in clip mode.
        {true, MB_OKCANCEL, "Return", IDOK},
        {true, MB_OKCANCEL, "Escape", IDCANCEL},
    };
    AppSettings.Edit_Enter_Key = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.multiView ? "multi view, " : "stage, ") << c.key);
        if (c.multiView && g_nAppMode != 2)
            ToMultiView();
        CWnd& owner = c.multiView ? static_cast<CWnd&>(*m_frame->Find<CDlgMultiViewStage>())
                                  : static_cast<CWnd&>(*m_frame->Find<CDlgViewStage>());
        ASSERT_TRUE(Activate(owner));
        EXPECT_EQ(AnswerWithKey(owner, c.type, c.key), c.answer);
        EXPECT_EQ(g_nAppMode, c.multiView ? 2 : 1) << "the key reached the window behind the box";
    }
}

TEST_F(FrameInputX11, F10SelectsTheMenuBarAndDownOpensTheFirstMenu)
{
    QMenuBar* bar = m_frame->GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Activate(*m_frame));
    m_person.Key("F10");
    ASSERT_TRUE(PumpUntil([&] { return bar->activeAction() != nullptr; }, kDeadlineMs));
    EXPECT_EQ(bar->activeAction(), bar->actions().value(0));
    m_person.Key("Down");
    EXPECT_TRUE(
        PumpUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kDeadlineMs));
    m_person.Key("Escape");
    m_person.Key("Escape");
    EXPECT_TRUE(
        PumpUntil([&] { return !QApplication::activePopupWidget() && !bar->activeAction(); }, kDeadlineMs));
}

// The picture and the thumbnails are parts of the frame: after a click on
// them, the keys still reach the frame's menu bar, in either mode.
TEST_F(FrameInputX11, F10OrALoneAltAfterAClickOnThePictureOrAThumbnailSelectsTheMenuBar)
{
    QMenuBar* bar = m_frame->GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ShowOnStage(PatternImage(120, 90));
    struct Case {
        bool multiView;
        const char* key;
    };
    const Case cases[] = {{false, "F10"}, {false, "Alt_L"}, {true, "F10"}, {true, "Alt_L"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.multiView ? "thumbnail " : "picture ") + c.key);
        if (c.multiView && g_nAppMode != 2)
            ShowFolderOfPictures(4);
        CWnd& stage = c.multiView ? static_cast<CWnd&>(*m_frame->Find<CDlgMultiViewStage>()) : Stage();
        ASSERT_TRUE(ClickToActivate(m_person, stage, QPoint(40, 40)));
        m_person.Key(c.key);
        EXPECT_TRUE(PumpUntil([&] { return bar->activeAction() == bar->actions().value(0); }, kDeadlineMs));
        EXPECT_TRUE(m_frame->GetWidget()->isActiveWindow());
        m_person.Key("Escape");
        EXPECT_TRUE(PumpUntil([&] { return !bar->activeAction(); }, kDeadlineMs));
    }
}

TEST_F(FrameInputX11, ACtrlShortcutTypedWhileTheProgramIsBusyStillCounts)
{
    ShowOnStage(PatternImage(120, 90));
    CutTwoClickRange(Stage(), 5, 5, 40, 30);
    CDlgClipWindow* clip = m_frame->Find<CDlgClipWindow>(0);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(ShowAndWaitMapped(*clip));
    ASSERT_TRUE(Activate(*clip));
    // The event loop does not run while the person types Ctrl+Q: the program
    // reads the Q only after Ctrl is up again, as when it is busy.
    m_person.Key("q", {QStringLiteral("Control_L")});
    EXPECT_TRUE(PumpUntil([&] { return m_frame->Find<CDlgClipWindow>(0) == nullptr; }, kDeadlineMs))
        << "Ctrl+Q did not close the clip window";
}

TEST_F(FrameInputX11, OneWheelNotchOverTheGridInTheBackgroundIsOnePage)
{
    ShowFolderOfPictures(600);
    CDlgMultiViewStage& stage = *m_frame->Find<CDlgMultiViewStage>();
    CDlgMultiControlWindow& panel = *m_frame->Find<CDlgMultiControlWindow>();
    const int step = stage.Grid().GetScrollStep(stage.ViewMode(), stage.List().GetCapacity());
    ASSERT_GT(step, 0);
    ASSERT_LT(stage.Scroll().Last() + 2 * step, 600) << "two pages must fit after the first";
    ASSERT_EQ(stage.Scroll().First(), 0);

    // The panel is the active window; the pointer rests on the grid.
    ASSERT_TRUE(Activate(panel));
    RECT grid{};
    stage.GetDlgItem(IDC_MULTI_GRID)->GetWindowRect(&grid);
    m_person.GlideTo(QPoint((grid.left + grid.right) / 2, (grid.top + grid.bottom) / 2));
    m_person.Wheel(-1);
    ASSERT_TRUE(PumpUntil([&] { return stage.Scroll().First() != 0; }, kDeadlineMs));
    EXPECT_EQ(stage.Scroll().First(), step);
}

TEST_F(FrameInputX11, TheOverwriteQuestionOfADropCopyTakesItsClicksAndTyping)
{
    const QString folder = ShowFolderOfPictures(3);
    CDlgMultiViewStage& stage = *m_frame->Find<CDlgMultiViewStage>();
    const QString source = m_dir.filePath(QStringLiteral("p000.png"));
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/p001.png"), source));

    // Inside the question's loop: "rename" by a click, the name typed, and
    // the confirming button clicked, as a person answers it.
    // A question still open a while after the answer (input lost) is closed,
    // so that the test fails instead of waiting inside the question's loop.
    bool answered = false;
    bool leftOpen = false;
    QDeadlineTimer closeAfter;
    bool keysHeldBack = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* active = QApplication::activeModalWidget();
        if (answered) {
            if (active && closeAfter.hasExpired() && !leftOpen) {
                leftOpen = true;
                active->close();
            }
            return;
        }
        if (!active || active->windowTitle() != QStringLiteral("ファイルの上書き確認") ||
            !active->isActiveWindow())
            return;
        keysHeldBack = g_bFileOperationBusy.load() == 1;
        CWnd* question = CWnd::FromHandle(HwndFromWidget(active));
        CWnd* rename = question ? question->GetDlgItem(IDC_OVERWRITE_RENAME) : nullptr;
        if (!rename)
            return;
        const QPoint button = ScreenPointOf(*rename, QPoint(20, 10));
        m_person.ClickAt(button);
        PumpUntil([&] { return static_cast<CDlgConfirmOverwriteFile*>(question)->IsNaming(); }, kDeadlineMs);
        m_person.Key("a", {QStringLiteral("Control_L")});
        m_person.Type(QStringLiteral("IMG_renamed.png"));
        m_person.ClickAt(button);
        answered = true;
        closeAfter.setRemainingTime(kDeadlineMs);
    });
    driver.start(20);
    HDROP drop = MakeDropRecord({source}, POINT{5, 5});
    stage.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
    ASSERT_TRUE(PumpUntil([&] { return answered && !stage.IsCopyingFiles(); }, 3 * kDeadlineMs));
    driver.stop();
    EXPECT_FALSE(leftOpen) << "the question did not close on its answer";
    EXPECT_TRUE(keysHeldBack) << "the copy ran while the question was open";
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/IMG_renamed.png")))
        << QDir(folder).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(g_bFileOperationBusy.load(), 0);
}

}  // namespace
