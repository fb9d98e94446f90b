// The tree-list model: items linked four ways with their counters, the
// shown-order walk, expanding and collapsing by whole subtrees, the check
// and lock boxes spread down and up, and the columns with their width rule.
#include "lumdesignkit/controls/treelist/TreeListModel.h"

#include "lummfc/gdi/GdiTypes.h"
#include "lummfc/object/AfxThrow.h"

#include <algorithm>

// Keeps the items as a tree under a hidden root and the columns as a numbered array, and answers
// which item stands on which shown row. Each item counts its subtree and the rows it takes, itself
// included; Link, Unlink and Expand pass every change up the ancestors, and the two
// GetTreeListItem functions rely on those counts instead of a stored row list. Display order, sort
// list and item texts all use the column's index, so inserting or deleting a column updates them
// together. Notify may run handlers that delete items, so code that goes on using an item
// afterwards holds an ItemWatch, which ItemFreeing clears.
CTreeListItem::CTreeListItem(int textSlots) : m_texts(static_cast<size_t>(std::max(textSlots, 1))) {}

CTreeListItem::~CTreeListItem() = default;

// Expanding also marks the item as expanded once, and forgetting that mark collapses it, so the
// two bits never contradict each other. clear is applied last and wins over set; an ordinary
// collapse keeps the mark.
void CTreeListItem::ChangeState(DWORD set, DWORD clear)
{
    if (set & TLIS_EXPANDED)
        set |= TLIS_EXPANDED_ONCE;
    if (clear & TLIS_EXPANDED_ONCE)
        clear |= TLIS_EXPANDED;
    m_dwState = (m_dwState | set) & ~clear;
}

// Both bits together mean mixed (2), which SpreadBoxes produces when children differ. Neither bit
// reads as 0, the same as off.
int CTreeListItem::ValueOf(DWORD on, DWORD off) const
{
    if ((m_dwState & (on | off)) == (on | off))
        return 2;
    return (m_dwState & on) ? 1 : 0;
}

// Any value but 0, so 2 as well, writes plain on; the mixed state is not set here.
void CTreeListItem::WriteValue(DWORD on, DWORD off, int value)
{
    m_dwState = (m_dwState & ~(on | off)) | (value ? on : off);
}

CTreeListColumnInfo::~CTreeListColumnInfo() = default;

// A maximum of 0 means no limit, negative limits count as 0, and the minimum wins over a smaller
// maximum: a width of 50 with limits 80 and 60 ends as width 80 with both limits 80.
void CTreeListColumnInfo::SetWidth(int width, int minimum, int maximum)
{
    minimum = std::max(minimum, 0);
    maximum = std::max(maximum, 0);
    width = std::max(width, minimum);
    if (maximum != 0) {
        maximum = std::max(maximum, minimum);
        width = std::min(width, maximum);
    }
    m_nWidth = width;
    m_nMinWidth = minimum;
    m_nMaxWidth = maximum;
}

namespace TreeListModelHelpers {

// Cell text and captions share this; the left bit passed in tells which of the two is asking. Left
// wins over right and top over bottom when both are set, and only left-aligned text gets an
// ellipsis.
UINT AlignFormat(DWORD format, DWORD left, DWORD right, DWORD top, DWORD bottom)
{
    // Left is also the cells' default; a caption without either side is centred.
    bool cellLeftDefault = left == TLF_TEXT_LEFT && !(format & (TLF_TEXT_RIGHT | TLF_TEXT_CENTER));
    UINT out = DT_SINGLELINE;
    if ((format & left) || cellLeftDefault)
        out |= DT_LEFT | DT_WORD_ELLIPSIS;
    else if (format & right)
        out |= DT_RIGHT;
    else
        out |= DT_CENTER;
    if (format & top)
        out |= DT_TOP;
    else if (format & bottom)
        out |= DT_BOTTOM;
    else
        out |= DT_VCENTER;
    return out;
}

}  // namespace TreeListModelHelpers

UINT CTreeListColumnInfo::GetCaptionFormat() const
{
    return TreeListModelHelpers::AlignFormat(m_dwFormat, TLF_CAPTION_LEFT, TLF_CAPTION_RIGHT, TLF_CAPTION_TOP, TLF_CAPTION_BOTTOM);
}

UINT CTreeListColumnInfo::GetTextFormat() const
{
    return TreeListModelHelpers::AlignFormat(m_dwFormat, TLF_TEXT_LEFT, TLF_TEXT_RIGHT, TLF_TEXT_TOP, TLF_TEXT_BOTTOM);
}

namespace TreeListModelHelpers {

// Every item of the subtree, each before its descendants (a loop, not
// recursion: trees may be deep). The function may not change the links.
template <typename F>
void ForEachItem(CTreeListItem* top, F&& visit)
{
    std::vector<CTreeListItem*> stack{top};
    while (!stack.empty()) {
        // The children are stacked before the visit, and the last one comes off first, so siblings
        // are visited in reverse: a root with A and B gives root, B, A. Callers may rely on
        // parents before descendants but not on display order.
        CTreeListItem* item = stack.back();
        stack.pop_back();
        for (CTreeListItem* child = item->m_pChild; child; child = child->m_pNext)
            stack.push_back(child);
        visit(item);
    }
}

}  // namespace TreeListModelHelpers

