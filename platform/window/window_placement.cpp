#include "platform/window/window_placement.h"

#include "platform/app/app.h"
#include "platform/window/compositor_placement.h"
#include "platform/window/window.h"

#include <QWidget>

#include <algorithm>

QPoint CentredInsideWorkArea(const QSize& size, const QRect& over, const QRect& workArea)
{
    QPoint topLeft = over.center() - QPoint(size.width() / 2, size.height() / 2);
    if (workArea.isEmpty())
        return topLeft;
    topLeft.setX(std::max(workArea.left(), std::min(topLeft.x(), workArea.right() + 1 - size.width())));
    topLeft.setY(std::max(workArea.top(), std::min(topLeft.y(), workArea.bottom() + 1 - size.height())));
    return topLeft;
}

QRect ShownMainWindowFrame()
{
    CWnd* main = AfxGetMainWnd();
    QWidget* widget = main ? main->GetWidget() : nullptr;
    if (!widget || !widget->isVisible() || widget->isMinimized())
        return QRect();
    return OuterGeometry(widget);
}
