// Continuous capture through its own dialog on a Wayland session (sway or
// GNOME, with Xwayland): the frames are read through the desktop, so a run of
// the whole screen writes the screen as it changes (a native Wayland window
// that repaints itself, an X11 window of a known colour) and never a black
// frame; a window target is that window's rectangle of the screen; a desktop
// that yields no picture ends the run with the failure message and no file.
#include "clip/continuous_capture_dialog.h"

#include "clip/continuous_capture_status.h"
#include "core/settings/app_settings.h"
#include "core/window_list.h"
#include "platform/controls/list_ctrl.h"
#include "platform/dialog/msgbox.h"
#include "platform/wayland/portal_screenshot.h"
#include "platform/wayland/session_kind.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_385_continuous_capture.h"
#include "tests/support/modal_script.h"
#include "tests/support/synthetic_input.h"
#include "tests/support/x11_fixture_windows.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned long kWindowColor = 0x2080C0;
constexpr int kWindowWidth = 1240;
constexpr int kWindowHeight = 660;
// The part of the window's client area that nothing lies over.
constexpr QRect kClearPart(0, kWindowHeight - 150, 150, 150);
const QString kDone = QStringLiteral("連続キャプチャ終了しました");
const QString kScreenCopyFailed =
    QStringLiteral("クリップボードのイメージの変換に失敗しました。\n\n連続キャプチャを終了します。");

class ContinuousCaptureWayland : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (CurrentSessionKind() != SessionKind::kWayland || !DesktopIsAvailable())
            GTEST_SKIP() << "needs a Wayland session with Xwayland (scripts/wayland-session)";
        if (QStandardPaths::findExecutable(QStringLiteral("weston-simple-shm")).isEmpty())
            GTEST_SKIP() << "needs weston-simple-shm (a native Wayland window)";
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_fixtures.isOpen());
        m_saved = AppSettings;
        // A native Wayland window that paints a new picture every frame.
        m_native.start(QStringLiteral("weston-simple-shm"), {});
        ASSERT_TRUE(m_native.waitForStarted());
        FixtureWindowRecipe recipe;
        recipe.title = QStringLiteral("continuous target");
        // Nearly as large as the screen (sway puts floating windows in the
        // middle, whatever they ask): its bottom-left corner stays clear of the
        // compact window (top left) and of the native window (middle).
        recipe.x = 20;
        recipe.y = 10;
        recipe.width = kWindowWidth;
        recipe.height = kWindowHeight;
        recipe.background = kWindowColor;
        m_window = m_fixtures.Create(recipe);
        ASSERT_NE(m_window, nullptr);
        m_fixtures.Sync();

        AppSettingsRecord& s = AppSettings;
        s.Step1_cc_MouseCursor = 0;
        s.Step2_FirstWait = 100;
        s.Step4_ForceCapture = 1;  // a busy machine's late frame is not what is tested here
        s.Step5_cc_SaveFormat = 1;
        s.Step6_cc_SaveFolder = m_dir.path() + QStringLiteral("/");
        s.Step6_cc_Goto_MultiMode = 0;
        s.Step7_cc_Filename = QStringLiteral("frame");
        s.Step7_cc_OverWrite = 1;
        s.Step7_cc_AddFront = 0;
        s.Step8_WndStatus = 2;
        s.Step8_ShowPos = 1;
        s.CC_SaveWait_ms = 20000;
        s.CaptureListMax = 30;
        SetMessageBoxHookForTesting([this](const MessageBoxRequest& r) {
            m_texts << r.text;
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHookForTesting({});
        SetPortalServiceForTesting(QString());
        if (m_window != nullptr)
            m_fixtures.Destroy(m_window);
        if (m_native.state() != QProcess::NotRunning) {
            m_native.terminate();
            m_native.waitForFinished(5000);
        }
        AppSettings = m_saved;
    }

    // Runs the dialog: `choose` sets the target on its controls, then the start button is clicked.
    INT_PTR Run(const std::function<void(CDlgContinueCapture&)>& choose)
    {
        CDlgContinueCapture dialog;
        return RunModalScript<CDlgContinueCapture>(dialog, [&](CDlgContinueCapture& d) {
            choose(d);
            MouseClick(d.GetDlgItem(IDOK)->GetWidget(), QPoint(4, 4));
        });
    }
    std::vector<QImage> Frames(int count)
    {
        std::vector<QImage> frames;
        for (int k = 1; k <= count; ++k)
            frames.emplace_back(m_dir.filePath(QStringLiteral("frame-%1.bmp").arg(k)));
        return frames;
    }
    // The clear part of the window's client area in the frame, whose top-left
    // lies at `frameOrigin` on the screen: pixels not of the window's colour.
    int WrongWindowPixels(const QImage& frame, POINT frameOrigin)
    {
        // Where the window manager has put it by now.
        const POINT origin = m_fixtures.ClientOrigin(m_window);
        int wrong = 0;
        for (int y = kClearPart.top(); y <= kClearPart.bottom(); ++y)
            for (int x = kClearPart.left(); x <= kClearPart.right(); ++x)
                wrong += (frame.pixel(origin.x - frameOrigin.x + x, origin.y - frameOrigin.y + y) &
                             0xFFFFFFu) != kWindowColor;
        return wrong;
    }

    // What a completed run told, less that a frame came late (a forced run
    // on a busy machine goes on and says so).
    QStringList TextsBesidesLateness() const
    {
        QStringList texts = m_texts;
        texts.removeAll(IntervalNotKeptMessage());
        return texts;
    }

    QTemporaryDir m_dir;
    FixtureDisplay m_fixtures;
    QProcess m_native;
    HWND m_window = nullptr;
    AppSettingsRecord m_saved;
    QStringList m_texts;
};

