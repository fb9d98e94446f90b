// Menus made from built-in tables and the popup that shows them. Menus
// live in a process table under handles of their own range, never reused
// and never a window's; the headless popup takes its pick from a script.
#include "platform/window/WinMenu.h"

#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "window/ServiceState_p.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <new>

namespace {

constexpr uint32_t ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

struct Item {
    UINT flags;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED
    UINT id;
    std::u16string text;
    HMENU popup;
};

struct Menu {
    std::vector<Item> items;
};

struct PopupState {
    std::mutex mutex;
    std::map<std::pair<HINSTANCE, int>, std::pair<const MENUTABLEROW*, int>> tables;
    std::map<HMENU, Menu> menus;
    uintptr_t next = 0;
    std::deque<UINT> picks;
    std::vector<plat::headless::PopupMenuShown> shown;
};

PopupState& State()
{
    static PopupState* state = new PopupState;  // outlives static destructors of callers
    return *state;
}

// Above every window handle the layer gives out, below the top bits.
constexpr uintptr_t kMenuBase = uintptr_t(0x5E) << 40;

HMENU NewMenu(PopupState& s)
{
    HMENU menu = reinterpret_cast<HMENU>(kMenuBase + ++s.next);
    s.menus[menu];
    return menu;
}

Menu* Find(PopupState& s, HMENU menu)
{
    auto it = s.menus.find(menu);
    if (it == s.menus.end()) {
        plat::SetLastError(plat::ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return &it->second;
}

Item* FindItem(Menu* m, UINT item, UINT flags)
{
    if (!m)
        return nullptr;
    if (flags & MF_BYPOSITION)
        return item < m->items.size() ? &m->items[item] : nullptr;
    for (Item& it : m->items)
        if (!(it.flags & MF_POPUP) && it.id == item)
            return &it;
    return nullptr;
}

void Destroy(PopupState& s, HMENU menu)
{
    auto it = s.menus.find(menu);
    if (it == s.menus.end())
        return;
    std::vector<HMENU> popups;
    for (const Item& item : it->second.items)
        if (item.popup)
            popups.push_back(item.popup);
    s.menus.erase(it);
    for (HMENU popup : popups)
        Destroy(s, popup);
}

}  // namespace

void plat::RegisterMenuTable(HINSTANCE module, int id, const MENUTABLEROW* rows, int count)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    s.tables[{module, id}] = {rows, count};
}

HMENU LoadMenuW(HINSTANCE module, LPCWSTR name)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    if (!IS_INTRESOURCE(name)) {
        plat::SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    auto table = s.tables.find({module, int(reinterpret_cast<uintptr_t>(name))});
    if (table == s.tables.end()) {
        plat::SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    try {
        HMENU bar = NewMenu(s);
        HMENU popup = nullptr;
        const auto [rows, count] = table->second;
        for (int i = 0; i < count; ++i) {
            const MENUTABLEROW& row = rows[i];
            std::u16string text = row.text ? row.text : u"";
            if (row.flags & MF_POPUP) {
                popup = NewMenu(s);
                s.menus[bar].items.push_back({row.flags, 0, std::move(text), popup});
            } else if (popup) {
                s.menus[popup].items.push_back({row.flags, row.id, std::move(text), nullptr});
            }
        }
        return bar;
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

BOOL DestroyMenu(HMENU menu)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    if (!Find(s, menu))
        return FALSE;
    Destroy(s, menu);
    return TRUE;
}

bool plat::IsLoadedMenu(HMENU menu)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    return s.menus.count(menu) != 0;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* item = position >= 0 ? FindItem(Find(s, menu), UINT(position), MF_BYPOSITION) : nullptr;
    return item ? item->popup : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Menu* m = Find(s, menu);
    return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* item = position >= 0 ? FindItem(Find(s, menu), UINT(position), MF_BYPOSITION) : nullptr;
    if (!item || item->popup)
        return 0xFFFFFFFFu;
    return item->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(Find(s, menu), item, flags);
    return it ? (it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP)) : 0xFFFFFFFFu;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(Find(s, menu), item, flags);
    if (!it)
        return 0;
    const int length = int(it->text.size());
    if (buffer && maxCount > 0) {
        const int n = std::min(length, maxCount - 1);
        it->text.copy(buffer, size_t(n));
        buffer[n] = 0;
        return n;
    }
    return length;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(Find(s, menu), item, check);
    if (!it)
        return 0xFFFFFFFFu;
    const DWORD previous = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~UINT(MF_CHECKED)) | (check & MF_CHECKED);
    return previous;
}

BOOL plat::EnableLoadedMenuItem(HMENU menu, UINT item, UINT enable)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(Find(s, menu), item, enable);
    if (!it)
        return -1;
    const BOOL previous = BOOL(it->flags & (MF_GRAYED | MF_DISABLED));
    it->flags = (it->flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

namespace {

std::atomic<plat::NativePopupMenu*> s_native{nullptr};

// Only an enabled command item of the popup can be picked.
UINT Pickable(Menu* m, UINT wanted)
{
    Item* item = wanted ? FindItem(m, wanted, MF_BYCOMMAND) : nullptr;
    return item && !(item->flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) ? wanted : 0;
}

}  // namespace

void plat::SetNativePopupMenu(NativePopupMenu* popup)
{
    s_native.store(popup);
}

plat::NativePopupMenu* plat::GetNativePopupMenu()
{
    return s_native.load();
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    plat::NativePopupMenu* native = plat::GetNativePopupMenu();
    plat::PopupMenuRequest request;
    UINT picked = 0;
    {
        PopupState& s = State();
        std::lock_guard lock(s.mutex);
        Menu* m = Find(s, menu);
        if (!m || !IsWindow(owner))
            return FALSE;
        try {
            request = plat::PopupMenuRequest{owner, x, y, flags, {}};
            for (const Item& item : m->items)
                request.items.push_back({item.id, item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR),
                                         item.text});
            if (!native) {
                UINT wanted = 0;
                if (!s.picks.empty()) {
                    wanted = s.picks.front();
                    s.picks.pop_front();
                }
                picked = Pickable(m, wanted);
                s.shown.push_back({owner, x, y, flags, std::move(request.items), picked});
            }
        } catch (const std::bad_alloc&) {
            plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
            return FALSE;
        }
    }
    if (native) {
        // The popup runs its own loop without the menu lock: the menu may
        // change or go meanwhile, so the answer is checked against it after.
        bool failed = false;
        const UINT wanted = native->Track(request, &failed);
        if (failed) {
            plat::SetLastError(plat::ERROR_NOT_SUPPORTED);
            return FALSE;
        }
        PopupState& s = State();
        std::lock_guard lock(s.mutex);
        auto it = s.menus.find(menu);
        picked = it != s.menus.end() ? Pickable(&it->second, wanted) : 0;
    }
    if (flags & TPM_RETURNCMD)
        return BOOL(picked);
    if (picked)
        PostMessageW(owner, WM_COMMAND, picked, 0);
    return TRUE;
}

void plat::headless::PickPopupMenuItem(UINT id)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    s.picks.push_back(id);
}

std::vector<plat::headless::PopupMenuShown> plat::headless::PopupMenusShown()
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    return s.shown;
}

void plat::services::ResetPopupMenus()
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    s.picks.clear();
    s.shown.clear();
}
