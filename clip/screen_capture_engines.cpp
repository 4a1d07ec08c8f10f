// The two capture engines (a copy of the desktop's DC, and the print-screen
// key read back from the clipboard) and the clipboard import.
#include "clip/screen_capture.h"

#include "core/settings/app_settings.h"
#include "core/system_figures.h"
#include "core/window_list.h"
#include "imaging/image_file_loaders.h"
#include "imaging/image_settings.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/print_screen_key.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_dc.h"
#include "platform/window/window.h"
#include "platform/x11/desktop_services.h"
#include "platform/x11/enum_windows.h"

#include <cstdlib>

namespace {

constexpr BYTE kSnapshotKey = 0x2C;  // the print-screen key's virtual-key code

// The target and its rectangle; a target without a rectangle of its own, or
// with an empty one (a window that went away), gives kCaptureFailed.
struct PreparedCapture {
    HWND window = nullptr;
    RECT rect{};
    int result = kCaptureDone;
    std::optional<CaptureCursor> cursor;
};

PreparedCapture PrepareCapture(BYTE kind, HWND target, const CaptureSources& sources)
{
    PreparedCapture prepared;
    // The cursor is read first, where it was when the capture began.
    if (sources.drawCursor && sources.cursor)
        prepared.cursor = sources.cursor();
    const CaptureTarget chosen =
        ChooseCaptureTarget(kind, target, sources.listCapacity, sources.enumerateWindows, sources.desktop);
    if (chosen.result != kCaptureDone) {
        prepared.result = chosen.result;
        return prepared;
    }
    prepared.window = chosen.window;
    if (!chosen.window || !sources.targetRect || !sources.targetRect(chosen.window, prepared.rect) ||
        prepared.rect.right <= prepared.rect.left || prepared.rect.bottom <= prepared.rect.top)
        prepared.result = kCaptureFailed;
    return prepared;
}

// Draws the cursor (when read) and hands the copy to the holder at bpp bits.
int FinishCapture(CImage& copy, const PreparedCapture& prepared, const CaptureSources& sources,
    CLoadBitmap* holder, int bpp, const std::function<void()>& caption)
{
    if (prepared.cursor) {
        RECT window{};
        if (sources.windowRect)
            sources.windowRect(prepared.window, window);
        DrawCaptureCursor(copy, *prepared.cursor, window);
    }
    if (caption)
        caption();
    return ImageToBuffer(copy, holder, bpp) == 1 ? kCaptureDone : kCaptureFailed;
}

int ScreenDepth(HDC dc)
{
    return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
}

// The screen's depth as its DC tells it; 24 without one.
int CurrentScreenDepth()
{
    HDC desktop = GetDC(nullptr);
    if (!desktop)
        return 24;
    const int depth = ScreenDepth(desktop);
    ReleaseDC(nullptr, desktop);
    return depth;
}

// A window (not the desktop) read from the window itself where the sources
// offer that; false when the screen is to be copied.
bool ReadWindowItself(const PreparedCapture& prepared, const CaptureSources& sources, CImage& copy)
{
    QImage pixels;
    if (prepared.window == sources.desktop || !sources.windowPixels ||
        !sources.windowPixels(prepared.window, prepared.rect, pixels))
        return false;
    copy.SetImage(pixels);
    return !copy.IsNull();
}

}  // namespace

CaptureSources DesktopCaptureSources()
{
    CaptureSources sources;
    sources.enumerateWindows = [] { EnumWindows(EnumWindowListProc, 0); };
    sources.targetRect = [](HWND w, RECT& rect) { return GetCaptureTargetRect(w, rect); };
    sources.windowRect = [](HWND w, RECT& rect) {
        GetWindowRectForOs(static_cast<int>(g_nWindowsVersion), w, rect);
    };
    sources.cursor = []() -> std::optional<CaptureCursor> {
        if (!DesktopIsAvailable())
            return std::nullopt;
        DesktopCursorImage image;
        if (!Desktop().cursor.CursorImage(image) || image.image.isNull())
            return std::nullopt;
        return CaptureCursor{image.image, image.hotspot, image.position};
    };
    sources.windowPixels = [](HWND w, const RECT& rect, QImage& pixels) {
        return DesktopIsAvailable() && Desktop().grab.GrabWindow(w, rect, pixels);
    };
    sources.desktop = GetDesktopWindow();
    sources.listCapacity = AppSettings.CaptureListMax;
    sources.drawCursor = AppSettings.CaptureMouseCursor == 1;
    sources.screenReadByDesktop = DesktopIsAvailable() && Desktop().grab.ReadsThroughTheDesktop();
    return sources;
}

