// The kit's window messages and notification codes, in one place: those
// the IDE's code answers by number, and the kit's own. Win32's values
// (WM_USER, WM_NOTIFY, NM_*) come from the window layer.
#pragma once

#include "platform/window/WinMessages.h"

// The property grid tells its owner about a row: sent synchronously with
// the code in wParam and the row (CXTPPropertyGridItem*) in lParam.
#define XTPWM_PROPERTYGRID_NOTIFY (WM_USER + 9951)

// --- property grid ---

// --- report ---

// --- buttons, edits and lists ---

// --- trees and tabs ---

// The MDI document tabs ask their frame first about a mouse message on
// the strip: sent to the frame with the message (WM_LBUTTONDOWN,
// WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, ...) in wParam and the point in
// screen coordinates in lParam (x low, y high word); an answer other than
// 0 means the frame handled it and the tabs do nothing more.
#define XTPWM_TABCLIENT_MOUSEMSG (WM_USER + 9960)

// --- resize and placement ---

// --- command bars ---

// --- docking panes ---
