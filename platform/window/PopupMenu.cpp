// Menus made from built-in tables or by code, windows' menu bars and the
// popup that shows them. Menus live in a process table under handles of
// their own range, never reused and never a window's; the headless popup
// takes its pick from a script.
#include "platform/window/WinMenu.h"

#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "window/Menu_p.h"
#include "window/ServiceState_p.h"

#include <algorithm>
#include <cstddef>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t ERROR_RESOURCE_NAME_NOT_FOUND = 1814;
constexpr uint32_t ERROR_MENU_ITEM_NOT_FOUND = 1456;

// The type and state bits an item keeps (MF_, MFT_ and MFS_ share values);
// MF_POPUP marks an item with a submenu.
constexpr UINT kTypeBits = MF_BITMAP | MF_MENUBARBREAK | MF_MENUBREAK | MF_OWNERDRAW | MFT_RADIOCHECK |
                           MF_SEPARATOR | MFT_RIGHTORDER | MF_RIGHTJUSTIFY;
// The two masks share no bit, so ApplyInfo can replace an item's type without touching its state
// and the other way round.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// One entry of a menu. The submenu is kept as a handle, not a pointer, and is looked up in
// PopupState::menus at each use, so an item may go on naming a menu that has since been destroyed;
// the lookups then treat it as having none.
struct Item {
    UINT flags;  // kTypeBits | kStateBits | MF_POPUP
    UINT id;
    std::u16string text;
    HMENU popup;
    ULONG_PTR data = 0;
    HBITMAP bitmap = nullptr;
    HBITMAP checked = nullptr;
    HBITMAP unchecked = nullptr;
};

struct Menu {
    std::vector<Item> items;
    bool bar = false;
};

