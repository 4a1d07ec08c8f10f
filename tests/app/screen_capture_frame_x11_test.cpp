// Captures through the real frame and stage on a display with a window
// manager: the frame leaves the screen before the copy and comes back, the
// countdown runs in its title, the clipboard holds afterwards what it held
// before, and a picture another program put on the clipboard
// comes into the stage, or is refused with a message when it cannot.
#include "app/kestrel_app.h"
#include "clip/capture_chooser.h"
#include "clip/clip_window.h"
#include "clip/control_panel.h"
#include "clip/control_panel_messages.h"
#include "clip/screen_capture.h"
#include "clip/stage_capture_clock.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"
#include "core/window_list.h"
#include "platform/clipboard/clipboard.h"
#include "platform/system/program_folder.h"
#include "platform/window/own_windows_on_screen.h"
#include "platform/window/pointer_position.h"
#include "platform/window/window_stacking.h"
#include "platform/x11/desktop_handles.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"
#include "tests/support/dib_pixels.h"
#include "tests/support/image_codec_fixtures.h"
#include "tests/support/pump_until.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/synthetic_input.h"
#include "tests/support/x11_fixture_windows.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr unsigned long kDesktopColor = 0x305070;
constexpr unsigned long kTargetColor = 0xC03020;

COLORREF AsColorRef(unsigned long rgb)
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A window of the target colour, as the tests capture it.
FixtureWindowRecipe TargetWindow(const QString& title, const QRect& place)
{
    FixtureWindowRecipe recipe;
    recipe.title = title;
    recipe.x = place.x();
    recipe.y = place.y();
    recipe.width = place.width();
    recipe.height = place.height();
    recipe.background = kTargetColor;
    return recipe;
}

