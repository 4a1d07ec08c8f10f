#include "core/geometry.h"

#include "core/system_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

int RoundToInt(double x)
{
    // Beyond the 32-bit range (and for NaN) the conversion below would be
    // undefined: such values saturate (NaN gives 0).
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.5)
        return std::numeric_limits<int>::max();
    if (x < -2147483648.5)
        return std::numeric_limits<int>::min();
    const int t = static_cast<int>(x);
    const double fraction = x - t;
    if (fraction >= 0.5)
        return t + 1;
    if (fraction < -0.5)
        return t - 1;
    return t;
}

std::int64_t RoundUpToMultiple(std::int64_t a, std::int64_t unit)
{
    if (unit == 0)
        return a;
    const std::int64_t rest = a % unit;
    return rest == 0 ? a : a + unit - rest;
}

int PtInRectInclusive(const RECT& r, POINT p)
{
    return PtInBounds(r.left, r.top, r.right, r.bottom, p.x, p.y);
}

int PtInBounds(int left, int top, int right, int bottom, int x, int y)
{
    return left <= x && x <= right && top <= y && y <= bottom ? 1 : 0;
}

int GetPointOutcode(const RECT& r, POINT p)
{
    int code = 0;
    if (p.x < r.left)
        code += kOutLeft;
    else if (p.x > r.right)
        code += kOutRight;
    if (p.y < r.top)
        code += kOutAbove;
    else if (p.y > r.bottom)
        code += kOutBelow;
    return code;
}

void NormalizeRectInPlace(RECT& r)
{
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
}

namespace {

// The rectangles share at least one pixel (right and bottom edges exclusive).
bool RectsIntersect(const RECT& a, const RECT& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
        std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

int GetRectOverlap(int side, const RECT& a, const RECT& b)
{
    if (!RectsIntersect(a, b))
        return 0;
    int depth = 0;
    switch (side) {
    case kSideBottom:
        depth = a.bottom - b.top;
        break;
    case kSideTop:
        depth = b.bottom - a.top;
        break;
    case kSideLeft:
        depth = b.right - a.left;
        break;
    case kSideRight:
        depth = a.right - b.left;
        break;
    default:
        return 0;
    }
    return std::max(depth, 0);
}

RECT FitSizeInRect(const RECT& area, SIZE size)
{
    const std::int64_t W = static_cast<std::int64_t>(area.right) - area.left;
    const std::int64_t H = static_cast<std::int64_t>(area.bottom) - area.top;
    if (W <= 0 || H <= 0)
        return RECT{area.left, area.top, area.left, area.top};
    std::int64_t w = size.cx;
    std::int64_t h = size.cy;
    if (W < w || H < h) {
        // Shrink by the larger ratio. The dominant side becomes the area's
        // exactly; the other is scaled in integers so no pixel is lost to
        // rounding of the ratio.
        if (w * H >= h * W) {
            h = h * W / w;
            w = W;
        } else {
            w = w * H / h;
            h = H;
        }
    }
    RECT r;
    r.left = static_cast<LONG>(area.left + (W - w) / 2);
    r.right = static_cast<LONG>(r.left + w);
    r.top = static_cast<LONG>(area.top + (H - h) / 2);
    r.bottom = static_cast<LONG>(r.top + h);
    return r;
}

RECT ClampRectToArea(int areaLeft, int areaTop, int areaRight, int areaBottom, int x1, int y1, int x2, int y2)
{
    const int width = x2 - x1;
    const int height = y2 - y1;
    if (x1 < areaLeft) {
        x1 = areaLeft;
        x2 = x1 + width;
    }
    if (x2 >= areaRight) {
        x1 = areaRight - 1 - width;
        x2 = areaRight - 1;
    }
    if (y1 < areaTop) {
        y1 = areaTop;
        y2 = y1 + height;
    }
    if (y2 >= areaBottom) {
        y1 = areaBottom - 1 - height;
        y2 = areaBottom - 1;
    }
    return RECT{x1, y1, x2, y2};
}

namespace {

bool IsOnScreen(const RECT& outer, const VisibilityMetrics& m)
{
    return outer.left >= -m.screenWidth && outer.right >= 0 && outer.top >= -m.captionHeight &&
        outer.bottom >= 0;
}

}  // namespace

int IsRectAroundAndVisible(const RECT& outer, const RECT& inner, const VisibilityMetrics& metrics)
{
    return IsOnScreen(outer, metrics) && outer.left < inner.left && inner.right < outer.right &&
            outer.top < inner.top && inner.bottom < outer.bottom
        ? 1
        : 0;
}

int IsRectAroundAndVisibleInclusive(const RECT& outer, const RECT& inner, const VisibilityMetrics& metrics)
{
    return IsOnScreen(outer, metrics) && outer.left <= inner.left && inner.right <= outer.right &&
            outer.top <= inner.top && inner.bottom <= outer.bottom
        ? 1
        : 0;
}

namespace {

VisibilityMetrics CachedVisibilityMetrics()
{
    return VisibilityMetrics{g_ScreenMetrics.screenWidth, g_ScreenMetrics.captionHeight};
}

}  // namespace

int IsRectAroundAndVisible(const RECT& outer, const RECT& inner)
{
    return IsRectAroundAndVisible(outer, inner, CachedVisibilityMetrics());
}

int IsRectAroundAndVisibleInclusive(const RECT& outer, const RECT& inner)
{
    return IsRectAroundAndVisibleInclusive(outer, inner, CachedVisibilityMetrics());
}

int RoundHalfAway(double value)
{
    return static_cast<int>(std::round(value));  // std::round rounds halves away from zero
}
