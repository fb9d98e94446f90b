// The item answers list boxes and combo boxes share.
#include "controlwindows/ListMessages_p.h"

#include <algorithm>

namespace lummfc::controls {

// Turns list message parameters into items and item contents into answers, for a control described
// by a ListOwner. The hasStrings flag decides throughout whether an lParam is a text pointer or
// plain item data, so the same owner description must be used for storing, searching and reading.
// Bad indexes give kListError.
ListItems::Item MakeListItem(const ListOwner& owner, LPARAM lParam)
{
    ListItems::Item item;
    if (owner.hasStrings) {
        auto* text = reinterpret_cast<LPCWSTR>(lParam);
        item.text = text != nullptr ? text : u"";
    } else {
        item.data = static_cast<uintptr_t>(lParam);
    }
    return item;
}

ListItems::Compare ListSortOrder(const ListOwner& owner)
{
    if (owner.hasStrings)
        return [](const ListItems::Item& a, const ListItems::Item& b) { return CompareNoCase(a.text, b.text); };
    // The owner is captured by value because the returned function outlives this call. Each
    // comparison is a message to the parent.
    return [owner](const ListItems::Item& a, const ListItems::Item& b) {
        COMPAREITEMSTRUCT c{owner.ctlType, owner.id, owner.self, static_cast<UINT>(-1), a.data, 0, b.data, 0};
        return static_cast<int>(SendMessageW(GetParent(owner.self), WM_COMPAREITEM, owner.id, reinterpret_cast<LPARAM>(&c)));
    };
}

LRESULT ListGetText(const ListOwner& owner, const ListItems& items, int index, LPARAM buffer)
{
    const ListItems::Item* item = items.At(index);
    if (item == nullptr || buffer == 0)
        return kListError;
    if (!owner.hasStrings) {
        *reinterpret_cast<uintptr_t*>(buffer) = item->data;
        return sizeof(uintptr_t);
    }
    // The buffer's size is not passed in, so the caller must provide room for the text and its
    // zero: 6 units for a text of 5. The answer, 5, leaves the zero out.
    auto* out = reinterpret_cast<char16_t*>(buffer);
    std::copy(item->text.begin(), item->text.end(), out);
    out[item->text.size()] = 0;
    return static_cast<LRESULT>(item->text.size());
}

LRESULT ListGetTextLength(const ListOwner& owner, const ListItems& items, int index)
{
    const ListItems::Item* item = items.At(index);
    if (item == nullptr)
        return kListError;
    return owner.hasStrings ? static_cast<LRESULT>(item->text.size()) : static_cast<LRESULT>(sizeof(uintptr_t));
}

LRESULT ListGetData(const ListItems& items, int index)
{
    return items.Valid(index) ? static_cast<LRESULT>(items.At(index)->data) : kListError;
}

LRESULT ListSetData(ListItems& items, int index, LPARAM data)
{
    if (!items.Valid(index))
        return kListError;
    items.At(index)->data = static_cast<uintptr_t>(data);
    return 0;
}

LRESULT ListFind(const ListOwner& owner, const ListItems& items, int after, LPARAM what, bool exact)
{
    if (!owner.hasStrings)
        return items.FindData(after, static_cast<uintptr_t>(what));
    // A null text is an error here, while in a list without strings zero is ordinary data to look
    // for.
    if (what == 0)
        return kListError;
    return items.FindText(after, reinterpret_cast<LPCWSTR>(what), exact);
}

void TellListItemDeleted(const ListOwner& owner, const ListItems& items, int index)
{
    const ListItems::Item* item = items.At(index);
    // Must run before the item is removed, since its data is read here by index. A plain text item
    // with zero data causes no message.
    if (item == nullptr || !(owner.ownerDraw || item->data != 0))
        return;
    DELETEITEMSTRUCT d{owner.ctlType, owner.id, static_cast<UINT>(index), owner.self, item->data};
    SendMessageW(GetParent(owner.self), WM_DELETEITEM, owner.id, reinterpret_cast<LPARAM>(&d));
}

}  // namespace lummfc::controls
