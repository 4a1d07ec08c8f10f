// The real kestrel on a desktop of two monitors side by side: one X screen of
// 3840 x 1080 cut into two RandR monitors of 1920 x 1080, with the left or the
// right one primary, and openbox. The frame starts on the primary monitor;
// moved to the other one by its title bar, its about box, save dialog and
// clip windows open there, a maximise there holds, and the stage's menu opens
// at the pointer; a window wholly on the right monitor is the one the
// active-window capture takes. Input comes as a person's: pointer and keys.
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session.h"
#include "tests/support/screen_grab.h"
#include "tests/support/x11_fixture_windows.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

namespace {

const QRect kLeft(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1920, 1080);
constexpr unsigned long kLeftWindowColor = 0x3050c0;
constexpr unsigned long kRightWindowColor = 0x1fc83c;
// The stage menu's row of the active-window capture, below the menu's top.
constexpr int kActiveWindowRowY = 248;

struct Desk {
    const char* name;
    bool rightPrimary;
};

void PrintTo(const Desk& desk, std::ostream* out)
{
    *out << desk.name;
}

QRect MonitorOf(const QRect& window)
{
    return kRight.contains(window.center()) ? kRight : kLeft;
}

class TwoMonitors : public testing::TestWithParam<Desk> {
protected:
    void SetUp() override
    {
        const QString missing = KestrelSession::MissingTool({"Xvfb", "openbox", "xdotool", "xrandr"});
        if (!missing.isEmpty())
            GTEST_SKIP() << missing.toStdString() << " is not installed";
        m_session = std::make_unique<KestrelSession>(KestrelDesktop{QSize(3840, 1080), true, {}});
        ASSERT_TRUE(m_session->Fault().isEmpty()) << m_session->Fault().toStdString();
        // Set once the window manager is connected: a server without clients would drop them.
        SetMonitor(QStringLiteral("LEFT"), kLeft, QStringLiteral("screen"), !GetParam().rightPrimary);
        SetMonitor(QStringLiteral("RIGHT"), kRight, QStringLiteral("none"), GetParam().rightPrimary);
        const QString listed =
            RunTool(m_session->Display(), QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
        ASSERT_TRUE(listed.contains(QStringLiteral("LEFT")) && listed.contains(QStringLiteral("RIGHT")))
            << listed.toStdString();
        ASSERT_TRUE(m_session->WriteSettings(KestrelSession::kLaterStart));
        ASSERT_TRUE(m_picturesDir.isValid());
        m_picture = m_picturesDir.filePath(QStringLiteral("picture.png"));
        QImage picture(480, 360, QImage::Format_RGB32);
        picture.fill(qRgb(200, 180, 40));
        ASSERT_TRUE(picture.save(m_picture));
    }
    void TearDown() override
    {
        m_fixtures.reset();
        m_session.reset();
    }

    QRect Primary() const { return GetParam().rightPrimary ? kRight : kLeft; }
    QRect Other() const { return GetParam().rightPrimary ? kLeft : kRight; }

    void SetMonitor(const QString& name, const QRect& r, const QString& output, bool primary)
    {
        const QString geometry =
            QStringLiteral("%1/508x%2/286+%3+%4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top());
        RunTool(m_session->Display(), QStringLiteral("xrandr"),
            {QStringLiteral("--setmonitor"), (primary ? QStringLiteral("*") : QString()) + name, geometry,
                output});
    }

    // Starts the program on the picture and finds its frame and stage.
    void StartOnPicture()
    {
        ASSERT_TRUE(m_session->Start({m_picture}));
        m_frame = m_session->WaitForFrame();
        ASSERT_FALSE(m_frame.isEmpty()) << "no frame";
        m_stage = m_session->WaitForWindow(QStringLiteral("^picture\\.png$"));
        ASSERT_FALSE(m_stage.isEmpty()) << "no stage";
        // The panel is the program's other window that is taller than wide.
        m_panel = m_session->WaitForWindowLike([&](const QRect& r) { return r.height() > r.width() * 2; });
        ASSERT_FALSE(m_panel.isEmpty()) << "no panel";
    }

    // A window of the program that opens with its top-left corner at `at`.
    QString WaitForWindowAt(QPoint at) const
    {
        return m_session->WaitForWindowLike([&](const QRect& r) {
            return std::abs(r.left() - at.x()) <= 2 && std::abs(r.top() - at.y()) <= 2;
        });
    }

    bool WaitUntilGone(const QString& window) const
    {
        return WaitFor(
            [&] { return !m_session->Windows().contains(window); }, KestrelSession::kWindowDeadlineMs);
    }

    // Right-click on the stage; the menu that opens, or empty.
    QString OpenStageMenuAt(QPoint at) const
    {
        m_session->MoveTo(at);
        m_session->Xdotool({QStringLiteral("click"), QStringLiteral("3")});
        return WaitForWindowAt(at);
    }

    // Drags the frame by its title bar, as a hand does, by `by`.
    void DragFrameBy(QPoint by) const
    {
        const QRect frame = m_session->SettledGeometry(m_frame);
        const QPoint grip(frame.left() + 300, frame.top() - 10);
        m_session->MoveTo(grip);
        m_session->Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 8; ++step)
            m_session->MoveTo(grip + by * step / 8);
        m_session->Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    QString OpenAboutBox() const
    {
        EXPECT_TRUE(m_session->PressKeysOn(m_frame, QStringLiteral("F10"))) << "the frame has no focus";
        m_session->Xdotool({QStringLiteral("key"), QStringLiteral("Left"), QStringLiteral("Down"),
            QStringLiteral("Down"), QStringLiteral("Return")});
        return m_session->WaitForWindow(QStringLiteral("^About Kestrel$"));
    }

    void Close(const QString& window) const
    {
        EXPECT_TRUE(m_session->PressKeysOn(window, QStringLiteral("Escape"))) << "the window has no focus";
        EXPECT_TRUE(WaitUntilGone(window));
    }

    std::unique_ptr<KestrelSession> m_session;
    std::unique_ptr<FixtureDisplay> m_fixtures;
    QTemporaryDir m_picturesDir;
    QString m_picture;
    QString m_frame, m_stage, m_panel;
};

TEST_P(TwoMonitors, TheFrameStartsOnThePrimaryAndItsWindowsOpenOnTheMonitorItIsMovedTo)
{
    StartOnPicture();
    if (HasFatalFailure())
        return;
    const QRect start = m_session->SettledGeometry(m_frame);
    EXPECT_EQ(MonitorOf(start), Primary()) << "frame at " << start.x() << "," << start.y();

    // The stage's menu opens where the pointer is.
    const QRect stage = m_session->SettledGeometry(m_stage);
    const QPoint inStage = stage.center();
    const QString menu = OpenStageMenuAt(inStage);
    EXPECT_FALSE(menu.isEmpty()) << "no menu at the pointer";
    if (!menu.isEmpty()) {
        m_session->Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        EXPECT_TRUE(WaitUntilGone(menu));
    }

    // Over to the other monitor by the title bar.
    DragFrameBy(QPoint(Other().left() - Primary().left(), 0));
    ASSERT_TRUE(WaitFor([&] { return MonitorOf(m_session->Geometry(m_frame)) == Other(); },
        KestrelSession::kWindowDeadlineMs))
        << "the frame did not follow the drag";
    const QRect moved = m_session->SettledGeometry(m_frame);

    const QString about = OpenAboutBox();
    ASSERT_FALSE(about.isEmpty()) << "no about box";
    EXPECT_EQ(MonitorOf(m_session->SettledGeometry(about)), Other()) << "about box";
    Close(about);

    const QString save = m_session->OpenWindowWith(
        m_frame, QStringLiteral("ctrl+s"), QStringLiteral("イメージファイルの保存"));
    ASSERT_FALSE(save.isEmpty()) << "no save dialog";
    EXPECT_EQ(MonitorOf(m_session->SettledGeometry(save)), Other()) << "save dialog";
    Close(save);

    // Maximised there by a double click on the title bar: it stays so, even
    // after a round trip through the program (the save dialog).
    const QPoint title(moved.left() + 300, moved.top() - 10);
    m_session->MoveTo(title);
    m_session->Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
        QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
    ASSERT_TRUE(WaitFor([&] { return m_session->Geometry(m_frame).width() == Other().width(); },
        KestrelSession::kWindowDeadlineMs))
        << "not maximised";
    const QString saveAgain = m_session->OpenWindowWith(
        m_frame, QStringLiteral("ctrl+s"), QStringLiteral("イメージファイルの保存"));
    ASSERT_FALSE(saveAgain.isEmpty()) << "no save dialog over the maximised frame";
    EXPECT_EQ(MonitorOf(m_session->SettledGeometry(saveAgain)), Other());
    Close(saveAgain);
    const QRect maximised = m_session->SettledGeometry(m_frame);
    EXPECT_EQ(maximised.width(), Other().width()) << "the maximise was undone";
    EXPECT_EQ(MonitorOf(maximised), Other());
    // A range cut with two clicks opens clip window 1 (the panel's two-click button at 46, 36 of its
    // 168-pixel-wide template).
    const QRect panel = m_session->SettledGeometry(m_panel);
    const double scale = panel.width() / 168.0;
    m_session->Click(panel.topLeft() + QPoint(qRound(46 * scale), qRound(36 * scale)));
    const QRect movedStage = m_session->SettledGeometry(m_stage);
    m_session->Click(movedStage.center() - QPoint(60, 40));
    m_session->Click(movedStage.center() + QPoint(60, 40));
    const QString clip = m_session->WaitForWindow(QStringLiteral("^Clip1 "));
    ASSERT_FALSE(clip.isEmpty()) << "no clip window";
    EXPECT_EQ(MonitorOf(m_session->SettledGeometry(clip)), Other()) << "clip window";

    m_session->KeepScreenshot(
        QStringLiteral("two_monitors_e2e_") + QString::fromLatin1(GetParam().name) + QStringLiteral(".png"));
}

TEST_P(TwoMonitors, ActiveWindowCaptureTakesTheWindowWhollyOnTheRightMonitor)
{
    // A window on the left monitor below, and the active one wholly on the right.
    m_fixtures = std::make_unique<FixtureDisplay>(m_session->Display());
    ASSERT_TRUE(m_fixtures->isOpen());
    FixtureWindowRecipe left;
    left.title = QStringLiteral("left window");
    left.x = 300;
    left.y = 300;
    left.width = 900;
    left.height = 500;
    left.background = kLeftWindowColor;
    ASSERT_NE(m_fixtures->Create(left), nullptr);
    FixtureWindowRecipe right = left;
    right.title = QStringLiteral("right window");
    right.x = kRight.left() + 400;
    right.width = 700;
    right.background = kRightWindowColor;
    const HWND rightWindow = m_fixtures->Create(right);
    ASSERT_NE(rightWindow, nullptr);
    const POINT rightOrigin = m_fixtures->ClientOrigin(rightWindow);
    ASSERT_TRUE(kRight.contains(QPoint(rightOrigin.x, rightOrigin.y)));

    StartOnPicture();
    if (HasFatalFailure())
        return;
    const QRect stage = m_session->SettledGeometry(m_stage);
    const QString menu = OpenStageMenuAt(stage.center());
    ASSERT_FALSE(menu.isEmpty()) << "no menu at the pointer";
    const QRect menuRect = m_session->SettledGeometry(menu);
    m_session->Click(menuRect.topLeft() + QPoint(90, kActiveWindowRowY));

    // The stage shows the right window's capture: its colour fills the middle.
    const auto centreColor = [&] {
        const QImage screen = GrabScreen(m_session->Display());
        const QRect now = m_session->Geometry(m_stage);
        return screen.isNull() || now.isEmpty()
            ? 0ul
            : static_cast<unsigned long>(screen.pixel(now.center()) & 0xFFFFFF);
    };
    const bool captured =
        WaitFor([&] { return centreColor() == kRightWindowColor; }, KestrelSession::kWindowDeadlineMs);
    m_session->KeepScreenshot(QStringLiteral("two_monitors_e2e_active_") +
        QString::fromLatin1(GetParam().name) + QStringLiteral(".png"));
    EXPECT_TRUE(captured) << "the stage shows " << std::hex << centreColor();
}

INSTANTIATE_TEST_SUITE_P(EachPrimary, TwoMonitors,
    testing::Values(Desk{"left_primary", false}, Desk{"right_primary", true}),
    [](const testing::TestParamInfo<Desk>& info) { return std::string(info.param.name); });

}  // namespace