QPoint Centre(const RECT& r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

bool Inside(const RECT& r, QPoint p)
{
    return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

// The capture's clock, stepped by the test: every turn of the countdown's
// loop is 50 ms, and a sleep ends once the window manager has taken
// Kestrel's windows off the screen, however long that takes on a busy
// machine. The frame's titles are recorded at every turn.
class SteppedCaptureClock : public CaptureClock {
public:
    explicit SteppedCaptureClock(CWnd& frame) : m_frame(frame) { }
    DWORD Now() override { return m_now; }
    void Pump() override
    {
        PumpQueued();
        titles << m_frame.GetWindowText();
        m_now += 50;
    }
    void Sleep(DWORD milliseconds) override
    {
        PumpUntil([] { return !AnyOwnWindowOnScreen(); });
        m_now += milliseconds;
    }
    QStringList titles;

private:
    CWnd& m_frame;
    DWORD m_now = 1000;
};

// The PNG file's CRC of a chunk's type and data.
quint32 PngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims width x height over the pixels of a 1 x 1
// picture: its size reads, its pixels never decode.
QByteArray PngClaiming(quint32 width, quint32 height)
{
    QByteArray png = MakePng(PngRecipe{.width = 1, .height = 1});
    const auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(16, width);  // IHDR's data follows the signature, length and type
    put(20, height);
    put(29, PngCrc(png.mid(12, 17)));
    return png;
}

class ScreenCaptureFrameX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!DesktopIsAvailable() || !Desktop().windows.HasWindowManager())
            GTEST_SKIP() << "needs a display with a window manager";
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "needs xclip";
        ASSERT_TRUE(m_dir.isValid());
        SetProgramFolderForTesting(m_dir.path());
        // A settings file of a program run before: no first-start notice.
        QFile settings(m_dir.filePath(QStringLiteral("Kestrel.cfg")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[-Directory-]\n");
        settings.close();
        ASSERT_TRUE(m_fixtures.isOpen());
        m_fixtures.SetRootBackground(kDesktopColor);
        m_savedWait = AppSettings.WaitForCapture;
        m_savedCursor = AppSettings.CaptureMouseCursor;
        AppSettings.CaptureMouseCursor = 0;
        m_app = std::make_unique<CKestrelApp>();
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = m_app->Frame();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_NE(m_frame->Find<CDlgViewStage>(), nullptr);
        ASSERT_TRUE(PumpUntil([] { return AnyOwnWindowOnScreen(); }));
        PumpQueued();  // the frame as the window manager placed it
        m_clock = std::make_unique<SteppedCaptureClock>(*m_frame);
        SetStageCaptureClockForTesting(m_clock.get());
    }
    void TearDown() override
    {
        SetStageCaptureClockForTesting(nullptr);
        if (m_frame && m_frame->GetSafeHwnd()) {
            m_frame->SendMessage(WM_CLOSE);
            PumpUntil([&] { return !m_frame->GetSafeHwnd(); });
        }
        m_app.reset();
        if (m_fixtures.isOpen())
            m_fixtures.SetRootBackground(0);
        AppSettings.WaitForCapture = m_savedWait;
        AppSettings.CaptureMouseCursor = m_savedCursor;
        SetProgramFolderForTesting(QString());
        g_nStageMode = StageState::Normal;
    }

    CDlgViewStage& Stage() { return *m_frame->Find<CDlgViewStage>(); }
    COLORREF StagePixel(int x, int y) { return ShownPixel(Stage().Image(), x, y); }

    QTemporaryDir m_dir;
    FixtureDisplay m_fixtures;
    std::unique_ptr<CKestrelApp> m_app;
    CMainFrame* m_frame = nullptr;
    std::unique_ptr<SteppedCaptureClock> m_clock;
    DWORD m_savedWait = 0;
    int m_savedCursor = 0;
};

TEST_F(ScreenCaptureFrameX11, FullScreenLeavesKestrelOutCountsDownAndLeavesTheClipboardAsItWas)
{
    const FixtureWindowRecipe recipe = TargetWindow(QStringLiteral("capture target"), QRect(30, 30, 120, 80));
    const HWND target = m_fixtures.Create(recipe);
    ASSERT_NE(target, nullptr);
    const POINT origin = m_fixtures.ClientOrigin(target);
    const QPoint targetCentre(origin.x + recipe.width / 2, origin.y + recipe.height / 2);
    const RECT targetRect{origin.x, origin.y, origin.x + recipe.width, origin.y + recipe.height};

    RECT frameRect{};
    RECT stageRect{};
    m_frame->GetWindowRect(&frameRect);
    Stage().GetWindowRect(&stageRect);
    const QString title = m_frame->GetWindowText();

    // Without a countdown the copy still waits until Kestrel's windows are gone.
    AppSettings.WaitForCapture = 0;
    // Requests are named before they are sent, as the panel does.
    Stage().NameRequestedImage(QStringLiteral("full_screen.bmp"));
    ASSERT_EQ(Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0), 1);
    const SIZE screen = Desktop().grab.ScreenSize();
    // The whole screen, with the target, and the desktop where Kestrel's windows stood.
    const auto expectDesktopWithoutKestrel = [&](const char* when) {
        ASSERT_EQ(Stage().Image().infoHeader.biWidth, screen.cx) << when;
        ASSERT_EQ(Stage().Image().infoHeader.biHeight, screen.cy) << when;
        EXPECT_EQ(StagePixel(targetCentre.x(), targetCentre.y()), AsColorRef(kTargetColor)) << when;
        RECT frameNow{};
        m_frame->GetWindowRect(&frameNow);
        for (const RECT& own : {frameRect, stageRect, frameNow}) {
            const QPoint c = Centre(own);
            if (!Inside(targetRect, c) && c.x() >= 0 && c.y() >= 0 && c.x() < screen.cx &&
                c.y() < screen.cy) {
                EXPECT_EQ(StagePixel(c.x(), c.y()), AsColorRef(kDesktopColor))
                    << when << " " << c.x() << "," << c.y();
            }
        }
    };
    expectDesktopWithoutKestrel("without countdown");
    EXPECT_EQ(m_frame->GetWindowText(), title);
    ASSERT_TRUE(PumpUntil([] { return AnyOwnWindowOnScreen(); }));

    // With one: the countdown shows seconds and tenths, and the title comes back.
    m_clock->titles.clear();
    AppSettings.WaitForCapture = 700;
    Stage().NameRequestedImage(QStringLiteral("full_screen.bmp"));
    const LRESULT done = Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0);
    const QStringList titles = m_clock->titles;
    ASSERT_EQ(done, 1);
    const QRegularExpression countdown(QStringLiteral("^\\d+\\.\\d$"));
    EXPECT_TRUE(std::any_of(titles.begin(), titles.end(), [&](const QString& t) {
        return countdown.match(t).hasMatch();
    })) << titles.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_frame->GetWindowText(), title);
    expectDesktopWithoutKestrel("after the countdown");
    EXPECT_TRUE(PumpUntil([] { return AnyOwnWindowOnScreen(); }));

    // The grab went through the clipboard, which holds again what it held
    // before (nothing): no picture is left for other programs.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
            QStringLiteral("image/png"), QStringLiteral("-o")});
    ASSERT_TRUE(PumpUntil([&] { return xclip.state() == QProcess::NotRunning; }));
    EXPECT_TRUE(QImage::fromData(xclip.readAllStandardOutput(), "PNG").isNull());
    m_fixtures.Destroy(target);
}

