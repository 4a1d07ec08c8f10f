// The cuts the stage makes from the image as shown: a range selection's into
// a free clip-image slot, on which the frame opens a clip window, and the
// zoom lens's source square and crop into its buffer.
#include "clip/rubber_band.h"
#include "clip/view_stage.h"
#include "clip/zoom_lens_source.h"
#include "core/frame_services.h"
#include "imaging/dib_helpers.h"
#include "platform/dialog/msgbox.h"
#include "platform/window/cursor.h"
#include "platform/window/pointer_position.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kPaletteBytes = 256 * 4;

// The inclusive rectangle r, normalised and cut to a w x h image.
RECT ClampToImage(RECT r, int w, int h)
{
    NormalizeRect(r);
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, w - 1);
    r.bottom = std::min<LONG>(r.bottom, h - 1);
    return r;
}

}  // namespace

void CDlgViewStage::ReleasePointer()
{
    ClipCursor(nullptr);
}

int CDlgViewStage::OpenClipWindow(const RECT& range)
{
    const BYTE index = m_clipStore.AllocFreeSlot();
    if (index == CClipImageStore::kNoSlot) {
        AfxMessageBox(QStringLiteral("これ以上ウィンドウを開く事は出来ません。"));
        return 0;
    }
    CClipImageSlot* slot = m_clipStore.GetSlot(index);
    if (!CropToClipImage(slot, range)) {
        AfxMessageBox(QStringLiteral("サポートしていないフォーマットです。"));
        m_clipStore.FreeSlot(index);
        return 0;
    }
    CWaitCursor wait;
    // The window shows the part of the range that lies on the image.
    const RECT shown = ClampToImage(range, m_image->dup1Width, std::abs(m_image->dup1Height));
    if (!GetFrameServices().OpenClipWindow(index, slot, &m_transparency, shown)) {
        m_clipStore.FreeSlot(index);
        return 0;
    }
    return 1;
}

int CDlgViewStage::CropToClipImage(CClipImageSlot* slot, const RECT& r)
{
    if (!slot || !HasImage())
        return 0;
    // The pixels on screen: undo copy 1 holds the edits.
    const CLoadBitmapDlg_DupMem& image = *m_image;
    const int imageWidth = image.dup1Width;
    const int imageHeight = std::abs(image.dup1Height);
    const int bpp = image.dupBitCount;
    // Only pixels of the image are read, whatever rectangle is asked for.
    const RECT range = ClampToImage(r, imageWidth, imageHeight);
    if (range.right < range.left || range.bottom < range.top || IsUnsupportedBpp(bpp) || bpp < 8)
        return 0;
    const int w = range.right - range.left + 1, h = range.bottom - range.top + 1;

    slot->Reset(slot->index);
    // A fresh pixel offset: the image's own may count a longer header.
    if (!InitDibHeaders(&slot->fileHeader, &slot->infoHeader, w, h, bpp, 0, image.infoHeader.biXPelsPerMeter,
            image.infoHeader.biYPelsPerMeter) ||
        !slot->AllocColorTable() || !slot->AllocBits()) {
        slot->Reset(slot->index);
        return 0;
    }
    std::memcpy(reinterpret_cast<BYTE*>(slot->colorBlock), &slot->infoHeader, sizeof(BITMAPINFOHEADER));
    if (bpp == 8 && image.dup1Palette) {
        const std::size_t bytes = std::min<std::size_t>(kPaletteBytes, image.dupPaletteBytes);
        std::memcpy(
            reinterpret_cast<BYTE*>(slot->colorBlock) + sizeof(BITMAPINFOHEADER), image.dup1Palette, bytes);
    }

    const int pixelBytes = bpp / 8;
    const std::size_t srcStride = GetDibStride(bpp, imageWidth);
    const std::size_t dstStride = GetDibStride(bpp, w);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * pixelBytes;
    const bool bottomUp = image.dup1Height > 0;
    for (int j = 0; j < h; ++j) {
        // The slot is stored bottom-up: its first row is the range's bottom row.
        const int y = range.bottom - j;
        const int memoryRow = bottomUp ? imageHeight - 1 - y : y;
        const BYTE* src =
            image.dup1Bits + memoryRow * srcStride + static_cast<std::size_t>(range.left) * pixelBytes;
        BYTE* dst = slot->bits + j * dstStride;
        std::memcpy(dst, src, rowBytes);
        std::memset(dst + rowBytes, 0xFF, dstStride - rowBytes);
    }
    return 1;
}

LRESULT CDlgViewStage::OnCrop(CClipImageSlot** out, const RECT* r)
{
    if (!out || !r || !CropToClipImage(&m_lensBuffer, *r))
        return 0;
    *out = &m_lensBuffer;
    return 1;
}

LRESULT CDlgViewStage::OnLensSource(CClipImageSlot** buffer, RECT* rect)
{
    if (!HasImage() || !buffer || !rect)
        return 0;
    if (LensSourceRefused(m_rcSurface.right - m_rcSurface.left, m_zoom.VisibleWidth()))
        return 0;
    const POINT q = m_zoom.ClientToImagePixel(PointerClientPoint());
    const RECT r = LensSourceSquare(q, m_zoom.imageWidth, m_zoom.imageHeight);
    if (CropToClipImage(&m_lensBuffer, r) == 0)
        return 0;
    *buffer = &m_lensBuffer;
    *rect = r;
    return 1;
}
