// CMenu on the window layer's menus, with the per-thread map from handles
// to the objects in front of them.
#include "lummfc/controls/CMenu.h"

#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/CWnd.h"

#include <memory>
#include <unordered_map>

// Wraps menu handles in objects and keeps, for each thread, one map of objects that were attached
// and one of wrappers made on demand. Creating or loading a menu ends in Attach, which records the
// object as the handle's permanent one; Detach takes that record out, and DestroyMenu builds on
// it. FromHandle looks in the permanent map first and falls back to a wrapper, which is also how
// GetSubMenu answers. The item calls pass straight to the window layer with the held handle.
LUM_IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

struct MenuMaps {
    std::unordered_map<HMENU, CMenu*> permanent;
    std::unordered_map<HMENU, std::unique_ptr<CMenu>> temporary;
};

// The maps are thread-local, so no lock is needed, but an object attached on one thread is not
// found from another. Attach and Detach must run on the same thread for the entry to be removed.
MenuMaps& Maps()
{
    thread_local MenuMaps maps;
    return maps;
}

}  // namespace

CMenu::~CMenu()
{
    // A wrapper only lets go of the handle, as the menu belongs to someone else. It also stays
    // away from the maps here, which matters because it is destroyed while the temporary map is
    // being cleared. An object with no menu passes through DestroyMenu with no effect.
    if (m_temporary)
        m_hMenu = nullptr;
    else
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == nullptr)
        return nullptr;
    MenuMaps& maps = Maps();
    if (auto found = maps.permanent.find(hMenu); found != maps.permanent.end())
        return found->second;
    // operator[] adds an empty slot for a handle seen for the first time; later calls reuse the
    // same wrapper, so the pointer stays the same until DeleteTempMap.
    auto& slot = maps.temporary[hMenu];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->m_temporary = true;
    }
    // Set on every call, not just for a new wrapper, because Detach or DestroyMenu on the wrapper
    // clears its handle but leaves it in the map.
    slot->m_hMenu = hMenu;
    return slot.get();
}

// Ends the life of each wrapper this thread got from FromHandle or GetSubMenu, so such pointers
// must not be kept across this call. The menus themselves stay.
void CMenu::DeleteTempMap()
{
    Maps().temporary.clear();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // An object holds one menu at a time, and the null test turns a failed create or load into
    // FALSE.
    if (m_hMenu != nullptr || hMenu == nullptr)
        return FALSE;
    m_hMenu = hMenu;
    m_temporary = false;
    Maps().permanent[hMenu] = this;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    if (menu != nullptr && !m_temporary) {
        auto& permanent = Maps().permanent;
        // The entry is erased only if it still names this object, since a later Attach of the same
        // handle elsewhere replaces it.
        if (auto found = permanent.find(menu); found != permanent.end() && found->second == this)
            permanent.erase(found);
    }
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    // The handle is tested before loading, so that no menu is loaded which Attach would then
    // refuse and nobody would own.
    return m_hMenu == nullptr && Attach(lummfc::LoadMenuFromModules(nIDResource));
}

BOOL CMenu::LoadMenu(LPCWSTR lpszResourceName)
{
    if (m_hMenu != nullptr || lpszResourceName == nullptr)
        return FALSE;
    // A name may carry a number in place of a pointer: MAKEINTRESOURCE(128) has the value 128,
    // below 65536, and goes to the numeric overload as 128.
    if (IS_INTRESOURCE(lpszResourceName))
        return LoadMenu(static_cast<UINT>(reinterpret_cast<uintptr_t>(lpszResourceName)));
    return Attach(LoadMenuW(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    // Unlike the destructor, an explicit call on a wrapper does destroy the menu. There is no
    // permanent entry to remove, so only the handle is cleared first.
    if (m_temporary) {
        HMENU menu = m_hMenu;
        m_hMenu = nullptr;
        return ::DestroyMenu(menu);
    }
    // Detach runs before the destroy call, so the map never holds a handle that is already gone.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCWSTR lpszNewItem)
{
    return AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCWSTR lpszNewItem)
{
    return InsertMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCWSTR lpszNewItem)
{
    return ModifyMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    // Null when the position has no submenu; otherwise usually a wrapper that does not own the
    // submenu.
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

UINT CMenu::GetMenuItemCount() const
{
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    return ::GetMenuItemID(m_hMenu, nPos);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    return ::GetMenuState(m_hMenu, nID, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, LPWSTR lpString, int nMaxCount, UINT nFlags) const
{
    return GetMenuStringW(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The first call has no buffer and only asks for the length; the second copies. For "Open" the
    // length is 4, the buffer holds 5 units with the terminator, and the text is cut back to the 4
    // copied.
    int length = GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0) {
        rString = CString();
        return 0;
    }
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    int copied = GetMenuStringW(m_hMenu, nIDItem, text.data(), length + 1, nFlags);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    rString = CString(std::move(text));
    return static_cast<int>(rString.GetLength());
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, MENUITEMINFOW* lpMenuItemInfo, BOOL fByPos) const
{
    return GetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, MENUITEMINFOW* lpMenuItemInfo, BOOL fByPos)
{
    return SetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) const
{
    // The window layer takes the by-position flag before the gmdi flags, the reverse of this
    // method's order.
    return GetMenuDefaultItem(m_hMenu, static_cast<UINT>(fByPos), gmdiFlags);
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos)
{
    return SetMenuDefaultItem(m_hMenu, uItem, static_cast<UINT>(fByPos));
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, lpRect);
}
