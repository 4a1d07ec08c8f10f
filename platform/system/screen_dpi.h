// The screen's resolution in dots per inch, as the desktop sets it for X
// programs: the Xft.dpi resource of the X server (what desktops set at a
// scale of 150 % or 200 %), else a high-density screen's physical size,
// else 96. Windows, texts, bitmaps and cursors grow with it; captured
// pictures stay in device pixels.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>

inline constexpr int kStandardDpi = 96;
// The resolutions a resource may set; any other value is not a resolution.
inline constexpr int kLowestDpi = 48;
inline constexpr int kHighestDpi = 960;

// The Xft.dpi resource of a resource database (lines "name: value", as
// xrdb writes them); 0 when the database sets none, or none in range. A
// fractional value is rounded; a later line wins, as in the database.
int DpiFromResourceDatabase(const QByteArray& database);

// The resolution a screen of this size in pixels and millimetres asks for:
// 192 for a screen of at least 192 dots per inch and 1200 rows (the density
// at which desktops double their scale by themselves), else 96. Sizes the
// server does not know (0 mm) give 96.
int DpiFromPhysicalSize(QSize pixels, QSizeF millimetres);

// The screen's resolution: the resource, else the physical size, else 96.
// Read once, when first asked.
int ScreenDpi();
