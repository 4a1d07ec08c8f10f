// Click to picture on a Wayland session: the whole-screen button of the
// running program's control panel (frame, panel and stage as they start),
// until the stage, back on the screen, has painted the new picture, with the
// panel's shortest capture delay ("wait_ms", chosen in the panel as a person
// would: the panel's value is the one a capture counts down). In turn with
// it, the desktop's screenshot portal alone answers the same request;
// "portal_ms" is its median and "overhead_ms" what the program adds to the
// two (the goal: at most 200 ms). Where the time goes: "to_grab_ms" from the
// click until the program asks for the picture (its windows out of the way
// and the delay), "grab_ms" the program's request, "shown_after_grab_ms"
// from its answer until the stage shows the picture, and "main_back_ms"
// from the click until the main window shows again. Needs a Wayland
// session: scripts/wayland-session runs a headless one
// (`scripts/wayland-session build/release/bench/click_to_picture_bench`).
#include "app/kestrel_app.h"
#include "bench/wayland_bench_session.h"
#include "clip/control_panel.h"
#include "clip/view_stage.h"
#include "core/settings/app_settings.h"
#include "platform/app/message_pump.h"
#include "platform/dialog/msgbox.h"
#include "platform/system/program_folder.h"
#include "platform/wayland/portal_screenshot.h"
#include "platform/window/own_windows_on_screen.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Pumps until `done` holds; false after 30 s.
template <typename Done> bool PumpTill(Done done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// When a window first paints after Clear, in ms on `clock`: the moment its
// picture goes to the screen (the flush follows the paint at once). Timed
// here, not when the program's loop next asks, which may be several other
// windows' paints later.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* window, const QElapsedTimer& clock) : m_window(window), m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (paintedAt < 0 && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            paintedAt = m_clock.nsecsElapsed() / 1e6;
        return false;
    }
    void Clear() { paintedAt = -1; }
    bool Painted() const { return paintedAt >= 0; }
    double paintedAt = -1;

private:
    QWidget* m_window;
    const QElapsedTimer& m_clock;
};

// The program's screen grab, counting the pictures it takes and timing them
// on the click's clock; the stage's paints count from each answer on.
class CountingGrab : public ScreenGrabService {
public:
    CountingGrab(ScreenGrabService& grab, const QElapsedTimer& clock, PaintWatch& stage)
        : m_grab(grab), m_clock(clock), m_stage(stage)
    {
    }
    SIZE ScreenSize() override { return m_grab.ScreenSize(); }
    bool Grab(const RECT& rect, QImage& image) override
    {
        asked = m_clock.nsecsElapsed() / 1e6;
        const bool taken = m_grab.Grab(rect, image);
        answered = m_clock.nsecsElapsed() / 1e6;
        m_stage.Clear();
        taken ? ++pictures : ++failures;
        return taken;
    }
    bool GrabWindow(HWND window, const RECT& rect, QImage& image) override
    {
        return m_grab.GrabWindow(window, rect, image);
    }
    bool ReadsThroughTheDesktop() override { return m_grab.ReadsThroughTheDesktop(); }
    int pictures = 0;
    int failures = 0;
    double asked = 0;     // ms from the click
    double answered = 0;  // ms from the click

private:
    ScreenGrabService& m_grab;
    const QElapsedTimer& m_clock;
    PaintWatch& m_stage;
};

void BM_ClickToPictureOnWayland(benchmark::State& state)
{
    if (!StartOnWaylandSession(state))
        return;
    QTemporaryDir dir;
    SetProgramFolderForTesting(dir.path());
    QFile settings(dir.filePath(QStringLiteral("Kestrel.cfg")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[-Directory-]\n") < 0) {
        state.SkipWithError("no settings file");
        return;
    }
    settings.close();
    SetMessageBoxHookForTesting([](const MessageBoxRequest&) { return IDOK; });
    auto kestrel = std::make_unique<CKestrelApp>();
    if (!kestrel->InitInstance()) {
        state.SkipWithError("the program did not start");
        return;
    }
    AppSettings.CaptureMouseCursor = 0;
    CMainFrame* frame = kestrel->Frame();
    CDlgControlWindow* panel = frame->Find<CDlgControlWindow>();
    CDlgViewStage* stage = frame->Find<CDlgViewStage>();
    const HWND main = frame->GetSafeHwnd();
    QElapsedTimer t;
    PaintWatch stagePaints(stage->GetWidget()->window(), t);
    DesktopServices& desktop = Desktop();
    CountingGrab grab(desktop.grab, t, stagePaints);
    DesktopServices counted{desktop.windows, desktop.control, grab, desktop.cursor, desktop.pointer,
        desktop.input, desktop.frameExtents};
    SetDesktopServicesForTesting(&counted);
    PumpTill([main] { return OwnWindowOnScreen(main); });
    // The shortest delay, chosen in the panel's own box.
    panel->SetDlgItemText(IDC_PANEL_WAIT, QStringLiteral("0.1"));
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_WAIT, CBN_CLOSEUP), 0);
    const int waitMs = AppSettings.WaitForCapture;

    std::vector<double> clicks, portal, toGrab, grabbing, shownAfterGrab, mainBack;
    bool failed = false;
    for (auto _ : state) {
        const int before = grab.pictures;
        t.start();
        panel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_CAPTURE_FULL_SCREEN, BN_CLICKED), 0);
        // The condition is asked once the stage's handler has returned.
        failed = !PumpTill([&] { return grab.pictures > before || grab.failures > 0; }) || grab.failures > 0;
        PumpTill([&] { return stagePaints.Painted() && OwnWindowOnScreen(stage->GetSafeHwnd()); });
        const double shown = stagePaints.paintedAt;
        PumpTill([main] { return OwnWindowOnScreen(main); });
        mainBack.push_back(t.nsecsElapsed() / 1e6);
        clicks.push_back(shown);
        toGrab.push_back(grab.asked);
        grabbing.push_back(grab.answered - grab.asked);
        shownAfterGrab.push_back(shown - grab.answered);
        if (failed)
            break;
        QImage picture;
        t.restart();
        failed = TakePortalScreenshot(picture) != PortalOutcome::kTaken;
        portal.push_back(t.nsecsElapsed() / 1e6);
        if (failed)
            break;
    }
    if (failed)
        state.SkipWithError("no picture");
    state.counters["click_to_picture_ms"] = Median(clicks);
    state.counters["portal_ms"] = Median(portal);
    state.counters["wait_ms"] = waitMs;
    state.counters["overhead_ms"] = Median(clicks) - Median(portal) - waitMs;
    state.counters["to_grab_ms"] = Median(toGrab);
    state.counters["grab_ms"] = Median(grabbing);
    state.counters["shown_after_grab_ms"] = Median(shownAfterGrab);
    state.counters["main_back_ms"] = Median(mainBack);
    SetDesktopServicesForTesting(nullptr);
    frame->SendMessage(WM_CLOSE);
    PumpTill([&] { return !frame->GetSafeHwnd(); });
    QCoreApplication::sendPostedEvents();
    kestrel.reset();
    SetProgramFolderForTesting(QString());
}
BENCHMARK(BM_ClickToPictureOnWayland)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
