#include "clip/stage_renderer.h"

#include "clip/highlight_pixels.h"
#include "clip/pixel_grid.h"
#include "clip/stage_measure_lines.h"
#include "clip/stage_overlay_drawing.h"
#include "clip/stage_zoom.h"
#include "core/app_state_queries.h"
#include "core/settings/app_settings.h"
#include "imaging/load_bitmap_for_dlg.h"
#include "platform/gdi/pixels_version.h"

#include <algorithm>

namespace {

// The highlight style of the running method: 0 frame only, 1 darker, 2 lighter.
int HighlightStyle(const StageOverlayState& overlay)
{
    if (!overlay.selecting)
        return 0;
    if (overlay.method == RangeSelectMethod::TwoClicks)
        return AppSettings.HighlightZoomAreaClick;
    if (overlay.method == RangeSelectMethod::Wheel)
        return AppSettings.HighlightZoomAreaWheel;
    return 0;
}

// Darkens or lightens every pixel of the bitmap; false for a depth the
// pixel rules do not know.
bool HighlightBitmapBits(CBitmap* bitmap, int style, int level)
{
    BITMAP info;
    if (!bitmap || !bitmap->GetBitmap(&info))
        return false;
    QImage* image = bitmap->GetImage();
    const int n = info.bmBitsPixel / 8;
    if (!image || image->bytesPerLine() != info.bmWidthBytes)
        return false;
    std::uint8_t* bits = image->bits();
    const std::size_t length = static_cast<std::size_t>(image->sizeInBytes());
    if (n == 3 || n == 4) {
        HighlightBytes(bits, length, n, style, level);
        if (n == 4)
            SetFourthBytesOpaque(bits, length);  // the surface stays opaque
        return true;
    }
    if (n == 2) {
        HighlightWords(bits, length, style, level);
        return true;
    }
    return false;
}

}  // namespace

struct CStageRenderer::HighlightBuffer {
    CBitmap bitmap;
    CBrush brush;
    CDC dc;  // declared last: released before the bitmap it holds
};

CStageRenderer::CStageRenderer(CStageZoom* zoom) : m_zoom(zoom), m_labels(zoom)
{
    m_backBuffer.SetBackColor(RGB(255, 255, 255));
}

CStageRenderer::~CStageRenderer() = default;

int CStageRenderer::CreateBackBuffer(CDC* dc, SIZE surface)
{
    // A buffer of the same size is cleared and drawn into again: a fresh one
    // of a screen's size would cost its page faults on every new layout.
    if (!HasBackBuffer() || surface.cx != m_surface.cx || surface.cy != m_surface.cy)
        FreeBackBuffer();
    m_surface = surface;
    m_lastSurfaceRender.reset();
    const RECT area{0, 0, surface.cx, surface.cy};
    m_laidOut = surface.cx > 0 && surface.cy > 0 && dc && dc->GetSafeHdc();
    // A new buffer is made when something is first composed in it: the empty
    // stage of the start-up never needs one.
    // One that exists is made again unfilled and filled white when first
    // used: a picture drawn straight onto the surface never needs the fill.
    m_backBufferFillDue = false;
    if (m_laidOut && m_backBuffer.IsCreated()) {
        m_laidOut = m_backBuffer.CreateUnfilled(dc, area) == 1;
        m_backBufferFillDue = m_laidOut;
    }
    if (!m_laidOut)
        return 0;
    return m_labels.SetClientArea(area, dc);
}

void CStageRenderer::FreeBackBuffer()
{
    m_lastSurfaceRender.reset();
    m_backBuffer.Free();
    m_backBufferFillDue = false;
    m_laidOut = false;
}

bool CStageRenderer::HasBackBuffer() const
{
    return m_laidOut;
}

CVirtualWindow& CStageRenderer::BackBuffer()
{
    if (EnsureBackBuffer() && m_backBufferFillDue) {
        m_backBufferFillDue = false;
        m_backBuffer.Clear(RECT{0, 0, m_surface.cx, m_surface.cy});
    }
    return m_backBuffer;
}

CDC* CStageRenderer::CompatibleDc()
{
    return EnsureBackBuffer() ? m_backBuffer.GetMemDC() : nullptr;
}

bool CStageRenderer::EnsureBackBuffer()
{
    if (!m_laidOut)
        return false;
    return m_backBuffer.IsCreated() || m_backBuffer.Create(RECT{0, 0, m_surface.cx, m_surface.cy}) == 1;
}

