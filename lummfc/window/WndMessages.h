// Win32 messages and records the framework's windows and controls exchange
// that the window layer itself never sends: a parent's colour requests,
// owner-drawn items, the messages a parent reflects to a control and the
// dialog codes of buttons. The values are Win32's.
#pragma once

#include "lummfc/object/CCmdTarget.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinMessages.h"

// Messages.
// (The owner-drawn and colour messages themselves, their records and the
// controls' dialog codes are the controls' values, in WinControls.h.)
enum : UINT {
    WM_CTLCOLOR = 0x0019,  // the one entry every WM_CTLCOLOR* message finds
    WM_NEXTDLGCTL = 0x0028,
    WM_DROPFILES = 0x0233,
};

// OnCtlColor's kinds: WM_CTLCOLORMSGBOX + kind is the message.
enum : UINT {
    CTLCOLOR_MSGBOX = 0,
    CTLCOLOR_EDIT = 1,
    CTLCOLOR_LISTBOX = 2,
    CTLCOLOR_BTN = 3,
    CTLCOLOR_DLG = 4,
    CTLCOLOR_SCROLLBAR = 5,
    CTLCOLOR_STATIC = 6,
};

// What a control receives when its parent hands a message back.
enum : UINT {
    OCM_COMMAND = WM_REFLECT_BASE + WM_COMMAND,
    OCM_CTLCOLOR = WM_REFLECT_BASE + WM_CTLCOLOR,
    OCM_CTLCOLORBTN = WM_REFLECT_BASE + WM_CTLCOLORBTN,
    OCM_CTLCOLOREDIT = WM_REFLECT_BASE + WM_CTLCOLOREDIT,
    OCM_CTLCOLORDLG = WM_REFLECT_BASE + WM_CTLCOLORDLG,
    OCM_CTLCOLORLISTBOX = WM_REFLECT_BASE + WM_CTLCOLORLISTBOX,
    OCM_CTLCOLORMSGBOX = WM_REFLECT_BASE + WM_CTLCOLORMSGBOX,
    OCM_CTLCOLORSCROLLBAR = WM_REFLECT_BASE + WM_CTLCOLORSCROLLBAR,
    OCM_CTLCOLORSTATIC = WM_REFLECT_BASE + WM_CTLCOLORSTATIC,
    OCM_DRAWITEM = WM_REFLECT_BASE + WM_DRAWITEM,
    OCM_MEASUREITEM = WM_REFLECT_BASE + WM_MEASUREITEM,
    OCM_DELETEITEM = WM_REFLECT_BASE + WM_DELETEITEM,
    OCM_VKEYTOITEM = WM_REFLECT_BASE + WM_VKEYTOITEM,
    OCM_CHARTOITEM = WM_REFLECT_BASE + WM_CHARTOITEM,
    OCM_COMPAREITEM = WM_REFLECT_BASE + WM_COMPAREITEM,
    OCM_HSCROLL = WM_REFLECT_BASE + WM_HSCROLL,
    OCM_VSCROLL = WM_REFLECT_BASE + WM_VSCROLL,
    OCM_PARENTNOTIFY = WM_REFLECT_BASE + WM_PARENTNOTIFY,
    OCM_NOTIFY = WM_REFLECT_BASE + WM_NOTIFY,
};

// What an OCM_CTLCOLOR's lParam points at.
struct AFX_CTLCOLOR {
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

// Owner-drawn kinds of the common controls, and the state of an item of an
// inactive window.
enum : UINT {
    ODT_HEADER = 100,
    ODT_TAB = 101,
    ODT_LISTVIEW = 102,
    ODS_INACTIVE = 0x0080,
};
