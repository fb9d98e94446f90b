// The common controls' shared values: the header every notification
// starts with, the notification codes all controls send, the handles of
// items, and one section per control family (window class name, styles,
// messages, notification codes and records), each with Win32's values.
// The controls themselves are window classes of the framework library;
// this header only names what senders and receivers agree on.
#pragma once

#include "platform/window/WinDef.h"
#include "platform/window/WinMessages.h"

// What every WM_NOTIFY's lParam points at first.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    // Read this first: it tells which larger record lParam really points at. Each notification
    // record below starts with an NMHDR, directly or through NMCUSTOMDRAW, and that is what makes
    // the cast from LPNMHDR work. Keep it the first member.
    UINT code;
};
using LPNMHDR = NMHDR*;

// Notification codes every control may send (0 down to -99).
enum : UINT {
    // Codes count down from an unsigned zero, so they wrap: NM_CLICK is 0U - 2, or 0xFFFFFFFE, the
    // same bits as the int -2. Compare them as UINT; a test such as code < 0 is never true.
    NM_FIRST = 0U,
    NM_OUTOFMEMORY = NM_FIRST - 1,
    NM_CLICK = NM_FIRST - 2,
    NM_DBLCLK = NM_FIRST - 3,
    NM_RETURN = NM_FIRST - 4,
    NM_RCLICK = NM_FIRST - 5,
    NM_RDBLCLK = NM_FIRST - 6,
    NM_SETFOCUS = NM_FIRST - 7,
    NM_KILLFOCUS = NM_FIRST - 8,
    // The numbers are not contiguous, so each offset is written out instead of being left to the
    // enum to count.
    NM_CUSTOMDRAW = NM_FIRST - 12,
    NM_HOVER = NM_FIRST - 13,
    // A trackbar's, when a mouse drag or page press ends and it lets the
    // capture go.
    NM_RELEASEDCAPTURE = NM_FIRST - 16,
};

// A tree item's handle: opaque to everyone but the tree that made it.
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;
// These four are marker values, not addresses, and must be compared before a handle is followed.
// Going through intptr_t sign-extends them to pointer width, giving 0xFFFFFFFFFFFF0000 for
// TVI_ROOT in a 64-bit build. They are const and not constexpr because reinterpret_cast is not
// allowed in a constant expression.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE));
// TVI_FIRST, TVI_LAST and TVI_SORT belong in TVINSERTSTRUCTW's hInsertAfter, while TVI_ROOT stands
// for the parent of top-level items.
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFD));

// ---- Buttons ("Button") ----

// Messages of the owner-drawn controls (buttons, statics, list and combo
// boxes) to their parent, the colour questions every control asks its
// parent before it paints, and WM_GETDLGCODE's answers for buttons and
// statics.
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_MEASUREITEM = 0x002C;
inline constexpr UINT WM_DELETEITEM = 0x002D;
inline constexpr UINT WM_VKEYTOITEM = 0x002E;
inline constexpr UINT WM_CHARTOITEM = 0x002F;
inline constexpr UINT WM_COMPAREITEM = 0x0039;
// The seven colour questions run without a gap from 0x0132 to 0x0138, so a handler may test for
// them as one range.
inline constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136;
inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
// These are bits that a control combines in one answer: a default push button gives DLGC_BUTTON |
// DLGC_DEFPUSHBUTTON, which is 0x2010.
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Owner-draw kinds, actions and states.
inline constexpr UINT ODT_MENU = 1;
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODT_STATIC = 5;
// ODT_ values are kinds to compare for equality, while the ODA_ and ODS_ values are bits to test.
// An item both selected and focused has state 0x0011.
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010;
inline constexpr UINT ODS_DEFAULT = 0x0020;
inline constexpr UINT ODS_COMBOBOXEDIT = 0x1000;
inline constexpr UINT ODS_HOTLIGHT = 0x0040;
inline constexpr UINT ODS_NOACCEL = 0x0100;
inline constexpr UINT ODS_NOFOCUSRECT = 0x0200;

// CtlType decides how the rest is read; for ODT_MENU, hwndItem carries a menu handle instead of a
// window. The device context is lent for the length of the message, so the painter should leave
// its selected objects as it found them.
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

// The receiver answers by writing itemWidth and itemHeight into this record. There is no window
// handle here, so CtlType and CtlID are what identify the control.
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Sent so that the owner can release whatever it keeps behind itemData for the item that goes
// away.
struct DELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    ULONG_PTR itemData;
};
using LPDELETEITEMSTRUCT = DELETEITEMSTRUCT*;

// Carries two items for the owner to order when a sorted control holds no strings it could compare
// itself. The answer is negative, zero or positive as item 1 sorts before, with or after item 2.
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

// An array, so sizeof gives the whole text with its terminator, 14 bytes here. WC_HEADERW and the
// other class names declared as pointers would give the size of a pointer.
inline constexpr char16_t WC_BUTTONW[] = u"Button";

// The values up to BS_OWNERDRAW are numbers in the low four bits, not flags. Mask with BS_TYPEMASK
// and compare: testing BS_GROUPBOX (7) with & BS_AUTOCHECKBOX (3) would wrongly match.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004;
inline constexpr DWORD BS_3STATE = 0x0005;
inline constexpr DWORD BS_AUTO3STATE = 0x0006;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_USERBUTTON = 0x0008;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
inline constexpr DWORD BS_PUSHBOX = 0x000A;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr DWORD BS_TYPEMASK = 0x000F;
// The same bit under two names, so setting or clearing one does it to both.
inline constexpr DWORD BS_LEFTTEXT = 0x0020;
inline constexpr DWORD BS_RIGHTBUTTON = 0x0020;
// Zero, so it cannot be tested with &; a text button is one with neither BS_ICON nor BS_BITMAP
// set.
inline constexpr DWORD BS_TEXT = 0x0000;
inline constexpr DWORD BS_ICON = 0x0040;
inline constexpr DWORD BS_BITMAP = 0x0080;
inline constexpr DWORD BS_LEFT = 0x0100;
inline constexpr DWORD BS_RIGHT = 0x0200;
// Both horizontal bits together: BS_LEFT | BS_RIGHT is 0x0300. A test for BS_LEFT alone also
// matches a centred button, so compare the two-bit field. BS_VCENTER is built from BS_TOP and
// BS_BOTTOM in the same way.
inline constexpr DWORD BS_CENTER = 0x0300;
inline constexpr DWORD BS_TOP = 0x0400;
inline constexpr DWORD BS_BOTTOM = 0x0800;
inline constexpr DWORD BS_VCENTER = 0x0C00;
inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;

// The check state is the number in the low two bits, with pushed and focus as flags above it. A
// checked button with the focus reads 0x0009, so mask with 0x0003 before comparing with
// BST_CHECKED.
inline constexpr UINT BST_UNCHECKED = 0x0000;
inline constexpr UINT BST_CHECKED = 0x0001;
inline constexpr UINT BST_INDETERMINATE = 0x0002;
inline constexpr UINT BST_PUSHED = 0x0004;
inline constexpr UINT BST_FOCUS = 0x0008;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BM_GETIMAGE = 0x00F6;
inline constexpr UINT BM_SETIMAGE = 0x00F7;
inline constexpr UINT BM_SETDONTCLICK = 0x00F8;

// In WM_COMMAND's high word.
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_PAINT = 1;
inline constexpr WORD BN_HILITE = 2;
// The older and newer names share numbers here and in the two pairs below, so both names of a pair
// cannot be case labels in one switch.
inline constexpr WORD BN_PUSHED = 2;
inline constexpr WORD BN_UNHILITE = 3;
inline constexpr WORD BN_UNPUSHED = 3;
inline constexpr WORD BN_DISABLE = 4;
inline constexpr WORD BN_DOUBLECLICKED = 5;
inline constexpr WORD BN_DBLCLK = 5;
inline constexpr WORD BN_SETFOCUS = 6;
inline constexpr WORD BN_KILLFOCUS = 7;

// ---- Edits ("Edit") ----

inline constexpr char16_t WC_EDITW[] = u"Edit";

// Zero is the default alignment: it is present when neither ES_CENTER nor ES_RIGHT is set, and
// cannot be tested as a bit.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_UPPERCASE = 0x0008;
inline constexpr DWORD ES_LOWERCASE = 0x0010;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_OEMCONVERT = 0x0400;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD ES_NUMBER = 0x2000;

inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_GETRECT = 0x00B2;
inline constexpr UINT EM_SETRECT = 0x00B3;
// Does what EM_SETRECT does but leaves out the repaint, so the sender has to see to the redraw.
inline constexpr UINT EM_SETRECTNP = 0x00B4;
inline constexpr UINT EM_SCROLL = 0x00B5;
inline constexpr UINT EM_LINESCROLL = 0x00B6;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_LINEINDEX = 0x00BB;
inline constexpr UINT EM_SETHANDLE = 0x00BC;
inline constexpr UINT EM_GETHANDLE = 0x00BD;
inline constexpr UINT EM_GETTHUMB = 0x00BE;
inline constexpr UINT EM_LINELENGTH = 0x00C1;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
// The text is not terminated by the control, and the first WORD of the buffer must hold its size
// in characters before the message is sent.
inline constexpr UINT EM_GETLINE = 0x00C4;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
// A second name for EM_LIMITTEXT, with the same number; one handler serves both.
inline constexpr UINT EM_SETLIMITTEXT = 0x00C5;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT EM_FMTLINES = 0x00C8;
inline constexpr UINT EM_LINEFROMCHAR = 0x00C9;
inline constexpr UINT EM_SETTABSTOPS = 0x00CB;
inline constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;
inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_SETWORDBREAKPROC = 0x00D0;
inline constexpr UINT EM_GETWORDBREAKPROC = 0x00D1;
inline constexpr UINT EM_GETPASSWORDCHAR = 0x00D2;
inline constexpr UINT EM_SETMARGINS = 0x00D3;
inline constexpr UINT EM_GETMARGINS = 0x00D4;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
inline constexpr UINT EM_POSFROMCHAR = 0x00D6;
inline constexpr UINT EM_CHARFROMPOS = 0x00D7;

