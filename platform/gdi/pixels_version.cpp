#include "platform/gdi/pixels_version.h"

#include "platform/gdi/gdi_dc.h"

std::int64_t BitmapPixelsVersion(HBITMAP bitmap)
{
    // QImage's key changes with every write access and with every new picture.
    if (!bitmap || bitmap->bitsHandedOut)
        return 0;
    return bitmap->image.cacheKey();
}

std::int64_t DcPixelsVersion(HDC dc)
{
    if (!dc || dc->desktop || !dc->target)
        return 0;
    if (dc->memory)
        return dc->bitmap ? BitmapPixelsVersion(dc->bitmap) : 0;
    return dc->target->cacheKey();
}
