#include "windows/parent_mouse_picture.h"

LRESULT CParentMousePicture::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        if (CWnd* parent = GetParent()) {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(&p);
            parent->ScreenToClient(&p);
            parent->SendMessage(message, wParam, MAKELPARAM(p.x, p.y));
        }
    }
    return CStatic::WindowProc(message, wParam, lParam);
}
