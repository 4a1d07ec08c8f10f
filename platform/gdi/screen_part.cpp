#include "platform/gdi/screen_part.h"

#include <algorithm>

QImage ScreenPart(const QImage& screen, const QRect& wanted)
{
    if (wanted == screen.rect() && screen.format() == QImage::Format_RGB32)
        return screen;
    QImage part(wanted.size(), QImage::Format_RGB32);
    if (part.isNull())
        return part;
    const QImage source =
        screen.format() == QImage::Format_RGB32 ? screen : screen.convertToFormat(QImage::Format_RGB32);
    const QRect inside = wanted.intersected(source.rect());
    constexpr quint32 kBlack = 0xFF000000u;
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(part.scanLine(y));
        const int sourceY = wanted.top() + y;
        if (inside.isEmpty() || sourceY < inside.top() || sourceY > inside.bottom()) {
            std::fill(line, line + part.width(), kBlack);
            continue;
        }
        const int from = inside.left() - wanted.left();
        const int count = inside.width();
        std::fill(line, line + from, kBlack);
        const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(sourceY)) + inside.left();
        for (int x = 0; x < count; ++x)
            line[from + x] = in[x] | kBlack;
        std::fill(line + from + count, line + part.width(), kBlack);
    }
    return part;
}