// What the whole process shares about menus, all of it guarded by the one mutex. The helpers that
// take a PopupState& expect the caller to hold that mutex. It is not recursive, so a function that
// locks it must not be called from one that already does; AppendItem, for one, takes no lock
// because InsertMenuW will.
struct PopupState {
    std::mutex mutex;
    // Keyed by module and id. Only the pointer to the rows and their count are kept, so the rows
    // must stay alive until ForgetMenuTables drops the entry or another registration replaces it.
    std::map<std::pair<HINSTANCE, int>, std::pair<const MENUTABLEROW*, int>> tables;
    // A map's nodes stay put, so a Menu* survives the making and destroying of other menus. An
    // Item* is weaker: it points into a vector and goes stale when items are inserted into or
    // erased from its menu.
    std::map<HMENU, Menu> menus;
    // Menu bars set with SetMenu; an entry of a dead window is dropped when
    // its handle is next asked about (handles are never reused).
    std::map<HWND, HMENU> windowMenus;
    // Counts up only and is not set back by ResetPopupMenus, which is what keeps a handle from
    // ever naming a second menu.
    uintptr_t next = 0;
    // Scripted answers, oldest first; each headless popup takes one, and a popup that finds the
    // queue empty counts as closed without a pick.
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

// Adds an empty menu and returns its handle; the first is kMenuBase + 1. The map insertion may
// throw std::bad_alloc, which the callers catch.
HMENU NewMenu(PopupState& s)
{
    HMENU menu = reinterpret_cast<HMENU>(kMenuBase + ++s.next);
    s.menus[menu];
    return menu;
}

// Sets the last error when the handle names no menu. Code that treats a missing menu as ordinary,
// such as Destroy or FindById, searches s.menus directly and so leaves the last error alone.
Menu* Find(PopupState& s, HMENU menu)
{
    auto it = s.menus.find(menu);
    if (it == s.menus.end()) {
        plat::SetLastError(plat::ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return &it->second;
}

// A found item and the menu it lies in.
struct Place {
    Menu* menu = nullptr;
    size_t index = 0;
    // Not for a Place from InsertionPlace: its index may equal the number of items, one past the
    // last.
    Item* item() const { return menu ? &menu->items[index] : nullptr; }
};

// By command: the menu's own items first, then each submenu in turn, depth
// first; `depth` bounds a chain of menus a caller made into a loop.
Place FindById(PopupState& s, Menu* m, UINT id, int depth)
{
    if (!m || depth > 64)
        return {};
    // Items with a submenu are passed over, since they are not commands. The whole menu is scanned
    // before any submenu is entered, so if id 7 is both in the first submenu and the last item of
    // this menu, this menu's item wins.
    for (size_t i = 0; i < m->items.size(); ++i)
        if (!(m->items[i].flags & MF_POPUP) && m->items[i].id == id)
            return {m, i};
    for (Item& item : m->items) {
        if (!item.popup)
            continue;
        auto sub = s.menus.find(item.popup);
        if (sub == s.menus.end())
            continue;
        if (Place found = FindById(s, &sub->second, id, depth + 1); found.menu)
            return found;
    }
    return {};
}

// Accepts a null menu and then finds nothing, so that callers can pass Find's result straight in.
// By command the Place may lie in a submenu, so an edit has to go through its menu member and not
// through the menu the caller named.
Place FindPlace(PopupState& s, Menu* m, UINT item, UINT flags)
{
    if (!m)
        return {};
    if (flags & MF_BYPOSITION)
        return item < m->items.size() ? Place{m, item} : Place{};
    return FindById(s, m, item, 0);
}

Item* FindItem(PopupState& s, Menu* m, UINT item, UINT flags)
{
    return FindPlace(s, m, item, flags).item();
}

// Destroys a menu and the submenus below it. The handles are copied out first because the erase
// frees the items that hold them, and the menu is erased before its submenus are visited so that a
// loop ends: with A holding B and B holding A, the second visit to A finds nothing.
void Destroy(PopupState& s, HMENU menu, int depth = 0)
{
    auto it = s.menus.find(menu);
    if (it == s.menus.end() || depth > 64)
        return;
    std::vector<HMENU> popups;
    for (const Item& item : it->second.items)
        if (item.popup)
            popups.push_back(item.popup);
    s.menus.erase(it);
    for (HMENU popup : popups)
        Destroy(s, popup, depth + 1);
}

// The item InsertMenuW, AppendMenuW and ModifyMenuW make of their
// arguments; false for a popup item whose submenu is no menu.
bool MakeItem(PopupState& s, UINT flags, UINT_PTR idNewItem, LPCWSTR text, Item* out)
{
    // The caller's flags also say how the position is meant; the mask drops MF_BYPOSITION so that
    // it is not stored with the item.
    out->flags = flags & (kTypeBits | kStateBits | MF_POPUP);
    out->id = 0;
    out->popup = nullptr;
    out->text.clear();
    if (flags & MF_POPUP) {
        // With MF_POPUP the id argument carries the submenu's handle, and the item's own id stays
        // 0.
        out->popup = reinterpret_cast<HMENU>(idNewItem);
        if (!s.menus.count(out->popup)) {
            plat::SetLastError(plat::ERROR_INVALID_MENU_HANDLE);
            return false;
        }
    } else {
        out->id = UINT(idNewItem);
    }
    // The one pointer has three readings: a bitmap handle with MF_BITMAP, which goes before the
    // others, the caller's data with MF_OWNERDRAW, and otherwise a string, which is copied. A
    // plain separator ignores it.
    if (flags & MF_BITMAP)
        out->bitmap = reinterpret_cast<HBITMAP>(const_cast<LPWSTR>(text));
    else if (!(flags & (MF_SEPARATOR | MF_OWNERDRAW)) && text)
        out->text = text;
    else if (flags & MF_OWNERDRAW)
        out->data = reinterpret_cast<ULONG_PTR>(text);
    return true;
}

// Where a new item goes: an index, or before the item with the id (in
// whichever menu holds it); the end of `m` otherwise.
Place InsertionPlace(PopupState& s, Menu* m, UINT position, UINT flags)
{
    // A position past the end is brought back to the end: in a menu of 3 items, UINT(-1) becomes
    // index 3, which is how AppendItem appends.
    if (flags & MF_BYPOSITION)
        return {m, std::min<size_t>(position, m->items.size())};
    Place found = FindById(s, m, position, 0);
    return found.menu ? found : Place{m, m->items.size()};
}

// Puts the item into the menu InsertionPlace chooses, which by command may be a submenu of the one
// named. The vector may reallocate here, so no Item* into that menu may be used afterwards.
bool Insert(PopupState& s, HMENU menu, UINT position, UINT flags, Item item)
{
    Menu* m = Find(s, menu);
    if (!m)
        return false;
    try {
        const Place at = InsertionPlace(s, m, position, flags);
        at.menu->items.insert(at.menu->items.begin() + ptrdiff_t(at.index), std::move(item));
        return true;
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

// MENUITEMINFOW's size: the record without hbmpItem is an older caller's.
bool InfoSizeOk(const MENUITEMINFOW* info)
{
    if (info && (info->cbSize == sizeof(MENUITEMINFOW) || info->cbSize == offsetof(MENUITEMINFOW, hbmpItem)))
        return true;
    plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
    return false;
}

// Writes the members fMask names into the item; false (nothing changed)
// for a submenu that is no menu.
bool ApplyInfo(PopupState& s, const MENUITEMINFOW& info, Item* item)
{
    // Checked before anything is written, which is what lets a refusal leave the item as it was. A
    // null hSubMenu is accepted and takes the submenu off the item.
    if ((info.fMask & MIIM_SUBMENU) && info.hSubMenu && !s.menus.count(info.hSubMenu)) {
        plat::SetLastError(plat::ERROR_INVALID_MENU_HANDLE);
        return false;
    }
    if (info.fMask & (MIIM_FTYPE | MIIM_TYPE))
        item->flags = (item->flags & ~kTypeBits) | (info.fType & kTypeBits);
    // Only the bits of this group are exchanged. An item with MF_SEPARATOR, MF_POPUP and
    // MF_CHECKED (0x818) given an fState of MF_GRAYED becomes 0x811: separator and popup stay, the
    // check goes.
    if (info.fMask & MIIM_STATE)
        item->flags = (item->flags & ~kStateBits) | (info.fState & kStateBits);
    if (info.fMask & MIIM_ID)
        item->id = info.wID;
    if (info.fMask & MIIM_SUBMENU) {
        // A submenu that is replaced or taken off is destroyed with all below it. Setting the same
        // handle again must not do that, or the item would be left naming a dead menu.
        if (item->popup && item->popup != info.hSubMenu)
            Destroy(s, item->popup);
        item->popup = info.hSubMenu;
        item->flags = info.hSubMenu ? (item->flags | MF_POPUP) : (item->flags & ~UINT(MF_POPUP));
    }
    if (info.fMask & MIIM_CHECKMARKS) {
        item->checked = info.hbmpChecked;
        item->unchecked = info.hbmpUnchecked;
    }
    if (info.fMask & MIIM_DATA)
        item->data = info.dwItemData;
    // MIIM_TYPE lets fType decide what dwTypeData means, so it is read as text only when no
    // separator, bitmap or owner-draw bit is set; MIIM_STRING takes it as text regardless. A null
    // pointer empties the text.
    const bool typeText = (info.fMask & MIIM_TYPE) && !(info.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW));
    if ((info.fMask & MIIM_STRING) || typeText)
        item->text = info.dwTypeData ? std::u16string(info.dwTypeData) : std::u16string();
    if ((info.fMask & MIIM_TYPE) && (info.fType & MFT_BITMAP))
        item->bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
    // The shorter record ends before hbmpItem, so reading the member there would run past the
    // caller's memory.
    if ((info.fMask & MIIM_BITMAP) && info.cbSize == sizeof(MENUITEMINFOW))
        item->bitmap = info.hbmpItem;
    return true;
}

}  // namespace

void plat::RegisterMenuTable(HINSTANCE module, int id, const MENUTABLEROW* rows, int count)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    s.tables[{module, id}] = {rows, count};
}

// Menus already loaded from these tables live on, because LoadMenuW copies the rows' flags, ids
// and texts into items of its own.
void plat::ForgetMenuTables(HINSTANCE module)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.tables, [module](const auto& entry) { return entry.first.first == module; });
}

