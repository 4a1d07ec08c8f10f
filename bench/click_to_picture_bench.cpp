// Click to picture on a Wayland session: the whole-screen button of the
// running program's control panel (frame, panel and stage as they start),
// until the stage holds the new picture and the main window shows again,
// with the panel's shortest capture delay ("wait_ms", chosen in the panel as
// a person would: the panel's value is the one a capture counts down). In
// turn with it, the desktop's screenshot portal alone answers the same
// request; "portal_ms" is its median and "overhead_ms" what the program adds
// to the two (the goal: at most 200 ms). Needs a Wayland session:
// scripts/wayland-session runs a headless one
// (`scripts/wayland-session build/release/bench/click_to_picture_bench`).
#include "app/kestrel_app.h"
#include "bench/wayland_bench_session.h"
#include "clip/control_panel.h"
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
#include <QFile>
#include <QTemporaryDir>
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

// The program's screen grab, counting the pictures it takes.
class CountingGrab : public ScreenGrabService {
public:
    explicit CountingGrab(ScreenGrabService& grab) : m_grab(grab) { }
    SIZE ScreenSize() override { return m_grab.ScreenSize(); }
    bool Grab(const RECT& rect, QImage& image) override
    {
        const bool taken = m_grab.Grab(rect, image);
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

private:
    ScreenGrabService& m_grab;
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
    DesktopServices& desktop = Desktop();
    CountingGrab grab(desktop.grab);
    DesktopServices counted{desktop.windows, desktop.control, grab, desktop.cursor, desktop.pointer,
        desktop.input, desktop.frameExtents};
    SetDesktopServicesForTesting(&counted);
    CMainFrame* frame = kestrel->Frame();
    CDlgControlWindow* panel = frame->Find<CDlgControlWindow>();
    const HWND main = frame->GetSafeHwnd();
    PumpTill([main] { return OwnWindowOnScreen(main); });
    // The shortest delay, chosen in the panel's own box.
    panel->SetDlgItemText(IDC_PANEL_WAIT, QStringLiteral("0.1"));
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_WAIT, CBN_CLOSEUP), 0);
    const int waitMs = AppSettings.WaitForCapture;

    std::vector<double> clicks, portal;
    bool failed = false;
    for (auto _ : state) {
        QElapsedTimer t;
        const int before = grab.pictures;
        t.start();
        panel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_CAPTURE_FULL_SCREEN, BN_CLICKED), 0);
        // The condition is asked once the stage's handler has returned.
        failed = !PumpTill([&] { return grab.pictures > before || grab.failures > 0; }) || grab.failures > 0;
        PumpTill([main] { return OwnWindowOnScreen(main); });
        clicks.push_back(t.nsecsElapsed() / 1e6);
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
    SetDesktopServicesForTesting(nullptr);
    frame->SendMessage(WM_CLOSE);
    PumpTill([&] { return !frame->GetSafeHwnd(); });
    QCoreApplication::sendPostedEvents();
    kestrel.reset();
    SetProgramFolderForTesting(QString());
}
BENCHMARK(BM_ClickToPictureOnWayland)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
