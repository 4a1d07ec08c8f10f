// What a part of the frame asks of the frame: the windows its table holds,
// made and closed by kind, and the frame's own window.
#pragma once

#include "app/frame_window_table.h"
#include "core/app_state.h"
#include "platform/types/hwnd.h"
#include "platform/types/types.h"

class CWnd;

class FrameWindowHost {
public:
    // The window of the kind with that index, null while closed.
    virtual CWnd* Held(AppWindow kind, int index = 0) const = 0;
    // The held window of that class (its kind from its template in the
    // frame's window table), null while closed.
    template <class Window> Window* Find(int index = 0) const
    {
        static const AppWindow kind = FrameWindowKindOf(Window::IDD);
        return dynamic_cast<Window*>(Held(kind, index));
    }
    // The held window of the kind, else the one its row makes; null when the
    // window could not be made.
    virtual CWnd* MakeWindow(AppWindow kind) = 0;
    // Destroys and deletes a held window: at once, or once its handler has
    // returned when the window asked for this from inside one.
    virtual void CloseHeldWindow(AppWindow kind, int index = 0) = 0;
    // Puts a window the part made into its place (null empties it).
    virtual void Hold(AppWindow kind, int index, CWnd* window) = 0;
    // The frame's window, where the part's timers fire and its messages go.
    virtual HWND FrameWindow() const = 0;
    // The client size the frame's own last move asked for: under X11 the
    // move's size event comes later.
    virtual SIZE FrameClientSizeAsked() const = 0;

protected:
    ~FrameWindowHost() = default;
};
