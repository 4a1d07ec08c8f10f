// The desktop's operating-system services, one interface each: the list of
// top-level windows, window control, screen grab, cursor image, pointer
// confinement, simulated input and the window manager's frames. An X11
// implementation serves a real display; a null one (every call fails cleanly)
// serves headless runs. The choice is made once, in Desktop().
#pragma once

#include "platform/types/hwnd.h"
#include "platform/types/types.h"
#include "platform/x11/desktop_rules.h"

#include <QImage>
#include <QString>

#include <vector>

// What one top-level window shows of itself, read in one go.
struct DesktopWindowInfo {
    bool exists = false;
    QString title;         // _NET_WM_NAME, else WM_NAME
    QString instanceName;  // WM_CLASS, first part
    QString className;     // WM_CLASS, second part
    bool visible = false;  // managed and not withdrawn; a minimised window stays visible
    bool minimized = false;
    bool toolWindow = false;    // utility, toolbar, dock or menu type, or kept off the taskbar
    bool desktopShell = false;  // the desktop's own background or a panel (desktop or dock type)
    HWND owner = nullptr;       // WM_TRANSIENT_FOR
    DWORD pid = 0;              // _NET_WM_PID, 0 when unknown
    RECT rect;                  // outer rectangle with the window manager's frame, screen coordinates
    bool hasFrameBounds = false;
    RECT frameBounds;  // the visible bounds without client-side shadows (_GTK_FRAME_EXTENTS)
    QImage icon;       // the icon nearest 16 x 16 (ARGB32); null when the window has none
};

enum DesktopQuery : unsigned {
    kQueryGeometry = 1,  // rect and frame bounds
    kQueryText = 2,      // title and class
    kQueryState = 4,     // visible, minimised, tool window, owner, pid
    kQueryIcon = 8,
    kQueryAll = 15,
};

class WindowListService {
public:
    virtual ~WindowListService() = default;
    // The top-level application windows, topmost first.
    virtual std::vector<HWND> TopLevelWindows() = 0;
    // Fills what `what` asks for; false (info.exists false) for a dead or foreign-to-X handle.
    virtual bool QueryWindow(HWND window, unsigned what, DesktopWindowInfo& info) = 0;
    virtual bool WindowExists(HWND window) = 0;
    // True when a window manager runs (EWMH _NET_SUPPORTING_WM_CHECK).
    virtual bool HasWindowManager() = 0;
    // The window of the whole desktop (the root window, across every monitor); null without a display.
    virtual HWND DesktopWindow() { return nullptr; }
    // True while the X window (an id of this display, such as one of the
    // program's own) shows: mapped and viewable, and not iconic by its state
    // (a window manager may keep a minimised window mapped and hide it
    // itself, as GNOME's does), or unmapped while the window manager's frame
    // around it is still mapped (openbox draws its minimise that way);
    // false when it does not or is gone.
    virtual bool NativeWindowShows(unsigned long /*xid*/) { return false; }
};

// How a window manager answered a request to minimise one of the program's windows.
enum class WindowStateAnswer {
    kNone,        // not yet
    kMinimising,  // the state is iconic
    kKept,        // the state is normal: the window stays on the screen
};

class WindowControlService {
public:
    virtual ~WindowControlService() = default;
    // The active top-level window (_NET_ACTIVE_WINDOW, else the input focus).
    virtual HWND ForegroundWindow() = 0;
    // Requests sent to the window manager (or carried out directly without one);
    // true when the request went out. Callers poll ForegroundWindow for the effect.
    virtual bool Activate(HWND window) = 0;
    virtual bool Minimize(HWND window) = 0;
    virtual bool Restore(HWND window) = 0;
    virtual bool Raise(HWND window) = 0;
    // A window that refuses the keyboard focus by its hints (WM_HINTS input
    // False, no WM_TAKE_FOCUS) is never named active: it counts as in front
    // when it is viewable and no other normal window lies above it.
    virtual bool InFrontRefusingFocus(HWND /*window*/) { return false; }
    // The window manager moves one of the program's own top-level windows
    // (X id `xid`) with the pointer, as it does when its frame is pressed at
    // `press` (screen pixels) with the left button; the move is measured
    // from that press, however late the program reads it. False when no
    // window manager takes such a request.
    virtual bool MoveWithPointer(unsigned long /*xid*/, POINT /*press*/) { return false; }
    // Withdraws that request: the button came up before the window manager
    // took the pointer, so no move may start after it.
    virtual void CancelMoveWithPointer(unsigned long /*xid*/) { }
    // Names `ownerXid` again as the owner of one of the program's own
    // top-level windows (X id `xid`, WM_TRANSIENT_FOR): a window shown before
    // its owner was managed is taken by the window manager for a window of
    // its own until it hears this. False when the word could not be given.
    virtual bool AnnounceOwner(unsigned long /*xid*/, unsigned long /*ownerXid*/) { return false; }
    // The window manager's answers about one of the program's own top-level
    // windows (X id `xid`): from WatchStateAnswers on, StateAnswer says how
    // the manager last wrote the window's state (WM_STATE), as it does when
    // it answers a request to minimise: iconic when it minimises (it may keep
    // the window mapped and hide it itself), normal when it keeps the window
    // on the screen. None before an answer, and where nothing can
    // be watched (WatchStateAnswers false).
    virtual bool WatchStateAnswers(unsigned long /*xid*/) { return false; }
    virtual WindowStateAnswer StateAnswer(unsigned long /*xid*/) { return WindowStateAnswer::kNone; }
    virtual void EndStateWatch(unsigned long /*xid*/) { }
    // Before one of the program's own top-level windows is withdrawn: a
    // window manager that keeps every window on the screen (sway) places a
    // window mapped again as it places a new one, tiled unless its type asks
    // for floating. A window that floats now (its state is not maximised
    // both ways, as tiled windows are) is named a dialog as well, so that it
    // floats again at its size.
    virtual void KeepFloatingWhenMappedAgain(unsigned long /*xid*/) { }
};

