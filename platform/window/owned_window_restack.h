// Owned windows that come back with their owner come back in the stacking
// they had. Shown again one after another, they would be stacked in the order
// the window manager happens to manage them, and anything it raises on the
// way (the owner it restores, a window it focuses) lands above the rest.
// So once the window manager has taken on every one of them, they are raised
// again bottom first, and again if its report still differs, until its
// stacking names them in the order they had. Without a window manager the
// order in which they are shown is the order they get.
#pragma once

#include "platform/types/hwnd.h"

#include <QList>

class QWidget;

// Shows `topmostFirst` (own windows, topmost first) bottom first and restores
// that order among them once the window manager has mapped them all; parts of
// an owner's body (owner_body.h) go below the rest. The watch ends with `owner`.
void ShowInStacking(QWidget* owner, const QList<HWND>& topmostFirst);

// Owned windows shown before their owner was managed by the window manager
// (a frame's bars, shown as the frame itself is shown) are named as owned
// again, and the owner is raised so that they stand above it, without
// taking them off the screen. False when the window manager could not be
// told: the caller then shows them again instead.
bool KeepOwnedAboveOwner(HWND owner, const QList<HWND>& owned);
