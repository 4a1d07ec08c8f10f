// The keys of the multi view while the stage's window has the focus: Delete,
// Enter, 1 and 2, Ctrl+C, and the keys that move the focus and the page. In
// the preview the stage takes every key.
#pragma once

#include "platform/types/types.h"

#include <cstdint>

class CThumbGridLayout;
class CThumbScrollState;
class CThumbnailList;
class CWnd;
class StageKeysHost;

class CStageKeys {
public:
    // window: the stage's, which the keys' requests are posted to.
    CStageKeys(CWnd& window, CThumbnailList& list, const CThumbGridLayout& layout, CThumbScrollState& scroll,
        StageKeysHost& host);

    // TRUE when the key was the multi view's.
    BOOL OnKey(UINT key);

private:
    // Space, the arrows, B and V in the preview: the focus a file on or back.
    void OnPreviewKey(UINT key);
    void OnArrowKey(UINT key);

    CWnd& m_window;
    CThumbnailList& m_list;
    const CThumbGridLayout& m_layout;
    CThumbScrollState& m_scroll;
    StageKeysHost& m_host;
    // When an arrow key last moved the page (0: it did not move).
    uint64_t m_lastPageKeyMs = 0;
};
