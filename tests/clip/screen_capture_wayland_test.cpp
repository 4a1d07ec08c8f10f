// Captures through the real frame, panel and stage on a Wayland session
// (Xwayland under the session's compositor): the whole screen comes from the
// desktop's screenshot portal and equals the compositor's own picture of
// that moment, a native Wayland surface included and none of Kestrel's
// windows, which come back as they were; a portal that is missing, refuses
// or is cancelled gives the capture's one failure message and the stage
// keeps its picture; a chosen window is its outer rectangle cut from the
// portal's picture.
#include "app/kestrel_app.h"
#include "clip/control_panel.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/settings/app_settings.h"
#include "core/window_list.h"
#include "platform/wayland/portal_screenshot.h"
#include "platform/wayland/session_kind.h"
#include "platform/window/own_windows_on_screen.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"
#include "tests/support/compositor_picture.h"
#include "tests/support/dib_pixels.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/own_windows_state.h"
#include "tests/support/pump_until.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/synthetic_input.h"
#include "tests/support/x11_fixture_windows.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr COLORREF kBackground = RGB(0x3A, 0x6E, 0x2F);  // swaybg's colour: a native Wayland surface
constexpr unsigned long kX11WindowColor = 0xC03020;
const QString kStageFailureText = QStringLiteral("画像の取り込みに失敗しました。");

// Where two pictures of one size differ: how many pixels, the rectangle
// around them and the first one's colours.
struct PictureDifference {
    int pixels = 0;
    QRect box;
    QPoint first;
    QRgb ours = 0;
    QRgb theirs = 0;
    std::string Describe() const
    {
        return QStringLiteral(
            "%1 pixels differ within %2x%3 at %4,%5; first at %6,%7: ours %8, the compositor's %9")
            .arg(pixels)
            .arg(box.width())
            .arg(box.height())
            .arg(box.x())
            .arg(box.y())
            .arg(first.x())
            .arg(first.y())
            .arg(ours & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
            .arg(theirs & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
            .toStdString();
    }
};

PictureDifference Compare(const QImage& ours, const QImage& theirs)
{
    PictureDifference d;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y) | 0xFF000000u;
            const QRgb b = theirs.pixel(x, y) | 0xFF000000u;
            if (a == b)
                continue;
            if (d.pixels++ == 0) {
                d.first = QPoint(x, y);
                d.ours = a;
                d.theirs = b;
            }
            d.box |= QRect(x, y, 1, 1);
        }
    return d;
}

// The program's screen grab, which takes the compositor's picture of the
// same moment just before it asks the portal.
class ReferenceBeforeGrab : public ScreenGrabService {
public:
    ReferenceBeforeGrab(ScreenGrabService& grab, QString file) : m_grab(grab), m_file(std::move(file)) { }
    SIZE ScreenSize() override { return m_grab.ScreenSize(); }
    bool Grab(const RECT& rect, QImage& image) override
    {
        if (wantReference)
            TakeSettledReference();
        ++grabs;
        return m_grab.Grab(rect, image);
    }
    bool GrabWindow(HWND window, const RECT& rect, QImage& image) override
    {
        return m_grab.GrabWindow(window, rect, image);
    }
    bool ReadsThroughTheDesktop() override { return m_grab.ReadsThroughTheDesktop(); }
    bool wantReference = true;
    QImage reference;
    int grabs = 0;

private:
    // While the portal reads the screen the program's loop falls idle, and
    // the frame's toolbar takes the state of a running capture then. It does
    // so here first, and the reference is the compositor's picture once two
    // in a row agree, so that it shows the screen as the portal will,
    // however late the compositor is on a busy machine.
    void TakeSettledReference()
    {
        QEventLoop idle;
        QTimer::singleShot(100, &idle, &QEventLoop::quit);
        idle.exec(QEventLoop::ExcludeUserInputEvents);
        reference = QImage();
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QImage shot = CompositorsPicture(m_file);
            if (shot.isNull() || shot == reference) {
                reference = shot;
                return;
            }
            reference = shot;
            QThread::msleep(50);
        }
    }

    ScreenGrabService& m_grab;
    QString m_file;
};

