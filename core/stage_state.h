// The view stage's selection state, shared with every window that asks
// whether a range is being selected.
#pragma once

#include "platform/types/types.h"

// The number is the state byte other windows read (AppStateSource::StageMode).
enum class StageState : int {
    Normal = 1,     // normal view
    Selecting = 3,  // range selection running
};

// Normal at start.
extern StageState g_nStageMode;

// Sets the stage mode; a change to normal from another value also gives
// every window its own cursor (the arrow) back.
void SetStageMode(StageState mode);
