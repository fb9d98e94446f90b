// The common controls' shared values: the header every notification
// starts with, the notification codes all controls send, the handles of
// items, and one section per control family (window class name, styles,
// messages, notification codes and records), each with Win32's values.
// The controls themselves are window classes of the framework library;
// this header only names what senders and receivers agree on.
#pragma once

#include "platform/window/WinDef.h"

// What every WM_NOTIFY's lParam points at first.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;

// Notification codes every control may send (0 down to -99).
enum : UINT {
    NM_FIRST = 0U,
    NM_OUTOFMEMORY = NM_FIRST - 1,
    NM_CLICK = NM_FIRST - 2,
    NM_DBLCLK = NM_FIRST - 3,
    NM_RETURN = NM_FIRST - 4,
    NM_RCLICK = NM_FIRST - 5,
    NM_RDBLCLK = NM_FIRST - 6,
    NM_SETFOCUS = NM_FIRST - 7,
    NM_KILLFOCUS = NM_FIRST - 8,
    NM_CUSTOMDRAW = NM_FIRST - 12,
    NM_HOVER = NM_FIRST - 13,
};

// A tree item's handle: opaque to everyone but the tree that made it.
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE));
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFD));

// ---- Buttons ("Button") ----

// ---- Edits ("Edit") ----

// ---- Statics ("Static") ----

// ---- Combo boxes ("ComboBox") ----

// ---- List boxes ("ListBox") ----

// ---- Scroll bars ("ScrollBar") ----

// ---- Custom draw (NM_CUSTOMDRAW) ----

// ---- Headers ("SysHeader32") ----

// ---- List views ("SysListView32") ----

// ---- Tree views ("SysTreeView32") ----

// ---- Tabs ("SysTabControl32") ----

// ---- Trackbars ("msctls_trackbar32") ----

// ---- Up-down controls ("msctls_updown32") ----

// ---- Progress bars ("msctls_progress32") ----

// ---- Tooltips ("tooltips_class32") ----
