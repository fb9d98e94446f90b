// The menu calls window code makes on a window's system menu beyond
// GetSystemMenu and AppendMenuW (WinUser.h): removing items and enabling or
// graying them.
//
// Windows here show no menus: a menu is a handle, and all that is kept of
// its items is the state EnableMenuItem gave them, so that the call
// answers the previous state as on Windows.
#pragma once

#include "platform/window/WinDef.h"

#include <string>
#include <vector>

inline constexpr UINT MF_ENABLED = 0x0000;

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
inline constexpr UINT TPM_RETURNCMD = 0x0100;
inline constexpr UINT MF_UNCHECKED = 0x0000;

// `name` is MAKEINTRESOURCE(id); null when no table is registered.
HMENU LoadMenuW(HINSTANCE module, LPCWSTR name);
BOOL DestroyMenu(HMENU menu);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// 0xFFFFFFFF for a popup or a bad position; 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_ bits, or 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies the text (with its tab and shortcut) and answers its length.
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags);
// The previous MF_CHECKED state, or 0xFFFFFFFF.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// Shows a popup at a screen point for `owner` and returns when it closed.
// With TPM_RETURNCMD the picked item's id (0: none); otherwise nonzero
// when shown, and a pick arrives as WM_COMMAND to the owner. Greyed and
// disabled items cannot be picked. Headless, the pick is scripted; with a
// native popup set (the GTK back end's), the user picks; FALSE with
// ERROR_NOT_SUPPORTED when the native popup cannot be shown (another
// thread than the one that serves the display, a popup already up).
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

namespace plat {

// Registers table `id` of `module`; the rows are kept by reference and must
// live as long as the process (a library's static table).
void RegisterMenuTable(HINSTANCE module, int id, const MENUTABLEROW* rows, int count);
// Whether the handle is one LoadMenuW made (for the system-menu calls).
bool IsLoadedMenu(HMENU menu);
BOOL EnableLoadedMenuItem(HMENU menu, UINT item, UINT enable);

}  // namespace plat

namespace plat {

// One item of a popup as shown: its id, its MF_ state bits (MF_GRAYED,
// MF_DISABLED, MF_CHECKED, MF_SEPARATOR) and its text, "&" marking the
// mnemonic and a tab before the shortcut.
struct PopupMenuItem {
    UINT id;
    UINT state;
    std::u16string text;
};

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
