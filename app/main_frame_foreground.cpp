// Window control the windows ask of the frame (FrameServices): another
// window brought to the front, the frame minimised and restored.
#include "app/main_frame.h"

#include "platform/app/message_pump.h"
#include "platform/x11/desktop_services.h"

#include <chrono>
#include <thread>

int CMainFrame::ForceForegroundWindow(HWND target)
{
    CWnd* own = CWnd::FromHandle(target);
    const auto activate = [&] {
        if (own)
            own->SetForegroundWindow();
        else
            Desktop().control.Activate(target);
    };
    activate();
    if (own)
        own->BringWindowToTop();
    else
        Desktop().control.Raise(target);
    if (own && own->IsIconic())
        own->ShowWindow(SW_RESTORE);
    else if (!own) {
        DesktopWindowInfo info;
        if (Desktop().windows.QueryWindow(target, kQueryState, info) && info.minimized)
            Desktop().control.Restore(target);
    }
    if (g_nWindowsVersion < 0x600)
        return 1;
    // A window that never takes the focus (by its hints) is in front once it
    // is raised above the others: the desktop will never name it active.
    const auto inFront = [&] {
        return ::GetForegroundWindow() == target || (!own && Desktop().control.InFrontRefusingFocus(target));
    };
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (inFront()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return 1;
        }
        activate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        PumpMessages();
    }
    RestoreFrame();
    return 0;
}

void CMainFrame::MinimizeFrame()
{
    ShowWindow(SW_MINIMIZE);
}

void CMainFrame::RestoreFrame()
{
    m_bRestoring = 1;
    ShowWindow(SW_RESTORE);
    m_bRestoring = 0;
}
