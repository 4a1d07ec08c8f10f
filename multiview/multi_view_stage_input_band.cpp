// What the rubber band (stage_band_selection.h) asks of the stage, and the
// drag of the selection out of the stage as a list of files.
#include "multiview/multi_view_stage.h"

#include "core/multi_view_messages.h"
#include "platform/app/message_pump.h"
#include "platform/dragdrop/file_drag.h"

RECT CDlgMultiViewStage::GridOnScreen() const
{
    RECT grid = m_rcGrid;
    ClientToScreen(&grid);
    return grid;
}

void CDlgMultiViewStage::RedrawFrames(int cell)
{
    SendMessage(WM_MULTI_REDRAW_FRAMES, static_cast<WPARAM>(cell));
}

void CDlgMultiViewStage::DragOutSelection()
{
    // The files of the selection in display order; a selected position
    // without a file makes no list at all.
    const std::optional<QStringList> paths = SelectedFilePaths();
    if (!paths || paths->isEmpty())
        return;
    // Our own drag must not come back as a drop.
    DragAcceptFiles(FALSE);
    DoDragDropFiles(GetSafeHwnd(), *paths, DROPEFFECT_COPY);
    DragAcceptFiles(TRUE);
    // The input that waited behind the drag is not acted on.
    FlushMessages(WM_MOUSEFIRST, WM_MOUSEWHEEL);
    FlushMessages(WM_KEYDOWN, WM_KEYUP);
}
