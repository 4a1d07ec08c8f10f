// A number that changes whenever the pixels a DC draws on (or a bitmap's)
// may have changed: any write through this layer, or another picture in its
// place. A caller that drew a picture can so tell that it is still there.
#pragma once

#include "platform/gdi/gdi_objects.h"

#include <cstdint>

// 0 where that cannot be told: no pixels, the screen, or a bitmap whose
// memory was handed out and may be written behind the layer's back.
std::int64_t DcPixelsVersion(HDC dc);
std::int64_t BitmapPixelsVersion(HBITMAP bitmap);
