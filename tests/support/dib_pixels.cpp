#include "tests/support/dib_pixels.h"

#include "imaging/dib_accessor.h"

#include <cstdlib>

COLORREF DibPixel(const BYTE* bits, const RGBQUAD* table, int w, int h, int bpp, int x, int y)
{
    CDibAccessor view;
    view.SetWidth(w);
    view.SetHeight(h);
    view.SetBitCount(bpp);
    view.SetBits(const_cast<BYTE*>(bits));
    view.SetPalette(table);
    return view.GetPixel(x, y);
}

COLORREF HolderPixel(const CLoadBitmap& holder, int x, int y)
{
    const RGBQUAD* table = holder.info != nullptr ? holder.info->bmiColors : nullptr;
    return DibPixel(holder.bits, table, holder.infoHeader.biWidth, holder.infoHeader.biHeight,
        holder.infoHeader.biBitCount, x, y);
}

COLORREF ShownPixel(const CLoadBitmapDlg_DupMem& holder, int x, int y)
{
    return DibPixel(holder.dup1Bits, reinterpret_cast<const RGBQUAD*>(holder.dup1Palette), holder.dup1Width,
        holder.dup1Height, holder.dupBitCount, x, y);
}

QImage DibPicture(const BITMAPINFOHEADER& header, const BYTE* bits)
{
    const int width = header.biWidth;
    const int height = std::abs(header.biHeight);
    const int bytes = header.biBitCount / 8;
    const std::size_t stride = static_cast<std::size_t>((width * header.biBitCount + 31) / 32) * 4;
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = bits + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x)
            out.setPixel(x, y, qRgb(row[x * bytes + 2], row[x * bytes + 1], row[x * bytes]));
    }
    return out;
}

QImage ShownPicture(const CLoadBitmapDlg_DupMem& holder)
{
    BITMAPINFOHEADER header{};
    header.biWidth = holder.dup1Width;
    header.biHeight = holder.dup1Height;
    header.biBitCount = holder.dupBitCount;
    return DibPicture(header, holder.dup1Bits);
}

bool NearColor(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
        std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
        std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}
