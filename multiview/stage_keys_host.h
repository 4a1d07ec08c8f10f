// What the keys of the multi view ask of the stage: its state (view mode,
// a deletion or a page paint running), where the grid lies on the screen,
// the panel, paging and loading the page, and redrawing.
#pragma once

#include "platform/types/hwnd.h"
#include "platform/types/types.h"

class StageKeysHost {
public:
    virtual ~StageKeysHost() = default;
    // kMultiViewGrid or kMultiViewPreview.
    virtual int ViewMode() const = 0;
    // A deletion is under way (its question may be open).
    virtual bool IsDeleting() const = 0;
    // The page is still being painted cell by cell.
    virtual bool IsPainting() const = 0;
    // The grid's rectangle in screen coordinates.
    virtual RECT GridOnScreen() const = 0;
    // The panel, which takes the keys' commands; null while there is none.
    virtual HWND PanelWindow() const = 0;
    // Pages by n positions (positive: forward).
    virtual void OnRequestMultiViewPageChange(int n) = 0;
    // Loads the visible page first while thumbnails load.
    virtual void StartPageLoad() = 0;
    // Renders the page; pageCheck moves the loaded window first (columns and
    // rows: 0 keeps the visible range).
    virtual void RenderWithPageCheck(bool pageCheck, int columns, int rows) = 0;
    virtual void RedrawFocusAndSelection() = 0;
    virtual void DrawHeader() = 0;
    // The panel's readouts show the focus file.
    virtual void SendFocusFileInfo() = 0;
};
