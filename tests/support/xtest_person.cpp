#include "tests/support/xtest_person.h"

#include "platform/window/window.h"
#include "tests/support/pump_until.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <optional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Lets the program read what the server has sent so far.
void LetTheProgramSee()
{
    PumpQueued();
}

QString KeysymNameOf(QChar c)
{
    if (c == u'_')
        return QStringLiteral("underscore");
    if (c == u'.')
        return QStringLiteral("period");
    if (c == u'-')
        return QStringLiteral("minus");
    return QString(c);
}

}  // namespace

XTestPerson::XTestPerson()
{
    m_display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XTestPerson::~XTestPerson()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XTestPerson::MoveTo(QPoint screen)
{
    if (!m_display)
        return;
    XTestFakeMotionEvent(m_display, -1, screen.x(), screen.y(), CurrentTime);
    XSync(m_display, False);
    LetTheProgramSee();
}

void XTestPerson::GlideTo(QPoint screen, int steps)
{
    if (!m_display)
        return;
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int wx = 0;
    int wy = 0;
    unsigned mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &x, &y, &wx, &wy, &mask);
    for (int i = 1; i <= steps; ++i)
        MoveTo(QPoint(x + (screen.x() - x) * i / steps, y + (screen.y() - y) * i / steps));
}

void XTestPerson::Button(int button, bool down)
{
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XSync(m_display, False);
    LetTheProgramSee();
}

void XTestPerson::Press(int button)
{
    Button(button, true);
}

void XTestPerson::Release(int button)
{
    Button(button, false);
}

void XTestPerson::ClickAt(QPoint screen, int button)
{
    MoveTo(screen);
    Press(button);
    Release(button);
}

void XTestPerson::QuickClick(int button)
{
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), False, CurrentTime);
    XSync(m_display, False);
    LetTheProgramSee();
}

void XTestPerson::Wheel(int notches)
{
    // X11 reports one notch as a click of button 4 (up) or 5 (down).
    const int button = notches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i) {
        Press(button);
        Release(button);
    }
}

void XTestPerson::KeyTransition(const char* keysym, bool down)
{
    if (!m_display)
        return;
    const KeySym sym = XStringToKeysym(keysym);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
    if (code == 0)
        return;
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    XSync(m_display, False);
}

void XTestPerson::Key(const char* keysym, const QStringList& held)
{
    for (const QString& modifier : held)
        KeyTransition(modifier.toLatin1().constData(), true);
    KeyTransition(keysym, true);
    KeyTransition(keysym, false);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        KeyTransition(it->toLatin1().constData(), false);
    LetTheProgramSee();
}

void XTestPerson::Type(const QString& text)
{
    for (QChar c : text) {
        const bool shifted = c.isUpper() || c == u'_';
        const QByteArray name = KeysymNameOf(c.toLower()).toLatin1();
        Key(name.constData(), shifted ? QStringList{QStringLiteral("Shift_L")} : QStringList{});
    }
}

std::optional<QMargins> XTestPerson::FrameExtentsOf(const CWnd& wnd)
{
    const QWidget* widget = wnd.GetWidget();
    if (!m_display || !widget)
        return std::nullopt;
    const Window window = static_cast<Window>(widget->window()->winId());
    const Atom property = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    std::optional<QMargins> extents;
    if (XGetWindowProperty(m_display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count,
            &rest, &data) == Success &&
        data && format == 32 && count == 4) {
        const auto* v = reinterpret_cast<const long*>(data);
        extents = QMargins(
            static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
    }
    if (data)
        XFree(data);
    return extents;
}

bool XTestPerson::WaitForWindowManager()
{
    if (!m_display)
        return false;
    const Window root = DefaultRootWindow(m_display);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(
        m_display, root, 0, 0, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &attributes);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(m_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(m_display);
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    const bool answered = PumpUntil([&] {
        XEvent event{};
        bool set = false;
        while (XCheckWindowEvent(m_display, probe, PropertyChangeMask, &event))
            set = set || event.xproperty.atom == extents;
        return set;
    });
    XDestroyWindow(m_display, probe);
    XSync(m_display, False);
    return answered;
}

std::optional<QPoint> ServerOriginOf(const QWidget& top)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !top.windowHandle())
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(
            display, static_cast<Window>(top.winId()), DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return QPoint(x, y);
}

QPoint ScreenPointOf(const CWnd& wnd, QPoint client)
{
    const QWidget* widget = wnd.GetWidget();
    if (!widget)
        return client;
    // A window just moved or laid out is read once it has arrived.
    WaitUntilPlaced(wnd);
    const QWidget* top = widget->window();
    const std::optional<QPoint> origin = ServerOriginOf(*top);
    return origin ? *origin + widget->mapTo(top, client) : widget->mapToGlobal(client);
}

bool WaitUntilPlaced(const CWnd& wnd)
{
    const QWidget* top = wnd.GetWidget() ? wnd.GetWidget()->window() : nullptr;
    if (!top || !top->windowHandle())
        return false;
    std::optional<QPoint> last;
    return PumpUntil(
        [&] {
            PumpQueued();
            // A window the window manager has framed and placed may still
            // wait to be mapped: until then a click goes to what is below.
            const bool shown = top->windowHandle()->isExposed();
            const std::optional<QPoint> now = ServerOriginOf(*top);
            const bool still = shown && now && now == last && *now == top->mapToGlobal(QPoint(0, 0));
            last = now;
            return still;
        },
        kDeadlineMs);
}

bool ShowAndWaitMapped(CWnd& wnd)
{
    if (!wnd.IsWindowVisible())
        wnd.ShowWindow(SW_SHOW);
    QWidget* top = wnd.GetWidget() ? wnd.GetWidget()->window() : nullptr;
    return top &&
        PumpUntil([&] { return top->windowHandle() && top->windowHandle()->isExposed(); }, kDeadlineMs);
}

bool ClickToActivate(XTestPerson& person, CWnd& wnd, QPoint client)
{
    QWidget* top = wnd.GetWidget() ? wnd.GetWidget()->window() : nullptr;
    if (!top)
        return false;
    person.ClickAt(ScreenPointOf(wnd, client));
    return PumpUntil([&] { return QApplication::activeWindow() == top; }, kDeadlineMs);
}
