// The user's clipboard through a capture, as a person meets it: text copied
// in another program (xclip) stays that program's while the real kestrel
// captures the whole screen through its control panel, and is still there,
// unchanged, once kestrel has quit.
#include "tests/support/clipboard_reader.h"
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"

#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

namespace {

// The panel's full-screen button, from the panel's client corner.
const QPoint kFullScreenButton(65, 174);

class UserClipboardProcess : public KestrelSessionTest {
protected:
    void SetUp() override
    {
        OpenSession(KestrelSession::kLaterStart, {}, {"Xvfb", "openbox", "xdotool", "xclip"});
    }
};

TEST_F(UserClipboardProcess, ACaptureLeavesTheClipboardWithItsOwnerThroughTheQuit)
{
    KestrelSession& session = *m_session;
    const QByteArray text("コピーした文 copied text");
    XclipOffer offer(text, QStringLiteral("UTF8_STRING"), session.Display());
    ASSERT_NE(offer.Owner(), 0u) << "xclip did not take the clipboard";

    ASSERT_TRUE(session.Start());
    const QString frame = session.WaitForFrame();
    ASSERT_FALSE(frame.isEmpty());
    const QString panel =
        session.WaitForWindowLike([](const QRect& r) { return r.height() > r.width() * 2; });
    ASSERT_FALSE(panel.isEmpty()) << "no panel";
    session.Click(session.SettledGeometry(panel).topLeft() + kFullScreenButton);
    // The stage takes the capture's name once the picture is in.
    ASSERT_FALSE(session.WaitForWindow(QStringLiteral("^full_screen\\.bmp$")).isEmpty()) << "no capture";
    EXPECT_EQ(ClipboardOwnerWindow(session.Display()), offer.Owner());

    ASSERT_TRUE(session.PressKeysOn(frame, QStringLiteral("ctrl+x")));
    ASSERT_TRUE(session.Process().waitForFinished(KestrelSession::kWindowDeadlineMs));
    EXPECT_EQ(ClipboardOwnerWindow(session.Display()), offer.Owner());
    EXPECT_EQ(RunTool(session.Display(), QStringLiteral("xclip"),
                  {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}),
        QString::fromUtf8(text));
}

}  // namespace
