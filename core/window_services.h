// How one window reaches what another offers without knowing its class: the
// window implements a narrow interface of core/ (the view stage's, the
// multi-view stage's, ...), and a caller asks the window the app state names
// for that interface. Null while the window is not open, or when the window
// there offers no such interface (a test's stand-in).
#pragma once

#include "core/app_state.h"
#include "platform/window/window.h"

template <class Services> Services* ServicesOf(HWND window)
{
    return window ? dynamic_cast<Services*>(CWnd::FromHandle(window)) : nullptr;
}

template <class Services> Services* ServicesOf(AppWindow which)
{
    return ServicesOf<Services>(GetAppState().Window(which));
}
