// The library's dialog tables and the ids of their controls. The tables
// are code (the framework's template road), registered under the
// application's module on first use, so a dialog asking for its id finds
// them as it would a compiled dialog resource.
#pragma once

// The message box (CTiMessageBox, CTiListMessageBox).
#define IDD_TI_MESSAGEBOX 3052
#define IDC_TI_MSGBOX_ICON 13019
#define IDC_TI_MSGBOX_BTN1 13020
#define IDC_TI_MSGBOX_TEXT 13021
#define IDC_TI_MSGBOX_BTN2 4
#define IDC_TI_MSGBOX_BTN3 3
#define IDC_TI_MSGBOX_LIST 3053

// The plug-in control chooser (CTiDlgChooseOcx).
#define IDD_TI_CHOOSE_OCX 3046
#define IDC_TI_OCX_LIST 3007
#define IDC_TI_OCX_INSERT 3006
#define IDI_TI_CHOOSE_OCX 3020

// The text value editor and the new user property dialog
// (CTiDlgEditString, CTiDlgAddUserProp).
#define IDD_TI_EDIT_STRING 3021
#define IDC_TI_EDIT_STRING_VALUE 3010
#define IDC_TI_EDIT_STRING_OK 3011

// The collection editors (CTiDlgEditChart, CTiDlgEditItems): the list,
// the grid and split bar placeholders, the chart's pseudo-state combo box,
// Add, Delete and OK, and the buttons' icons.
#define IDD_TI_EDIT_CHART 3027
#define IDD_TI_EDIT_ITEMS 3025
#define IDC_TI_ITEMS_LIST 1269
#define IDC_TI_ITEMS_GRID 1020
#define IDC_TI_ITEMS_SPLIT 1349
#define IDC_TI_ITEMS_PSEUDO 3017
#define IDC_TI_ITEMS_ADD 1130
#define IDC_TI_ITEMS_DELETE 1342
#define IDC_TI_ITEMS_OK 3011
#define IDB_TI_ITEMS_BUTTONS 176            // two 16 x 16: add, delete
#define IDB_TI_ITEMS_BUTTONS_DISABLED 3051  // the same, disabled

// The zoom controls: the custom zoom dialog (CTiDlgZoomCustom) and the
// zoom button's menu (CTiZoomButton).
#define IDD_TI_ZOOM_CUSTOM 3028
#define IDC_TI_ZOOM_LABEL 13018
#define IDC_TI_ZOOM_VALUE 3029
#define IDC_TI_ZOOM_PERCENT 3034
#define IDR_TI_ZOOM_MENU 3040
#define ID_TI_ZOOM_400 32801
#define ID_TI_ZOOM_300 32802
#define ID_TI_ZOOM_200 32803
#define ID_TI_ZOOM_150 32804
#define ID_TI_ZOOM_100 32805
#define ID_TI_ZOOM_75 32806
#define ID_TI_ZOOM_50 32807
#define ID_TI_ZOOM_CUSTOM 32809

// The image preview (CTiImagePreview) and its view dialog
// (CTiImagePreviewCtrl).
#define IDD_TI_IMAGE_PREVIEW 3031
#define IDD_TI_IMAGE_PREVIEW_VIEW 3032
#define IDC_TI_PREVIEW_AREA 3033
#define IDC_TI_PREVIEW_ZOOM 3035
#define IDC_TI_PREVIEW_SLIDER 3039
#define IDB_TI_PREVIEW_ZOOM_ICON 3030  // 16 x 16: a magnifier with an orange plus

// Pictures (resources/data/BITMAP/<id>.png).
#define IDB_TI_MSGBOX_ICONS 3050  // four 32 x 32: information, warning, error, question
#define IDB_TI_CHECK_STATES 3043  // four 13 x 13: empty, unchecked, checked, partly checked
#define IDB_TI_CHECK_ROWS 3044    // two 13 x 13: unchecked, checked
#define IDB_TI_TREE_PLUS 3047     // 9 x 9 glyph of a collapsed item
#define IDB_TI_TREE_MINUS 3048    // 9 x 9 glyph of an expanded item

namespace lumdesignkit {

// Registers the tables (once a process; later calls do nothing).
void RegisterTiDialogs();

}  // namespace lumdesignkit
