#include "app/frame_message_table.h"

#include "app/main_frame.h"
#include "core/frame_messages.h"

std::span<const FrameMessageRow> CMainFrame::MessageTable()
{
    static constexpr FrameMessageRow kRows[] = {
        // The stage and its image.
        {WM_DROPFILES, &CMainFrame::HandleDroppedFiles},
        {WM_FRAME_COPY_TEXT, &CMainFrame::HandleCopyText},
        {WM_FRAME_SYNC_TREE, &CMainFrame::HandleSyncTree},
        // The control panel.
        {WM_FRAME_STATUS_GUIDE, &CMainFrame::HandleStatusGuide},
        {WM_FRAME_STATUS_MULTI, &CMainFrame::HandleStatusMulti},
        {WM_FRAME_CONTINUE_CAPTURE, &CMainFrame::HandleContinueCapture},
        // The capture-window chooser.
        {WM_FRAME_CLOSE_CAPTURELIST, &CMainFrame::HandleChooserClosed},
        {WM_FRAME_HOVER_CAPTURE, &CMainFrame::HandleChooserButtonHover},
        // The clip windows.
        {WM_FRAME_OPEN_CLIP_HISTORY, &CMainFrame::HandleOpenClipHistory},
        {WM_FRAME_CLOSE_CLIPWINDOW, &CMainFrame::HandleCloseClipWindow},
        {WM_FRAME_PASTE_BITMAP, &CMainFrame::HandlePasteBitmap},
        {WM_FRAME_COPY_BITMAP, &CMainFrame::HandleCopyBitmap},
        // The colour adjustment, the overview, the measure panel, the zoom lens.
        {WM_FRAME_CLOSE_CONTRAST, &CMainFrame::HandleCloseContrast},
        {WM_FRAME_CANCEL_CONTRAST, &CMainFrame::HandleCancelContrast},
        {WM_FRAME_OPEN_SKY, &CMainFrame::HandleOpenSky},
        {WM_FRAME_CLOSE_SKY, &CMainFrame::HandleCloseSky},
        {WM_FRAME_CLOSE_MEASURE, &CMainFrame::HandleCloseMeasure},
        {WM_FRAME_ZOOMLENS_CLICK, &CMainFrame::HandleZoomLensClick},
        // The multi view's dialogs and windows.
        {WM_FRAME_RENAME, &CMainFrame::HandleRename},
        {WM_FRAME_STRETCH, &CMainFrame::HandleStretch},
        {WM_FRAME_SHOW_EXIF, &CMainFrame::HandleShowExif},
        {WM_FRAME_CLOSE_EXIFVIEW, &CMainFrame::HandleCloseExifView},
        {WM_FRAME_EXIFVIEW_DESTROYED, &CMainFrame::HandleExifViewDestroyed},
        {WM_FRAME_CLOSE_TREEFILE, &CMainFrame::HandleCloseTreeFile},
        {WM_FRAME_CLOSE_TREEFOLDER, &CMainFrame::HandleCloseTreeFolder},
    };
    return kRows;
}

const FrameMessageRow* FindFrameMessage(std::span<const FrameMessageRow> rows, UINT message)
{
    for (const FrameMessageRow& row : rows)
        if (row.message == message)
            return &row;
    return nullptr;
}