int CaptureScreenBitBlt(BYTE kind, HWND target, CLoadBitmap* holder, const CaptureSources& sources,
    const std::function<void()>& caption)
{
    const PreparedCapture prepared = PrepareCapture(kind, target, sources);
    if (prepared.result != kCaptureDone)
        return prepared.result;
    CImage own;
    if (ReadWindowItself(prepared, sources, own))
        return FinishCapture(own, prepared, sources, holder, 24, caption);
    const int width = prepared.rect.right - prepared.rect.left;
    const int height = prepared.rect.bottom - prepared.rect.top;
    HDC desktop = GetDC(nullptr);
    if (!desktop)
        return kCaptureFailed;
    CImage copy;
    if (!copy.Create(width, height, ScreenCopyDepth(ScreenDepth(desktop)))) {
        ReleaseDC(nullptr, desktop);
        return kCaptureFailed;
    }
    HDC into = copy.GetDC();
    const BOOL copied =
        into && BitBlt(into, 0, 0, width, height, desktop, prepared.rect.left, prepared.rect.top, SRCCOPY);
    if (into)
        copy.ReleaseDC();
    ReleaseDC(nullptr, desktop);
    if (!copied)
        return kCaptureFailed;
    return FinishCapture(copy, prepared, sources, holder, 24, caption);
}

int CaptureScreenPrintKey(BYTE kind, HWND target, CLoadBitmap* holder, const CaptureSources& sources,
    CaptureClock& clock, const std::function<void()>& caption)
{
    const PreparedCapture prepared = PrepareCapture(kind, target, sources);
    if (prepared.result != kCaptureDone)
        return prepared.result;
    // The window's rectangle is cut from the picture of the screen, wherever
    // the screen is read: its frame and whatever lies over it come with it.
    keybd_event(kSnapshotKey, 0, 0, 0);
    if (!sources.screenReadByDesktop)
        clock.Sleep(AppSettings.KeyPushWait);
    keybd_event(kSnapshotKey, 0, KEYEVENTF_KEYUP, 0);
    bool open = false;
    for (int i = 0; i < kClipboardPollTries && !open; ++i) {
        open = IsClipboardFormatAvailable(CF_BITMAP) && OpenClipboard(nullptr);
        if (!open) {
            clock.Sleep(1);
            clock.Pump();
        }
    }
    if (!open)
        return kCaptureFailed;
    auto* screen = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    // The bitmap is only read: its pixels are not copied for that.
    CImage whole;
    whole.AttachForReading(screen);
    if (whole.IsNull()) {
        whole.Detach();
        CloseClipboard();
        return kCaptureFailed;
    }
    const int depth = ScreenCopyDepth(CurrentScreenDepth());
    int result = kCaptureFailed;
    if (!prepared.cursor && CopyScreenPartIsWhole(whole.Image(), prepared.rect)) {
        // The whole clipboard picture without a cursor: it goes straight into the holder.
        if (caption)
            caption();
        result = ImageToBuffer(whole, holder, depth) == 1 ? kCaptureDone : kCaptureFailed;
    } else {
        CImage copy;
        copy.SetImage(CopyScreenPart(whole.Image(), prepared.rect));
        if (!copy.IsNull())
            result = FinishCapture(copy, prepared, sources, holder, depth, caption);
    }
    whole.Detach();
    CloseClipboard();
    return result;
}

ClipboardImport ImportClipboardBitmap(HBITMAP bitmap, CLoadBitmap* holder)
{
    DIBSECTION section;
    const bool readable = bitmap && GetDibSection(bitmap, &section) != 0;
    // A picture too large to be read still has the size its header claims.
    SIZE size{};
    if (readable)
        size = SIZE{section.dsBm.bmWidth, std::abs(section.dsBm.bmHeight)};
    if ((readable || GetClipboardPictureSize(&size)) &&
        (size.cx > ImageSettingMaxWidth() || size.cy > ImageSettingMaxHeight()))
        return ClipboardImport::TooLarge;
    if (!readable)
        return ClipboardImport::Failed;
    CImage image;
    image.Attach(bitmap);
    const bool done = ImageToBuffer(image, holder, 24) == 1;
    // The bitmap stays with its owner.
    image.Detach();
    return done ? ClipboardImport::Done : ClipboardImport::Failed;
}
