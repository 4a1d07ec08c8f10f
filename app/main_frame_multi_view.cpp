// The multi view as the frame keeps it: its panel and its stage, made on the
// first switch to the multi view (the panel first: the stage reads the
// panel's state from its making on) and kept to the end of the run.
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "core/frame_messages.h"
#include "core/logging.h"
#include "multiview/multi_control_window.h"
#include "multiview/multi_view_stage.h"
#include "multiview/thumbnail_loaders.h"

void CMainFrame::OpenMultiControlWindow()
{
    if (CWnd* panel = MakeWindow(AppWindow::MultiViewPanel))
        panel->ShowWindow(SW_SHOW);
}

void CMainFrame::CloseMultiControlWindow()
{
    // The stage reads the panel's state: it lets go of the panel first.
    if (CDlgMultiViewStage* stage = Find<CDlgMultiViewStage>())
        stage->SetPanelState(nullptr);
    CloseHeldWindow(AppWindow::MultiViewPanel);
}

void CMainFrame::OpenMultiViewStage()
{
    if (CWnd* stage = MakeWindow(AppWindow::MultiViewStage))
        stage->ShowWindow(SW_SHOW);
}

void CMainFrame::StopMultiViewWorkers()
{
    CDlgMultiViewStage* stage = Find<CDlgMultiViewStage>();
    if (!stage || !stage->GetSafeHwnd())
        return;
    // A drop copy stops before its next file (a pending question answers
    // "stop") and is waited for before the stage goes.
    stage->StopFileOperations();
    stage->Loaders().StopWorkerThreads(true, true);
}
