// The menu calls window code makes on a window's system menu beyond
// GetSystemMenu and AppendMenuW (WinUser.h): removing items and enabling or
// graying them.
//
// Windows here show no menus: a menu is a handle, and all that is kept of
// its items is the state EnableMenuItem gave them, so that the call
// answers the previous state as on Windows.
#pragma once

#include "platform/window/WinDef.h"

inline constexpr UINT MF_ENABLED = 0x0000;

// Forgets the item (by command, or by position with MF_BYPOSITION).
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// MF_ENABLED, MF_GRAYED or MF_DISABLED, by command or by position; answers
// the item's previous state (MF_ENABLED when never set), or -1 for a menu
// handle that names no menu.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