// EM_SETMARGINS's wParam.
inline constexpr WPARAM EC_LEFTMARGIN = 0x0001;
inline constexpr WPARAM EC_RIGHTMARGIN = 0x0002;
// Has every low bit set, including those of both margins, so a handler must compare for this value
// before it tests EC_LEFTMARGIN and EC_RIGHTMARGIN.
inline constexpr WPARAM EC_USEFONTINFO = 0xFFFF;

// In WM_COMMAND's high word.
inline constexpr WORD EN_SETFOCUS = 0x0100;
// Edit codes start at 0x0100, which keeps them apart from the small numbers that buttons, statics,
// list boxes and combo boxes use in the same high word.
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_ERRSPACE = 0x0500;
inline constexpr WORD EN_MAXTEXT = 0x0501;
inline constexpr WORD EN_HSCROLL = 0x0601;
inline constexpr WORD EN_VSCROLL = 0x0602;

// ---- Statics ("Static") ----

inline constexpr char16_t WC_STATICW[] = u"Static";

// The kinds are numbers in the low five bits, one bit more than a button's. SS_ETCHEDHORZ is 0x10
// and its bit is also in 0x11 and 0x12, so mask with SS_TYPEMASK and compare.
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_BLACKRECT = 0x0004;
inline constexpr DWORD SS_GRAYRECT = 0x0005;
inline constexpr DWORD SS_WHITERECT = 0x0006;
inline constexpr DWORD SS_BLACKFRAME = 0x0007;
inline constexpr DWORD SS_GRAYFRAME = 0x0008;
inline constexpr DWORD SS_WHITEFRAME = 0x0009;
inline constexpr DWORD SS_USERITEM = 0x000A;
inline constexpr DWORD SS_SIMPLE = 0x000B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr DWORD SS_OWNERDRAW = 0x000D;
inline constexpr DWORD SS_BITMAP = 0x000E;
inline constexpr DWORD SS_ENHMETAFILE = 0x000F;
inline constexpr DWORD SS_ETCHEDHORZ = 0x0010;
inline constexpr DWORD SS_ETCHEDVERT = 0x0011;
inline constexpr DWORD SS_ETCHEDFRAME = 0x0012;
inline constexpr DWORD SS_TYPEMASK = 0x001F;
inline constexpr DWORD SS_REALSIZECONTROL = 0x0040;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr DWORD SS_CENTERIMAGE = 0x0200;
inline constexpr DWORD SS_RIGHTJUST = 0x0400;
inline constexpr DWORD SS_REALSIZEIMAGE = 0x0800;
inline constexpr DWORD SS_SUNKEN = 0x1000;
inline constexpr DWORD SS_EDITCONTROL = 0x2000;
// The ellipsis styles form a two-bit field: SS_WORDELLIPSIS is 0xC000, both other values together.
// Mask with SS_ELLIPSISMASK and compare, or a word ellipsis passes for an end ellipsis.
inline constexpr DWORD SS_ENDELLIPSIS = 0x4000;
inline constexpr DWORD SS_PATHELLIPSIS = 0x8000;
inline constexpr DWORD SS_WORDELLIPSIS = 0xC000;
inline constexpr DWORD SS_ELLIPSISMASK = 0xC000;

inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;
inline constexpr UINT STM_SETIMAGE = 0x0172;
inline constexpr UINT STM_GETIMAGE = 0x0173;

// In WM_COMMAND's high word (with SS_NOTIFY).
inline constexpr WORD STN_CLICKED = 0;
// The statics' codes reuse the buttons' numbers: 1 is a double click here and BN_PAINT there. The
// receiver has to know the sender's kind before it reads the code.
inline constexpr WORD STN_DBLCLK = 1;
inline constexpr WORD STN_ENABLE = 2;
inline constexpr WORD STN_DISABLE = 3;

// ---- Combo boxes ("ComboBox") ----

inline constexpr char16_t WC_COMBOBOXW[] = u"ComboBox";

// The extended combo box ("ComboBoxEx32"): a combo box whose items carry
// an image of an image list beside their text. Its CB_ messages are the
// combo box's (CBEM_DELETEITEM is CB_DELETESTRING).
inline constexpr char16_t WC_COMBOBOXEXW[] = u"ComboBoxEx32";
inline constexpr UINT CBEM_SETIMAGELIST = 0x0402;  // lParam the HIMAGELIST; answers the previous one
inline constexpr UINT CBEM_GETIMAGELIST = 0x0403;
inline constexpr UINT CBEM_INSERTITEMW = 0x040B;   // lParam a COMBOBOXEXITEMW; answers the index or -1
inline constexpr UINT CBEM_SETITEMW = 0x040C;
inline constexpr UINT CBEM_GETITEMW = 0x040D;
inline constexpr UINT CBEM_DELETEITEM = 0x0144;
// Bits for COMBOBOXEXITEMW's mask. They are numbered apart from the list view's LVIF_ and the
// tree's TVIF_ bits: 0x04 is the selected image here and the lParam in both of those.
inline constexpr UINT CBEIF_TEXT = 0x01;
inline constexpr UINT CBEIF_IMAGE = 0x02;
inline constexpr UINT CBEIF_SELECTEDIMAGE = 0x04;
inline constexpr UINT CBEIF_OVERLAY = 0x08;
inline constexpr UINT CBEIF_INDENT = 0x10;
inline constexpr UINT CBEIF_LPARAM = 0x20;
// Unlike the other item records here this one has default initialisers, so a plain local starts
// with an empty mask and null text. Only fields whose CBEIF_ bit is in mask take part in a
// message.
struct COMBOBOXEXITEMW {
    UINT mask = 0;
    // The item's position; -1 on insertion puts the item at the end.
    INT_PTR iItem = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int iOverlay = 0;
    int iIndent = 0;
    LPARAM lParam = 0;
};

inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
// Equals CBS_SIMPLE | CBS_DROPDOWN, so the kind must be read as the low two bits and compared.
// Testing CBS_DROPDOWN alone matches the drop-down list too.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
inline constexpr DWORD CBS_OEMCONVERT = 0x0080;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD CBS_HASSTRINGS = 0x0200;
inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
inline constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;
inline constexpr DWORD CBS_UPPERCASE = 0x2000;
inline constexpr DWORD CBS_LOWERCASE = 0x4000;

inline constexpr UINT CB_GETEDITSEL = 0x0140;
inline constexpr UINT CB_LIMITTEXT = 0x0141;
inline constexpr UINT CB_SETEDITSEL = 0x0142;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_DIR = 0x0145;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
// Answers the value stored with the item, so an item whose stored value is -1 looks just like
// CB_ERR.
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_GETDROPPEDCONTROLRECT = 0x0152;
inline constexpr UINT CB_SETITEMHEIGHT = 0x0153;
inline constexpr UINT CB_GETITEMHEIGHT = 0x0154;
inline constexpr UINT CB_SETEXTENDEDUI = 0x0155;
inline constexpr UINT CB_GETEXTENDEDUI = 0x0156;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
inline constexpr UINT CB_GETTOPINDEX = 0x015B;
inline constexpr UINT CB_SETTOPINDEX = 0x015C;
inline constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
inline constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;

inline constexpr LRESULT CB_OKAY = 0;
// Negative answers in a signed LRESULT. Check for them before using an answer as an index or
// length, since conversion to an unsigned type turns -1 into a huge count.
inline constexpr LRESULT CB_ERR = -1;
inline constexpr LRESULT CB_ERRSPACE = -2;

// In WM_COMMAND's high word.
inline constexpr WORD CBN_ERRSPACE = 0xFFFF;
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
inline constexpr WORD CBN_SETFOCUS = 3;
// Numbers differ between the two list families: 4 means the focus was lost for a combo box but
// gained for a list box (LBN_SETFOCUS). Codes cannot be shared between their handlers.
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_EDITCHANGE = 5;
inline constexpr WORD CBN_EDITUPDATE = 6;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
inline constexpr WORD CBN_SELENDOK = 9;
inline constexpr WORD CBN_SELENDCANCEL = 10;

// ---- List boxes ("ListBox") ----

inline constexpr char16_t WC_LISTBOXW[] = u"ListBox";

inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
// LBS_MULTIPLESEL and LBS_EXTENDEDSEL are the two ways to allow several selected items; a list box
// with neither selects one at a time, and that decides which selection messages apply.
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_MULTICOLUMN = 0x0200;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_NODATA = 0x2000;
inline constexpr DWORD LBS_NOSEL = 0x4000;
inline constexpr DWORD LBS_COMBOBOX = 0x8000;
inline constexpr DWORD LBS_STANDARD = 0x00A00003;  // LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER

inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
// Takes first and last as separate parameters, while LB_SELITEMRANGE packs both into the words of
// lParam and so cannot reach past item 65535.
inline constexpr UINT LB_SELITEMRANGEEX = 0x0183;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETSEL = 0x0185;
// For a single-selection list box. One that allows several selected items is driven with LB_SETSEL
// and the range messages, and read with LB_GETSELCOUNT and LB_GETSELITEMS.
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_DIR = 0x018D;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_GETSELCOUNT = 0x0190;
inline constexpr UINT LB_GETSELITEMS = 0x0191;
inline constexpr UINT LB_SETTABSTOPS = 0x0192;
inline constexpr UINT LB_GETHORIZONTALEXTENT = 0x0193;
inline constexpr UINT LB_SETHORIZONTALEXTENT = 0x0194;
inline constexpr UINT LB_SETCOLUMNWIDTH = 0x0195;
inline constexpr UINT LB_ADDFILE = 0x0196;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMRECT = 0x0198;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_SELITEMRANGE = 0x019B;
inline constexpr UINT LB_SETANCHORINDEX = 0x019C;
inline constexpr UINT LB_GETANCHORINDEX = 0x019D;
inline constexpr UINT LB_SETCARETINDEX = 0x019E;
inline constexpr UINT LB_GETCARETINDEX = 0x019F;
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
// Sets the number of items without adding them one by one, for a list box with LBS_NODATA whose
// owner keeps the contents.
inline constexpr UINT LB_SETCOUNT = 0x01A7;
inline constexpr UINT LB_INITSTORAGE = 0x01A8;
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;

inline constexpr LRESULT LB_OKAY = 0;
// As with CB_ERR, an item whose stored value is -1 makes LB_GETITEMDATA's answer look like a
// failure.
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