// A screenshot portal of the test's own on the session bus: it answers
// every request with the response code it was given, and no picture.
class AnsweringPortal : public QDBusVirtualObject {
public:
    explicit AnsweringPortal(uint code) : m_code(code) { }
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("Screenshot") || message.arguments().size() != 2)
            return false;
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().at(1));
        QString sender = message.service();
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        QDBusConnection bus(connection);
        bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        QDBusMessage response = QDBusMessage::createTargetedSignal(message.service(), path,
            QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << m_code << QVariantMap();
        bus.send(response);
        return true;
    }

private:
    uint m_code;
};

// The portal above on a connection and a thread of its own (the capture
// blocks the UI thread while it waits for the portal's reply).
class TestPortal {
public:
    TestPortal(const QString& service, uint code)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, service)), m_service(service),
          m_portal(code)
    {
        m_thread.start();
        m_portal.moveToThread(&m_thread);
        m_ok = m_bus.registerService(service) &&
            m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_portal);
    }
    ~TestPortal()
    {
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        m_bus.unregisterService(m_service);
        QDBusConnection::disconnectFromBus(m_service);
        m_thread.quit();
        m_thread.wait();
    }
    bool ok() const { return m_ok; }

private:
    QDBusConnection m_bus;
    QString m_service;
    QThread m_thread;
    AnsweringPortal m_portal;
    bool m_ok = false;
};

class ScreenCaptureWayland : public FrameAppTest {
protected:
    void SetUp() override
    {
        if (CurrentSessionKind() != SessionKind::kWayland || !DesktopIsAvailable())
            GTEST_SKIP() << "needs a Wayland session with Xwayland (scripts/wayland-session)";
        // A native Wayland surface of a known colour where the compositor serves swaybg.
        if (GrimReadsTheScreen() && !QStandardPaths::findExecutable(QStringLiteral("swaybg")).isEmpty()) {
            m_background.start(QStringLiteral("swaybg"), {QStringLiteral("-c"), QStringLiteral("#3a6e2f")});
            ASSERT_TRUE(m_background.waitForStarted());
        }
        ASSERT_TRUE(m_fixtures.isOpen());
        m_savedWait = AppSettings.WaitForCapture;
        m_savedCursor = AppSettings.CaptureMouseCursor;
        FrameAppTest::SetUp();
        // After the program has read its settings file.
        AppSettings.WaitForCapture = 0;
        AppSettings.CaptureMouseCursor = 0;
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        DesktopServices& desktop = Desktop();
        m_grab = std::make_unique<ReferenceBeforeGrab>(
            desktop.grab, m_dir.filePath(QStringLiteral("reference.png")));
        m_services =
            std::make_unique<DesktopServices>(DesktopServices{desktop.windows, desktop.control, *m_grab,
                desktop.cursor, desktop.pointer, desktop.input, desktop.frameExtents, desktop.resources});
        SetDesktopServicesForTesting(m_services.get());
    }
    void TearDown() override
    {
        SetDesktopServicesForTesting(nullptr);
        m_boxes.reset();
        SetPortalServiceForTesting(QString());
        if (m_frame != nullptr)
            FrameAppTest::TearDown();
        AppSettings.WaitForCapture = m_savedWait;
        AppSettings.CaptureMouseCursor = m_savedCursor;
        if (m_background.state() != QProcess::NotRunning) {
            m_background.terminate();
            m_background.waitForFinished(5000);
        }
    }

