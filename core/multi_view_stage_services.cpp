#include "core/multi_view_stage_services.h"

#include "core/window_services.h"

MultiViewStageServices* FindMultiViewStage()
{
    return ServicesOf<MultiViewStageServices>(AppWindow::MultiViewStage);
}
