// The real kestrel and a real browser (Debian's Chromium) on an X server of
// the test's own with openbox: the browser shows a long local page of rows,
// each in a colour of its own (150 numbered rows of 30 pixels, or 20 plain
// bands of 220); the window is picked in the capture-window chooser, the
// scroll-capture question is answered with Yes, and with AfterScrollBehave 3
// the whole stitched page opens in clip window 1, which Ctrl+S saves as a PNG
// file. Down the middle of the file every row shows once, in order, at its
// full height. The browser runs as people run it: its own defaults (smooth
// scrolling, the GPU process, its sandbox as an ordinary user), with only
// its network kept at home and a fresh profile.
// Screenshots are kept under the build folder.
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"
#include "tests/support/screen_grab.h"

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// A page of `rows` rows, `height` pixels each.
struct RowPage {
    const char* name;
    int rows;
    int height;
};
constexpr RowPage kNumberedRows{"numbered rows", 150, 30};
constexpr RowPage kPlainBands{"plain bands", 20, 220};
constexpr int kMostRows = 150;

// Row i's colour: three digits of i in three channels. Red is a multiple of
// 20 and green 10 more than one, so that no row is a grey of the browser's bars.
QRgb RowColor(int i)
{
    return qRgb(60 + (i % 10) * 20, 50 + ((i / 10) % 10) * 20, 45 + (i / 100) * 70);
}

// The row a pixel shows (within a few levels), or -1.
int RowOf(QRgb c)
{
    const auto digit = [](int v, int base, int step) {
        const int d = (v - base + step / 2) / step;
        return v >= base - 4 && std::abs(base + d * step - v) <= 4 ? d : -1;
    };
    const int a = digit(qRed(c), 60, 20);
    const int b = digit(qGreen(c), 50, 20);
    const int h = digit(qBlue(c), 45, 70);
    if (a < 0 || a > 9 || b < 0 || b > 9 || h < 0 || h > 2)
        return -1;
    const int row = a + 10 * b + 100 * h;
    return row < kMostRows ? row : -1;
}

// The numbered rows carry their number in white; the bands are plain.
QByteArray PageHtml(const RowPage& page)
{
    const bool numbered = page.height < 100;
    QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>rows</title><style>"
                      "html,body{margin:0;padding:0}"
                      "div{font:14px monospace;color:#fff;padding-left:4px;box-sizing:border-box}"
                      "</style></head><body>\n";
    for (int i = 0; i < page.rows; ++i) {
        const QRgb c = RowColor(i);
        html += QStringLiteral("<div style=\"height:%1px;background:rgb(%2,%3,%4)\">%5</div>\n")
                    .arg(page.height)
                    .arg(qRed(c))
                    .arg(qGreen(c))
                    .arg(qBlue(c))
                    .arg(numbered ? QString::number(i) : QString())
                    .toUtf8();
    }
    return html + "</body></html>\n";
}

class ScrollCaptureProcess : public KestrelSessionTest {
protected:
    void SetUp() override
    {
        m_browserPath = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (m_browserPath.isEmpty())
            GTEST_SKIP() << "chromium is not installed (scripts/test installs it)";
        // A later start (no first-run question); the whole page opens in a
        // clip window; the scroll speed as the program comes.
        OpenSession(QByteArray(KestrelSession::kLaterStart) + "[-OptionScCap-]\nAfterScrollBehave = 3\n");
        if (IsSkipped() || HasFatalFailure())
            return;
        // The browser's own folder: its profile, its home and the page, which
        // an ordinary user can read and write.
        ASSERT_TRUE(m_browserHome.isValid());
        QFile::setPermissions(m_browserHome.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther |
                QFile::ExeOther);
    }
    void TearDown() override
    {
        if (m_browser.state() != QProcess::NotRunning) {
            m_browser.kill();
            m_browser.waitForFinished(30000);
        }
        KestrelSessionTest::TearDown();
    }

