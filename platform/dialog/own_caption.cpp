#include "platform/dialog/own_caption.h"

#include "platform/dialog/dialog_scale.h"

#include <QEvent>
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
        QWindow* native = window()->windowHandle();
        m_dragging = !(native && native->startSystemMove());
        m_grabOffset = e->globalPosition().toPoint() - window()->pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (m_dragging && (e->buttons() & Qt::LeftButton))
            window()->move(e->globalPosition().toPoint() - m_grabOffset);
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_dragging = false; }

private:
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
