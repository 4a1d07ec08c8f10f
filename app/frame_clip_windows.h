// The clip windows as the frame keeps them: one place per slot of the
// stage's clip-image store, filled when the stage cuts a range into its slot.
// Their commands bring one or all of them forward and close them all; the
// multi view hides them.
#pragma once

#include "app/frame_window_host.h"
#include "core/app_state.h"
#include "platform/types/types.h"

class CClipImageSlot;
class CPngTransparency;

class CFrameClipWindows {
public:
    CFrameClipWindows(FrameWindowHost& held, const AppStateSource& windows) : m_held(held), m_windows(windows)
    {
    }

    // Opens the window of `slot` on the stage's filled slot, or brings an
    // open one to the top; 0 when it could not be made.
    int Open(BYTE slot, CClipImageSlot* image, CPngTransparency* transparency, const RECT& r);
    // Brings an open clip window to the top and restores it.
    void Show(int index);
    // Every clip window closed and its slot freed in the stage (ID_CLIPWINDOW_CLOSE_ALL).
    void CloseAll();
    // Clip mode shows the clip windows, the multi view hides them.
    void ShowForMode(bool clipMode);
    int Count() const;
    // The clip windows' commands; false for any other.
    bool HandleCommand(UINT id);

private:
    FrameWindowHost& m_held;
    const AppStateSource& m_windows;
};
