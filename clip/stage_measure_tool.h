// The measure tool on the view stage: while the measure panel is open the
// stage hands it the mouse (a press arms a click or starts dragging a line,
// a move lets the line follow, a release near the press sets a point), and
// it shows the measure cursors and highlights the line under the pointer.
// The panel and its lines are in clip/measure_dialog.h.
#pragma once

#include "platform/types/messages.h"
#include "platform/types/rect_types.h"
#include "platform/types/types.h"

class CStageZoom;
class StageMeasurePanel;
class StageViewHost;
struct MeasurePoint;

class CStageMeasureTool {
public:
    CStageMeasureTool(StageViewHost* host, CStageZoom* zoom);

    // The open measure panel, or null.
    StageMeasurePanel* Panel() const;
    void Press(CPoint point);
    // True when the move ends with the measure tool (a line is dragged).
    bool Move(CPoint point);
    void Release(CPoint point);
    // Shows the measure cursor for the pointer (the arrow where none applies).
    void SetCursor();
    // The panel learns the new image's extent.
    void NewImage();
    void ClearLines();
    // Esc: a line being placed is given up.
    void CancelLine();

private:
    MeasurePoint PointAt(POINT client);
    void HighlightLine(int line);
    // The measure cursor for the view, 0 for the arrow.
    int CursorId(CPoint point);

    StageViewHost* m_host;
    CStageZoom* m_zoom;
    int m_highlight = -1;  // the line whose length shows highlighted
};
