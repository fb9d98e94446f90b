// Menus: a window's system menu (GetSystemMenu, WinUser.h), menus loaded
// from built-in tables, menus made by code, and the popup that shows them.
//
// A window's system menu is named by the window's handle and shows
// nowhere: all that is kept of its items is the state EnableMenuItem gave
// them, so that the call answers the previous state as on Windows. Every
// other menu (LoadMenuW, CreateMenu, CreatePopupMenu) is a list of items
// in a process table, under a handle of its own range; a popup item owns
// its submenu (DestroyMenu and DeleteMenu destroy it, RemoveMenu hands it
// back). MF_BYCOMMAND finds the first item with the id in the menu or, depth
// first, in its submenus, as on Windows.
#pragma once

#include "platform/window/WinDef.h"

#include <string>
#include <vector>

inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BITMAP = 0x0004;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT MF_RIGHTJUSTIFY = 0x4000;

// MENUITEMINFOW: fMask says which members are read or written.
inline constexpr UINT MIIM_STATE = 0x0001;
inline constexpr UINT MIIM_ID = 0x0002;
inline constexpr UINT MIIM_SUBMENU = 0x0004;
inline constexpr UINT MIIM_CHECKMARKS = 0x0008;
inline constexpr UINT MIIM_TYPE = 0x0010;  // fType and the text together
inline constexpr UINT MIIM_DATA = 0x0020;
inline constexpr UINT MIIM_STRING = 0x0040;
inline constexpr UINT MIIM_BITMAP = 0x0080;
inline constexpr UINT MIIM_FTYPE = 0x0100;
inline constexpr UINT MFT_STRING = 0x0000;
inline constexpr UINT MFT_BITMAP = 0x0004;
inline constexpr UINT MFT_MENUBARBREAK = 0x0020;
inline constexpr UINT MFT_MENUBREAK = 0x0040;
inline constexpr UINT MFT_OWNERDRAW = 0x0100;
inline constexpr UINT MFT_RADIOCHECK = 0x0200;
inline constexpr UINT MFT_SEPARATOR = 0x0800;
inline constexpr UINT MFT_RIGHTORDER = 0x2000;
inline constexpr UINT MFT_RIGHTJUSTIFY = 0x4000;
inline constexpr UINT MFS_ENABLED = 0x0000;
inline constexpr UINT MFS_UNCHECKED = 0x0000;
inline constexpr UINT MFS_GRAYED = 0x0003;
inline constexpr UINT MFS_DISABLED = 0x0003;
inline constexpr UINT MFS_CHECKED = 0x0008;
inline constexpr UINT MFS_HILITE = 0x0080;
inline constexpr UINT MFS_DEFAULT = 0x1000;

struct MENUITEMINFOW {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    // In: the text to set; out: a buffer of cch units (null: cch receives
    // the length).
    LPWSTR dwTypeData;
    UINT cch;
    HBITMAP hbmpItem;
};

// Forgets the item (by command, or by position with MF_BYPOSITION).
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// MF_ENABLED, MF_GRAYED or MF_DISABLED, by command or by position; answers
// the item's previous state (MF_ENABLED when never set), or -1 for a menu
// handle that names no menu.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);

// Menus loaded from built-in tables and shown as popups.
//
// A table is what a resource script's MENU statement holds, flattened: each
// row is an item of the popup opened by the nearest MF_POPUP row above it
// (rows with MF_POPUP are the menu bar's popups). A library registers its
// tables under its module handle and a resource id; LoadMenuW makes a new
// menu of them, which the caller owns until DestroyMenu.
struct MENUTABLEROW {
    UINT flags;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
    UINT id;
    LPCWSTR text;
};

inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// `name` is MAKEINTRESOURCE(id); null when no table is registered.
HMENU LoadMenuW(HINSTANCE module, LPCWSTR name);
BOOL DestroyMenu(HMENU menu);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// 0xFFFFFFFF for a popup or a bad position; 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_ bits, or 0xFFFFFFFF when there is no such item; for a
// popup item the submenu's item count in the high byte of the low word.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies the text (with its tab and shortcut) and answers its length.
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags);
// The previous MF_CHECKED state, or 0xFFFFFFFF.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// Menus made by code: an empty menu bar or popup, owned by the caller
// until DestroyMenu (or a window's SetMenu, or a popup item that takes it).
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL IsMenu(HMENU menu);
// Inserting: MF_STRING (text), MF_SEPARATOR or MF_POPUP (idNewItem is the
// submenu's handle), with MF_GRAYED, MF_DISABLED, MF_CHECKED and the other
// MF_ type bits; `position` is an index with MF_BYPOSITION (past the end or
// -1: at the end), else the id of the item to insert before (at the end
// when not found). AppendMenuW on a window's system menu keeps nothing.
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text);
// ModifyMenuW replaces the item's kind, state, id and text as InsertMenuW
// would make them (a popup it held is destroyed when another replaces it).
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text);
// Removes the item, destroying its submenu (RemoveMenu keeps it alive).
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
// MIIM_STRING (or MIIM_TYPE) with a buffer copies at most cch - 1 units and
// sets cch to the length copied; without a buffer cch takes the length.
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);
// MFT_RADIOCHECK on the item at `check` (an index with MF_BYPOSITION, else
// an id) checked, the other items of [first, last] unchecked.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);

// A window's menu bar: kept for the window (the frame draws its own bar);
// the window owns it from then on and destroys it when it goes (a bar
// replaced by SetMenu is the caller's again). Null for a window without
// one.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
BOOL DrawMenuBar(HWND hwnd);

// Shows a popup at a screen point for `owner` and returns when it closed.
// With TPM_RETURNCMD the picked item's id (0: none); otherwise nonzero
// when shown, and a pick arrives as WM_COMMAND to the owner. Greyed and
// disabled items cannot be picked. Headless, the pick is scripted; with a
// native popup set (the GTK back end's), the user picks; FALSE with
// ERROR_NOT_SUPPORTED when the native popup cannot be shown (another
// thread than the one that serves the display, a popup already up).
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
struct TPMPARAMS {
    UINT cbSize;
    RECT rcExclude;
};
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);

namespace plat {

// Registers table `id` of `module`; the rows are kept by reference and must
// live as long as the process (a library's static table).
void RegisterMenuTable(HINSTANCE module, int id, const MENUTABLEROW* rows, int count);
// Forgets every table of the module (a plug-in that unloads); menus made
// from them before keep their own copies.
void ForgetMenuTables(HINSTANCE module);
// Whether the handle is one LoadMenuW made (for the system-menu calls).
bool IsLoadedMenu(HMENU menu);
BOOL EnableLoadedMenuItem(HMENU menu, UINT item, UINT enable);

}  // namespace plat

namespace plat {

// One item of a popup as shown: its id, its MF_ state bits (MF_GRAYED,
// MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP) and its text, "&"
// marking the mnemonic and a tab before the shortcut; a popup item's
// submenu as its children (cascades nest at most kPopupMenuDepth deep).
struct PopupMenuItem {
    UINT id;
    UINT state;
    std::u16string text;
    std::vector<PopupMenuItem> children{};
};
inline constexpr int kPopupMenuDepth = 8;

struct PopupMenuRequest {
    HWND owner = nullptr;
    int x = 0;  // screen coordinates
    int y = 0;
    UINT flags = 0;
    std::vector<PopupMenuItem> items;
};

// What shows popups natively. Track runs modally and answers the id of
// the item the user activated, 0 for none; *failed when it could not show
// the popup at all. The layer checks the answer against the menu.
class NativePopupMenu {
public:
    virtual ~NativePopupMenu() = default;
    virtual UINT Track(const PopupMenuRequest& request, bool* failed) = 0;
};

// Null removes it; the caller keeps the object alive while it is set.
void SetNativePopupMenu(NativePopupMenu* popup);
NativePopupMenu* GetNativePopupMenu();

}  // namespace plat

namespace plat::headless {

// What the next TrackPopupMenu picks (its id; 0 picks nothing). Without a
// scripted pick, a popup closes with nothing picked.
void PickPopupMenuItem(UINT id);
struct PopupMenuShown {
    HWND owner = nullptr;
    int x = 0;
    int y = 0;
    UINT flags = 0;
    // The items as shown.
    using Item = PopupMenuItem;
    std::vector<Item> items;
    UINT picked = 0;
};
std::vector<PopupMenuShown> PopupMenusShown();

}  // namespace plat::headless
