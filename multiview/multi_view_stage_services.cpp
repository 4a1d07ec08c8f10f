// What the stage answers the panel and the folder tree, from its list and
// its scroll state.
#include "multiview/multi_view_stage.h"
#include "multiview/thumbnail_list.h"

QString CDlgMultiViewStage::Folder() const
{
    return m_list->GetFolder();
}

int CDlgMultiViewStage::FileCount() const
{
    return m_list->GetFileCount();
}

int CDlgMultiViewStage::FocusPosition() const
{
    return m_scroll.Focus();
}

int CDlgMultiViewStage::SelectedCount() const
{
    return m_list->GetSelectedCount();
}

bool CDlgMultiViewStage::IsSortReady(int position) const
{
    return m_list->IsSortReady(position) != 0;
}

void CDlgMultiViewStage::SetListOrder(BYTE key, BYTE descending)
{
    m_list->SetSortKey(key);
    m_list->SetDescending(descending);
}
