// The batch shrink dialog as the frame runs it: WM_FRAME_STRETCH from the
// multi view runs the dialog modally and answers its result, or 2 while it
// is open already.
#include "app/main_frame.h"

#include "multiview/multi_view_stage.h"

#include "core/frame_messages.h"
#include "multiview/stretch_image_dialog.h"

LRESULT CMainFrame::HandleStretch(WPARAM, LPARAM)
{
    return RunStretchImage();
}

LRESULT CMainFrame::RunStretchImage()
{
    if (Held(AppWindow::StretchDialog))
        return 2;
    // On the stack: the dialog goes only once its loop has returned.
    CDlgStretchImage dialog(Find<CDlgMultiViewStage>(), this);
    return RunHeld(m_held, AppWindow::StretchDialog, dialog);
}
