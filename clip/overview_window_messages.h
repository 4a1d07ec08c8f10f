// The messages the overview window receives from the view stage (WM_USER + n).
#pragma once

#include "core/typed_message.h"
#include "platform/types/messages.h"
#include "platform/types/types.h"

class CLoadBitmapDlg_DupMem;

enum : UINT {
    // wParam: the stage's image holder; lParam: RECT* the visible rectangle (image pixels).
    WM_SKY_SET_IMAGE = WM_USER + 140,
    // The stage moved: the overview window places itself again.
    WM_SKY_REPOSITION = WM_USER + 142,
};

// The stage's image holder and the visible rectangle (image pixels).
struct SkySetImage {
    CLoadBitmapDlg_DupMem* image;
    const RECT* visible;
};
template <>
struct MessageOf<SkySetImage> : MessageLayout<WM_SKY_SET_IMAGE, &SkySetImage::image, &SkySetImage::visible> {
};
