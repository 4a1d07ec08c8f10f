#include "multiview/tree_window_rules.h"

#include "platform/controls/tree_ctrl.h"

POINT TreeWindowDefaultPosition(const RECT& panel, int captionHeight)
{
    return POINT{panel.left + (panel.right - panel.left) / 2, panel.top + captionHeight};
}

bool DropHeldArrowKey(bool arrowHeld, bool repeat, DWORD now, DWORD lastChange)
{
    // Unsigned: a tick count that wrapped still gives the time since.
    return arrowHeld && repeat && now - lastChange < kTreeKeyThrottleMs;
}

bool IsKeyRepeat(LPARAM keyData)
{
    return (static_cast<DWORD>(keyData) & (1u << 30)) != 0;
}

bool IsExpandButtonClick(UINT hitFlags)
{
    return (hitFlags & TVHT_ONITEMBUTTON) != 0;
}
