// What the panel asks of the real multi-view stage and its list.
#include "multiview/multi_control_window.h"

#include "core/app_state.h"
#include "core/multi_view_globals.h"
#include "multiview/multi_view_stage.h"
#include "multiview/thumb_load_control.h"
#include "multiview/thumbnail_list.h"

HWND CDlgMultiControlWindow::StageWindow() const
{
    return GetAppState().Window(AppWindow::MultiViewStage);
}

bool CDlgMultiControlWindow::IsStageVisible() const
{
    const HWND stage = StageWindow();
    return stage && GetAppState().IsWindowVisible(stage);
}

QString CDlgMultiControlWindow::StageFolder() const
{
    const MultiViewStageServices* stage = FindMultiViewStage();
    return stage ? stage->Folder() : QString();
}

int CDlgMultiControlWindow::StageFileCount() const
{
    const MultiViewStageServices* stage = FindMultiViewStage();
    return stage ? stage->FileCount() : 0;
}

int CDlgMultiControlWindow::StageFocus() const
{
    const MultiViewStageServices* stage = FindMultiViewStage();
    return stage ? stage->FocusPosition() : -1;
}

void CDlgMultiControlWindow::SetStageFocus(int position)
{
    if (MultiViewStageServices* stage = FindMultiViewStage())
        stage->SetFocusPosition(position);
}

int CDlgMultiControlWindow::StageSelectedCount() const
{
    const MultiViewStageServices* stage = FindMultiViewStage();
    return stage ? stage->SelectedCount() : 0;
}

bool CDlgMultiControlWindow::IsStageSortReady(int position) const
{
    const MultiViewStageServices* stage = FindMultiViewStage();
    return stage && position >= 0 && stage->IsSortReady(position);
}

int CDlgMultiControlWindow::LoadedThumbnailCount() const
{
    return GetThumbLoadControl().loadedCount.load();
}

void CDlgMultiControlWindow::SetStageListOrder(int key, int descending)
{
    if (MultiViewStageServices* stage = FindMultiViewStage())
        stage->SetListOrder(static_cast<BYTE>(key), static_cast<BYTE>(descending));
}

void CDlgMultiControlWindow::SetRenameMode(int mode)
{
    g_nRenameMode = static_cast<BYTE>(mode);
}
