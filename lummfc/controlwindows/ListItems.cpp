// The items of list and combo boxes.
#include "lummfc/controlwindows/ListItems.h"

#include "controlwindows/ControlWindow_p.h"

namespace lummfc {

// Keeps items in one vector and finds them by text or by data. A sorted Add places an item by
// binary search, which works only while the items already stand in that order; Insert takes the
// index as given and does not check the order. Failures are answered with -1 or false and leave
// the items as they were.
int ListItems::Add(Item item, const Compare& sortedBy)
{
    size_t at = m_items.size();
    if (sortedBy) {
        // After the last item that does not sort after the new one.
        size_t low = 0, high = m_items.size();
        // For b into a, b, c: middle 1 compares equal, so low becomes 2; middle 2 sorts after, so
        // high becomes 2 and b goes in at 2.
        while (low < high) {
            size_t middle = (low + high) / 2;
            if (sortedBy(item, m_items[middle]) < 0)
                high = middle;
            else
                low = middle + 1;
        }
        at = low;
    }
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return static_cast<int>(at);
}

int ListItems::Insert(int index, Item item)
{
    if (index == -1)
        index = Count();
    // An index equal to Count is accepted and appends.
    if (index < 0 || index > Count())
        return -1;
    m_items.insert(m_items.begin() + index, std::move(item));
    return index;
}

bool ListItems::Delete(int index)
{
    if (!Valid(index))
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

int ListItems::FindText(int after, std::u16string_view text, bool exact) const
{
    int count = Count();
    // With 5 items and after 3, the order is 4, 0, 1, 2, 3, so the starting item is tried last.
    int start = Valid(after) ? after + 1 : 0;
    for (int n = 0; n < count; ++n) {
        int i = (start + n) % count;
        const std::u16string& item = m_items[static_cast<size_t>(i)].text;
        if (exact ? controls::EqualsNoCase(item, text) : controls::StartsWithNoCase(item, text))
            return i;
    }
    return -1;
}

int ListItems::FindData(int after, uintptr_t data) const
{
    int count = Count();
    int start = Valid(after) ? after + 1 : 0;
    for (int n = 0; n < count; ++n) {
        int i = (start + n) % count;
        if (m_items[static_cast<size_t>(i)].data == data)
            return i;
    }
    return -1;
}

}  // namespace lummfc
