#include "clip/clip_history_rules.h"

#include "core/histories.h"
#include "res/dialog_199_clip_history.h"

#include <algorithm>

SIZE ClipHistoryRowSize(const RECT& row)
{
    return SIZE{row.right - row.left + 1, row.bottom - row.top + 1};
}

bool IsClipHistoryRowSelectable(const RECT& row, SIZE maxSize, std::optional<SIZE> image)
{
    return IsRectWithinMaxImageSize(row, maxSize) && image && row.right < image->cx && row.bottom < image->cy;
}

RECT ApplyClipHistoryEdge(const RECT& row, int field, std::optional<int> typed, SIZE maxSize)
{
    if (!typed)
        return row;
    RECT edited = row;
    switch (field) {
    case kFieldLeft:
        edited.left = *typed;
        break;
    case kFieldTop:
        edited.top = *typed;
        break;
    case kFieldRight:
        edited.right = *typed;
        break;
    case kFieldBottom:
        edited.bottom = *typed;
        break;
    default:
        return row;
    }
    if (IsRectWithinMaxImageSize(row, maxSize) && !IsRectWithinMaxImageSize(edited, maxSize))
        return row;
    return edited;
}

int FindClipHistoryRow(std::span<const RECT> rows, const RECT& r)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == r)
            return static_cast<int>(i);
    return -1;
}

namespace {

LONG OverlapArea(const RECT& a, const RECT& b)
{
    const LONG w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const LONG h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

POINT PlaceClipHistoryDialog(SIZE dialog, const RECT& preview, const RECT& stage, const RECT& workArea)
{
    const LONG top = std::max(workArea.top, std::min(stage.top, workArea.bottom - dialog.cy));
    const LONG left = workArea.left;
    const LONG right = std::max(workArea.left, workArea.right - dialog.cx);
    const RECT atLeft{left, top, left + dialog.cx, top + dialog.cy};
    const RECT atRight{right, top, right + dialog.cx, top + dialog.cy};
    return POINT{OverlapArea(atRight, preview) < OverlapArea(atLeft, preview) ? right : left, top};
}
