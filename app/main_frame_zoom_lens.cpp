// The zoom lens as the frame keeps it: opened over the stage on the stage's
// source square (images of at least 30 x 30 pixels only), closed by Space,
// by the pointer leaving it, or by a click in it, which during a two-click
// selection ends the selection at the picked pixel.
#include "app/main_frame.h"

#include "app/owned_window.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "clip/zoom_lens.h"
#include "clip/zoom_lens_source.h"
#include "core/app_state_queries.h"
#include "core/frame_messages.h"
#include "core/geometry.h"

namespace {

// The stage's client point of an image pixel: the zoom's mapping without the
// origin, into the client, each coordinate rounded.
POINT ImageToViewPoint(const CDlgViewStage& stage, POINT pixel)
{
    const DoublePoint p = stage.Zoom().ImageToClient(pixel.x, pixel.y, 0, 1);
    return POINT{RoundToInt(p.x), RoundToInt(p.y)};
}

}  // namespace

void CMainFrame::OpenZoomLens()
{
    CDlgViewStage* stage = Find<CDlgViewStage>();
    if (!stage || !HasStageImage())
        return;
    const CStageZoom& zoom = stage->Zoom();
    if (zoom.imageWidth < kLensSourceSide || zoom.imageHeight < kLensSourceSide)
        return;
    CClipImageSlot* buffer = nullptr;
    RECT source{};
    if (SendTyped(stage->GetSafeHwnd(), StageLensSource{&buffer, &source}) == 0 || !buffer)
        return;
    CWnd* lens = Held(AppWindow::ZoomLens);
    if (!lens) {
        auto* made = new CDlgZoomLens(source, zoom.imageWidth, zoom.imageHeight, buffer);
        if (!made->Create(this)) {
            delete made;
            return;
        }
        m_held.Hold(AppWindow::ZoomLens, 0, made);
        lens = made;
    }
    lens->ShowWindow(SW_SHOW);
    lens->BringWindowToTop();
}

BOOL CMainFrame::IsZoomLensOpen() const
{
    return Held(AppWindow::ZoomLens) != nullptr;
}

LRESULT CMainFrame::HandleZoomLensClick(WPARAM wParam, LPARAM lParam)
{
    CloseHeldWindow(AppWindow::ZoomLens);
    const POINT pixel{
        static_cast<LONG>(static_cast<int>(wParam)), static_cast<LONG>(static_cast<int>(lParam))};
    CDlgViewStage* stage = Find<CDlgViewStage>();
    if (pixel.x == -1 || pixel.y == -1 || !IsClickClipActive() || !stage)
        return 0;
    POINT client = ImageToViewPoint(*stage, pixel);
    POINT picked = pixel;
    SendTyped(stage->GetSafeHwnd(), StageSetClickRange{&client, &picked});
    return 0;
}
