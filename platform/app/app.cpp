#include "platform/app/app.h"
#include "platform/app/message_pump.h"
#include "platform/app/session_end.h"
#include "platform/app/startup_task.h"
#include "platform/app/toolkit_translations.h"
#include "platform/gdi/resource_bitmaps.h"
#include "platform/system/screen_dpi.h"
#include "platform/wayland/session_kind.h"
#include "platform/window/compositor_placement.h"
#include "platform/window/input_keys.h"
#include "platform/window/window_dispatch.h"

#include "platform/x11/desktop_services.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <malloc.h>
#include <optional>

namespace {

CWinApp* g_app = nullptr;

// Turns the input events of any of our widgets into MSG records and offers
// them to the pre-filter and the accelerators before the widget sees them.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseMove && type != QEvent::Wheel)
            return false;
        if (!object->isWidgetType())
            return false;
        // Qt offers an ignored event again to each parent it propagates to:
        // look at it once, at the first receiver.
        auto* widget = static_cast<QWidget*>(object);
        // Keys typed into an open drop-down list or menu are the popup's own
        // (Qt may already have closed it while asking about shortcuts).
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
            widget->window()->windowType() == Qt::Popup)
            return false;
        auto* input = static_cast<QInputEvent*>(event);
        // A key that waited behind a flush of key input is dropped.
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
            IsKeyInputFlushed(static_cast<qint64>(input->timestamp())))
            return true;
        // A new event may come at the address of the one before, in the
        // same millisecond (keys typed while the program was busy): only
        // what it says tells it from that one.
        const InputIdentity identity = IdentityOf(*input);
        if (event == m_lastEvent && identity == m_lastIdentity && m_lastReceiver &&
            widget->isAncestorOf(m_lastReceiver))
            return false;
        m_lastEvent = event;
        m_lastIdentity = identity;
        m_lastReceiver = widget;
        // Qt delivers the event to the widget after this filter: a window
        // destroyed by the handlers keeps its widgets until Qt is done.
        const WidgetEventScope scope;
        CWnd* target = TargetWindow(widget);
        MSG msg;
        if (!Translate(static_cast<QWidget*>(object), event, target, msg))
            return false;
        std::optional<KeyMessageModifiers> keyModifiers;
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            keyModifiers.emplace(
                static_cast<QKeyEvent*>(event)->key(), type == QEvent::KeyPress, input->modifiers());
        if (g_app ? g_app->PreTranslateMessage(&msg) : WalkPreTranslateTree(&msg))
            return true;
        // The frame's accelerators do not reach into modal dialogs.
        if (g_app && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) &&
            !QApplication::activeModalWidget() && g_app->TranslateAccelerator(&msg))
            return true;
        return false;
    }