CTreeListModel::CTreeListModel() : m_pRoot(new CTreeListItem(1))
{
    // The root starts expanded because AddCounts passes rows up only through expanded items;
    // otherwise no top-level item would count as shown.
    m_pRoot->m_dwState = TLIS_EXPANDED | TLIS_EXPANDED_ONCE;
}

CTreeListModel::~CTreeListModel()
{
    // No notifications from a model going away: free the items directly.
    std::vector<CTreeListItem*> all;
    // Items are collected first and deleted afterwards, so the walk never reads an item already
    // freed.
    TreeListModelHelpers::ForEachItem(m_pRoot, [&all](CTreeListItem* item) { all.push_back(item); });
    for (CTreeListItem* item : all)
        delete item;
    for (CTreeListColumnInfo* column : m_columns)
        delete column;
}

LRESULT CTreeListModel::Notify(int, CTreeListItem*, int) { return 0; }
void CTreeListModel::Changed(bool) {}
void CTreeListModel::SetRedraw(bool) {}
int CTreeListModel::TextExtent(const char16_t*) const { return 0; }

// Registers the address of its own member, which ItemFreeing sets to null when the item goes. The
// watch therefore has to stay where it was built and end before the model does. Nested watches on
// one item are fine, as ItemFreeing goes through them all.
CTreeListModel::ItemWatch::ItemWatch(CTreeListModel* model, CTreeListItem* item) : m_model(model), m_item(item)
{
    model->m_watched.push_back(&m_item);
}

CTreeListModel::ItemWatch::~ItemWatch()
{
    auto& watched = m_model->m_watched;
    watched.erase(std::find(watched.begin(), watched.end(), &m_item));
}

// Drops every pointer the model keeps to an item outside the tree links and the selection. A new
// member that points to an item has to be cleared here too.
void CTreeListModel::ItemFreeing(CTreeListItem* item)
{
    for (CTreeListItem** watched : m_watched)
        if (*watched == item)
            *watched = nullptr;
    if (m_pFocusItem == item)
        m_pFocusItem = nullptr;
    if (m_pEditItem == item)
        m_pEditItem = nullptr;
    if (m_pTargetItem == item)
        m_pTargetItem = nullptr;
    if (m_pHoverItem == item)
        m_pHoverItem = nullptr;
}

DWORD CTreeListModel::SetStyle(DWORD style)
{
    DWORD old = m_dwStyle;
    // Bits that depend on a main style are removed when that style is off, so later tests need not
    // check both.
    if (!(style & TLC_TREE))
        style &= ~0x70000u;
    if (!(style & TLC_GRID_H))
        style &= ~0x5800u;
    if (!(style & TLC_GRID_V))
        style &= ~0x2000u;
    // With both grids on, the two "empty" bits hold as a pair: if only one is given, both are
    // dropped.
    if ((style & TLC_GRID_H) && (style & TLC_GRID_V)) {
        bool h = (style & TLC_GRID_H_EMPTY) != 0;
        bool v = (style & TLC_GRID_V_EMPTY) != 0;
        if (h != v)
            style &= ~(TLC_GRID_H_EMPTY | TLC_GRID_V_EMPTY);
    }
    if (!(style & TLC_HEADER))
        style &= ~0x30000000u;
    m_dwStyle = style;
    m_dwHeaderFlags = ((style & TLC_HEADER) ? 1u : 0u) | ((style & TLC_HEADER_DRAG) ? 2u : 0u) |
                      ((style & TLC_HEADER_DRAG_FREE) ? 4u : 0u) | ((style & 0x00400000u) ? 8u : 0u);
    Changed(false);
    return old;
}

// Counter upkeep: the ancestors of `from` (itself included) gain `subtree`
// items; rows are added only while every ancestor met so far is expanded.
void CTreeListModel::AddCounts(CTreeListItem* from, int subtree, int shown)
{
    // Negative numbers take items away. If a subtree of 3 items showing 1 row is added under a
    // collapsed parent, every ancestor's m_nChild grows by 3, but no row is added from the
    // collapsed one upwards, since shown stays 0 once cleared.
    for (CTreeListItem* a = from; a; a = a->m_pParent) {
        a->m_nChild += subtree;
        if (!a->IsExpanded())
            shown = 0;
        a->m_nVisibleChild += shown;
    }
}

// after must be a child of parent, or null for the first place. The item's own counters have to be
// right beforehand because they are added to the ancestors as they stand. The level is set for
// this item alone.
void CTreeListModel::Link(CTreeListItem* item, CTreeListItem* parent, CTreeListItem* after)
{
    item->m_pParent = parent;
    item->m_nLevel = parent->m_nLevel + 1;
    if (after == nullptr) {
        item->m_pPrev = nullptr;
        item->m_pNext = parent->m_pChild;
        if (parent->m_pChild)
            parent->m_pChild->m_pPrev = item;
        parent->m_pChild = item;
    } else {
        item->m_pPrev = after;
        item->m_pNext = after->m_pNext;
        if (after->m_pNext)
            after->m_pNext->m_pPrev = item;
        after->m_pNext = item;
    }
    AddCounts(parent, item->m_nChild, item->m_nVisibleChild);
}