// In WM_COMMAND's high word (with LBS_NOTIFY).
inline constexpr WORD LBN_ERRSPACE = 0xFFFE;
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SELCANCEL = 3;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// ---- Scroll bars ("ScrollBar") ----

inline constexpr char16_t WC_SCROLLBARW[] = u"ScrollBar";

inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;
inline constexpr DWORD SBS_TOPALIGN = 0x0002;
// Shares its bit with SBS_TOPALIGN, as SBS_RIGHTALIGN does with SBS_BOTTOMALIGN. SBS_VERT decides
// which name applies, so look at the direction first.
inline constexpr DWORD SBS_LEFTALIGN = 0x0002;
inline constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
inline constexpr DWORD SBS_RIGHTALIGN = 0x0004;
inline constexpr DWORD SBS_SIZEBOX = 0x0008;
inline constexpr DWORD SBS_SIZEGRIP = 0x0010;

// ScrollState.cpp sends these numbers under its own constants when a scroll call names SB_CTL.
// Keep the two lists equal.
inline constexpr UINT SBM_SETPOS = 0x00E0;
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2;
inline constexpr UINT SBM_GETRANGE = 0x00E3;
inline constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
inline constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// The scroll codes, SCROLLINFO and its masks are the window layer's
// (the standard scroll bars' state).

// ---- Custom draw (NM_CUSTOMDRAW) ----
// A control asks its parent before painting (CDDS_PREPAINT) and, when the
// answer asks for it (CDRF_NOTIFYITEMDRAW), before each item; a list view
// then before each subitem too (CDDS_ITEMPREPAINT | CDDS_SUBITEM). The
// answers' colours and CDRF_SKIPDEFAULT change what is drawn.
enum : DWORD {
    // The low word is a stage number, not a set of bits: CDDS_PREERASE is 3, which contains both
    // paint stages. Compare whole values. A list view's subitem stage before painting is
    // 0x00010000 + 1 + 0x00020000 = 0x00030001.
    CDDS_PREPAINT = 0x00000001,
    CDDS_POSTPAINT = 0x00000002,
    CDDS_PREERASE = 0x00000003,
    CDDS_POSTERASE = 0x00000004,
    CDDS_ITEM = 0x00010000,
    CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT,
    CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT,
    CDDS_ITEMPREERASE = CDDS_ITEM | CDDS_PREERASE,
    CDDS_ITEMPOSTERASE = CDDS_ITEM | CDDS_POSTERASE,
    CDDS_SUBITEM = 0x00020000,
};
// Answers are bits and may be joined, such as CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW, or 0x22.
// CDRF_DODEFAULT is zero, the answer a parent gives when it does not handle the notification.
enum : LRESULT {
    CDRF_DODEFAULT = 0x00000000,
    CDRF_NEWFONT = 0x00000002,
    CDRF_SKIPDEFAULT = 0x00000004,
    CDRF_DOERASE = 0x00000008,
    CDRF_NOTIFYPOSTPAINT = 0x00000010,
    CDRF_NOTIFYITEMDRAW = 0x00000020,
    // The same value as CDRF_NOTIFYITEMDRAW. The stage being answered tells them apart: at
    // CDDS_PREPAINT it asks for items, at CDDS_ITEMPREPAINT for subitems.
    CDRF_NOTIFYSUBITEMDRAW = 0x00000020,
    CDRF_NOTIFYPOSTERASE = 0x00000040,
    CDRF_SKIPPOSTPAINT = 0x00000100,
};
// Up to 0x0040 these match the ODS_ bits, but not above: 0x0100 is indeterminate here and
// ODS_NOACCEL there. Do not pass a state on from one scheme to the other unmasked.
enum : UINT {
    CDIS_SELECTED = 0x0001,
    CDIS_GRAYED = 0x0002,
    CDIS_DISABLED = 0x0004,
    CDIS_CHECKED = 0x0008,
    CDIS_FOCUS = 0x0010,
    CDIS_DEFAULT = 0x0020,
    CDIS_HOT = 0x0040,
    CDIS_MARKED = 0x0080,
    CDIS_INDETERMINATE = 0x0100,
};
// Starts the list view's and the tree's larger records, so a parent can read the stage through
// this type and cast further once it knows the sender.
struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;
    // What it holds depends on the control: an item index from a list view or header, an HTREEITEM
    // from a tree.
    DWORD_PTR dwItemSpec;
    UINT uItemState;
    LPARAM lItemlParam;
};
using LPNMCUSTOMDRAW = NMCUSTOMDRAW*;

// ---- Headers ("SysHeader32") ----
inline constexpr const char16_t* WC_HEADERW = u"SysHeader32";
// A copy of the pointer, so both names lead to the same text; the W name is the constexpr one.
inline const auto WC_HEADER = WC_HEADERW;

enum : DWORD {
    HDS_HORZ = 0x0000,
    HDS_BUTTONS = 0x0002,
    HDS_HOTTRACK = 0x0004,
    HDS_HIDDEN = 0x0008,
    HDS_DRAGDROP = 0x0040,
    HDS_FULLDRAG = 0x0080,
    HDS_FILTERBAR = 0x0100,
    HDS_FLAT = 0x0200,
};

// The families built on a base keep to separate blocks: list views from 0x1000, trees from 0x1100,
// headers from 0x1200 and tabs from 0x1300. HDM_GETITEMW is 0x1200 + 11 = 0x120B. A new message
// must stay inside its block.
enum : UINT {
    HDM_FIRST = 0x1200,
    HDM_GETITEMCOUNT = HDM_FIRST + 0,
    HDM_DELETEITEM = HDM_FIRST + 2,
    HDM_LAYOUT = HDM_FIRST + 5,
    HDM_HITTEST = HDM_FIRST + 6,
    HDM_GETITEMRECT = HDM_FIRST + 7,
    HDM_SETIMAGELIST = HDM_FIRST + 8,
    HDM_GETIMAGELIST = HDM_FIRST + 9,
    HDM_INSERTITEMW = HDM_FIRST + 10,
    HDM_GETITEMW = HDM_FIRST + 11,
    HDM_SETITEMW = HDM_FIRST + 12,
    HDM_ORDERTOINDEX = HDM_FIRST + 15,
    HDM_GETORDERARRAY = HDM_FIRST + 17,
    HDM_SETORDERARRAY = HDM_FIRST + 18,
    // The names without a suffix equal the W names, since there is no narrow-character set here.
    // Using both as case labels in one switch does not compile.
    HDM_INSERTITEM = HDM_INSERTITEMW,
    HDM_GETITEM = HDM_GETITEMW,
    HDM_SETITEM = HDM_SETITEMW,
};

// Unsigned wraparound again: HDN_ITEMCLICKW is -300 - 22 = -322, or 0xFFFFFEBE. Each family has
// its own stretch below zero, so a parent with several controls can tell the codes apart.
enum : UINT {
    HDN_FIRST = 0U - 300U,
    HDN_BEGINDRAG = HDN_FIRST - 10,
    HDN_ENDDRAG = HDN_FIRST - 11,
    HDN_ITEMCHANGINGW = HDN_FIRST - 20,
    HDN_ITEMCHANGEDW = HDN_FIRST - 21,
    HDN_ITEMCLICKW = HDN_FIRST - 22,
    HDN_ITEMDBLCLICKW = HDN_FIRST - 23,
    HDN_DIVIDERDBLCLICKW = HDN_FIRST - 25,
    HDN_BEGINTRACKW = HDN_FIRST - 26,
    HDN_ENDTRACKW = HDN_FIRST - 27,
    HDN_TRACKW = HDN_FIRST - 28,
    HDN_ITEMCHANGING = HDN_ITEMCHANGINGW,
    HDN_ITEMCHANGED = HDN_ITEMCHANGEDW,
    HDN_ITEMCLICK = HDN_ITEMCLICKW,
    HDN_ITEMDBLCLICK = HDN_ITEMDBLCLICKW,
    HDN_DIVIDERDBLCLICK = HDN_DIVIDERDBLCLICKW,
    HDN_BEGINTRACK = HDN_BEGINTRACKW,
    HDN_ENDTRACK = HDN_ENDTRACKW,
    HDN_TRACK = HDN_TRACKW,
};

enum : UINT {
    HDI_WIDTH = 0x0001,
    // The same bit as HDI_WIDTH, because both stand for the one field cxy.
    HDI_HEIGHT = HDI_WIDTH,
    HDI_TEXT = 0x0002,
    HDI_FORMAT = 0x0004,
    HDI_LPARAM = 0x0008,
    HDI_BITMAP = 0x0010,
    HDI_IMAGE = 0x0020,
    HDI_DI_SETITEM = 0x0040,
    HDI_ORDER = 0x0080,
};

// Typed int to match HDITEMW's fmt. Alignment is the number in the low two bits, read through
// HDF_JUSTIFYMASK; the values above it are flags that combine with it.
enum : int {
    HDF_LEFT = 0x0000,
    HDF_RIGHT = 0x0001,
    HDF_CENTER = 0x0002,
    HDF_JUSTIFYMASK = 0x0003,
    HDF_SORTDOWN = 0x0200,
    HDF_SORTUP = 0x0400,
    HDF_IMAGE = 0x0800,
    HDF_BITMAP_ON_RIGHT = 0x1000,
    HDF_BITMAP = 0x2000,
    HDF_STRING = 0x4000,
    HDF_OWNERDRAW = 0x8000,
};

enum : UINT {
    HHT_NOWHERE = 0x0001,
    HHT_ONHEADER = 0x0002,
    HHT_ONDIVIDER = 0x0004,
    HHT_ONDIVOPEN = 0x0008,
    HHT_ABOVE = 0x0100,
    HHT_BELOW = 0x0200,
    HHT_TORIGHT = 0x0400,
    HHT_TOLEFT = 0x0800,
};

// mask names the fields that count; the others are ignored when setting and not to be relied on
// after getting. The record has no initialisers, so clear it before filling it in.
struct HDITEMW {
    UINT mask;
    int cxy;
    LPWSTR pszText;
    HBITMAP hbm;
    // Capacity of pszText in characters, terminator included, needed when text is fetched. For
    // setting, the text ends at its terminator.
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
    UINT type;
    void* pvFilter;
    UINT state;
};
using HDITEM = HDITEMW;
using LPHDITEMW = HDITEMW*;
using LPHDITEM = HDITEMW*;

