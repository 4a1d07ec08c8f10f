#include "core/clip_window_services.h"

#include "core/window_services.h"

ClipWindowServices* FindClipWindow(int index)
{
    return ServicesOf<ClipWindowServices>(GetAppState().ClipWindow(index));
}