// Takes the item out with its subtree intact: its children and counters stay, so FreeSubtree can
// still walk it, while the ancestors lose its items and rows.
void CTreeListModel::Unlink(CTreeListItem* item)
{
    CTreeListItem* parent = item->m_pParent;
    if (item->m_pPrev)
        item->m_pPrev->m_pNext = item->m_pNext;
    else if (parent)
        parent->m_pChild = item->m_pNext;
    if (item->m_pNext)
        item->m_pNext->m_pPrev = item->m_pPrev;
    item->m_pPrev = item->m_pNext = nullptr;
    if (parent)
        AddCounts(parent, -item->m_nChild, -item->m_nVisibleChild);
    item->m_pParent = nullptr;
}

CTreeListItem* CTreeListModel::InsertItem(const char16_t* text, CTreeListItem* parent, CTreeListItem* after)
{
    CTreeListItem* owner = Resolve(parent);
    if (owner == nullptr)
        return nullptr;
    auto* item = new CTreeListItem(GetColumnCount());
    item->m_texts[0] = text;
    item->m_nImage[1] = 1;
    item->m_nImage[2] = 2;
    item->m_nImage[3] = 3;
    // Only a parent that is fully on hands its state to the new item; a mixed one does not.
    if (owner->GetCheck() == 1)
        item->SetCheck(1);
    if (owner->GetLock() == 1)
        item->SetLock(1);
    CTreeListItem* place = nullptr;  // first child
    // The special values are compared before after is followed, since they are markers and not
    // items. TLI_SORT is placed last like TLI_LAST, and an after that belongs to another parent
    // ends in first place.
    if (owner->m_pChild && after != TLI_FIRST) {
        if (after == TLI_LAST || after == TLI_SORT) {
            place = owner->m_pChild;
            while (place->m_pNext)
                place = place->m_pNext;
        } else if (after && after->m_pParent == owner) {
            place = after;
        }
    }
    Link(item, owner, place);
    Changed(true);
    return item;
}

int CTreeListModel::InsertItem(int row, const char16_t* text)
{
    // The new item goes behind the top-level item shown at row. A row that shows a deeper item, or
    // nothing, falls back to first place, and a row at or past the count appends.
    CTreeListItem* after = TLI_FIRST;
    if (GetCount() > 0 && row > 0) {
        if (row < GetCount()) {
            CTreeListItem* shown = GetTreeListItem(row);
            if (shown && shown->m_pParent == m_pRoot)
                after = shown;
        } else {
            after = TLI_LAST;
        }
    }
    return GetTreeListItem(InsertItem(text, TLI_ROOT, after));
}

void CTreeListModel::FreeSubtree(CTreeListItem* top)
{
    // Descendants first; every item is marked before any handler runs so a
    // handler deleting one of them again does nothing.
    std::vector<CTreeListItem*> order;
    TreeListModelHelpers::ForEachItem(top, [&order](CTreeListItem* item) {
        item->m_bFreeing = true;
        order.push_back(item);
    });
    // The walk gives parents before children, so the reversed list has every child before its
    // parent.
    std::reverse(order.begin(), order.end());
    for (CTreeListItem* item : order) {
        // The item leaves the selection before its notification, so a handler does not find a
        // dying item there.
        auto found = std::find(m_selection.begin(), m_selection.end(), item);
        if (found != m_selection.end())
            m_selection.erase(found);
        ItemFreeing(item);
        Notify(TLN_SEL_CHANGING, item, 0);
        // Cleared a second time because the handler may have made the item the focus, target or
        // hover item again.
        ItemFreeing(item);
    }
    // Memory is released only after the last handler has run, so handlers can still read any item
    // of the subtree.
    for (CTreeListItem* item : order)
        delete item;
}

BOOL CTreeListModel::DeleteItem(CTreeListItem* item)
{
    if (item == TLI_ROOT || item == m_pRoot) {
        // The first child is read afresh each time round, as handlers may change the top level
        // during a deletion.
        while (CTreeListItem* top = m_pRoot->m_pChild)
            DeleteItem(top);
        return TRUE;
    }
    // Deleting an item already being freed counts as success and does nothing; null is a failure.
    if (item == nullptr || item->m_bFreeing)
        return item ? TRUE : FALSE;
    // Unlinked before any handler runs, so handlers already see rows and counters without the
    // item.
    Unlink(item);
    FreeSubtree(item);
    Changed(true);
    return TRUE;
}

BOOL CTreeListModel::DeleteItem(int row)
{
    CTreeListItem* item = GetTreeListItem(row);
    return item ? DeleteItem(item) : FALSE;
}

