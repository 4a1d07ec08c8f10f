// What the loading asks of the multi-view stage: the view mode and the panel,
// whether the loaders may run, and the drawing that follows the loading (the
// page, the frames, the header, the scroll row and the panel's readouts).
#pragma once

#include "platform/types/hwnd.h"
#include "platform/types/types.h"

class MultiViewPanelState;

class StageLoadingHost {
public:
    virtual ~StageLoadingHost() = default;
    // kMultiViewGrid or kMultiViewPreview.
    virtual int ViewMode() const = 0;
    // The panel's state and window; null while there is no panel.
    virtual MultiViewPanelState* Panel() const = 0;
    virtual HWND PanelWindow() const = 0;
    // Whether the loaders may run now (the panel's display state).
    virtual bool IsLoadAllowed() const = 0;
    // The cells of one page.
    virtual int PageCells() const = 0;
    // Renders the page; pageCheck moves the loaded window first; columns and
    // rows (non-zero) re-centre the visible range on the focus before.
    virtual void RenderWithPageCheck(bool pageCheck, int columns, int rows) = 0;
    virtual void RenderPage() = 0;
    // The page the page loader has loaded, painted through the back buffer.
    virtual void PaintLoadedPage() = 0;
    // The stage, cleared: the page paint stopped, then drawn empty while the
    // back buffer is off.
    virtual void StopPagePaint() = 0;
    virtual void UseBackBuffer(bool use) = 0;
    virtual void DrawHeader() = 0;
    virtual void DrawScrollRow() = 0;
    virtual void DrawCellFrames() = 0;
    // The hover and focus frames forget where they were drawn.
    virtual void ResetFrames() = 0;
    // The panel's readouts of one file (kNoFileIndex: dashes).
    virtual void SendFileInfo(WORD file) = 0;
    // A new folder may warn of low memory again.
    virtual void ForgetLowMemoryWarning() = 0;
};
