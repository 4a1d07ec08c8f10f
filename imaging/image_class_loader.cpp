#include "imaging/image_class_loader.h"

#include "imaging/dib_helpers.h"
#include "imaging/image_messages.h"
#include "imaging/image_settings.h"
#include "platform/gdi/pixel_rows.h"
#include "platform/gdi/row_bands.h"
#include "platform/system/picture_block.h"
#include "res/shared_texts.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

int LoadHolderByImageClass(CLoadBitmap_for_Dlg* holder, const BYTE* data, std::size_t size)
{
    CImage image;
    const int maxWidth = ImageSettingMaxWidth();
    const int maxHeight = ImageSettingMaxHeight();
    const int result = data != nullptr ? image.Load(data, size, maxWidth, maxHeight)
                                       : image.Load(holder->path.Path(), maxWidth, maxHeight);
    if (result == CImage::kTooLarge) {
        ShowImageMessage(QString::fromUtf16(kTextImageTooLarge));
        return 0;
    }
    if (result < 0) {
        if (g_bShowImageErrors.load() == 1)
            ShowImageMessage(QStringLiteral("ファイルの読み込みに失敗しました。"));
        return 0;
    }
    if (!ImageToHolder(image, holder)) {
        ShowImageMessage(QString::fromUtf16(kTextNoMemoryToRead));
        return 0;
    }
    return 1;
}

bool ImageToHolder(const CImage& image, CLoadBitmap* holder)
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const int bpp = image.GetBPP();
    BITMAPFILEHEADER fh{};
    BITMAPINFOHEADER ih{};
    if (!InitDibHeaders(&fh, &ih, w, h, bpp, 0, 0, 0))
        return false;
    const std::uint32_t infoBytes = bpp == 8 ? 40 + 1024 : 44;
    auto* info = static_cast<BITMAPINFO*>(std::calloc(infoBytes, 1));
    // The pixels of a picture of the same size (the next capture of the
    // screen) go where the last ones lie: a fresh block of a screen's size
    // costs a page fault for every page on every capture.
    const bool reuse = holder->bits != nullptr && holder->PixelBytes() == ih.biSizeImage;
    auto* bits = reuse ? holder->bits : static_cast<BYTE*>(AllocPictureBlock(ih.biSizeImage));
    if (info == nullptr || bits == nullptr) {
        std::free(info);
        if (!reuse)
            std::free(bits);
        return false;
    }
    CopyInfoHeader(&info->bmiHeader, &ih);
    if (bpp == 8)
        image.GetColorTable(0, 256, info->bmiColors);
    const std::uint32_t stride = GetDibStride(bpp, w);
    const std::size_t used = static_cast<std::size_t>(w) * (bpp / 8);
    // The picture itself may serve the holder's display where its rows are
    // the display's: RGB32, each fourth byte opaque (looked at as it is copied).
    const QImage shown = holder->keepsShownPicture && bpp == 32 ? image.LastingImage() : QImage();
    std::atomic<bool> showable = shown.format() == QImage::Format_RGB32;
    ForRowBands(h, kRowBandPixels / std::max(1, w), [&](int top, int bottom) {
        bool opaque = showable.load(std::memory_order_relaxed);
        for (int y = top; y < bottom; ++y) {
            BYTE* row = bits + static_cast<std::size_t>(h - 1 - y) * stride;
            std::memcpy(row, image.GetRow(y), used);
            std::memset(row + used, 0, stride - used);
            opaque = opaque && RowIsOpaque(reinterpret_cast<const QRgb*>(row), w);
        }
        if (!opaque)
            showable.store(false, std::memory_order_relaxed);
    });

    if (reuse)
        holder->bits = nullptr;  // kept: not released with the rest
    holder->CLoadBitmap::Free();
    holder->fileHeader = fh;
    std::memset(holder->infoHeaderArea, 0, sizeof holder->infoHeaderArea);
    holder->infoHeader = ih;
    holder->info = info;
    holder->infoSize = infoBytes;
    holder->bits = bits;
    if (showable.load(std::memory_order_relaxed))
        holder->shownPicture = shown;
    return true;
}

int FillImageFromDib(CImage* image, const CLoadBitmap& holder)
{
    const int w = holder.infoHeader.biWidth;
    const int rawHeight = holder.infoHeader.biHeight;
    const int h = rawHeight < 0 ? -rawHeight : rawHeight;
    const int bpp = holder.infoHeader.biBitCount;
    if (holder.bits == nullptr || !image->Create(w, h, bpp))
        return 0;
    if (bpp == 8 && holder.info != nullptr && holder.ColorTableSize() >= 1024)
        image->SetColorTable(0, 256, holder.info->bmiColors);
    const std::uint32_t stride = GetDibStride(bpp, w);
    const std::size_t used = static_cast<std::size_t>(w) * (bpp / 8);
    for (int y = 0; y < h; ++y) {
        const int memoryRow = rawHeight < 0 ? y : h - 1 - y;
        std::memcpy(image->GetRow(y), holder.bits + static_cast<std::size_t>(memoryRow) * stride, used);
    }
    if (bpp == 32) {
        // The fourth byte of a DIB pixel carries no colour.
        for (int y = 0; y < h; ++y) {
            BYTE* row = image->GetRow(y);
            for (int x = 0; x < w; ++x)
                row[x * 4 + 3] = 0xFF;
        }
    }
    return 1;
}
