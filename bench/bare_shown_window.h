// The floor of showing a grabbed screen with Qt: a plain window of the
// stage's size that draws one picture where the stage draws its view, and
// nothing else. The window bypasses the window manager, so that raising it
// over the stage or lowering it beneath takes effect with one round trip.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <utility>

class BareShownWindow : public QWidget {
public:
    // `stage`: the stage's place on the screen; `view`: the view's place in it.
    BareShownWindow(const QRect& stage, const QPoint& view)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint),
          m_view(view)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(stage);
    }

    // Drawn at the next paint.
    void SetPicture(QImage picture)
    {
        m_picture = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect view(m_view, m_picture.size());
        for (const QRect& around : QRegion(rect()) - QRegion(view))
            painter.fillRect(around, Qt::black);
        painter.drawImage(m_view, m_picture);
    }

private:
    QPoint m_view;
    QImage m_picture;
};
