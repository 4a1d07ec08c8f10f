// The real kestrel, copied into a temporary folder (its program folder) and
// started on an X server of the test's own with openbox: its frame appears
// with its caption, closes on Ctrl+X or the window manager's close, and leaves
// Kestrel.cfg beside it. A screenshot of the frame is kept under the build
// folder. The server of its own keeps the full-screen frame off the display
// other tests share.
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

const QString kFrameTitle = QStringLiteral("^Kestrel Ver\\.1\\.00$");

// An area of the root window (what the screen shows there), or a null image.
QImage GrabRootArea(Display* d, int x, int y, int w, int h)
{
    QImage shot;
    if (XImage* x11 = XGetImage(d, RootWindow(d, DefaultScreen(d)), x, y, static_cast<unsigned>(w),
            static_cast<unsigned>(h), AllPlanes, ZPixmap)) {
        if (x11->bits_per_pixel == 32) {
            shot = QImage(w, h, QImage::Format_RGB32);
            for (int row = 0; row < h; ++row)
                std::memcpy(shot.scanLine(row), x11->data + static_cast<qsizetype>(row) * x11->bytes_per_line,
                    static_cast<size_t>(w) * 4);
        }
        XDestroyImage(x11);
    }
    return shot;
}

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// What the screen shows of a mapped window, or a null image while the window
// is not mapped (or is gone).
QImage GrabShownWindow(const QString& display, Window window)
{
    Display* d = XOpenDisplay(display.toLatin1().constData());
    if (!d)
        return {};
    const XErrorHandler previous = XSetErrorHandler(IgnoreXError);
    QImage shot;
    XWindowAttributes a{};
    Window child = 0;
    int x = 0, y = 0;
    const Window root = RootWindow(d, DefaultScreen(d));
    if (XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable &&
        XTranslateCoordinates(d, window, root, 0, 0, &x, &y, &child)) {
        const QRect onScreen =
            QRect(x, y, a.width, a.height)
                .intersected(QRect(0, 0, WidthOfScreen(a.screen), HeightOfScreen(a.screen)));
        if (!onScreen.isEmpty())
            shot = GrabRootArea(d, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height());
    }
    XSync(d, False);
    XSetErrorHandler(previous);
    XCloseDisplay(d);
    return shot;
}

// A drawn window shows more colours than an empty area or the server's
// two-colour root pattern.
bool ShowsADrawing(const QImage& image)
{
    QRgb seen[2] = {image.pixel(0, 0), image.pixel(0, 0)};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == seen[0] || row[x] == seen[1])
                continue;
            if (seen[0] != seen[1])
                return true;
            seen[1] = row[x];
        }
    }
    return false;
}

class KestrelProcess : public KestrelSessionTest {
protected:
    // Each test writes the settings it starts with, or none for a first start.
    void SetUp() override { OpenSession({}); }

    // Presses the keys on the frame until the program has ended (a few tries).
    bool CloseWith(const QString& frame, const QString& keys)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_session->PressKeysOn(frame, keys);
            if (m_session->Process().waitForFinished(KestrelSession::kWindowDeadlineMs / 3))
                return true;
        }
        return false;
    }

    // True once the window is mapped and shows a drawing that two grabs in a
    // row agree on: its painting has reached the screen and settled.
    bool WaitUntilPainted(const QString& window) const
    {
        const Window id = window.toULong();
        QImage previous;
        return WaitFor(
            [&] {
                const QImage shown = GrabShownWindow(m_session->Display(), id);
                const bool settled = !shown.isNull() && shown == previous && ShowsADrawing(shown);
                previous = shown;
                return settled;
            },
            KestrelSession::kWindowDeadlineMs);
    }

    QString Cfg() const { return m_session->Cfg(); }
};

TEST_F(KestrelProcess, FirstStartAsksShowsTheFrameAndLeavesSettingsAtCtrlX)
{
    ASSERT_TRUE(m_session->Start());
    // No settings yet: the first-run question comes; "No" goes on without the manual.
    const QString box = m_session->WaitForWindow(QStringLiteral("^Kestrel$"));
    ASSERT_FALSE(box.isEmpty()) << "no first-run question";
    const QString frame = m_session->OpenWindowWith(box, QStringLiteral("alt+n"), kFrameTitle);
    ASSERT_FALSE(frame.isEmpty()) << "no frame with the caption";
    ASSERT_TRUE(WaitUntilPainted(frame)) << "the frame was not painted";
    m_session->KeepScreenshot(QStringLiteral("main_frame_e2e.png"));
    EXPECT_FALSE(QFileInfo::exists(Cfg()));

    ASSERT_TRUE(CloseWith(frame, QStringLiteral("ctrl+x"))) << "the frame did not close on Ctrl+X";
    EXPECT_EQ(m_session->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_session->Process().exitCode(), 0);
    ASSERT_TRUE(QFileInfo::exists(Cfg()));
    QFile cfg(Cfg());
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cfg.readAll().contains("LastAccessDir"));
}