int CStageRenderer::BuildHighlightBuffer()
{
    FreeHighlightBuffer();
    if (!EnsureBackBuffer())
        return 0;
    CDC* back = BackBuffer().GetMemDC();
    auto h = std::make_unique<HighlightBuffer>();
    if (!h->dc.CreateCompatibleDC(back) ||
        !h->bitmap.CreateCompatibleBitmap(back, m_surface.cx, m_surface.cy))
        return 0;
    h->dc.SelectObject(&h->bitmap);
    h->brush.CreateSolidBrush(AppSettings.HighlightColor);
    h->dc.BitBlt(0, 0, m_surface.cx, m_surface.cy, back, 0, 0, SRCCOPY);
    m_highlight = std::move(h);
    return 1;
}

void CStageRenderer::FreeHighlightBuffer()
{
    m_highlight.reset();
}

int CStageRenderer::Render(CLoadBitmap_for_Dlg* image, const StageOverlayState& overlay,
    const StageMeasureLines* measure, int flags, CDC* surface)
{
    if (!HasBackBuffer())
        return 0;
    const bool loaded = image && image->IsLoaded();
    if (surface && loaded && !overlay.selecting && m_zoom->VisibleWidth() > 0 &&
        m_zoom->VisibleHeight() > 0) {
        std::optional<SurfaceRenderStamp> stamp = StampOf(image, measure, flags, surface);
        if (stamp && stamp == m_lastSurfaceRender)
            return 1;  // the same picture is still on the surface
        RenderOntoSurface(image, measure, flags, surface);
        if (stamp)
            stamp->surfaceVersion = DcPixelsVersion(surface->GetSafeHdc());
        m_lastSurfaceRender = stamp;
        return 1;
    }
    m_lastSurfaceRender.reset();
    if (!loaded && !overlay.selecting && !measure && !m_backBuffer.IsCreated()) {
        // Nothing to compose: the stage shows the colour a new buffer holds.
        if (surface)
            surface->FillSolidRect(1, 1, m_surface.cx, m_surface.cy, m_backBuffer.GetBackColor());
        m_backBufferCurrent = true;
        return 1;
    }
    if (!EnsureBackBuffer())
        return 0;
    CDC* back = BackBuffer().GetMemDC();
    CRgn clip;
    clip.CreateRectRgn(0, 0, m_surface.cx, m_surface.cy);
    back->SelectClipRgn(&clip);

    if (loaded)
        DrawImage(image, back);
    if ((flags & kRenderHighlight) && HighlightStyle(overlay) != 0)
        DrawHighlight(overlay);
    if ((flags & kRenderGrid) && loaded && AppSettings.ShowPixelGrid == 1)
        DrawGrid(back);
    if ((flags & kRenderLabels) && AppSettings.ViewRangeCorr == 1 && overlay.selecting &&
        overlay.cursorImagePoint.x != -1)
        DrawLabels(overlay);
    if (AppSettings.ViewCenterMarker == 1 && overlay.selecting)
        DrawCenterMarker(back, overlay, AppSettings.SelCenterMarkerColor);
    if (measure)
        DrawMeasureLines(back, *m_zoom, *measure, static_cast<int>(AppSettings.ScaleLineWidth));
    if (surface)
        m_backBuffer.DrawInFrame(surface, RECT{0, 0, m_surface.cx, m_surface.cy}, 1);
    m_backBufferCurrent = true;
    return 1;
}

std::optional<CStageRenderer::SurfaceRenderStamp> CStageRenderer::StampOf(
    const CLoadBitmap_for_Dlg* image, const StageMeasureLines* measure, int flags, CDC* surface) const
{
    if (measure || ((flags & kRenderGrid) && AppSettings.ShowPixelGrid == 1))
        return std::nullopt;
    SurfaceRenderStamp stamp;
    stamp.image = image;
    stamp.picture = image->ddb;
    stamp.pictureVersion = BitmapPixelsVersion(image->ddb);
    stamp.visible = m_zoom->visibleRect;
    stamp.client = SIZE{m_zoom->clientWidth, m_zoom->clientHeight};
    stamp.surface = m_surface;
    stamp.back = m_backBuffer.GetBackColor();
    stamp.surfaceVersion = DcPixelsVersion(surface->GetSafeHdc());
    if (stamp.pictureVersion == 0 || stamp.surfaceVersion == 0)
        return std::nullopt;
    return stamp;
}

