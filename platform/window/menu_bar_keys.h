// The keys that reach a frame's menu bar without a mnemonic: Alt pressed and
// released on its own, or F10, selects the bar (its first menu highlighted,
// Left and Right move, Enter or Down opens, Esc leaves), and the same key
// again leaves it. Alt that serves as a modifier (another key or a mouse
// button while it is down) does not select the bar. Keys typed into the bar's
// own window count, and those typed into the windows it owns (its panels,
// its stage, its tool windows) while no modal window or popup runs: the
// bar's window is activated first, and its bar selected once it is active.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

class MenuBarKeys : public QObject {
public:
    // Watches the application's input while the bar lives (the watch is the bar's child).
    static void Attach(QMenuBar* bar);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    explicit MenuBarKeys(QMenuBar* bar);
    bool IsInBarWindow(QObject* object) const;
    bool IsInOwnedWindow(QObject* object) const;
    // Selects the bar for a key typed in an owned window.
    void SelectFromOwnedWindow();
    bool IsSeenBefore(const QEvent* event);
    void ToggleSelection();

    // As a widget: the filter still sees events while the bar is being destroyed.
    QPointer<QWidget> m_bar;
    bool m_altAlone = false;
    bool m_altAloneInOwned = false;  // the lone Alt went down in an owned window
    // The bar is selected when its window becomes active before this deadline.
    QElapsedTimer m_selectOnActivation;
    const QEvent* m_lastEvent = nullptr;
    quint64 m_lastTimestamp = 0;
    QEvent::Type m_lastType = QEvent::None;
};
