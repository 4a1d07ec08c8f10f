// The message boxes the multi view shows for what its thumbnail list reports.
#pragma once

#include "multiview/thumbnail_list_notice.h"

// Shows the notice's box; the folder-load notices only while the multi view
// is the program's mode.
void ShowThumbnailListNotice(ThumbnailListNotice notice, int fileCount);
