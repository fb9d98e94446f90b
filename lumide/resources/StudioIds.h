// The ids of the IDE shell's resources and commands: the main frame's
// menu, accelerators and toolbars, the status bar's panes and the strings
// the application object and the frame show.
#pragma once

#include "platform/window/WinDef.h"

namespace lumide {

inline constexpr UINT IDR_MAINFRAME = 128;     // frame title, accelerators, Standard toolbar
inline constexpr UINT IDR_MAIN_MENU = 142;     // the menu bar
inline constexpr UINT IDR_TOOLBAR_BUILD = 430;
inline constexpr UINT IDR_TOOLBAR_ALIGN = 173;
inline constexpr UINT IDR_TOOLBAR_TEXTSTYLE = 226;
inline constexpr UINT IDR_TOOLBAR_OBJECTS = 164;
inline constexpr UINT IDR_TOOLBAR_DEBUG = 196;
inline constexpr UINT IDR_TOOLBAR_BOOKMARK = 255;
inline constexpr UINT IDR_TOOLBAR_CSS = 408;
inline constexpr UINT IDR_TOOLBAR_EXTERNAL = 165;
inline constexpr UINT IDR_TOOLBAR_PROPERTY = 143;

inline constexpr UINT IDS_SOCKETS_INIT_FAILED = 112;
inline constexpr UINT IDS_OLE_INIT_FAILED = 101;
inline constexpr UINT IDS_HELP_FILE = 104;

inline constexpr UINT ID_STATUS_BAR = 59393;
inline constexpr UINT ID_INDICATOR_PROGRESS = 59143;
inline constexpr UINT ID_INDICATOR_FREE = 59141;
inline constexpr UINT ID_INDICATOR_POSITION = 1167;
inline constexpr UINT ID_INDICATOR_SIZE = 1168;
inline constexpr UINT ID_INDICATOR_READONLY = 1169;
inline constexpr UINT ID_INDICATOR_OVR_PANE = 59140;
inline constexpr UINT ID_INDICATOR_CAPS_PANE = 59137;
inline constexpr UINT ID_INDICATOR_NUM_PANE = 59138;

inline constexpr UINT ID_HELP_MANUAL = 34603;
inline constexpr UINT ID_HELP_WHATSNEW = 35018;
inline constexpr UINT ID_RECENT_PROJECT_FIRST = 32031;
inline constexpr UINT ID_RECENT_PROJECT_LAST = 32046;
inline constexpr UINT kAutoRecoveryTimer = 4097;

// The frame's toolbars in creation order: resource id and title.
struct ToolbarRow {
    UINT id;
    const char16_t* title;
};
inline constexpr ToolbarRow kMainToolbars[] = {
    {IDR_MAINFRAME, u"Standard"},      {IDR_TOOLBAR_BUILD, u"Build"},    {IDR_TOOLBAR_ALIGN, u"Align"},
    {IDR_TOOLBAR_TEXTSTYLE, u"TextStyle"}, {IDR_TOOLBAR_OBJECTS, u"Objects"}, {IDR_TOOLBAR_DEBUG, u"Debug"},
    {IDR_TOOLBAR_BOOKMARK, u"Bookmark"}, {IDR_TOOLBAR_CSS, u"CSS Selector"},
};

// Registers the shell's tables under the application's module (once a
// process; later calls do nothing).
void RegisterStudioResources();

}  // namespace lumide
