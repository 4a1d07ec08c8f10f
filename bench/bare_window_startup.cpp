// The yardstick of the start-up benchmark (scripts/bench-startup): a bare Qt
// window of the program's main window's size (855 x 678 unless the first two
// arguments give another), reporting when its start-up is over on the screen
// as the program does.
//
// With --four it shows what the program shows at start-up as bare Qt
// windows: the main window and, owned by it, the mode bar, the control panel
// and the stage as frameless tool windows of their sizes, every one filled
// with one colour and carrying an application icon of seven sizes (16 to 256
// pixels). What the toolkit and the X server cost for those windows is the
// floor of the program's start-up.
#include "platform/window/first_paint_report.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void SetSevenSizeIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage picture(size, size, QImage::Format_ARGB32);
        picture.fill(QColor(40, 110, 180, 230));
        icon.addPixmap(QPixmap::fromImage(picture, Qt::NoFormatConversion));
    }
    QGuiApplication::setWindowIcon(icon);
}

struct ToolWindowPlace {
    int x;
    int y;
    int width;
    int height;
};

// The mode bar, the control panel and the stage, where the program puts them.
constexpr ToolWindowPlace kToolWindows[] = {{8, 75, 168, 34}, {8, 109, 168, 423}, {176, 75, 674, 600}};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool four = argc > 1 && std::strcmp(argv[1], "--four") == 0;
    const int width = !four && argc > 2 ? std::atoi(argv[1]) : 855;
    const int height = !four && argc > 2 ? std::atoi(argv[2]) : 678;
    if (four)
        SetSevenSizeIcon();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(width, height);
    ReportFirstPaintWhenAsked(&window);
    window.show();
    std::vector<std::unique_ptr<QWidget>> tools;
    if (four) {
        for (const ToolWindowPlace& place : kToolWindows) {
            auto tool = std::make_unique<QWidget>(&window, Qt::Tool | Qt::FramelessWindowHint);
            tool->setGeometry(place.x, place.y, place.width, place.height);
            tool->show();
            tools.push_back(std::move(tool));
        }
    }
    return app.exec();
}