    QStringList Windows(const QStringList& query) const
    {
        return m_session
            ->Xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--all"),
                          QStringLiteral("--onlyvisible")} +
                query)
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // Starts the browser on the page; its window once the page shows, settled, or empty.
    QString StartBrowser(const RowPage& rows)
    {
        const QString pagePath = m_browserHome.filePath(QStringLiteral("rows.html"));
        QFile page(pagePath);
        if (!page.open(QIODevice::WriteOnly) || page.write(PageHtml(rows)) < 0)
            return {};
        page.close();
        QFile::setPermissions(pagePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QProcessEnvironment environment = DisplayEnvironment(m_session->Display());
        environment.insert(QStringLiteral("HOME"), m_browserHome.path());
        m_browser.setProcessEnvironment(environment);
        EndWithThisProcess(m_browser);
        m_browser.setProcessChannelMode(QProcess::MergedChannels);
        m_browser.setStandardOutputFile(QProcess::nullDevice());
        // Its defaults, with the network kept at home and a fresh profile.
        QStringList arguments{QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
            QStringLiteral("--disable-domain-reliability"),
            QStringLiteral("--user-data-dir=") + m_browserHome.filePath(QStringLiteral("profile")),
            QStringLiteral("--window-position=300,40"), QStringLiteral("--window-size=900,820"),
            QUrl::fromLocalFile(pagePath).toString()};
        QString program = m_browserPath;
        // The browser refuses root: root runs it as the ordinary user nobody,
        // in its sandbox; where that cannot be, as root without the sandbox.
        if (geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (!setpriv.isEmpty()) {
                arguments = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                QStringLiteral("--clear-groups"), m_browserPath} +
                    arguments;
                program = setpriv;
            } else {
                arguments.prepend(QStringLiteral("--no-sandbox"));
            }
        }
        m_browser.start(program, arguments);
        if (!m_browser.waitForStarted(30000))
            return {};
        QString window;
        WaitFor(
            [&] {
                window = Windows({QStringLiteral("--class"), QStringLiteral("chromium")}).value(0);
                return !window.isEmpty();
            },
            KestrelSession::kWindowDeadlineMs);
        if (window.isEmpty())
            return {};
        // Rendered and settled: row 0's colour inside the window, the same in two looks.
        QImage last;
        const bool settled = WaitFor(
            [&] {
                const QRect g = m_session->Geometry(window);
                const QImage shot = GrabScreen(m_session->Display()).copy(g);
                bool rowZero = false;
                for (int y = 0; y < shot.height() && !rowZero; y += 2)
                    rowZero = RowOf(shot.pixel(shot.width() / 2, y)) == 0;
                const bool same = !last.isNull() && shot == last;
                last = shot;
                return rowZero && same;
            },
            KestrelSession::kWindowDeadlineMs);
        return settled ? window : QString();
    }

    void CaptureAndCheck(const RowPage& page);

    QString m_browserPath;
    QTemporaryDir m_browserHome;
    QProcess m_browser;
};

