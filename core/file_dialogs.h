// The folder picker.
#pragma once

#include "platform/types/hwnd.h"

#include <QString>

// Opens on the folder the path names; 1 with the chosen folder in path, 0
// when cancelled and 2 when the chosen folder's path has 260 characters or
// more (path empty in both cases).
int BrowseForFolder(HWND owner, QString& path, const QString& title);
