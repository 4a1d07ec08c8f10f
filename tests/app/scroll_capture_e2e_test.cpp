// The real kestrel and a real browser (Debian's Chromium) on an X server of
// the test's own with openbox: the browser shows a long local page of
// numbered rows, each 30 pixels high in a colour of its own; the window is
// picked in the capture-window chooser, the scroll-capture question is
// answered with Yes, and with AfterScrollBehave 3 the whole stitched page
// opens in clip window 1, which Ctrl+S saves as a PNG file. Down the middle
// of the file every row shows once, in order, exactly 30 pixels high. The
// browser scrolls without animation, so that the test does not depend on
// how busy the machine is when a screen is grabbed.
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
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr int kRows = 150;
constexpr int kRowHeight = 30;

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
    return row < kRows ? row : -1;
}

QByteArray PageHtml()
{
    QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>rows</title><style>"
                      "html,body{margin:0;padding:0}"
                      "div{height:30px;font:14px monospace;color:#fff;padding-left:4px;box-sizing:border-box}"
                      "</style></head><body>\n";
    for (int i = 0; i < kRows; ++i) {
        const QRgb c = RowColor(i);
        html += QStringLiteral("<div style=\"background:rgb(%1,%2,%3)\">%4</div>\n")
                    .arg(qRed(c))
                    .arg(qGreen(c))
                    .arg(qBlue(c))
                    .arg(i)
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
        // A later start (no first-run question); the whole page opens in a clip
        // window; 100 ms after each notch, for a machine busy with other tests.
        OpenSession(QByteArray(KestrelSession::kLaterStart) +
            "[-OptionScCap-]\nAfterScrollBehave = 3\nScrollWait = 100\n");
        if (IsSkipped() || HasFatalFailure())
            return;
        QFile page(m_session->FilePath(QStringLiteral("rows.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(PageHtml());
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
    QString StartBrowser()
    {
        m_browser.setProcessEnvironment(DisplayEnvironment(m_session->Display()));
        EndWithThisProcess(m_browser);
        m_browser.setProcessChannelMode(QProcess::MergedChannels);
        m_browser.setStandardOutputFile(QProcess::nullDevice());
        m_browser.start(m_browserPath,
            {QStringLiteral("--no-sandbox"), QStringLiteral("--test-type"), QStringLiteral("--no-first-run"),
                QStringLiteral("--no-default-browser-check"), QStringLiteral("--disable-gpu"),
                // Each notch lands at once: no grab sees the page between two places.
                QStringLiteral("--disable-smooth-scrolling"), QStringLiteral("--password-store=basic"),
                QStringLiteral("--user-data-dir=") + m_session->FilePath("profile"),
                QStringLiteral("--window-position=300,40"), QStringLiteral("--window-size=900,820"),
                QUrl::fromLocalFile(m_session->FilePath(QStringLiteral("rows.html"))).toString()});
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

    QString m_browserPath;
    QProcess m_browser;
};

TEST_F(ScrollCaptureProcess, ABrowserPageIsCapturedWholeWithEveryRowOnceInOrder)
{
    const QString browser = StartBrowser();
    m_session->KeepScreenshot(QStringLiteral("scroll_capture_e2e_browser.png"));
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
    m_session->KeepScreenshot(QStringLiteral("scroll_capture_e2e_question.png"));
    ASSERT_FALSE(question.isEmpty()) << "no scroll-capture question";
    ASSERT_TRUE(m_session->PressKeysOn(question, QStringLiteral("Return"))) << "the question has no focus";

    const QString clip = m_session->WaitForWindow(QStringLiteral("^Clip1 "), 180000);
    m_session->KeepScreenshot(QStringLiteral("scroll_capture_e2e_clip.png"));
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
    file.save(QStringLiteral(KESTREL_BINARY_DIR "/test-artifacts/scroll_capture_e2e_saved.png"));

    // Down the middle: the rows as runs of one colour, every one once, in order, 30 pixels each.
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
    ASSERT_EQ(rows.size(), kRows) << runs.join(u' ').toStdString();
    for (int i = 0; i < kRows; ++i) {
        EXPECT_EQ(rows[i], i) << "run " << i;
        EXPECT_EQ(heights[i], kRowHeight) << "row " << rows[i];
    }
}

}  // namespace
