// The history dialog's tree list (CCvsTreeList.h).
#include "treelist/CCvsTreeList.h"

#include "platform/window/WinMessages.h"

namespace lumcvs {

// Builds a tree from a flat run of items and levels, and turns keys on the selected row into
// expanding, collapsing and moving. m_items and m_levels grow together in AddItem and are cleared
// together, so one index, the order of adding, reaches both an item's pointer and its level. Keys
// are taken in PreTranslateMessage, before the control's own handling, and a right-button release
// is passed on as WM_CONTEXTMENU.
LUM_BEGIN_MESSAGE_MAP(CCvsTreeList, CTreeListCtrl)
    LUM_ON_WM_RBUTTONUP()
LUM_END_MESSAGE_MAP()

void CCvsTreeList::OnRButtonUp(UINT flags, CPoint point)
{
    CTreeListCtrl::OnRButtonUp(flags, point);
    // The release point is in client coordinates, while WM_CONTEXTMENU carries screen coordinates.
    CPoint screen = point;
    ClientToScreen(&screen);
    SendMessage(WM_CONTEXTMENU, WPARAM(m_hWnd), MAKELPARAM(screen.x, screen.y));
}

BOOL CCvsTreeList::Create(DWORD windowStyle, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CTreeListCtrl::Create(windowStyle, rect, parent, id))
        return FALSE;
    SetStyle(TLC_TREE | TLC_HEADER | TLC_BUTTONS | TLC_LINES | TLC_LINES_AT_ROOT | TLC_SEL_FULL_ROW | TLC_SEL_ALWAYS |
             TLC_READ_ONLY);
    return TRUE;
}

// Scans back for the parent. With levels 0, 1, 2 in place, a new item of level 1 passes the 2 and
// the 1 and goes below the 0; with no smaller level before it, it goes to the root. A failed
// insert returns -1 and leaves both vectors unchanged.
int CCvsTreeList::AddItem(const CString& text, int image, int level, DWORD data)
{
    CTreeListItem* parent = TLI_ROOT;
    for (size_t i = m_items.size(); i-- > 0;)
        if (m_levels[i] < level) {
            parent = m_items[i];
            break;
        }
    CTreeListItem* item = InsertItem(text.GetString(), parent);
    if (!item)
        return -1;
    SetItemImage(item, image, image, image, image);
    CTreeListCtrl::SetItemData(item, data);
    m_items.push_back(item);
    m_levels.push_back(level);
    return int(m_items.size()) - 1;
}

void CCvsTreeList::SetItemText(int index, int column, const CString& text)
{
    if (CTreeListItem* item = ItemAt(index))
        CTreeListCtrl::SetItemText(item, text.GetString(), column);
}

// Takes a row as shown, not an index from AddItem; the two differ once a collapsed item hides rows
// above.
int CCvsTreeList::GetItemData(int row) const
{
    CTreeListItem* item = row >= 0 ? GetTreeListItem(row) : nullptr;
    return item ? int(CTreeListCtrl::GetItemData(item)) : -1;
}

BOOL CCvsTreeList::DeleteAllItems()
{
    // Cleared before the control deletes its items, so ItemAt no longer hands out their pointers.
    m_items.clear();
    m_levels.clear();
    return CTreeListCtrl::DeleteAllItems();
}

CTreeListItem* CCvsTreeList::ItemAt(int index) const
{
    return index >= 0 && size_t(index) < m_items.size() ? m_items[size_t(index)] : nullptr;
}

int CCvsTreeList::IndexOf(CTreeListItem* item) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == item)
            return int(i);
    return -1;
}

void CCvsTreeList::ExpandAll(CTreeListItem* item)
{
    for (CTreeListItem* child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        ExpandAll(child);
    Expand(item, TLE_EXPAND);
}

bool CCvsTreeList::HandleKey(UINT key)
{
    if (key != VK_LEFT && key != VK_RIGHT && key != VK_ADD && key != VK_SUBTRACT)
        return false;
    CTreeListItem* item = GetSelectedItem();
    if (!item)
        return false;
    // Read once, so a key press makes one step: Left either collapses or moves to the parent, not
    // both.
    const bool expanded = item->IsExpanded();
    switch (key) {
    case VK_LEFT:
        if (expanded) {
            Expand(item, TLE_COLLAPSE);
        } else if (CTreeListItem* parent = GetParentItem(item); parent) {
            SelectItem(parent);
            EnsureVisible(parent, 0);
        }
        break;
    case VK_RIGHT:
        if (!expanded) {
            Expand(item, TLE_EXPAND);
        } else if (CTreeListItem* child = GetChildItem(item)) {
            SelectItem(child);
            EnsureVisible(child, 0);
        }
        break;
    case VK_ADD:
        if (!expanded)
            Expand(item, TLE_EXPAND);
        break;
    default:
        if (expanded)
            Expand(item, TLE_COLLAPSE);
        break;
    }
    return true;
}

void CCvsTreeList::HandleChar(UINT character)
{
    CTreeListItem* item = GetSelectedItem();
    if (character == u'*' && item && !item->IsExpanded())
        ExpandAll(item);
}

BOOL CCvsTreeList::PreTranslateMessage(MSG* msg)
{
    // Messages for other windows skip the key table, so the four keys keep their usual meaning
    // there.
    if (m_hWnd && msg->hwnd == m_hWnd) {
        if (msg->message == WM_KEYDOWN && HandleKey(UINT(msg->wParam)))
            return TRUE;
        if (msg->message == WM_CHAR)
            HandleChar(UINT(msg->wParam));
    }
    return CTreeListCtrl::PreTranslateMessage(msg);
}

}  // namespace lumcvs