TEST_F(ScreenCaptureFrameX11, EveryWindowComesBackInTheStackingItHadAfterEachFullScreenCapture)
{
    AppSettings.WaitForCapture = 0;
    Stage().NameRequestedImage(QStringLiteral("full_screen.bmp"));
    ASSERT_EQ(Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0), 1);
    ASSERT_TRUE(PumpUntil([] { return AnyOwnWindowOnScreen(); }));
    // Clip windows cut from the view, each opening over the stage.
    g_nRangeSelectMethod = RangeSelectMethod::TwoClicks;
    for (int i = 0; i < 5; ++i) {
        Stage().SendMessage(WM_COMMAND, MAKEWPARAM(ID_STAGE_ENTER_CLIP, 0), 0);
        const RECT v = Stage().ViewRectangle();
        const int x = v.left + 20 + 30 * i;
        const int y = v.top + 20 + 20 * i;
        for (const POINT p : {POINT{x, y}, POINT{x + 120, y + 90}}) {
            Stage().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
            Stage().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        }
    }
    ASSERT_EQ(m_frame->ClipWindows().Count(), 5);
    // The stacking as the window manager reports it, once it names every window.
    const auto stacking = [] {
        std::vector<HWND> order = OwnWindowsInZOrder();
        std::vector<HWND> managed = Desktop().windows.TopLevelWindows();
        for (HWND h : order)
            if (std::find(managed.begin(), managed.end(), DesktopHandleOf(h)) == managed.end())
                return std::vector<HWND>{};
        return order;
    };
    ASSERT_TRUE(PumpUntil([&] { return stacking().size() >= 8; }));
    PumpQueued();
    const std::vector<HWND> before = stacking();
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(std::find(before.begin(), before.end(), m_frame->Find<CDlgClipWindow>(i)->GetSafeHwnd()),
            before.end());

    for (int cycle = 0; cycle < 4; ++cycle) {
        Stage().NameRequestedImage(QStringLiteral("full_screen.bmp"));
        ASSERT_EQ(Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0), 1);
        EXPECT_TRUE(PumpUntil([&] { return stacking() == before; })) << "cycle " << cycle;
        // And it holds once what the window manager sent has been handled.
        PumpQueued();
        EXPECT_EQ(stacking(), before) << "cycle " << cycle;
    }
}

// The pixels of part of a picture that are not the colour expected there.
int PixelsNotAsExpected(
    const QImage& picture, const QRect& part, const std::function<QRgb(int, int)>& expected)
{
    int wrong = 0;
    const QRect inside = part & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            wrong += (picture.pixel(x, y) & 0xFFFFFFu) != (expected(x, y) & 0xFFFFFFu) ? 1 : 0;
    return wrong;
}

int PixelsOfColour(const QImage& picture, QRgb colour)
{
    return picture.rect().width() * picture.rect().height() -
        PixelsNotAsExpected(picture, picture.rect(), [colour](int, int) { return colour; });
}

