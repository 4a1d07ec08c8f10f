// A whole-screen capture by the view stage until the X server shows it: the
// stage's own request (grab by the engine the program uses, import into the
// holder, layout, render onto the surface), then the queued paint and its
// copy to the window, waited for with a round trip to the server. Against
// the bare XShm grab of the same screen, the two in turn; "ratio" is how many
// times longer the capture takes. The countdown and the frame's minimise are
// not timed (there is no frame here, and the clock skips every wait): the
// waits the settings ask for (the print-screen key held for KeyPushWait, the
// pause after the copy) are printed beside as "skipped_waits_ms". Beside it
// too, "smooth_scale_ms": a bare smooth scaling of the grabbed screen to the
// fitted view's size, which the stage must draw, in the same run.
// A third side, taken in turn with the two, is what any Qt program pays to
// show the screen: the same XShm grab, Qt's smooth scaling to the fitted
// view, drawn by a plain window of the stage's size, and the same round
// trip ("bare_shown_ms"; "ratio_to_bare_shown" is the capture against it).
// The window on top is the one timed: each side raises its window, untimed,
// before it runs, so that both show on the same screen area.
// Needs an X display (DISPLAY); scripts/bench starts one.
#include "app/frame_globals.h"
#include "clip/screen_capture.h"
#include "clip/stage_capture_clock.h"
#include "clip/stage_messages.h"
#include "clip/stage_zoom.h"
#include "clip/view_stage.h"
#include "core/settings/app_settings.h"
#include "core/system_figures.h"
#include "platform/app/app.h"
#include "platform/app/message_pump.h"
#include "platform/dialog/msgbox.h"
#include "platform/window/window.h"
#include "platform/x11/desktop_services.h"

#include <QApplication>

#include "bench/bare_shm_grab.h"
#include "bench/bare_shown_window.h"
#include "bench/in_turn.h"
#include "bench/shown_stage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "capture_to_shown_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "xcb");
        PrepareApplicationEnvironment();
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Time runs on by a second at every look, so that no wait of the capture
// (the countdown, the frame leaving the screen) holds it up.
class SkippingClock : public CaptureClock {
public:
    DWORD Now() override { return m_now += 1000; }
    void Pump() override { PumpMessages(); }
    void Sleep(DWORD milliseconds) override { m_skipped += milliseconds; }
    // The milliseconds of sleep skipped since the last call.
    DWORD TakeSkipped() { return std::exchange(m_skipped, 0); }

private:
    DWORD m_now = 0;
    DWORD m_skipped = 0;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Until the X server has carried out every request Qt has sent.
void RoundTrip()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->display() != nullptr)
        XSync(x11->display(), False);
}

// Until the window system has answered what the last raise or lower stirred
// up (the stage's paint of what came to light among it).
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        RoundTrip();
    }
}

