// The mode bar as the frame keeps it: made at the first show before the
// panels, whose placement reads its height, shown and never hidden; closed
// as the frame ends.
#include "app/main_frame.h"

#include "app/mode_bar.h"
#include "app/owned_window.h"
#include "core/logging.h"

void CMainFrame::OpenModeChoice()
{
    // The bar closes only as the frame ends.
    if (CWnd* bar = MakeWindow(AppWindow::ModeBar))
        bar->ShowWindow(SW_SHOW);
}
