// The X server going away ends the program: the toolkit exits at once when its
// connection breaks, with no close request first, from whichever thread
// notices. A display-loss watch lets the program save what it must first.
#pragma once

#include <functional>

class DisplayLossWatch {
public:
    // onLoss runs once, on the UI thread, when the toolkit's connection to the
    // X server breaks, just before the toolkit ends the process. A thread that
    // notices the loss first waits (a few seconds at most) until it has run.
    // No window can be shown or touched then: it may only save files.
    explicit DisplayLossWatch(std::function<void()> onLoss);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    // What the toolkit's end does first, on whichever thread it happens: runs
    // onLoss here on the UI thread, or has the UI thread run it and waits.
    static void SaveBeforeTheProcessEnds();

private:
    bool m_installed = false;
};
