#include "multiview/stage_band_selection.h"

#include "core/multi_control_messages.h"
#include "multiview/stage_band_host.h"
#include "multiview/thumb_grid_layout.h"
#include "multiview/thumb_rubber_band.h"
#include "multiview/thumb_scroll_state.h"
#include "multiview/thumbnail_list.h"
#include "platform/window/window.h"

CStageBandSelection::CStageBandSelection(
    CThumbnailList& list, const CThumbGridLayout& layout, CThumbScrollState& scroll, StageBandHost& host)
    : m_list(list), m_layout(layout), m_scroll(scroll), m_host(host)
{
}

POINT CStageBandSelection::CellAt(POINT grid) const
{
    const int visible = m_scroll.Last() - m_scroll.First() + 1;
    const int used = m_layout.GetUsedColumns(visible, m_host.ViewMode());
    const int rows = m_layout.Rows();
    return BandCellOfPoint(m_layout, used, rows > 0 ? m_scroll.First() / rows : 0, grid);
}

void CStageBandSelection::Start(POINT grid)
{
    m_active = true;
    m_valid = false;
    m_start = grid;
    m_startCell = CellAt(grid);
    m_currentCell = m_startCell;
    m_quadrant = 1;
}

void CStageBandSelection::End()
{
    if (!m_valid) {
        m_list.ClearSelection();
        m_host.RedrawFrames(-1);
    }
    m_active = false;
    m_valid = false;
    m_start = m_startCell = m_currentCell = POINT{};
}

void CStageBandSelection::Move(POINT screen, bool buttonDown)
{
    if (!buttonDown) {
        m_active = false;
        m_valid = false;
        return;
    }
    const RECT grid = m_host.GridOnScreen();
    POINT current{screen.x - grid.left, screen.y - grid.top};
    // Held at the grid's edges, the band pages on.
    const int step = m_layout.GetScrollStep(m_host.ViewMode(), m_list.GetCapacity());
    if (current.x < 0) {
        current.x = 0;
        m_host.OnRequestMultiViewPageChange(-step);
    } else if (screen.x >= grid.right - m_layout.HorizontalGap() / 2) {
        m_host.OnRequestMultiViewPageChange(step);
    }
    m_quadrant = BandQuadrant(m_start, current);
    m_currentCell = CellAt(current);

    const int focusBefore = m_scroll.Focus();
    const int selected = SelectCovered();
    if (const HWND panel = m_host.PanelWindow())
        ::SendMessage(panel, WM_MULTICTL_SELECTED_COUNT, static_cast<WPARAM>(selected));
    const int focus = m_scroll.Focus();
    const bool onPage = focus >= m_scroll.First() && focus <= m_scroll.Last();
    m_host.RedrawFrames(onPage ? m_scroll.IndexToCell(focus) : -1);
    // The header names the focus the frame now marks.
    if (focus != focusBefore)
        m_host.DrawHeader();
}

int CStageBandSelection::SelectCovered()
{
    const int rows = m_layout.Rows();
    const int total = m_list.GetFileCount();
    const BandCover band = BandToCells(m_startCell, m_currentCell, rows, total);
    if (!band.covers) {
        m_list.ClearSelection();
        return 0;
    }
    m_valid = true;
    const int corner = BandCornerPosition(band, m_quadrant, rows, total, m_scroll.Last());
    const WORD file = m_list.GetSortIndex(corner);
    const bool usable = file != kNoFileIndex && !m_list.IsMaskedFile(file) && m_list.HasFileName(file);
    m_scroll.SetFocus(usable ? corner : -1);
    int selected = 0;
    for (int position = 0; position < total; ++position) {
        const int column = position / rows;
        const int row = position % rows;
        const bool inside = column >= band.firstColumn && column <= band.lastColumn && row >= band.firstRow &&
            row <= band.lastRow;
        selected += m_list.SetSelection(position, inside ? 1 : 0);
    }
    return selected;
}