// HDM_LAYOUT: prc is the rectangle the header is to sit in; the answer
// puts the header's place in *pwpos and leaves in *prc what lies below.
struct HDLAYOUT {
    // Both pointers refer to the sender's own records, which must be valid while the message is
    // sent.
    RECT* prc;
    WINDOWPOS* pwpos;
};
using LPHDLAYOUT = HDLAYOUT*;

// The sender fills pt, in the control's client coordinates; the control fills flags and iItem. The
// list view's and the tree's hit records work the same way.
struct HDHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
};
using LPHDHITTESTINFO = HDHITTESTINFO*;

struct NMHEADERW {
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEMW* pitem;
};
using NMHEADER = NMHEADERW;
using LPNMHEADER = NMHEADERW*;

// ---- List views ("SysListView32") ----
inline constexpr const char16_t* WC_LISTVIEWW = u"SysListView32";
inline const auto WC_LISTVIEW = WC_LISTVIEWW;

// The view is the number in the low two bits, so mask with LVS_TYPEMASK. LVS_LIST is 3 and
// contains the bits of both LVS_REPORT and LVS_SMALLICON, while LVS_ICON is zero and cannot be
// tested with &.
enum : DWORD {
    LVS_ICON = 0x0000,
    LVS_REPORT = 0x0001,
    LVS_SMALLICON = 0x0002,
    LVS_LIST = 0x0003,
    LVS_TYPEMASK = 0x0003,
    LVS_SINGLESEL = 0x0004,
    LVS_SHOWSELALWAYS = 0x0008,
    LVS_SORTASCENDING = 0x0010,
    LVS_SORTDESCENDING = 0x0020,
    LVS_SHAREIMAGELISTS = 0x0040,
    LVS_NOLABELWRAP = 0x0080,
    LVS_AUTOARRANGE = 0x0100,
    LVS_EDITLABELS = 0x0200,
    LVS_OWNERDRAWFIXED = 0x0400,
    LVS_ALIGNLEFT = 0x0800,
    LVS_OWNERDATA = 0x1000,
    LVS_NOSCROLL = 0x2000,
    LVS_NOCOLUMNHEADER = 0x4000,
    LVS_NOSORTHEADER = 0x8000,
};

// A separate set of bits, passed with LVM_SETEXTENDEDLISTVIEWSTYLE and not through the window's
// style. The numbers overlap the LVS_ ones: 0x0004 is check boxes here and LVS_SINGLESEL there.
enum : DWORD {
    LVS_EX_GRIDLINES = 0x00000001,
    LVS_EX_SUBITEMIMAGES = 0x00000002,
    LVS_EX_CHECKBOXES = 0x00000004,
    LVS_EX_TRACKSELECT = 0x00000008,
    LVS_EX_HEADERDRAGDROP = 0x00000010,
    LVS_EX_FULLROWSELECT = 0x00000020,
    LVS_EX_ONECLICKACTIVATE = 0x00000040,
    LVS_EX_TWOCLICKACTIVATE = 0x00000080,
    LVS_EX_INFOTIP = 0x00000400,
    LVS_EX_LABELTIP = 0x00004000,
    LVS_EX_DOUBLEBUFFER = 0x00010000,
};

// Offsets from 0x1000; LVM_GETITEMW is 0x1000 + 75 = 0x104B. The highest, LVM_EDITLABELW at
// 0x1076, stays below the tree's block at 0x1100.
enum : UINT {
    LVM_FIRST = 0x1000,
    LVM_GETBKCOLOR = LVM_FIRST + 0,
    LVM_SETBKCOLOR = LVM_FIRST + 1,
    LVM_GETIMAGELIST = LVM_FIRST + 2,
    LVM_SETIMAGELIST = LVM_FIRST + 3,
    LVM_GETITEMCOUNT = LVM_FIRST + 4,
    LVM_DELETEITEM = LVM_FIRST + 8,
    LVM_DELETEALLITEMS = LVM_FIRST + 9,
    LVM_GETNEXTITEM = LVM_FIRST + 12,
    LVM_GETITEMRECT = LVM_FIRST + 14,
    LVM_HITTEST = LVM_FIRST + 18,
    LVM_ENSUREVISIBLE = LVM_FIRST + 19,
    LVM_SCROLL = LVM_FIRST + 20,
    LVM_REDRAWITEMS = LVM_FIRST + 21,
    LVM_GETEDITCONTROL = LVM_FIRST + 24,
    LVM_DELETECOLUMN = LVM_FIRST + 28,
    LVM_GETCOLUMNWIDTH = LVM_FIRST + 29,
    LVM_SETCOLUMNWIDTH = LVM_FIRST + 30,
    LVM_GETHEADER = LVM_FIRST + 31,
    LVM_GETTEXTCOLOR = LVM_FIRST + 35,
    LVM_SETTEXTCOLOR = LVM_FIRST + 36,
    LVM_GETTEXTBKCOLOR = LVM_FIRST + 37,
    LVM_SETTEXTBKCOLOR = LVM_FIRST + 38,
    LVM_GETTOPINDEX = LVM_FIRST + 39,
    LVM_GETCOUNTPERPAGE = LVM_FIRST + 40,
    LVM_SETITEMSTATE = LVM_FIRST + 43,
    LVM_GETITEMSTATE = LVM_FIRST + 44,
    LVM_SETITEMCOUNT = LVM_FIRST + 47,
    LVM_SORTITEMS = LVM_FIRST + 48,
    LVM_GETSELECTEDCOUNT = LVM_FIRST + 50,
    // wParam is a mask of the extended styles to change and lParam their new values; a zero mask
    // replaces them all.
    LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54,
    LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55,
    LVM_GETSUBITEMRECT = LVM_FIRST + 56,
    LVM_SUBITEMHITTEST = LVM_FIRST + 57,
    LVM_GETSELECTIONMARK = LVM_FIRST + 66,
    LVM_SETSELECTIONMARK = LVM_FIRST + 67,
    LVM_GETITEMW = LVM_FIRST + 75,
    LVM_SETITEMW = LVM_FIRST + 76,
    LVM_INSERTITEMW = LVM_FIRST + 77,
    LVM_SORTITEMSEX = LVM_FIRST + 81,
    LVM_FINDITEMW = LVM_FIRST + 83,
    LVM_GETSTRINGWIDTHW = LVM_FIRST + 87,
    LVM_GETCOLUMNW = LVM_FIRST + 95,
    LVM_SETCOLUMNW = LVM_FIRST + 96,
    LVM_INSERTCOLUMNW = LVM_FIRST + 97,
    LVM_GETITEMTEXTW = LVM_FIRST + 115,
    LVM_SETITEMTEXTW = LVM_FIRST + 116,
    LVM_EDITLABELW = LVM_FIRST + 118,
    LVM_GETITEM = LVM_GETITEMW,
    LVM_SETITEM = LVM_SETITEMW,
    LVM_INSERTITEM = LVM_INSERTITEMW,
    LVM_FINDITEM = LVM_FINDITEMW,
    LVM_GETSTRINGWIDTH = LVM_GETSTRINGWIDTHW,
    LVM_GETCOLUMN = LVM_GETCOLUMNW,
    LVM_SETCOLUMN = LVM_SETCOLUMNW,
    LVM_INSERTCOLUMN = LVM_INSERTCOLUMNW,
    LVM_GETITEMTEXT = LVM_GETITEMTEXTW,
    LVM_SETITEMTEXT = LVM_SETITEMTEXTW,
    LVM_EDITLABEL = LVM_EDITLABELW,
};

// LVN_ITEMCHANGING has offset 0 and so equals LVN_FIRST. LVN_GETDISPINFOW is -100 - 77 = -177, or
// 0xFFFFFF4F.
enum : UINT {
    LVN_FIRST = 0U - 100U,
    LVN_ITEMCHANGING = LVN_FIRST - 0,
    LVN_ITEMCHANGED = LVN_FIRST - 1,
    LVN_INSERTITEM = LVN_FIRST - 2,
    LVN_DELETEITEM = LVN_FIRST - 3,
    LVN_DELETEALLITEMS = LVN_FIRST - 4,
    LVN_COLUMNCLICK = LVN_FIRST - 8,
    LVN_BEGINDRAG = LVN_FIRST - 9,
    LVN_BEGINRDRAG = LVN_FIRST - 11,
    LVN_ODCACHEHINT = LVN_FIRST - 13,
    LVN_ITEMACTIVATE = LVN_FIRST - 14,
    LVN_HOTTRACK = LVN_FIRST - 21,
    LVN_KEYDOWN = LVN_FIRST - 55,
    LVN_BEGINLABELEDITW = LVN_FIRST - 75,
    LVN_ENDLABELEDITW = LVN_FIRST - 76,
    LVN_GETDISPINFOW = LVN_FIRST - 77,
    LVN_SETDISPINFOW = LVN_FIRST - 78,
    LVN_ODFINDITEMW = LVN_FIRST - 79,
    LVN_BEGINLABELEDIT = LVN_BEGINLABELEDITW,
    LVN_ENDLABELEDIT = LVN_ENDLABELEDITW,
    LVN_GETDISPINFO = LVN_GETDISPINFOW,
    LVN_SETDISPINFO = LVN_SETDISPINFOW,
    LVN_ODFINDITEM = LVN_ODFINDITEMW,
};

enum : UINT {
    LVIF_TEXT = 0x0001,
    LVIF_IMAGE = 0x0002,
    LVIF_PARAM = 0x0004,
    LVIF_STATE = 0x0008,
    LVIF_INDENT = 0x0010,
    LVIF_NORECOMPUTE = 0x0800,
    LVIF_DI_SETITEM = 0x1000,
};

