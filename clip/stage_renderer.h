// The view stage's picture: drawn onto the drawing surface, composed first in
// a white back buffer of the surface's size where a selection's overlays
// need it. The image's visible part comes first, then the overlays the flags
// choose: the highlight of what lies outside the range, the pixel grid, the
// coordinate labels, the centre marker and the measure lines.
#pragma once

#include "clip/coord_label_overlay.h"
#include "core/range_select_method.h"
#include "imaging/virtual_window.h"
#include "platform/gdi/gdi.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CLoadBitmap_for_Dlg;
class CStageZoom;
class StageMeasureLines;

// The selection as the stage holds it at the moment of a render. Rectangles
// and points in client pixels are the surface's (and the back buffer's).
struct StageOverlayState {
    bool selecting = false;  // a range selection is running
    RangeSelectMethod method = RangeSelectMethod::TwoClicks;
    bool bandStarted = false;        // two clicks: the band's first point is set
    RECT bandRect{};                 // two clicks: band for the present cursor (client pixels)
    RECT wheelRangeClient{};         // wheel range client rectangle, empty when none
    POINT cursorImagePoint{-1, -1};  // image pixel under the mouse for the labels
};

// Render flags: 7 everything, 2 the grid (measure tool), 0 image and measure lines.
inline constexpr int kRenderHighlight = 1;
inline constexpr int kRenderGrid = 2;
inline constexpr int kRenderLabels = 4;
inline constexpr int kRenderAll = kRenderHighlight | kRenderGrid | kRenderLabels;

class CStageRenderer {
public:
    explicit CStageRenderer(CStageZoom* zoom);
    ~CStageRenderer();
    CStageRenderer(const CStageRenderer&) = delete;
    CStageRenderer& operator=(const CStageRenderer&) = delete;

    // Lays out the white back buffer of the surface's size (cleared where
    // one of that size exists, made when first drawn into otherwise) and the
    // labels' client area; 1, or 0.
    int CreateBackBuffer(CDC* dc, SIZE surface);
    void FreeBackBuffer();
    // A back buffer is laid out (whether or not its pixels exist yet).
    bool HasBackBuffer() const;
    SIZE SurfaceSize() const { return m_surface; }
    // The back buffer, made first where it is laid out but not yet made,
    // white where nothing was drawn yet.
    CVirtualWindow& BackBuffer();
    // The back buffer's DC for bitmaps made to match it; its pixels are not
    // looked at (and may not be filled yet). Null without a layout.
    CDC* CompatibleDc();
    CCoordLabelOverlay& Labels() { return m_labels; }

    // A copy of the back buffer that the highlight restores the range from
    // (any old one is freed first); 1, or 0 without a back buffer.
    int BuildHighlightBuffer();
    void FreeHighlightBuffer();

    // Told the range rectangle (image pixels) each time the labels of a
    // wheel range were placed; the stage passes it on to the control panel.
    void SetRangeDoneHandler(std::function<void(const RECT&)> handler) { m_rangeDone = std::move(handler); }

    // The image's visible rectangle stretched onto the view, the overlays
    // chosen by flags, shown in the surface DC at (1, 1). image null or not
    // loaded: no image. measure null: the measure panel is closed.
    // 0 without a back buffer, else 1.
    // While no selection runs, a loaded image is drawn straight onto the
    // surface and the back buffer is left as it was (see BackBufferCurrent);
    // otherwise the picture is composed in the back buffer and copied.
    int Render(CLoadBitmap_for_Dlg* image, const StageOverlayState& overlay, const StageMeasureLines* measure,
        int flags, CDC* surface);
    // The back buffer holds the picture last shown (false after a render
    // straight onto the surface).
    bool BackBufferCurrent() const { return m_backBufferCurrent; }

private:
    CStageZoom* m_zoom;
    CVirtualWindow m_backBuffer;
    CCoordLabelOverlay m_labels;
    SIZE m_surface{};
    struct HighlightBuffer;
    std::unique_ptr<HighlightBuffer> m_highlight;
    std::function<void(const RECT&)> m_rangeDone;

    bool m_backBufferCurrent = true;
    bool m_laidOut = false;  // CreateBackBuffer gave the buffer its size
    // The white fill of a back buffer made again waits for its first use.
    bool m_backBufferFillDue = false;

    // Makes the laid-out back buffer where it does not exist yet; false
    // without a layout or the memory.
    bool EnsureBackBuffer();

    // What the last render straight onto the surface drew from, and the
    // surface's pixels version once it had: an equal render finds its picture
    // still there and is not drawn again (a capture asks for the same render
    // in its layout, after it and at the paint).
    struct SurfaceRenderStamp {
        const CLoadBitmap_for_Dlg* image = nullptr;
        HBITMAP picture = nullptr;
        std::int64_t pictureVersion = 0;
        RECT visible{};
        SIZE client{};
        SIZE surface{};
        COLORREF back = 0;
        std::int64_t surfaceVersion = 0;
        bool operator==(const SurfaceRenderStamp&) const = default;
    };
    std::optional<SurfaceRenderStamp> m_lastSurfaceRender;

    // The stamp of a render straight onto the surface, or none where an
    // equal one could still draw something else (measure lines, the grid,
    // pixels whose changes cannot be told).
    std::optional<SurfaceRenderStamp> StampOf(
        const CLoadBitmap_for_Dlg* image, const StageMeasureLines* measure, int flags, CDC* surface) const;

    void RenderOntoSurface(
        CLoadBitmap_for_Dlg* image, const StageMeasureLines* measure, int flags, CDC* surface);
    void DrawImage(CLoadBitmap_for_Dlg* image, CDC* target);
    void DrawHighlight(const StageOverlayState& overlay);
    void DrawGrid(CDC* target);
    void DrawLabels(const StageOverlayState& overlay);
};
