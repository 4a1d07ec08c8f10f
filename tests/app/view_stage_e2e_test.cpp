// The real kestrel started with an image on its command line, on an X server
// of the test's own with openbox: the view stage shows the picture at
// magnification 1.0, so the screen holds the file's pixels exactly. A
// screenshot is kept under the build folder.
#include "tests/support/image_codec_fixtures.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"
#include "tests/support/screen_grab.h"

#include <QDir>
#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include <optional>

namespace {

using ViewStageProcess = KestrelSessionTest;

TEST_F(ViewStageProcess, AnImageOnTheCommandLineIsShownPixelForPixel)
{
    KestrelSession& session = *m_session;

    // Small enough to be shown at 1.0, with colours that differ from pixel to pixel.
    PngRecipe recipe;
    recipe.width = 150;
    recipe.height = 110;
    const QString path = session.FilePath(QStringLiteral("image.png"));
    ASSERT_TRUE(WriteBytes(path, MakePng(recipe)));
    const QImage picture = PngPicture(recipe);
    ASSERT_TRUE(session.Start({path}));

    QImage shot;
    std::optional<QPoint> at;
    WaitFor(
        [&] {
            shot = GrabScreen(session.Display());
            at = shot.isNull() ? std::nullopt : FindPictureExactly(shot, picture);
            return at.has_value();
        },
        KestrelSession::kWindowDeadlineMs);
    if (!shot.isNull()) {
        QDir().mkpath(QStringLiteral(KESTREL_BINARY_DIR "/test-artifacts"));
        shot.save(QStringLiteral(KESTREL_BINARY_DIR "/test-artifacts/view_stage_e2e.png"));
    }
    EXPECT_TRUE(at.has_value()) << "the screen does not show the image's pixels";

    // A click on the frame's bars (right of the toolbar's buttons) leaves the
    // stage above the frame that owns it, and the layout where it was: the
    // window manager's answers to the frame's own moves are not taken for the
    // user's resize (once they were, and the frame grew without end).
    if (at) {
        const QString frame = session.WaitForFrame();
        ASSERT_FALSE(frame.isEmpty());
        session.Click(QPoint(640, 52));
        // The window manager raises the window it activates on the click:
        // once the frame is active, the stacking is the one to look at.
        EXPECT_TRUE(WaitFor([&] { return session.Xdotool({QStringLiteral("getactivewindow")}) == frame; },
            KestrelSession::kWindowDeadlineMs));
        const QImage again = GrabScreen(session.Display());
        const std::optional<QPoint> atAgain =
            again.isNull() ? std::nullopt : FindPictureExactly(again, picture);
        EXPECT_TRUE(atAgain.has_value()) << "the frame covered the stage";
        EXPECT_EQ(atAgain.value_or(QPoint(-1, -1)), *at) << "the layout moved after the click";
        if (!again.isNull())
            again.save(QStringLiteral(KESTREL_BINARY_DIR "/test-artifacts/view_stage_e2e_after_click.png"));
    }
    EXPECT_TRUE(session.Stop());
}

}  // namespace
