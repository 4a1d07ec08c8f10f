#include "clip/scroll_capture_searches.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint8_t kLight = 224;  // a pixel whose three bytes reach this is light

// Rows y of A and B agree over the columns first to last (inclusive); an empty span agrees.
bool RowsAgree(const ScrollRows& a, const ScrollRows& b, int y, int first, int last)
{
    if (last < first)
        return true;
    const std::size_t offset = static_cast<std::size_t>(first) * 3;
    return std::memcmp(
               a.Row(y) + offset, b.Row(y) + offset, static_cast<std::size_t>(last - first + 1) * 3) == 0;
}

const std::uint8_t* Pixel(const ScrollRows& image, int x, int y)
{
    return image.Row(y) + static_cast<std::size_t>(x) * 3;
}

bool PixelsAgree(const ScrollRows& a, const ScrollRows& b, int x, int y)
{
    return std::memcmp(Pixel(a, x, y), Pixel(b, x, y), 3) == 0;
}

bool IsWhite(const std::uint8_t* p)
{
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

bool IsLight(const std::uint8_t* p)
{
    return p[0] >= kLight && p[1] >= kLight && p[2] >= kLight;
}

// Column x of A and B over the rows first to last: whether any pixel differs
// and whether all are white.
struct ColumnLook {
    bool differs = false;
    bool allWhite = true;
};

ColumnLook LookAtColumn(const ScrollRows& a, const ScrollRows& b, int x, int first, int last)
{
    ColumnLook look;
    for (int y = first; y <= last; ++y) {
        if (!PixelsAgree(a, b, x, y)) {
            look.differs = true;
            look.allWhite = false;
            return look;
        }
        if (!IsWhite(Pixel(a, x, y)))
            look.allWhite = false;
    }
    return look;
}

// Bytes that differ between two spans, counted until they pass `limit`.
int DifferingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n, int limit)
{
    if (std::memcmp(a, b, n) == 0)
        return 0;
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i] && ++count > limit)
            return count;
    }
    return count;
}

// A run of `needed` consecutive light pixels in row y from column first to last.
bool HasLightRun(const ScrollRows& image, int y, int first, int last, int needed)
{
    if (needed <= 0)
        return true;
    int run = 0;
    for (int x = std::max(first, 0); x <= last && x < image.width; ++x) {
        run = IsLight(Pixel(image, x, y)) ? run + 1 : 0;
        if (run >= needed)
            return true;
    }
    return false;
}

// Row y's first w pixels equal those of the 9 rows right above it.
bool SameAsNineAbove(const ScrollRows& image, int y, int w)
{
    if (w <= 0)
        return true;
    const std::size_t n = static_cast<std::size_t>(std::min(w, image.width)) * 3;
    for (int k = 1; k <= 9; ++k) {
        if (y - k < 0 || std::memcmp(image.Row(y), image.Row(y - k), n) != 0)
            return false;
    }
    return true;
}

}  // namespace

namespace {

// The columns the top rows are compared over: F + 3 to W - V - F - 4.
bool TopRowAgrees(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureSettings& s, int y)
{
    const int first = s.frameWidth + 3;
    const int last = std::min(a.width - s.vscrollWidth - s.frameWidth - 4, a.width - 1);
    return RowsAgree(a, b, y, first, last);
}

// The first row from `from` on where A and B differ.
int FirstDifferingRow(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureSettings& s, int from)
{
    int i = std::max(from, 0);
    while (i < a.height && TopRowAgrees(a, b, s, i))
        ++i;
    return i;
}

int TopRowsResult(const ScrollRows& a, int top)
{
    return top > a.height / 2 ? kScrollFixedRowsOverHalf : 1;
}

}  // namespace

int SearchTopRows(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureSettings& s, int* top)
{
    *top = FirstDifferingRow(a, b, s, s.captionHeight * 3 / 2);
    return TopRowsResult(a, *top);
}

int SearchTopRowsBelow(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureSettings& s, int* top)
{
    int i = *top;
    while (i < a.height && !TopRowAgrees(a, b, s, i))
        ++i;
    *top = FirstDifferingRow(a, b, s, i);
    return TopRowsResult(a, *top);
}

int SearchBottomRows(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureLayout& layout,
    const ScrollCaptureSettings& s)
{
    const int limit = a.height - layout.top - 50;
    int k = 0;
    while (k < limit && RowsAgree(a, b, a.height - 1 - k, layout.left, a.width - layout.right - 1))
        ++k;
    return k >= limit ? s.frameHeight : k;
}

int ScrolledOutBottomRows(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureLayout& layout, int d0)
{
    const int first = std::max(layout.left, 0);
    const int last = a.width - layout.right - 1;
    if (last < first || d0 <= 0)
        return layout.bottom;
    const std::size_t offset = static_cast<std::size_t>(first) * 3;
    const std::size_t n = static_cast<std::size_t>(last - first + 1) * 3;
    for (int k = 0; k < layout.bottom; ++k) {
        const int y = a.height - 1 - k;
        if (y - d0 >= 0 && std::memcmp(a.Row(y) + offset, b.Row(y - d0) + offset, n) == 0)
            return k;
    }
    return layout.bottom;
}