    CDlgViewStage& Stage() { return *m_frame->Find<CDlgViewStage>(); }
    // The control panel's whole-screen button, as a person clicks it; back
    // once the capture has ended (its picture or a message) and Kestrel's
    // windows show again.
    void ClickWholeScreenButton()
    {
        CDlgControlWindow* panel = m_frame->Find<CDlgControlWindow>();
        ASSERT_NE(panel, nullptr);
        const int shown = static_cast<int>(m_boxes->Texts().size());
        const int grabs = m_grab->grabs;
        const QByteArray before = StageBits();
        MouseClick(panel->GetDlgItem(IDC_PANEL_CAPTURE_FULL_SCREEN)->GetWidget(), QPoint(4, 4));
        ASSERT_TRUE(PumpUntil(
            [&] {
                return (m_boxes->Texts().size() > shown || StageBits() != before || m_grab->grabs > grabs) &&
                    AnyOwnWindowOnScreen();
            },
            90000));
        PumpQueued();
    }
    LRESULT Capture(int kind, HWND target = nullptr)
    {
        Stage().NameRequestedImage(kind == kStageOpenFullScreen ? QStringLiteral("full_screen.bmp")
                                                                : QStringLiteral("capture_window.bmp"));
        return Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kind, reinterpret_cast<LPARAM>(target));
    }
    // The stage's picture, top row first, as 0xRRGGBB.
    QImage StagePicture()
    {
        const CLoadBitmapDlg_DupMem& image = Stage().Image();
        QImage picture(image.dup1Width, image.dup1Height, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const COLORREF c = ShownPixel(image, x, y);
                picture.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        return picture;
    }
    // The pixels of the stage's picture as they stand.
    QByteArray StageBits()
    {
        const CLoadBitmapDlg_DupMem& image = Stage().Image();
        if (image.dup1Bits == nullptr)
            return {};
        return QByteArray(reinterpret_cast<const char*>(image.dup1Bits), image.dup1Bytes);
    }
    HWND ShowX11Window(int x, int y, int width = 160, int height = 100)
    {
        FixtureWindowRecipe recipe;
        recipe.title = QStringLiteral("x11 window");
        recipe.x = x;
        recipe.y = y;
        recipe.width = width;
        recipe.height = height;
        recipe.background = kX11WindowColor;
        const HWND window = m_fixtures.Create(recipe);
        m_fixtures.Sync();
        return window;
    }

    QProcess m_background;
    FixtureDisplay m_fixtures;
    std::unique_ptr<ReferenceBeforeGrab> m_grab;
    std::unique_ptr<DesktopServices> m_services;
    // No real message box ever waits for an answer here.
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    DWORD m_savedWait = 0;
    int m_savedCursor = 0;
};

TEST_F(ScreenCaptureWayland, WholeScreenEqualsTheCompositorsPictureOfTheSameMomentWithoutKestrel)
{
    // Nearly as large as the screen: wherever the compositor puts Kestrel's
    // windows, they stand over this window.
    const HWND x11Window = ShowX11Window(20, 10, 1240, 660);
    ASSERT_NE(x11Window, nullptr);
    // swaybg has drawn once the compositor's picture shows its colour.
    const bool nativeBackground = m_background.state() == QProcess::Running;
    const QString probe = m_dir.filePath(QStringLiteral("probe.png"));
    ASSERT_TRUE(!nativeBackground ||
        PumpUntil(
            [&] {
                const QImage shot = CompositorsPicture(probe);
                return !shot.isNull() && shot.pixel(2, shot.height() - 3) == qRgb(0x3A, 0x6E, 0x2F);
            },
            20000));

    const OwnWindowsState before = SettledOwnWindows();

    ClickWholeScreenButton();
    EXPECT_TRUE(m_boxes->Texts().isEmpty()) << m_boxes->Texts().join(QLatin1Char('|')).toStdString();
    const QImage reference = m_grab->reference;
    ASSERT_FALSE(reference.isNull());
    const QImage captured = StagePicture();
    const SIZE screen = Desktop().grab.ScreenSize();
    ASSERT_EQ(captured.size(), QSize(screen.cx, screen.cy));
    ASSERT_EQ(captured.size(), reference.size());
    const PictureDifference difference = Compare(captured, reference);
    if (difference.pixels > 0) {
        // Both pictures stay behind for a look at what moved between them.
        captured.save(QDir::temp().filePath(QStringLiteral("kestrel-whole-screen-ours.png")));
        reference.save(QDir::temp().filePath(QStringLiteral("kestrel-whole-screen-compositor.png")));
    }
    EXPECT_EQ(difference.pixels, 0) << difference.Describe();
    // Both kinds of window are in it: the native background and the X11 window.
    if (nativeBackground) {
        EXPECT_EQ(captured.pixel(2, captured.height() - 3), qRgb(0x3A, 0x6E, 0x2F));
    }
    const POINT origin = m_fixtures.ClientOrigin(x11Window);
    EXPECT_EQ(captured.pixel(origin.x + 10, origin.y + 330), qRgb(0xC0, 0x30, 0x20));
    // None of Kestrel's: where each stood, the X11 window shows.
    const QRect x11Client(origin.x, origin.y, 1240, 660);
    for (const auto& [window, place] : before.places) {
        const QPoint c = place.center();
        if (x11Client.contains(c)) {
            EXPECT_EQ(captured.pixel(c), qRgb(0xC0, 0x30, 0x20))
                << "Kestrel's window at " << c.x() << "," << c.y();
        }
    }
    // And every one of them is back on the screen. (Where they stand is the
    // compositor's choice as it maps them again: sway centres a floating
    // window and ignores the program's requests to place, raise or activate
    // one.)
    EXPECT_TRUE(PumpUntil([&] { return ReadOwnWindowsState().places.size() == before.places.size(); }));
    // Shown, not only mapped: GNOME keeps a minimised window mapped and hides it itself.
    for (const auto& [window, place] : before.places)
        EXPECT_TRUE(PumpUntil([window] { return OwnWindowOnScreen(window); }))
            << place.x() << "," << place.y();
    // They are back in their stacking, the same one active, whichever of
    // them painted first (sway stacks the windows it maps as they paint).
    const OwnWindowsState after = SettledOwnWindows(before.places.size());
    EXPECT_EQ(after.stacking, before.stacking);
    EXPECT_EQ(after.active, before.active);
}

