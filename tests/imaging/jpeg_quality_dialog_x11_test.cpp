// The JPEG-quality dialog on a real X server with a window manager, as a
// person meets it: the window manager draws no frame (so no close box), the
// dialog shows its caption itself and moves when the caption is dragged, and
// neither Esc nor the window manager's close (Alt+F4) ends it; Enter does, with OK.
#include "core/settings/app_settings.h"
#include "imaging/jpeg_quality_dialog.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/modal_script.h"
#include "tests/support/pump_until.h"
#include "tests/support/xtest_person.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The dialog as it is shown before a JPEG save, on a display with a window manager.
class JpegQualityDialogX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DesktopIsAvailable() || !person.isOpen() || !Desktop().windows.HasWindowManager())
            GTEST_SKIP() << "needs an X display with XTest and a window manager";
        AppSettings.JpegQuality = 75;
        AppSettings.ShowQualityDlg = 1;
    }

    XTestPerson person;
};

TEST_F(JpegQualityDialogX11, ItsOwnCaptionHasNoCloseBoxMovesTheDialogAndOnlyEnterEndsIt)
{
    CDlgJpegQuality dialog;
    std::optional<QMargins> extents;
    bool activated = false;
    QString caption;
    QPoint moved;
    QTimer script;
    script.setSingleShot(true);
    QObject::connect(&script, &QTimer::timeout, [&] {
        QWidget* window = dialog.GetWidget();
        PumpUntil([&] { return (extents = person.FrameExtentsOf(dialog)).has_value(); }, kDeadlineMs);
        const auto* band = window->findChild<QWidget*>(QStringLiteral("kestrel_own_caption"));
        if (band && band->isVisible())
            caption = window->windowTitle();
        window->activateWindow();
        activated = PumpUntil([&] { return window->isActiveWindow(); }, kDeadlineMs);
        // A press on the caption, where the window manager has placed the
        // dialog, and a drag: the dialog follows the pointer. The window
        // manager takes the move up once it has read the program's request,
        // measured from the press; until then the motion goes past it, so
        // the hand keeps moving a pixel to and fro until the dialog follows.
        const QPoint grip = ScreenPointOf(dialog, QPoint(window->width() / 3, band ? band->height() / 2 : 8));
        const QPoint before = window->pos();
        const std::optional<QPoint> serverBefore = ServerOriginOf(*window);
        const QPoint target = grip + QPoint(60, 40);
        person.GlideTo(grip);
        person.Press();
        person.GlideTo(target, 8);
        int nudge = 0;
        PumpUntil([&] {
            person.MoveTo(target + QPoint(++nudge % 2, 0));
            const std::optional<QPoint> now = ServerOriginOf(*window);
            return serverBefore && now && (*now - *serverBefore).manhattanLength() >= 60;
        });
        person.MoveTo(target);
        person.Release();
        PumpUntil([&] { return (window->pos() - before).manhattanLength() >= 60; }, kDeadlineMs);
        moved = window->pos() - before;
        PumpUntil([&] { return window->isActiveWindow(); }, kDeadlineMs);
        // Had Esc or Alt+F4 ended the dialog, its answer would be Cancel.
        person.Key("Escape");
        person.Key("F4", {QStringLiteral("Alt_L")});
        PumpQueued();
        person.Key("Return");
    });
    QTimer guard;  // a dialog that ignored every key is ended, so the test ends
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (dialog.GetSafeHwnd())
            dialog.EndDialog(-2);
    });
    script.start(0);
    guard.start(4 * kDeadlineMs);
    const INT_PTR result = dialog.DoModal();

    ASSERT_TRUE(extents.has_value()) << "the window manager did not manage the dialog";
    // No title bar from the window manager: nothing above the dialog is taller than its sides.
    EXPECT_EQ(extents->top(), extents->bottom()) << "the window manager drew a caption";
    EXPECT_TRUE(activated) << "the dialog did not become the active window";
    EXPECT_EQ(caption, QStringLiteral("Jpeg保存の品質指定"));
    EXPECT_GE(moved.x(), 30) << "the caption did not move the dialog";
    EXPECT_GE(moved.y(), 20) << "the caption did not move the dialog";
    EXPECT_EQ(result, IDOK);
}

// Counts the presses and releases of the left button that reach one widget.
class ReleaseCount : public QObject {
public:
    int count = 0;
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            ++count;
        if (e->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

std::string PointText(const std::optional<QPoint>& p)
{
    return p ? std::to_string(p->x()) + "," + std::to_string(p->y()) : std::string("unknown");
}

// What a test that missed the caption saw, for its failure message.
std::string WhereTheClickWent(
    int presses, QPoint grip, const std::optional<QPoint>& before, const std::optional<QPoint>& now)
{
    return "presses seen " + std::to_string(presses) + ", pressed at " + PointText(grip) + ", dialog at " +
        PointText(before) + " before and " + PointText(now) + " after";
}

// A click on the caption that the program reads only once the button is up
// again (a quick hand on a busy machine): the window manager must not go on
// moving the dialog after the pointer with no button held.
TEST_F(JpegQualityDialogX11, AQuickClickOnItsOwnCaptionLeavesTheDialogWhereItIs)
{
    CDlgJpegQuality dialog;
    ReleaseCount releases;
    bool clicked = false;
    bool windowManagerAnswered = false;
    std::optional<QPoint> before;
    std::optional<QPoint> after;
    std::string missed;
    RunModalScript<CDlgJpegQuality>(dialog, [&](CDlgJpegQuality&) {
        QWidget* window = dialog.GetWidget();
        auto* band = window->findChild<QWidget*>(QStringLiteral("kestrel_own_caption"));
        if (!band || !PumpUntil([&] { return person.FrameExtentsOf(dialog).has_value(); }) ||
            !WaitUntilPlaced(dialog)) {
            dialog.EndDialog(IDCANCEL);
            return;
        }
        band->installEventFilter(&releases);
        const QPoint grip = ScreenPointOf(dialog, QPoint(window->width() / 3, band->height() / 2));
        person.GlideTo(grip);
        before = ServerOriginOf(*window);
        person.QuickClick();
        clicked = PumpUntil([&] { return releases.count > 0; });
        if (!clicked)
            missed = WhereTheClickWent(releases.presses, grip, before, ServerOriginOf(*window));
        person.GlideTo(grip + QPoint(60, 40), 8);
        windowManagerAnswered = person.WaitForWindowManager();
        after = ServerOriginOf(*window);
        dialog.EndDialog(IDOK);
    });

    ASSERT_TRUE(clicked) << "the click did not reach the caption: " << missed;
    ASSERT_TRUE(windowManagerAnswered) << "the window manager did not answer";
    ASSERT_TRUE(before.has_value() && after.has_value());
    EXPECT_EQ(*after, *before) << "the dialog went on following the pointer after the click";
}

}  // namespace