void CStageRenderer::RenderOntoSurface(
    CLoadBitmap_for_Dlg* image, const StageMeasureLines* measure, int flags, CDC* surface)
{
    // The picture is drawn where it is shown, at (1, 1) inside the surface's
    // frame; what the view does not cover shows the back buffer's colour.
    const int saved = surface->SaveDC();
    surface->SetViewportOrg(1, 1);
    CRgn clip;
    clip.CreateRectRgn(1, 1, 1 + m_surface.cx, 1 + m_surface.cy);
    surface->SelectClipRgn(&clip);
    DrawImage(image, surface);
    const int w = std::min<int>(m_zoom->clientWidth, m_surface.cx);
    const int h = std::min<int>(m_zoom->clientHeight, m_surface.cy);
    const COLORREF back = m_backBuffer.GetBackColor();
    if (w < m_surface.cx)
        surface->FillSolidRect(w, 0, m_surface.cx - w, m_surface.cy, back);
    if (h < m_surface.cy)
        surface->FillSolidRect(0, h, w, m_surface.cy - h, back);
    if ((flags & kRenderGrid) && AppSettings.ShowPixelGrid == 1)
        DrawGrid(surface);
    if (measure)
        DrawMeasureLines(surface, *m_zoom, *measure, static_cast<int>(AppSettings.ScaleLineWidth));
    surface->RestoreDC(saved);
    m_backBufferCurrent = false;
}

void CStageRenderer::DrawImage(CLoadBitmap_for_Dlg* image, CDC* target)
{
    const int visibleWidth = m_zoom->VisibleWidth();
    if (visibleWidth <= 0 || m_zoom->VisibleHeight() <= 0)
        return;
    // Magnified pixels stay sharp; a reduced picture is smoothed.
    const int mode = static_cast<double>(m_surface.cx) / visibleWidth >= 1.0 ? COLORONCOLOR : HALFTONE;
    const RECT dst{0, 0, m_zoom->clientWidth, m_zoom->clientHeight};
    image->PaintStretched(target->GetSafeHdc(), nullptr, dst, m_zoom->visibleRect, mode);
}

void CStageRenderer::DrawHighlight(const StageOverlayState& overlay)
{
    const bool wheel = overlay.method == RangeSelectMethod::Wheel;
    const bool band = overlay.method == RangeSelectMethod::TwoClicks && overlay.bandStarted;
    if ((!wheel && !band) || !m_highlight)
        return;
    CDC* back = m_backBuffer.GetMemDC();
    CDC* saved = &m_highlight->dc;
    const int w = m_surface.cx, h = m_surface.cy;
    saved->BitBlt(0, 0, w, h, back, 0, 0, SRCCOPY);

    const int style = HighlightStyle(overlay);
    if (AppSettings.BltRopMode == 1) {
        if (!HighlightBitmapBits(back->GetCurrentBitmap(), style, AppSettings.BlackWhiteLevel))
            back->PatBlt(0, 0, w, h, style == kHighlightLighter ? WHITENESS : BLACKNESS);
    } else {
        // The pattern stays selected for the raster operations that read it.
        CBrush* oldBrush = back->SelectObject(&m_highlight->brush);
        back->PatBlt(0, 0, w, h, PATCOPY);
        back->BitBlt(0, 0, w, h, saved, 0, 0, AppSettings.BltRopMode);
        back->SelectObject(oldBrush);
    }

    // The range itself is shown as it was.
    const RECT r = wheel ? overlay.wheelRangeClient : overlay.bandRect;
    const int extra = wheel ? 1 : 0;
    back->BitBlt(
        r.left, r.top, r.right - r.left + extra, r.bottom - r.top + extra, saved, r.left, r.top, SRCCOPY);
}

void CStageRenderer::DrawGrid(CDC* target)
{
    PixelGridStyle style;
    style.penStyle = AppSettings.PixelGridType;
    style.color = AppSettings.GridColor;
    style.level = AppSettings.LevelPixelGrid;
    DrawPixelGrid(target, m_surface, m_zoom->VisibleWidth(), m_zoom->VisibleHeight(), style);
}

void CStageRenderer::DrawLabels(const StageOverlayState& overlay)
{
    if (!m_labels.IsValid())
        return;
    const POINT c = overlay.cursorImagePoint;
    if (overlay.method == RangeSelectMethod::TwoClicks) {
        m_labels.Draw(c, m_zoom->visibleRect);
    } else if (overlay.method == RangeSelectMethod::Wheel) {
        if (IsSmoothClipOrFixedArea()) {
            const RECT& r = overlay.wheelRangeClient;
            m_labels.SetSelection(r.left, r.top, r.right, r.bottom);
        }
        m_labels.Draw(c, m_zoom->visibleRect);
        if (m_rangeDone)
            m_rangeDone(m_labels.RangeRect());
    }
    if (m_labels.Buffer().IsCreated())
        m_labels.Buffer().DrawInFrame(m_backBuffer.GetMemDC(), RECT{0, 0, m_surface.cx, m_surface.cy}, 0);
}