int SearchLeftColumns(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureLayout& layout,
    const ScrollCaptureSettings& s)
{
    const int g = layout.bottom != 0 ? layout.bottom : s.vscrollWidth + s.frameWidth;
    const int lastRow = a.height - g - 2;
    for (int x = std::max(s.frameWidth, 0); x <= a.width / 2 - 1; ++x) {
        const ColumnLook look = LookAtColumn(a, b, x, layout.top, lastRow);
        if (look.differs || look.allWhite)
            return x;
    }
    return s.frameWidth;
}

int SearchRightColumns(const ScrollRows& a, const ScrollRows& b, const ScrollCaptureLayout& layout,
    const ScrollCaptureSettings& s)
{
    const int e = s.vscrollWidth + s.frameWidth;
    const int lastRow = a.height - e - 2;
    bool metDifference = false;
    for (int x = std::min(a.width - s.frameWidth, a.width - 1); x >= a.width / 2 + 1; --x) {
        const bool differs = LookAtColumn(a, b, x, layout.top, lastRow).differs;
        if (differs)
            metDifference = true;
        else if (metDifference)
            return std::max(e, a.width - x);
    }
    return e;
}

namespace {

// Rows `first` to `last` of A agree with B's rows from `start` on, each row
// up to `limit` differing bytes over the span at `offset`.
bool RowsContinue(const ScrollRows& a, const ScrollRows& b, int first, int last, int start,
    std::size_t offset, std::size_t n, int limit)
{
    for (int y = first; y <= last; ++y)
        if (DifferingBytes(a.Row(y) + offset, b.Row(start + y - first) + offset, n, limit) > limit)
            return false;
    return true;
}

}  // namespace

int SearchOverlap(const ScrollRows& a, const ScrollRows& b, int start, const ScrollCaptureLayout& layout,
    const ScrollCaptureSettings& s, int expected, int* overlap)
{
    const int span = std::max(a.width - layout.left - layout.right, 0);
    const std::size_t n = static_cast<std::size_t>(span) * 3;
    const int limit = static_cast<int>(n / 300) * s.ambiguousLeve;
    const std::size_t offset = static_cast<std::size_t>(std::max(layout.left, 0)) * 3;
    const int lines = s.matchLineNum;
    // The last row of A that scrolls: every row of A from a candidate down to
    // it is seen again in B.
    const int lastScrolled = a.height - 1 - std::max(layout.bottom, 0);
    int firstMatch = -1;
    int best = -1;
    for (int i = std::max(start, 0); i < a.height - lines; ++i) {
        if (!RowsContinue(a, b, i, i + lines - 1, start, offset, n, limit))
            continue;
        if (firstMatch < 0)
            firstMatch = i;
        // Rows of one colour (a plain band, an empty margin) match at many
        // places: the place is the one where the whole overlap agrees.
        if (!RowsContinue(a, b, i + lines, lastScrolled, start + lines, offset, n, limit))
            continue;
        // Two screens that agree wholly: the page has not moved.
        if (i == start) {
            best = i;
            break;
        }
        // Where even the whole overlap cannot tell, the place the notches
        // were to bring the page to is the likelier one.
        if (best < 0 || (expected >= 0 && std::abs(i - expected) < std::abs(best - expected)))
            best = i;
        if (expected < 0)
            break;
    }
    // Nothing agrees over the whole overlap (a page whose content changes):
    // the first place where the matching rows agree.
    const int found = best >= 0 ? best : firstMatch;
    if (found < 0) {
        *overlap = a.height - lines;
        return kScrollNoOverlap;
    }
    *overlap = found;
    return found == start ? kScrollPageEnded : 1;
}

int RightStripRow(const ScrollRows& a, const ScrollCaptureLayout& layout, const ScrollCaptureSettings& s)
{
    const int fallback = a.height - 1 - 50;
    if (layout.right < s.frameWidth + s.vscrollWidth)
        return fallback;
    const int first = a.width - layout.right;
    const int last = a.width - s.frameWidth - 1;
    for (int up = 50; up < a.height / 2; ++up) {
        const int y = a.height - 1 - up;
        if (HasLightRun(a, y, first, last, s.vscrollWidth / 2 + 1))
            return y;
    }
    return fallback;
}

int LeftStripRow(const ScrollRows& a, const ScrollCaptureLayout& layout, const ScrollCaptureSettings& s)
{
    const int fallback = a.height - 1 - 50;
    const int L = layout.left;
    if (L < 21)
        return fallback;
    const int F = s.frameWidth;
    const int V = s.vscrollWidth;
    const int w = L <= 90 ? 20 - F : L - V - F;
    const int run = L <= 90 ? (20 - F) / 2 + 1 : L - V - F - 10;
    const int limit = a.height / 2 - 10;
    for (int up = 50; up < limit; ++up) {
        if (SameAsNineAbove(a, a.height - 1 - up, w))
            return a.height - 1 - up;
    }
    for (int up = 50; up < limit; ++up) {
        if (HasLightRun(a, a.height - 1 - up, F, F + w - 1, run))
            return a.height - 1 - up;
    }
    return fallback;
}
