// The places of the program's own windows on a compositor that does not
// follow the program's requests. Most window managers put a window where the
// program asks and stack a window's own windows above it. sway centres every
// floating X11 window as it maps it, and again at every configure request
// the window sends (a move or a size), and stacks windows by focus only.
// There the windows a window owns (panels, message boxes, questions, the
// chooser) are moved to the place the program gave them through sway's own
// commands once sway has mapped or re-centred them, and each is raised above
// its owner once, as it first shows. The main window stays where the
// compositor put it: everything else is placed from there.
#pragma once

#include <QRect>

class QWidget;

// Watches the program's windows from now on; where the window manager follows
// the program's requests it does nothing. Called once at start.
void WatchCompositorPlacement();

// The program has just moved or sized `window`, a top-level window of its
// own that shows: where the compositor does not follow, the place is held.
void HoldProgramsPlace(QWidget* window);

// The outer rectangle of a top-level window of the program's: its frame
// geometry, but on sway the window itself. sway draws its borders outside
// the X window and tells X nothing of them, and the toolkit's frame figures
// there still hold the place the program asked for after sway moved it.
QRect OuterGeometry(const QWidget* window);