TEST_F(ContinuousCaptureWayland, WholeScreenFramesShowTheScreenAsItChanges)
{
    AppSettings.Step1_cc_Target = 2;
    AppSettings.Step3_cc_CapNum = 4;
    AppSettings.Step4_cc_CapInterval = 10;
    const INT_PTR result = Run([](CDlgContinueCapture& d) {
        MouseClick(d.GetDlgItem(IDC_CC_TARGET_RANGE)->GetWidget(), QPoint(4, 4));
        MouseClick(d.GetDlgItem(IDC_CC_FULL_SCREEN)->GetWidget(), QPoint(4, 4));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(TextsBesidesLateness(), QStringList{kDone});

    const SIZE screen = Desktop().grab.ScreenSize();
    const std::vector<QImage> frames = Frames(4);
    const POINT origin = m_fixtures.ClientOrigin(m_window);
    ASSERT_TRUE(QRect(0, 0, screen.cx, screen.cy)
                    .contains(QRect(QPoint(origin.x, origin.y), QSize(kWindowWidth, kWindowHeight))));
    for (std::size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const QImage& frame = frames[k];
        ASSERT_EQ(frame.size(), QSize(screen.cx, screen.cy));
        // The X11 window at its place: the screen, not the black of an X11 grab.
        EXPECT_EQ(WrongWindowPixels(frame, POINT{0, 0}), 0);
    }
    // The native window repaints all the time: the frames are read anew, not
    // one picture again and again (a desktop kept busy may send none for a
    // while, and then the last one stands).
    EXPECT_NE(
        std::count(frames.begin(), frames.end(), frames.front()), static_cast<std::ptrdiff_t>(frames.size()));
}

TEST_F(ContinuousCaptureWayland, WindowTargetFramesAreTheWindowsRectangleOfTheScreen)
{
    AppSettings.Step1_cc_Target = 1;
    AppSettings.Step3_cc_CapNum = 3;
    AppSettings.Step4_cc_CapInterval = 10;
    const INT_PTR result = Run([this](CDlgContinueCapture& d) {
        MouseClick(d.GetDlgItem(IDC_CC_TARGET_WINDOW)->GetWidget(), QPoint(4, 4));
        auto* list = static_cast<CListCtrl*>(d.GetDlgItem(IDC_CC_WINDOW_LIST));
        for (int row = 0; row < g_nWindowListCount; ++row)
            if (g_pWindowList[row].window == m_window)
                list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(TextsBesidesLateness(), QStringList{kDone});
    RECT rect{};
    ASSERT_TRUE(GetCaptureTargetRect(m_window, rect));
    const std::vector<QImage> frames = Frames(3);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(k + 1);
        ASSERT_EQ(frames[k].size(), QSize(rect.right - rect.left, rect.bottom - rect.top));
        EXPECT_EQ(WrongWindowPixels(frames[k], POINT{rect.left, rect.top}), 0);
    }
}

TEST_F(ContinuousCaptureWayland, DesktopThatYieldsNoPictureEndsTheRunWithoutAFile)
{
    SetPortalServiceForTesting(QStringLiteral("org.kestrel.test.NoPortal"));
    AppSettings.Step1_cc_Target = 2;
    AppSettings.Step1_cc_CapRect = RECT{0, 0, 99, 99};
    AppSettings.Step3_cc_CapNum = 3;
    AppSettings.Step4_cc_CapInterval = 2;
    EXPECT_EQ(Run([](CDlgContinueCapture&) {}), IDOK);
    EXPECT_EQ(m_texts, QStringList{kScreenCopyFailed});
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
