// Drawing one file's thumbnail bitmap from what its decoder gives. No list,
// no lock: loader threads and the UI thread call these at the same time.
#pragma once

#include "multiview/thumbnail_decode_ahead.h"
#include "multiview/thumbnail_list.h"

// The placeholder of an unsupported or unreadable file, with its own size
// (96 x 96) as the image size.
void SetPlaceholderThumbnail(ThumbnailSource* source);
// A bitmap of the picture fitted into the edge, plus one pixel each way;
// *width and *height are set even when there is no picture (null bitmap).
HBITMAP MakeThumbnailFromImage(
    const QImage& picture, DWORD imageWidth, DWORD imageHeight, int edge, int* width, int* height);
// Decodes the file (decoder, or the program's own when empty) and draws its
// bitmap, a placeholder's for a file that cannot be shown.
DecodedThumbnail DecodeThumbnail(const QString& path, int edge, const ThumbnailDecoder& decoder);