BOOL CTreeListModel::DeleteAllItems()
{
    // Each deletion reports its own change, so redrawing is held off until the list is empty.
    SetRedraw(false);
    DeleteItem(TLI_ROOT);
    SetRedraw(true);
    Changed(true);
    return TRUE;
}

BOOL CTreeListModel::DeleteAllChilds(CTreeListItem* item)
{
    CTreeListItem* owner = Resolve(item);
    while (owner && owner->m_pChild)
        DeleteItem(owner->m_pChild);
    return TRUE;
}

// Returns 1 when there is nothing to do, either because the item is already in the wanted state or
// because it was expanded before and has no children. Success, a refusal and a bad code all return
// 0, so the result does not tell whether the item moved.
int CTreeListModel::Expand(CTreeListItem* item, int code, int column)
{
    if (item == nullptr)
        return 0;
    if ((item->m_dwState & TLIS_EXPANDED_ONCE) && item->m_pChild == nullptr)
        return 1;
    bool expanded = item->IsExpanded();
    // The toggle is resolved before the range test, which then sees only the codes that act.
    if (code == TLE_TOGGLE)
        code = expanded ? TLE_COLLAPSE : TLE_EXPAND;
    if (code < TLE_EXPAND || code > TLE_COLLAPSE_RESET)
        return 0;
    bool expand = code == TLE_EXPAND;
    if (expand == expanded)
        return 1;
    const ItemWatch watch(this, item);
    // The handler may refuse, or delete the item. Children it inserts add no rows yet, because the
    // item is still collapsed; the sum below picks them up.
    if (Notify(TLN_ITEM_EXPANDING, item, column) == -1 || !watch.Alive())
        return 0;
    SetRedraw(false);
    // The children's rows (counted after the notification, which may have
    // inserted them) come or go for the item and its expanded ancestors.
    int rows = 0;
    // Children taking 1 and 3 rows make rows 4: the item goes from 1 row to 5, and each ancestor
    // gains 4 up to the first collapsed one, whose rows do not depend on what lies inside it.
    // Collapsing subtracts the same sum.
    for (CTreeListItem* child = item->m_pChild; child; child = child->m_pNext)
        rows += child->m_nVisibleChild;
    if (expand)
        item->ChangeState(TLIS_EXPANDED, 0);
    else
        item->ChangeState(0, TLIS_EXPANDED);
    rows = expand ? rows : -rows;
    item->m_nVisibleChild += rows;
    for (CTreeListItem* a = item->m_pParent; a && a->IsExpanded(); a = a->m_pParent)
        a->m_nVisibleChild += rows;
    // The children go only after the item is marked collapsed. AddCounts then takes no rows off
    // for them, which were already subtracted above.
    if (code == TLE_COLLAPSE_RESET)
        DeleteAllChilds(item);
    SetRedraw(true);
    Changed(true);
    if (watch.Alive())
        Notify(TLN_ITEM_EXPANDED, item, column);
    return 0;
}

// The root stays hidden from callers: a top-level item has no parent here.
CTreeListItem* CTreeListModel::GetParentItem(CTreeListItem* item) const
{
    if (item == nullptr || item->m_pParent == m_pRoot)
        return nullptr;
    return item->m_pParent;
}

// Next row in shown order: first child, else next sibling, else the next sibling of the nearest
// ancestor that has one. Passing FALSE for descend skips the item's own subtree.
CTreeListItem* CTreeListModel::GetNextShowItem(CTreeListItem* item, BOOL descend) const
{
    if (item == nullptr || item == m_pRoot)
        return nullptr;
    if (descend && item->IsExpanded() && item->m_pChild)
        return item->m_pChild;
    for (CTreeListItem* at = item; at && at != m_pRoot; at = at->m_pParent) {
        if (at->m_pNext)
            return at->m_pNext;
    }
    return nullptr;
}

CTreeListItem* CTreeListModel::GetPrevVisibleItem(CTreeListItem* item) const
{
    if (item == nullptr || item == m_pRoot)
        return nullptr;
    // The row above is the last shown descendant of the previous sibling, so the walk goes down to
    // the last child for as long as the items are expanded. Without a previous sibling it is the
    // parent.
    if (CTreeListItem* prev = item->m_pPrev) {
        while (prev->IsExpanded() && prev->m_pChild) {
            prev = prev->m_pChild;
            while (prev->m_pNext)
                prev = prev->m_pNext;
        }
        return prev;
    }
    return GetParentItem(item);
}

CTreeListItem* CTreeListModel::GetNextItem(CTreeListItem* item, int code) const
{
    switch (code) {
    case 0:
    case 5: return GetRootItem();
    case 1: return GetNextSiblingItem(item);
    case 2: return GetPrevSiblingItem(item);
    case 3: return GetParentItem(item);
    case 4: return GetChildItem(item);
    case 6: return GetNextVisibleItem(item);
    case 7: return GetPrevVisibleItem(item);
    case 9: return GetSelectedItem();
    case 10: return GetNextSelectedItem(item);
    default: return nullptr;
    }
}

