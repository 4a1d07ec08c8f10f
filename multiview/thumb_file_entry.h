// One file of the multi view's list: what the folder listing and the
// thumbnail decoder tell of it.
#pragma once

#include "platform/types/types.h"

#include <QString>

struct ThumbFileEntry {
    QString name;
    SYSTEMTIME time;
    QString dateText;
    DWORD size = 0;
    DWORD imageWidth = 0;
    DWORD imageHeight = 0;
};
