// What the two mode panels share (the clip mode's control panel and the multi
// view's): lines to the frame and to the stage of their mode, and tool tips
// on their buttons from a table of texts.
#pragma once

#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"

#include <span>

struct PanelToolTip {
    int controlId;
    const char16_t* text;
};

class CPanelDialog : public CDialog {
public:
    using CDialog::CDialog;

    // The stage of the panel's mode, null while it is closed.
    virtual HWND StageWindow() const = 0;

protected:
    LRESULT SendToFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void PostToFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // To the stage when it is open; a send to a closed stage answers 0.
    LRESULT SendToStage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void PostToStage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // A tool tip on each control of the table that the panel has: shown
    // after half a second, for five.
    void CreateToolTips(std::span<const PanelToolTip> texts);
    CToolTipCtrl m_toolTip;
};
