// The real kestrel on an X server of the test's own with openbox: the panel's
// full-screen button captures a desktop that shows a grid of coloured cells,
// two clicks on the stage cut a range of it, clip window 1 opens with it, and
// Ctrl+S saves it through the real save dialog as a PNG file that
// holds the captured screen's pixels of that range exactly: at 96 dpi, and at
// 192 dpi (Xft.dpi), where the windows grow but the capture stays in the
// screen's own pixels. Screenshots are kept under the build folder.
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"
#include "tests/support/screen_grab.h"
#include "tests/support/x11_fixture_windows.h"

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <cstring>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr unsigned long kDesktopColor = 0x204060;
constexpr int kCell = 40;
constexpr int kColumns = 12;
constexpr int kRows = 8;

// Every cell of the grid has a colour of its own, so that a cell can be
// found again on the stage's shrunk view of the capture.
unsigned long CellColor(int column, int row)
{
    const unsigned long r = 40 + (column * 53 + row * 31) % 200;
    const unsigned long g = 30 + (column * 17 + row * 71) % 210;
    const unsigned long b = 20 + (column * 89 + row * 13) % 220;
    return (r << 16) | (g << 8) | b;
}

// Whether the screen shows the picture pixel for pixel with its top-left corner at `at`.
bool ShowsAt(const QImage& screen, const QImage& picture, QPoint at)
{
    const auto rowBytes = static_cast<size_t>(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* shown = screen.constScanLine(at.y() + y) + static_cast<qsizetype>(at.x()) * 4;
        if (std::memcmp(shown, picture.constScanLine(y), rowBytes) != 0)
            return false;
    }
    return true;
}