private:
    // The window of ours the input is for: the widget's or its nearest
    // ancestor's, but never beyond its top-level window. A toolkit window
    // (a message box, a file dialog) is no window of ours: its input has no
    // target, so no owner's keys (Enter, Esc) take it away.
    static CWnd* TargetWindow(const QWidget* widget)
    {
        CWnd* target = WindowDispatch::FromWidget(widget, true);
        if (target && target->GetWidget() && target->GetWidget()->window() != widget->window())
            return nullptr;
        return target;
    }

    // What tells one input event from another: its kind, time, key or
    // button, and where the pointer was.
    struct InputIdentity {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        int keyOrButton = 0;
        quint32 scanCode = 0;
        QPointF position;
        bool operator==(const InputIdentity&) const = default;
    };

    static InputIdentity IdentityOf(const QInputEvent& input)
    {
        InputIdentity id;
        id.type = input.type();
        id.timestamp = input.timestamp();
        if (input.type() == QEvent::KeyPress || input.type() == QEvent::KeyRelease) {
            const auto& k = static_cast<const QKeyEvent&>(input);
            id.keyOrButton = k.key();
            id.scanCode = k.nativeScanCode();
        } else {
            const auto& p = static_cast<const QSinglePointEvent&>(input);
            id.keyOrButton = static_cast<int>(p.button());
            id.position = p.globalPosition();
        }
        return id;
    }

    const QEvent* m_lastEvent = nullptr;
    InputIdentity m_lastIdentity;
    QPointer<QWidget> m_lastReceiver;

    static bool Translate(QWidget* widget, QEvent* event, CWnd* target, MSG& msg)
    {
        msg.hwnd = target ? target->GetSafeHwnd() : nullptr;
        msg.time = static_cast<DWORD>(static_cast<QInputEvent*>(event)->timestamp());
        const QPoint cursor = QCursor::pos();
        msg.pt = POINT{cursor.x(), cursor.y()};
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            const bool down = event->type() == QEvent::KeyPress;
            msg.wParam = VirtualKeyFromQtKey(k->key());
            if (msg.wParam == 0)
                return false;
            NoteKeyTransition(static_cast<UINT>(msg.wParam), down);
            const bool alt = k->modifiers() & Qt::AltModifier;
            msg.message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
            msg.lParam = KeyMessageLParam(down, k->isAutoRepeat(), k->nativeScanCode());
            return true;
        }
        case QEvent::Wheel: {
            auto* w = static_cast<QWheelEvent*>(event);
            const QPoint g = w->globalPosition().toPoint();
            msg.message = WM_MOUSEWHEEL;
            // As the window gets it: a sideways turn (Alt + wheel) counts as the wheel's.
            const int delta = w->angleDelta().y() != 0 ? w->angleDelta().y() : w->angleDelta().x();
            msg.wParam = MAKEWPARAM(MouseKeyFlags(w->buttons(), w->modifiers()), delta);
            msg.lParam = MAKELPARAM(g.x(), g.y());
            return true;
        }
        default: {
            auto* m = static_cast<QMouseEvent*>(event);
            // Client coordinates of the target window.
            QPoint p = m->position().toPoint();
            if (target && target->GetWidget() && target->GetWidget() != widget)
                p = widget->mapTo(target->GetWidget(), p);
            const Qt::MouseButton b = m->button();
            switch (event->type()) {
            case QEvent::MouseMove:
                msg.message = WM_MOUSEMOVE;
                break;
            case QEvent::MouseButtonPress:
                msg.message = b == Qt::LeftButton ? WM_LBUTTONDOWN
                    : b == Qt::RightButton        ? WM_RBUTTONDOWN
                                                  : WM_MBUTTONDOWN;
                break;
            case QEvent::MouseButtonDblClick:
                msg.message = b == Qt::LeftButton ? WM_LBUTTONDBLCLK
                    : b == Qt::RightButton        ? WM_RBUTTONDBLCLK
                                                  : WM_MBUTTONDBLCLK;
                break;
            default:
                msg.message = b == Qt::LeftButton ? WM_LBUTTONUP
                    : b == Qt::RightButton        ? WM_RBUTTONUP
                                                  : WM_MBUTTONUP;
                break;
            }
            msg.wParam = MouseKeyFlags(m->buttons(), m->modifiers());
            msg.lParam = MAKELPARAM(p.x(), p.y());
            return true;
        }
        }
    }
};

}  // namespace

void EnsureInputFilter()
{
    static InputFilter* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new InputFilter;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
    WatchCompositorPlacement();
    // The application's activation reaches every top-level window.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(
            gui, &QGuiApplication::applicationStateChanged, filter, [](Qt::ApplicationState state) {
                const WPARAM active = state == Qt::ApplicationActive ? TRUE : FALSE;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (CWnd* w = WindowDispatch::FromWidget(top, false))
                        w->SendMessage(WM_ACTIVATEAPP, active, 0);
            });
}

BOOL WalkPreTranslateTree(MSG* msg)
{
    for (CWnd* w = CWnd::FromHandle(msg->hwnd); w;) {
        if (w->PreTranslateMessage(msg))
            return TRUE;
        w = w->GetParent();
    }
    return FALSE;
}

WORD MatchAccelerator(const std::vector<ACCEL>& table, UINT vk, bool shift, bool control, bool alt)
{
    for (const ACCEL& a : table) {
        if (!(a.fVirt & FVIRTKEY) || a.key != vk)
            continue;
        if (((a.fVirt & FSHIFT) != 0) == shift && ((a.fVirt & FCONTROL) != 0) == control &&
            ((a.fVirt & FALT) != 0) == alt)
            return a.cmd;
    }
    return 0;
}

