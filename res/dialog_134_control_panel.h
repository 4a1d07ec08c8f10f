// Template 134: the control panel, the narrow caption-less column at the
// frame's left edge in clip mode.
#pragma once

#include "platform/dialog/dialog_template.h"

inline constexpr UINT IDD_CONTROL_WINDOW = 134;

enum : int {
    IDC_PANEL_METHOD_GROUP = 1074,
    IDC_PANEL_STEP_EDIT = 1083,
    IDC_PANEL_HEIGHT_SPIN = 1084,
    IDC_PANEL_WIDTH_SPIN = 1085,
    IDC_PANEL_STEP_SPIN = 1086,
    IDC_PANEL_START = 1090,
    IDC_PANEL_SIZE = 1091,
    IDC_PANEL_END = 1092,
    IDC_PANEL_HEIGHT = 1100,
    IDC_PANEL_WIDTH = 1101,
    // The capture buttons, the two range methods and the fixed-size dialog
    // are also pressed by the stage and the keys (WM_COMMAND with the id).
    IDC_PANEL_CAPTURE_ACTIVE_WINDOW = 1099,
    IDC_PANEL_CAPTURE_FULL_SCREEN = 1102,
    IDC_PANEL_TWO_CLICK_RANGE = 1111,
    IDC_PANEL_WHEEL_RANGE = 1112,
    IDC_PANEL_FIXED_MODE_DIALOG = 1246,
    IDC_PANEL_WAIT = 1105,
    IDC_PANEL_WAIT_EDIT = 1118,
    IDC_PANEL_CAPTURE_CURSOR = 1119,
    IDC_PANEL_FIX_RANGE = 1120,
    IDC_PANEL_COLOR_TEXT = 1126,
    IDC_PANEL_COLOR_SWATCH = 1127,
    IDC_PANEL_CHOOSER = 1248,
    IDC_PANEL_STEP = 1255,
    IDC_PANEL_SIZE_LINK = 1684,
    IDC_PANEL_CONTINUE_CAPTURE = 1717,
};

extern const DialogTemplate kDialog134ControlPanel;