TEST_F(KestrelProcess, FirstStartYesHandsTheManualBesideTheProgramToXdgOpen)
{
    // The program folder holds the manual, as the build and an install leave it.
    const QString manual = m_session->FilePath(QStringLiteral("Kestrel.pdf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTREL_BINARY_DIR "/Kestrel.pdf"), manual));
    // A stand-in for the desktop's opener, first on PATH, notes what it got.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString noted = bin.filePath(QStringLiteral("opened.txt"));
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(noted)
                         .toUtf8());
    }
    QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner);
    QProcessEnvironment path;
    path.insert(QStringLiteral("PATH"), bin.path() + u':' + qEnvironmentVariable("PATH"));
    ASSERT_TRUE(m_session->Start({}, path));

    const QString box = m_session->WaitForWindow(QStringLiteral("^Kestrel$"));
    ASSERT_FALSE(box.isEmpty()) << "no first-run question";
    for (int attempt = 0; attempt < 3 && !QFileInfo::exists(noted); ++attempt) {
        m_session->PressKeysOn(box, QStringLiteral("alt+y"));
        WaitFor([&] { return QFileInfo::exists(noted); });
    }
    ASSERT_TRUE(QFileInfo::exists(noted)) << "xdg-open was not started";
    QFile got(noted);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromUtf8(got.readAll())).canonicalFilePath(),
        QFileInfo(manual).canonicalFilePath());
    // The program goes on to its frame.
    const QString frame = m_session->WaitForWindow(kFrameTitle);
    ASSERT_FALSE(frame.isEmpty()) << "no frame after the manual was handed on";
    ASSERT_TRUE(CloseWith(frame, QStringLiteral("ctrl+x")));
    EXPECT_EQ(m_session->Process().exitCode(), 0);
}

TEST_F(KestrelProcess, LaterStartAsksNothingAndClosesThroughTheWindowManager)
{
    ASSERT_TRUE(m_session->WriteSettings(KestrelSession::kLaterStart));
    ASSERT_TRUE(m_session->Start());
    const QString frame = m_session->WaitForWindow(kFrameTitle);
    ASSERT_FALSE(frame.isEmpty());
    // The first-run question would have come before the frame.
    EXPECT_TRUE(m_session->Windows(QStringLiteral("^Kestrel$")).isEmpty());
    // The program icon, decoded while the toolkit started, reached the frame (its first picture's size).
    const QString icon = RunTool(m_session->Display(), QStringLiteral("xprop"),
        {QStringLiteral("-id"), frame, QStringLiteral("-len"), QStringLiteral("8"),
            QStringLiteral("_NET_WM_ICON")});
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (16 x 16)"))) << icon.toStdString();
    // The window manager's close (Alt+F4) arrives as the window's close request.
    ASSERT_TRUE(CloseWith(frame, QStringLiteral("alt+F4"))) << "the frame did not close";
    EXPECT_EQ(m_session->Process().exitCode(), 0);
    EXPECT_GT(QFileInfo(Cfg()).size(), 1000);
}

// The session ending (SIGTERM from a logout, SIGHUP from a closed terminal)
// closes the frame as a user would: the settings are saved, the exit is clean.
TEST_F(KestrelProcess, SessionEndSignalSavesTheSettingsAndQuits)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QFile::remove(Cfg());
        ASSERT_TRUE(m_session->WriteSettings(KestrelSession::kLaterStart));
        ASSERT_TRUE(m_session->Start());
        QProcess& process = m_session->Process();
        ASSERT_FALSE(m_session->WaitForWindow(kFrameTitle).isEmpty());
        ASSERT_EQ(kill(static_cast<pid_t>(process.processId()), signal), 0);
        ASSERT_TRUE(process.waitForFinished(KestrelSession::kWindowDeadlineMs)) << "the program did not end";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_GT(QFileInfo(Cfg()).size(), 1000) << "the settings were not saved";
    }
}

}  // namespace
