#include "app/frame_window_table.h"

#include "app/main_frame.h"
#include "app/mode_bar.h"
#include "clip/capture_chooser.h"
#include "clip/clip_history_dialog.h"
#include "clip/clip_window.h"
#include "clip/color_adjust_dialog.h"
#include "clip/continuous_capture_dialog.h"
#include "clip/control_panel.h"
#include "clip/measure_dialog.h"
#include "clip/sky_window.h"
#include "clip/view_stage.h"
#include "clip/wait_box.h"
#include "clip/work_folder_dialog.h"
#include "clip/zoom_lens.h"
#include "multiview/exif_window.h"
#include "multiview/file_tree_window.h"
#include "multiview/folder_tree_window.h"
#include "multiview/mask_dialog.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/rename_dialog.h"
#include "multiview/stretch_image_dialog.h"
#include "options/exif_clear_settings_dialog.h"
#include "options/exif_display_settings_dialog.h"
#include "options/option_containers.h"
#include "platform/window/owner_body.h"

namespace {

// The window created as the frame's own, or deleted again when it could not be.
template <class Window> CWnd* Created(CMainFrame& frame, Window* window)
{
    if (window->Create(&frame))
        return window;
    delete window;
    return nullptr;
}

template <class Window> CWnd* Make(CMainFrame& frame)
{
    return Created(frame, new Window);
}

template <class Window> CWnd* MakeOwned(CMainFrame& frame)
{
    return Created(frame, new Window(&frame));
}

// A window laid inside the frame as a part of it: the frame's other windows stay above it.
template <CWnd* (*Maker)(CMainFrame&)> CWnd* PartOfFrame(CMainFrame& frame)
{
    CWnd* made = Maker(frame);
    if (made)
        MarkAsPartOfOwnerBody(made->GetSafeHwnd());
    return made;
}

CWnd* MakeSkyWindow(CMainFrame& frame)
{
    return Created(frame, new CDlgSkyWindow(&frame, [&frame] { return frame.Layout().WorkArea().Rect(); }));
}

CWnd* MakeMultiViewStage(CMainFrame& frame)
{
    auto* stage = new CDlgMultiViewStage(&frame);
    stage->SetPanelState(frame.Find<CDlgMultiControlWindow>());
    return Created(frame, stage);
}

CWnd* MakeExifWindow(CMainFrame& frame)
{
    auto* window = new CDlgViewExifInfo(&frame,
        [&frame](const RECT& before, const RECT& after) { frame.Layout().NarrowForExif(before, after); });
    if (!Created(frame, window))
        return nullptr;
    // While the display settings are open the window does not raise the stage.
    window->SetSettingsDialogQuery([&frame] { return frame.Find<CDlgOpOptionExif>() != nullptr; });
    return window;
}

// A modal dialog cancelled as by its user, so that it stores what it should;
// its run lets go of it.
template <AppWindow Kind> void CancelRun(CMainFrame& frame, int)
{
    if (CWnd* dialog = frame.Held(Kind))
        dialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// A modal dialog whose running work stops first (as by its stop button).
template <class Dialog> void EndRunForFrameClose(CMainFrame& frame, int)
{
    if (Dialog* dialog = frame.Find<Dialog>())
        dialog->EndForFrameClose();
}

// The option sheets and settings dialogs end only with their own runs.
void LeftToItsRun(CMainFrame&, int)
{
}

// The zoom lens closes first: it paints from the stage's lens buffer.
// The clip windows close next: they paint from the stage's clip-image store.
// A row without a maker is made by its window's open or run.
constexpr FrameWindowRow kRows[] = {
    {AppWindow::ZoomLens, CDlgZoomLens::IDD, 1, nullptr, nullptr},
    {AppWindow::ClipWindow, CDlgClipWindow::IDD, kClipWindowCount, nullptr, nullptr},
    {AppWindow::ClipHistoryDialog, CDlgClipHistory::IDD, 1, nullptr, CancelRun<AppWindow::ClipHistoryDialog>},
    {AppWindow::ViewStage, CDlgViewStage::IDD, 1, PartOfFrame<Make<CDlgViewStage>>, nullptr},
    {AppWindow::ControlPanel, CDlgControlWindow::IDD, 1, PartOfFrame<Make<CDlgControlWindow>>, nullptr},
    {AppWindow::FileTree, CDlgTreeFileWindow::IDD, 1, MakeOwned<CDlgTreeFileWindow>, nullptr},
    {AppWindow::FolderTree, CDlgTreeFolderWindow::IDD, 1, MakeOwned<CDlgTreeFolderWindow>, nullptr},
    {AppWindow::OverviewWindow, CDlgSkyWindow::IDD, 1, MakeSkyWindow,
        [](CMainFrame& frame, int) { frame.CloseSkyWindow(); }},
    {AppWindow::WaitBox, CDlgWaitOperateMsg::IDD, 1, nullptr,
        [](CMainFrame& frame, int) { frame.CloseWaitBox(); }},
    {AppWindow::CaptureChooser, CDlgChoicedCaptureWindow::IDD, 1, Make<CDlgChoicedCaptureWindow>,
        [](CMainFrame& frame, int) { frame.Chooser().Close(); }},
    {AppWindow::ColorAdjust, CDlgContrast::IDD, 1, MakeOwned<CDlgContrast>, nullptr},
    // The mask settings work on the multi view's data: they end before it.
    {AppWindow::MaskDialog, CDlgMaskThumbnailWindow::IDD, 1, nullptr, CancelRun<AppWindow::MaskDialog>},
    {AppWindow::RenameDialog, CDlgChangeFileName::IDD, 1, nullptr, CancelRun<AppWindow::RenameDialog>},
    {AppWindow::StretchDialog, CDlgStretchImage::IDD, 1, nullptr, EndRunForFrameClose<CDlgStretchImage>},
    {AppWindow::MultiViewPanel, CDlgMultiControlWindow::IDD, 1, PartOfFrame<Make<CDlgMultiControlWindow>>,
        [](CMainFrame& frame, int) { frame.CloseMultiControlWindow(); }},
    {AppWindow::MultiViewStage, CDlgMultiViewStage::IDD, 1, PartOfFrame<MakeMultiViewStage>, nullptr},
    {AppWindow::ModeBar, CDlgModeChoice::IDD, 1, PartOfFrame<MakeOwned<CDlgModeChoice>>, nullptr},
    // The EXIF window after the multi view: its end moves the frame back
    // to where it stood before the window docked, with no stage left to fit.
    {AppWindow::ExifWindow, CDlgViewExifInfo::IDD, 1, MakeExifWindow, nullptr},
    {AppWindow::WorkFolderDialog, CDlgWorkFolder::IDD, 1, nullptr, CancelRun<AppWindow::WorkFolderDialog>},
    {AppWindow::Measure, CDlgMeasure::IDD, 1, PartOfFrame<Make<CDlgMeasure>>,
        [](CMainFrame& frame, int) { frame.CloseMeasureWindow(); }},
    {AppWindow::ContinuousCaptureDialog, CDlgContinueCapture::IDD, 1, nullptr,
        EndRunForFrameClose<CDlgContinueCapture>},
    {AppWindow::ExifDisplaySettings, CDlgOpOptionExif::IDD, 1, nullptr, LeftToItsRun},
    {AppWindow::ExifClearSettings, CDlgOpOptionExifClear::IDD, 1, nullptr, LeftToItsRun},
    {AppWindow::ClipModeOptions, CDlgOpOptionContainer::IDD, 1, nullptr, LeftToItsRun},
    {AppWindow::MultiViewOptions, CDlgOpOptionContainerB::IDD, 1, nullptr, LeftToItsRun},
};

}  // namespace

std::span<const FrameWindowRow> FrameWindowTable()
{
    return kRows;
}

const FrameWindowRow* FindFrameWindowRow(std::span<const FrameWindowRow> rows, AppWindow kind)
{
    for (const FrameWindowRow& row : rows)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

AppWindow FrameWindowKindOf(UINT templateId)
{
    for (const FrameWindowRow& row : kRows)
        if (row.templateId == templateId)
            return row.kind;
    return AppWindow::MainFrame;
}
