#include "app/frame_windows.h"

int FrameWindows::CountOf(AppWindow kind)
{
    return kind == AppWindow::ClipWindow ? kClipWindowCount : 1;
}

bool FrameWindows::IsPlace(AppWindow kind, int index)
{
    const int k = static_cast<int>(kind);
    return k >= 0 && k < kKinds && index >= 0 && index < CountOf(kind);
}

CWnd* FrameWindows::At(AppWindow kind, int index) const
{
    return IsPlace(kind, index) ? m_places[static_cast<int>(kind)][index] : nullptr;
}

void FrameWindows::Hold(AppWindow kind, int index, CWnd* window)
{
    if (IsPlace(kind, index))
        m_places[static_cast<int>(kind)][index] = window;
}

CWnd* FrameWindows::Release(AppWindow kind, int index)
{
    CWnd* window = At(kind, index);
    Hold(kind, index, nullptr);
    return window;
}
