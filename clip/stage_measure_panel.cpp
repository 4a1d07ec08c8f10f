#include "clip/stage_measure_panel.h"

#include "core/window_services.h"

StageMeasurePanel* FindMeasurePanel()
{
    return ServicesOf<StageMeasurePanel>(AppWindow::Measure);
}
