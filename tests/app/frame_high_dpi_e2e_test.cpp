// The real kestrel on a 1920 x 1080 screen of 96, 144 and 192 dpi (Xft.dpi)
// under openbox: once it has laid itself out, its windows have grown with the
// resolution, every window it shows lies on the screen, the status bar with
// its indicators lies inside the frame, and no panel or stage covers the
// status bar. Screenshots are kept under the build folder.
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// The control panel's template width at 96 dpi.
constexpr int kPanelTemplateWidth = 168;

// A window's client area on the screen, from xwininfo; empty when unmapped.
QRect ClientRect(const QString& display, const QString& id)
{
    const QString info = RunTool(display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    if (!info.contains(QStringLiteral("IsViewable")))
        return {};
    const auto field = [&](const char* name) {
        const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
        return re.match(info).captured(1).toInt();
    };
    return QRect(
        field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

struct Layout {
    QRect frame;            // the frame's client area
    QList<QRect> others;    // every other shown window of the program
    QRect statusBar;        // on the screen
    int indicatorsEnd = 0;  // on the screen
};

// The layout as the program shows it now; an empty frame while it is not up.
Layout ReadLayout(const QString& display, qint64 pid, const QString& log)
{
    Layout layout;
    const QString frameId = RunTool(display, QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
            QStringLiteral("^Kestrel Ver\\.1\\.00$")})
                                .split(u'\n')
                                .first();
    const QRegularExpression report(QStringLiteral(
        "status bar in the frame at (\\d+),(\\d+) size (\\d+)x(\\d+) indicators end at (\\d+)"));
    QRegularExpressionMatch last;
    for (auto it = report.globalMatch(log); it.hasNext();)
        last = it.next();
    if (frameId.isEmpty() || !last.hasMatch())
        return layout;
    layout.frame = ClientRect(display, frameId);
    const QPoint origin = layout.frame.topLeft();
    layout.statusBar = QRect(origin.x() + last.captured(1).toInt(), origin.y() + last.captured(2).toInt(),
        last.captured(3).toInt(), last.captured(4).toInt());
    layout.indicatorsEnd = origin.x() + last.captured(5).toInt();
    const QStringList ids = RunTool(display, QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(pid)})
                                .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QRect r = ClientRect(display, id);
        if (id != frameId && !r.isEmpty() && r.width() > 1 && r.height() > 1)
            layout.others << r;
    }
    return layout;
}

// What is wrong with the layout; empty when nothing is.
QString Faults(const Layout& l)
{
    if (l.frame.isEmpty())
        return QStringLiteral("the frame is not up");
    const QRect screen(0, 0, kScreenWidth, kScreenHeight);
    QStringList faults;
    QList<QRect> all = l.others;
    all.append(l.frame);
    for (const QRect& r : all)
        if (!screen.contains(r))
            faults << QStringLiteral("a window reaches off the screen: %1,%2 %3x%4")
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
    if (!l.frame.contains(l.statusBar) || l.indicatorsEnd > l.frame.right() + 1)
        faults << QStringLiteral("the status bar or its indicators run past the frame");
    for (const QRect& r : l.others)
        if (r.intersects(l.statusBar))
            faults << QStringLiteral("a window covers the status bar: %1,%2 %3x%4")
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
    return faults.join(u'\n');
}

// The control panel: the tallest of the program's windows that are taller than wide.
QRect PanelOf(const Layout& l)
{
    QRect panel;
    for (const QRect& r : l.others)
        if (r.height() > r.width() && r.height() > panel.height())
            panel = r;
    return panel;
}

class FrameHighDpi : public KestrelSessionTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        KestrelDesktop desktop;
        desktop.screen = QSize(kScreenWidth, kScreenHeight);
        // The desktop's font resolution, as xrdb sets it.
        desktop.resources = QByteArray("Xft.dpi:\t") + QByteArray::number(GetParam()) + "\n";
        OpenSession(
            KestrelSession::kLaterStart, desktop, {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"});
    }
};

INSTANTIATE_TEST_SUITE_P(Dpi, FrameHighDpi, testing::Values(96, 144, 192));

TEST_P(FrameHighDpi, WindowsGrowWithTheResolutionStayOnTheScreenAndLeaveTheStatusBarFree)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kestrel.platform.debug=true"));
    const QString logPath = m_session->FilePath(QStringLiteral("kestrel.log"));
    m_session->WriteErrorOutputTo(logPath);
    ASSERT_TRUE(m_session->Start({}, env));
    QString log;
    QString faults = QStringLiteral("no layout read");
    Layout before;
    // Judged once the mode bar, the panel and the stage are up and two
    // readings in a row agree: the window manager has framed the frame.
    const bool settled = WaitFor(
        [&] {
            QFile logFile(logPath);
            if (logFile.open(QIODevice::ReadOnly))
                log = QString::fromLocal8Bit(logFile.readAll());
            const Layout now = ReadLayout(m_session->Display(), m_session->Process().processId(), log);
            const bool steady = now.others.size() >= 3 && now.frame == before.frame &&
                now.others == before.others && now.statusBar == before.statusBar;
            before = now;
            if (steady)
                faults = Faults(now);
            return steady && faults.isEmpty();
        },
        kProgramDeadlineMs);
    m_session->KeepScreenshot(QStringLiteral("frame_high_dpi_e2e_%1.png").arg(GetParam()));
    EXPECT_TRUE(settled) << faults.toStdString();
    EXPECT_EQ(PanelOf(before).width(), std::lround(kPanelTemplateWidth * GetParam() / 96.0));
}

}  // namespace