int CTreeListModel::GetNextItem(int row, int flags) const
{
    CTreeListItem* item = GetTreeListItem(row);
    if (item == nullptr)
        return -1;
    // Answers with the row of the previous or next sibling, not of the neighbouring row: if the
    // item on row 0 takes 3 rows, its next sibling is on row 3. The first flag wins when both are
    // given.
    if (flags & 0x100)
        return item->m_pPrev ? GetTreeListItem(item->m_pPrev) : -1;
    if (flags & 0x200)
        return item->m_pNext ? GetTreeListItem(item->m_pNext) : -1;
    return -1;
}

// Skips whole subtrees: the cost is the depth times the siblings passed.
CTreeListItem* CTreeListModel::GetTreeListItem(int row) const
{
    if (row < 0 || row >= GetVisibleCount())
        return nullptr;
    CTreeListItem* item = m_pRoot->m_pChild;
    while (item && row > 0) {
        // An item's rows include its own, so entering it uses up one. If A takes 3 rows and has
        // two leaf children, row 2 enters A as row 1, passes the first child and stops at the
        // second with row 0; row 3 skips A whole.
        if (row < item->m_nVisibleChild) {
            item = item->m_pChild;
            --row;
        } else {
            row -= item->m_nVisibleChild;
            item = item->m_pNext;
        }
    }
    return item;
}

int CTreeListModel::GetTreeListItem(CTreeListItem* item) const
{
    if (item == nullptr || item == m_pRoot || GetCount() == 0)
        return -1;
    // The reverse sum, one row for the item and each ancestor plus the rows of all earlier
    // siblings. A's second child from the row lookup above gives -1 + 1 + 1 = 1, then 2 at A.
    int row = -1;
    for (CTreeListItem* at = item; at && at != m_pRoot; at = at->m_pParent) {
        row += 1;
        for (CTreeListItem* prev = at->m_pPrev; prev; prev = prev->m_pPrev)
            row += prev->m_nVisibleChild;
    }
    return row;
}

// A column beyond the item's slots gives null, not an empty text; WidestItem and the tip code
// replace it themselves.
const char16_t* CTreeListModel::GetItemText(CTreeListItem* item, int column) const
{
    if (item == nullptr || column < 0 || column >= static_cast<int>(item->m_texts.size()))
        return nullptr;
    return item->m_texts[static_cast<size_t>(column)];
}

BOOL CTreeListModel::SetItemText(CTreeListItem* item, const char16_t* text, int column)
{
    if (item == nullptr || column < 0 || column >= static_cast<int>(item->m_texts.size()))
        return FALSE;
    item->m_texts[static_cast<size_t>(column)] = text;
    Changed(false);
    return TRUE;
}

void CTreeListModel::GetItemImage(CTreeListItem* item, int& normal, int& expanded, int& selected,
                                  int& expandedSelected) const
{
    if (item == nullptr)
        return;
    normal = item->m_nImage[0];
    expanded = item->m_nImage[1];
    selected = item->m_nImage[2];
    expandedSelected = item->m_nImage[3];
}

// Also turns on the item's image box, so its text moves right once the control has the image
// style. SetItemType goes through here with -1 for the last three images.
void CTreeListModel::SetItemImage(CTreeListItem* item, int normal, int expanded, int selected,
                                  int expandedSelected)
{
    if (item == nullptr)
        return;
    item->ChangeState(TLIS_SHOW_IMAGE, 0);
    item->m_nImage[0] = normal;
    item->m_nImage[1] = expanded;
    item->m_nImage[2] = selected;
    item->m_nImage[3] = expandedSelected;
    Changed(false);
}

void CTreeListModel::SetItemType(CTreeListItem* item, int type)
{
    SetItemImage(item, type, -1, -1, -1);
}

DWORD CTreeListModel::GetItemState(CTreeListItem* item, DWORD mask) const
{
    return item ? item->m_dwState & mask : 0;
}

// Only bits change here. The row counters are kept by Expand, so opening or closing an item
// belongs there.
void CTreeListModel::SetItemState(CTreeListItem* item, DWORD set, DWORD clear)
{
    if (item == nullptr)
        return;
    item->ChangeState(set, clear);
    Changed(false);
}

// Down to every descendant, then up: each ancestor takes the check bits
// present among its children that show a box.
void CTreeListModel::SpreadBoxes(CTreeListItem* item, DWORD on, DWORD off, DWORD show)
{
    // A mixed item has the on bit and so spreads on to its descendants.
    DWORD value = (item->m_dwState & on) ? on : off;
    TreeListModelHelpers::ForEachItem(item, [item, on, off, value](CTreeListItem* at) {
        if (at != item)
            at->m_dwState = (at->m_dwState & ~(on | off)) | value;
    });
    // Works from the parent upwards, since each ancestor reads the result just written below it.
    // One child on and one off leave both bits in d, which ValueOf reads as mixed. Children
    // without a box are ignored, and the hidden root takes part as well.
    for (CTreeListItem* a = item->m_pParent; a; a = a->m_pParent) {
        DWORD d = 0;
        for (CTreeListItem* child = a->m_pChild; child; child = child->m_pNext) {
            if (child->m_dwState & show)
                d |= child->m_dwState;
        }
        a->m_dwState = (a->m_dwState & ~(on | off)) | (d & (on | off));
    }
}

