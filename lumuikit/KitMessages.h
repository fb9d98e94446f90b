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

// The bars ask their site for a control while they build one from a
// toolbar table or a menu: lParam an XTP_COMMANDBARS_CREATECONTROL*, the
// answer TRUE when the site made or changed it.
#define WM_XTP_CREATECONTROL (WM_USER + 9400)
// A popup bar is about to show: wParam 0, lParam the CXTPPopupBar*; sent
// to its owner after the update pass, before the window appears.
#define WM_XTP_INITCOMMANDSPOPUP (WM_USER + 9401)
// A control that executes without a command of its own (a combo's pick,
// an edit's Enter) notifies its site: WM_NOTIFY with an NMXTPCONTROL whose
// code is this one and whose idFrom is the control's id.
#define CBN_XTP_EXECUTE 100

// --- docking panes ---

// The docking-pane manager tells its owner (the site it is installed on)
// about a pane: sent with an XTP_DPN_ code in wParam and the pane, or the
// action record, in lParam (docking/XTPDockingPaneDefines.h).
#define XTPWM_DOCKINGPANE_NOTIFY (WM_USER + 9976)
// The task panel tells its owner about an item: the XTP_TPN_ code in
// wParam and the item (CXTPTaskPanelItem*) in lParam.
#define XTPWM_TASKPANEL_NOTIFY (WM_USER + 9977)