// The stage's window and the view's place in it, on the screen.
QRect StageOnScreen(CDlgViewStage& stage)
{
    RECT r{};
    stage.GetWindowRect(&r);
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QPoint ViewInStage(CDlgViewStage& stage)
{
    RECT whole{};
    RECT view{};
    stage.GetWindowRect(&whole);
    GetWindowRect(stage.SurfaceWindow(), &view);
    return QPoint(view.left - whole.left, view.top - whole.top);
}

void BM_CaptureToShownAgainstBareGrab(benchmark::State& state)
{
    App();
    BareShmLoop bare;
    if (!DesktopIsAvailable() || !bare.ready()) {
        state.SkipWithError("no X display with MIT-SHM");
        return;
    }
    SetMessageBoxHookForTesting([](const MessageBoxRequest&) { return IDOK; });
    AppSettings.CaptureMouseCursor = 0;
    AppSettings.WaitForCapture = 0;
    g_nWindowsVersion = 0x700;  // the engine the program uses here
    SkippingClock clock;
    SetStageCaptureClockForTesting(&clock);
    ShownStage shownStage;
    if (!shownStage.Show()) {
        SetStageCaptureClockForTesting(nullptr);
        state.SkipWithError("the stage could not be made");
        return;
    }
    CDlgViewStage& stage = shownStage.stage;
    QCoreApplication::processEvents();
    RoundTrip();

    // One capture lays the stage out as every later one leaves it.
    stage.NameRequestedImage(QStringLiteral("full_screen.bmp"));
    stage.SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0);
    Settle();
    BareShownWindow bareWindow(StageOnScreen(stage), ViewInStage(stage));
    bareWindow.show();
    Settle();

    std::vector<double> shown, grabbed, scaled, skipped, bareShown;  // of each run, for the medians
    auto capture = [&] {
        bareWindow.lower();
        Settle();
        auto once = [&] {
            stage.NameRequestedImage(QStringLiteral("full_screen.bmp"));
            const bool ok =
                stage.SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFullScreen, 0) == 1 && stage.HasImage();
            QCoreApplication::processEvents();  // the surface's paint
            RoundTrip();
            return ok;
        };
        const double seconds = Timed(once);
        shown.push_back(seconds);
        skipped.push_back(clock.TakeSkipped() / 1000.0);
        return seconds >= 0;
    };
    const CStageZoom& zoom = stage.Zoom();
    auto grabAndShow = [&] {
        bareWindow.raise();
        Settle();
        auto once = [&] {
            bare.Grab();
            const XImage& x = bare.image();
            const QImage screen(reinterpret_cast<const uchar*>(x.data), x.width, x.height, x.bytes_per_line,
                QImage::Format_RGB32);
            bareWindow.SetPicture(screen.scaled(
                zoom.clientWidth, zoom.clientHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            QCoreApplication::processEvents();  // the window's paint
            RoundTrip();
            return true;
        };
        bareShown.push_back(Timed(once));
    };
    bool grabFirst = true;
    auto grab = [&] {
        auto once = [&] {
            bare.Grab();
            return true;
        };
        // The two bare sides change their order every time too.
        if (!grabFirst)
            grabAndShow();
        grabbed.push_back(Timed(once));
        // The fitted view's smooth pass alone, on the picture just grabbed
        // (timed apart from the grab).
        const XImage& x = bare.image();
        const QImage screen(reinterpret_cast<const uchar*>(x.data), x.width, x.height, x.bytes_per_line,
            QImage::Format_RGB32);
        auto scale = [&] {
            const QImage view = screen.scaled(
                zoom.clientWidth, zoom.clientHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            benchmark::DoNotOptimize(view.constBits());
            return !view.isNull();
        };
        scaled.push_back(Timed(scale));
        if (grabFirst)
            grabAndShow();
        grabFirst = !grabFirst;
        return true;
    };
    const InTurnSeconds total = TimeInTurn(state, capture, grab, "the capture failed", "the grab failed");
    stage.DestroyWindow();
    SetStageCaptureClockForTesting(nullptr);
    SetMessageBoxHookForTesting({});
    if (state.error_occurred())
        return;
    (void)total;  // the medians are the figures: a capture may meet a busy moment of the server
    const double shownMedian = Median(shown);
    const double bareMedian = Median(grabbed);
    state.counters["shown_ms"] = shownMedian * 1000;
    state.counters["bare_ms"] = bareMedian * 1000;
    state.counters["ratio"] = bareMedian > 0 ? shownMedian / bareMedian : 0;
    state.counters["smooth_scale_ms"] = Median(scaled) * 1000;
    state.counters["skipped_waits_ms"] = Median(skipped) * 1000;
    const double bareShownMedian = Median(bareShown);
    state.counters["bare_shown_ms"] = bareShownMedian * 1000;
    state.counters["ratio_to_bare_shown"] = bareShownMedian > 0 ? shownMedian / bareShownMedian : 0;
}
BENCHMARK(BM_CaptureToShownAgainstBareGrab)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
