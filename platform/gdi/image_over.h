// One picture laid over another: where the upper picture is clear or partly
// clear, the one below shows through (alpha blending, "source over").
#pragma once

#include <QImage>
#include <QPoint>

// Lays picture over canvas with its top-left corner at `at` (canvas pixels);
// what falls outside the canvas is cut off.
void DrawImageOver(QImage& canvas, QPoint at, const QImage& picture);
