// ChartHitTable: the chart's hit items, one for each identifier, in the
// order they were registered; the walk of a click goes newest first.
//
//   1. Registering under an identifier already held drops the old item and
//      puts the new one last, as if the old one had never been there.
//   2. The walk goes from the last item to the first, so the item drawn
//      last (on top) wins where two overlap.
//
// A repaint registers a hundred thousand markers and a click walks all of
// them, so both must be cheap, and so must the memory they take:
//   - The items lie in registration order in two arrays of plain records:
//     what the walk reads (the kind, a marker's rectangle normalised, 20
//     bytes) and the rest (the two numbers of the key and a marker's value,
//     16 bytes). A drawn marker (its text the value printed) is all there
//     is; any other item keeps its whole value in a side array, which only
//     few items need. The table hands out copies of its items.
//   - The index finds an item's place from its key. Keys fall into groups
//     (the kind, the shape and the series of a series item or a marker; the
//     kind of an area or list item), and a group's members (its rows, or a
//     list item's index) are numbered: a group whose members lie close
//     together keeps a window of places by member, so a painter registering
//     its rows neither hashes nor probes. A group whose members are spread
//     too wide for its count goes to an open addressing hash shared by such
//     groups.
//   - Registering a held identifier again appends the new item and leaves
//     the old place empty. Once the empty places outnumber the items, the
//     arrays are packed again in order, so this costs constant time on
//     average and the arrays are never more than twice the items.
//   - A series dropping its items before it draws finds them through its
//     groups and packs the arrays at once; the arrays, windows and hash
//     keep their memory, so the redraw that follows allocates nothing.
//   - Running out of memory leaves the table as it was: every allocation
//     of a registration is made before anything is changed.
#pragma once

#include "lumplot/Hit/ChartHitArray.h"
#include "lumplot/Hit/ChartHitItem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class ChartHitTable {
public:
    ChartHitTable() = default;
    ChartHitTable(const ChartHitTable&) = delete;
    ChartHitTable& operator=(const ChartHitTable&) = delete;

    // False, leaving the table as it was, when memory ran out.
    bool Register(const ChartHitItem& item);
    // The same for the item MakePointShapeHitItem(value, series, row,
    // marker) makes, without making it: a painter's next row goes straight
    // into its group's window.
    bool RegisterMarker(double value, int32_t series, int32_t row, const Cy_Rect& marker)
    {
        // The common case: the next row of the group registered last, new
        // to the table, within the group's window and the arrays' room.
        if (m_lastGroup && m_walk.Size() < m_walk.Capacity() && m_rest.Size() < m_rest.Capacity()) {
            Group& group = *m_lastGroup;
            const int64_t at = int64_t(row) - group.base;
            if (group.kind == kHitPointShapeItem && group.shape == 0 && group.series == series && !group.hashed &&
                at >= 0 && at < int64_t(group.window.Size())) {
                const int32_t held = group.window[size_t(at)];
                // A drawn marker held before (drawn again without a drop)
                // moves last; any other goes the long way.
                if (held == kNowhere || !(m_walk[size_t(held)].flags & kWhole)) {
                    const size_t place = m_walk.Size();
                    m_walk.PushReserved(WalkEntry{});
                    m_rest.PushReserved(Rest{});
                    const int32_t m[4] = {marker.left, marker.top, marker.right, marker.bottom};
                    StoreMarker(place, value, series, row, m);
                    group.window[size_t(at)] = int32_t(place);
                    if (held == kNowhere) {
                        ++group.count;
                        ++m_count;
                    } else {
                        VacateAndPackWhenSparse(size_t(held));
                    }
                    return true;
                }
            }
        }
        return Register(MakePointShapeHitItem(value, series, row, marker));
    }
    // Room for count more registrations made at once, so that a pass of
    // many markers does not grow the table step by step; false when memory
    // ran out (the table holds what it held).
    bool Reserve(size_t count);
    int Count() const { return int(m_count); }

    // What the walk of a click reads of an item before it needs the item.
    struct WalkEntry {
        int32_t marker[4];  // a point shape's, left <= right, top <= bottom
        uint8_t kind;       // the item's kind; kOtherKind for one outside 0 to 19
        uint8_t flags;      // kHeld and the others below
        uint16_t spare;
    };
    static constexpr uint8_t kOtherKind = 255;

    // The items newest first; the callback stops the walk by answering
    // false.
    template <class Visit>
    void WalkNewestFirst(Visit&& visit) const
    {
        WalkEntriesNewestFirst([&](const WalkEntry&, size_t place) {
            const ChartHitItem item = ItemAt(place);
            return visit(&item);
        });
    }
    // The same walk by entries, each with its place for ItemAt.
    template <class Visit>
    void WalkEntriesNewestFirst(Visit&& visit) const
    {
        for (size_t i = m_walk.Size(); i-- > 0;)
            if ((m_walk[i].flags & kHeld) && !visit(m_walk[i], i))
                return;
    }
    // The item at a place the walk gave.
    ChartHitItem ItemAt(size_t place) const;

    std::optional<ChartHitItem> Find(const ChartHitKey& key) const;
    // By the identifier's text.
    std::optional<ChartHitItem> Find(const Cy_XString& identifier) const;
    // The item at a position of the registration order, 0 the oldest.
    std::optional<ChartHitItem> At(int position) const;
    // Drops the series and point-shape items of the series.
    void ForgetSeries(int32_t series);
    // The places of the arrays, empty ones included.
    size_t Places() const { return m_walk.Size(); }

