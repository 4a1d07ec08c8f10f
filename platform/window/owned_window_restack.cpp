#include "platform/window/owned_window_restack.h"

#include "platform/window/owner_body.h"
#include "platform/window/window.h"
#include "platform/window/window_stacking.h"
#include "platform/x11/desktop_handles.h"
#include "platform/x11/desktop_services.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// How often the window manager's stacking is read while the windows come
// back, and how many readings are allowed before the program gives up: a
// window manager that never maps them must not leave a timer running.
constexpr int kCheckIntervalMs = 20;
constexpr int kMaxChecks = 250;
// Raises sent before the program accepts the window manager's own order.
constexpr int kMaxRestacks = 5;

QWidget* WidgetOf(HWND hwnd)
{
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->GetWidget() : nullptr;
}

bool ManagedByWindowManager()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && Desktop().windows.HasWindowManager();
}

// The windows still there and visible, topmost first.
std::vector<HWND> Alive(const std::vector<HWND>& windows)
{
    std::vector<HWND> alive;
    for (HWND h : windows)
        if (QWidget* w = WidgetOf(h); w && w->isVisible())
            alive.push_back(h);
    return alive;
}

enum class Stacking { NotMappedYet, Differs, Matches };

Stacking CompareWithWindowManager(const std::vector<HWND>& topmostFirst)
{
    const std::vector<HWND> stacking = Desktop().windows.TopLevelWindows();  // topmost first
    std::size_t previous = 0;
    bool inOrder = true;
    for (std::size_t i = 0; i < topmostFirst.size(); ++i) {
        const auto at = std::find(stacking.begin(), stacking.end(), DesktopHandleOf(topmostFirst[i]));
        if (at == stacking.end())
            return Stacking::NotMappedYet;
        const auto index = static_cast<std::size_t>(at - stacking.begin());
        if (i > 0 && index < previous)
            inOrder = false;
        previous = index;
    }
    return inOrder ? Stacking::Matches : Stacking::Differs;
}

// Reads the window manager's stacking until the windows stand in their order.
class RestackWatch : public QObject {
public:
    RestackWatch(QObject* owner, std::vector<HWND> topmostFirst)
        : QObject(owner), m_windows(std::move(topmostFirst))
    {
        m_timer.setInterval(kCheckIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { Check(); });
        m_timer.start();
    }

private:
    void Check()
    {
        m_windows = Alive(m_windows);
        const Stacking now = m_windows.size() < 2 ? Stacking::Matches : CompareWithWindowManager(m_windows);
        if (now == Stacking::Matches || ++m_checks >= kMaxChecks) {
            deleteLater();
            m_timer.stop();
            return;
        }
        if (now == Stacking::Differs) {
            if (m_restacks++ >= kMaxRestacks) {
                deleteLater();
                m_timer.stop();
                return;
            }
            RaiseOwnWindowsBottomFirst(m_windows);
        }
    }

    std::vector<HWND> m_windows;
    QTimer m_timer;
    int m_checks = 0;
    int m_restacks = 0;
};

}  // namespace

void ShowInStacking(QWidget* owner, const QList<HWND>& stacking)
{
    // The owner's body below its other windows, whatever raised it meanwhile.
    QList<HWND> topmostFirst = stacking;
    std::stable_partition(
        topmostFirst.begin(), topmostFirst.end(), [](HWND h) { return !IsPartOfOwnerBody(h); });
    std::vector<HWND> shown;
    for (auto it = topmostFirst.rbegin(); it != topmostFirst.rend(); ++it) {
        if (QWidget* w = WidgetOf(*it)) {
            w->show();
            shown.insert(shown.begin(), *it);
        }
    }
    if (shown.size() > 1 && ManagedByWindowManager())
        new RestackWatch(owner, std::move(shown));
}

bool KeepOwnedAboveOwner(HWND owner, const QList<HWND>& owned)
{
    QWidget* ownerWidget = WidgetOf(owner);
    if (!ownerWidget || !ownerWidget->windowHandle() || !ManagedByWindowManager())
        return false;
    const unsigned long ownerXid = ownerWidget->winId();
    for (HWND h : owned) {
        QWidget* w = WidgetOf(h);
        if (w && w->isVisible() && w->windowHandle() &&
            !Desktop().control.AnnounceOwner(w->winId(), ownerXid))
            return false;
    }
    // The window manager stacks a window's own windows above it as it raises it.
    ownerWidget->raise();
    NoteWindowRaised(owner);
    return true;
}
