#include "tests/support/own_colour_painter.h"

#include "app/main_frame.h"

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

std::unique_ptr<OwnColourPainter> PaintFrameWindows(CMainFrame& frame)
{
    QSet<QWidget*> own;
    for (AppWindow kind :
        {AppWindow::MainFrame, AppWindow::ViewStage, AppWindow::ControlPanel, AppWindow::ModeBar})
        if (CWnd* window = CWnd::FromHandle(frame.Window(kind)))
            own.insert(window->GetWidget());
    if (own.size() != 4)
        return nullptr;
    return std::make_unique<OwnColourPainter>(own);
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
