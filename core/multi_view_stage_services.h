// What the multi-view panel and the folder tree ask of the multi-view stage:
// its folder and files, the focus, the selection and the list's order. The
// stage implements it.
#pragma once

#include "platform/types/types.h"

#include <QString>

class MultiViewStageServices {
public:
    virtual ~MultiViewStageServices() = default;

    // The folder the list shows and how many files it holds.
    virtual QString Folder() const = 0;
    virtual int FileCount() const = 0;
    // The focus's position in the shown order, -1 for none.
    virtual int FocusPosition() const = 0;
    virtual void SetFocusPosition(int position) = 0;
    virtual int SelectedCount() const = 0;
    // The file at the position has its sort key read.
    virtual bool IsSortReady(int position) const = 0;
    // The list's sort key and direction (1 descending).
    virtual void SetListOrder(BYTE key, BYTE descending) = 0;
};

// The open multi-view stage; null while there is none.
MultiViewStageServices* FindMultiViewStage();
