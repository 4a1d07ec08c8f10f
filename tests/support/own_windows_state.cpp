#include "tests/support/own_windows_state.h"

#include "platform/window/own_windows_on_screen.h"
#include "platform/window/window.h"
#include "platform/window/window_stacking.h"
#include "tests/support/pump_until.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

OwnWindowsState ReadOwnWindowsState()
{
    OwnWindowsState state;
    state.stacking = OwnWindowsInZOrder();
    for (HWND h : state.stacking) {
        RECT r{};
        ::GetWindowRect(h, &r);
        state.places.emplace_back(h, QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    }
    state.active = GetActiveWindow();
    return state;
}

OwnWindowsState SettledOwnWindows(std::size_t atLeast)
{
    // A compositor that places windows itself (sway) moves them again a few
    // of its frames after they map; the program's placement follows.
    constexpr int kSteadyMs = 1000;
    OwnWindowsState state;
    QElapsedTimer steady;
    steady.start();
    EXPECT_TRUE(PumpUntil([] { return AnyOwnWindowOnScreen(); }));
    EXPECT_TRUE(PumpUntil(
        [&] {
            PumpQueued();
            OwnWindowsState now = ReadOwnWindowsState();
            if (now != state)
                steady.restart();
            state = std::move(now);
            return steady.elapsed() >= kSteadyMs && state.places.size() >= atLeast;
        },
        20000));
    return state;
}
