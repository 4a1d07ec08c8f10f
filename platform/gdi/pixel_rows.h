// The row loops that copy whole pictures: a plain copy with the fourth byte
// made opaque, and 24-bit DIB pixels widened to 32 bits. They run over every
// pixel of a redraw or of a picture shown, so each is built for the wider
// vector units too and the best one the processor has is chosen at start.
#pragma once

#include <QRgb>

// d[i] = s[i] with an opaque fourth byte; the rows must not overlap.
void CopyRowOpaque(QRgb* d, const QRgb* s, int n);
// True when the fourth byte of each of the n pixels is opaque.
bool RowIsOpaque(const QRgb* s, int n);
// n pixels of blue, green, red bytes into 0xFFRRGGBB; reads no byte past
// the n-th pixel.
void WidenBgrRow(QRgb* d, const unsigned char* s, int n);
