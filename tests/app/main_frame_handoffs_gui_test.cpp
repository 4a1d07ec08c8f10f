// Hand-offs between clip mode and the multi view with the real frame: a file
// saved by the frame or by a clip window into the folder the multi view shows
// appears there; the first switch to the multi view without a folder tells
// the user so and opens the folder tree; an EXIF clear shows its file in the
// EXIF window, opening it.
#include "app/frame_globals.h"
#include "app/mode_bar.h"
#include "clip/clip_window.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/multi_control_messages.h"
#include "core/multi_view_messages.h"
#include "core/settings/app_settings.h"
#include "exif/exif_tag_mask.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/thumbnail_list.h"
#include "res/dialog_130_view_stage.h"
#include "res/frame_command_ids.h"
#include "tests/support/exif_builder.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/pump_until.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kFirstRunText =
    QStringLiteral("始めて起動されたか、まだ閲覧用フォルダが登録されていません。\n\n"
                   "ツールバー左から２番目の\n\n「フォルダの選択」ダイアログを開きます。");

class MainFrameHandoffsGui : public FrameAppTest {
protected:
    void TearDown() override
    {
        g_nAppMode = 1;
        FrameAppTest::TearDown();
    }
    void Press(int button)
    {
        m_frame->Find<CDlgModeChoice>()->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    }
    // A folder of three pictures, shown by the multi view; back in clip mode afterwards.
    QString ShowFolderInMultiView()
    {
        const QString folder = m_dir.filePath(QStringLiteral("shown"));
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const char* name : {"a.png", "b.png", "c.png"})
            EXPECT_TRUE(PatternImage(40, 30).save(folder + QLatin1Char('/') + QString::fromLatin1(name)));
        Press(IDC_MODE_TO_MULTI);
        CDlgMultiControlWindow* panel = m_frame->Find<CDlgMultiControlWindow>();
        EXPECT_TRUE(panel && panel->SwitchToFolder(folder, false, false));
        EXPECT_TRUE(PumpUntil([&] { return panel->DisplayState() == kMultiDisplayFinished; }));
        Press(IDC_MODE_TO_CLIP);
        return folder;
    }
    CThumbnailList& Shown() { return m_frame->Find<CDlgMultiViewStage>()->List(); }
};

}  // namespace

TEST_F(MainFrameHandoffsGui, SavesIntoTheShownFolderAppearInTheMultiView)
{
    const QString folder = ShowFolderInMultiView();
    ASSERT_EQ(Shown().GetFileCount(), 3);
    CDlgViewStage& stage = *m_frame->Find<CDlgViewStage>();
    const QString elsewhere = m_dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(PatternImage(120, 90).save(elsewhere));
    ASSERT_EQ(stage.RequestOpenImageFile(elsewhere), 1);

    // The frame's save.
    {
        ScriptedFileDialogs files({ChosenPath(folder + QStringLiteral("/saved.png"))});
        ScriptedMessageBoxes boxes;
        m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_IMAGE, 0);
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(u'|').toStdString();
    }
    EXPECT_EQ(Shown().GetFileCount(), 4);
    EXPECT_NE(Shown().FindFile(QStringLiteral("saved.png")), -1);
    // Saved again under the same name: still one entry.
    {
        ScriptedFileDialogs files({ChosenPath(folder + QStringLiteral("/saved.png"))});
        ScriptedMessageBoxes boxes({IDYES}, IDYES);
        m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_IMAGE, 0);
    }
    EXPECT_EQ(Shown().GetFileCount(), 4);

    // A clip window's save.
    g_nRangeSelectMethod = RangeSelectMethod::TwoClicks;
    stage.SendMessage(WM_COMMAND, MAKEWPARAM(ID_STAGE_ENTER_CLIP, 0), 0);
    const RECT v = stage.ViewRectangle();
    for (const POINT p : {POINT{v.left + 5, v.top + 5}, POINT{v.left + 40, v.top + 30}}) {
        stage.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        stage.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    ASSERT_NE(m_frame->Find<CDlgClipWindow>(0), nullptr);
    {
        ScriptedFileDialogs files({ChosenPath(folder + QStringLiteral("/clip.png"))});
        ScriptedMessageBoxes boxes;
        m_frame->Find<CDlgClipWindow>(0)->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLIP_SAVE, BN_CLICKED), 0);
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(u'|').toStdString();
    }
    EXPECT_EQ(Shown().GetFileCount(), 5);
    EXPECT_NE(Shown().FindFile(QStringLiteral("clip.png")), -1);
}

TEST_F(MainFrameHandoffsGui, TheFirstSwitchWithoutAFolderTellsTheUserAndOpensTheFolderTree)
{
    ScriptedMessageBoxes boxes;
    ASSERT_EQ(m_frame->Window(AppWindow::FolderTree), nullptr);
    Press(IDC_MODE_TO_MULTI);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->Window(AppWindow::FolderTree) != nullptr; }));
    EXPECT_EQ(boxes.Texts(), QStringList{kFirstRunText});
}

TEST_F(MainFrameHandoffsGui, AFolderGivenBeforeTheFirstRunMessageIsDueNeedsNoMessage)
{
    ScriptedMessageBoxes boxes;
    const QString folder = m_dir.filePath(QStringLiteral("given"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(PatternImage(8, 8).save(folder + QStringLiteral("/a.png")));
    Press(IDC_MODE_TO_MULTI);
    ASSERT_TRUE(m_frame->Find<CDlgMultiControlWindow>()->SwitchToFolder(folder, false, false));
    // The first-run timer's time has come.
    m_frame->Find<CDlgMultiControlWindow>()->SendMessage(WM_TIMER, IDT_MULTICTL_FIRST_RUN);
    PumpQueued();
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(u'|').toStdString();
    EXPECT_EQ(m_frame->Window(AppWindow::FolderTree), nullptr);
}

TEST_F(MainFrameHandoffsGui, AnExifClearShowsItsFileInTheExifWindowOpeningIt)
{
    const ExifClearSettingsRecord saved = ExifClearSettings;
    ExifClearSettings = ExifClearSettingsRecord{};
    SetExifClearTag(271, 1, ExifClearSettings.mask);
    const QString folder = m_dir.filePath(QStringLiteral("exif"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(
        ExifBuilder().Ascii(ExifBuilder::Ifd0, 271, "Maker").WriteTo(folder + QStringLiteral("/a.jpg")));
    Press(IDC_MODE_TO_MULTI);
    CDlgMultiControlWindow* panel = m_frame->Find<CDlgMultiControlWindow>();
    CDlgMultiViewStage* stage = m_frame->Find<CDlgMultiViewStage>();
    ASSERT_TRUE(panel->SwitchToFolder(folder, false, false));
    ASSERT_TRUE(PumpUntil([&] { return panel->DisplayState() == kMultiDisplayFinished; }));
    stage->SetFocusPosition(0);
    ASSERT_EQ(m_frame->Window(AppWindow::ExifWindow), nullptr);
    {
        ScriptedMessageBoxes boxes({IDYES}, IDOK);
        panel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MULTICTL_EXIF_CLEAR, BN_CLICKED), 0);
        EXPECT_EQ(boxes.Texts().value(1), QStringLiteral("指定されたExif情報をクリアしました。"));
    }
    EXPECT_NE(m_frame->Window(AppWindow::ExifWindow), nullptr);
    QString caption;
    panel->GetDlgItemText(IDC_MULTICTL_EXIF_SHOW, caption);
    EXPECT_EQ(caption, QStringLiteral("表示中"));
    ExifClearSettings = saved;
}
