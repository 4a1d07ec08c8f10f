// The rename dialog's message: WM_FRAME_RENAME from the multi view or its
// panel runs it (app/frame_rename.h).
#include "app/main_frame.h"

LRESULT CMainFrame::HandleRename(WPARAM, LPARAM)
{
    // wParam is not read: the dialog takes the mode from the multi view's mode byte.
    return m_rename.Run();
}
