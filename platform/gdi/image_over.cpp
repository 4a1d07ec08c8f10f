#include "platform/gdi/image_over.h"

#include <QPainter>

void DrawImageOver(QImage& canvas, QPoint at, const QImage& picture)
{
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(at, picture);
}
