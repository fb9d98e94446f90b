// ChartHitTable: the chart's hit items, one for each identifier, in the
// order they were registered; the walk of a click goes newest first.
//
//   1. Registering under an identifier already held drops the old item and
//      puts the new one last, as if the old one had never been there.
//   2. The walk goes from the last item to the first, so the item drawn
//      last (on top) wins where two overlap.
//
// A repaint registers a hundred thousand markers and a click walks all of
// them, so both must be cheap:
//   - The items lie by value in one array in registration order. Beside
//     it a second array keeps what the walk reads of each (its kind and a
//     marker's rectangle, normalised), so that the walk is a plain pass
//     backwards over a few bytes an item.
//   - An open addressing index from the key's hash finds an item's place.
//     Its entries keep the hash beside the place, so a probe seldom reads
//     an item that is not the one sought.
//   - Registering a held identifier again appends the new item and leaves
//     the old place empty (the index now points at the new one). Once the
//     empty places outnumber the items, the array is packed again in
//     order and the index rebuilt, so this costs constant time on average
//     and the array is never more than twice the items.
//   - A series dropping its items before it draws packs the array at once:
//     afterwards there are no empty places, and the array and the index
//     keep their memory, so the redraw that follows allocates nothing.
#pragma once

#include "lumplot/Hit/ChartHitItem.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ChartHitTable {
public:
    // False, leaving the table as it was, when memory ran out.
    bool Register(ChartHitItem item);
    // Room for count more registrations made at once, so that a pass of
    // many markers does not grow the table step by step; false, with the
    // table as it was, when memory ran out.
    bool Reserve(size_t count);
    int Count() const { return int(m_count); }
    // The items newest first; the callback stops the walk by answering
    // false.
    template <class Visit>
    void WalkNewestFirst(Visit&& visit) const
    {
        WalkEntriesNewestFirst([&](const WalkEntry&, const ChartHitItem& item) { return visit(&item); });
    }
    // What the walk of a click reads of an item before it needs the item.
    struct WalkEntry {
        int32_t kind = 0;
        int32_t marker[4] = {};  // a point shape's, left <= right, top <= bottom
        bool held = false;       // false for a place an item left
    };
    // The same walk, each item with its entry.
    template <class Visit>
    void WalkEntriesNewestFirst(Visit&& visit) const
    {
        for (size_t i = m_walk.size(); i-- > 0;)
            if (m_walk[i].held && !visit(m_walk[i], m_items[i]))
                return;
    }
    const ChartHitItem* Find(const ChartHitKey& key) const;
    // By the identifier's text.
    const ChartHitItem* Find(const Cy_XString& identifier) const;
    // The item at a position of the registration order, 0 the oldest.
    const ChartHitItem* At(int position) const;
    // Drops the series and point-shape items of the series.
    void ForgetSeries(int32_t series);
    // The places of the array, empty ones included (the array's length).
    size_t Places() const { return m_items.size(); }

private:
    struct Entry {
        uint32_t hash = 0;
        int32_t place = kEmpty;
    };
    static constexpr int32_t kEmpty = -1;

    // The entry holding the key's place, or the empty entry where it would
    // go.
    size_t Probe(const ChartHitKey& key, uint32_t hash) const;
    // The index made afresh for the places, at least minimum entries (a
    // power of two); false when memory ran out.
    bool Rebuild(size_t minimum);
    // Packs the held items in their order; the index is rebuilt.
    void Pack();
    // Asks the processor for the index entry of the key's next row.
    void PrefetchNextRow(const ChartHitKey& key) const;

    // Puts the item at its place with its walk entry.
    void Store(size_t place, ChartHitItem item);
    // Marks a place an item left as empty.
    void Vacate(size_t place);

    std::vector<ChartHitItem> m_items;
    std::vector<WalkEntry> m_walk;  // one for each place of m_items
    std::vector<Entry> m_index;
    size_t m_count = 0;
};
