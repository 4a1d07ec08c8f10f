// The messages the frame answers for its windows, one row each with its
// handler, as the command table (app/frame_commands.h) does for commands. A
// window that sends the frame a new message adds its row here.
#pragma once

#include "platform/types/messages.h"
#include "platform/types/types.h"

#include <span>

class CMainFrame;

struct FrameMessageRow {
    UINT message;
    LRESULT (CMainFrame::*handle)(WPARAM wParam, LPARAM lParam);
};

// The message's row, null when the table has none.
const FrameMessageRow* FindFrameMessage(std::span<const FrameMessageRow> rows, UINT message);
