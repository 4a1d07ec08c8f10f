// A continuous capture of the whole screen run through Kestrel's own buttons
// on a Wayland session, with the program hidden while it runs. sway keeps
// every X11 window on the screen when asked to minimise it: the run then
// withdraws the frame; GNOME minimises it. Either way no frame holds a pixel
// of Kestrel's windows (painted in one colour here, which the compositor
// shows before the run), and after the run every window stands as before:
// place, size, stacking and the active window.
#include "clip/continuous_capture_dialog.h"
#include "clip/continuous_capture_status.h"
#include "clip/control_panel.h"
#include "core/settings/app_settings.h"
#include "platform/dialog/msgbox.h"
#include "platform/wayland/session_kind.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"
#include "tests/support/compositor_picture.h"
#include "tests/support/continuous_run_settings.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/own_colour_painter.h"
#include "tests/support/own_windows_state.h"
#include "tests/support/pump_until.h"
#include "tests/support/synthetic_input.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kFrames = 4;

bool AllBlack(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) != 0)
                return false;
    }
    return true;
}

// The same place and size; but sway gives a floating window at least 50
// pixels of height as it first maps it, and a window shown again after the
// run has the height the program gives it.
bool SamePlace(const QRect& before, const QRect& after)
{
    constexpr int kSwayFloor = 50;
    return before == after ||
        (before.height() == kSwayFloor && after.height() < kSwayFloor &&
            QRect(after.topLeft(), QSize(after.width(), kSwayFloor)) == before);
}

std::string Describe(const OwnWindowsState& state)
{
    std::string text;
    for (const auto& [window, place] : state.places) {
        CWnd* own = CWnd::FromHandle(window);
        text += QStringLiteral("%1 %2,%3 %4x%5%6; ")
                    .arg(own ? QString::fromLatin1(own->GetWidget()->metaObject()->className()) : QString())
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height())
                    .arg(window == state.active ? QStringLiteral(" active") : QString())
                    .toStdString();
    }
    return text + (state.active == nullptr ? "none active" : "");
}

class ContinuousCaptureOwnWindowsWayland : public FrameAppTest {
protected:
    void SetUp() override
    {
        if (CurrentSessionKind() != SessionKind::kWayland || !DesktopIsAvailable())
            GTEST_SKIP() << "needs a Wayland session with Xwayland (scripts/wayland-session)";
        m_saved = AppSettings;
        FrameAppTest::SetUp();
        m_painter = PaintFrameWindows(*m_frame);
        ASSERT_NE(m_painter, nullptr);
        // The compositor shows the colour before the run.
        const QString file = m_dir.filePath(QStringLiteral("before.png"));
        ASSERT_TRUE(PumpUntil([&] { return OwnColourPixels(CompositorsPicture(file)) > 10000; }));
    }
    void TearDown() override
    {
        m_painter.reset();
        SetMessageBoxHookForTesting({});
        if (m_frame != nullptr)
            FrameAppTest::TearDown();
        AppSettings = m_saved;
    }

    // The control panel's continuous-capture button, then the dialog's start
    // button, as a person clicks them; back once the dialog has closed.
    // Returns the messages the run showed.
    QStringList RunFromThePanel()
    {
        SetWholeScreenContinuousRun(Folder(), kFrames, 5, 1);  // hidden while it runs
        AppSettings.CC_SaveWait_ms = 20000;
        m_beforeRun = Settled();
        QStringList texts;
        SetMessageBoxHookForTesting([&](const MessageBoxRequest& r) {
            if (r.text == IntervalNotKeptMessage())
                return IDOK;
            // The run tells its result once everything is back, before the
            // stage opens the last frame (which sizes the stage to it).
            if (texts.isEmpty())
                m_afterRun = Settled();
            texts << r.text;
            return IDOK;
        });
        QTimer::singleShot(0, [&] {
            CDlgContinueCapture* dialog = m_frame->Find<CDlgContinueCapture>();
            if (!dialog || !PumpUntil([&] { return dialog->IsWindowVisible() == TRUE; }))
                return;
            m_activeAtStart = SettledOwnWindows(5).active;
            MouseClick(dialog->GetDlgItem(IDOK)->GetWidget(), QPoint(4, 4));
        });
        CDlgControlWindow* panel = m_frame->Find<CDlgControlWindow>();
        if (panel == nullptr) {
            ADD_FAILURE() << "no control panel";
            return texts;
        }
        MouseClick(panel->GetDlgItem(IDC_PANEL_CONTINUE_CAPTURE)->GetWidget(), QPoint(4, 4));
        SetMessageBoxHookForTesting({});
        return texts;
    }
    QString Folder() const { return m_dir.filePath(QStringLiteral("frames")); }
    // The frame's windows (frame, stage, panel, mode bar) once they have
    // settled, and the active window.
    OwnWindowsState Settled() const
    {
        OwnWindowsState state = SettledOwnWindows(4);
        const HWND dialog = m_frame->Window(AppWindow::ContinuousCaptureDialog);
        std::erase_if(state.places, [dialog](const auto& place) { return place.first == dialog; });
        std::erase(state.stacking, dialog);
        return state;
    }

    std::unique_ptr<OwnColourPainter> m_painter;
    OwnWindowsState m_beforeRun;
    OwnWindowsState m_afterRun;
    HWND m_activeAtStart = nullptr;
    AppSettingsRecord m_saved;
};

TEST_F(ContinuousCaptureOwnWindowsWayland, NoFrameHoldsKestrelAndItsWindowsComeBackAsTheyWere)
{
    EXPECT_EQ(RunFromThePanel(), QStringList{QStringLiteral("連続キャプチャ終了しました")});

    const SIZE screen = Desktop().grab.ScreenSize();
    for (int k = 1; k <= kFrames; ++k) {
        SCOPED_TRACE(k);
        const QImage frame(QDir(Folder()).filePath(QStringLiteral("f-%1.bmp").arg(k)));
        ASSERT_EQ(frame.size(), QSize(screen.cx, screen.cy));
        EXPECT_EQ(OwnColourPixels(frame), 0);
        // The screen, not the black of an X11 grab.
        EXPECT_FALSE(AllBlack(frame));
    }

    const std::string states = "before: " + Describe(m_beforeRun) + "\nafter:  " + Describe(m_afterRun);
    ASSERT_EQ(m_beforeRun.places.size(), 4u) << states;
    for (const auto& [window, before] : m_beforeRun.places) {
        const auto after = std::find_if(m_afterRun.places.begin(), m_afterRun.places.end(),
            [window = window](const auto& place) { return place.first == window; });
        ASSERT_NE(after, m_afterRun.places.end()) << states;
        EXPECT_TRUE(SamePlace(before, after->second)) << states;
    }
    EXPECT_EQ(m_afterRun.stacking, m_beforeRun.stacking) << states;
    // The dialog, whose start button was clicked, as the run tells its result.
    EXPECT_EQ(m_afterRun.active, m_activeAtStart) << states;
    // And the compositor shows them again.
    const QString file = m_dir.filePath(QStringLiteral("after.png"));
    EXPECT_TRUE(PumpUntil([&] { return OwnColourPixels(CompositorsPicture(file)) > 10000; }));
}

}  // namespace
