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

void CMainFrame::OpenExifView()
{
    if (CWnd* window = MakeWindow(AppWindow::ExifWindow))
        window->ShowWindow(SW_SHOW);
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
    m_layout.WidenAfterExif();
    return 1;
}
