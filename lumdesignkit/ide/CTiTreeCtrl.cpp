// The item model of CTiTreeCtrl.
#include "lumdesignkit/ide/CTiTreeCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"

#include <algorithm>

namespace {

// Deep enough for any project; a tree deeper than this is searched no
// further rather than run the stack out.
constexpr int kMaxSearchDepth = 512;

} // namespace

// Depth first: a matching child is returned before its own descendants are looked at, and its
// whole subtree is searched before the next sibling. The parent itself is not tested.
HTREEITEM CTiTreeCtrl::FindBelow(const ItemRecord* parent, int type, const char* caption, int recursive, int depth)
{
    if (depth > kMaxSearchDepth)
        return nullptr;
    for (const auto& child : parent->children) {
        // A null or empty caption matches on the type alone.
        if (child->type == type && (!caption || !*caption || CompareStrNoCase(child->text, caption) == 0))
            return HandleOf(child.get());
        if (recursive)
            if (HTREEITEM found = FindBelow(child.get(), type, caption, recursive, depth + 1))
                return found;
    }
    return nullptr;
}

CTiTreeCtrl::CTiTreeCtrl() : m_root(std::make_unique<ItemRecord>())
{
    // The root has its reserved number but no entry in m_numbers, so GetCount leaves it out and
    // FindItemByNumber answers for it separately.
    m_root->number = kRootNumber;
}

CTiTreeCtrl::~CTiTreeCtrl() = default;

HTREEITEM CTiTreeCtrl::InsertItem(const char* caption, int type, CTiObject* data, HTREEITEM parent, HTREEITEM after)
{
    ItemRecord* holder = Container(parent);
    auto item = std::make_unique<ItemRecord>();
    item->text = caption;
    item->type = type;
    item->data = data;
    // Top items store a null parent instead of the root's record, so walks up the parents end
    // there and the root's address is not handed out; HolderOf turns the null back into the root.
    item->parent = holder == m_root.get() ? nullptr : holder;
    item->image = type;
    if (m_nextNumber == kRootNumber || m_nextNumber == 0)  // never wraps onto the root or "none"
        m_nextNumber = kRootNumber + 1;
    item->number = m_nextNumber++;
    m_numbers[item->number] = item.get();
    // Taken before the move below empties item. The record stays at its heap address when the
    // vector grows, so the handle holds.
    HTREEITEM handle = HandleOf(item.get());
    size_t place = PlaceAfter(holder, after);
    holder->children.insert(holder->children.begin() + long(place), std::move(item));
    // Sets the new record's slot and corrects those of the siblings pushed back by it.
    Reslot(holder, place);
    return handle;
}

// Reports and unregisters the descendants but frees none; the caller erases the records
// afterwards. For A with children B (child C) and D, the order is C, B, D.
void CTiTreeCtrl::ForgetBelow(ItemRecord* record)
{
    // Children before their parent, with a stack of its own rather than
    // the call stack, so that every number of a deep tree is dropped.
    struct Frame {
        ItemRecord* record;
        size_t next;
    };
    std::vector<Frame> stack{{record, 0}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        // next is advanced before push_back, which may move the frames and leave top dangling; the
        // continue fetches it anew.
        if (top.next < top.record->children.size()) {
            ItemRecord* child = top.record->children[top.next++].get();
            stack.push_back({child, 0});
            continue;
        }
        ItemRecord* done = top.record;
        stack.pop_back();
        // The starting record is the bottom frame and is neither reported nor erased here: it may
        // be the root, and DeleteItem handles its own item.
        if (done == record)
            break;
        OnDeletingItem(HandleOf(done));
        m_numbers.erase(done->number);
    }
}

void CTiTreeCtrl::DeleteChildItem(HTREEITEM item)
{
    ItemRecord* holder = Container(item);
    // Must come before clear, which frees the records that the hook and the number table still
    // refer to.
    ForgetBelow(holder);
    holder->children.clear();
}

void CTiTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!item || item == TVI_ROOT) {
        DeleteAllItems();
        return;
    }
    ItemRecord* record = RecordOf(item);
    ForgetBelow(record);
    OnDeletingItem(item);
    m_numbers.erase(record->number);
    ItemRecord* holder = HolderOf(record);
    // Holder and place are read out first, because the erase frees the record.
    size_t place = record->slot;
    holder->children.erase(holder->children.begin() + long(place));
    Reslot(holder, place);
}

size_t CTiTreeCtrl::PlaceAfter(const ItemRecord* holder, HTREEITEM after)
{
    const auto& list = holder->children;
    if (after == TVI_FIRST)
        return 0;
    // TVI_LAST, TVI_SORT and the other special handles append; so does an
    // item that is not one of holder's children.
    auto value = reinterpret_cast<intptr_t>(after);
    // The special handles are small negative values, not addresses, so they must be sorted out
    // before RecordOf's result is read.
    if (!after || (value >= -0x10000 && value < 0))
        return list.size();
    const ItemRecord* record = RecordOf(after);
    // An item under another parent can have the same slot, so the record found there must be this
    // very one.
    if (record->slot < list.size() && list[record->slot].get() == record)
        return record->slot + 1;
    return list.size();
}

