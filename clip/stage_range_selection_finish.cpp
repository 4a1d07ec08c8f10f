// The end of a range selection: the marks go, the stage returns to its
// normal view, and the stage cuts the range into a clip window.
#include "clip/control_panel_messages.h"
#include "clip/rubber_band.h"
#include "clip/stage_range_selection.h"
#include "clip/stage_view_host.h"
#include "core/app_state_queries.h"
#include "core/histories.h"
#include "core/settings/app_settings.h"
#include "core/stage_state.h"
#include "platform/gdi/gdi.h"
#include "platform/window/cursor.h"

void CStageRangeSelection::LButtonUp_DelRubberBand_Proccess()
{
    if (m_host->Surface()->GetSafeHwnd()) {
        CClientDC dc(m_host->Surface());
        m_band->Erase(&dc);
    }
    m_band->Reset();
    m_host->Render(kRenderAll);
}

void CStageRangeSelection::FinishRange(const RECT& range, bool eraseBand)
{
    if (IsClipSelecting() && (eraseBand || m_band->IsStarted() || m_band->HasRect()))
        LButtonUp_DelRubberBand_Proccess();
    AppSettings.ClipPrevRect = range;
    const RangeSelectMethod method = g_nRangeSelectMethod;
    FinishClipRange(range);
    RECT done = range;
    m_host->NotifyControlPanel(PanelSetPrevRect{&done});
    if (method == RangeSelectMethod::TwoClicks)
        m_host->NotifyControlPanel(WM_CLIPCTL_SHOW_POINT, 0, 2);
    else
        m_host->NotifyControlPanel(WM_CLIPCTL_RANGE_DONE, 0, 2);
}

void CStageRangeSelection::FinishClipRange(const RECT& range)
{
    const StageState mode = g_nStageMode;
    g_nStageMode = StageState::Normal;
    SetSystemCursor(IDC_ARROW);
    // The selection's marks go with it: the stage ends in its normal view.
    m_twoClickPress = m_wheelPress = m_cursorImagePoint = POINT{-1, -1};
    m_wheelRangeClient = RECT{};
    m_band->Reset();
    DropCrossLines();
    m_renderer->FreeHighlightBuffer();
    m_renderer->Labels().Reset();
    ReleasePointer();
    m_host->Render(kRenderAll);
    if (mode != StageState::Selecting)
        return;
    if (m_host->OpenClipWindow(range) && AppSettings.ClipHistory == 1)
        AddClipHistoryRect(range);
}