// Three things share one UINT: flags in the low bits, an overlay index in bits 8 to 11 and a state
// image index in bits 12 to 15. Mask with LVIS_STATEIMAGEMASK and shift right by 12 to get the
// image index back.
enum : UINT {
    LVIS_FOCUSED = 0x0001,
    LVIS_SELECTED = 0x0002,
    LVIS_CUT = 0x0004,
    LVIS_DROPHILITED = 0x0008,
    LVIS_OVERLAYMASK = 0x0F00,
    LVIS_STATEIMAGEMASK = 0xF000,
};
// The state image index in an item's state bits (1 unchecked, 2 checked
// with LVS_EX_CHECKBOXES).
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }
// Index 2 gives 0x0200 here and 0x2000 from INDEXTOSTATEIMAGEMASK. Neither masks its argument: 16
// passed here gives 0x1000 and lands in the state image field, so keep indices within 0 to 15.
constexpr UINT INDEXTOOVERLAYMASK(UINT i) { return i << 8; }

// The four state filters have the same values as the matching LVIS_ bits. LVNI_ALL is zero: no
// filter at all.
enum : UINT {
    LVNI_ALL = 0x0000,
    LVNI_FOCUSED = 0x0001,
    LVNI_SELECTED = 0x0002,
    LVNI_CUT = 0x0004,
    LVNI_DROPHILITED = 0x0008,
    LVNI_ABOVE = 0x0100,
    LVNI_BELOW = 0x0200,
    LVNI_TOLEFT = 0x0400,
    LVNI_TORIGHT = 0x0800,
};

enum : int {
    LVIR_BOUNDS = 0,
    LVIR_ICON = 1,
    LVIR_LABEL = 2,
    LVIR_SELECTBOUNDS = 3,
};

enum : UINT {
    LVHT_NOWHERE = 0x0001,
    LVHT_ONITEMICON = 0x0002,
    LVHT_ONITEMLABEL = 0x0004,
    LVHT_ONITEMSTATEICON = 0x0008,
    LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON,
    // The same value as LVHT_ONITEMSTATEICON, so 0x0008 alone is ambiguous. Look at iItem too: a
    // hit on a state icon names an item, a point above the control gives -1. The tree's TVHT_
    // values have no such overlap.
    LVHT_ABOVE = 0x0008,
    LVHT_BELOW = 0x0010,
    LVHT_TORIGHT = 0x0020,
    LVHT_TOLEFT = 0x0040,
};

enum : UINT {
    LVCF_FMT = 0x0001,
    LVCF_WIDTH = 0x0002,
    LVCF_TEXT = 0x0004,
    LVCF_SUBITEM = 0x0008,
    LVCF_IMAGE = 0x0010,
    LVCF_ORDER = 0x0020,
};

// Alignment is the number under LVCFMT_JUSTIFYMASK. The values follow the header's HDF_ ones where
// both exist: the image flag is 0x0800 and the bitmap on the right 0x1000 in both.
enum : int {
    LVCFMT_LEFT = 0x0000,
    LVCFMT_RIGHT = 0x0001,
    LVCFMT_CENTER = 0x0002,
    LVCFMT_JUSTIFYMASK = 0x0003,
    LVCFMT_IMAGE = 0x0800,
    LVCFMT_BITMAP_ON_RIGHT = 0x1000,
    LVCFMT_COL_HAS_IMAGES = 0x8000,
};

// Passed in place of a width to LVM_SETCOLUMNWIDTH; being negative, they cannot be taken for a
// width in pixels.
enum : int {
    LVSCW_AUTOSIZE = -1,
    LVSCW_AUTOSIZE_USEHEADER = -2,
};

enum : int {
    LVSIL_NORMAL = 0,
    LVSIL_SMALL = 1,
    LVSIL_STATE = 2,
};

enum : UINT {
    LVFI_PARAM = 0x0001,
    LVFI_STRING = 0x0002,
    LVFI_SUBSTRING = 0x0004,
    LVFI_PARTIAL = 0x0008,
    LVFI_WRAP = 0x0020,
    LVFI_NEARESTXY = 0x0040,
};

// A text or image the control asks its parent for when it draws
// (LVN_GETDISPINFO, TVN_GETDISPINFO, TTN_GETDISPINFO).
inline LPWSTR const LPSTR_TEXTCALLBACKW = reinterpret_cast<LPWSTR>(static_cast<intptr_t>(-1));
// A marker with all bits set, not a string. Code that is handed an item's pszText must compare
// with it before reading characters.
inline const auto LPSTR_TEXTCALLBACK = LPSTR_TEXTCALLBACKW;
inline constexpr int I_IMAGECALLBACK = -1;
// Distinct from I_IMAGECALLBACK: -2 says that there is no image, -1 that the parent is to be asked
// for one.
inline constexpr int I_IMAGENONE = -2;

// A list view item or one of its subitems, with mask selecting the fields as in HDITEMW. iSubItem
// 0 is the item itself, and columns after the first count from 1.
struct LVITEMW {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    // Says which bits of state matter. With state LVIS_SELECTED and stateMask LVIS_SELECTED |
    // LVIS_FOCUSED the item is selected and loses the focus mark; bits outside the mask stay as
    // they were.
    UINT stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
    int iGroupId;
    UINT cColumns;
    UINT* puColumns;
    int* piColFmt;
    int iGroup;
};
using LVITEM = LVITEMW;
using LPLVITEMW = LVITEMW*;
using LPLVITEM = LVITEMW*;

struct LVCOLUMNW {
    UINT mask;
    int fmt;
    int cx;
    LPWSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
    int cxMin;
    int cxDefault;
    int cxIdeal;
};
using LVCOLUMN = LVCOLUMNW;
using LPLVCOLUMNW = LVCOLUMNW*;
using LPLVCOLUMN = LVCOLUMNW*;

// For a state change, compare the two states: uNewState & ~uOldState gives the bits turned on.
// Going from 0x0001 to 0x0003 yields 0x0002, newly selected. uChanged holds LVIF_ bits telling
// which kind of change it was.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;
using NM_LISTVIEW = NMLISTVIEW;

// NM_CLICK, NM_DBLCLK, NM_RCLICK of a list view.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    // The only field NMLISTVIEW lacks; everything before it has the same types in the same order.
    // It takes LVKF_ bits for the modifier keys.
    UINT uKeyFlags;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;
enum : UINT {
    LVKF_ALT = 0x0001,
    LVKF_CONTROL = 0x0002,
    LVKF_SHIFT = 0x0004,
};

// item.mask tells which fields the control wants, and the parent fills just those. The same record
// serves LVN_SETDISPINFO, where it brings new values to the parent instead.
struct NMLVDISPINFOW {
    NMHDR hdr;
    LVITEMW item;
};
using NMLVDISPINFO = NMLVDISPINFOW;
using LV_DISPINFO = NMLVDISPINFOW;

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
using LPNMLVKEYDOWN = NMLVKEYDOWN*;
using LV_KEYDOWN = NMLVKEYDOWN;

// Extends NMCUSTOMDRAW, which must stay first. The parent changes clrText and clrTextBk in place,
// before it returns from the notification, to recolour what is about to be drawn.
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    // Meaningful when the stage includes CDDS_SUBITEM; read the stage in nmcd before using it.
    int iSubItem;
    DWORD dwItemType;
    COLORREF clrFace;
    int iIconEffect;
    int iIconPhase;
    int iPartId;
    int iStateId;
    RECT rcText;
    UINT uAlign;
};
using LPNMLVCUSTOMDRAW = NMLVCUSTOMDRAW*;

struct LVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
    int iGroup;
};
using LPLVHITTESTINFO = LVHITTESTINFO*;

// flags decides which of the other fields is the key: LVFI_PARAM uses lParam, LVFI_STRING uses
// psz, LVFI_NEARESTXY uses pt with vkDirection.
struct LVFINDINFOW {
    UINT flags;
    LPCWSTR psz;
    LPARAM lParam;
    POINT pt;
    UINT vkDirection;
};
using LVFINDINFO = LVFINDINFOW;

// LVM_SORTITEMS hands the items' lParam values, LVM_SORTITEMSEX their
// indices; negative when the first goes first.
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// ---- Tree views ("SysTreeView32") ----
inline constexpr const char16_t* WC_TREEVIEWW = u"SysTreeView32";
inline const auto WC_TREEVIEW = WC_TREEVIEWW;

// One bit per style, with no numbered field among them, so each can be tested alone. All sixteen
// low bits are taken.
enum : DWORD {
    TVS_HASBUTTONS = 0x0001,
    TVS_HASLINES = 0x0002,
    TVS_LINESATROOT = 0x0004,
    TVS_EDITLABELS = 0x0008,
    TVS_DISABLEDRAGDROP = 0x0010,
    TVS_SHOWSELALWAYS = 0x0020,
    TVS_RTLREADING = 0x0040,
    TVS_NOTOOLTIPS = 0x0080,
    TVS_CHECKBOXES = 0x0100,
    TVS_TRACKSELECT = 0x0200,
    TVS_SINGLEEXPAND = 0x0400,
    TVS_INFOTIP = 0x0800,
    TVS_FULLROWSELECT = 0x1000,
    TVS_NOSCROLL = 0x2000,
    TVS_NONEVENHEIGHT = 0x4000,
    TVS_NOHSCROLL = 0x8000,
};

