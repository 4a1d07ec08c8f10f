// The capture-window chooser as the frame runs it: a rest of the pointer on
// the control panel's chooser button opens it after 100 ms (timer 28), its
// close blocks re-opening for 750 ms (timer 9), and status pane 0 tells the
// list's limit while it is open. The timers run on the frame's window.
#pragma once

#include "app/frame_window_host.h"
#include "platform/types/types.h"

class CFrameChooser {
public:
    explicit CFrameChooser(FrameWindowHost& frame) : m_frame(frame) { }

    // Opened once; where it stands is recorded.
    void Open();
    // Closed and its place zeroed.
    void Close();
    // The chooser asked to be closed (WM_FRAME_CLOSE_CAPTURELIST).
    void OnClosed();
    // The pointer came onto the chooser button (WM_FRAME_HOVER_CAPTURE).
    void OnButtonHover();
    // The chooser's timers; false for any other.
    bool HandleTimer(UINT_PTR id);

    // Where the open chooser stands now: a compositor may have put it
    // elsewhere than the program asked (sway centres it). Empty while it is closed.
    RECT Place() const;
    BOOL ReopenAllowed() const { return m_bReopenAllowed; }

private:
    void OnHoverTimer();
    void ShowGuide();

    FrameWindowHost& m_frame;
    RECT m_rcChooser{};
    BOOL m_bReopenAllowed = 1;
};
