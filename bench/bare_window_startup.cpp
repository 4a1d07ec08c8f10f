// The yardstick of the start-up benchmark (scripts/bench-startup): a bare Qt
// window of the program's main window's size (855 x 678 unless the first two
// arguments give another), reporting when its start-up is over on the screen
// as the program does.
#include "platform/window/first_paint_report.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 855;
    const int height = argc > 2 ? std::atoi(argv[2]) : 678;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(width, height);
    ReportFirstPaintWhenAsked(&window);
    window.show();
    return app.exec();
}