// Offsets from 0x1100. TVM_MOVEITEM, at 0x1100 + 200 = 0x11C8, is the highest and still lies below
// the header's block at 0x1200.
enum : UINT {
    TV_FIRST = 0x1100,
    TVM_DELETEITEM = TV_FIRST + 1,
    TVM_EXPAND = TV_FIRST + 2,
    TVM_GETITEMRECT = TV_FIRST + 4,
    TVM_GETCOUNT = TV_FIRST + 5,
    TVM_GETINDENT = TV_FIRST + 6,
    TVM_SETINDENT = TV_FIRST + 7,
    TVM_GETIMAGELIST = TV_FIRST + 8,
    TVM_SETIMAGELIST = TV_FIRST + 9,
    TVM_GETNEXTITEM = TV_FIRST + 10,
    TVM_SELECTITEM = TV_FIRST + 11,
    TVM_GETEDITCONTROL = TV_FIRST + 15,
    TVM_GETVISIBLECOUNT = TV_FIRST + 16,
    TVM_HITTEST = TV_FIRST + 17,
    TVM_CREATEDRAGIMAGE = TV_FIRST + 18,
    TVM_SORTCHILDREN = TV_FIRST + 19,
    TVM_ENSUREVISIBLE = TV_FIRST + 20,
    TVM_SORTCHILDRENCB = TV_FIRST + 21,
    TVM_ENDEDITLABELNOW = TV_FIRST + 22,
    TVM_SETITEMHEIGHT = TV_FIRST + 27,
    TVM_GETITEMHEIGHT = TV_FIRST + 28,
    TVM_SETBKCOLOR = TV_FIRST + 29,
    TVM_SETTEXTCOLOR = TV_FIRST + 30,
    TVM_GETBKCOLOR = TV_FIRST + 31,
    TVM_GETTEXTCOLOR = TV_FIRST + 32,
    TVM_GETITEMSTATE = TV_FIRST + 39,
    TVM_SETLINECOLOR = TV_FIRST + 40,
    TVM_GETLINECOLOR = TV_FIRST + 41,
    TVM_INSERTITEMW = TV_FIRST + 50,
    TVM_GETITEMW = TV_FIRST + 62,
    TVM_SETITEMW = TV_FIRST + 63,
    TVM_EDITLABELW = TV_FIRST + 65,
    // This system's own: moves the item lParam, keeping its handle and
    // everything below it, by the TVINSERTSTRUCTW at wParam (hParent,
    // hInsertAfter; the item part unread).
    TVM_MOVEITEM = TV_FIRST + 200,
    TVM_INSERTITEM = TVM_INSERTITEMW,
    TVM_GETITEM = TVM_GETITEMW,
    TVM_SETITEM = TVM_SETITEMW,
    TVM_EDITLABEL = TVM_EDITLABELW,
};

// TVN_SELCHANGEDW is -400 - 51 = -451, or 0xFFFFFE3D, clear of the header's codes, which end at
// -328.
enum : UINT {
    TVN_FIRST = 0U - 400U,
    TVN_KEYDOWN = TVN_FIRST - 12,
    TVN_SINGLEEXPAND = TVN_FIRST - 15,
    TVN_SELCHANGINGW = TVN_FIRST - 50,
    TVN_SELCHANGEDW = TVN_FIRST - 51,
    TVN_GETDISPINFOW = TVN_FIRST - 52,
    TVN_SETDISPINFOW = TVN_FIRST - 53,
    TVN_ITEMEXPANDINGW = TVN_FIRST - 54,
    TVN_ITEMEXPANDEDW = TVN_FIRST - 55,
    TVN_BEGINDRAGW = TVN_FIRST - 56,
    TVN_BEGINRDRAGW = TVN_FIRST - 57,
    TVN_DELETEITEMW = TVN_FIRST - 58,
    TVN_BEGINLABELEDITW = TVN_FIRST - 59,
    TVN_ENDLABELEDITW = TVN_FIRST - 60,
    TVN_SELCHANGING = TVN_SELCHANGINGW,
    TVN_SELCHANGED = TVN_SELCHANGEDW,
    TVN_GETDISPINFO = TVN_GETDISPINFOW,
    TVN_SETDISPINFO = TVN_SETDISPINFOW,
    TVN_ITEMEXPANDING = TVN_ITEMEXPANDINGW,
    TVN_ITEMEXPANDED = TVN_ITEMEXPANDEDW,
    TVN_BEGINDRAG = TVN_BEGINDRAGW,
    TVN_BEGINRDRAG = TVN_BEGINRDRAGW,
    TVN_DELETEITEM = TVN_DELETEITEMW,
    TVN_BEGINLABELEDIT = TVN_BEGINLABELEDITW,
    TVN_ENDLABELEDIT = TVN_ENDLABELEDITW,
};

enum : UINT {
    TVIF_TEXT = 0x0001,
    TVIF_IMAGE = 0x0002,
    TVIF_PARAM = 0x0004,
    TVIF_STATE = 0x0008,
    TVIF_HANDLE = 0x0010,
    TVIF_SELECTEDIMAGE = 0x0020,
    TVIF_CHILDREN = 0x0040,
    TVIF_INTEGRAL = 0x0080,
    TVIF_DI_SETITEM = 0x1000,
};

// Not interchangeable with LVIS_: there is no 0x0001 here, although selected, cut and
// drop-highlighted agree. The overlay and state image fields sit in the same bits, so
// INDEXTOOVERLAYMASK and INDEXTOSTATEIMAGEMASK serve trees too.
enum : UINT {
    TVIS_SELECTED = 0x0002,
    TVIS_CUT = 0x0004,
    TVIS_DROPHILITED = 0x0008,
    TVIS_BOLD = 0x0010,
    TVIS_EXPANDED = 0x0020,
    TVIS_EXPANDEDONCE = 0x0040,
    TVIS_EXPANDPARTIAL = 0x0080,
    TVIS_OVERLAYMASK = 0x0F00,
    TVIS_STATEIMAGEMASK = 0xF000,
    TVIS_USERMASK = 0xF000,
};

// Relations for TVM_GETNEXTITEM. TVM_SELECTITEM takes some of them as well: TVGN_CARET moves the
// selection, TVGN_DROPHILITE marks a drop target and TVGN_FIRSTVISIBLE scrolls.
enum : UINT {
    TVGN_ROOT = 0x0000,
    TVGN_NEXT = 0x0001,
    TVGN_PREVIOUS = 0x0002,
    TVGN_PARENT = 0x0003,
    TVGN_CHILD = 0x0004,
    TVGN_FIRSTVISIBLE = 0x0005,
    TVGN_NEXTVISIBLE = 0x0006,
    TVGN_PREVIOUSVISIBLE = 0x0007,
    TVGN_DROPHILITE = 0x0008,
    TVGN_CARET = 0x0009,
    TVGN_LASTVISIBLE = 0x000A,
};

enum : UINT {
    TVE_COLLAPSE = 0x0001,
    TVE_EXPAND = 0x0002,
    // Equals TVE_COLLAPSE | TVE_EXPAND, so compare the low two bits instead of testing one of
    // them. The high values are modifiers: TVE_COLLAPSE | TVE_COLLAPSERESET, 0x8001, collapses and
    // removes the children.
    TVE_TOGGLE = 0x0003,
    TVE_EXPANDPARTIAL = 0x4000,
    TVE_COLLAPSERESET = 0x8000,
};

// NMTREEVIEW's action for TVN_SELCHANGING and TVN_SELCHANGED.
enum : UINT {
    TVC_UNKNOWN = 0x0000,
    TVC_BYMOUSE = 0x0001,
    TVC_BYKEYBOARD = 0x0002,
};

enum : UINT {
    TVHT_NOWHERE = 0x0001,
    TVHT_ONITEMICON = 0x0002,
    TVHT_ONITEMLABEL = 0x0004,
    TVHT_ONITEMINDENT = 0x0008,
    TVHT_ONITEMBUTTON = 0x0010,
    TVHT_ONITEMRIGHT = 0x0020,
    TVHT_ONITEMSTATEICON = 0x0040,
    // 0x0002 + 0x0004 + 0x0040 = 0x0046. The indent, the button and the space to the right of the
    // label are left out, so a click there does not count as on the item.
    TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON,
    TVHT_ABOVE = 0x0100,
    TVHT_BELOW = 0x0200,
    TVHT_TORIGHT = 0x0400,
    TVHT_TOLEFT = 0x0800,
};

// Typed WPARAM because these travel in wParam of the image list messages. The state list is 2, as
// for list views, and there is no 1: a tree has no small list.
enum : WPARAM {
    TVSIL_NORMAL = 0,
    TVSIL_STATE = 2,
};

// In cChildren, asks the parent through TVN_GETDISPINFO whether the item has children, so a branch
// can show its button before being filled.
inline constexpr int I_CHILDRENCALLBACK = -1;

// hItem names the item and needs no width or index beside it; mask selects the remaining fields,
// and state works with stateMask as in LVITEMW.
struct TVITEMW {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};
using TVITEM = TVITEMW;
using LPTVITEMW = TVITEMW*;
using LPTVITEM = TVITEMW*;

// Repeats TVITEMW's fields in the same order up to lParam and adds its own behind them.
// TVINSERTSTRUCTW's union relies on that shared beginning, so keep the two in step.
struct TVITEMEXW {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
    int iIntegral;
    UINT uStateEx;
    HWND hwnd;
    int iExpandedImage;
    int iReserved;
};
using TVITEMEX = TVITEMEXW;

struct TVINSERTSTRUCTW {
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    // Either view may be used for the fields up to lParam. Those after it exist only in itemex and
    // should be read only when mask says they were set.
    union {
        TVITEMEXW itemex;
        TVITEMW item;
    };
};
using TVINSERTSTRUCT = TVINSERTSTRUCTW;
using LPTVINSERTSTRUCTW = TVINSERTSTRUCTW*;
using LPTVINSERTSTRUCT = TVINSERTSTRUCTW*;

// Which parts are filled depends on the code: a selection change brings both items, while other
// notifications may use only one. In either item, trust only the fields its mask names.
struct NMTREEVIEWW {
    NMHDR hdr;
    UINT action;
    TVITEMW itemOld;
    TVITEMW itemNew;
    POINT ptDrag;
};
using NMTREEVIEW = NMTREEVIEWW;
using LPNMTREEVIEWW = NMTREEVIEWW*;
using LPNMTREEVIEW = NMTREEVIEWW*;
using NM_TREEVIEW = NMTREEVIEWW;

struct NMTVDISPINFOW {
    NMHDR hdr;
    TVITEMW item;
};
using NMTVDISPINFO = NMTVDISPINFOW;
using LPNMTVDISPINFO = NMTVDISPINFOW*;
using TV_DISPINFO = NMTVDISPINFOW;

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
using LPNMTVKEYDOWN = NMTVKEYDOWN*;
using TV_KEYDOWN = NMTVKEYDOWN;

// The tree's counterpart of NMLVCUSTOMDRAW. The first three members agree, but the fourth is the
// item's depth here and a subitem there, so cast by sender.
struct NMTVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iLevel;
};
using LPNMTVCUSTOMDRAW = NMTVCUSTOMDRAW*;

struct TVHITTESTINFO {
    POINT pt;
    UINT flags;
    HTREEITEM hItem;
};
using LPTVHITTESTINFO = TVHITTESTINFO*;

