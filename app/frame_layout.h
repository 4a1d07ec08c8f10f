// The frame's place on the screen: it stands inside the work area, fits
// around the panel and the stage of its mode, follows the desktop's panels,
// takes the panels along as it moves and gives the stage the room a resize
// leaves. Under X11 the window manager frames the window late and answers
// the frame's own moves later: both are told apart from the user's here.
#pragma once

#include "app/frame_window_host.h"
#include "app/work_area.h"
#include "core/app_state.h"
#include "platform/window/frame_window.h"

#include <QDeadlineTimer>

class CFrameLayout {
public:
    // `frame` is the window placed; `windows` tells where the panels and
    // stages are, `held` holds them.
    CFrameLayout(CFrameWnd& frame, const AppStateSource& windows, FrameWindowHost& held);

    // The work area found and the frame placed to fill it (at creation).
    void PlaceInWorkArea();
    // The desktop's panels change the work area: the frame follows, until StopFollowingWorkArea.
    void FollowWorkArea() { m_workArea.Watch(m_frame.GetSafeHwnd()); }
    void StopFollowingWorkArea() { m_workArea.Unwatch(); }
    // The desktop's panels moved (WM_FRAME_APPBAR, ABN_POSCHANGED).
    void OnTaskbarMoved();

    // The frame fitted around the control panel (or the measure panel in its
    // place) and the view stage, or the multi view's panel and stage; a
    // maximised frame fits the stage inside instead. A nonzero `flag` hands
    // the stage the frame's new size.
    void FitClipFrame(int flag);
    void FitMultiFrame(int flag);

    // The frame narrowed for the EXIF window; its rectangle before is kept
    // and given back once as the window goes, unless the user has resized
    // the frame meanwhile.
    void NarrowForExif(const RECT& before, const RECT& after);
    void WidenAfterExif();

    // The frame's move and size events, and its timers (false for any other).
    void OnMove();
    void OnSize(int cx, int cy);
    bool HandleTimer(UINT_PTR id);

    const CWorkArea& WorkArea() const { return m_workArea; }
    // The frame's last accepted place.
    const RECT& FrameRect() const { return m_rcFrame; }
    const RECT& FrameBeforeExif() const { return m_rcBeforeExif; }
    // True while size events are taken for the window manager's answer to the frame's own move.
    bool AwaitsAnswerToOwnMove() const { return !m_ownMoveSettles.hasExpired(); }
    // No refit is due after a resize by the user, and no answer to the frame's own move awaited.
    bool AtRest() const { return !m_refitDue && !AwaitsAnswerToOwnMove(); }

private:
    void MoveFrameTo(const RECT& rect);
    void ResizeFrameTo(const RECT& rect);
    // A maximised frame keeps its size: the mode's stage is fitted inside it
    // instead of the frame around the pair. False when the frame is not maximised.
    bool FitStageInsideMaximisedFrame(AppWindow stage);
    bool PlaceAgainOnceFramed();
    void OnSizing();
    void OnExitSizeMove();

    CFrameWnd& m_frame;
    const AppStateSource& m_windows;
    FrameWindowHost& m_held;
    CWorkArea m_workArea;
    RECT m_rcFrame{};
    RECT m_rcBeforeExif{};
    BOOL m_bStageResizePending = 0;
    // The frame and stage rectangles of each mode's last fit inside a
    // maximised frame [0 clip mode, 1 multi view]: unchanged, the stage keeps
    // its size (and its zoom) when its mode returns.
    RECT m_rcMaximisedFit[2][2]{};
    CSize m_requestedClientSize{-1, -1};  // the client size of the frame's own last move
    QDeadlineTimer m_ownMoveSettles;      // until then size events answer the frame's own move
    bool m_movingFrame = false;           // within the frame's own move
    bool m_refitDue = false;              // the user resized: the frame refits once the resizes stop
    RECT m_rcAwaitingFrame{};             // placed before the window manager framed the window
    int m_nAwaitFrameChecks = 0;          // checks for the window manager's frame so far
};
