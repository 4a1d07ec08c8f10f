// Files dropped on the stage go to the drop copy (stage_drop_copy.h); here
// is what it asks of the stage: the "中止" button in the scroll row.
#include "multiview/multi_view_stage.h"

namespace {

constexpr int kAbortButtonWidth = 40;
constexpr int kAbortButtonRoom = 45;

}  // namespace

void CDlgMultiViewStage::OnDropFiles(HDROP__* drop)
{
    m_dropCopy.OnDropFiles(drop);
}

void CDlgMultiViewStage::StopFileOperations()
{
    m_dropCopy.Stop();
}

void CDlgMultiViewStage::ShowAbortButton(bool show)
{
    CWnd* button = GetDlgItem(IDC_MULTI_COPY_ABORT);
    CWnd* row = GetDlgItem(IDC_MULTI_SCROLL_ROW);
    if (show) {
        m_rcAbortButton = RECT{m_rcScrollRow.right - kAbortButtonWidth, m_rcScrollRow.top - 3,
            m_rcScrollRow.right, m_rcScrollRow.bottom + 3};
        m_rcScrollRow.right -= kAbortButtonRoom;
        if (button) {
            button->MoveWindow(&m_rcAbortButton);
            button->ShowWindow(SW_SHOW);
        }
    } else {
        m_rcScrollRow.right += kAbortButtonRoom;
        if (button)
            button->ShowWindow(SW_HIDE);
    }
    if (row)
        row->MoveWindow(&m_rcScrollRow);
}