// TVM_SORTCHILDRENCB: the compare function gets the items' lParam values.
using PFNTVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);
// lParam is handed unchanged to lpfnCompare as its third argument, a way to pass sort settings
// without globals.
struct TVSORTCB {
    HTREEITEM hParent;
    PFNTVCOMPARE lpfnCompare;
    LPARAM lParam;
};
using LPTVSORTCB = TVSORTCB*;

// ---- Tabs ("SysTabControl32") ----
inline constexpr const char16_t* WC_TABCONTROLW = u"SysTabControl32";
inline const auto WC_TABCONTROL = WC_TABCONTROLW;

enum : DWORD {
    TCS_SCROLLOPPOSITE = 0x0001,
    TCS_BOTTOM = 0x0002,
    // Shares its bit with TCS_BOTTOM; TCS_VERTICAL decides which name applies. TCS_TABS,
    // TCS_SINGLELINE and TCS_RIGHTJUSTIFY are zero and are recognised by the absence of the
    // opposite style.
    TCS_RIGHT = 0x0002,
    TCS_MULTISELECT = 0x0004,
    TCS_FLATBUTTONS = 0x0008,
    TCS_FORCEICONLEFT = 0x0010,
    TCS_FORCELABELLEFT = 0x0020,
    TCS_HOTTRACK = 0x0040,
    TCS_VERTICAL = 0x0080,
    TCS_TABS = 0x0000,
    TCS_BUTTONS = 0x0100,
    TCS_SINGLELINE = 0x0000,
    TCS_MULTILINE = 0x0200,
    TCS_RIGHTJUSTIFY = 0x0000,
    TCS_FIXEDWIDTH = 0x0400,
    TCS_RAGGEDRIGHT = 0x0800,
    TCS_FOCUSONBUTTONDOWN = 0x1000,
    TCS_OWNERDRAWFIXED = 0x2000,
    TCS_TOOLTIPS = 0x4000,
    TCS_FOCUSNEVER = 0x8000,
};

// Offsets from 0x1300; the highest is TCM_INSERTITEMW at 0x1300 + 62 = 0x133E.
enum : UINT {
    TCM_FIRST = 0x1300,
    TCM_GETIMAGELIST = TCM_FIRST + 2,
    TCM_SETIMAGELIST = TCM_FIRST + 3,
    TCM_GETITEMCOUNT = TCM_FIRST + 4,
    TCM_DELETEITEM = TCM_FIRST + 8,
    TCM_DELETEALLITEMS = TCM_FIRST + 9,
    TCM_GETITEMRECT = TCM_FIRST + 10,
    TCM_GETCURSEL = TCM_FIRST + 11,
    TCM_SETCURSEL = TCM_FIRST + 12,
    TCM_HITTEST = TCM_FIRST + 13,
    TCM_SETITEMEXTRA = TCM_FIRST + 14,
    // Converts both ways between the control's rectangle and its display area: a nonzero wParam
    // goes from the display area outwards, zero goes inwards. The rectangle at lParam is changed
    // in place.
    TCM_ADJUSTRECT = TCM_FIRST + 40,
    TCM_SETITEMSIZE = TCM_FIRST + 41,
    TCM_REMOVEIMAGE = TCM_FIRST + 42,
    TCM_SETPADDING = TCM_FIRST + 43,
    TCM_GETROWCOUNT = TCM_FIRST + 44,
    TCM_GETTOOLTIPS = TCM_FIRST + 45,
    TCM_SETTOOLTIPS = TCM_FIRST + 46,
    TCM_GETCURFOCUS = TCM_FIRST + 47,
    TCM_SETCURFOCUS = TCM_FIRST + 48,
    TCM_SETMINTABWIDTH = TCM_FIRST + 49,
    TCM_GETITEMW = TCM_FIRST + 60,
    TCM_SETITEMW = TCM_FIRST + 61,
    TCM_INSERTITEMW = TCM_FIRST + 62,
    TCM_GETITEM = TCM_GETITEMW,
    TCM_SETITEM = TCM_SETITEMW,
    TCM_INSERTITEM = TCM_INSERTITEMW,
};

// TCN_KEYDOWN equals TCN_FIRST. TCN_SELCHANGE is -551, or 0xFFFFFDD9. TCN_SELCHANGING comes before
// the change and a nonzero answer stops it, so a page that must not be left is held there.
enum : UINT {
    TCN_FIRST = 0U - 550U,
    TCN_KEYDOWN = TCN_FIRST - 0,
    TCN_SELCHANGE = TCN_FIRST - 1,
    TCN_SELCHANGING = TCN_FIRST - 2,
};

enum : UINT {
    TCIF_TEXT = 0x0001,
    TCIF_IMAGE = 0x0002,
    TCIF_RTLREADING = 0x0004,
    TCIF_PARAM = 0x0008,
    TCIF_STATE = 0x0010,
};

enum : DWORD {
    TCIS_BUTTONPRESSED = 0x0001,
    TCIS_HIGHLIGHTED = 0x0002,
};

enum : UINT {
    TCHT_NOWHERE = 0x0001,
    TCHT_ONITEMICON = 0x0002,
    TCHT_ONITEMLABEL = 0x0004,
    TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL,
};

// Has its own bit numbers: the lParam is TCIF_PARAM, 0x0008, where list views and trees use
// 0x0004. A mask built from another family's names would pick the wrong fields.
struct TCITEMW {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
using TCITEM = TCITEMW;
using LPTCITEMW = TCITEMW*;
using LPTCITEM = TCITEMW*;
using TC_ITEM = TCITEMW;

// Has no item field, unlike the list view's and the tree's records: the tab's index is the answer
// to TCM_HITTEST, -1 for none, and only flags comes back in here.
struct TCHITTESTINFO {
    POINT pt;
    UINT flags;
};
using LPTCHITTESTINFO = TCHITTESTINFO*;
using TC_HITTESTINFO = TCHITTESTINFO;

struct NMTCKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};

// ---- Trackbars ("msctls_trackbar32") ----

inline constexpr char16_t TRACKBAR_CLASSW[] = u"msctls_trackbar32";

inline constexpr DWORD TBS_AUTOTICKS = 0x0001;
inline constexpr DWORD TBS_VERT = 0x0002;
inline constexpr DWORD TBS_HORZ = 0x0000;
inline constexpr DWORD TBS_TOP = 0x0004;
inline constexpr DWORD TBS_BOTTOM = 0x0000;
// TBS_TOP and TBS_LEFT are one bit, read by direction; TBS_BOTTOM, TBS_RIGHT and TBS_HORZ are zero
// and only mark the default in the caller's code.
inline constexpr DWORD TBS_LEFT = 0x0004;
inline constexpr DWORD TBS_RIGHT = 0x0000;
inline constexpr DWORD TBS_BOTH = 0x0008;
inline constexpr DWORD TBS_NOTICKS = 0x0010;
inline constexpr DWORD TBS_ENABLESELRANGE = 0x0020;
inline constexpr DWORD TBS_FIXEDLENGTH = 0x0040;
inline constexpr DWORD TBS_NOTHUMB = 0x0080;
inline constexpr DWORD TBS_TOOLTIPS = 0x0100;
inline constexpr DWORD TBS_REVERSED = 0x0200;
inline constexpr DWORD TBS_DOWNISLEFT = 0x0400;

// Numbers from WM_USER up belong to each window class, so they repeat: WM_USER + 1 is
// TBM_GETRANGEMIN, PBM_SETRANGE or TTM_ACTIVATE depending on the receiver. Sending one to the
// wrong kind of window does something else instead of failing.
inline constexpr UINT TBM_GETPOS = WM_USER;
inline constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
inline constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
inline constexpr UINT TBM_GETTIC = WM_USER + 3;
inline constexpr UINT TBM_SETTIC = WM_USER + 4;
inline constexpr UINT TBM_SETPOS = WM_USER + 5;
// Packs both ends into the words of lParam, 16 bits each; TBM_SETRANGEMIN and TBM_SETRANGEMAX take
// one full value each and suit larger ranges.
inline constexpr UINT TBM_SETRANGE = WM_USER + 6;
inline constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
inline constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
inline constexpr UINT TBM_CLEARTICS = WM_USER + 9;
inline constexpr UINT TBM_GETNUMTICS = WM_USER + 16;
inline constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
inline constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
inline constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
inline constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
inline constexpr UINT TBM_GETLINESIZE = WM_USER + 24;
inline constexpr UINT TBM_GETTHUMBRECT = WM_USER + 25;
inline constexpr UINT TBM_GETCHANNELRECT = WM_USER + 26;

// The low word of WM_HSCROLL / WM_VSCROLL from a trackbar.
inline constexpr WORD TB_LINEUP = 0;
inline constexpr WORD TB_LINEDOWN = 1;
inline constexpr WORD TB_PAGEUP = 2;
inline constexpr WORD TB_PAGEDOWN = 3;
// Numbered like the scroll bars' SB_ codes. A handler for WM_HSCROLL therefore tells a trackbar
// from a scroll bar by the window handle in lParam, not by the code.
inline constexpr WORD TB_THUMBPOSITION = 4;
inline constexpr WORD TB_THUMBTRACK = 5;
inline constexpr WORD TB_TOP = 6;
inline constexpr WORD TB_BOTTOM = 7;
inline constexpr WORD TB_ENDTRACK = 8;

// ---- Up-down controls ("msctls_updown32") ----

inline constexpr char16_t UPDOWN_CLASSW[] = u"msctls_updown32";

// Independent bits. UDS_SETBUDDYINT writes the position into the companion window's text, and
// UDS_AUTOBUDDY picks that window by itself in place of UDM_SETBUDDY.
inline constexpr DWORD UDS_WRAP = 0x0001;
inline constexpr DWORD UDS_SETBUDDYINT = 0x0002;
inline constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
inline constexpr DWORD UDS_ALIGNLEFT = 0x0008;
inline constexpr DWORD UDS_AUTOBUDDY = 0x0010;
inline constexpr DWORD UDS_ARROWKEYS = 0x0020;
inline constexpr DWORD UDS_HORZ = 0x0040;
inline constexpr DWORD UDS_NOTHOUSANDS = 0x0080;
inline constexpr DWORD UDS_HOTTRACK = 0x0100;

