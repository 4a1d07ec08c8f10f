// Shrinking a 32-bit picture by area: every target pixel is the mean of the
// source pixels under it, each weighed by the part of it that lies under the
// target pixel. The bands of target rows are shared among the processors, and
// the result is written straight where it is shown (no picture in between).
#pragma once

#include <QImage>
#include <QRect>

// Writes the source part `from` of `source` shrunk onto the part `onto` of
// `target`, fourth byte opaque. Both pictures are 32 bits a pixel (RGB32,
// the fourth byte not read), distinct, and the parts lie inside them;
// `onto` is no wider and no taller than `from`. False (nothing written)
// where that does not hold.
bool ShrinkByArea(const QImage& source, const QRect& from, QImage& target, const QRect& onto);
