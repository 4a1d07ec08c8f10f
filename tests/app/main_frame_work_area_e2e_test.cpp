// The real kestrel on a server of its own without a window manager: a panel
// that appears on the left (the desktop's work area shrinks) pushes the frame
// to its right, as the frame moves away from a moved taskbar.
#include "tests/support/kestrel_process.h"
#include "tests/support/kestrel_session_fixture.h"

#include <gtest/gtest.h>

namespace {

// The frame's left edge, or -1 while it has no window.
int FrameLeft(const QString& display)
{
    const QString id = RunTool(display, QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
            QStringLiteral("^Kestrel Ver\\.1\\.00$")});
    if (id.isEmpty())
        return -1;
    const QString shell = RunTool(display, QStringLiteral("xdotool"),
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id.split(u'\n').first()});
    for (const QString& line : shell.split(u'\n'))
        if (line.startsWith(u"X="))
            return line.mid(2).toInt();
    return -1;
}

class MainFrameWorkArea : public KestrelSessionTest {
protected:
    void SetUp() override
    {
        KestrelDesktop desktop;
        desktop.windowManager = false;
        OpenSession(KestrelSession::kLaterStart, desktop, {"Xvfb", "xdotool", "xprop"});
    }
};

TEST_F(MainFrameWorkArea, APanelAppearingOnTheLeftPushesTheFrameRight)
{
    const QString display = m_session->Display();
    ASSERT_TRUE(m_session->Start());
    ASSERT_TRUE(WaitFor([&] { return FrameLeft(display) == 0; }, kProgramDeadlineMs)) << FrameLeft(display);

    RunTool(display, QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
            QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
            QStringLiteral("60,0,1220,1024")});
    int left = -1;
    const bool pushed = WaitFor([&] { return (left = FrameLeft(display)) == 60; });
    EXPECT_TRUE(pushed) << "frame left at " << left;
}

}  // namespace
