// What the thumbnail list reports for the person to be told. The list holds
// data and shows no dialogs: its owner turns each notice into a message box
// (ShowThumbnailListNotice), at the moment the list reports it and on the
// thread that reports it.
#pragma once

#include <functional>

enum class ThumbnailListNotice {
    LowMemory,        // the free memory may not hold every thumbnail
    TooManyFiles,     // the folder holds more files than the list takes
    FolderNoMemory,   // a folder load could not make its arrays
    FolderNoImages,   // a folder load found no image file
    NoMemory,         // new thumbnail arrays could not be made
    NoImages,         // new thumbnail arrays have no file to hold
    SomeFilesFailed,  // a range load ended with files still missing
};

// fileCount is the folder's count for TooManyFiles, 0 otherwise.
using ThumbnailListNoticeHandler = std::function<void(ThumbnailListNotice notice, int fileCount)>;
