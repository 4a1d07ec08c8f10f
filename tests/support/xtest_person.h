// A person's mouse and keyboard on the test's X server. The events go in
// through XTest, so they reach the program exactly as a real pointer and
// keyboard do: motion without a button, grabs, the focused window's keys.
// Every call waits until the server has the events; the test then runs the
// event loop until what it expects holds (tests/support/pump_until.h).
#pragma once

#include "platform/types/types.h"
#include "tests/support/pump_until.h"

#include <QMargins>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class CWnd;
struct _XDisplay;

class XTestPerson {
public:
    XTestPerson();  // on DISPLAY
    ~XTestPerson();
    XTestPerson(const XTestPerson&) = delete;
    XTestPerson& operator=(const XTestPerson&) = delete;

    // False without a display or without the XTest extension.
    bool isOpen() const { return m_display != nullptr; }

    // The pointer goes to a point of the screen, no button held.
    void MoveTo(QPoint screen);
    // Moves in a few steps, as a hand does, so every window on the way sees it.
    void GlideTo(QPoint screen, int steps = 4);
    void Press(int button = 1);
    void Release(int button = 1);
    void ClickAt(QPoint screen, int button = 1);
    // A press and its release that both reach the server before the program
    // reads either, as a quick hand's click reaches a busy program.
    void QuickClick(int button = 1);
    // Notches of the wheel: positive turns away from the person (up), negative towards.
    void Wheel(int notches);
    // One key by its keysym name ("Return", "Escape", "F10", "a"), with the
    // modifiers held around it ("Control_L", "Alt_L", "Shift_L").
    void Key(const char* keysym, const QStringList& held = {});
    // Letters, digits and '_', '.', '-' typed one key after the other.
    void Type(const QString& text);

    // The frame the window manager drew around the window (_NET_FRAME_EXTENTS:
    // left, top, right, bottom); nothing while the window is not managed.
    std::optional<QMargins> FrameExtentsOf(const CWnd& wnd);
    // Waits until the window manager has handled what the server sent it so
    // far (the pointer's motion among it): it answers a frame request of a
    // window of our own after those. False when no answer came.
    bool WaitForWindowManager();

private:
    void Button(int button, bool down);
    void KeyTransition(const char* keysym, bool down);
    _XDisplay* m_display = nullptr;
};

// The top-level's client origin on the screen as the X server has it: a
// window manager that moves the window tells the toolkit only later.
std::optional<QPoint> ServerOriginOf(const QWidget& top);
// A point of a window's client area on the screen, where the X server has
// the window once it stands still (the toolkit learns of a move by the
// window manager only from a later event).
QPoint ScreenPointOf(const CWnd& wnd, QPoint client);
// Runs the event loop until the window stands still on the screen: its
// top-level is mapped and the X server has it where the toolkit thinks it
// is, the same in two looks in a row.
bool WaitUntilPlaced(const CWnd& wnd);
// Shows a window (if hidden) and waits until the X server maps it.
bool ShowAndWaitMapped(CWnd& wnd);
// Clicks into the window at a client point and waits until it is the active window.
bool ClickToActivate(XTestPerson& person, CWnd& wnd, QPoint client);