// Turns a flat table into a bar with one level of submenus. A row with MF_POPUP adds an item to
// the bar and opens a new submenu; the rows after it go into that submenu until the next such row.
// Rows P A B P C give a bar of two items, whose submenus hold A B and C. Rows ahead of the first
// MF_POPUP row are left out.
HMENU LoadMenuW(HINSTANCE module, LPCWSTR name)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    // Tables are registered by number only, so a name that is a real string cannot match one and
    // must not be cast to an id.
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
        s.menus[bar].bar = true;
        HMENU popup = nullptr;
        const MENUTABLEROW* const rows = table->second.first;
        const int count = table->second.second;
        // Each menu's items are counted first: a context menu is loaded
        // every time it opens, and lists grown item by item were
        // reallocated and moved several times over.
        const auto itemsBefore = [&](int from) {
            // Counts the rows from a place up to the next popup row or the table's end. For rows P
            // A B P C, a start at 1 gives 2 and a start at 4 gives 1.
            int items = 0;
            while (from + items < count && !(rows[from + items].flags & MF_POPUP))
                ++items;
            return size_t(items);
        };
        size_t popups = 0;
        for (int i = 0; i < count; ++i)
            popups += (rows[i].flags & MF_POPUP) ? 1 : 0;
        s.menus[bar].items.reserve(popups);
        for (int i = 0; i < count; ++i) {
            const MENUTABLEROW& row = rows[i];
            std::u16string text = row.text ? row.text : u"";
            if (row.flags & MF_POPUP) {
                popup = NewMenu(s);
                s.menus[popup].items.reserve(itemsBefore(i + 1));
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

namespace {

HMENU CreateEmptyMenu(bool bar)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    try {
        HMENU menu = NewMenu(s);
        s.menus[menu].bar = bar;
        return menu;
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

}  // namespace

HMENU CreateMenu()
{
    return CreateEmptyMenu(true);
}

HMENU CreatePopupMenu()
{
    return CreateEmptyMenu(false);
}

BOOL IsMenu(HMENU menu)
{
    return plat::IsLoadedMenu(menu) ? TRUE : FALSE;
}

// Takes the submenus along. Items of other menus and window bars that name a destroyed menu are
// not searched for; they keep the handle, and later lookups find nothing under it.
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

BOOL plat::menus::AppendItem(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text)
{
    return InsertMenuW(menu, UINT(-1), flags | MF_BYPOSITION, idNewItem, text);
}

// Shared by removal that keeps the submenu and removal that destroys it. A submenu that is kept
// stays in the table and can still be used through its handle.
BOOL plat::menus::RemoveItem(HMENU menu, UINT position, UINT flags, bool destroySubmenu)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    const Place at = FindPlace(s, Find(s, menu), position, flags);
    if (!at.menu) {
        plat::SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    // Read before the erase, which destroys the item that holds it.
    const HMENU popup = at.item()->popup;
    at.menu->items.erase(at.menu->items.begin() + ptrdiff_t(at.index));
    if (destroySubmenu && popup)
        Destroy(s, popup);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    // The lock is released again between this test and RemoveItem, which is why RemoveItem looks
    // the menu up afresh.
    if (!plat::IsLoadedMenu(menu))
        return RemoveMenu(menu, position, flags);  // a system menu keeps no submenus
    return plat::menus::RemoveItem(menu, position, flags, true);
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    if (!Find(s, menu))
        return FALSE;
    Item item{};
    if (!MakeItem(s, flags, idNewItem, text, &item))
        return FALSE;
    return Insert(s, menu, position, flags, std::move(item));
}

BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(s, Find(s, menu), position, flags);
    if (!it) {
        plat::SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    // The replacement is built aside, so that arguments MakeItem refuses leave the present item
    // and its submenu untouched.
    Item item{};
    if (!MakeItem(s, flags, idNewItem, text, &item))
        return FALSE;
    // A submenu named again by the new item is carried over; any other one is destroyed, since
    // this item was its place in the menu.
    if (it->popup && it->popup != item.popup)
        Destroy(s, it->popup);
    // The caller's data survives the change unless the new item is owner-drawn and brings its own.
    // The rest starts afresh, the check mark bitmaps included.
    item.data = (flags & MF_OWNERDRAW) ? item.data : it->data;
    *it = std::move(item);
    return TRUE;
}

BOOL InsertMenuItemW(HMENU menu, UINT position, BOOL byPosition, const MENUITEMINFOW* info)
{
    if (!InfoSizeOk(info))
        return FALSE;
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    if (!Find(s, menu))
        return FALSE;
    // Members that fMask does not name keep these blank values: no flags, id 0, no text, no
    // submenu.
    Item item{0, 0, {}, nullptr};
    if (!ApplyInfo(s, *info, &item))
        return FALSE;
    return Insert(s, menu, position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, std::move(item));
}

BOOL SetMenuItemInfoW(HMENU menu, UINT position, BOOL byPosition, const MENUITEMINFOW* info)
{
    if (!InfoSizeOk(info))
        return FALSE;
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(s, Find(s, menu), position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it) {
        plat::SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    // ApplyInfo works on a copy that replaces the item only on success.
    Item changed = *it;
    if (!ApplyInfo(s, *info, &changed))
        return FALSE;
    *it = std::move(changed);
    return TRUE;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT position, BOOL byPosition, MENUITEMINFOW* info)
{
    if (!InfoSizeOk(info))
        return FALSE;
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    const Item* it = FindItem(s, Find(s, menu), position, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it) {
        plat::SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    if (info->fMask & (MIIM_FTYPE | MIIM_TYPE))
        info->fType = it->flags & kTypeBits;
    if (info->fMask & MIIM_STATE)
        info->fState = it->flags & kStateBits;
    if (info->fMask & MIIM_ID)
        info->wID = it->id;
    if (info->fMask & MIIM_SUBMENU)
        info->hSubMenu = it->popup;
    if (info->fMask & MIIM_CHECKMARKS) {
        info->hbmpChecked = it->checked;
        info->hbmpUnchecked = it->unchecked;
    }
    if (info->fMask & MIIM_DATA)
        info->dwItemData = it->data;
    if ((info->fMask & MIIM_BITMAP) && info->cbSize == sizeof(MENUITEMINFOW))
        info->hbmpItem = it->bitmap;
    // A null dwTypeData asks for the length without the terminating null: "Open" gives 4, so the
    // caller comes back with room for 5. With a buffer, cch is its size on the way in and the
    // number of characters copied on the way out: a cch of 3 yields "Op" and 2. A cch of 0 writes
    // nothing.
    if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
        if (!info->dwTypeData) {
            info->cch = UINT(it->text.size());
        } else if (info->cch > 0) {
            const size_t n = std::min<size_t>(it->text.size(), info->cch - 1);
            it->text.copy(info->dwTypeData, n);
            info->dwTypeData[n] = 0;
            info->cch = UINT(n);
        }
    }
    return TRUE;
}

// Looks at the menu's own items only, not into submenus. UINT(-1) stands both for a menu without a
// default item and for a handle that names no menu.
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Menu* m = Find(s, menu);
    if (!m)
        return UINT(-1);
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].flags & MF_DEFAULT)
            return byPosition ? UINT(i) : m->items[i].id;
    return UINT(-1);
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Menu* m = Find(s, menu);
    if (!m)
        return FALSE;
    // UINT(-1) asks for no default item at all. Any other value must be found before the old
    // default is cleared, so a failed call changes nothing.
    Item* wanted = item == UINT(-1) ? nullptr : FindItem(s, m, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (item != UINT(-1) && !wanted) {
        plat::SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    for (Item& it : m->items)
        it.flags &= ~UINT(MF_DEFAULT);
    if (wanted)
        wanted->flags |= MF_DEFAULT;
    return TRUE;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Menu* m = Find(s, menu);
    if (!m)
        return FALSE;
    bool found = false;
    if (flags & MF_BYPOSITION) {
        // A range that runs past the end is cut short: first 2 and last 9 in a menu of 5 items
        // cover items 2 to 4. When check lies outside the range, the range is still unchecked and
        // the answer is FALSE.
        for (size_t i = first; i <= last && i < m->items.size(); ++i) {
            Item& it = m->items[i];
            it.flags &= ~UINT(MF_CHECKED);
            if (i == check) {
                it.flags |= MF_CHECKED | MFT_RADIOCHECK;
                found = true;
            }
        }
    } else {
        // By command the range is of ids, in the menu that holds `check`.
        const Place at = FindById(s, m, check, 0);
        // When no menu holds check, the ids in range are unchecked in the named menu itself and
        // the answer is FALSE.
        for (Item& it : at.menu ? at.menu->items : m->items) {
            if ((it.flags & MF_POPUP) || it.id < first || it.id > last)
                continue;
            // Only the check is taken off the others; an MFT_RADIOCHECK they already carry stays.
            it.flags &= ~UINT(MF_CHECKED);
            if (it.id == check) {
                it.flags |= MF_CHECKED | MFT_RADIOCHECK;
                found = true;
            }
        }
    }
    return found ? TRUE : FALSE;
}

// Ties a menu to a window, or with a null menu unties it. The bar that was there before is not
// destroyed: its handle stays good and remains the caller's to destroy.
BOOL SetMenu(HWND hwnd, HMENU menu)
{
    if (!IsWindow(hwnd)) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    if (menu && !Find(s, menu))
        return FALSE;
    try {
        // Entries of windows that are gone are swept here, so the map does not grow with windows
        // long closed. Only the entries go, not the menus they name.
        for (auto it = s.windowMenus.begin(); it != s.windowMenus.end();)
            it = IsWindow(it->first) ? std::next(it) : s.windowMenus.erase(it);
        if (menu)
            s.windowMenus[hwnd] = menu;
        else
            s.windowMenus.erase(hwnd);
        return TRUE;
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
}

HMENU GetMenu(HWND hwnd)
{
    if (!IsWindow(hwnd)) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.windowMenus.find(hwnd);
    // A bar destroyed since it was set is no longer the window's.
    return it != s.windowMenus.end() && s.menus.count(it->second) ? it->second : nullptr;
}

// Here the bar is destroyed along with its window, unlike one replaced through SetMenu. If the bar
// was already destroyed, Destroy finds nothing and only the entry is dropped.
void plat::menus::WindowDestroyed(HWND hwnd)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.windowMenus.find(hwnd);
    if (it == s.windowMenus.end())
        return;
    Destroy(s, it->second);
    s.windowMenus.erase(it);
}

// Checks the window and draws nothing.
BOOL DrawMenuBar(HWND hwnd)
{
    if (!IsWindow(hwnd)) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* item = position >= 0 ? FindItem(s, Find(s, menu), UINT(position), MF_BYPOSITION) : nullptr;
    return item ? item->popup : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Menu* m = Find(s, menu);
    return m ? int(m->items.size()) : -1;
}

// An item that opens a submenu has no command id to give and answers 0xFFFFFFFF, as does a
// position without an item.
UINT GetMenuItemID(HMENU menu, int position)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* item = position >= 0 ? FindItem(s, Find(s, menu), UINT(position), MF_BYPOSITION) : nullptr;
    if (!item || item->popup)
        return 0xFFFFFFFFu;
    return item->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(s, Find(s, menu), item, flags);
    if (!it)
        return 0xFFFFFFFFu;
    UINT state = it->flags & (kTypeBits | kStateBits | MF_POPUP);
    if (it->popup) {
        auto sub = s.menus.find(it->popup);
        const size_t count = sub != s.menus.end() ? sub->second.items.size() : 0;
        // For an item with a submenu, the low byte keeps the flags and the next one holds the
        // submenu's item count, at most 255. A grayed popup item (0x11) with 3 entries gives
        // 0x311. Flags above the low byte are dropped to make room, and a submenu that no longer
        // exists counts 0.
        state = (state & 0xFF) | UINT(std::min<size_t>(count, 0xFF) << 8);
    }
    return state;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(s, Find(s, menu), item, flags);
    if (!it)
        return 0;
    // Without a usable buffer the full length is returned, so a caller can size one. With a buffer
    // it is the number of characters copied: "Save" into room for 3 gives "Sa" and 2.
    const int length = int(it->text.size());
    if (buffer && maxCount > 0) {
        const int n = std::min(length, maxCount - 1);
        it->text.copy(buffer, size_t(n));
        buffer[n] = 0;
        return n;
    }
    return length;
}

// The check argument carries both the way to find the item and its new state; without MF_CHECKED
// the item is unchecked. The answer is the old MF_CHECKED bit, or 0xFFFFFFFF when there is no such
// item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(s, Find(s, menu), item, check);
    if (!it)
        return 0xFFFFFFFFu;
    const DWORD previous = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~UINT(MF_CHECKED)) | (check & MF_CHECKED);
    return previous;
}