private:
    static constexpr uint8_t kHeld = 1;      // an item is there (not a place one left)
    static constexpr uint8_t kWhole = 2;     // the item lies whole in m_whole
    static constexpr uint8_t kSwapX = 4;     // the marker was given right to left
    static constexpr uint8_t kSwapY = 8;     // the marker was given bottom to top
    static constexpr int32_t kNowhere = -1;  // no place

    // The rest of an item: its key's numbers, and a marker's value or the
    // index of the whole item.
    struct Rest {
        int32_t first;
        int32_t second;
        union {
            double value;
            uint64_t whole;
        };
    };
    // A group of keys (kind, shape, series) and its index: a window of
    // places by member, from base, or the shared hash.
    struct Group {
        int32_t kind = 0;
        int32_t shape = 0;
        int32_t series = 0;
        bool hashed = false;
        uint32_t count = 0;  // the members held
        int64_t base = 0;
        ChartHitArray<int32_t> window;
    };
    struct GroupKey {
        int32_t kind, shape, series;
        int64_t member;
    };
    struct HashEntry {
        uint32_t hash;
        int32_t place;
    };

    static GroupKey GroupOf(const ChartHitKey& key);
    ChartHitKey KeyAt(size_t place) const;
    // The group of the key, or null; MakeGroup makes a missing one (null
    // when memory ran out) and says so in made.
    Group* FindGroup(const GroupKey& key) const;
    Group* MakeGroup(const GroupKey& key, bool& made);
    void DropGroup(const Group* group);
    // The group's window emptied; its memory given back when it is far
    // larger than what the group held.
    static void EmptyWindow(Group& group, size_t held);
    // The held place of the key, or kNowhere.
    int32_t PlaceOf(const Group& group, const GroupKey& gk, const ChartHitKey& key) const;
    // The hash entry holding the key, or the empty one where it would go.
    size_t Probe(const ChartHitKey& key, uint32_t hash) const;
    // Makes sure the group's index can take member: the window widened,
    // or the group moved to the hash, or the hash grown; false when memory
    // ran out (what it did is invisible: every key is found as before).
    bool MakeRoomFor(Group& group, int64_t member);
    bool WidenWindow(Group& group, int64_t member);
    bool MoveToHash(Group& group);
    // The hash made afresh from the held items of hashed groups, with room
    // for extra more; false when memory ran out (the old one stays).
    bool RebuildHash(size_t extra);
    // Puts place into the group's index for the key (room made before).
    void Index(Group& group, const GroupKey& gk, const ChartHitKey& key, int32_t place);
    // Writes the item at place (room made before); whole is its index in
    // m_whole when it lies whole there.
    void Store(size_t place, const ChartHitItem& item, const ChartHitKey& key, uint64_t whole);
    void StoreMarker(size_t place, double value, int32_t series, int32_t row, const int32_t* m)
    {
        WalkEntry& entry = m_walk[place];
        entry.marker[0] = m[0] < m[2] ? m[0] : m[2];
        entry.marker[1] = m[1] < m[3] ? m[1] : m[3];
        entry.marker[2] = m[0] < m[2] ? m[2] : m[0];
        entry.marker[3] = m[1] < m[3] ? m[3] : m[1];
        entry.kind = kHitPointShapeItem;
        entry.flags = uint8_t(kHeld | (m[0] > m[2] ? kSwapX : 0) | (m[1] > m[3] ? kSwapY : 0));
        entry.spare = 0;
        Rest& rest = m_rest[place];
        rest.first = series;
        rest.second = row;
        rest.value = value;
    }
    bool ReserveWhole();
    // Packs the held items in their order and rebuilds the index.
    void Pack();
    // The place an item left is empty; the arrays are packed once the
    // empty places outnumber the items.
    void VacateAndPackWhenSparse(size_t place);
    // Empties everything, keeping the memory.
    void Clear();

    ChartHitArray<WalkEntry> m_walk;
    ChartHitArray<Rest> m_rest;
    std::vector<ChartHitItem> m_whole;
    std::vector<Group> m_groups;  // sorted by kind, shape, series
    // The group last found or made, null after one was dropped.
    mutable Group* m_lastGroup = nullptr;
    ChartHitArray<HashEntry> m_hash;  // a power of two of entries, or none
    size_t m_hashUsed = 0;            // the entries taken, stale ones too
    size_t m_count = 0;
};
