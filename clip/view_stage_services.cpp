// What the stage answers the other windows beyond its own members.
#include "clip/view_stage.h"

SIZE CDlgViewStage::ImageSize() const
{
    LONG w = 0;
    LONG h = 0;
    m_image->GetSize(&w, &h);
    return SIZE{w, h < 0 ? -h : h};
}

SIZE CDlgViewStage::LaidOutImageSize() const
{
    return SIZE{m_zoom.imageWidth, m_zoom.imageHeight};
}

std::array<int, 3> CDlgViewStage::ColorOffsets() const
{
    return {m_adjust.redOffset, m_adjust.greenOffset, m_adjust.blueOffset};
}

RECT CDlgViewStage::VisibleImageRect() const
{
    return m_zoom.visibleRect;
}

RECT CDlgViewStage::ImageRectOnScreen(const RECT& imageRect) const
{
    RECT r = m_zoom.ImageRectToClient(imageRect, 1, 1);
    ClientToScreen(&r);
    return r;
}

POINT CDlgViewStage::ImageRectCentreOnScreen(const RECT& imageRect) const
{
    const RECT r = m_zoom.ImageRectToClient(imageRect, 1, 1);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(&centre);
    return centre;
}

bool CDlgViewStage::ZoomRubberBandStarted() const
{
    return m_selection.BandStarted();
}

bool CDlgViewStage::BandImageRect(RECT* r) const
{
    return m_selection.BandImageRect(r);
}

void CDlgViewStage::ResetHitZoom(int force)
{
    m_zoomPan.ResetHitZoom(force);
}

void CDlgViewStage::NameRequestedImage(const QString& name)
{
    m_image->path.SetPath(name);
}
