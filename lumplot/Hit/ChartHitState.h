// ChartHitState: what a chart keeps for hit testing: its table of hit
// items, the last press point and the text its detail overlay shows there.
//
// The table holds each item under its identifier, in registration order:
//   1. Registering under an identifier already held drops the old item and
//      puts the new one last, as if the old one had never been there.
//   2. The walk goes from the last item to the first, so the item drawn
//      last (on top) wins where two overlap.
// Both steps are constant time and a repaint of n markers costs O(n), not
// O(n^2): each identifier held has one slot, the slots are linked in
// registration order, and an open addressing index from the identifier's
// hash finds a slot. Registering an identifier again replaces the slot's
// item and moves the slot to the end of the order; nothing is allocated
// then. Each slot keeps the kind and a marker's rectangle beside the item,
// so that the walk of a click over a large chart tests each marker from
// its slot alone.
//
// The table holds what is drawn now, not all that was ever drawn:
//   3. A series drops its own items as it starts a drawing pass and
//      registers the markers it draws, so a marker scrolled out of view no
//      longer answers a click on the empty plot where it was.
//   4. A new format, or a series added or deleted (which renumbers the
//      series), empties the table and the value tip; the redraw that
//      follows fills it again.
// A dropped item's slot takes the last slot of the array, so the slots
// stay packed and the array and the index keep their size for the redraw.
#pragma once

#include "lumplot/Hit/ChartHitItem.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Geometry/Cy_Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Cy_Chart;
class Cy_Object;

// What the walk found: the kind, the series, the row, the item's index
// (the row of a series or point-shape item, the index of a list item) and
// a spare 0; beside them the canvas of the part the item belongs to.
struct ChartHitRecord {
    int32_t kind = 0;
    int32_t series = 0;
    int32_t row = 0;
    int32_t index = 0;
    int32_t spare = 0;
    Cy_Object* canvas = nullptr;
};

class ChartHitTable {
public:
    static constexpr int32_t kNoSlot = -1;
    // One slot of the order: the item, its kind and for a point shape its
    // marker rectangle, normalised; the hash of its identifier and its
    // neighbours in registration order.
    struct Slot {
        Cy_ObjectPtrT<ChartHitItem> item;
        int32_t kind = 0;
        int32_t marker[4] = {};
        uint64_t hash = 0;
        int32_t older = kNoSlot;
        int32_t newer = kNoSlot;
    };

    // False, leaving the table as it was, when memory ran out.
    bool Register(ChartHitItem* item);
    int Count() const { return int(m_slots.size()); }
    // The items newest first; the callback stops the walk by answering
    // false.
    template <class Visit>
    void WalkNewestFirst(Visit&& visit) const
    {
        WalkSlotsNewestFirst([&](const Slot& slot) { return visit(slot.item.Get()); });
    }
    // The same walk over the slots.
    template <class Visit>
    void WalkSlotsNewestFirst(Visit&& visit) const
    {
        for (int32_t i = m_newest; i != kNoSlot; i = m_slots[size_t(i)].older)
            if (!visit(m_slots[size_t(i)]))
                return;
    }
    ChartHitItem* Find(const Cy_XString& identifier) const;
    // The item at a position of the registration order, 0 the oldest.
    ChartHitItem* At(int position) const;
    // Drops the series and point-shape items of the series.
    void ForgetSeries(int32_t series);

private:
    // The index entry holding the identifier's slot, or the empty entry
    // where it would go.
    size_t Probe(std::string_view key, uint64_t hash) const;
    // A larger index for the slots; false when memory ran out.
    bool Grow();
    void Unlink(int32_t slot);
    void Append(int32_t slot);
    // Takes the slot out of the index and the order; the last slot moves
    // into its place.
    void Remove(int32_t slot);
    // Empties the index entry, moving up the entries whose probe passed it.
    void EraseEntry(size_t entry);

    std::vector<Slot> m_slots;
    std::vector<int32_t> m_index;  // slot numbers; kNoSlot where empty
    int32_t m_oldest = kNoSlot;
    int32_t m_newest = kNoSlot;
};

struct ChartHitState {
    // Made on the first registration.
    std::unique_ptr<ChartHitTable> table;
    int32_t pressX = 0;
    int32_t pressY = 0;
    Cy_XString hitText;
};

// Keeps the item under its identifier; 0 without an item or when memory
// ran out (the table stays as it was), else 1.
int RegisterHitItem(ChartHitState& state, ChartHitItem* item);
// The series' items out of the table (rule 3 above).
void ForgetSeriesHitItems(ChartHitState& state, int32_t series);
// The whole table and the value tip (rule 4 above).
void ForgetAllHitItems(ChartHitState& state);

// The item under the point (in the chart's client coordinates) of a
// message to canvas: its kind and numbers into record, its text into
// text. 0 without a canvas, chart or record, or at an item of kind 0 (the
// walk stops there); else 1, the record untouched when nothing is hit.
int HitTestItems(ChartHitState& state, Cy_Object* canvas, const Cy_Point& point, Cy_Chart* chart,
                 ChartHitRecord* record, Cy_XString* text);

// The tests by kind: 1 for a hit.
int HitTestPartRect(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart);
int HitTestSeriesItem(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart);
int HitTestPointShape(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart);
int HitTestNothing(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart);