// The captures of the screen share their memory from one to the next: each
// must still be the screen of its own moment, whole, and a clip cut from the
// first must keep its pixels when the second comes.
TEST_F(ScreenCaptureFrameX11, EachOfTwoCapturesInARowIsItsOwnScreenAndAnEarlierClipKeepsItsPicture)
{
    constexpr unsigned long kLaterDesktopColor = 0x60A040;
    const FixtureWindowRecipe recipe =
        TargetWindow(QStringLiteral("first capture only"), QRect(200, 150, 120, 80));
    const HWND target = m_fixtures.Create(recipe);
    ASSERT_NE(target, nullptr);
    const POINT origin = m_fixtures.ClientOrigin(target);
    const QRect client(origin.x, origin.y, recipe.width, recipe.height);
    RECT framed{};
    ASSERT_TRUE(GetCaptureTargetRect(target, framed));
    const QRect frame(framed.left, framed.top, framed.right - framed.left, framed.bottom - framed.top);
    AppSettings.WaitForCapture = 0;

    Stage().NameRequestedImage(QStringLiteral("full_screen.bmp"));
    ASSERT_EQ(Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0), 1);
    const QImage first = ShownPicture(Stage().Image());
    // The window's own area, and the desktop everywhere else: nothing of
    // Kestrel, not even the window manager's last drawing of its frame as it
    // minimises (the frame is the window manager's drawing).
    const QRect whole = first.rect();
    EXPECT_EQ(PixelsNotAsExpected(first, whole,
                  [&](int x, int y) -> QRgb {
                      if (client.contains(x, y))
                          return kTargetColor;
                      return frame.contains(x, y) ? first.pixel(x, y) : kDesktopColor;
                  }),
        0);
    ASSERT_TRUE(PumpUntil([] { return AnyOwnWindowOnScreen(); }));

    // A clip from the middle of the view.
    g_nRangeSelectMethod = RangeSelectMethod::TwoClicks;
    Stage().SendMessage(WM_COMMAND, MAKEWPARAM(ID_STAGE_ENTER_CLIP, 0), 0);
    const RECT view = Stage().ViewRectangle();
    const POINT middle{(view.left + view.right) / 2, (view.top + view.bottom) / 2};
    for (const POINT p : {POINT{view.left + 10, view.top + 10}, middle}) {
        Stage().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        Stage().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    const CClipImageSlot* slot = Stage().ClipStore().GetSlot(0);
    ASSERT_NE(slot, nullptr);
    const QImage clip = DibPicture(slot->infoHeader, slot->bits);
    ASSERT_FALSE(clip.isNull());
    EXPECT_GT(PixelsOfColour(clip, kTargetColor), 0);

    // The second screen shares no pixel with the first.
    m_fixtures.Destroy(target);
    m_fixtures.SetRootBackground(kLaterDesktopColor);
    m_fixtures.Sync();
    Stage().NameRequestedImage(QStringLiteral("full_screen.bmp"));
    ASSERT_EQ(Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0), 1);
    const QImage second = ShownPicture(Stage().Image());
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(PixelsNotAsExpected(second, whole, [](int, int) -> QRgb { return kLaterDesktopColor; }), 0);
    EXPECT_EQ(PixelsOfColour(second, kTargetColor), 0);
    EXPECT_EQ(PixelsOfColour(second, kDesktopColor), 0);

    slot = Stage().ClipStore().GetSlot(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(DibPicture(slot->infoHeader, slot->bits), clip);
}

TEST_F(ScreenCaptureFrameX11, WindowPickedInTheChooserIsCapturedThroughThePanel)
{
    const FixtureWindowRecipe recipe =
        TargetWindow(QStringLiteral("picked window"), QRect(300, 200, 160, 90));
    const HWND target = m_fixtures.Create(recipe);
    ASSERT_NE(target, nullptr);
    AppSettings.WaitForCapture = 0;
    CDlgControlWindow* panel = m_frame->Find<CDlgControlWindow>();
    ASSERT_NE(panel, nullptr);
    // What the chooser posts to the panel when a row is clicked.
    panel->PostMessage(WM_CLIPCTL_CAPTURE, 3, reinterpret_cast<LPARAM>(target));
    ASSERT_TRUE(PumpUntil([&] { return Stage().HasImage(); }));
    RECT rect{};
    ASSERT_TRUE(GetCaptureTargetRect(target, rect));
    EXPECT_EQ(Stage().Image().infoHeader.biWidth, rect.right - rect.left);
    EXPECT_EQ(Stage().Image().infoHeader.biHeight, rect.bottom - rect.top);
    const POINT origin = m_fixtures.ClientOrigin(target);
    EXPECT_EQ(StagePixel(origin.x - rect.left + recipe.width / 2, origin.y - rect.top + recipe.height / 2),
        AsColorRef(kTargetColor));
    EXPECT_EQ(Stage().Image().path.Name(), QStringLiteral("capture_window.bmp"));
    m_fixtures.Destroy(target);
}

