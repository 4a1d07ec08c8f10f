// A rectangle cut out of a picture of the whole screen.
#pragma once

#include <QImage>
#include <QRect>

// The part `wanted` (screen coordinates) of `screen`, a picture that starts
// at the screen's top-left corner; what lies outside the picture is opaque
// black. Always Format_RGB32 with an opaque fourth byte; the picture itself
// (shared, not copied) when `wanted` is all of it and it is Format_RGB32.
QImage ScreenPart(const QImage& screen, const QRect& wanted);
