// The tree view's item store: chunked records, links and the row index.
#include "controlwindows/TreeItems_p.h"

#include "controlwindows/ControlSupport_p.h"

#include <cstring>
#include <functional>

namespace lummfc::tree {

// Stores the tree's records and keeps their links, text and row index in step. Records come from
// chunks through a free list and go back to it blanked, which is what lets a handle be tested
// before use. Insert and Move choose a previous sibling first and let Link do the joining, with
// the member pointers standing in for the parent at the top level. Changes that show merely mark
// the row index stale, and Rows rebuilds it on the next request.
Items::Items() = default;

Items::~Items()
{
    // Item has no destructor, so the chunks alone would not free the texts; each record must pass
    // through Release first.
    DeleteAll();
}

Item* Items::Allocate()
{
    if (!m_free) {
        auto chunk = std::make_unique<Item[]>(kChunkItems);
        // Threaded from the back, so the list hands out chunk[0] first and then rising addresses.
        for (size_t i = kChunkItems; i-- > 0;) {
            chunk[i].next = m_free;
            m_free = &chunk[i];
        }
        const Item* start = chunk.get();
        // Kept sorted for the binary search in IsLive. Moving the unique_ptr afterwards leaves the
        // array, and so this address, where it is.
        m_chunkStarts.insert(std::upper_bound(m_chunkStarts.begin(), m_chunkStarts.end(), start, std::less<>()), start);
        m_chunks.push_back(std::move(chunk));
    }
    Item* item = m_free;
    m_free = item->next;
    *item = Item{};
    item->flags = Item::kLive;
    ++m_count;
    return item;
}

void Items::Release(Item* item)
{
    // The text must go before the record is blanked, which would lose the pointer. Blanking also
    // clears kLive, so the old handle is refused until the record is handed out again.
    FreeText(item);
    *item = Item{};
    item->next = m_free;
    m_free = item;
    --m_count;
}

void Items::FreeText(Item* item)
{
    delete[] item->text;
    item->text = nullptr;
    item->textLength = 0;
}

bool Items::IsLive(const Item* item) const
{
    if (!item)
        return false;
    // Finds the last chunk starting at or below the address. With starts 1000 and 9000, an address
    // of 9500 belongs to the second chunk or to none.
    auto after = std::upper_bound(m_chunkStarts.begin(), m_chunkStarts.end(), item, std::less<>());
    if (after == m_chunkStarts.begin())
        return false;
    const Item* start = *(after - 1);
    const auto offset = reinterpret_cast<uintptr_t>(item) - reinterpret_cast<uintptr_t>(start);
    // The address must lie inside the chunk and on a record boundary before flags may be read.
    if (offset >= kChunkItems * sizeof(Item) || offset % sizeof(Item) != 0)
        return false;
    return (item->flags & Item::kLive) != 0;
}

Item* Items::Find(HTREEITEM handle) const
{
    Item* item = reinterpret_cast<Item*>(handle);
    return IsLive(item) ? item : nullptr;
}

void Items::Link(Item* parent, Item* after, Item* item)
{
    item->parent = parent;
    item->level = parent ? static_cast<uint16_t>(parent->level + 1) : 0;
    // Both neighbours are read before either is changed. A null `after` puts the item in front of
    // the present first child; a missing neighbour means the parent's first or last pointer is
    // updated instead.
    item->prev = after;
    item->next = after ? after->next : FirstOf(parent);
    if (item->prev)
        item->prev->next = item;
    else
        FirstOf(parent) = item;
    if (item->next)
        item->next->prev = item;
    else
        LastOf(parent) = item;
}

void Items::Unlink(Item* item)
{
    Item* parent = item->parent;
    if (item->prev)
        item->prev->next = item->next;
    else
        FirstOf(parent) = item->next;
    if (item->next)
        item->next->prev = item->prev;
    else
        LastOf(parent) = item->prev;
    item->prev = item->next = nullptr;
}

Item* Items::Insert(Item* parent, HTREEITEM after, std::u16string_view text, bool textCallback)
{
    // The depth is kept in 16 bits, deeper than any tree anyone reads.
    if (parent && parent->level >= 0xFFFE)
        return nullptr;
    Item* previous = nullptr;
    if (after == TVI_LAST || !after) {
        previous = LastOf(parent);
    } else if (after == TVI_SORT) {
        previous = LastOf(parent);
        if (!textCallback)
            while (previous && (previous->flags & Item::kTextCallback || lummfc::controls::CompareNoCase(text, previous->Text()) < 0))
                previous = previous->prev;
    } else if (after != TVI_FIRST) {
        // The sibling is checked before Allocate, so a refused insert takes no record.
        previous = Find(after);
        if (!previous || previous->parent != parent)
            return nullptr;
    }
    Item* item = Allocate();
    SetText(item, text, textCallback);
    Link(parent, previous, item);
    NoteChangeUnder(parent);
    return item;
}

bool Items::Move(Item* item, Item* parent, HTREEITEM after)
{
    // Moving an item under itself or its own descendant would cut the branch loose as a ring.
    if (IsBelow(parent, item) || (parent && parent->level >= 0xFFFE))
        return false;
    Item* previous = nullptr;
    if (after == TVI_LAST || after == TVI_SORT || !after) {
        previous = LastOf(parent);
    } else if (after != TVI_FIRST) {
        previous = Find(after);
        if (!previous || previous->parent != parent)
            return false;
    }
    // The item already stands there, and linking it after itself would make a loop.
    if (previous == item)
        return true;
    // Marked for the old parent here and for the new one after linking, as either place may be
    // visible.
    NoteChangeUnder(item->parent);
    Unlink(item);
    Link(parent, previous, item);
    // The levels below follow the item's new one, with a walk of its own
    // rather than the call stack.
    for (Item* at = item->firstChild; at && at != item;) {
        at->level = static_cast<uint16_t>(at->parent->level + 1);
        if (at->firstChild) {
            at = at->firstChild;
            continue;
        }
        while (at != item && !at->next)
            at = at->parent;
        if (at != item)
            at = at->next;
    }
    NoteChangeUnder(parent);
    return true;
}

void Items::SetText(Item* item, std::u16string_view text, bool callback)
{
    // The old text is freed before the new one is copied, so `text` must not view this item's own
    // text.
    FreeText(item);
    item->flags = static_cast<uint8_t>(callback ? item->flags | Item::kTextCallback : item->flags & ~Item::kTextCallback);
    if (callback || text.empty())
        return;
    item->text = new char16_t[text.size()];
    std::memcpy(item->text, text.data(), text.size() * sizeof(char16_t));
    item->textLength = static_cast<uint32_t>(text.size());
}

void Items::DeleteAll()
{
    while (m_firstTop)
        Delete(m_firstTop, [](Item*) {});
    m_rowsStale = true;
}

bool Items::SetExpanded(Item* item, bool expanded)
{
    if (item->IsExpanded() == expanded)
        return false;
    item->state = expanded ? item->state | TVIS_EXPANDED : item->state & ~TVIS_EXPANDED;
    // A childless or hidden item adds or removes no rows, so the index stays valid.
    if (item->firstChild && IsShown(item))
        m_rowsStale = true;
    return true;
}

bool Items::IsShown(const Item* item)
{
    for (const Item* at = item->parent; at; at = at->parent)
        if (!at->IsExpanded())
            return false;
    return true;
}

bool Items::IsBelow(const Item* item, const Item* ancestor)
{
    for (const Item* at = item; at; at = at->parent)
        if (at == ancestor)
            return true;
    return false;
}

Item* Items::NextShown(Item* item)
{
    if (item->firstChild && item->IsExpanded())
        return item->firstChild;
    for (Item* at = item; at; at = at->parent)
        if (at->next)
            return at->next;
    return nullptr;
}

Item* Items::PreviousShown(Item* item) const
{
    // The row above is the previous sibling's deepest open last descendant, or the parent when
    // there is no previous sibling.
    Item* at = item->prev;
    if (!at)
        return item->parent;
    while (at->lastChild && at->IsExpanded())
        at = at->lastChild;
    return at;
}

Item* Items::LastShown() const
{
    Item* at = m_lastTop;
    while (at && at->lastChild && at->IsExpanded())
        at = at->lastChild;
    return at;
}

const std::vector<Item*>& Items::Rows()
{
    if (m_rowsStale) {
        m_rows.clear();
        // Walks the open items in display order and numbers them from 0.
        for (Item* at = m_firstTop; at; at = NextShown(at)) {
            at->row = static_cast<int32_t>(m_rows.size());
            m_rows.push_back(at);
        }
        m_rowsStale = false;
    }
    return m_rows;
}

int Items::RowOf(Item* item)
{
    const auto& rows = Rows();
    // A hidden item can hold an old number, so the slot must hold this very item before the number
    // counts.
    return item->row >= 0 && static_cast<size_t>(item->row) < rows.size() && rows[item->row] == item ? item->row : -1;
}

} // namespace lummfc::tree
