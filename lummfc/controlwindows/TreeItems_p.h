// The item store behind the "SysTreeView32" window class: compact item
// records carved from chunks the store owns, linked as a tree, and the
// lazily built index of the visible rows that painting, scrolling and hit
// tests read.
//
// Invariants:
// 1. An item's HTREEITEM is its record's address. A handle is accepted only
//    when it points at the start of a live record of this store (IsLive),
//    so a stale or foreign handle is refused, never followed.
// 2. Inserting, deleting, expanding and collapsing only mark the row index
//    stale; nothing is laid out per insert. Rows() rebuilds it in one walk
//    over the visible items, when somebody needs rows.
// 3. While the index is fresh, every visible item's `row` is its place in
//    it; a hidden item's `row` may be out of date, so RowOf checks it.
#pragma once

#include "platform/window/WinControls.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lummfc::tree {

struct Item {
    Item* parent = nullptr;
    Item* firstChild = nullptr;
    Item* lastChild = nullptr;
    Item* next = nullptr;
    Item* prev = nullptr;
    char16_t* text = nullptr; // owned, text units without an end mark
    LPARAM lParam = 0;
    int32_t image = 0;
    int32_t selectedImage = 0;
    int32_t row = -1;
    uint32_t textLength = 0;
    uint32_t state = 0;
    uint16_t level = 0;
    int8_t children = kChildrenAuto; // TVIF_CHILDREN as set, or auto
    uint8_t flags = 0;

    static constexpr int8_t kChildrenAuto = -2;
    static constexpr uint8_t kLive = 0x01;
    static constexpr uint8_t kTextCallback = 0x02;

    bool HasChildrenShown() const { return children == kChildrenAuto ? firstChild != nullptr : children != 0; }
    bool IsExpanded() const { return (state & TVIS_EXPANDED) != 0; }
    std::u16string_view Text() const { return {text ? text : u"", textLength}; }
    HTREEITEM Handle() { return reinterpret_cast<HTREEITEM>(this); }
};

class Items {
public:
    Items();
    ~Items();
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;

    // The record a handle names, or null for anything but a live item.
    Item* Find(HTREEITEM handle) const;
    bool IsLive(const Item* item) const;

    // Inserts under parent (null: at the top), after `after` (an item of
    // parent's or TVI_FIRST, TVI_LAST, TVI_SORT); null when `after` names
    // no child of parent.
    Item* Insert(Item* parent, HTREEITEM after, std::u16string_view text, bool textCallback);
    // Unlinks the item and frees it with everything below it; `visit` is
    // called on each, deepest first, before it goes.
    template <class Visit>
    void Delete(Item* item, Visit&& visit);
    void DeleteAll();

    // Moves the item, with everything below it, under parent after `after`
    // (as Insert takes it); false, nothing moved, when parent is the item
    // or lies below it or `after` names no child of parent.
    bool Move(Item* item, Item* parent, HTREEITEM after);

    void SetText(Item* item, std::u16string_view text, bool callback);
    // Expands or collapses; true when the state changed.
    bool SetExpanded(Item* item, bool expanded);

    Item* FirstTop() const { return m_firstTop; }
    Item* FirstChild(const Item* parent) const { return parent ? parent->firstChild : m_firstTop; }
    int Count() const { return m_count; }
    // Whether every ancestor of the item is expanded.
    static bool IsShown(const Item* item);
    static bool IsBelow(const Item* item, const Item* ancestor);
    // The next and previous item in visible order (expanded children
    // first), whatever the index says.
    static Item* NextShown(Item* item);
    Item* PreviousShown(Item* item) const;
    Item* LastShown() const;

    // Sorts the children (and with recurse theirs) by the comparison.
    template <class Less>
    void SortChildren(Item* parent, bool recurse, Less&& less);

    // The visible rows, rebuilt when stale (invariant 2).
    const std::vector<Item*>& Rows();
    // The item's row, or -1 when it is not shown.
    int RowOf(Item* item);
    void MarkRowsStale() { m_rowsStale = true; }
    bool RowsFresh() const { return !m_rowsStale; }
    // Marks the rows stale when a change under parent shows.
    void NoteChangeUnder(const Item* parent)
    {
        if (!parent || (parent->IsExpanded() && IsShown(parent)))
            m_rowsStale = true;
    }

private:
    Item* Allocate();
    void Release(Item* item);
    void Unlink(Item* item);
    void Link(Item* parent, Item* after, Item* item);
    Item*& FirstOf(Item* parent) { return parent ? parent->firstChild : m_firstTop; }
    Item*& LastOf(Item* parent) { return parent ? parent->lastChild : m_lastTop; }
    static void FreeText(Item* item);

    static constexpr size_t kChunkItems = 1024;
    std::vector<std::unique_ptr<Item[]>> m_chunks;
    std::vector<const Item*> m_chunkStarts; // sorted, for IsLive
    Item* m_free = nullptr;
    Item* m_firstTop = nullptr;
    Item* m_lastTop = nullptr;
    int m_count = 0;
    std::vector<Item*> m_rows;
    bool m_rowsStale = true;
};

template <class Visit>
void Items::Delete(Item* item, Visit&& visit)
{
    NoteChangeUnder(item->parent);
    Unlink(item);
    // Depth first without recursion: walk down to a leaf, free it, go on
    // with its next sibling or climb back to its parent.
    Item* at = item;
    while (at) {
        while (at->firstChild)
            at = at->firstChild;
        Item* parent = at == item ? nullptr : at->parent;
        Item* following = at == item ? nullptr : at->next;
        if (parent) {
            parent->firstChild = following;
            if (following)
                following->prev = nullptr;
            else
                parent->lastChild = nullptr;
        }
        visit(at);
        Release(at);
        at = following ? following : parent;
    }
}

template <class Less>
void Items::SortChildren(Item* parent, bool recurse, Less&& less)
{
    std::vector<Item*> list;
    for (Item* child = FirstChild(parent); child; child = child->next)
        list.push_back(child);
    std::stable_sort(list.begin(), list.end(), less);
    Item* previous = nullptr;
    for (Item* child : list) {
        child->prev = previous;
        child->next = nullptr;
        if (previous)
            previous->next = child;
        previous = child;
    }
    FirstOf(parent) = list.empty() ? nullptr : list.front();
    LastOf(parent) = previous;
    NoteChangeUnder(parent);
    if (recurse)
        for (Item* child : list)
            if (child->firstChild)
                SortChildren(child, true, less);
}

} // namespace lummfc::tree
