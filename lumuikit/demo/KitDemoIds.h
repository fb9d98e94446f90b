// The kit demonstration's resource and command ids: its frame tables, its
// toolbars, its document templates, the docking panes, the Options dialog
// and the status bar's panes. The document commands are the framework
// demonstration's (lummfc/demo/DemoIds.h), whose documents it shows.
#pragma once

#include "lummfc/demo/DemoIds.h"

namespace kitdemo {

// Menu, accelerator and title tables of the main frame; the two templates.
inline constexpr UINT IDR_KIT_MAINFRAME = 140;
inline constexpr UINT IDR_KIT_TEXTTYPE = 141;
inline constexpr UINT IDR_KIT_NOTETYPE = 142;
// The views' context menu (a popup bar of the command bars).
inline constexpr UINT IDR_KIT_VIEW_POPUP = 143;
// The two toolbars.
inline constexpr UINT IDR_KIT_STANDARD = 144;
inline constexpr UINT IDR_KIT_EDIT = 145;

// Commands of our own.
inline constexpr UINT ID_TOOLS_OPTIONS = 32820;

// The docking panes (their captions are the strings of the same ids).
inline constexpr UINT IDP_DOCUMENTS = 32830;
inline constexpr UINT IDP_PROPERTIES = 32831;
inline constexpr UINT IDP_LINES = 32832;
// Their windows.
inline constexpr UINT IDC_DOCUMENTS_TREE = 1100;
inline constexpr UINT IDC_PROPERTIES_GRID = 1101;
inline constexpr UINT IDC_LINES_REPORT = 1102;

// The property grid's rows.
inline constexpr UINT IDG_NAME = 200;
inline constexpr UINT IDG_SIZE = 201;
inline constexpr UINT IDG_CATEGORY = 202;
inline constexpr UINT IDG_PRIORITY = 203;

// The status bar's pane that counts the active document's lines.
inline constexpr UINT ID_INDICATOR_LINES = 32840;

// The Options dialog (a resizable dialog) and its controls.
inline constexpr UINT IDD_KIT_OPTIONS = 310;
inline constexpr UINT IDC_OPTIONS_LABEL = 1110;
inline constexpr UINT IDC_OPTIONS_NOTES = 1111;

// The profile names the frame keeps its layout under.
inline constexpr const char16_t* kLayoutName = u"KitDemoLayout";

}  // namespace kitdemo
