#include "tests/support/own_colour_painter.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

OwnColourPainter::OwnColourPainter(QSet<QWidget*> windows) : m_windows(std::move(windows))
{
    qApp->installEventFilter(this);
    for (QWidget* window : m_windows) {
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>())
            child->update();
    }
}

OwnColourPainter::~OwnColourPainter()
{
    qApp->removeEventFilter(this);
}

bool OwnColourPainter::eventFilter(QObject* object, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() != QEvent::Paint || widget == nullptr || !m_windows.contains(widget->window()))
        return false;
    QPainter(widget).fillRect(widget->rect(), QColor(kOwnColour));
    return true;
}

int OwnColourPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            found += (line[x] & 0xFFFFFFu) == (kOwnColour & 0xFFFFFFu);
    }
    return found;
}
