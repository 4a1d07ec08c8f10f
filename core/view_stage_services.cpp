#include "core/view_stage_services.h"

#include "core/window_services.h"

ViewStageServices* FindViewStage()
{
    return ServicesOf<ViewStageServices>(AppWindow::ViewStage);
}
