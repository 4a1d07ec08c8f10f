#include "platform/app/startup_task.h"

#include "platform/x11/desktop_services.h"

#include <fontconfig/fontconfig.h>

void ReadFontConfiguration()
{
    FcInit();
}

void AskWindowManagerForFrames()
{
    FrameExtents extents;
    Desktop().frameExtents.NormalWindowExtents(extents);
}