// Spreads whatever the style says and asks no handler; ClickBox is the path for the user's clicks,
// with both.
void CTreeListModel::SetCheck(CTreeListItem* item, BOOL checked)
{
    if (item == nullptr)
        return;
    item->SetCheck(checked ? 1 : 0);
    SpreadBoxes(item, TLIS_CHECKED, TLIS_UNCHECKED, TLIS_SHOW_CHECK);
    Changed(false);
}

void CTreeListModel::SetLock(CTreeListItem* item, BOOL locked)
{
    if (item == nullptr)
        return;
    item->SetLock(locked ? 1 : 0);
    SpreadBoxes(item, TLIS_LOCKED, TLIS_UNLOCKED, TLIS_SHOW_LOCK);
    Changed(false);
}

BOOL CTreeListModel::ClickBox(CTreeListItem* item, int code, DWORD noSpread, DWORD on, DWORD off, DWORD show)
{
    const ItemWatch watch(this, item);
    if (item == nullptr || Notify(code, item, 0) == -1 || !watch.Alive())
        return FALSE;
    // A mixed box has the on bit, so a click turns it off. A box with neither bit goes on.
    bool wasOff = !(item->m_dwState & on);
    item->m_dwState = (item->m_dwState & ~(on | off)) | (wasOff ? on : off);
    if (!(m_dwStyle & noSpread))
        SpreadBoxes(item, on, off, show);
    Changed(false);
    return TRUE;
}

BOOL CTreeListModel::ClickCheck(CTreeListItem* item)
{
    return ClickBox(item, TLN_CHECK_CHANGING, TLC_NO_CHECK_SPREAD, TLIS_CHECKED, TLIS_UNCHECKED, TLIS_SHOW_CHECK);
}

BOOL CTreeListModel::ClickLock(CTreeListItem* item)
{
    return ClickBox(item, TLN_LOCK_CHANGING, TLC_NO_LOCK_SPREAD, TLIS_LOCKED, TLIS_UNLOCKED, TLIS_SHOW_LOCK);
}

CTreeListItem* CTreeListModel::GetNextSelectedItem(CTreeListItem* item) const
{
    if (m_selection.empty())
        return nullptr;
    // The root stands for "before the first", so passing it starts the walk at the primary item.
    if (item == m_pRoot)
        return m_selection.front();
    auto found = std::find(m_selection.begin(), m_selection.end(), item);
    if (found == m_selection.end() || found + 1 == m_selection.end())
        return nullptr;
    return *(found + 1);
}

POSITION CTreeListModel::GetFirstSelectedItemPosition() const
{
    return m_selection.empty() ? nullptr : reinterpret_cast<POSITION>(m_pRoot);
}

// The position is the item returned last, with the root as the starting value. The call after the
// last item returns null and sets the position to null.
CTreeListItem* CTreeListModel::GetNextSelectedItem(POSITION& position) const
{
    CTreeListItem* next = GetNextSelectedItem(reinterpret_cast<CTreeListItem*>(position));
    position = reinterpret_cast<POSITION>(next);
    return next;
}

void CTreeListModel::ExchangeItem(CTreeListItem* a, CTreeListItem* b)
{
    // Only siblings can change places; their parent stays the same, so no counter needs an update.
    if (a == nullptr || b == nullptr || a == b || a->m_pParent != b->m_pParent)
        return;
    // Unlink b and put it in a's place, then put a where b was.
    CTreeListItem* parent = a->m_pParent;
    // Both neighbours are read before the first detach, which would change them.
    CTreeListItem* bPrev = b->m_pPrev;
    CTreeListItem* aPrev = a->m_pPrev;
    auto detach = [parent](CTreeListItem* x) {
        if (x->m_pPrev)
            x->m_pPrev->m_pNext = x->m_pNext;
        else
            parent->m_pChild = x->m_pNext;
        if (x->m_pNext)
            x->m_pNext->m_pPrev = x->m_pPrev;
    };
    auto attachAfter = [parent](CTreeListItem* x, CTreeListItem* after) {
        x->m_pPrev = after;
        x->m_pNext = after ? after->m_pNext : parent->m_pChild;
        if (x->m_pNext)
            x->m_pNext->m_pPrev = x;
        if (after)
            after->m_pNext = x;
        else
            parent->m_pChild = x;
    };
    // Neighbours need one move only: p a b becomes p b a by moving b behind p. The general branch
    // would try to hang a behind itself, as a is b's old neighbour.
    if (bPrev == a) {  // b right after a
        detach(b);
        attachAfter(b, aPrev);
    } else if (aPrev == b) {  // b right before a
        detach(a);
        attachAfter(a, bPrev);
    } else {
        // x a y b has x before a and y before b, so b goes behind x and a behind y, giving x b y
        // a.
        detach(a);
        detach(b);
        attachAfter(b, aPrev);
        attachAfter(a, bPrev);
    }
    Changed(false);
}

