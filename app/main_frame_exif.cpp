// The EXIF information window as the frame keeps it: made on the first
// WM_FRAME_SHOW_EXIF, shown, and given the path; closed with
// WM_FRAME_CLOSE_EXIFVIEW. When its docking narrowed the frame, the frame
// returns to its former rectangle as the window goes
// (WM_FRAME_EXIFVIEW_DESTROYED), unless the user resized it meanwhile.
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "core/exif_view_messages.h"
#include "core/frame_messages.h"
#include "multiview/exif_window.h"

#include <utility>

namespace {

bool IsEmptyRect(const RECT& r)
{
    return r.right - r.left == 0 || r.bottom - r.top == 0;
}

}  // namespace

void CMainFrame::OpenExifView()
{
    if (CWnd* window = MakeWindow(AppWindow::ExifWindow))
        window->ShowWindow(SW_SHOW);
}

void CMainFrame::NarrowFrameForExif(const RECT& before, const RECT& after)
{
    m_rcBeforeExif = before;
    ResizeFrameTo(after);
}

void CMainFrame::ResizeFrameTo(const RECT& rect)
{
    MoveFrameTo(rect);
    // The stage follows the frame's new width.
    m_bStageResizePending = 1;
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.right - rect.left, rect.bottom - rect.top));
}

LRESULT CMainFrame::HandleShowExif(WPARAM wParam, LPARAM lParam)
{
    OpenExifView();
    CWnd* exif = Held(AppWindow::ExifWindow);
    const QString* path = Unpack<FrameShowExif>(wParam, lParam).path;
    return exif && path ? SendTyped(exif->GetSafeHwnd(), ExifViewShow{path}) : 0;
}

LRESULT CMainFrame::HandleCloseExifView(WPARAM, LPARAM)
{
    CloseHeldWindow(AppWindow::ExifWindow);
    return 0;
}

LRESULT CMainFrame::HandleExifViewDestroyed(WPARAM, LPARAM)
{
    if (!IsEmptyRect(m_rcBeforeExif))
        ResizeFrameTo(std::exchange(m_rcBeforeExif, RECT{}));
    return 1;
}
