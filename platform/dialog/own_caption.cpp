#include "platform/dialog/own_caption.h"

#include "platform/dialog/dialog_scale.h"
#include "platform/x11/desktop_services.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kCaptionHeight = 22;  // template pixels
constexpr int kTextIndent = 6;

class OwnCaptionBand : public QWidget {
public:
    explicit OwnCaptionBand(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("kestrel_own_caption"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont bold = window->font();
        bold.setBold(true);
        setFont(bold);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == parentWidget()) {
            if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::ActivationChange)
                update();
            else if (e->type() == QEvent::Resize)
                setGeometry(0, 0, parentWidget()->width(), height());
        }
        return QWidget::eventFilter(watched, e);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool active = window()->isActiveWindow();
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        painter.fillRect(rect(), palette().color(group, active ? QPalette::Highlight : QPalette::Mid));
        painter.setPen(palette().color(group, active ? QPalette::HighlightedText : QPalette::WindowText));
        const QRect text = rect().adjusted(kTextIndent, 0, -kTextIndent, 0);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
            fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        // The window manager moves it as it moves framed windows; without
        // one, the band follows the pointer itself.
        m_movedByWindowManager = StartWindowManagerMove(e->globalPosition().toPoint());
        m_dragging = !m_movedByWindowManager;
        m_grabOffset = e->globalPosition().toPoint() - window()->pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (m_dragging && (e->buttons() & Qt::LeftButton))
            window()->move(e->globalPosition().toPoint() - m_grabOffset);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        // The release reached the band, so the window manager had not taken
        // the pointer yet: it must not begin a move with the button up.
        QWindow* native = window()->windowHandle();
        if (m_movedByWindowManager && native)
            Desktop().control.CancelMoveWithPointer(native->winId());
        m_movedByWindowManager = false;
        m_dragging = false;
    }

private:
    // The move is measured from the press's own point: on a busy machine the
    // program may read the press only after the pointer has gone on, and the
    // window must still follow the whole way. Where the desktop's services do
    // not serve the window system, the toolkit asks the window manager.
    bool StartWindowManagerMove(QPoint press)
    {
        QWindow* native = window()->windowHandle();
        if (!native)
            return false;
        if (QGuiApplication::platformName() == QLatin1String("xcb") && DesktopIsAvailable())
            return Desktop().control.MoveWithPointer(native->winId(), POINT{press.x(), press.y()});
        return native->startSystemMove();
    }

    bool m_movedByWindowManager = false;
    bool m_dragging = false;
    QPoint m_grabOffset;
};

}  // namespace

bool DrawsOwnCaption(DWORD style)
{
    return (style & WS_CAPTION) == WS_CAPTION && !(style & WS_SYSMENU) && !(style & WS_CHILD);
}

int OwnCaptionHeight()
{
    return ScaleDialogUnit(kCaptionHeight);
}

QWidget* AddOwnCaption(QWidget* window)
{
    auto* band = new OwnCaptionBand(window);
    band->setGeometry(0, 0, window->width(), OwnCaptionHeight());
    band->show();
    return band;
}
