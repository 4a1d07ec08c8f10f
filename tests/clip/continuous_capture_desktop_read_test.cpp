// The screen read through the desktop (a Wayland session's screen cast) as a
// continuous capture takes its frames: each frame lands in the memory the
// picture was made with, not in new memory a frame (which a busy machine
// brings in page by page, slower than an interval); a source that has no
// picture fails the copy.
#include "clip/continuous_capture_session.h"
#include "platform/wayland/screen_frame_source.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(ContinuousCaptureDesktopRead, EachFrameLandsInThePicturesOwnMemory)
{
    QImage screen(64, 48, QImage::Format_RGB32);
    const auto newest = [&screen](QImage& picture, QPoint& topLeft) {
        picture = screen;
        topLeft = QPoint(0, 0);
        return !screen.isNull();
    };
    const struct {
        const char* name;
        QRect target;
    } cases[] = {
        {"whole screen", QRect(0, 0, 64, 48)},
        {"range", QRect(8, 4, 32, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ContinuousCaptureScreen> capture =
            MakeDesktopCaptureScreenReadingFrom([&] { return ScreenCastSourceForTesting(newest); });
        ASSERT_TRUE(capture->Open());
        CImage picture;
        ASSERT_TRUE(picture.Create(c.target.width(), c.target.height(), 32));
        capture->Prepare(picture, c.target.left(), c.target.top());
        const BYTE* memory = picture.GetRow(0);
        for (const QColor colour : {QColor(Qt::red), QColor(Qt::darkCyan), QColor(20, 30, 40)}) {
            screen.fill(colour);
            screen.setPixel(c.target.topLeft() + QPoint(3, 2), qRgb(1, 2, 3));
            ASSERT_TRUE(capture->Copy(picture, c.target.left(), c.target.top()));
            EXPECT_EQ(picture.GetRow(0), memory);
            EXPECT_EQ(picture.Image(), screen.copy(c.target));
        }
        capture->Close();
    }
    // The stream has ended: no frame is made up.
    std::unique_ptr<ContinuousCaptureScreen> capture =
        MakeDesktopCaptureScreenReadingFrom([&] { return ScreenCastSourceForTesting(newest); });
    ASSERT_TRUE(capture->Open());
    CImage picture;
    ASSERT_TRUE(picture.Create(64, 48, 32));
    screen = QImage();
    EXPECT_FALSE(capture->Copy(picture, 0, 0));
}

}  // namespace
