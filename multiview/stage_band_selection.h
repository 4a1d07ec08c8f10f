// The rubber band on the grid's empty spots: it starts on a press in a gap,
// selects the cells it covers while the left button is held, pages on at the
// grid's left and right edges, and on release with nothing covered clears
// the selection. Positions are the list's, cells the band's half-cell
// coordinates (thumb_rubber_band.h).
#pragma once

#include "platform/types/types.h"

class CThumbGridLayout;
class CThumbScrollState;
class CThumbnailList;
class StageBandHost;

class CStageBandSelection {
public:
    CStageBandSelection(
        CThumbnailList& list, const CThumbGridLayout& layout, CThumbScrollState& scroll, StageBandHost& host);

    // Mouse input goes to the band while it runs.
    bool IsActive() const { return m_active; }
    // A press at a point of the grid (grid coordinates).
    void Start(POINT grid);
    // The pointer at a screen point; a move without the button ends the band
    // as it is.
    void Move(POINT screen, bool buttonDown);
    // The button released.
    void End();

private:
    POINT CellAt(POINT grid) const;
    // Selects the positions inside the band; the focus goes to its moving
    // corner. The number selected.
    int SelectCovered();

    CThumbnailList& m_list;
    const CThumbGridLayout& m_layout;
    CThumbScrollState& m_scroll;
    StageBandHost& m_host;

    bool m_active = false;
    // The band covered a cell since it started.
    bool m_valid = false;
    POINT m_start{};
    POINT m_startCell{};
    POINT m_currentCell{};
    int m_quadrant = 0;
};
