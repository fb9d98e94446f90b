// The filtered copy of CQDFilterTreeModel: its tables, the changes that
// reach it, the filter's marking and copying, and the find walk.
#include "lumide/project/model/tree/CQDFilterTreeModel.h"

#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"

#include <cstring>
#include <string>
#include <string_view>

namespace lumide::project {

namespace {

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsFilteredType(int type)
{
    return type == kItemService || type == kItemForm || type == kItemScript;
}

// Whether text holds the lower-cased needle, ASCII case folded, without
// making a lower-cased copy of every label the filter tests.
bool HoldsLower(const char* text, std::string_view needle)
{
    if (needle.empty())
        return true;
    size_t length = text ? std::strlen(text) : 0;
    for (size_t at = 0; at + needle.size() <= length; ++at) {
        size_t i = 0;
        while (i < needle.size() && FoldAscii(text[at + i]) == needle[i])
            ++i;
        if (i == needle.size())
            return true;
    }
    return false;
}

std::string Lower(const char* text)
{
    std::string out = text ? text : "";
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

} // namespace

void CQDFilterTreeModel::MirrorTree::OnDeletingItem(HTREEITEM item)
{
    m_owner.ForgetCopyItem(item);
}

void CQDFilterTreeModel::ForgetCopyItem(HTREEITEM copyItem)
{
    auto full = uintptr_t(m_pCopy->GetItemValue(copyItem));
    if (m_fullToCopy.Find(full) == reinterpret_cast<uintptr_t>(copyItem))
        m_fullToCopy.Erase(full);
    if (m_copySelected == copyItem)
        m_copySelected = nullptr;
    if (m_selInFilter == copyItem)
        m_selInFilter = nullptr;
}

CQDFilterTreeModel::CQDFilterTreeModel() : m_ownCopy(*this)
{
    // The copy's items stand for full-tree items through the tables; they
    // hold no records or objects of their own.
    m_ownCopy.m_bPlainItemData = TRUE;
}

CQDFilterTreeModel::~CQDFilterTreeModel()
{
    m_pCopy->DeleteAllItems();
    CQDTreeModel::DeleteAllItems();
}

bool CQDFilterTreeModel::SetFilteredCopy(CTiTreeCtrl* copy)
{
    if (m_shown)
        return false;
    CTiTreeCtrl* next = copy != nullptr ? copy : &m_ownCopy;
    if (next == m_pCopy)
        return true;
    // The old copy's items go while it still answers the tables.
    m_pCopy->DeleteAllItems();
    next->m_bPlainItemData = TRUE;
    m_pCopy = next;
    return true;
}

HTREEITEM CQDFilterTreeModel::FindFilteredItem(HTREEITEM copyParent, HTREEITEM fullItem) const
{
    auto copy = reinterpret_cast<HTREEITEM>(m_fullToCopy.Find(reinterpret_cast<uintptr_t>(fullItem)));
    if (!copy)
        return nullptr;
    if (!copyParent || copyParent == TVI_ROOT)
        return copy;
    for (HTREEITEM at = m_pCopy->GetParentItem(copy); at; at = m_pCopy->GetParentItem(at))
        if (at == copyParent)
            return copy;
    return nullptr;
}

HTREEITEM CQDFilterTreeModel::GetMirroredItem(HTREEITEM copyItem) const
{
    // Each copy item carries its full-tree item as its plain item data.
    return copyItem ? reinterpret_cast<HTREEITEM>(m_pCopy->GetItemValue(copyItem)) : nullptr;
}

HTREEITEM CQDFilterTreeModel::CopyItem(HTREEITEM copyParent, HTREEITEM fullItem)
{
    HTREEITEM copy = m_pCopy->InsertItem(GetItemText(fullItem), GetItemType(fullItem), nullptr, copyParent, TVI_LAST);
    if (!copy)
        return nullptr;
    m_pCopy->SetItemData(copy, reinterpret_cast<DWORD_PTR>(fullItem));
    m_fullToCopy.Set(reinterpret_cast<uintptr_t>(fullItem), reinterpret_cast<uintptr_t>(copy));
    return copy;
}

HTREEITEM CQDFilterTreeModel::InsertItem(const char* text, int type, _xmlNode* node, int index, HTREEITEM parent,
                                         HTREEITEM after, CTiObject* object)
{
    HTREEITEM item = CQDTreeModel::InsertItem(text, type, node, index, parent, after, object);
    if (m_shown) {
        bool top = !parent || parent == TVI_ROOT;
        HTREEITEM copyParent = top ? TVI_ROOT : FindFilteredItem(nullptr, parent);
        if (copyParent)
            CopyItem(copyParent, item);
    }
    return item;
}

void CQDFilterTreeModel::OnDeletingItem(HTREEITEM item)
{
    // Whoever deletes a full-tree item (this model, or an item object
    // rebuilding its children), its copy goes first.
    if (HTREEITEM copy = FindFilteredItem(nullptr, item))
        m_pCopy->DeleteItem(copy);
    if (m_selected == item)
        m_selected = nullptr;
    if (m_selBeforeFilter == item)
        m_selBeforeFilter = nullptr;
    m_labels.Remove(item);
    CQDTreeModel::OnDeletingItem(item);
}

void CQDFilterTreeModel::OnItemPlaced(HTREEITEM item, HTREEITEM parent, const char* label)
{
    // Keyed by the label the tree gives back, the one a sibling walk reads;
    // under a folder nobody looked in yet only an entry it had elsewhere
    // (before a move) goes.
    if (!m_labels.Covers(parent))
        m_labels.Remove(item);
    else if (label)
        m_labels.Add(parent, item, label);
    else
        m_labels.Add(parent, item, GetItemText(item).GetString());
    CQDTreeModel::OnItemPlaced(item, parent, label);
}

void CQDFilterTreeModel::OnItemInserted(HTREEITEM item, HTREEITEM parent, const char* label)
{
    // Under a folder nobody looked in, a new item has nothing to drop from
    // the index (an item that went with a notice left it then) unless items
    // were let go: a project's open inserts every item so, and probing the
    // index's tables for each cost more as the tables grew.
    if (m_labelsMayHoldLetGo || m_labels.Covers(parent)) {
        OnItemPlaced(item, parent, label);
        return;
    }
    CQDTreeModel::OnItemPlaced(item, parent, label);
}

void CQDFilterTreeModel::OnItemMoved(HTREEITEM from, HTREEITEM item)
{
    if (!m_shown)
        return;
    const HTREEITEM selected = GetSelectedItem();
    // A copying move's old items went without a word: their copies are
    // still keyed by the old handle.
    if (HTREEITEM copy = FindFilteredItem(nullptr, from))
        m_pCopy->DeleteItem(copy);
    HTREEITEM parent = GetParentItem(item);
    HTREEITEM copyParent = parent ? FindFilteredItem(nullptr, parent) : TVI_ROOT;
    if (copyParent)
        CopyVisibleItems(copyParent, item);
    // The selection stays on the item it was on, moved or not.
    SelectItem(selected == from ? item : selected);
}

void CQDFilterTreeModel::DeleteAllItems()
{
    m_selBeforeFilter = m_selInFilter = nullptr;
    m_pCopy->DeleteAllItems();
    m_shown = false;
    // Emptied first: every item goes, so none is taken out of it one by one.
    m_labels.Clear();
    m_labelsMayHoldLetGo = false;
    CQDTreeModel::DeleteAllItems();
}

int CQDFilterTreeModel::SetItemText(HTREEITEM item, const char* text)
{
    if (HTREEITEM copy = FindFilteredItem(nullptr, item))
        m_pCopy->SetItemText(copy, text);
    return CQDTreeModel::SetItemText(item, text);
}

HTREEITEM CQDFilterTreeModel::FindChildByLabel(HTREEITEM parent, const char* text, int type) const
{
    return FindChildWhere(parent, text, [&](HTREEITEM child) { return type < 0 || GetItemType(child) == type; });
}

HTREEITEM CQDFilterTreeModel::FindChildWhere(HTREEITEM parent, const char* text,
                                             const std::function<bool(HTREEITEM)>& accepts) const
{
    const char* wanted = text ? text : "";
    const HTREEITEM under = parent == TVI_ROOT ? nullptr : parent;
    auto labelled = [&](HTREEITEM child) {
        return CompareStrNoCase(GetItemText(child).GetString(), wanted) == 0;
    };
    if (!m_labels.Covers(under)) {
        for (HTREEITEM child = GetChildItem(under ? under : TVI_ROOT); child; child = GetNextSiblingItem(child))
            m_labels.Add(under, child, GetItemText(child).GetString());
        m_labels.Cover(under);
    }
    const std::vector<HTREEITEM>* indexed = m_labels.ItemsOf(under, wanted);
    if (!indexed)
        return nullptr;
    // Each item the index names is checked against the tree (a handle it
    // still holds for an item gone past it sends the search to the
    // siblings); when one at most of them is taken, the tree's order has
    // nothing to decide. The index's own list is read in place: neither
    // the checks nor accepts change the tree.
    HTREEITEM taken = nullptr;
    int takers = 0;
    bool checked = true;
    for (HTREEITEM item : *indexed) {
        if (!GetItemRecord(item) || GetParentItem(item) != under || !labelled(item)) {
            checked = false;
            break;
        }
        if (accepts(item)) {
            taken = item;
            ++takers;
        }
    }
    if (checked && takers <= 1)
        return taken;
    for (HTREEITEM child = GetChildItem(under ? under : TVI_ROOT); child; child = GetNextSiblingItem(child))
        if (labelled(child) && accepts(child))
            return child;
    return nullptr;
}

void CQDFilterTreeModel::SetItemState(HTREEITEM item, uint32_t state, uint32_t mask)
{
    if (HTREEITEM copy = FindFilteredItem(nullptr, item))
        m_pCopy->SetItemState(copy, state, mask);
    CQDTreeModel::SetItemState(item, state, mask);
}

void CQDFilterTreeModel::SortChildren(HTREEITEM parent)
{
    if (!parent || parent == TVI_ROOT)
        m_pCopy->SortChildren(TVI_ROOT);
    else if (HTREEITEM copy = FindFilteredItem(nullptr, parent))
        m_pCopy->SortChildren(copy);
    CQDTreeModel::SortChildren(parent ? parent : TVI_ROOT);
}

void CQDFilterTreeModel::SelectItem(HTREEITEM item)
{
    if (!m_shown) {
        m_selected = item;
        return;
    }
    // Only an item the copy holds can be selected while it is shown.
    if (HTREEITEM copy = item ? FindFilteredItem(nullptr, item) : nullptr)
        m_copySelected = copy;
    else if (!item)
        m_copySelected = nullptr;
}

HTREEITEM CQDFilterTreeModel::GetSelectedItem() const
{
    return m_shown ? GetMirroredItem(m_copySelected) : m_selected;
}

HTREEITEM CQDFilterTreeModel::GetRootItem() const
{
    if (m_shown)
        if (HTREEITEM top = m_pCopy->GetRootItem())
            return GetMirroredItem(top);
    return CQDTreeModel::GetRootItem();
}

bool CQDFilterTreeModel::MarkVisible(const char* lowerFilter, HTREEITEM item)
{
    if (!item)
        return false;
    bool childPasses = false;
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        childPasses |= MarkVisible(lowerFilter, child);
    int type = GetItemType(item);
    bool passes = childPasses || HoldsLower(GetItemText(item), lowerFilter ? lowerFilter : "");
    if (IsFilteredType(type))
        if (ItemRecord* record = GetItemRecord(item))
            record->bVisible = passes ? 1 : 0;
    return passes;
}

void CQDFilterTreeModel::CopyVisibleItems(HTREEITEM copyParent, HTREEITEM item)
{
    const ItemRecord* record = GetItemRecord(item);
    if (!record || !record->bVisible)
        return;
    HTREEITEM copy = CopyItem(copyParent, item);
    if (!copy)
        return;
    // Shown as in the full tree: expanded or not, the project in bold.
    m_pCopy->SetItemState(copy, GetItemState(item, TVIS_EXPANDED | TVIS_BOLD), TVIS_EXPANDED | TVIS_BOLD);
    if (item == m_selBeforeFilter)
        m_selInFilter = copy;
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        CopyVisibleItems(copy, child);
}

int CQDFilterTreeModel::ShowFiltered(bool show, bool reset)
{
    HTREEITEM selection = GetSelectedItem();
    if (show) {
        m_selBeforeFilter = selection;
        m_selInFilter = nullptr;
        for (HTREEITEM top = CQDTreeModel::GetRootItem(); top; top = GetNextSiblingItem(top))
            CopyVisibleItems(TVI_ROOT, top);
        m_copySelected = m_selInFilter;
        m_shown = true;
        return 1;
    }
    m_pCopy->DeleteAllItems();
    if (reset) {
        m_selBeforeFilter = m_selInFilter = nullptr;
        m_shown = false;
        m_selected = selection;
    }
    return 1;
}

HTREEITEM CQDFilterTreeModel::NextInOrder(HTREEITEM item) const
{
    if (HTREEITEM child = GetChildItem(item))
        return child;
    for (HTREEITEM at = item; at; at = GetParentItem(at))
        if (HTREEITEM next = GetNextSiblingItem(at))
            return next;
    return nullptr;
}

HTREEITEM CQDFilterTreeModel::PreviousInOrder(HTREEITEM item) const
{
    HTREEITEM previous = GetPrevSiblingItem(item);
    if (!previous)
        return GetParentItem(item);
    // The last item shown below the previous sibling.
    for (HTREEITEM child = GetChildItem(previous); child; child = GetChildItem(previous)) {
        previous = child;
        for (HTREEITEM next = GetNextSiblingItem(child); next; next = GetNextSiblingItem(next))
            previous = next;
    }
    return previous;
}

HTREEITEM CQDFilterTreeModel::LastInOrder() const
{
    HTREEITEM last = nullptr;
    for (HTREEITEM top = CQDTreeModel::GetRootItem(); top; top = GetNextSiblingItem(top))
        last = top;
    while (HTREEITEM child = last ? GetChildItem(last) : nullptr) {
        last = child;
        for (HTREEITEM next = GetNextSiblingItem(child); next; next = GetNextSiblingItem(next))
            last = next;
    }
    return last;
}

HTREEITEM CQDFilterTreeModel::FindNextItem(const char* text, bool backwards) const
{
    if (!text || !*text)
        return nullptr;
    HTREEITEM start = GetSelectedItem();
    if (!start)
        start = backwards ? LastInOrder() : CQDTreeModel::GetRootItem();
    if (!start)
        return nullptr;
    std::string needle = Lower(text);
    auto matches = [&](HTREEITEM item) {
        const Cy_XString& label = GetItemText(item);
        return size_t(label.GetLength()) >= needle.size() && HoldsLower(label, needle);
    };
    HTREEITEM at = start;
    do {
        at = backwards ? PreviousInOrder(at) : NextInOrder(at);
        if (!at)
            at = backwards ? LastInOrder() : CQDTreeModel::GetRootItem();
        if (matches(at))
            return at;
    } while (at != start);
    return nullptr;
}

} // namespace lumide::project
