// The kit's window messages and notification codes, in one place: those
// the IDE's code answers by number, and the kit's own. Win32's values
// (WM_USER, WM_NOTIFY, NM_*) come from the window layer.
#pragma once

#include "platform/window/WinMessages.h"

// The property grid tells its owner about a row: sent synchronously with
// the code in wParam and the row (CXTPPropertyGridItem*) in lParam.
#define XTPWM_PROPERTYGRID_NOTIFY (WM_USER + 9951)

// --- property grid ---
// Codes of XTPWM_PROPERTYGRID_NOTIFY. The kit's own:
#define XTP_PGN_SORTORDER_CHANGED 1   // lParam 0
#define XTP_PGN_SELECTION_CHANGED 2   // lParam the newly selected row
#define XTP_PGN_ITEMVALUE_CHANGED 3   // lParam the row whose committed value changed
#define XTP_PGN_EDIT_CHANGED 4        // lParam the in-place edit or the row
#define XTP_PGN_INPLACEBUTTONDOWN 5   // lParam the CXTPPropertyGridInplaceButton; 1 = handled
#define XTP_PGN_ITEMEXPANDCHANGED 7   // lParam the row expanded or collapsed
#define XTP_PGN_DBLCLICK 8            // lParam the row
#define XTP_PGN_RCLICK 9              // lParam the row
#define XTP_PGN_VERB_CLICK 10         // lParam the CXTPPropertyGridVerb
#define XTP_PGN_REQUESTEDIT 11        // lParam an XTP_PROPERTYGRID_NOTIFYEDIT; bCancel refuses
#define XTP_PGN_AFTEREDIT 12          // lParam an XTP_PROPERTYGRID_NOTIFYEDIT; bCancel refuses
#define XTP_PGN_CANCELEDIT 13         // lParam an XTP_PROPERTYGRID_NOTIFYEDIT
// Codes the IDE's grid and its rows send on the same road:
#define XTP_PGN_EDIT_DBLCLICK 15      // double click in the in-place edit; lParam the row
#define XTP_PGN_EDIT_ENTER 16         // Enter on a non-empty in-place edit; lParam the row
#define XTP_PGN_OPEN_URL 17           // lParam the selected file row
#define XTP_PGN_BIND_DATASET 18       // lParam the selected row
#define XTP_PGN_FILL_FORM_LIST 19     // lParam the row's constraints, for the owner to fill
#define XTP_PGN_BIND_CHANGED 20       // lParam the bind row
#define XTP_PGN_FILL_IMAGE_LIST 21    // lParam the row's constraints
#define XTP_PGN_FILL_USERFORM_LIST 22 // lParam the row's constraints
#define XTP_PGN_FILL_FORMCOMP_LIST 23 // lParam the row's constraints
#define XTP_PGN_USERPROP_ADDED 6525   // lParam the property's name
#define XTP_PGN_USERPROP_DELETED 6526 // lParam the property's name
#define XTP_PGN_APPPROP_DELETED 6527  // lParam the property's name
#define XTP_PGN_APPITEM_SHOWN 6528    // lParam the project item shown

// --- report ---

// The report control's WM_NOTIFY codes. Records (report/XTPReportDefines.h):
// XTP_NM_REPORTRECORDITEM unless told; the control also sends the common
// NM_DBLCLK (-3, a double click on no row) and the two below.
#define XTP_NM_REPORT_CHECKED (0U - 53U)             // a check box was toggled
#define XTP_NM_REPORT_VALUECHANGED (0U - 57U)        // an edit changed a cell
#define XTP_NM_REPORT_INPLACEBUTTONDOWN (0U - 58U)   // XTP_NM_REPORTINPLACEBUTTON; answer 1: handled
#define XTP_NM_REPORT_EDITBYCHAR (0U - 62U)          // a typed character started an edit
#define XTP_NM_REPORT_CREATEBUTTONS (0U - 66U)       // in-place buttons are about to be made
#define XTP_NM_REPORT_PREVIEWKEYDOWN (0U - 69U)      // XTP_NM_REPORTPREVIEWKEYDOWN
#define XTP_NM_REPORT_BEGINEDITDONE (0U - 78U)       // an item finished beginning its edit
#define XTP_NM_REPORT_KEYDOWN (0U - 15U)             // XTP_NM_REPORTKEY (Win32's NM_KEYDOWN)
#define XTP_NM_REPORT_CHAR (0U - 18U)                // XTP_NM_REPORTCHAR (Win32's NM_CHAR)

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
