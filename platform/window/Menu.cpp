// The enable state of the items of windows' system menus, by menu and
// item; the other menus' calls are in PopupMenu.cpp.
#include "platform/window/WinMenu.h"

#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"
#include "window/Menu_p.h"
#include "window/ServiceState_p.h"

#include <map>
#include <mutex>
#include <new>
#include <utility>

namespace {

struct MenuState {
    std::mutex mutex;
    // (menu, item with MF_BYPOSITION when by position) -> state bits.
    std::map<std::pair<HMENU, uint64_t>, UINT> items;

    // Menus of windows that have died; handles are never reused, so an
    // entry left for a while is never seen by another menu.
    void DropDeadMenus()
    {
        for (auto it = items.begin(); it != items.end();)
            it = IsWindow(reinterpret_cast<HWND>(it->first.first)) ? std::next(it) : items.erase(it);
    }
};

MenuState& State()
{
    static MenuState* state = new MenuState;  // outlives static destructors of callers
    return *state;
}

// A menu is named by the window whose system menu it is (GetSystemMenu).
bool IsSystemMenu(HMENU menu)
{
    if (menu && IsWindow(reinterpret_cast<HWND>(menu)))
        return true;
    plat::SetLastError(plat::ERROR_INVALID_MENU_HANDLE);
    return false;
}

std::pair<HMENU, uint64_t> Key(HMENU menu, UINT item, UINT flags)
{
    return {menu, (uint64_t(flags & MF_BYPOSITION) << 32) | item};
}

}  // namespace

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    if (plat::IsLoadedMenu(menu))
        return plat::menus::RemoveItem(menu, position, flags, false);
    if (!IsSystemMenu(menu))
        return FALSE;
    MenuState& s = State();
    std::lock_guard lock(s.mutex);
    s.items.erase(Key(menu, position, flags));
    return TRUE;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    if (plat::IsLoadedMenu(menu))
        return plat::EnableLoadedMenuItem(menu, item, enable);
    if (!IsSystemMenu(menu))
        return -1;
    MenuState& s = State();
    std::lock_guard lock(s.mutex);
    try {
        s.DropDeadMenus();
        UINT& state = s.items[Key(menu, item, enable)];
        UINT previous = state;
        state = enable & (MF_GRAYED | MF_DISABLED);
        return BOOL(previous);
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return -1;
    }
}

void plat::services::ResetMenus()
{
    MenuState& s = State();
    std::lock_guard lock(s.mutex);
    s.items.clear();
}