// Null for after means the first place. The move stays among siblings, so counters and levels keep
// their values; an after from another parent is ignored.
void CTreeListModel::MoveAfterItem(CTreeListItem* item, CTreeListItem* after)
{
    if (item == nullptr || item == after || item->m_pParent == nullptr)
        return;
    CTreeListItem* parent = item->m_pParent;
    if (after == nullptr && parent->m_pChild == item)
        return;
    if (after && after->m_pParent != parent)
        return;
    if (item->m_pPrev)
        item->m_pPrev->m_pNext = item->m_pNext;
    else
        parent->m_pChild = item->m_pNext;
    if (item->m_pNext)
        item->m_pNext->m_pPrev = item->m_pPrev;
    item->m_pPrev = after;
    // Read after the item has been taken out, so it cannot become its own neighbour, even when
    // after was already in front of it.
    item->m_pNext = after ? after->m_pNext : parent->m_pChild;
    if (item->m_pNext)
        item->m_pNext->m_pPrev = item;
    if (after)
        after->m_pNext = item;
    else
        parent->m_pChild = item;
    Changed(false);
}

// A bad number raises the invalid-argument exception, so the accessors built on GetColumnInfo
// throw for it, while DeleteColumn tests the range itself and returns FALSE.
bool CTreeListModel::ValidColumn(int column) const
{
    if (column >= 0 && column < GetColumnCount())
        return true;
    AfxThrowInvalidArgException();
    return false;
}

CTreeListColumnInfo* CTreeListModel::GetColumnInfo(int column) const
{
    return ValidColumn(column) ? m_columns[static_cast<size_t>(column)] : nullptr;
}

BOOL CTreeListModel::InsertColumn(const char16_t* caption, DWORD format, int width, int image, int minimum,
                                  int maximum)
{
    auto* info = new CTreeListColumnInfo;
    info->m_strCaption = caption;
    info->m_dwFormat = format;
    info->m_nWidth = width;
    info->m_nImage = image;
    info->m_nMinWidth = minimum;
    info->m_nMaxWidth = maximum;
    // Taken before the push, so it is the new column's index. A hidden column gets its number too
    // but is left out of the display order.
    int number = GetColumnCount();
    m_columns.push_back(info);
    if (!(format & TLF_HIDDEN))
        m_order.push_back(number);
    if ((format & TLF_SHOW_SORT) && (format & (TLF_SORT_ASC | TLF_SORT_DESC)))
        m_sort.push_back(number);
    // Every item gains the new column's slot, so its text can be set.
    TreeListModelHelpers::ForEachItem(m_pRoot, [number](CTreeListItem* item) {
        // The first column finds its slot already there, because an item is built with at least
        // one.
        if (static_cast<int>(item->m_texts.size()) <= number)
            item->m_texts.resize(static_cast<size_t>(number) + 1);
    });
    Changed(true);
    return TRUE;
}

namespace TreeListModelHelpers {

void DropColumnNumber(std::vector<int>& list, int column)
{
    // Higher numbers close the gap: deleting column 0 from {2, 0, 1} leaves {2, 1}, which becomes
    // {1, 0}.
    list.erase(std::remove(list.begin(), list.end(), column), list.end());
    for (int& entry : list) {
        if (entry > column)
            --entry;
    }
}

}  // namespace TreeListModelHelpers

BOOL CTreeListModel::DeleteColumn(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    delete m_columns[static_cast<size_t>(column)];
    m_columns.erase(m_columns.begin() + column);
    TreeListModelHelpers::DropColumnNumber(m_order, column);
    TreeListModelHelpers::DropColumnNumber(m_sort, column);
    // If the select column itself goes, the first displayed one takes over, or -1 when none is
    // left; a column further right only shifts its number.
    if (m_nSelectCol == column)
        m_nSelectCol = m_order.empty() ? -1 : m_order.front();
    else if (m_nSelectCol > column)
        --m_nSelectCol;
    // The column's text goes with it, so the columns to its right keep theirs.
    TreeListModelHelpers::ForEachItem(m_pRoot, [column](CTreeListItem* item) {
        // An item keeps at least one slot, so slot 0 exists even with no columns.
        if (column < static_cast<int>(item->m_texts.size()) && item->m_texts.size() > 1)
            item->m_texts.erase(item->m_texts.begin() + column);
    });
    Changed(true);
    return TRUE;
}

