#include "platform/window/owner_body.h"

#include "platform/window/window.h"
#include "platform/window/window_dispatch.h"
#include "platform/window/window_stacking.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

namespace {

// How long after a raise the stacking is watched, and how often it is read:
// a window manager raises a clicked window before the click reaches the
// program, but one on a busy machine may report it later.
constexpr int kBodyCheckIntervalMs = 20;
constexpr int kBodyWatchSpanMs = 800;
// Raises sent within one watch before the window manager's order is accepted.
constexpr int kMaxBodyRestacks = 4;

QSet<HWND>& BodyParts()
{
    static QSet<HWND> parts;  // UI thread only
    return parts;
}

// The owner of a part of a body; null for any other window.
const CWnd* BodyOwnerOf(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd && BodyParts().contains(hwnd) ? wnd->GetOwner() : nullptr;
}

// Whether the owner has a shown window outside its body: only then is the
// stacking worth reading from the window manager.
bool ShowsWindowsOutsideBody(const CWnd* owner)
{
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        const CWnd* wnd = top->isVisible() ? WindowDispatch::FromWidget(top, false) : nullptr;
        if (wnd && wnd->GetOwner() == owner && !IsPartOfOwnerBody(wnd->GetSafeHwnd()))
            return true;
    }
    return false;
}

// The owner's windows outside its body, topmost first, when one of them
// stands below a part of the body (or the owner); empty when all stand above.
std::vector<HWND> OwnedWindowsBelowBody(const CWnd* owner)
{
    if (!ShowsWindowsOutsideBody(owner))
        return {};
    const std::vector<HWND> order = OwnWindowsInZOrder();  // topmost first
    std::vector<HWND> others;
    std::optional<std::size_t> topmostBody;
    std::optional<std::size_t> lowestOther;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CWnd* wnd = CWnd::FromHandle(order[i]);
        if (!wnd)
            continue;
        if (wnd == owner || (wnd->GetOwner() == owner && IsPartOfOwnerBody(order[i]))) {
            if (!topmostBody)
                topmostBody = i;
        } else if (wnd->GetOwner() == owner) {
            others.push_back(order[i]);
            lowestOther = i;
        }
    }
    if (!topmostBody || !lowestOther || *lowestOther < *topmostBody)
        return {};
    return others;
}

// Watches the stacking for a while after a part of a body was raised, and
// puts the owner's other windows back above the body when the raise put
// the body over them.
class BodyStackingWatch : public QObject {
public:
    static BodyStackingWatch& Instance()
    {
        static QPointer<BodyStackingWatch> watch;
        if (!watch)
            watch = new BodyStackingWatch(qApp);
        return *watch;
    }

    void Watch(HWND owner)
    {
        if (!m_owners.contains(owner))
            m_owners.push_back(owner);
        m_since.start();
        m_restacks = 0;
        Check();
        if (!m_owners.isEmpty() && !m_timer.isActive())
            m_timer.start();
    }

protected:
    // Every press of a button and every activation of a part of a body may
    // be the window manager raising it. A press reaches the widget under the
    // pointer; showing and activation raise only when they are the window's
    // own (the toolkit tells each widget inside the window of them too, and
    // each would read the whole stacking from the X server again).
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!object->isWidgetType())
            return false;
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool shownOrActivated =
            type == QEvent::WindowActivate || (type == QEvent::Show && !event->spontaneous());
        const auto* widget = static_cast<QWidget*>(object);
        if (press || (shownOrActivated && widget->isWindow())) {
            const QWidget* top = widget->window();
            if (const CWnd* wnd = WindowDispatch::FromWidget(top, false))
                KeepOwnedWindowsAboveBodyOf(wnd->GetSafeHwnd());
        }
        return false;
    }

private:
    explicit BodyStackingWatch(QObject* parent) : QObject(parent)
    {
        m_timer.setInterval(kBodyCheckIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { Check(); });
        qApp->installEventFilter(this);
    }

    void Check()
    {
        for (HWND ownerHandle : std::as_const(m_owners)) {
            const CWnd* owner = CWnd::FromHandle(ownerHandle);
            if (!owner || m_restacks >= kMaxBodyRestacks)
                continue;
            const std::vector<HWND> below = OwnedWindowsBelowBody(owner);
            if (!below.empty()) {
                ++m_restacks;
                RaiseOwnWindowsBottomFirst(below);
            }
        }
        if (m_since.elapsed() >= kBodyWatchSpanMs) {
            m_timer.stop();
            m_owners.clear();
        }
    }

    QList<HWND> m_owners;
    QElapsedTimer m_since;
    QTimer m_timer;
    int m_restacks = 0;
};

}  // namespace

void MarkAsPartOfOwnerBody(HWND hwnd)
{
    if (!CWnd::FromHandle(hwnd) || !qApp)
        return;
    BodyParts().insert(hwnd);
    BodyStackingWatch::Instance();  // from now on, raises are watched
}

bool IsPartOfOwnerBody(HWND hwnd)
{
    if (!BodyParts().contains(hwnd))
        return false;
    if (CWnd::FromHandle(hwnd))
        return true;
    BodyParts().remove(hwnd);  // destroyed meanwhile
    return false;
}

void KeepOwnedWindowsAboveBodyOf(HWND raised)
{
    if (const CWnd* owner = BodyOwnerOf(raised))
        BodyStackingWatch::Instance().Watch(owner->GetSafeHwnd());
}

void RaiseOwnedWindowsAboveBodyOf(HWND raised)
{
    const CWnd* owner = BodyOwnerOf(raised);
    if (!owner)
        return;
    // The window manager carries the raises out in the order they are asked for.
    std::vector<HWND> others;
    for (HWND hwnd : ShowsWindowsOutsideBody(owner) ? OwnWindowsInZOrder() : std::vector<HWND>())
        if (const CWnd* wnd = CWnd::FromHandle(hwnd);
            wnd && wnd->GetOwner() == owner && !IsPartOfOwnerBody(hwnd))
            others.push_back(hwnd);
    RaiseOwnWindowsBottomFirst(others);
    BodyStackingWatch::Instance().Watch(owner->GetSafeHwnd());
}