// The browser shows the page; the program captures it by scrolling into a
// PNG file, down whose middle every row shows once, in order, at its height.
void ScrollCaptureProcess::CaptureAndCheck(const RowPage& page)
{
    const QString shot = QStringLiteral("scroll_capture_e2e_%1_%2.png").arg(page.rows);
    const QString browser = StartBrowser(page);
    m_session->KeepScreenshot(shot.arg(QStringLiteral("browser")));
    ASSERT_FALSE(browser.isEmpty()) << "the browser does not show the page";

    ASSERT_TRUE(m_session->Start());
    const QString frame = m_session->WaitForFrame();
    ASSERT_FALSE(frame.isEmpty()) << "no frame";
    // The panel is the program's window that is taller than wide.
    const QString panel = m_session->WaitForWindowLike([](const QRect& g) { return g.height() > g.width(); });
    ASSERT_FALSE(panel.isEmpty()) << "no panel";
    // Placed: the panel stands still.
    const QRect panelRect = m_session->SettledGeometry(panel);
    ASSERT_FALSE(panelRect.isEmpty());
    const QStringList before = m_session->Windows();
    const double scale = panelRect.width() / 168.0;  // the panel's template is 168 pixels wide

    // Resting on the chooser button (122, 156, 36, 36) drops the chooser down;
    // the browser is its only row.
    const QPoint button = panelRect.topLeft() + QPoint(qRound(140 * scale), qRound(174 * scale));
    m_session->MoveTo(button - QPoint(qRound(30 * scale), 0));  // the way a hand comes in from the left
    m_session->MoveTo(button);
    QString chooser;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const QString& w : m_session->Windows())
                if (!before.contains(w))
                    chooser = w;
            return !chooser.isEmpty();
        },
        KestrelSession::kWindowDeadlineMs))
        << "no chooser";
    const QRect chooserRect = m_session->SettledGeometry(chooser);
    const QPoint row = chooserRect.topLeft() + QPoint(chooserRect.width() / 2, qRound(9 * scale));

    // The chooser ignores clicks for its first 750 ms, which a busy machine
    // may stretch: while it still stands and no question came, the click is
    // made again. "Yes ( scroll capture )" is the question's default button.
    const QString questionTitle = QStringLiteral("スクロールキャプチャ確認");
    QString question;
    for (int attempt = 0; attempt < 10 && question.isEmpty(); ++attempt) {
        if (m_session->Windows().contains(chooser))
            m_session->Click(row);
        question = m_session->WaitForWindow(questionTitle, KestrelSession::kWindowDeadlineMs / 10);
    }
    m_session->KeepScreenshot(shot.arg(QStringLiteral("question")));
    ASSERT_FALSE(question.isEmpty()) << "no scroll-capture question";
    ASSERT_TRUE(m_session->PressKeysOn(question, QStringLiteral("Return"))) << "the question has no focus";

    const QString clip = m_session->WaitForWindow(QStringLiteral("^Clip1 "), 180000);
    m_session->KeepScreenshot(shot.arg(QStringLiteral("clip")));
    if (clip.isEmpty()) {
        QStringList shown;
        for (const QString& w : m_session->Windows())
            shown << m_session->Xdotool({QStringLiteral("getwindowname"), w});
        FAIL() << "clip window 1 did not open; the program shows: " << shown.join(u'|').toStdString();
    }

    const QString dialog =
        m_session->OpenWindowWith(clip, QStringLiteral("ctrl+s"), QStringLiteral("イメージファイルの保存"));
    ASSERT_FALSE(dialog.isEmpty()) << "no save dialog";
    ASSERT_TRUE(m_session->PressKeysOn(dialog, QStringLiteral("ctrl+a"))) << "the save dialog has no focus";
    m_session->Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
        QStringLiteral("scrolled.png")});
    m_session->Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QImage file;
    WaitFor(
        [&] {
            file = QImage(m_session->FilePath(QStringLiteral("scrolled.png")));
            return !file.isNull();
        },
        KestrelSession::kWindowDeadlineMs);
    ASSERT_FALSE(file.isNull()) << "no PNG file was saved";
    file.save(QStringLiteral(KESTREL_BINARY_DIR "/test-artifacts/") + shot.arg(QStringLiteral("saved")));

    // Down the middle: the rows as runs of one colour.
    QList<int> rows;
    QList<int> heights;
    const int x = file.width() / 2;
    for (int y = 0; y < file.height(); ++y) {
        const int row = RowOf(file.pixel(x, y));
        if (row < 0)
            continue;
        if (!rows.isEmpty() && rows.last() == row) {
            ++heights.last();
        } else {
            rows << row;
            heights << 1;
        }
    }
    QStringList runs;
    for (int i = 0; i < rows.size(); ++i)
        runs << QStringLiteral("%1:%2").arg(rows[i]).arg(heights[i]);
    // Above the page lie the browser's own bars: the page starts at row 0.
    const qsizetype top = rows.indexOf(0);
    ASSERT_GE(top, 0) << runs.join(u' ').toStdString();
    rows.remove(0, top);
    heights.remove(0, top);
    ASSERT_EQ(rows.size(), page.rows) << runs.join(u' ').toStdString();
    for (int i = 0; i < page.rows; ++i) {
        EXPECT_EQ(rows[i], i) << "run " << i;
        EXPECT_EQ(heights[i], page.height) << "row " << rows[i];
    }
}

TEST_F(ScrollCaptureProcess, APageOfNumberedRowsIsCapturedWholeWithEveryRowOnceInOrder)
{
    CaptureAndCheck(kNumberedRows);
}

// Plain bands match themselves at many places: the page must still be
// joined where it really continues.
TEST_F(ScrollCaptureProcess, APageOfPlainBandsIsCapturedWholeWithEveryBandOnceInOrder)
{
    CaptureAndCheck(kPlainBands);
}

}  // namespace
