// The framework's standard command ids, window ids and private messages,
// with the values the IDE's tables and handlers use.
//
// A WM_COMMAND's wParam carries the id in its low word and the source in
// its high word (0 a menu, 1 an accelerator): 98451 = 32915 | 1 << 16 is
// command 32915 from a shortcut. Routing looks at the low word only.
#pragma once

#include "platform/window/WinDef.h"

enum : UINT {
    // File: new, open, close, save, save as, page setup, print setup, print.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    // The recent files, 1 to 16.
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_FILE16 = 57631,
    ID_FILE_MRU_LAST = 57631,
    // Edit.
    ID_EDIT_CLEAR = 57632,
    ID_EDIT_CLEAR_ALL = 57633,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_FIND = 57636,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_PASTE_LINK = 57638,
    ID_EDIT_PASTE_SPECIAL = 57639,
    ID_EDIT_REPEAT = 57640,
    ID_EDIT_REPLACE = 57641,
    ID_EDIT_SELECT_ALL = 57642,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    // Window.
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_WINDOW_TILE_VERT = 57652,
    // Application.
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    // View: the toolbar and the status bar shown or hidden.
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    // The separator in a toolbar's button table.
    ID_SEPARATOR = 0,
};

// Child window ids inside a frame.
enum : UINT {
    AFX_IDW_TOOLBAR = 0xE800,
    AFX_IDW_STATUS_BAR = 0xE801,
    AFX_IDW_DIALOGBAR = 0xE805,
    // The menu bar a frame draws for its menu.
    AFX_IDW_MENUBAR = 0xE80F,
    AFX_IDW_CONTROLBAR_FIRST = 0xE800,
    AFX_IDW_CONTROLBAR_LAST = 0xE8FF,
    // The view of a frame, or a main frame's MDI client.
    AFX_IDW_PANE_FIRST = 0xE900,
    AFX_IDW_PANE_LAST = 0xE9FF,
    // The first command of the Window menu's list of MDI children.
    AFX_IDM_FIRST_MDICHILD = 0xFF00,
};

// The string id of the prompt shown when no command is being described.
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// The framework's own messages between its windows.
enum : UINT {
    // wParam a string id, or lParam a text: the frame's message bar shows it.
    WM_SETMESSAGESTRING = 0x0362,
    // Sent to a frame's windows when the queue empties: update your items
    // (wParam: disable those nobody handles).
    WM_IDLEUPDATECMDUI = 0x0363,
    // Sent to a new frame's windows once, after the document is set.
    WM_INITIALUPDATE = 0x0364,
    // Sent by a frame's layout to each child: lParam an AFX_SIZEPARENTPARAMS.
    WM_SIZEPARENT = 0x0361,
};

// What WM_SIZEPARENT carries: the rectangle still free; a bar takes its
// side and shrinks it.
struct AFX_SIZEPARENTPARAMS {
    // Null while the layout only measures: the bars then move nothing.
    HDWP hDWP;
    RECT rect;
    // Filled by the bars: the space they want in all.
    SIZE sizeTotal;
    BOOL bStretch;
};

// RepositionBars' flags: reposQuery only measures (the free rectangle in
// lpRectParam, nothing moves); reposExtra keeps lpRectParam's borders
// free around the left-over child.
inline constexpr UINT reposDefault = 0;
inline constexpr UINT reposQuery = 1;
inline constexpr UINT reposExtra = 2;

// Frame styles beyond the window's own (FWS_ADDTOTITLE: the title shows
// the active document's name).
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
inline constexpr DWORD FWS_PREFIXTITLE = 0x00040000;
inline constexpr DWORD FWS_SNAPTOBARS = 0x00080000;
