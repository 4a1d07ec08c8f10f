// The real kestrel on an X server of the test's own with openbox: the mode
// bar's multi button brings the multi view (with no folder yet, the program
// says so and opens the folder tree, which the test closes), a folder typed into the panel's
// folder box and confirmed with Enter loads, and its pictures appear in the
// stage's grid in the folder's listing order (by name, case aside), cells
// numbered column by column. A screenshot is kept under the build folder.
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"
#include "tests/support/screen_grab.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

struct Picture {
    const char* name;
    QRgb colour;
};

// Created in this order; listed as A, b, c, D (an ordinal order would be A, D, b, c).
constexpr Picture kPictures[] = {
    {"c.png", qRgb(30, 200, 230)},
    {"D.png", qRgb(240, 200, 20)},
    {"A.png", qRgb(130, 30, 230)},
    {"b.png", qRgb(20, 160, 60)},
};
const char* const kListingOrder[] = {"A.png", "b.png", "c.png", "D.png"};

// The middle of the pixels of exactly that colour; none for fewer than a
// small thumbnail's worth.
std::optional<QPoint> CentreOf(const QImage& screen, QRgb colour)
{
    long long sumX = 0;
    long long sumY = 0;
    long long count = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count < 400)
        return std::nullopt;
    return QPoint(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
}

using MultiViewProcess = KestrelSessionTest;

}  // namespace

TEST_F(MultiViewProcess, AFolderTypedIntoThePanelShowsItsPicturesInListingOrder)
{
    const QString folder = m_session->FilePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Picture& p : kPictures) {
        QImage image(96, 96, QImage::Format_RGB32);
        image.fill(p.colour);
        ASSERT_TRUE(image.save(folder + QLatin1Char('/') + QString::fromLatin1(p.name)));
    }

    ASSERT_TRUE(m_session->Start());

    // The mode bar: the short strip at the frame's top left; its right button.
    const QString barWindow = m_session->WaitForWindowLike([](const QRect& r) { return r.height() < 60; });
    ASSERT_FALSE(barWindow.isEmpty()) << "no mode bar";
    const QRect bar = m_session->SettledGeometry(barWindow);
    const QStringList before = m_session->Windows(QStringLiteral("^Kestrel$"));

    // No folder yet: a message says so (OK with Enter), then the folder tree
    // opens (closed with Esc). A click that a starting program did not take
    // yet is made again (the button of the mode that is on changes nothing).
    QString box;
    for (int attempt = 0; attempt < 3 && box.isEmpty(); ++attempt) {
        m_session->Click(QPoint(bar.left() + bar.width() * 3 / 4, bar.center().y()));
        WaitFor(
            [&] {
                for (const QString& id : m_session->Windows(QStringLiteral("^Kestrel$")))
                    if (!before.contains(id))
                        box = id;
                return !box.isEmpty();
            },
            KestrelSession::kWindowDeadlineMs / 3);
    }
    ASSERT_FALSE(box.isEmpty()) << "no first-run message";
    ASSERT_TRUE(m_session->PressKeysOn(box, QStringLiteral("Return"))) << "the message has no focus";
    const QString tree = m_session->WaitForWindow(QStringLiteral("フォルダの選択"));
    ASSERT_FALSE(tree.isEmpty()) << "no folder tree";
    ASSERT_TRUE(m_session->PressKeysOn(tree, QStringLiteral("Escape"))) << "the folder tree has no focus";
    ASSERT_TRUE(WaitFor([&] { return m_session->Windows(QStringLiteral("フォルダの選択")).isEmpty(); },
        KestrelSession::kWindowDeadlineMs))
        << "the folder tree stays";

    // The multi-view panel: the narrow column, taller than the clip panel.
    const QString panelWindow =
        m_session->WaitForWindowLike([](const QRect& r) { return r.width() < 250 && r.height() > 480; });
    if (panelWindow.isEmpty())
        m_session->KeepScreenshot(QStringLiteral("multi_view_e2e_no_panel.png"));
    ASSERT_FALSE(panelWindow.isEmpty()) << "no multi-view panel";
    const QRect panel = m_session->SettledGeometry(panelWindow);
    // The folder box at the panel's top; the typing goes there once the panel has the focus.
    m_session->Click(QPoint(panel.left() + 80, panel.top() + 29));
    ASSERT_TRUE(m_session->WaitForFocus(panelWindow)) << "the panel has no focus";
    m_session->Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), folder});
    m_session->Xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    QImage shot;
    QList<std::optional<QPoint>> centres;
    const bool allShown = WaitFor(
        [&] {
            shot = GrabScreen(m_session->Display());
            if (shot.isNull())
                return false;
            shot = shot.convertToFormat(QImage::Format_RGB32);
            centres.clear();
            for (const char* name : kListingOrder)
                for (const Picture& p : kPictures)
                    if (qstrcmp(p.name, name) == 0)
                        centres << CentreOf(shot, p.colour);
            return std::all_of(centres.begin(), centres.end(), [](const auto& c) { return c.has_value(); });
        },
        KestrelSession::kWindowDeadlineMs);
    m_session->KeepScreenshot(QStringLiteral("multi_view_e2e.png"));
    ASSERT_TRUE(allShown) << "not every picture shows in the grid";

    // Column by column: each next picture stands below the one before, or in a column to its right.
    for (int i = 1; i < centres.size(); ++i) {
        const QPoint before = *centres[i - 1];
        const QPoint now = *centres[i];
        const bool below = std::abs(now.x() - before.x()) < 10 && now.y() > before.y();
        const bool nextColumn = now.x() > before.x() + 10;
        EXPECT_TRUE(below || nextColumn)
            << kListingOrder[i] << " at " << now.x() << "," << now.y() << " after " << kListingOrder[i - 1]
            << " at " << before.x() << "," << before.y();
    }
}
