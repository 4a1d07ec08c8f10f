// The view stage's zoom shortcuts: the one-shot hit zoom at the right-click
// point (in to HitZoomMag, and back on the next use) and the "1.0" button,
// which steps the view to one image pixel per client pixel.
#include "clip/stage_renderer.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "clip/stage_zoom_pan.h"
#include "core/app_state_queries.h"
#include "core/settings/app_settings.h"
#include "platform/dialog/msgbox.h"

namespace {

int TruncatedRatio(double v)
{
    return static_cast<int>(v);
}

// Holds CenterZoom at 1 while a zoom must centre on its point.
class CentredZoom {
public:
    CentredZoom() : m_saved(AppSettings.CenterZoom) { AppSettings.CenterZoom = 1; }
    ~CentredZoom() { AppSettings.CenterZoom = m_saved; }
    CentredZoom(const CentredZoom&) = delete;
    CentredZoom& operator=(const CentredZoom&) = delete;

private:
    int m_saved;
};

}  // namespace

void CStageZoomPan::OnRbHitZoom(POINT rightClick)
{
    // Only at a right click in the view.
    if (!m_host->HasImage() || !m_host->InView(CPoint(rightClick.x, rightClick.y)))
        return;
    if (!m_hitZoomOn && TruncatedRatio(PixelRatioX()) >= AppSettings.HitZoomMag)
        return;
    POINT r = rightClick;
    const POINT q = m_zoom->ClientToImagePixel(r);
    {
        const CentredZoom centred;
        if (!m_hitZoomOn) {
            m_hitZoomRatio = m_zoom->pixelRatioX;
            double ratio = m_hitZoomRatio;
            while (TruncatedRatio(ratio) < AppSettings.HitZoomMag) {
                if (!ZoomStepAt(1, r))
                    break;
                MoveCursorToPixel(q);
                r = m_host->PointerClientPoint();
                ratio = PixelRatioX();
            }
            m_hitZoomOn = true;
        } else {
            m_host->RestartBandAfterZoom();
            // Back to the magnification the hit zoom started from, not beyond it.
            while (PixelRatioX() > m_hitZoomRatio) {
                if (!ZoomStepAt(-1, r))
                    break;
                MoveCursorToPixel(q);
                r = m_host->PointerClientPoint();
            }
            m_host->PutPointerAt(r);
            ResetHitZoom(1);
        }
    }
    AfterMousePosition_in_Center(0);
    m_host->Render(kRenderAll);
    RaisePanel();
}

void CStageZoomPan::OnOneToOne()
{
    if (!m_host->HasImage())
        return;
    if (AppSettings.ViewEvenScale == 0) {
        AfxMessageBox(QStringLiteral("倍率1.0表示をするには、オプションダイアログの一般タブから\n\n"
                                     "「倍率1.0倍表示する」を有効にして下さい。"));
        return;
    }
    if (IsWheelClipActive()) {
        const RECT range = m_renderer->Labels().RangeRect();
        if (range.right - range.left + 1 >= m_zoom->clientWidth ||
            range.bottom - range.top + 1 >= m_zoom->clientHeight) {
            AfxMessageBox(QStringLiteral("1倍表示 : 選択範囲を小さくして下さい。"));
            return;
        }
    }
    // The surface moves when a step lays the view out again.
    const auto surfaceWidth = [this] {
        const RECT s = m_host->SurfaceRectangle();
        return static_cast<int>(s.right - s.left);
    };
    const short direction = m_zoom->VisibleWidth() < surfaceWidth() ? -1 : 1;
    const POINT p{m_host->SurfaceRectangle().left + surfaceWidth() / 2, m_host->SurfaceRectangle().top + 1};
    const POINT q = m_zoom->ClientToImagePixel(p);
    while (surfaceWidth() != m_zoom->VisibleWidth()) {
        const LONG before = m_zoom->wholeRect.right - m_zoom->wholeRect.left;
        if (!ZoomStepAt(direction, p))
            break;
        MoveCursorToPixel(q);
        AfterMousePosition_in_Center(1);
        if (m_zoom->wholeRect.right - m_zoom->wholeRect.left == before)
            break;
    }
    if (IsHighlightZoomAreaOn())
        m_renderer->BuildHighlightBuffer();
    m_host->PutPointerAt(SurfaceCentre());
}