// Returns the old gray and disabled bits, so 0 means the item was enabled, and -1 means it was not
// found. Passing neither bit enables the item.
BOOL plat::EnableLoadedMenuItem(HMENU menu, UINT item, UINT enable)
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    Item* it = FindItem(s, Find(s, menu), item, enable);
    if (!it)
        return -1;
    const BOOL previous = BOOL(it->flags & (MF_GRAYED | MF_DISABLED));
    it->flags = (it->flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

namespace {

// Null selects the headless popup. It is atomic because it is read and set without the menu mutex.
std::atomic<plat::NativePopupMenu*> s_native{nullptr};

// The items of a menu as a popup shows them, submenus as children.
std::vector<plat::PopupMenuItem> ShownItems(PopupState& s, const Menu& m, int depth)
{
    std::vector<plat::PopupMenuItem> items;
    for (const Item& item : m.items) {
        plat::PopupMenuItem shown{item.id, item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP),
                                  item.text, {}};
        // The depth limit also ends a chain of submenus that loops back on itself. CollectSubmenus
        // applies the same test, and the two must stay alike so that the submenus told to prepare
        // are those that are shown.
        auto sub = item.popup && depth + 1 < plat::kPopupMenuDepth ? s.menus.find(item.popup) : s.menus.end();
        if (sub != s.menus.end())
            shown.children = ShownItems(s, sub->second, depth + 1);
        items.push_back(std::move(shown));
    }
    return items;
}

// The submenus a popup shows, each after the menu that holds it, with its
// position there: each gets WM_INITMENUPOPUP before the popup shows.
void CollectSubmenus(PopupState& s, const Menu& m, int depth, std::vector<std::pair<HMENU, int>>& out)
{
    for (size_t i = 0; i < m.items.size(); ++i) {
        const Item& item = m.items[i];
        auto sub = item.popup && depth + 1 < plat::kPopupMenuDepth ? s.menus.find(item.popup) : s.menus.end();
        if (sub == s.menus.end())
            continue;
        // Handles are collected, not pointers, because a message handler may destroy a menu before
        // its turn comes.
        out.emplace_back(item.popup, int(i));
        CollectSubmenus(s, sub->second, depth + 1, out);
    }
}

// Only an enabled command item of the popup can be picked.
UINT Pickable(PopupState& s, Menu* m, UINT wanted)
{
    // 0 stands for no pick, so a command with id 0 cannot be chosen. The search takes in submenus
    // and skips the items that open them.
    Item* item = wanted ? FindItem(s, m, wanted, MF_BYCOMMAND) : nullptr;
    return item && !(item->flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) ? wanted : 0;
}

}  // namespace