// Where the screen shows the picture (both Format_RGB32) pixel for pixel, if anywhere.
std::optional<QPoint> FindExactly(const QImage& screen, const QImage& picture)
{
    for (int y = 0; y + picture.height() <= screen.height(); ++y)
        for (int x = 0; x + picture.width() <= screen.width(); ++x)
            if (ShowsAt(screen, picture, QPoint(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

// The centre of the pixels of one colour inside an area of the screen, when
// enough of them show it.
std::optional<QPoint> CentreOfColor(const QImage& screen, const QRect& area, unsigned long rgb)
{
    const QRgb wanted = 0xFF000000u | static_cast<QRgb>(rgb);
    long long sumX = 0, sumY = 0, count = 0;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (screen.pixel(x, y) == wanted) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count < 16)
        return std::nullopt;
    return QPoint(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
}

class ClipWindowSaveProcess : public KestrelSessionTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        KestrelDesktop desktop;
        if (GetParam() != 96) {
            // Room for the grown windows.
            desktop.screen = QSize(1920, 1080);
            desktop.resources = QByteArray("Xft.dpi:\t") + QByteArray::number(GetParam()) + "\n";
        }
        OpenSession(KestrelSession::kLaterStart, desktop);
    }

    // The screenshot's name, with the resolution.
    QString Shot(const char* step) const
    {
        return QStringLiteral("clip_window_save_e2e_%1_%2.png").arg(QLatin1String(step)).arg(GetParam());
    }

    void TearDown() override
    {
        m_fixtures.reset();
        KestrelSessionTest::TearDown();
    }

    // The desktop: one colour, and a grid of cells in a window of its own,
    // shown on the screen. Returns the grid's top-left corner on the screen.
    QPoint ShowGrid()
    {
        m_fixtures = std::make_unique<FixtureDisplay>(m_session->Display());
        EXPECT_TRUE(m_fixtures->isOpen());
        if (!m_fixtures->isOpen())
            return {};
        m_fixtures->SetRootBackground(kDesktopColor);
        FixtureWindowRecipe recipe;
        recipe.title = QStringLiteral("grid");
        recipe.x = 300;
        recipe.y = 420;
        recipe.width = kColumns * kCell;
        recipe.height = kRows * kCell;
        const HWND grid = m_fixtures->Create(recipe);
        EXPECT_NE(grid, nullptr);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                m_fixtures->AddChild(grid, column * kCell, row * kCell, kCell, kCell, CellColor(column, row));
        m_fixtures->Sync();
        const POINT origin = m_fixtures->ClientOrigin(grid);
        const QPoint corner(origin.x, origin.y);
        // The server has drawn every cell: the last one shows its colour.
        const QPoint lastCell = corner + QPoint((kColumns - 1) * kCell + 1, (kRows - 1) * kCell + 1);
        EXPECT_TRUE(WaitFor(
            [&] {
                const QImage screen = GrabScreen(m_session->Display());
                return !screen.isNull() &&
                    (screen.pixel(lastCell) & 0xFFFFFF) == CellColor(kColumns - 1, kRows - 1) &&
                    (screen.pixel(corner) & 0xFFFFFF) == CellColor(0, 0);
            },
            KestrelSession::kWindowDeadlineMs))
            << "the grid is not on the screen";
        return corner;
    }

    std::unique_ptr<FixtureDisplay> m_fixtures;
};

INSTANTIATE_TEST_SUITE_P(Dpi, ClipWindowSaveProcess, testing::Values(96, 192));

TEST_P(ClipWindowSaveProcess, ARangeCutFromAFullScreenCaptureIsSavedAsPngWithTheScreensPixels)
{
    const QPoint grid = ShowGrid();
    // What the screen shows without Kestrel: what its capture must hold.
    const QImage desktop = GrabScreen(m_session->Display());
    ASSERT_FALSE(desktop.isNull());
    const QRect cellA(grid + QPoint(2 * kCell, 2 * kCell), QSize(kCell, kCell));
    const QRect cellB(grid + QPoint(8 * kCell, 5 * kCell), QSize(kCell, kCell));

    ASSERT_TRUE(m_session->Start());
    const QString frame = m_session->WaitForFrame();
    ASSERT_FALSE(frame.isEmpty()) << "no frame";
    // The panel is the program's other window that is taller than wide; the stage the one left.
    QString panel, stage;
    ASSERT_TRUE(WaitFor(
        [&] {
            panel.clear();
            stage.clear();
            for (const QString& w : m_session->Windows()) {
                if (w == frame)
                    continue;
                const QRect g = m_session->Geometry(w);
                (g.height() > g.width() ? panel : stage) = w;
            }
            return !panel.isEmpty() && !stage.isEmpty();
        },
        KestrelSession::kWindowDeadlineMs))
        << "no panel and stage";
    const QRect panelRect = m_session->SettledGeometry(panel);
    // Template pixels on the screen: the panel's template is 168 pixels wide.
    const double scale = panelRect.width() / 168.0;
    const auto templatePoint = [&](const QRect& window, int x, int y) {
        return window.topLeft() + QPoint(qRound(x * scale), qRound(y * scale));
    };

    // The full-screen button (10, 156, 110, 36). While Kestrel is off the
    // screen the grid shows as it is; then the stage shows the capture
    // smaller, the same in two looks in a row once it is painted.
    m_session->Click(templatePoint(panelRect, 65, 174));
    std::optional<QPoint> atA, atB;
    const bool shown = WaitFor(
        [&] {
            const QImage screen = GrabScreen(m_session->Display());
            const QRect stageRect = m_session->Geometry(stage);
            const auto a = CentreOfColor(screen, stageRect, CellColor(2, 2));
            const auto b = CentreOfColor(screen, stageRect, CellColor(8, 5));
            const bool settled = a && b && b->x() - a->x() < 6 * kCell && a == atA && b == atB;
            atA = a;
            atB = b;
            return settled;
        },
        KestrelSession::kWindowDeadlineMs);
    m_session->KeepScreenshot(Shot("capture"));
    ASSERT_TRUE(shown) << "the stage does not show the captured grid";

    // The two-click button (10, 18, 72, 36), then a click in each cell.
    m_session->Click(templatePoint(panelRect, 46, 36));
    m_session->Click(*atA);
    m_session->Click(*atB);
    const QString clip = m_session->WaitForWindow(QStringLiteral("^Clip1 "));
    m_session->KeepScreenshot(Shot("clip"));
    ASSERT_FALSE(clip.isEmpty()) << "clip window 1 did not open";
    // "Clip1 1.000倍 (w×h)": the clip's size.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("\\((\\d+)×(\\d+)\\)$"))
            .match(m_session->Xdotool({QStringLiteral("getwindowname"), clip}));
    ASSERT_TRUE(size.hasMatch());

    // Ctrl+S on the clip window the window manager has just focused asks for
    // the file in the program's save dialog, which opens in the program folder.
    const QString dialog =
        m_session->OpenWindowWith(clip, QStringLiteral("ctrl+s"), QStringLiteral("イメージファイルの保存"));
    ASSERT_FALSE(dialog.isEmpty()) << "no save dialog";
    ASSERT_TRUE(m_session->PressKeysOn(dialog, QStringLiteral("ctrl+a"))) << "the save dialog has no focus";
    m_session->Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
        QStringLiteral("saved_clip.png")});
    m_session->Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QImage file;
    WaitFor(
        [&] {
            file = QImage(m_session->FilePath(QStringLiteral("saved_clip.png")));
            return !file.isNull();
        },
        KestrelSession::kWindowDeadlineMs);
    m_session->KeepScreenshot(Shot("saved"));
    ASSERT_FALSE(file.isNull()) << "no PNG file was saved";

    // The file holds the clip, a part of the captured screen pixel for pixel
    // from the first clicked cell to the second.
    const QImage pixels = file.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixels.size(), QSize(size.captured(1).toInt(), size.captured(2).toInt()));
    const std::optional<QPoint> at = FindExactly(desktop, pixels);
    ASSERT_TRUE(at.has_value()) << "the file's pixels are no part of the screen";
    EXPECT_TRUE(cellA.contains(*at)) << at->x() << "," << at->y();
    const QPoint last = *at + QPoint(pixels.width() - 1, pixels.height() - 1);
    EXPECT_TRUE(cellB.contains(last)) << last.x() << "," << last.y();

    // Exactly the range the program cut: the settings it saves as the session
    // ends keep the range, with inclusive edges.
    ASSERT_TRUE(m_session->Stop()) << "the program did not end";
    QFile cfg(m_session->Cfg());
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch range =
        QRegularExpression(QStringLiteral("^ClipPrevRect = (\\d+),(\\d+),(\\d+),(\\d+)\\r?$"),
            QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(cfg.readAll()));
    ASSERT_TRUE(range.hasMatch());
    EXPECT_EQ(QRect(QPoint(range.captured(1).toInt(), range.captured(2).toInt()),
                  QPoint(range.captured(3).toInt(), range.captured(4).toInt())),
        QRect(*at, pixels.size()));
}

}  // namespace
