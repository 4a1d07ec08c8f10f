// The rename dialog as the frame runs it: run modally over the multi view,
// unless it is open already, and once it handled any file the multi view
// sorts its files anew under their new names.
#pragma once

#include "app/frame_window_host.h"
#include "platform/types/types.h"

class CFrameRename {
public:
    explicit CFrameRename(FrameWindowHost& frame) : m_frame(frame) { }

    // Runs the dialog (WM_FRAME_RENAME); always 0.
    LRESULT Run();
    // How many files the last run handled.
    int Done() const { return m_nRenameDone; }

private:
    void RefreshMultiView();

    FrameWindowHost& m_frame;
    int m_nRenameDone = 0;
};