// The same room HitTest steps over before the text. On level 3 with tree, buttons and a shown
// check box it is 32 + 16 + 16 = 64.
int CTreeListModel::ItemIndent(const CTreeListItem* item) const
{
    int indent = 0;
    if (m_dwStyle & TLC_TREE)
        indent += (item->m_nLevel - 1) * 16;
    if (m_dwStyle & (TLC_LINES | TLC_BUTTONS))
        indent += 16;
    if ((m_dwStyle & TLC_CHECKBOXES) && (item->m_dwState & TLIS_SHOW_CHECK))
        indent += 16;
    if ((m_dwStyle & TLC_LOCKBOXES) && (item->m_dwState & TLIS_SHOW_LOCK))
        indent += 8;
    if ((m_dwStyle & TLC_IMAGES) && (item->m_dwState & TLIS_SHOW_IMAGE))
        indent += 16;
    if (m_dwStyle & (TLC_LOCKBOXES | TLC_IMAGES))
        indent += 2;
    return indent;
}

int CTreeListModel::WidestItem(int column) const
{
    int widest = 0;
    // Only shown rows are measured, so text inside a collapsed branch does not widen the column.
    for (CTreeListItem* item = GetRootItem(); item; item = GetNextShowItem(item, TRUE)) {
        const char16_t* text = GetItemText(item, column);
        int need = GetStringWidth(text ? text : u"") + 2;
        if (column == 0)
            need += ItemIndent(item);
        widest = std::max(widest, need);
    }
    return widest;
}

int CTreeListModel::SetColumnWidth(int column, int width, int minimum, int maximum)
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    if (info == nullptr)
        return 0;
    // Negative widths ask for a fit: -1 and -3 to the shown texts, -2 and -4 to the wider of
    // caption and texts. The limits still apply afterwards, so a widest text of 75 with a maximum
    // of 60 gives 60.
    if (width == -1 || width == -3)
        width = std::max(minimum, WidestItem(column));
    else if (width == -2 || width == -4)
        width = std::max(GetStringWidth(info->m_strCaption) + 4, WidestItem(column));
    info->SetWidth(width, minimum, maximum);
    Changed(true);
    return 0;
}

int CTreeListModel::GetColumnWidth(int column) const
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    return info ? info->m_nWidth : 0;
}

DWORD CTreeListModel::SetColumnFormat(int column, DWORD set, DWORD clear)
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    if (info == nullptr)
        return 0;
    DWORD old = info->m_dwFormat;
    // clear is applied after set, so a bit given in both ends up off. The format before the change
    // is returned.
    info->m_dwFormat = (old | set) & ~clear;
    Changed(false);
    return old;
}

DWORD CTreeListModel::GetColumnFormat(int column, DWORD mask) const
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    return info ? info->m_dwFormat & mask : 0;
}

int CTreeListModel::SetColumnModify(int column, int kind)
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    if (info == nullptr)
        return 0;
    int old = info->m_nModify;
    info->m_nModify = kind;
    return old;
}

int CTreeListModel::GetColumnModify(int column) const
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    return info ? info->m_nModify : 0;
}

BOOL CTreeListModel::SetColumnText(int column, const char16_t* caption)
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    if (info == nullptr)
        return FALSE;
    info->m_strCaption = caption;
    Changed(false);
    return TRUE;
}

const char16_t* CTreeListModel::GetColumnText(int column) const
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    return info ? static_cast<const char16_t*>(info->m_strCaption) : nullptr;
}

int CTreeListModel::SetColumnImage(int column, int image)
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    if (info == nullptr)
        return -1;
    int old = info->m_nImage;
    info->m_nImage = image;
    Changed(false);
    return old;
}

int CTreeListModel::GetColumnImage(int column) const
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    return info ? info->m_nImage : -1;
}

BOOL CTreeListModel::SetColumnDefaultText(int column, const char16_t* text)
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    if (info == nullptr)
        return FALSE;
    info->m_strDefault = text;
    return TRUE;
}

const char16_t* CTreeListModel::GetColumnDefaultText(int column) const
{
    CTreeListColumnInfo* info = GetColumnInfo(column);
    return info ? static_cast<const char16_t*>(info->m_strDefault) : nullptr;
}

// Refuses numbers outside the column array and repeats: a bad entry would
// later index the columns out of range.
BOOL CTreeListModel::SetColumnOrderArray(int count, const int* columns)
{
    if (count < 0 || (count > 0 && columns == nullptr))
        return FALSE;
    std::vector<bool> seen(m_columns.size(), false);
    for (int i = 0; i < count; ++i) {
        int number = columns[i];
        if (number < 0 || number >= GetColumnCount() || seen[static_cast<size_t>(number)])
            return FALSE;
        seen[static_cast<size_t>(number)] = true;
    }
    // Replaced only once the whole array has passed, so a refused call leaves the old order in
    // place. Columns not listed are no longer displayed: {2, 0} out of three hides column 1, and a
    // count of 0 hides them all.
    m_order.assign(columns, columns + count);
    Changed(true);
    return TRUE;
}

BOOL CTreeListModel::GetColumnOrderArray(int* columns, int count) const
{
    // Copies no more than are displayed; further entries of the caller's array stay untouched, and
    // the result is TRUE either way.
    int n = std::min(count, static_cast<int>(m_order.size()));
    for (int i = 0; i < n; ++i)
        columns[i] = m_order[static_cast<size_t>(i)];
    return TRUE;
}
