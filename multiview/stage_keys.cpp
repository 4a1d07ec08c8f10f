#include "multiview/stage_keys.h"

#include "core/multi_control_messages.h"
#include "core/multi_view_messages.h"
#include "core/settings/app_settings.h"
#include "multiview/stage_keys_host.h"
#include "multiview/thumb_grid_layout.h"
#include "multiview/thumb_scroll_state.h"
#include "multiview/thumbnail_list.h"
#include "platform/window/input_keys.h"
#include "platform/window/window.h"
#include "res/dialog_279_multi_control.h"

namespace {

constexpr ULONGLONG kPageKeyGapMs = 1000;
constexpr short kWheelNotch = 120;

}  // namespace

CStageKeys::CStageKeys(CWnd& window, CThumbnailList& list, const CThumbGridLayout& layout,
    CThumbScrollState& scroll, StageKeysHost& host)
    : m_window(window), m_list(list), m_layout(layout), m_scroll(scroll), m_host(host)
{
}

BOOL CStageKeys::OnKey(UINT key)
{
    const int focus = m_scroll.Focus();
    const HWND panel = m_host.PanelWindow();
    switch (key) {
    case VK_DELETE:
        if (!m_host.IsDeleting() && m_list.IsSortReady(focus) && panel)
            ::PostMessage(panel, WM_COMMAND, MAKEWPARAM(IDC_MULTICTL_DELETE, 0));
        return TRUE;
    case VK_RETURN:
        if (AppSettings.Edit_Enter_Key == 1 && focus != -1)
            m_window.PostMessage(WM_MULTI_OPEN_IN_CLIP_MODE, static_cast<WPARAM>(focus));
        return TRUE;
    case '1':
        if (panel)
            ::SendMessage(panel, WM_COMMAND, MAKEWPARAM(IDC_MULTICTL_GRID_VIEW, 0));
        return TRUE;
    case '2':
        if (panel)
            ::SendMessage(panel, WM_COMMAND, MAKEWPARAM(IDC_MULTICTL_PREVIEW_VIEW, 0));
        return TRUE;
    case 'C':
        if (GetKeyState(VK_CONTROL) < 0 && focus != -1) {
            m_window.PostMessage(WM_MULTI_COPY_PICTURE, static_cast<WPARAM>(focus));
            return TRUE;
        }
        break;
    default:
        break;
    }

    if (m_host.ViewMode() == kMultiViewPreview) {
        OnPreviewKey(key);
        return TRUE;  // the preview takes every key
    }

    // A key repeating while the page is still being painted waits.
    const bool loading = m_list.GetLoadState() == kThumbLoadRunning;
    if (m_host.IsPainting() && !(loading && GetTickCount64() - m_lastPageKeyMs > kPageKeyGapMs))
        return FALSE;
    if (key == VK_PRIOR || key == VK_NEXT) {
        const RECT grid = m_host.GridOnScreen();
        const short delta = key == VK_PRIOR ? kWheelNotch : -kWheelNotch;
        m_window.PostMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)),
            MAKELPARAM((grid.left + grid.right) / 2, (grid.top + grid.bottom) / 2));
        return TRUE;
    }
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT) {
        OnArrowKey(key);
        return TRUE;
    }
    return FALSE;
}

void CStageKeys::OnPreviewKey(UINT key)
{
    int step = 0;
    if (key == VK_SPACE || key == VK_RIGHT)
        step = 1;
    else if (key == VK_LEFT || key == 'B' || key == 'V')
        step = -1;
    if (step == 0)
        return;
    m_list.ClearSelection();
    m_host.OnRequestMultiViewPageChange(step);
    m_list.SetSelection(m_scroll.Focus(), 1);
    m_host.SendFocusFileInfo();
    m_window.SetFocus();
}

void CStageKeys::OnArrowKey(UINT key)
{
    m_list.ClearSelection();
    int columns = 0;
    int rows = 0;
    m_layout.GetGridSize(m_host.ViewMode(), &columns, &rows);
    const int moved = m_scroll.MoveFocusByKey(key, rows);
    if (moved == 1 && m_scroll.ScrollForKey(key, rows)) {
        m_lastPageKeyMs = GetTickCount64();
        if (m_list.GetLoadState() == kThumbLoadRunning)
            m_host.StartPageLoad();
        m_list.SetSelection(m_scroll.Focus(), 1);
        m_host.RenderWithPageCheck(true, 0, 0);
    } else {
        if (moved == 0)
            m_lastPageKeyMs = 0;
        m_list.SetSelection(m_scroll.Focus(), 1);
        m_host.RedrawFocusAndSelection();
        m_host.DrawHeader();
    }
    m_host.SendFocusFileInfo();
}
