#include "core/stage_state.h"

#include "platform/window/cursor.h"

StageState g_nStageMode = StageState::Normal;

void SetStageMode(StageState mode)
{
    const bool backToNormal = mode == StageState::Normal && g_nStageMode != StageState::Normal;
    g_nStageMode = mode;
    if (backToNormal)
        SetCursor(nullptr);
}
