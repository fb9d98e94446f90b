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

// --- trees and tabs ---

// --- resize and placement ---

// --- command bars ---

// --- docking panes ---
