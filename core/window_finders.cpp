// The finders of the windows' narrow interfaces: each asks the window the app
// state names (null while it is not open). They live apart from their
// interfaces so that a caller of an interface need not include the window layer.
#include "core/clip_window_services.h"
#include "core/control_panel_services.h"
#include "core/multi_view_stage_services.h"
#include "core/view_stage_services.h"
#include "core/window_services.h"

ViewStageServices* FindViewStage()
{
    return ServicesOf<ViewStageServices>(AppWindow::ViewStage);
}

MultiViewStageServices* FindMultiViewStage()
{
    return ServicesOf<MultiViewStageServices>(AppWindow::MultiViewStage);
}

ControlPanelServices* FindControlPanel()
{
    return ServicesOf<ControlPanelServices>(AppWindow::ControlPanel);
}

ClipWindowServices* FindClipWindow(int index)
{
    return ServicesOf<ClipWindowServices>(GetAppState().ClipWindow(index));
}
