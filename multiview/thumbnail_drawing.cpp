#include "multiview/thumbnail_drawing.h"

#include "core/geometry.h"
#include "core/system_figures.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/resource_bitmaps.h"

void SetPlaceholderThumbnail(ThumbnailSource* source)
{
    source->picture = MultiViewBitmapImage(
        source->result == kThumbUnsupported ? kUnsupportedFileBitmap : kUnreadableFileBitmap);
    source->imageWidth = static_cast<DWORD>(source->picture.width());
    source->imageHeight = static_cast<DWORD>(source->picture.height());
}

HBITMAP MakeThumbnailFromImage(
    const QImage& picture, DWORD imageWidth, DWORD imageHeight, int edge, int* width, int* height)
{
    const RECT fit = FitSizeInRect(
        RECT{0, 0, edge, edge}, SIZE{static_cast<LONG>(imageWidth), static_cast<LONG>(imageHeight)});
    *width = fit.right - fit.left + 1;
    *height = fit.bottom - fit.top + 1;
    if (picture.isNull())
        return nullptr;
    const Qt::TransformationMode mode =
        GetStretchBltModeSetting() == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage source =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    const QImage thumb = source.scaled(*width, *height, Qt::IgnoreAspectRatio, mode);
    return CreateBitmapFromImage(thumb);
}

DecodedThumbnail DecodeThumbnail(const QString& path, int edge, const ThumbnailDecoder& decoder)
{
    ThumbnailSource source = decoder ? decoder(path, edge) : DecodeThumbnailSource(path, edge);
    if (source.result != kThumbMade)
        SetPlaceholderThumbnail(&source);
    DecodedThumbnail decoded;
    decoded.result = source.result;
    decoded.decodeState = source.decodeState;
    decoded.imageWidth = source.imageWidth;
    decoded.imageHeight = source.imageHeight;
    decoded.bitmap = MakeThumbnailFromImage(
        source.picture, source.imageWidth, source.imageHeight, edge, &decoded.width, &decoded.height);
    return decoded;
}
