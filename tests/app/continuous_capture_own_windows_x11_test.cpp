// A continuous capture of the whole screen as a person runs it from the
// frame, with other programs' windows open: no frame holds a pixel of the
// program's own windows (the frame, the stage, the panel and the mode bar
// paint one known colour here) in either window state, the files are
// numbered without gaps, and the counter names as many frames as there are
// files, also after a stop.
#include "clip/continuous_capture_dialog.h"
#include "clip/continuous_capture_status.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "platform/dialog/msgbox.h"
#include "platform/image/image_class.h"
#include "platform/window/own_windows_on_screen.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/continuous_run_settings.h"
#include "tests/support/deadline.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/own_colour_painter.h"
#include "tests/support/pump_until.h"
#include "tests/support/screen_grab.h"
#include "tests/support/synthetic_input.h"
#include "tests/support/x11_fixture_windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ContinuousCaptureOwnWindowsX11 : public FrameAppTest {
protected:
    void SetUp() override
    {
        if (!DesktopIsAvailable() || !Desktop().windows.HasWindowManager())
            GTEST_SKIP() << "needs an X display with a window manager";
        FrameAppTest::SetUp();
        ASSERT_TRUE(m_others.isOpen());
        m_others.SetRootBackground(0x3070A0);
        // Other programs' windows, away from where the program's windows stand.
        for (int i = 0; i < 2; ++i) {
            FixtureWindowRecipe recipe;
            recipe.title = QStringLiteral("another program %1").arg(i);
            recipe.x = 1500 + 150 * i;
            recipe.y = 800;
            recipe.width = 120;
            recipe.height = 90;
            recipe.background = i == 0 ? 0x20A040 : 0xC08020;
            ASSERT_NE(m_others.Create(recipe), nullptr);
        }
        ASSERT_TRUE(PumpUntil([] { return AnyOwnWindowOnScreen(); }));
        m_frame->SetForegroundWindow();
        m_painter = PaintFrameWindows(*m_frame);
        ASSERT_NE(m_painter, nullptr);
        // The colour shows on the screen before the run.
        const QString display = qEnvironmentVariable("DISPLAY");
        ASSERT_TRUE(PumpUntil([&] { return OwnColourPixels(GrabScreen(display)) > 10000; }));
    }
    void TearDown() override
    {
        m_painter.reset();
        SetMessageBoxHookForTesting({});
        FrameAppTest::TearDown();
    }

    // Runs a whole-screen capture of `count` frames from the frame; stopAt > 0
    // clicks the compact window's stop button once stopAt frames are files.
    // Returns the message boxes, each with the counter as it stood.
    QStringList Run(int windowState, int count, int stopAt)
    {
        // Forced: a slow build may take a frame late, and the run still ends as planned.
        SetWholeScreenContinuousRun(Folder(), count, 3, windowState);

        QStringList boxes;
        SetMessageBoxHookForTesting([&](const MessageBoxRequest& r) {
            // A busy machine may take a frame late; the run goes on (force) and says so.
            if (r.text != IntervalNotKeptMessage())
                boxes << r.text + QStringLiteral(" | ") + CounterText();
            return IDOK;
        });
        QTimer start, stop;
        QElapsedTimer sinceStart;
        start.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, [&] {
            CDlgContinueCapture* dialog = m_frame->Find<CDlgContinueCapture>();
            if (!dialog || !PumpUntil([&] { return dialog->IsWindowVisible() == TRUE; }))
                return;
            stop.start(10);
            sinceStart.start();
            MouseClick(dialog->GetDlgItem(IDOK)->GetWidget(), QPoint(4, 4));
        });
        QObject::connect(&stop, &QTimer::timeout, [&] {
            CDlgContinueCapture* dialog = m_frame->Find<CDlgContinueCapture>();
            if (!dialog)
                return;
            // Files that never come (a full disk) end the test, not the run's 100 frames.
            if (sinceStart.hasExpired(kDeadlineMs)) {
                stop.stop();
                ADD_FAILURE() << "the run was still open at the deadline with " << FilesWritten()
                              << " files; boxes: " << boxes.join(u'/').toStdString();
                dialog->EndForFrameClose();
                return;
            }
            // Once stopAt frames are files: frames still in the ring at a stop are not written,
            // and on a busy machine the saver may be several frames behind the counter.
            if (stopAt == 0 || !dialog->IsRunning() || FilesWritten() < stopAt)
                return;
            stop.stop();
            MouseClick(dialog->GetDlgItem(IDOK)->GetWidget(), QPoint(4, 4));
        });
        start.start(0);
        m_frame->SendMessage(WM_FRAME_CONTINUE_CAPTURE);
        SetMessageBoxHookForTesting({});
        return boxes;
    }
    QString Folder() const { return m_dir.filePath(QStringLiteral("frames")); }
    int FilesWritten() const { return static_cast<int>(QDir(Folder()).entryList(QDir::Files).size()); }
    QString CounterText() const
    {
        QString text;
        if (CDlgContinueCapture* dialog = m_frame->Find<CDlgContinueCapture>())
            dialog->GetDlgItemText(IDC_CC_COUNTER, text);
        return text;
    }

    // The frames' files: checks their numbers run 1..n without a gap and
    // that none shows the own colour; returns n.
    int CheckFiles(int count)
    {
        const QStringList names = QDir(Folder()).entryList(QDir::Files, QDir::Name);
        const int digits = QString::number(count).size();
        for (int k = 1; k <= names.size(); ++k) {
            const QString name = QStringLiteral("f-%1.bmp").arg(k, digits, 10, QChar(u'0'));
            EXPECT_TRUE(names.contains(name))
                << name.toStdString() << " among " << names.join(u' ').toStdString();
            CImage frame;
            if (frame.Load(QDir(Folder()).filePath(name)) != CImage::kOk) {
                ADD_FAILURE() << "cannot read " << name.toStdString();
                continue;
            }
            EXPECT_EQ(OwnColourPixels(frame.Image()), 0) << name.toStdString();
        }
        return static_cast<int>(names.size());
    }

    FixtureDisplay m_others;
    std::unique_ptr<OwnColourPainter> m_painter;
};

// The frame is placed on the compact window and then minimised; the size of
// that placement must not be taken for the user's, whose refit would move the
// minimised frame back onto the screen a few frames into the run.
TEST_F(ContinuousCaptureOwnWindowsX11, HiddenInTheTaskBarNoFrameHoldsTheProgram)
{
    const QStringList boxes = Run(1, 6, 0);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("連続キャプチャ終了しました | 6 / 6")});
    EXPECT_EQ(CheckFiles(6), 6);
}

TEST_F(ContinuousCaptureOwnWindowsX11, WithTheCompactWindowOnlyItShowsAndAStopKeepsCounterAndFilesTogether)
{
    const QStringList boxes = Run(2, 100, 4);
    ASSERT_EQ(boxes.size(), 1);
    const QString stopped = QStringLiteral("ユーザー操作により連続キャプチャを中止しました。 | ");
    ASSERT_TRUE(boxes.front().startsWith(stopped)) << boxes.front().toStdString();
    const int counted = boxes.front().mid(stopped.size()).section(u' ', 0, 0).toInt();
    const int files = CheckFiles(100);
    EXPECT_GE(files, 3);
    EXPECT_EQ(counted, files);
}

}  // namespace
