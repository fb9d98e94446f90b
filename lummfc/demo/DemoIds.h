// The demonstration program's resource and command ids: its frame tables,
// its two document kinds, the Properties dialog and its controls, and the
// commands of its menus, toolbar and context menu.
#pragma once

#include "lummfc/frame/FrameIds.h"

namespace demo {

// Menu, accelerator and title tables of the main frame, and the two
// document templates (each with its document string).
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDR_TEXTTYPE = 129;
inline constexpr UINT IDR_NOTETYPE = 130;
// The view's context menu.
inline constexpr UINT IDR_VIEW_POPUP = 131;
// The script template (the code editor's view).
inline constexpr UINT IDR_SCRIPTTYPE = 132;

// Commands of our own.
inline constexpr UINT ID_DOC_PROPERTIES = 32800;
inline constexpr UINT ID_EDIT_APPEND_LINE = 32801;
inline constexpr UINT ID_EDIT_UPPER_CASE = 32802;
inline constexpr UINT ID_WINDOW_NEXT = 32803;
inline constexpr UINT ID_FILE_NEW_NOTE = 32804;
// Writes the main frame's picture to the snapshot folder (F12).
inline constexpr UINT ID_DEMO_SNAPSHOT = 32900;

// The documents pane: its bar id is also the View menu's command that
// shows and hides it (as the toolbar's is).
inline constexpr UINT IDW_DOCUMENTS_BAR = AFX_IDW_CONTROLBAR_FIRST + 0x20;
inline constexpr UINT IDC_DOCUMENTS_TREE = 1000;

// The Properties dialog and its controls.
inline constexpr UINT IDD_PROPERTIES = 300;
inline constexpr UINT IDD_DOCUMENTS_BAR = 301;
enum : int {
    IDC_PROP_TABS = 1001,
    IDC_PROP_NAME_LABEL,
    IDC_PROP_NAME,
    IDC_PROP_SIZE_LABEL,
    IDC_PROP_SIZE,
    IDC_PROP_SIZE_SPIN,
    IDC_PROP_BOLD,
    IDC_PROP_ALIGN_GROUP,
    IDC_PROP_ALIGN_LEFT,
    IDC_PROP_ALIGN_CENTER,
    IDC_PROP_ALIGN_RIGHT,
    IDC_PROP_COLOUR_LABEL,
    IDC_PROP_COLOUR,
    IDC_PROP_CATEGORY,
    IDC_PROP_SUMMARY,
    IDC_PROP_SECTIONS,
    IDC_PROP_PRIORITY_LABEL,
    IDC_PROP_PRIORITY,
    IDC_PROP_PRIORITY_BAR,
    IDC_PROP_RESET,
    IDC_PROP_CATEGORY_LABEL,
};

}  // namespace demo
