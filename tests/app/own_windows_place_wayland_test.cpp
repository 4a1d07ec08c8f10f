// Kestrel's windows where the program puts them on a Wayland session (sway
// centres every floating X11 window it maps): at start the mode bar, the
// control panel and the stage stand beside the frame, uncovered by it; a
// message box opens centred over the frame, above every other window of
// Kestrel's; the scroll-capture question opens over the chooser button,
// above the panels.
#include "app/kestrel_app.h"
#include "clip/scroll_capture_question.h"
#include "core/chooser_button.h"
#include "platform/dialog/msgbox.h"
#include "platform/wayland/session_kind.h"
#include "platform/window/frame_work_area.h"
#include "platform/window/window_placement.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/compositor_picture.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/pump_until.h"
#include "tests/support/window_on_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool AlikeButForAShadow(QRgb a, QRgb b)
{
    constexpr int kShadow = 48;
    return std::abs(qRed(a) - qRed(b)) <= kShadow && std::abs(qGreen(a) - qGreen(b)) <= kShadow &&
        std::abs(qBlue(a) - qBlue(b)) <= kShadow;
}

// GNOME attaches a modal dialog to its parent's title and centres it there,
// whatever the program asks (its attach-modal-dialogs setting): there the
// place is the desktop's.
bool ProgramPlacesModalDialogs()
{
    return qgetenv("XDG_CURRENT_DESKTOP") != "GNOME";
}

// Whether the condition holds once the compositor has had its time to move
// the window again (sway re-centres a window at its map and at every
// request it sends, a little later).
template <class Condition> bool HoldsOnceSettled(Condition condition)
{
    QElapsedTimer settle;
    settle.start();
    PumpUntil([&] { return settle.elapsed() >= 1500; });
    return PumpUntil(condition, 10000);
}

class OwnWindowsPlaceWayland : public FrameAppTest {
protected:
    void SetUp() override
    {
        if (CurrentSessionKind() != SessionKind::kWayland || !DesktopIsAvailable())
            GTEST_SKIP() << "needs a Wayland session with Xwayland (scripts/wayland-session)";
        FrameAppTest::SetUp();
    }

    QWidget* Widget(AppWindow kind) const
    {
        CWnd* w = m_frame->Held(kind);
        return w ? w->GetWidget() : nullptr;
    }

    // Whether the compositor shows `window` at the place the program reads
    // for it, with nothing over it but the windows in `besides`: its part of
    // the compositor's picture, outside those, is its own picture (but for
    // the shadows GNOME draws around a window, which darken its neighbours
    // a little; a window over it would show its own lines and letters).
    bool ShowsUncovered(QWidget* window, const std::vector<QWidget*>& besides = {})
    {
        const QImage screen = CompositorsPicture(m_dir.filePath(QStringLiteral("screen.png")));
        const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place = ClientOnTheServer(window);
        if (screen.isNull() || own.size() != place.size() || !screen.rect().contains(place))
            return false;
        std::vector<QRect> others;
        for (QWidget* w : besides)
            if (w != window)
                others.push_back(OuterOnTheServer(w));
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                const QPoint at = place.topLeft() + QPoint(x, y);
                const bool underAnother =
                    std::any_of(others.begin(), others.end(), [&](const QRect& r) { return r.contains(at); });
                if (!underAnother && !AlikeButForAShadow(screen.pixel(at), own.pixel(x, y)))
                    return false;
            }
        return true;
    }
    // Where the X server has `window`, with the window manager's frame
    // (outer) and without it (client): Xwayland keeps it where the
    // compositor placed the window, while the toolkit's own figures may
    // still hold the place the program asked for.
    static QRect OuterOnTheServer(QWidget* window)
    {
        DesktopWindowInfo info;
        if (!Desktop().windows.QueryWindow(HwndFromX11Window(window->winId()), kQueryGeometry, info))
            return QRect();
        return QRect(
            QPoint(info.rect.left, info.rect.top), QPoint(info.rect.right - 1, info.rect.bottom - 1));
    }
    static QRect ClientOnTheServer(QWidget* window)
    {
        return WindowRectOnScreen(
            QString::fromLocal8Bit(qgetenv("DISPLAY")), QString::number(window->winId()));
    }
    std::string Describe(QWidget* window) const
    {
        const QRect g = OuterOnTheServer(window);
        return QStringLiteral("%1 at %2,%3 %4x%5")
            .arg(window->metaObject()->className())
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .toStdString();
    }
};