inline constexpr UINT UDM_SETRANGE = WM_USER + 101;
inline constexpr UINT UDM_GETRANGE = WM_USER + 102;
inline constexpr UINT UDM_SETPOS = WM_USER + 103;
// The position is in the low word of the answer and an error flag in the high word, so the whole
// LRESULT is not the position. UDM_GETPOS32 answers the full value.
inline constexpr UINT UDM_GETPOS = WM_USER + 104;
inline constexpr UINT UDM_SETBUDDY = WM_USER + 105;
inline constexpr UINT UDM_GETBUDDY = WM_USER + 106;
inline constexpr UINT UDM_SETACCEL = WM_USER + 107;
inline constexpr UINT UDM_GETACCEL = WM_USER + 108;
inline constexpr UINT UDM_SETBASE = WM_USER + 109;
inline constexpr UINT UDM_GETBASE = WM_USER + 110;
inline constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
inline constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
inline constexpr UINT UDM_SETPOS32 = WM_USER + 113;
inline constexpr UINT UDM_GETPOS32 = WM_USER + 114;

// The limits for the 16-bit range messages: 32767 and, mirrored, -32767, so -32768 is left out.
// Wider ranges go through UDM_SETRANGE32.
inline constexpr int UD_MAXVAL = 0x7FFF;
inline constexpr int UD_MINVAL = -UD_MAXVAL;

// After nSec seconds of a held arrow, each step moves by nInc.
struct UDACCEL {
    UINT nSec;
    UINT nInc;
};

inline constexpr UINT UDN_FIRST = 0U - 721U;
// -721 - 1 = -722, or 0xFFFFFD2E. The subtraction starts from 0U so that it wraps as UINT and
// matches NMHDR's code.
inline constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

// UDN_DELTAPOS: a nonzero answer refuses the change.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    // The step about to be added to iPos, which still holds the old position. The parent may also
    // change it here to move by another amount.
    int iDelta;
};
using LPNMUPDOWN = NMUPDOWN*;

// ---- Progress bars ("msctls_progress32") ----

inline constexpr char16_t PROGRESS_CLASSW[] = u"msctls_progress32";

inline constexpr DWORD PBS_SMOOTH = 0x01;
inline constexpr DWORD PBS_VERTICAL = 0x04;
inline constexpr DWORD PBS_MARQUEE = 0x08;

// PBM_SETRANGE has 16-bit ends packed in lParam; PBM_SETRANGE32 passes them in wParam and lParam.
// PBM_GETRANGE can fill a PBRANGE with the full values.
inline constexpr UINT PBM_SETRANGE = WM_USER + 1;
inline constexpr UINT PBM_SETPOS = WM_USER + 2;
inline constexpr UINT PBM_DELTAPOS = WM_USER + 3;
inline constexpr UINT PBM_SETSTEP = WM_USER + 4;
inline constexpr UINT PBM_STEPIT = WM_USER + 5;
inline constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;
inline constexpr UINT PBM_GETPOS = WM_USER + 8;
inline constexpr UINT PBM_SETBARCOLOR = WM_USER + 9;
inline constexpr UINT PBM_SETMARQUEE = WM_USER + 10;
inline constexpr UINT PBM_GETSTEP = WM_USER + 13;
// Outside the WM_USER run of its neighbours: it comes from the block of messages shared by the
// common controls, so do not derive it from WM_USER.
inline constexpr UINT PBM_SETBKCOLOR = 0x2001;

struct PBRANGE {
    int iLow;
    int iHigh;
};

// ---- Tooltips ("tooltips_class32") ----
inline constexpr const char16_t* TOOLTIPS_CLASSW = u"tooltips_class32";
inline const auto TOOLTIPS_CLASS = TOOLTIPS_CLASSW;

// Window styles of the tip itself; the TTF_ flags below belong to single tools, in TTTOOLINFOW's
// uFlags.
enum : DWORD {
    TTS_ALWAYSTIP = 0x01,
    TTS_NOPREFIX = 0x02,
    TTS_NOANIMATE = 0x10,
    TTS_NOFADE = 0x20,
    TTS_BALLOON = 0x40,
    TTS_CLOSE = 0x80,
};

enum : UINT {
    TTF_IDISHWND = 0x0001,
    TTF_CENTERTIP = 0x0002,
    TTF_RTLREADING = 0x0004,
    // Lets the tip watch the tool's window for mouse messages. Without it the owner has to pass
    // them on with TTM_RELAYEVENT, or the tip does not learn that the mouse is over the tool.
    TTF_SUBCLASS = 0x0010,
    TTF_TRACK = 0x0020,
    TTF_ABSOLUTE = 0x0080,
    TTF_TRANSPARENT = 0x0100,
    TTF_PARSELINKS = 0x1000,
    TTF_DI_SETITEM = 0x8000,
};

// Chosen in wParam of TTM_SETDELAYTIME. TTDT_AUTOMATIC sets the other three together from one
// time.
enum : WPARAM {
    TTDT_AUTOMATIC = 0,
    TTDT_RESHOW = 1,
    TTDT_AUTOPOP = 2,
    TTDT_INITIAL = 3,
};

enum : UINT {
    TTM_ACTIVATE = WM_USER + 1,
    TTM_SETDELAYTIME = WM_USER + 3,
    TTM_RELAYEVENT = WM_USER + 7,
    TTM_GETTOOLCOUNT = WM_USER + 13,
    TTM_WINDOWFROMPOINT = WM_USER + 16,
    // TTM_TRACKACTIVATE and TTM_TRACKPOSITION go with a TTF_TRACK tool, which the owner shows and
    // moves itself instead of leaving it to the mouse.
    TTM_TRACKACTIVATE = WM_USER + 17,
    TTM_TRACKPOSITION = WM_USER + 18,
    TTM_SETTIPBKCOLOR = WM_USER + 19,
    TTM_SETTIPTEXTCOLOR = WM_USER + 20,
    TTM_GETDELAYTIME = WM_USER + 21,
    TTM_GETTIPBKCOLOR = WM_USER + 22,
    TTM_GETTIPTEXTCOLOR = WM_USER + 23,
    TTM_SETMAXTIPWIDTH = WM_USER + 24,
    TTM_GETMAXTIPWIDTH = WM_USER + 25,
    TTM_SETMARGIN = WM_USER + 26,
    TTM_GETMARGIN = WM_USER + 27,
    TTM_POP = WM_USER + 28,
    TTM_UPDATE = WM_USER + 29,
    TTM_POPUP = WM_USER + 34,
    TTM_ADDTOOLW = WM_USER + 50,
    TTM_DELTOOLW = WM_USER + 51,
    TTM_NEWTOOLRECTW = WM_USER + 52,
    TTM_GETTOOLINFOW = WM_USER + 53,
    TTM_SETTOOLINFOW = WM_USER + 54,
    TTM_HITTESTW = WM_USER + 55,
    TTM_GETTEXTW = WM_USER + 56,
    TTM_UPDATETIPTEXTW = WM_USER + 57,
    TTM_ENUMTOOLSW = WM_USER + 58,
    TTM_GETCURRENTTOOLW = WM_USER + 59,
    TTM_ADDTOOL = TTM_ADDTOOLW,
    TTM_DELTOOL = TTM_DELTOOLW,
    TTM_NEWTOOLRECT = TTM_NEWTOOLRECTW,
    TTM_GETTOOLINFO = TTM_GETTOOLINFOW,
    TTM_SETTOOLINFO = TTM_SETTOOLINFOW,
    TTM_HITTEST = TTM_HITTESTW,
    TTM_GETTEXT = TTM_GETTEXTW,
    TTM_UPDATETIPTEXT = TTM_UPDATETIPTEXTW,
    TTM_ENUMTOOLS = TTM_ENUMTOOLSW,
    TTM_GETCURRENTTOOL = TTM_GETCURRENTTOOLW,
};

enum : UINT {
    TTN_FIRST = 0U - 520U,
    TTN_SHOW = TTN_FIRST - 1,
    TTN_POP = TTN_FIRST - 2,
    TTN_LINKCLICK = TTN_FIRST - 3,
    TTN_GETDISPINFOW = TTN_FIRST - 10,
    TTN_GETDISPINFO = TTN_GETDISPINFOW,
    // The older name of TTN_GETDISPINFOW, -520 - 10 = -530 or 0xFFFFFDEE. All four names have one
    // value, so a switch can use just one of them.
    TTN_NEEDTEXTW = TTN_GETDISPINFOW,
    TTN_NEEDTEXT = TTN_GETDISPINFOW,
};

// A tool: a rectangle of hwnd's client area named by uId, or with
// TTF_IDISHWND the whole window uId names. lpszText is the tip's text,
// LPSTR_TEXTCALLBACK to ask the window for it (TTN_GETDISPINFO) each time
// the tip shows.
struct TTTOOLINFOW {
    // Set to sizeof(TTTOOLINFOW) by the sender before the record is used.
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    // With hwnd this is the tool's key: messages that change or remove a tool find it by the pair,
    // so both must repeat what TTM_ADDTOOLW was given.
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPWSTR lpszText;
    LPARAM lParam;
    void* lpReserved;
};
using TTTOOLINFO = TTTOOLINFOW;
using TOOLINFOW = TTTOOLINFOW;
using TOOLINFO = TTTOOLINFOW;
using LPTOOLINFOW = TTTOOLINFOW*;
using LPTOOLINFO = TTTOOLINFOW*;

// The sender gives hwnd and pt; ti receives the tool found there. Its cbSize needs setting first,
// like that of any tool record.
struct TTHITTESTINFOW {
    HWND hwnd;
    POINT pt;
    TTTOOLINFOW ti;
};
using TTHITTESTINFO = TTHITTESTINFOW;

// TTN_GETDISPINFO: the window answers with lpszText (a text it keeps
// alive), with szText filled, or with a string resource id in lpszText
// and hinst set.
struct NMTTDISPINFOW {
    NMHDR hdr;
    LPWSTR lpszText;
    // Room for 79 characters and the terminator. Longer text has to go through lpszText.
    WCHAR szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
using NMTTDISPINFO = NMTTDISPINFOW;
using LPNMTTDISPINFOW = NMTTDISPINFOW*;
using LPNMTTDISPINFO = NMTTDISPINFOW*;
using TOOLTIPTEXTW = NMTTDISPINFOW;
using TOOLTIPTEXT = NMTTDISPINFOW;
