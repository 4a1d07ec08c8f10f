#include "core/frame_messages.h"
#include "core/multi_view_messages.h"
#include "core/typed_message.h"

#include <gtest/gtest.h>

// The payloads travel in the words the windows have always read: a window
// that still reads wParam and lParam (or a test sending them) sees the same.
TEST(TypedMessage, PayloadFieldsTravelInTheirWords)
{
    const QString name = QStringLiteral("b.png");
    const MessageWords words = PackMessage(MultiSetFileName{3, &name});
    EXPECT_EQ(words.wParam, 3u);
    EXPECT_EQ(words.lParam, reinterpret_cast<LPARAM>(&name));

    const MessageWords one = PackMessage(FrameCopyText{&name});
    EXPECT_EQ(one.wParam, reinterpret_cast<WPARAM>(&name));
    EXPECT_EQ(one.lParam, 0);
}

TEST(TypedMessage, UnpackReadsBackWhatWasPacked)
{
    const QString folder = QStringLiteral("/pictures");
    const MessageWords words = PackMessage(MultiDeleteOne{&folder, -1});
    EXPECT_EQ(words.lParam, -1);
    const auto back = Unpack<MultiDeleteOne>(words.wParam, words.lParam);
    EXPECT_EQ(back.folder, &folder);
    EXPECT_EQ(back.item, -1);

    // A negative number sent as a word (static_cast<WPARAM>(-1)) reads back negative.
    EXPECT_EQ(Unpack<MultiSetFileName>(static_cast<WPARAM>(-1), 0).file, -1);
    EXPECT_EQ(Unpack<MultiSetFileName>(0, 0).name, nullptr);
}

TEST(TypedMessage, AHandleAnswerRoundTrips)
{
    const HWND box = HwndFromX11Window(0x1234);
    EXPECT_EQ(UnpackReply<FrameOpenWaitBox>(PackReply<FrameOpenWaitBox>(box)), box);
    EXPECT_EQ(UnpackReply<FrameOpenWaitBox>(0), nullptr);
}

TEST(TypedMessage, SendingToNoWindowAnswersNothing)
{
    const QString text = QStringLiteral("x");
    EXPECT_EQ(SendTyped(nullptr, FrameCopyText{&text}), 0);
    EXPECT_EQ(SendTyped(nullptr, FrameOpenWaitBox{&text, 10}), nullptr);
    EXPECT_FALSE(PostTyped(nullptr, MultiFolderChanged{&text, 7}));
}