TEST_F(ScreenCaptureFrameX11, AWindowClickedInTheDroppedDownChooserIsCapturedIntoTheStage)
{
    const FixtureWindowRecipe recipe =
        TargetWindow(QStringLiteral("chosen from the list"), QRect(420, 260, 150, 80));
    const HWND target = m_fixtures.Create(recipe);
    ASSERT_NE(target, nullptr);
    m_fixtures.Sync();
    AppSettings.WaitForCapture = 0;

    // The pointer rests on the panel's chooser button: the list drops down.
    CWnd* button = m_frame->Find<CDlgControlWindow>()->GetDlgItem(IDC_PANEL_CHOOSER);
    ASSERT_NE(button, nullptr);
    RECT b{};
    button->GetWindowRect(&b);
    SetCursorPos(Centre(b).x(), Centre(b).y());
    m_frame->SendMessage(WM_FRAME_HOVER_CAPTURE);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->Find<CDlgChoicedCaptureWindow>() != nullptr; }));
    CMyListCtrl& list = m_frame->Find<CDlgChoicedCaptureWindow>()->List();
    int row = -1;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemText(i, 0) == recipe.title)
            row = i;
    ASSERT_GE(row, 0);

    int h = 0;
    list.GetItemSpacing(TRUE, nullptr, &h);
    auto* viewport = static_cast<QAbstractScrollArea*>(list.GetWidget())->viewport();
    MouseClick(viewport, QPoint(6, row * h + h / 2));
    ASSERT_TRUE(PumpUntil([&] { return Stage().HasImage(); }));
    RECT rect{};
    ASSERT_TRUE(GetCaptureTargetRect(target, rect));
    const POINT origin = m_fixtures.ClientOrigin(target);
    EXPECT_EQ(StagePixel(origin.x - rect.left + recipe.width / 2, origin.y - rect.top + recipe.height / 2),
        AsColorRef(kTargetColor));
    m_fixtures.Destroy(target);
}

TEST_F(ScreenCaptureFrameX11, PictureAnotherProgramPutOnTheClipboardComesIntoTheStage)
{
    PngRecipe recipe;
    recipe.width = 13;
    recipe.height = 7;
    const QString file = m_dir.filePath(QStringLiteral("offered.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(MakePng(recipe));
    out.close();
    // Whatever an earlier capture left there goes first.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    ASSERT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    // -quiet keeps xclip in the foreground, serving the clipboard until it is stopped.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
            QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"), file});
    ASSERT_TRUE(xclip.waitForStarted(kDeadlineMs));
    ASSERT_TRUE(PumpUntil([] { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }));

    ASSERT_TRUE(OpenClipboard(nullptr));
    auto* bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    Stage().NameRequestedImage(QStringLiteral("clipboard.bmp"));
    const LRESULT done =
        Stage().SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenClipboard, reinterpret_cast<LPARAM>(bitmap));
    CloseClipboard();
    xclip.kill();
    xclip.waitForFinished(3000);

    ASSERT_EQ(done, 1);
    ASSERT_EQ(Stage().Image().infoHeader.biWidth, recipe.width);
    ASSERT_EQ(Stage().Image().infoHeader.biHeight, recipe.height);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const COLORREF expected =
                RGB(PngSample(recipe, x, y, 0), PngSample(recipe, x, y, 1), PngSample(recipe, x, y, 2));
            EXPECT_EQ(StagePixel(x, y), expected) << x << "," << y;
        }
    }
}

// The frame's paste of a picture the stage cannot take tells why, as opening
// the same picture from a file does, and leaves the stage empty: one too
// large to decode at all, one decoded but above the size limit, one broken.
TEST_F(ScreenCaptureFrameX11, PastedPictureTooLargeOrBrokenIsTold)
{
    const int savedMaxWidth = AppSettings.MaxSaveSizeWidth;
    AppSettings.MaxSaveSizeWidth = 2000;
    struct Case {
        const char* name;
        QByteArray png;
        QString message;
    };
    const Case cases[] = {
        {"65535 x 65535", PngClaiming(65535, 65535), u"Kestrelが扱える画像サイズを超えています。"_qs},
        {"wider than the limit", MakePng(PngRecipe{.width = 2001, .height = 2}),
            u"Kestrelが扱える画像サイズを超えています。"_qs},
        {"broken", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x'),
            u"クリップボードからの取り込みに失敗しました。"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = m_dir.filePath(QStringLiteral("offered.png"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.png);
        out.close();
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
            {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"), file});
        ASSERT_TRUE(xclip.waitForStarted(kDeadlineMs));
        ASSERT_TRUE(PumpUntil([] { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }));

        ScriptedMessageBoxes boxes;
        m_frame->SendMessage(WM_FRAME_PASTE_BITMAP);
        xclip.kill();
        xclip.waitForFinished(3000);
        EXPECT_EQ(boxes.Texts(), QStringList{c.message});
        EXPECT_FALSE(Stage().HasImage());
    }
    AppSettings.MaxSaveSizeWidth = savedMaxWidth;
}

}  // namespace
