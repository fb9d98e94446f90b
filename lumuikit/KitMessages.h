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

// The edit list box tells its owner (WM_COMMAND, the list's id and window)
// how an in-place edit of a row ended; its in-place editor (control
// XTP_IDC_LBOX_EDIT) sends the first two to the list itself.
#define XTP_LBN_LABELEDITEND 10031     // a row got a new text
#define XTP_LBN_LABELEDITCANCEL 10032  // the edit was refused or left the text
#define XTP_LBN_NEWITEM 10033          // a new row was added
// A row is to be edited and the list's style asks the owner to edit it
// (LBS_XTP_NOTIFYEDIT) instead of the in-place editor.
#define XTP_LBN_EDITREQUEST 10051
// The in-place editor's control id.
#define XTP_IDC_LBOX_EDIT 101

// A colour control tells its parent the user picked: wParam the colour,
// lParam the control's window (the colour field and the picker's bars).
#define XTP_WM_UPDATECOLOR 10050

// --- trees and tabs ---

// --- resize and placement ---

// --- command bars ---

// --- docking panes ---
