#include "core/control_panel_services.h"

#include "core/window_services.h"

ControlPanelServices* FindControlPanel()
{
    return ServicesOf<ControlPanelServices>(AppWindow::ControlPanel);
}
