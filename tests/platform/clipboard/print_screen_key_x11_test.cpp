// The simulated print-screen key on the test display: the whole screen, or
// with Alt the active window, lands on the program's clipboard as a bitmap
// that the program reads back once. The desktop's clipboard is never taken:
// another client (xclip) that owns it keeps it, with its content, throughout.
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/print_screen_key.h"
#include "platform/gdi/gdi.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/clipboard_reader.h"
#include "tests/support/x11_fixture_windows.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString Unique(const char* name)
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(name)).arg(getpid());
}

void PressPrintScreen(bool withAlt)
{
    if (withAlt)
        keybd_event(VK_MENU, 0, 0, 0);
    keybd_event(VK_SNAPSHOT, 0, 0, 0);
    keybd_event(VK_SNAPSHOT, 0, KEYEVENTF_KEYUP, 0);
    if (withAlt)
        keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
}

// The clipboard's bitmap as the program reads it; null when there is none.
QImage ClipboardBitmap()
{
    if (!IsClipboardFormatAvailable(CF_BITMAP) || !OpenClipboard(nullptr))
        return {};
    QImage image;
    auto* bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    DIBSECTION ds;
    if (bitmap != nullptr && GetObject(bitmap, sizeof(ds), &ds) == int(sizeof(ds)))
        image = bitmap->image.copy();
    CloseClipboard();
    return image;
}

class PrintScreenKeyX11 : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DesktopIsAvailable());
        ASSERT_TRUE(m_fixture.isOpen());
        FixtureWindowRecipe recipe;
        recipe.title = Unique("print screen");
        recipe.x = 420;
        recipe.y = 330;
        recipe.width = 120;
        recipe.height = 70;
        recipe.background = 0x3060F0;
        recipe.above = true;
        m_window = m_fixture.Create(recipe);
        Desktop().control.Raise(m_window);
        m_origin = m_fixture.ClientOrigin(m_window);
    }
    FixtureDisplay m_fixture;
    HWND m_window = nullptr;
    POINT m_origin{};
};

TEST_F(PrintScreenKeyX11, WholeScreenReachesTheClipboard)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    const SIZE screen = Desktop().grab.ScreenSize();
    QImage picture;
    // Other tests may cover the window a while: press again until it shows.
    ASSERT_TRUE(WaitUntil([&] {
        PressPrintScreen(false);
        picture = ClipboardBitmap();
        return !picture.isNull() && (picture.pixel(m_origin.x + 60, m_origin.y + 35) & 0xFFFFFF) == 0x3060F0u;
    }));
    EXPECT_EQ(picture.size(), QSize(screen.cx, screen.cy));
    EXPECT_EQ(picture.pixel(m_origin.x + 1, m_origin.y + 1), 0xFF3060F0u);
    // It was there to be read once.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

TEST_F(PrintScreenKeyX11, TheClipboardOfAnotherClientKeepsItsOwnerAndContent)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    const QByteArray text("user text 切り取り");
    XclipOffer offer(text, QStringLiteral("UTF8_STRING"));
    ASSERT_NE(offer.Owner(), 0u);
    ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_TEXT) != FALSE; }));

    for (bool withAlt : {false, true}) {
        PressPrintScreen(withAlt);
        // Before the read, the picture is the program's alone.
        EXPECT_EQ(ClipboardOwnerWindow(), offer.Owner()) << withAlt;
        EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT)) << withAlt;
        EXPECT_FALSE(ClipboardBitmap().isNull()) << withAlt;  // the capture reads its picture
        // The user's text again, for the program and for other clients, and no picture.
        EXPECT_EQ(ClipboardOwnerWindow(), offer.Owner()) << withAlt;
        EXPECT_EQ(ReadClipboardWithXclip(QStringLiteral("UTF8_STRING")), text) << withAlt;
        EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP)) << withAlt;
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << withAlt;
    }
}

TEST_F(PrintScreenKeyX11, ACopyMadeBeforeThePictureIsReadStays)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    PressPrintScreen(false);
    // Something else is put on the clipboard before the picture is read.
    auto* mine = new GdiBitmap;
    mine->image = QImage(3, 2, QImage::Format_RGB32);
    mine->image.fill(0xFF102030u);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_NE(SetClipboardData(CF_BITMAP, mine), nullptr);
    CloseClipboard();
    const QImage read = ClipboardBitmap();
    EXPECT_EQ(read.size(), QSize(3, 2));
    EXPECT_EQ(ClipboardBitmap().size(), QSize(3, 2));
}

TEST_F(PrintScreenKeyX11, WithAltTheActiveWindow)
{
    if (!Desktop().windows.HasWindowManager())
        GTEST_SKIP() << "needs a window manager";
    QImage picture;
    DesktopWindowInfo info;
    ASSERT_TRUE(WaitUntil([&] {
        Desktop().control.Activate(m_window);
        if (!WaitUntil([&] { return Desktop().control.ForegroundWindow() == m_window; }, 500))
            return false;
        PressPrintScreen(true);
        picture = ClipboardBitmap();
        return Desktop().windows.QueryWindow(m_window, kQueryGeometry, info) &&
            picture.size() == QSize(info.rect.right - info.rect.left, info.rect.bottom - info.rect.top);
    }));
    // The client area within the frame.
    EXPECT_EQ(picture.pixel(m_origin.x - info.rect.left + 60, m_origin.y - info.rect.top + 35) & 0xFFFFFF,
        0x3060F0u);
}

TEST_F(PrintScreenKeyX11, ALoneReleaseOrAnotherKeyTakesNoPicture)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    keybd_event(VK_SNAPSHOT, 0, KEYEVENTF_KEYUP, 0);
    keybd_event('A', 0, 0, 0);
    keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

}  // namespace
