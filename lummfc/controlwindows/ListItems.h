// The items of a list box or of a combo box's list: texts (or, for
// owner-drawn lists without strings, only item data), item data,
// selection marks and per-item heights, with the searches both controls
// answer. The data-only CComboBox keeps one of these while it has no
// window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lummfc {

class ListItems {
public:
    struct Item {
        std::u16string text;
        uintptr_t data = 0;
        bool selected = false;
        int height = 0;  // owner-drawn variable heights; 0: the list's
        // An extended combo box's images of the item, shown and selected (-1: none).
        int image = -1;
        int selectedImage = -1;
    };
    // Orders two items for a sorted list: below zero when a comes first.
    using Compare = std::function<int(const Item& a, const Item& b)>;

    int Count() const { return static_cast<int>(m_items.size()); }
    Item* At(int index) { return Valid(index) ? &m_items[static_cast<size_t>(index)] : nullptr; }
    const Item* At(int index) const { return Valid(index) ? &m_items[static_cast<size_t>(index)] : nullptr; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // At the end, or where a sorted list puts it (after equal items).
    int Add(Item item, const Compare& sortedBy = {});
    // At index; -1 appends. -1 for an index past the end.
    int Insert(int index, Item item);
    bool Delete(int index);
    void Clear() { m_items.clear(); }

    // Searches from the item after `after` (-1: from the first) round to
    // `after` itself: a case-insensitive prefix or whole text, or, for
    // lists without strings, equal item data. -1 when nothing matches.
    int FindText(int after, std::u16string_view text, bool exact) const;
    int FindData(int after, uintptr_t data) const;

private:
    std::vector<Item> m_items;
};

}  // namespace lummfc