void CTiTreeCtrl::Reslot(ItemRecord* holder, size_t from)
{
    for (size_t i = from; i < holder->children.size(); ++i)
        holder->children[i]->slot = i;
}

HTREEITEM CTiTreeCtrl::ChangeItemParent(HTREEITEM item, HTREEITEM newParent, HTREEITEM after)
{
    if (!item || item == TVI_ROOT)
        return nullptr;
    ItemRecord* record = RecordOf(item);
    ItemRecord* holder = Container(newParent);
    // Climbs from the new parent to the top; meeting the item means the move would make a loop.
    // Nothing has been changed yet, so a refusal leaves the tree as it was.
    for (ItemRecord* at = holder; at; at = at->parent)
        if (at == record)
            return nullptr;
    ItemRecord* oldHolder = HolderOf(record);
    size_t oldPlace = record->slot;
    // Ownership is taken out first, so the erase removes an emptied pointer and the record, its
    // address and its children survive.
    std::unique_ptr<ItemRecord> moved = std::move(oldHolder->children[oldPlace]);
    oldHolder->children.erase(oldHolder->children.begin() + long(oldPlace));
    Reslot(oldHolder, oldPlace);
    moved->parent = holder == m_root.get() ? nullptr : holder;
    // Worked out only after the old list is closed up and renumbered. Moving a after c in a, b, c
    // leaves b at 0 and c at 1, so the place is 2 and the result b, c, a; the earlier slot of c
    // would give 3, past the end. An item placed after itself is no longer in the list and is
    // appended.
    size_t place = PlaceAfter(holder, after);
    holder->children.insert(holder->children.begin() + long(place), std::move(moved));
    Reslot(holder, place);
    return item;
}

void CTiTreeCtrl::SortChildren(HTREEITEM parent)
{
    ItemRecord* holder = Container(parent);
    // Sorting moves the owning pointers, not the records, so handles stay valid; only the slots
    // need renewing.
    std::stable_sort(holder->children.begin(), holder->children.end(),
                     [](const auto& a, const auto& b) { return CompareStrNoCase(a->text, b->text) < 0; });
    Reslot(holder, 0);
}

void CTiTreeCtrl::SetItemImage(HTREEITEM item, int image)
{
    if (item && item != TVI_ROOT)
        RecordOf(item)->image = image;
}

uint32_t CTiTreeCtrl::GetItemState(HTREEITEM item, uint32_t mask) const
{
    return item && item != TVI_ROOT ? RecordOf(item)->state & mask : 0;
}

void CTiTreeCtrl::SetItemState(HTREEITEM item, uint32_t state, uint32_t mask)
{
    // Bits outside mask are kept: state 0x12 with mask 0x10 and new state 0 becomes 0x02.
    if (item && item != TVI_ROOT)
        RecordOf(item)->state = (RecordOf(item)->state & ~mask) | (state & mask);
}

uint32_t CTiTreeCtrl::GetItemNumber(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT)
        return kRootNumber;
    return RecordOf(item)->number;
}

HTREEITEM CTiTreeCtrl::FindItemByNumber(uint32_t number) const
{
    if (number == kRootNumber)
        return TVI_ROOT;
    auto it = m_numbers.find(number);
    // Deleting an item drops its number from the table, so a number kept from before then gives
    // null.
    return it == m_numbers.end() ? nullptr : HandleOf(it->second);
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM item) const
{
    ItemRecord* holder = Container(item);
    return holder->children.empty() ? nullptr : HandleOf(holder->children[0].get());
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM parent, int type, const char* caption, int recursive) const
{
    return FindBelow(Container(parent), type, caption, recursive, 0);
}

HTREEITEM CTiTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT)
        return nullptr;
    const ItemRecord* record = RecordOf(item);
    const auto& list = SiblingsOf(record);
    // Finds the neighbour by slot without a search, which is why each change to a child list has
    // to end in Reslot.
    return record->slot + 1 < list.size() ? HandleOf(list[record->slot + 1].get()) : nullptr;
}

HTREEITEM CTiTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT)
        return nullptr;
    const ItemRecord* record = RecordOf(item);
    return record->slot > 0 ? HandleOf(SiblingsOf(record)[record->slot - 1].get()) : nullptr;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item) const
{
    // A top item's null parent comes out as a null handle, not as TVI_ROOT.
    return item && item != TVI_ROOT ? HandleOf(RecordOf(item)->parent) : nullptr;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item, int type) const
{
    for (ItemRecord* at = item && item != TVI_ROOT ? RecordOf(item)->parent : nullptr; at; at = at->parent)
        if (at->type == type)
            return HandleOf(at);
    return nullptr;
}

int CTiTreeCtrl::SetItemText(HTREEITEM item, const char* text)
{
    if (!item || item == TVI_ROOT)
        return 0;
    RecordOf(item)->text = text;
    return 1;
}

const Cy_XString& CTiTreeCtrl::GetItemText(HTREEITEM item) const
{
    // The result is a reference, so the empty answer has to be a string that outlives the call.
    return item && item != TVI_ROOT ? RecordOf(item)->text : Cy_XString::_CyNullString;
}
