#pragma once

#include <QIcon>
#include <QImage>

// A picture as the icon of a button, a toolbar button or a list row. The
// toolkit keeps every size and state it draws of an icon in its pixmap cache
// under that icon's own key, so an icon made anew for a picture it has drawn
// before (a toolbar built again on a mode change, the buttons of each new clip
// window, a tree row at every paint) adds another set of copies to the cache
// each time. Pictures of the same pixels get the same icon. UI thread only.
QIcon PictureIcon(const QImage& picture);

// How many distinct pictures have an icon kept (for tests).
int KeptPictureIconCount();
