// The messages the main frame receives (WM_USER + n). The windows send them
// to the frame, so they live below the windows.
#pragma once

#include "core/typed_message.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/types/messages.h"

#include <QString>

enum : UINT {
    WM_FRAME_CLOSE_TREEFILE = WM_USER + 134,
    WM_FRAME_CLOSE_TREEFOLDER = WM_USER + 135,
    WM_FRAME_OPEN_SKY = WM_USER + 138,
    WM_FRAME_CLOSE_SKY = WM_USER + 139,
    WM_FRAME_CLOSE_CONTRAST = WM_USER + 144,
    WM_FRAME_OPEN_WAITMSG = WM_USER + 172,
    WM_FRAME_CLOSE_WAITMSG = WM_USER + 173,
    WM_FRAME_FIT = WM_USER + 194,
    WM_FRAME_STATUS_GUIDE = WM_USER + 209,
    WM_FRAME_STATUS_MULTI = WM_USER + 210,
    WM_FRAME_COPY_TEXT = WM_USER + 211,
    WM_FRAME_OPEN_CLIP_HISTORY = WM_USER + 259,
    WM_FRAME_CLOSE_CLIPWINDOW = WM_USER + 352,
    WM_FRAME_PASTE_BITMAP = WM_USER + 354,
    WM_FRAME_COPY_BITMAP = WM_USER + 355,
    WM_FRAME_APPBAR = WM_USER + 400,
    WM_FRAME_SYNC_TREE = WM_USER + 401,
    WM_FRAME_CLOSE_CAPTURELIST = WM_USER + 405,
    WM_FRAME_HOVER_CAPTURE = WM_USER + 406,
    WM_FRAME_REFIT_MODE = WM_USER + 416,
    WM_FRAME_SET_MODE = WM_USER + 417,
    WM_FRAME_FOREGROUND = WM_USER + 455,
    WM_FRAME_CANCEL_CONTRAST = WM_USER + 459,
    WM_FRAME_SHOW_EXIF = WM_USER + 465,
    WM_FRAME_CLOSE_EXIFVIEW = WM_USER + 466,
    WM_FRAME_EXIFVIEW_DESTROYED = WM_USER + 474,
    WM_FRAME_CLOSE_MEASURE = WM_USER + 476,
    WM_FRAME_RENAME = WM_USER + 480,
    WM_FRAME_ENABLE = WM_USER + 492,
    WM_FRAME_STRETCH = WM_USER + 493,
    WM_FRAME_CONTINUE_CAPTURE = WM_USER + 500,
    WM_FRAME_RAISE_STAGE = WM_USER + 506,
    WM_FRAME_ZOOMLENS_CLICK = WM_USER + 507,
};

// The app-bar notification that the taskbar moved.
inline constexpr WPARAM ABN_POSCHANGED = 1;

// The payloads of the frame's messages that carry more than numbers.

// Copies the bitmap to the clipboard; 1 done.
struct FrameCopyBitmap {
    HBITMAP bitmap;
};
template <>
struct MessageOf<FrameCopyBitmap> : MessageLayout<WM_FRAME_COPY_BITMAP, &FrameCopyBitmap::bitmap> {
};

// Copies the text to the clipboard (null: the copy fails).
struct FrameCopyText {
    const QString* text;
};
template <> struct MessageOf<FrameCopyText> : MessageLayout<WM_FRAME_COPY_TEXT, &FrameCopyText::text> {
};

// Opens the EXIF window and lists the file (null: opened, nothing listed).
struct FrameShowExif {
    const QString* path;
};
template <> struct MessageOf<FrameShowExif> : MessageLayout<WM_FRAME_SHOW_EXIF, &FrameShowExif::path> {
};

// Opens the wait box with the caption (null reads as empty) and the bar's
// maximum; answers the box's handle.
struct FrameOpenWaitBox {
    const QString* title;
    int maximum;
};
template <>
struct MessageOf<FrameOpenWaitBox>
    : MessageLayout<WM_FRAME_OPEN_WAITMSG, &FrameOpenWaitBox::title, &FrameOpenWaitBox::maximum> {
};
template <> struct ReplyOf<FrameOpenWaitBox> {
    using type = HWND;
};
