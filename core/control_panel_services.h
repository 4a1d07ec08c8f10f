// What the clip windows ask of the control panel: the rectangle it placed
// itself in. The panel implements it.
#pragma once

#include "platform/types/types.h"

class ControlPanelServices {
public:
    virtual ~ControlPanelServices() = default;

    virtual RECT Placement() const = 0;
};

// The open control panel; null while there is none.
ControlPanelServices* FindControlPanel();
