// Continuous capture as the frame runs it (WM_FRAME_CONTINUE_CAPTURE): the
// multi view stops loading, the clip windows, the file tree and the colour
// adjustment close, then the dialog runs modally while the frame keeps its
// pointer (the frame raises it when the program becomes active again,
// app/main_frame_clip_windows.cpp). The stage keeps its picture: a run hides
// the stage, and only a run that completes gives it the last file taken, so
// opening the dialog and leaving it loses nothing.
#include "app/main_frame.h"

#include "app/mode_bar.h"
#include "clip/continuous_capture_dialog.h"
#include "core/frame_messages.h"
#include "core/multi_view_messages.h"

LRESULT CMainFrame::RunContinueCapture()
{
    if (Held(AppWindow::ContinuousCaptureDialog))
        return 0;
    if (Window(AppWindow::ModeBar) && Window(AppWindow::MultiViewPanel))
        ::SendMessage(Window(AppWindow::MultiViewStage), WM_MULTI_STOP_LOAD);
    m_clipWindows.CloseAll();
    SendMessage(WM_FRAME_CLOSE_TREEFILE);
    SendMessage(WM_FRAME_CLOSE_CONTRAST);
    // On the stack: the dialog goes only once its loop, and every handler
    // running inside it (a run's whole start), has returned.
    CDlgContinueCapture dialog(this);
    RunHeld(m_held, AppWindow::ContinuousCaptureDialog, dialog);
    return 1;
}

bool CMainFrame::IsMultiViewInProgram() const
{
    return ::IsMultiViewInProgram();
}
