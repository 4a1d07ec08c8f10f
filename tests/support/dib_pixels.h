// Reading colours out of bottom-up DIBs in tests: a holder's picture or an
// undo copy, and a tolerant comparison for lossy formats.
#pragma once

#include "imaging/load_bitmap.h"
#include "imaging/load_bitmap_dup_mem.h"

#include <QImage>

// The colour of picture pixel (x, y), y counted from the top.
COLORREF DibPixel(const BYTE* bits, const RGBQUAD* table, int w, int h, int bpp, int x, int y);
COLORREF HolderPixel(const CLoadBitmap& holder, int x, int y);
// The same of the picture a stage's holder shows (its copy 1).
COLORREF ShownPixel(const CLoadBitmapDlg_DupMem& holder, int x, int y);
// The whole picture of a 24- or 32-bit DIB, top row first.
QImage DibPicture(const BITMAPINFOHEADER& header, const BYTE* bits);
// The picture a stage's holder shows, whole (24 or 32 bits).
QImage ShownPicture(const CLoadBitmapDlg_DupMem& holder);

// Each channel within tolerance.
bool NearColor(COLORREF a, COLORREF b, int tolerance);
