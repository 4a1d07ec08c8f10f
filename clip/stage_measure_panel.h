// What the view stage asks of the measure panel while it is open: the state
// of the line being set, the point where the button went down, and the mouse
// as measure points; it draws the panel's lines through StageMeasureLines.
// The panel implements it.
#pragma once

#include "clip/measure_lines.h"
#include "clip/stage_measure_lines.h"
#include "platform/types/types.h"

class StageMeasurePanel : public StageMeasureLines {
public:
    // A MeasureState (clip/measure_dialog.h).
    virtual BYTE MeasureStateNow() const = 0;
    virtual void SetMeasureState(BYTE state) = 0;
    // The client point of the press; (-1, -1) once reset.
    virtual POINT PressPoint() const = 0;
    virtual void SetPressPoint(POINT client) = 0;
    virtual void ResetPressPoint() = 0;
    virtual bool IsNearPressPoint(POINT client) const = 0;
    // The line a hit test or a drag selected, and what of it; a release
    // forgets where a whole line was grabbed.
    virtual MeasureSelection LineSelection() const = 0;
    virtual void ClearLineMarks() = 0;
    virtual void BeginEndpointDrag(const MeasurePoint& p, const MeasurePoint& a, const MeasurePoint& b) = 0;
    virtual bool HitTestEndpoint(const MeasurePoint& p, const MeasurePoint& a, const MeasurePoint& b) = 0;
    virtual void SetLineStartPoint(const MeasurePoint& p) = 0;
    virtual void SetLineEndPoint(const MeasurePoint& p) = 0;
    virtual void TrackMousePoint(const MeasurePoint& p) = 0;
    virtual void UpdateLineLengthText(const MeasurePoint& p) = 0;
    virtual void SetImageExtent(int width, int height) = 0;
};

// The open measure panel; null while there is none.
StageMeasurePanel* FindMeasurePanel();
