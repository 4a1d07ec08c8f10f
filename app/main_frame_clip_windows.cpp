// The frame's side of clip mode's images: the clip windows' opening for the
// stage (app/frame_clip_windows.h), the messages they send the frame, the
// clipboard's bitmap pasted onto the stage, and the clip-range history
// dialog the control panel asks for.
#include "app/main_frame.h"

#include "app/frame_clipboard.h"
#include "app/owned_window.h"
#include "clip/clip_history_dialog.h"
#include "clip/clip_window.h"
#include "clip/continuous_capture_dialog.h"
#include "clip/control_panel.h"
#include "clip/control_panel_messages.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/frame_messages.h"
#include "core/logging.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"
#include "platform/clipboard/clipboard.h"
#include "res/frame_command_ids.h"
#include "res/frame_strings.h"

int CMainFrame::OpenClipWindow(
    BYTE slot, CClipImageSlot* image, CPngTransparency* transparency, const RECT& r)
{
    return m_clipWindows.Open(slot, image, transparency, r);
}

void CMainFrame::RunClipHistory()
{
    if (Held(AppWindow::ClipHistoryDialog))
        return;
    CDlgClipHistory dialog(this);
    RunHeld(m_held, AppWindow::ClipHistoryDialog, dialog);
}

void CMainFrame::OnActivateApp(BOOL active)
{
    if (!active || m_bClosing)
        return;
    // A running continuous capture keeps its window in front of the frame.
    if (CWnd* capture = Held(AppWindow::ContinuousCaptureDialog)) {
        capture->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    // A returning user sees the history's preview on the stage again.
    if (CWnd* history = Held(AppWindow::ClipHistoryDialog))
        history->PostMessage(WM_MOVE);
}

void CMainFrame::PasteClipboardBitmap()
{
    if (!IsClipboardFormatAvailable(CF_BITMAP) || Held(AppWindow::ClipHistoryDialog) ||
        AppSettings.FixSaveArea == 1)
        return;
    // Not while the print dialog shows the present image.
    if (FindWindowW(nullptr, QString::fromUtf16(kPrintDialogTitle)))
        return;
    CDlgViewStage* stage = Find<CDlgViewStage>();
    if (!stage)
        return;
    if (IsSelectionOn())
        Held(AppWindow::ControlPanel)
            ->SendMessage(WM_CLIPCTL_PRESS_METHOD, static_cast<WPARAM>(g_nRangeSelectMethod));
    if (!::OpenClipboard(GetSafeHwnd()))
        return;
    // A picture offered that could not be read comes as no bitmap: the stage
    // tells the user whether it was too large or broken.
    auto* bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    stage->NameRequestedImage(QStringLiteral("clipboard.bmp"));
    SendTyped(stage->GetSafeHwnd(), StageOpenClipboard{.bitmap = bitmap});
    ::CloseClipboard();
}

LRESULT CMainFrame::HandleOpenClipHistory(WPARAM, LPARAM)
{
    RunClipHistory();
    return 0;
}

LRESULT CMainFrame::HandleCloseClipWindow(WPARAM wParam, LPARAM)
{
    CloseHeldWindow(AppWindow::ClipWindow, static_cast<int>(wParam));
    return 0;
}

LRESULT CMainFrame::HandlePasteBitmap(WPARAM, LPARAM)
{
    PasteClipboardBitmap();
    return 0;
}

LRESULT CMainFrame::HandleCopyBitmap(WPARAM wParam, LPARAM lParam)
{
    return CopyBitmapToClipboard(GetSafeHwnd(), Unpack<FrameCopyBitmap>(wParam, lParam).bitmap) ? 1 : 0;
}
