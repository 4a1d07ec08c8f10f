// The frame's windows, described once. Each row names a window kind, its
// dialog template and how many such windows there are, makes the window and
// says how the frame ends it; the frame holds what the rows make
// (app/frame_windows.h). The rows stand in close order: the frame closes them
// from the first row to the last when it ends. A window that becomes part of
// the program adds its row here.
#pragma once

#include "core/app_state.h"
#include "platform/types/types.h"

#include <span>

class CMainFrame;
class CWnd;

struct FrameWindowRow {
    AppWindow kind;
    UINT templateId;
    int count;  // 1, or kClipWindowCount for the clip windows
    // Makes and creates the window, null when it could not be made. Null
    // where the window's open or its modal run makes it with that moment's
    // arguments.
    CWnd* (*make)(CMainFrame& frame);
    // Ends the window with that index as the frame closes it. Null: it is
    // destroyed and deleted (CMainFrame::CloseWindow).
    void (*close)(CMainFrame& frame, int index);
};

// The rows of the program's windows.
std::span<const FrameWindowRow> FrameWindowTable();

// The row of a kind, null when the program has no such window.
const FrameWindowRow* FindFrameWindowRow(std::span<const FrameWindowRow> rows, AppWindow kind);

// The kind of the program's window made from that template; MainFrame when none is.
AppWindow FrameWindowKindOf(UINT templateId);
