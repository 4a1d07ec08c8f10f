// What the benchmarks that read the screen through a Wayland desktop share:
// the application object, made once, and the check that the run is inside a
// Wayland session with Xwayland (scripts/wayland-session runs a headless one).
#pragma once

#include "platform/app/app.h"
#include "platform/wayland/session_kind.h"
#include "platform/x11/desktop_services.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Makes the application object on the first call; false (the state then
// carries the reason) outside a Wayland session with Xwayland.
inline bool StartOnWaylandSession(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "kestrel_bench";
    static char* argv[] = {name, nullptr};
    PrepareApplicationEnvironment();
    static QApplication app(argc, argv);
    if (CurrentSessionKind() != SessionKind::kWayland || !DesktopIsAvailable()) {
        state.SkipWithError("needs a Wayland session with Xwayland");
        return false;
    }
    return true;
}
