// A screen cast shares one monitor, which may not be the one the run's
// target lies on: the target is cut from the shared monitor's picture where
// it lies on it, what lies off it is black, and a target wholly off it is no
// picture at all (never a black frame) and makes the next run ask again.
#include "platform/wayland/screen_frame_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kMonitor = 0xFF2080C0u;
constexpr QRgb kBlack = 0xFF000000u;

// A second monitor of 200 x 100 right of a first one of 300 x 100, shared.
const QPoint kSharedTopLeft(300, 0);

std::unique_ptr<ScreenFrameSource> SharedSecondMonitor()
{
    QImage monitor(200, 100, QImage::Format_RGB32);
    monitor.fill(kMonitor);
    monitor.setPixel(0, 0, 0xFFFFFFFFu);  // its top-left corner, to see where the cut lies
    return ScreenCastSourceForTesting([monitor](QImage& picture, QPoint& topLeft) {
        picture = monitor;
        topLeft = kSharedTopLeft;
        return true;
    });
}

class ScreenCastSource : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_state.isValid());
        m_savedState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
        QDir().mkpath(QFileInfo(ScreenCastTokenPath()).path());
        QFile token(ScreenCastTokenPath());
        ASSERT_TRUE(token.open(QIODevice::WriteOnly));
        token.write("a-kept-choice");
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", m_savedState); }

    QTemporaryDir m_state;
    QByteArray m_savedState;
};

TEST_F(ScreenCastSource, TargetIsCutFromTheSharedMonitorWhereItLiesOnIt)
{
    struct Case {
        const char* name;
        RECT rect;
        QRgb topLeft;      // the picture's top-left pixel
        QRgb bottomRight;  // and its bottom-right one
    };
    const Case cases[] = {
        {"wholly on it, at its corner", RECT{300, 0, 340, 30}, 0xFFFFFFFFu, kMonitor},
        {"wholly on it, inside", RECT{350, 20, 450, 90}, kMonitor, kMonitor},
        {"partly on it: the first monitor's part black", RECT{250, 10, 320, 40}, kBlack, kMonitor},
        {"partly below it", RECT{480, 90, 520, 130}, kMonitor, kBlack},
    };
    auto source = SharedSecondMonitor();
    for (const Case& c : cases) {
        QImage image;
        ASSERT_TRUE(source->Read(c.rect, image)) << c.name;
        EXPECT_EQ(image.size(), QSize(c.rect.right - c.rect.left, c.rect.bottom - c.rect.top)) << c.name;
        EXPECT_EQ(image.pixel(0, 0), c.topLeft) << c.name;
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), c.bottomRight) << c.name;
    }
    EXPECT_TRUE(QFile::exists(ScreenCastTokenPath()));
}

TEST_F(ScreenCastSource, TargetOffTheSharedMonitorIsNoPictureAndTheChoiceIsAskedAgain)
{
    auto source = SharedSecondMonitor();
    QImage image;
    EXPECT_FALSE(source->Read(RECT{0, 0, 300, 100}, image));
    EXPECT_TRUE(image.isNull());
    EXPECT_FALSE(QFile::exists(ScreenCastTokenPath()));
}

TEST_F(ScreenCastSource, NoPictureYetIsNoPicture)
{
    auto source = ScreenCastSourceForTesting([](QImage&, QPoint&) { return false; });
    QImage image;
    EXPECT_FALSE(source->Read(RECT{0, 0, 10, 10}, image));
    EXPECT_TRUE(QFile::exists(ScreenCastTokenPath()));
}

}  // namespace
