// Win32 messages and records the framework's windows and controls exchange
// that the window layer itself never sends: a parent's colour requests,
// owner-drawn items, the messages a parent reflects to a control and the
// dialog codes of buttons. The values are Win32's.
#pragma once

#include "lummfc/object/CCmdTarget.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinMessages.h"

// Messages.
enum : UINT {
    WM_CTLCOLOR = 0x0019,  // the one entry every WM_CTLCOLOR* message finds
    WM_DRAWITEM = 0x002B,
    WM_MEASUREITEM = 0x002C,
    WM_DELETEITEM = 0x002D,
    WM_VKEYTOITEM = 0x002E,
    WM_CHARTOITEM = 0x002F,
    WM_COMPAREITEM = 0x0039,
    WM_NEXTDLGCTL = 0x0028,
    WM_CTLCOLORMSGBOX = 0x0132,
    WM_CTLCOLOREDIT = 0x0133,
    WM_CTLCOLORLISTBOX = 0x0134,
    WM_CTLCOLORBTN = 0x0135,
    WM_CTLCOLORDLG = 0x0136,
    WM_CTLCOLORSCROLLBAR = 0x0137,
    WM_CTLCOLORSTATIC = 0x0138,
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

// WM_GETDLGCODE's answers for buttons and edits.
enum : LRESULT {
    DLGC_DEFPUSHBUTTON = 0x0010,
    DLGC_UNDEFPUSHBUTTON = 0x0020,
    DLGC_RADIOBUTTON = 0x0040,
    DLGC_STATIC = 0x0100,
    DLGC_BUTTON = 0x2000,
};

// Owner-drawn items.
enum : UINT {
    ODT_MENU = 1,
    ODT_LISTBOX = 2,
    ODT_COMBOBOX = 3,
    ODT_BUTTON = 4,
    ODT_STATIC = 5,
    ODT_HEADER = 100,
    ODT_TAB = 101,
    ODT_LISTVIEW = 102,
};
enum : UINT {
    ODA_DRAWENTIRE = 0x0001,
    ODA_SELECT = 0x0002,
    ODA_FOCUS = 0x0004,
};
enum : UINT {
    ODS_SELECTED = 0x0001,
    ODS_GRAYED = 0x0002,
    ODS_DISABLED = 0x0004,
    ODS_CHECKED = 0x0008,
    ODS_FOCUS = 0x0010,
    ODS_DEFAULT = 0x0020,
    ODS_COMBOBOXEDIT = 0x1000,
    ODS_HOTLIGHT = 0x0040,
    ODS_INACTIVE = 0x0080,
    ODS_NOACCEL = 0x0100,
    ODS_NOFOCUSRECT = 0x0200,
};
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;
struct DELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    ULONG_PTR itemData;
};
using LPDELETEITEMSTRUCT = DELETEITEMSTRUCT*;
struct COMPAREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    UINT itemID1;
    ULONG_PTR itemData1;
    UINT itemID2;
    ULONG_PTR itemData2;
    DWORD dwLocaleId;
};
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;
