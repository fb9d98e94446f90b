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

// The docking-pane manager tells its owner (the site it is installed on)
// about a pane: sent with an XTP_DPN_ code in wParam and the pane, or the
// action record, in lParam (docking/XTPDockingPaneDefines.h).
#define XTPWM_DOCKINGPANE_NOTIFY (WM_USER + 9976)
// The task panel tells its owner about an item: the XTP_TPN_ code in
// wParam and the item (CXTPTaskPanelItem*) in lParam.
#define XTPWM_TASKPANEL_NOTIFY (WM_USER + 9977)
