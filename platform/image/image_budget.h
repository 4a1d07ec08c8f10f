// Loading a picture within a memory budget: for work that must not cost what
// opening the picture would (a thumbnail of every file of a folder).
#pragma once

#include "platform/image/image_class.h"

#include <cstddef>

// As CImage::Load of bytes at the largest sides, and a picture of more than
// maxPixels pixels is refused with CImage::kTooLarge before its pixels are
// decoded.
int LoadImageWithin(CImage* image, const BYTE* data, std::size_t size, long long maxPixels);