TEST_F(ScreenCaptureWayland, PortalThatFailsGivesOneFailureMessageAndTheStageKeepsItsPicture)
{
    // A picture in the stage first: the X11 window, through the desktop's portal.
    const HWND x11Window = ShowX11Window(200, 150);
    ASSERT_NE(x11Window, nullptr);
    ASSERT_EQ(Capture(kStageOpenChosenWindow, x11Window), 1);
    ASSERT_TRUE(m_boxes->Texts().isEmpty()) << m_boxes->Texts().join(QLatin1Char('|')).toStdString();
    const QByteArray before = StageBits();
    m_grab->wantReference = false;
    ASSERT_FALSE(before.isEmpty());

    struct Case {
        const char* name;
        const char* service;
        int responseCode;  // -1: nobody serves the name
    };
    const Case cases[] = {
        {"no portal", "org.kestrel.test.NoPortal", -1},
        {"cancelled", "org.kestrel.test.CancellingPortal", 1},
        {"refused", "org.kestrel.test.RefusingPortal", 2},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TestPortal> portal;
        if (c.responseCode >= 0) {
            portal = std::make_unique<TestPortal>(QString::fromLatin1(c.service), c.responseCode);
            ASSERT_TRUE(portal->ok()) << c.name;
        }
        SetPortalServiceForTesting(QString::fromLatin1(c.service));
        const qsizetype shown = m_boxes->Texts().size();
        ClickWholeScreenButton();
        // The stage's own message, once: nothing about minimised windows.
        EXPECT_EQ(m_boxes->Texts().mid(shown), QStringList{kStageFailureText}) << c.name;
        ASSERT_TRUE(Stage().HasImage()) << c.name;
        EXPECT_EQ(StageBits(), before) << c.name;
    }
}

TEST_F(ScreenCaptureWayland, ChosenWindowIsItsOuterRectangleCutFromThePortalsPicture)
{
    const HWND x11Window = ShowX11Window(420, 260);
    ASSERT_NE(x11Window, nullptr);
    SettledOwnWindows();
    ASSERT_EQ(Capture(kStageOpenChosenWindow, x11Window), 1);
    EXPECT_TRUE(m_boxes->Texts().isEmpty()) << m_boxes->Texts().join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(m_grab->reference.isNull());
    RECT rect{};
    ASSERT_TRUE(GetCaptureTargetRect(x11Window, rect));
    const QRect outer(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    const QImage captured = StagePicture();
    ASSERT_EQ(captured.size(), outer.size());
    const QImage reference = m_grab->reference.copy(outer);
    const PictureDifference difference = Compare(captured, reference);
    EXPECT_EQ(difference.pixels, 0) << difference.Describe();
    const POINT origin = m_fixtures.ClientOrigin(x11Window);
    EXPECT_EQ(captured.pixel(origin.x - rect.left + 80, origin.y - rect.top + 50), qRgb(0xC0, 0x30, 0x20));
}

}  // namespace