TEST_F(OwnWindowsPlaceWayland, AtStartThePanelsStandBesideTheFrameAndShowAboveIt)
{
    QWidget* const frame = m_frame->GetWidget();
    QWidget* const bar = Widget(AppWindow::ModeBar);
    QWidget* const panel = Widget(AppWindow::ControlPanel);
    QWidget* const stage = Widget(AppWindow::ViewStage);
    ASSERT_TRUE(bar && panel && stage);
    const std::vector<QWidget*> windows{bar, panel, stage};
    // None covered by the frame, as a person sees them once start-up has
    // settled. (sway makes a floating window at least 50 pixels high: the
    // bar's lower part may then lie under the panel.)
    for (QWidget* w : windows) {
        EXPECT_TRUE(PumpUntil([&] { return ShowsUncovered(w, windows); }, 15000))
            << Describe(w) << " under the frame " << Describe(frame);
    }
    // Beside one another in the frame, not stacked in its middle: the bar
    // above the panel, the stage to the panel's right.
    const QRect client = ClientOnTheServer(frame);
    for (QWidget* w : windows) {
        const QRect place = OuterOnTheServer(w);
        EXPECT_TRUE(
            place.left() >= client.left() && place.right() <= client.right() && place.top() > client.top())
            << Describe(w) << " outside the frame " << Describe(frame);
    }
    EXPECT_EQ(OuterOnTheServer(bar).left(), OuterOnTheServer(panel).left());
    EXPECT_LT(OuterOnTheServer(bar).top(), OuterOnTheServer(panel).top());
    EXPECT_LT(OuterOnTheServer(panel).right(), OuterOnTheServer(stage).left());
}

TEST_F(OwnWindowsPlaceWayland, MessageBoxOpensCentredOverTheFrameAboveKestrelsOtherWindows)
{
    QWidget* const frame = m_frame->GetWidget();
    // Once start-up has settled.
    ASSERT_TRUE(PumpUntil([&] { return ShowsUncovered(Widget(AppWindow::ControlPanel)); }, 15000));
    bool centred = false;
    bool whole = false;
    std::string where;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        PumpUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                    box = b;
            return box != nullptr;
        });
        if (!box)
            return;
        // Centred over the frame where it stands by then.
        QPoint asked;
        centred = HoldsOnceSettled([&] {
            const QRect over = OuterOnTheServer(frame);
            asked = CentredInsideWorkArea(OuterOnTheServer(box).size(), over, MonitorWorkAreaOf(over));
            return OuterOnTheServer(box).topLeft() == asked;
        });
        whole = PumpUntil([&] { return ShowsUncovered(box); }, 10000);
        where = Describe(box) + ", asked at " + std::to_string(asked.x()) + "," + std::to_string(asked.y());
        box->done(0);
    });
    MessageBoxW(m_frame->GetSafeHwnd(), QStringLiteral("クリップボードにコピーしました。"),
        QStringLiteral("Kestrel"), MB_OK);
    EXPECT_TRUE(centred || !ProgramPlacesModalDialogs()) << where;
    EXPECT_TRUE(whole) << where;
}

TEST_F(OwnWindowsPlaceWayland, ScrollCaptureQuestionOpensOverTheChooserButtonAboveThePanel)
{
    // Once start-up has settled: the panel shows uncovered where sway first
    // centred it, before it is moved to its place, and the question opens
    // over the chooser button where it stands when the question opens.
    ASSERT_TRUE(HoldsOnceSettled([&] { return ShowsUncovered(Widget(AppWindow::ControlPanel)); }));
    CDlgQueryScrollCapture question(nullptr, QStringLiteral("Chromium"), m_frame);
    bool placed = false;
    bool whole = false;
    std::string where;
    RunModalScript<CDlgQueryScrollCapture>(question, [&](CDlgQueryScrollCapture& dialog) {
        QWidget* w = dialog.GetWidget();
        // Over the chooser button where it stands by then.
        RECT button{};
        POINT origin{};
        placed = HoldsOnceSettled([&] {
            button = ChooserButtonScreenRect();
            const SIZE size{OuterOnTheServer(w).width(), OuterOnTheServer(w).height()};
            origin = ScrollQuestionOrigin(&button, size, QueryAvailableScreenRect());
            return OuterOnTheServer(w).topLeft() == QPoint(origin.x, origin.y);
        });
        whole = PumpUntil([&] { return ShowsUncovered(w); }, 10000);
        where = Describe(w) + ", asked at " + std::to_string(origin.x) + "," + std::to_string(origin.y) +
            ", chooser button " + std::to_string(button.left) + "," + std::to_string(button.top);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(placed || !ProgramPlacesModalDialogs()) << where;
    EXPECT_TRUE(whole) << where;
}

}  // namespace
