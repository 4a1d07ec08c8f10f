#include "platform/window/first_paint_report.h"

#include "platform/x11/x11_toolkit_display.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <cstdio>

namespace {

// Windows that come and go on their own do not count.
bool CountsForStartup(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return window->isVisible() && type != Qt::ToolTip && type != Qt::Popup;
}

// Notes which windows have painted; each time the event loop is about to
// wait for input, checks whether every shown window has.
class StartupPaintWatch : public QObject {
public:
    explicit StartupPaintWatch(QWidget* mainWindow) : QObject(mainWindow), m_main(mainWindow)
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &StartupPaintWatch::CheckWhenIdle);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            m_painted.insert(watched);
        return false;
    }

private:
    void CheckWhenIdle()
    {
        if (m_reported || m_main.isNull() || !m_painted.contains(m_main.data()))
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (CountsForStartup(window) && !m_painted.contains(window))
                return;
        }
        m_reported = true;
        qApp->removeEventFilter(this);
        RoundTripToToolkitDisplay();
        std::fputs(kFirstPaintMarker, stdout);
        std::fflush(stdout);
        deleteLater();
    }

    QPointer<QWidget> m_main;
    QSet<QObject*> m_painted;  // only compared, never followed
    bool m_reported = false;
};

}  // namespace

void ReportFirstPaintWhenAsked(QWidget* mainWindow)
{
    if (mainWindow && qEnvironmentVariableIsSet(kFirstPaintVariable))
        new StartupPaintWatch(mainWindow);
}
