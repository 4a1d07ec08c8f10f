// The keys of the multi view. The application offers every key to the stage
// first; while the stage's window has the focus the keys (stage_keys.h) take
// theirs. And the panel's readouts of a file.
#include "multiview/multi_view_stage.h"

#include "core/app_state.h"
#include "core/app_state_queries.h"
#include "core/multi_control_messages.h"
#include "core/multi_view_messages.h"
#include "multiview/thumbnail_list.h"
#include "platform/app/message_pump.h"
#include "platform/controls/controls.h"
#include "platform/window/input_keys.h"

namespace {

// Text typed into an edit field or a combo box stays the field's.
bool IsTextInput(HWND target)
{
    CWnd* w = CWnd::FromHandle(target);
    return dynamic_cast<CEdit*>(w) != nullptr || dynamic_cast<CComboBox*>(w) != nullptr;
}

}  // namespace

BOOL CDlgMultiViewStage::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN || GetAppState().AppMode() != 2 || !GetSafeHwnd())
        return CDialog::PreTranslateMessage(msg);
    // Keys of the other windows are offered here too: the multi view's keys
    // are its own only while its window has the focus (not a message box's
    // Enter, not the panel's Delete).
    if (GetRootWindow(msg->hwnd) != GetSafeHwnd())
        return FALSE;
    if (IsExifWindowForeground() || IsMaskWindowOpen() || IsTextInput(msg->hwnd))
        return FALSE;
    if (m_keys.OnKey(static_cast<UINT>(msg->wParam)))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CDlgMultiViewStage::SendFocusFileInfo()
{
    const int focus = m_scroll.Focus();
    SendFileInfo(focus >= 0 ? m_list->GetSortIndex(focus) : kNoFileIndex);
}

void CDlgMultiViewStage::SendFileInfo(WORD file)
{
    if (file == kNoFileIndex || file >= m_list->GetFileCount()) {
        SendTyped(PanelWindow(), MultiPanelFileText{});
        SendTyped(PanelWindow(), MultiPanelFileSize{});
        return;
    }
    const QString name = m_list->GetFileName(file);
    const QString date = m_list->GetDateText(file);
    // A placeholder's size is not the picture's: only a real thumbnail
    // knows the image's size.
    const CSize image = m_list->GetImageSize(file);
    const SIZE size{image.cx, image.cy};
    const bool sizeKnown = m_list->GetThumbnailState(file).thumbnail == 1;
    SendTyped(PanelWindow(), MultiPanelFileText{&name, &date});
    SendTyped(PanelWindow(), MultiPanelFileSize{m_list->GetFileSize(file), sizeKnown ? &size : nullptr});
}
