// What the system-menu calls (Menu.cpp) and the window core ask of the
// process's menu table (PopupMenu.cpp).
#pragma once

#include "platform/window/WinDef.h"

namespace plat::menus {

// RemoveMenu or DeleteMenu (destroySubmenu) on a table menu.
BOOL RemoveItem(HMENU menu, UINT position, UINT flags, bool destroySubmenu);
// AppendMenuW on a table menu.
BOOL AppendItem(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text);
// A window going destroys its menu bar (SetMenu), as on Windows.
void WindowDestroyed(HWND hwnd);

}  // namespace plat::menus