class ScreenGrabService {
public:
    virtual ~ScreenGrabService() = default;
    // The size of the whole screen; 0 x 0 without a display.
    virtual SIZE ScreenSize() = 0;
    // Copies the screen rectangle into `image`: Format_RGB32, top-down rows, the
    // rectangle's size, every pixel 0xFFRRGGBB. Parts outside the screen are black. False for
    // an empty rectangle, one wholly off screen, or without a display.
    virtual bool Grab(const RECT& rect, QImage& image) = 0;
    // Where the screen itself cannot show a window (a Wayland session): the
    // window's own pixels placed in `rect` (screen coordinates), the rest of
    // `rect` black, as Grab gives them. False where the screen is read as it
    // is, or for a window this display cannot read; callers then use Grab.
    virtual bool GrabWindow(HWND /*window*/, const RECT& /*rect*/, QImage& /*image*/) { return false; }
    // True where the screen is read through the desktop (a Wayland session's
    // screenshot portal): a failed Grab there is the desktop's refusal or
    // silence, not a window the program could not reach.
    virtual bool ReadsThroughTheDesktop() { return false; }
};

struct DesktopCursorImage {
    QImage image;  // Format_ARGB32_Premultiplied
    POINT hotspot;
    POINT position;  // the pointer's position on the screen
};

class CursorService {
public:
    virtual ~CursorService() = default;
    virtual bool CursorImage(DesktopCursorImage& cursor) = 0;
    virtual bool CursorPosition(POINT& position) = 0;
};

class PointerConfinementService {
public:
    virtual ~PointerConfinementService() = default;
    // Moves the pointer to `point` and keeps it there (pointer barriers) until released.
    virtual bool ConfinePointerTo(POINT point) = 0;
    virtual void ReleasePointer() = 0;
};

// The lock keys as the keyboard's indicators show them.
struct LockKeyStates {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

class InputService {
public:
    virtual ~InputService() = default;
    // False when the keyboard's indicators cannot be read.
    virtual bool ReadLockKeys(LockKeyStates& /*states*/) { return false; }
    virtual bool MovePointer(POINT point) = 0;
    // Wheel notches at the pointer: positive turns away from the user (up), negative towards.
    virtual bool SendWheelNotches(int notches) = 0;
    // A press and its release of the key with this virtual-key code, to the focus window.
    virtual bool SendKey(UINT virtualKey) = 0;
};

class FrameExtentsService {
public:
    virtual ~FrameExtentsService() = default;
    // The frame (left, right, top, bottom) the running window manager puts
    // around a normal top-level window; false when unknown: no window manager,
    // or none that answers in time.
    virtual bool NormalWindowExtents(FrameExtents& extents) = 0;
};

// The frame service that knows no frame; the default of DesktopServices.
FrameExtentsService& NullFrameExtentsService();

class ScreenResourcesService {
public:
    virtual ~ScreenResourcesService() = default;
    // The X server's resource database as the desktop set it (xrdb: the
    // root window's RESOURCE_MANAGER), read now; empty when there is none.
    virtual QByteArray ResourceDatabase() = 0;
};

// The resources service of a display without resources; the default of DesktopServices.
ScreenResourcesService& NullScreenResourcesService();

struct DesktopServices {
    WindowListService& windows;
    WindowControlService& control;
    ScreenGrabService& grab;
    CursorService& cursor;
    PointerConfinementService& pointer;
    InputService& input;
    FrameExtentsService& frameExtents = NullFrameExtentsService();
    ScreenResourcesService& resources = NullScreenResourcesService();
};

// The services of this process: X11 when the display named by DISPLAY opens, null otherwise.
DesktopServices& Desktop();
// True when Desktop() serves a real display.
bool DesktopIsAvailable();
// A screen grab on an X connection of its own, opened on first use and
// thread-safe like the others: a thread that grabs at its own pace never
// waits behind the UI thread's requests on the shared connection. Where no
// second connection opens (or in tests that replace the services) it is
// Desktop().grab.
ScreenGrabService& ScreenGrabOnOwnConnection();
// Replaces the services (null restores the chosen ones); for tests.
void SetDesktopServicesForTesting(DesktopServices* services);
