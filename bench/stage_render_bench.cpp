// A full redraw of the view stage (the image and every overlay flag, no
// selection running) of a 1920 x 1080 view of a 4000 x 3000 24-bit image,
// against a bare Qt drawing of the same source rectangle into a 1920 x 1080
// image, the two in turn. Views: one image pixel per screen pixel, the
// fitted (reduced) view and 8 screen pixels per image pixel.
//
// The stage: the renderer draws the holder's picture onto the surface of a
// real memory DC, as the stage's paint does. A picture it finds still on the
// surface it does not draw again, so a pixel of the surface's frame (outside
// the picture) changes before every render, as a scroll or a new picture
// would change it; a render that left the surface as it was fails the run.
// The bare side: the same pixels held as a 32-bit QImage, drawn by QPainter
// into one reused view-sized image, the fitted view first reduced with Qt's
// smooth scaling (a new image each time, as QImage::scaled makes it).
#include "clip/stage_renderer.h"
#include "clip/stage_zoom.h"
#include "imaging/dib_helpers.h"
#include "imaging/load_bitmap_for_dlg.h"
#include "platform/gdi/pixels_version.h"

#include "bench/in_turn.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int kImageWidth = 4000, kImageHeight = 3000;
constexpr int kViewWidth = 1920, kViewHeight = 1080;

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "stage_render_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// A 24-bit holder with a pattern that changes from pixel to pixel.
bool FillHolder(CLoadBitmap_for_Dlg* holder)
{
    std::memset(holder->infoHeaderArea, 0, sizeof holder->infoHeaderArea);
    if (!InitDibHeaders(&holder->fileHeader, &holder->infoHeader, kImageWidth, kImageHeight, 24, 0, 0, 0))
        return false;
    if (!holder->AllocInfo() || !holder->AllocBits())
        return false;
    CopyInfoHeader(&holder->info->bmiHeader, &holder->infoHeader);
    const std::uint32_t stride = GetDibStride(24, kImageWidth);
    for (int y = 0; y < kImageHeight; ++y) {
        BYTE* row = holder->bits + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < kImageWidth; ++x) {
            row[3 * x] = static_cast<BYTE>(x * 7 + y);
            row[3 * x + 1] = static_cast<BYTE>(x ^ y);
            row[3 * x + 2] = static_cast<BYTE>(y * 3 - x);
        }
    }
    return true;
}

// The visible rectangle of each view: 0 one-to-one, 1 fitted, 2 eight times.
RECT VisibleFor(int view)
{
    switch (view) {
    case 0:
        return RECT{1000, 1000, 1000 + kViewWidth, 1000 + kViewHeight};
    case 2:
        return RECT{1000, 1000, 1000 + kViewWidth / 8, 1000 + kViewHeight / 8};
    default:
        return RECT{0, 0, kImageWidth, kImageHeight};
    }
}

void Views(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(1)->Arg(2)->ArgName("view");
    b->Unit(benchmark::kMillisecond);
    b->UseRealTime();
    b->MinTime(1.0);
}

// The yardstick: the same pixels, in the same 32-bit order, drawn by Qt into
// a view-sized image. Magnified or 1:1 views are drawn with QPainter as they
// are; the fitted view is reduced with the same smooth scaling the stage
// uses for a reduced picture, then drawn.
struct BareView {
    QImage source;
    QImage target{kViewWidth, kViewHeight, QImage::Format_RGB32};
    QRect from;
    bool reduced;

    explicit BareView(int view) : source(kImageWidth, kImageHeight, QImage::Format_RGB32), reduced(view == 1)
    {
        for (int y = 0; y < kImageHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(source.scanLine(y));
            for (int x = 0; x < kImageWidth; ++x)
                row[x] = qRgb(
                    static_cast<BYTE>(y * 3 - x), static_cast<BYTE>(x ^ y), static_cast<BYTE>(x * 7 + y));
        }
        const RECT v = VisibleFor(view);
        from = QRect(v.left, v.top, v.right - v.left, v.bottom - v.top);
    }

    bool Draw()
    {
        QPainter p(&target);
        if (reduced) {
            const QImage part(source.constScanLine(from.top()) + from.left() * 4, from.width(), from.height(),
                source.bytesPerLine(), source.format());
            p.drawImage(
                0, 0, part.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            p.drawImage(QRectF(0, 0, kViewWidth, kViewHeight), source, QRectF(from));
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
        return true;
    }
};

// A whole redraw of the stage against the yardstick, in turn; "ratio" is
// stage / bare.
void BM_StageRenderAgainstBare(benchmark::State& state)
{
    App();
    CDC display;
    display.CreateCompatibleDC(nullptr);
    CBitmap surfaceBitmap;
    CDC surface;
    surface.CreateCompatibleDC(&display);
    surfaceBitmap.CreateCompatibleBitmap(&display, kViewWidth + 2, kViewHeight + 2);
    surface.SelectObject(&surfaceBitmap);

    const int view = static_cast<int>(state.range(0));
    CStageZoom zoom;
    zoom.SetImageSize(kImageWidth, kImageHeight);
    zoom.SetClientSize(kViewWidth, kViewHeight);
    zoom.Reset();
    const RECT v = VisibleFor(view);
    zoom.SetVisibleImageRect(v.left, v.right, v.top, v.bottom);
    CStageRenderer renderer(&zoom);
    CLoadBitmap_for_Dlg holder;
    if (!renderer.CreateBackBuffer(&display, SIZE{kViewWidth, kViewHeight}) || !FillHolder(&holder) ||
        !holder.CreateBitmap(display.GetSafeHdc())) {
        state.SkipWithError("setting up failed");
        return;
    }
    const StageOverlayState idle;
    COLORREF frameColour = 0;
    auto stage = [&] {
        // Another picture on the surface: the render has to draw.
        frameColour ^= 1;
        surface.SetPixel(0, 0, frameColour);
        const std::int64_t dirtied = DcPixelsVersion(surface.GetSafeHdc());
        const bool ok = renderer.Render(&holder, idle, nullptr, kRenderAll, &surface) != 0;
        benchmark::DoNotOptimize(surfaceBitmap.GetImage()->constBits());
        return ok && DcPixelsVersion(surface.GetSafeHdc()) != dirtied;
    };
    BareView bare(view);
    auto yardstick = [&] { return bare.Draw(); };
    const InTurnSeconds total =
        TimeInTurn(state, stage, yardstick, "render failed or did not draw", "bare drawing failed");
    if (state.error_occurred())
        return;
    const auto n = static_cast<double>(state.iterations());
    state.counters["stage_ms"] = total.project / n * 1000;
    state.counters["bare_ms"] = total.yardstick / n * 1000;
    state.counters["ratio"] = total.project / total.yardstick;
}
BENCHMARK(BM_StageRenderAgainstBare)->Apply(Views);

}  // namespace
