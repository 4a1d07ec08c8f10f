// The preview of the chosen row in the view stage: sent when a row is chosen
// and when the dialog shows; repeated when the dialog moves (the frame posts
// a move when the application is active again, after other windows may have
// drawn over the stage).
#include "clip/clip_history_dialog.h"

#include "clip/clip_history_rules.h"
#include "clip/stage_messages.h"
#include "core/app_state.h"
#include "core/view_stage_services.h"
#include "platform/window/frame_work_area.h"

HWND CDlgClipHistory::StageWindow()
{
    return GetAppState().Window(AppWindow::ViewStage);
}

HWND CDlgClipHistory::PanelWindow()
{
    return GetAppState().Window(AppWindow::ControlPanel);
}

std::optional<SIZE> CDlgClipHistory::StageImageSize() const
{
    const ViewStageServices* stage = FindViewStage();
    if (!stage || !stage->HasImage())
        return std::nullopt;
    return stage->LaidOutImageSize();
}

void CDlgClipHistory::PreviewRow(int row)
{
    RECT r = m_rows[row];
    SendTyped(StageWindow(), StageViewFixArea{&r});
}

void CDlgClipHistory::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    m_shown = true;
    if (m_selected >= 0) {
        PreviewRow(m_selected);
        PlaceBesidePreview(m_rows[m_selected]);
    }
}

void CDlgClipHistory::PlaceBesidePreview(const RECT& row)
{
    // Centred over the frame, the dialog would hide the range it previews.
    const ViewStageServices* stage = FindViewStage();
    if (!stage || !stage->HasImage())
        return;
    const RECT preview = stage->ImageRectOnScreen(row);
    RECT stageRect{}, own{};
    ::GetWindowRect(StageWindow(), &stageRect);
    GetWindowRect(&own);
    const SIZE size{own.right - own.left, own.bottom - own.top};
    const POINT at = PlaceClipHistoryDialog(size, preview, stageRect, QueryAvailableScreenRect());
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgClipHistory::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    if (!m_shown || m_closing)
        return;
    if (m_selected < 0)
        ::PostMessage(StageWindow(), WM_STAGE_RENDER, 0, 0);
    else if (CWnd* button = GetDlgItem(ClipHistorySelectId(m_selected)))
        ::PostMessage(button->GetSafeHwnd(), BM_CLICK, 0, 0);
}
