// A view stage shown as the frame shows it on a full-HD screen, owned by a
// bare window: the benchmarks that bring pictures into the stage start here.
#pragma once

#include "app/frame_globals.h"
#include "clip/view_stage.h"
#include "platform/window/window.h"

struct ShownStage {
    CWnd owner;  // declared first: outlives the stage it owns
    CDlgViewStage stage;

    // False when the stage could not be made.
    bool Show()
    {
        // A stage area of a full-HD screen, as the frame computes it.
        g_rcStageArea = RECT{8, 82, 1912, 1040};
        g_nStageAreaWidth = g_rcStageArea.right - g_rcStageArea.left;
        g_nStageAreaHeight = g_rcStageArea.bottom - g_rcStageArea.top;
        owner.CreateEx(0, QStringLiteral("owner"), WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        if (!stage.Create(&owner))
            return false;
        stage.ShowWindow(SW_SHOW);
        return true;
    }
};
