// What a clip window asks of the others: a new one cascades from the
// rectangle the one before it keeps. The clip windows implement it.
#pragma once

#include "platform/types/types.h"

class ClipWindowServices {
public:
    virtual ~ClipWindowServices() = default;

    // The window's rectangle on screen as it last placed itself.
    virtual RECT WindowRectangle() const = 0;
};

// Clip window 0..11; null while it is not open.
ClipWindowServices* FindClipWindow(int index);