CWinApp::CWinApp()
{
    g_app = this;
    EnsureInputFilter();
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::Run()
{
    EnsureInputFilter();
    if (!InitInstance()) {
        ExitInstance();
        return 0;
    }
    // The session ending closes the main window as a user would, so the
    // program saves what it must before it quits.
    const SessionEndWatch sessionEnd([this] {
        if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
            m_pMainWnd->PostMessage(WM_CLOSE);
        else
            QCoreApplication::quit();
    });
    QApplication::exec();
    // Windows closed just before the end are deleted by posted calls.
    QCoreApplication::sendPostedEvents();
    return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* msg)
{
    return WalkPreTranslateTree(msg);
}

BOOL CWinApp::TranslateAccelerator(const MSG* msg)
{
    if (!m_pMainWnd || !m_pMainWnd->GetSafeHwnd())
        return FALSE;
    // The frame's table applies to the frame and its bars, never to the
    // other top-level windows and the edit fields in them.
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    QWidget* frame = m_pMainWnd->GetWidget();
    if (!target || !target->GetWidget() || !frame || target->GetWidget()->window() != frame)
        return FALSE;
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    const WORD cmd = MatchAccelerator(m_accelerators, static_cast<UINT>(msg->wParam),
        mods & Qt::ShiftModifier, mods & Qt::ControlModifier, mods & Qt::AltModifier);
    if (cmd == 0)
        return FALSE;
    m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
    return TRUE;
}

DWORD CWinApp::GetTickCount() const
{
    return ::GetTickCount();
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

namespace {

// The program icon's pictures, held with straight alpha, the form the window
// system takes: every window made later copies its icons instead of
// converting them again.
std::vector<QImage> DecodeProgramIcon(const std::vector<QString>& pngFiles)
{
    std::vector<QImage> pictures;
    for (const QString& file : pngFiles) {
        const QImage picture = LoadPictureFile(file);
        if (!picture.isNull())
            pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32));
    }
    return pictures;
}

// The icon's pictures decoded on a thread of their own while the toolkit starts.
struct ProgramIconPreload {
    std::vector<QString> files;
    std::future<std::vector<QImage>> pictures;
};

ProgramIconPreload& PreloadedProgramIcon()
{
    static ProgramIconPreload preload;
    return preload;
}

void StartDecodingProgramIcon(std::vector<QString> pngFiles)
{
    ProgramIconPreload& preload = PreloadedProgramIcon();
    preload.files = pngFiles;
    preload.pictures = std::async(std::launch::async, DecodeProgramIcon, std::move(pngFiles));
}

std::vector<QImage> ProgramIconPictures(const std::vector<QString>& pngFiles)
{
    ProgramIconPreload& preload = PreloadedProgramIcon();
    if (preload.pictures.valid() && preload.files == pngFiles)
        return preload.pictures.get();
    return DecodeProgramIcon(pngFiles);
}

}  // namespace

bool SetProgramIcon(const std::vector<QString>& pngFiles)
{
    QIcon icon;
    for (const QImage& picture : ProgramIconPictures(pngFiles))
        icon.addPixmap(QPixmap::fromImage(picture, Qt::NoFormatConversion));
    if (icon.isNull())
        return false;
    QGuiApplication::setWindowIcon(icon);
    return true;
}

void PrepareApplicationEnvironment()
{
    // The program works in device pixels and scales by its own DPI figures:
    // a scale factor from the environment would make window geometry
    // logical while the screen is measured in device pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qputenv("QT_NO_GLIB", "1");
    ChooseXcbPlatformOnWayland();
    KeepImageMemoryInProcess();
}

void KeepImageMemoryInProcess()
{
    // Screen-sized pictures (8 MB at 1920 x 1080) come and go with every
    // capture and image: served from the heap and kept there once freed, the
    // next one reuses pages already mapped instead of faulting fresh ones in.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // One heap for every thread: the library gives threads that allocate at
    // the same time heaps of their own, whose free tops no trim returns (the
    // thumbnails of a large folder, made on every core, would stay resident
    // after the folder has gone). The workers allocate a few blocks a file.
    mallopt(M_ARENA_MAX, 1);
}

namespace {

// Another platform plug-in (offscreen in tests) needs no display.
bool UsesX11Platform()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb");
}

bool OnX11Display()
{
    return UsesX11Platform() && DesktopIsAvailable();
}

}  // namespace

bool X11DisplayMissing()
{
    return UsesX11Platform() && !DesktopIsAvailable();
}

namespace {

// The toolkit takes the first thread that uses it for its main thread, the
// one whose event loop the window system wakes. The start-up threads use it
// too (the icon's pictures are read as the toolkit's images), so this thread
// uses it first: a start-up thread that came first would leave the program's
// event loop unwoken, with no window painted and no key answered.
void ClaimToolkitMainThread()
{
    QThread::currentThread();
}

void SizeToolkitFontForScreen()
{
    // The toolkit turns points into pixels by the resolution it read for
    // itself, which need not be the program's: its texts (menus, tool tips,
    // its own dialogs) are given in pixels at the program's resolution.
    QFont font = QApplication::font();
    if (font.pointSizeF() <= 0)
        return;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * ScreenDpi() / 72.0))));
    QApplication::setFont(font);
}

}  // namespace

int RunApplicationMain(int argc, char** argv, int (*run)(), std::vector<QString> (*programIconFiles)())
{
    ClaimToolkitMainThread();
    PrepareApplicationEnvironment();
    if (X11DisplayMissing()) {
        std::fprintf(stderr,
            "Kestrel needs an X11 display: DISPLAY (\"%s\") names no X server that can be reached.\n",
            qgetenv("DISPLAY").constData());
        return 2;
    }
    StartupTask fonts(ReadFontConfiguration);
    // Only where the program places its windows on an X server of its own.
    std::optional<StartupTask> frames;
    if (OnX11Display())
        frames.emplace(AskWindowManagerForFrames);
    if (programIconFiles != nullptr)
        StartDecodingProgramIcon(programIconFiles());
    QApplication qtApp(argc, argv);
    LoadToolkitTranslations();  // without the files Qt's dialogs stay in English
    SizeToolkitFontForScreen();
    fonts.Wait();
    return run();
}
