// The loading of a folder is ordered by CStageLoading (stage_loading.h); here
// is what it asks of the stage: painting the page a loader has loaded, and
// stopping the page paint.
#include "multiview/multi_view_stage.h"

#include "core/multi_view_messages.h"
#include "multiview/stage_loading.h"

void CDlgMultiViewStage::OnRequestMultiViewPageChange(int n)
{
    m_loading->OnRequestMultiViewPageChange(n);
}

void CDlgMultiViewStage::StartPageLoad()
{
    m_loading->StartPageLoad();
}

void CDlgMultiViewStage::PaintLoadedPage()
{
    const bool used = m_useBackBuffer;
    m_useBackBuffer = true;
    DrawCellFrames();
    m_scroll.SetPaintCursor(m_scroll.First());
    PaintPage();
    if (m_viewMode != kMultiViewPreview)
        CopyBackBufferToGrid();
    m_useBackBuffer = used;
}

void CDlgMultiViewStage::StopPagePaint()
{
    if (m_paintTimer) {
        KillTimer(IDT_MULTI_PAGE_PAINT);
        m_paintTimer = 0;
    }
}
