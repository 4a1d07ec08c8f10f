#include "platform/window/compositor_placement.h"

#include "platform/window/sway_ipc.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

// How often sway's view of the held windows is read, and for how long at
// most after the program placed one: sway maps a window and answers its
// requests within a few frames.
constexpr int kCheckIntervalMs = 50;
constexpr int kMaxChecks = 60;
// Moves asked for one place before the program accepts where it stands.
constexpr int kMaxMoves = 5;
// Readings in a row that find a window in its place before it counts as held.
constexpr int kSteadyReadings = 2;
// Set on a window once it has shown.
constexpr char kShownBefore[] = "kestrelShownBefore";

bool IsOwnedWindow(const QWindow* window)
{
    if (!window || !window->transientParent())
        return false;
    const Qt::WindowFlags flags = window->flags();
    const Qt::WindowType type = window->type();
    return type != Qt::Popup && type != Qt::ToolTip && !flags.testFlag(Qt::BypassWindowManagerHint) &&
        !flags.testFlag(Qt::X11BypassWindowManagerHint);
}

// sway's commands that move a floating window by `by`, one axis at a time.
QByteArray RelativeMove(quint32 xid, QPoint by)
{
    QList<QByteArray> moves;
    if (by.x() != 0)
        moves << (by.x() < 0 ? "move left " + QByteArray::number(-by.x())
                             : "move right " + QByteArray::number(by.x())) +
                " px";
    if (by.y() != 0)
        moves << (by.y() < 0 ? "move up " + QByteArray::number(-by.y())
                             : "move down " + QByteArray::number(by.y())) +
                " px";
    return "[id=" + QByteArray::number(xid) + "] " + moves.join(", ");
}

class SwayPlacement : public QObject {
public:
    SwayPlacement() : QObject(QCoreApplication::instance())
    {
        m_timer.setInterval(kCheckIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { Check(); });
        QCoreApplication::instance()->installEventFilter(this);
    }

    void Hold(QWindow* window, bool raise)
    {
        if (!IsOwnedWindow(window))
            return;
        const QPoint asked = window->geometry().topLeft();
        for (Held& h : m_held)
            if (h.window == window) {
                h = Held{h.window, asked, h.raise || raise};
                return;
            }
        m_held.push_back(Held{window, asked, raise});
        if (!m_timer.isActive())
            m_timer.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window shows: its place is the one the program gave it by now.
        // Raised above its owner the first time only; shown again (after a
        // capture) it keeps the stacking it is given back.
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            const bool first = !window->property(kShownBefore).toBool();
            window->setProperty(kShownBefore, true);
            Hold(window, first);
        }
        return false;
    }

private:
    struct Held {
        QPointer<QWindow> window;
        QPoint asked;
        bool raise = false;
        int checks = 0;
        int moves = 0;
        int steady = 0;
    };

    void Check()
    {
        const QHash<quint32, sway::View> views = sway::X11Views();
        std::vector<Held> kept;
        for (Held& h : m_held)
            if (CheckOne(h, views))
                kept.push_back(h);
        m_held = std::move(kept);
        if (m_held.empty())
            m_timer.stop();
    }

    // False once the window is held, gone, or given up on.
    bool CheckOne(Held& h, const QHash<quint32, sway::View>& views)
    {
        if (!h.window || !h.window->isVisible() || ++h.checks > kMaxChecks)
            return false;
        const quint32 xid = quint32(h.window->winId());
        const auto view = views.constFind(xid);
        // Not mapped yet; a window raised above its owner waits for the owner too.
        const QWindow* owner = h.window->transientParent();
        if (view == views.constEnd() || (h.raise && owner && !views.contains(quint32(owner->winId()))))
            return true;
        const QPoint off = h.asked - view->content.topLeft();
        if (!off.isNull()) {
            h.steady = 0;
            return h.moves++ < kMaxMoves && sway::RunCommand(RelativeMove(xid, off));
        }
        if (h.raise) {
            // sway raises a floating window only as it focuses it. A modal
            // window that came meanwhile (a message box) stays above.
            const QWindow* modal = QGuiApplication::modalWindow();
            if (!modal || modal == h.window)
                sway::RunCommand("[id=" + QByteArray::number(xid) + "] focus");
            h.raise = false;
        }
        return ++h.steady < kSteadyReadings;
    }

    QTimer m_timer;
    std::vector<Held> m_held;
};

SwayPlacement* g_placement = nullptr;

}  // namespace

void WatchCompositorPlacement()
{
    if (g_placement || !QCoreApplication::instance() || !sway::Available())
        return;
    g_placement = new SwayPlacement;
    QObject::connect(g_placement, &QObject::destroyed, [] { g_placement = nullptr; });
}

void HoldProgramsPlace(QWidget* window)
{
    if (g_placement && window && window->isWindow() && window->isVisible())
        g_placement->Hold(window->windowHandle(), false);
}

QRect OuterGeometry(const QWidget* window)
{
    return sway::Available() ? window->geometry() : window->frameGeometry();
}
