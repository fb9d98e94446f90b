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

// --- resize and placement ---

// --- command bars ---

// --- docking panes ---