// Only the pointer is stored, so the object must stay alive for as long as it is set or a popup is
// being tracked through it.
void plat::SetNativePopupMenu(NativePopupMenu* popup)
{
    s_native.store(popup);
}

plat::NativePopupMenu* plat::GetNativePopupMenu()
{
    return s_native.load();
}

// Lets the owner update the menus, copies the items under the lock, gets a pick from the native
// popup or the script, and then returns or posts it. The unnamed width and rectangle arguments
// have no effect.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    if (!(flags & TPM_NONOTIFY) && GetWindowThreadProcessId(owner, nullptr) == GetCurrentThreadId()) {
        // The owner brings the items up to date before they show, the popup
        // first (lParam 0), then each submenu with its position. The whole
        // cascade shows at once here, so every submenu is asked now; the
        // sends run without the menu lock, as the handlers edit the menus.
        // Only an owner of this thread is asked: another thread's may be
        // waiting for this one, and its menu shows from its own thread.
        std::vector<std::pair<HMENU, int>> submenus;
        {
            PopupState& s = State();
            std::lock_guard lock(s.mutex);
            Menu* m = Find(s, menu);
            if (!m || !IsWindow(owner))
                return FALSE;
            try {
                CollectSubmenus(s, *m, 0, submenus);
            } catch (const std::bad_alloc&) {
                plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
                return FALSE;
            }
        }
        SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        for (const auto& [sub, position] : submenus) {
            // A handler may have destroyed the owner, so it is asked about before each send.
            if (!IsWindow(owner))
                break;
            SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(position, FALSE));
        }
    }
    // Read once, so that the copying and the tracking below take the same branch even if another
    // thread changes the popup in between.
    plat::NativePopupMenu* native = plat::GetNativePopupMenu();
    plat::PopupMenuRequest request;
    UINT picked = 0;
    {
        PopupState& s = State();
        std::lock_guard lock(s.mutex);
        // Looked up again: the handlers ran without the lock and may have destroyed the menu, so
        // the pointer found earlier cannot be kept.
        Menu* m = Find(s, menu);
        if (!m || !IsWindow(owner))
            return FALSE;
        try {
            request = plat::PopupMenuRequest{owner, x, y, flags, ShownItems(s, *m, 0)};
            if (!native) {
                UINT wanted = 0;
                // The scripted pick is used up even when Pickable turns it down; the popup is then
                // recorded with a pick of 0.
                if (!s.picks.empty()) {
                    wanted = s.picks.front();
                    s.picks.pop_front();
                }
                picked = Pickable(s, m, wanted);
                // The items can be moved out because the request is not used again when there is
                // no native popup.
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
        // A menu destroyed while its popup was open counts as no pick, not as a failure, so the
        // last error is not set.
        auto it = s.menus.find(menu);
        picked = it != s.menus.end() ? Pickable(s, &it->second, wanted) : 0;
    }
    // With TPM_RETURNCMD the id itself is the answer, 0 when nothing was picked, and no message
    // goes out. Otherwise the answer is TRUE even without a pick.
    if (flags & TPM_RETURNCMD)
        return BOOL(picked);
    if (picked && !(flags & TPM_NONOTIFY))
        PostMessageW(owner, WM_COMMAND, picked, 0);
    return TRUE;
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params)
{
    return TrackPopupMenu(menu, flags, x, y, 0, owner, params ? &params->rcExclude : nullptr);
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

// Clears only the script and the record of popups. Menus, tables and window bars stay, so handles
// held across a reset remain good.
void plat::services::ResetPopupMenus()
{
    PopupState& s = State();
    std::lock_guard lock(s.mutex);
    s.picks.clear();
    s.shown.clear();
}
