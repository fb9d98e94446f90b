// The chart's table of hit items (ChartHitTable.h).
#include "lumplot/Hit/ChartHitTable.h"

#include <algorithm>
#include <new>
#include <tuple>

namespace {

// Turns each registration into a place in the two parallel arrays m_walk and m_rest, and keeps a
// per-group index from keys back to those places. Register picks the key's group, looks up the
// place held before, obtains all the room it needs and only then writes, indexes and vacates the
// old place. A place is valid only until Pack, which renumbers the held items and has to redo
// windows and hash with them. The cached pointer m_lastGroup points into the sorted vector
// m_groups, so whatever inserts or erases a group must set it anew.
int g_allocationsLeft = -1;

// These two kinds carry a series number in key.first. GroupOf and ForgetSeries must agree on that,
// so both ask here.
bool IsSeriesKind(int32_t kind)
{
    return kind == kHitSeriesItem || kind == kHitPointShapeItem;
}

// A power of two of at least 16 entries, never more than half full with
// count keys, so that every probe soon meets an empty entry.
size_t HashSizeFor(size_t count)
{
    // Sizes must stay powers of two, because probing wraps with size - 1 as a mask. For 8 keys 16
    // entries do; 9 keys need 18, so the size becomes 32.
    size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    return size;
}

// How wide a group's window may grow for the members it holds: four
// places a member at most (what the hash would take), so that rows spread
// far apart go to the hash instead.
int64_t WindowLimit(size_t count)
{
    // The constant part lets a small group have a window at all: one member may spread over 68
    // places, 100 members over 464.
    return int64_t(4 * count + 64);
}

}  // namespace

// Asked before a vector here grows. A negative counter means no limit, zero refuses, and a
// positive one is used up by one for each allowed growth.
bool ChartHitMayAllocate()
{
    if (g_allocationsLeft < 0)
        return true;
    if (g_allocationsLeft == 0)
        return false;
    --g_allocationsLeft;
    return true;
}

// With 2, the next two requests are granted and the third is refused, as are those after it until
// a new limit is set. A negative count lifts the limit.
void ChartHitLimitAllocations(int count)
{
    g_allocationsLeft = count;
}

// --- keys and groups ---------------------------------------------------------------------

ChartHitTable::GroupKey ChartHitTable::GroupOf(const ChartHitKey& key)
{
    // A series item or a marker: its series' group, numbered by row. Any
    // other: its kind's group, numbered by its list index (0 for areas).
    if (IsSeriesKind(key.kind))
        return GroupKey{key.kind, key.shape, key.first, key.second};
    return GroupKey{key.kind, key.shape, 0, key.first};
}

// A marker has no stored key; it is put together from the two numbers in m_rest, with shape 0.
// This reads the place whether or not it is still held, so a hash entry can be compared even
// before its old place is packed away.
ChartHitKey ChartHitTable::KeyAt(size_t place) const
{
    if (m_walk[place].flags & kWhole)
        return m_whole[size_t(m_rest[place].whole)].Key();
    return ChartHitKey{kHitPointShapeItem, 0, m_rest[place].first, m_rest[place].second};
}

namespace {

// The one order of m_groups. Lookup and insertion both search with it, so a change here must hold
// for both or the binary search misses groups.
template <class G, class K>
bool GroupBefore(const G& group, const K& key)
{
    return std::tie(group.kind, group.shape, group.series) < std::tie(key.kind, key.shape, key.series);
}

template <class G, class K>
bool SameGroup(const G& group, const K& key)
{
    return group.kind == key.kind && group.shape == key.shape && group.series == key.series;
}

}  // namespace

ChartHitTable::Group* ChartHitTable::FindGroup(const GroupKey& key) const
{
    // A painter registers its rows one after the other: mostly the group
    // of the last registration.
    auto& groups = const_cast<std::vector<Group>&>(m_groups);
    // The cached group is compared in full before it is used, so a cache left on another group
    // costs only the search.
    if (m_lastGroup && SameGroup(*m_lastGroup, key))
        return m_lastGroup;
    const auto at = std::lower_bound(groups.begin(), groups.end(), key,
                                     [](const Group& g, const GroupKey& k) { return GroupBefore(g, k); });
    if (at == groups.end() || !SameGroup(*at, key))
        return nullptr;
    m_lastGroup = &*at;
    return m_lastGroup;
}

ChartHitTable::Group* ChartHitTable::MakeGroup(const GroupKey& key, bool& made)
{
    made = false;
    if (Group* group = FindGroup(key))
        return group;
    // The vector grows before the insertion, so the insertion itself needs no allocation and a
    // failure leaves the groups untouched. Growing also moves the groups, which is why the
    // position is searched only afterwards and m_lastGroup is set again at the end.
    if (m_groups.size() == m_groups.capacity()) {
        if (!ChartHitMayAllocate())
            return nullptr;
        try {
            m_groups.reserve(std::max<size_t>(8, 2 * m_groups.size()));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    const auto at = std::lower_bound(m_groups.begin(), m_groups.end(), key,
                                     [](const Group& g, const GroupKey& k) { return GroupBefore(g, k); });
    Group group;
    group.kind = key.kind;
    group.shape = key.shape;
    group.series = key.series;
    // The window is still empty, so the base can start at the first member; WidenWindow then
    // counts from there.
    group.base = key.member;
    const auto put = m_groups.insert(at, std::move(group));
    made = true;
    m_lastGroup = &*put;
    return m_lastGroup;
}

// Undoes MakeGroup when the rest of a registration finds no room. Erasing shifts the later groups
// down, so the cached pointer can't be kept.
void ChartHitTable::DropGroup(const Group* group)
{
    m_groups.erase(m_groups.begin() + (group - m_groups.data()));
    m_lastGroup = nullptr;
}

void ChartHitTable::EmptyWindow(Group& group, size_t held)
{
    // held is the count before the drop, so callers must pass it before they zero the group's
    // count. After 10 members the limit is 104 places: a window of 128 is given back, one of 64 is
    // only refilled.
    if (int64_t(group.window.Size()) > WindowLimit(held))
        group.window = ChartHitArray<int32_t>();
    else
        group.window.Fill(group.window.Size(), kNowhere);
}

// --- the index -----------------------------------------------------------------------------

size_t ChartHitTable::Probe(const ChartHitKey& key, uint32_t hash) const
{
    // Needs a hash that isn't empty and has at least one free entry: with no entries the mask
    // would wrap around, and with none free a search for an absent key would not end.
    const size_t mask = m_hash.Size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const HashEntry& e = m_hash[i];
        // The stored hash is compared first, so that KeyAt, which may have to read a whole item,
        // runs only on a likely match.
        if (e.place == kNowhere || (e.hash == hash && KeyAt(size_t(e.place)) == key))
            return i;
    }
}

int32_t ChartHitTable::PlaceOf(const Group& group, const GroupKey& gk, const ChartHitKey& key) const
{
    int32_t place = kNowhere;
    if (group.hashed) {
        if (m_hash.Size() > 0)
            place = m_hash[Probe(key, HashOfHitKey(key))].place;
    } else {
        // Worked out in 64 bits, so a row far below or above the base can't overflow before the
        // range check.
        const int64_t at = gk.member - group.base;
        if (at >= 0 && at < int64_t(group.window.Size()))
            place = group.window[size_t(at)];
    }
    // A key the group holds no such item for (one no registration makes,
    // such as a list item with a second number) names nothing.
    return place != kNowhere && KeyAt(size_t(place)) == key ? place : kNowhere;
}

// Counts only groups already marked as hashed. MoveToHash marks its group last, so it passes that
// group's members in extra and enters them itself.
bool ChartHitTable::RebuildHash(size_t extra)
{
    size_t hashed = 0;
    for (const Group& g : m_groups)
        if (g.hashed)
            hashed += g.count;
    const size_t size = HashSizeFor(hashed + extra);
    ChartHitArray<HashEntry> fresh;
    // The old memory can be overwritten when it is large enough, since the entries are made from
    // the item arrays and not from the old hash. The only failure comes before anything is
    // written.
    ChartHitArray<HashEntry>& into = size <= m_hash.Capacity() ? m_hash : fresh;
    if (&into == &fresh && !fresh.Reserve(size))
        return false;
    into.Fill(size, HashEntry{0, kNowhere});
    m_hashUsed = 0;
    const size_t mask = size - 1;
    for (size_t place = 0; place < m_walk.Size() && hashed > 0; ++place) {
        if (!(m_walk[place].flags & kHeld))
            continue;
        const ChartHitKey key = KeyAt(place);
        const Group* group = FindGroup(GroupOf(key));
        if (!group || !group->hashed)
            continue;
        const uint32_t hash = HashOfHitKey(key);
        // Held items have distinct keys, so the first free entry will do and no keys are compared.
        size_t i = hash & mask;
        while (into[i].place != kNowhere)
            i = (i + 1) & mask;
        into[i] = HashEntry{hash, int32_t(place)};
        ++m_hashUsed;
    }
    if (&into == &fresh)
        m_hash = std::move(fresh);
    return true;
}

bool ChartHitTable::MoveToHash(Group& group)
{
    // Room for the entries taken, the group's members and the one about to be registered, at no
    // more than half full. A hash with no entries fails this test too and so gets built here.
    if (2 * (m_hashUsed + group.count + 1) > m_hash.Size() && !RebuildHash(group.count + 1))
        return false;
    const size_t mask = m_hash.Size() - 1;
    for (size_t i = 0; i < group.window.Size(); ++i) {
        const int32_t place = group.window[i];
        if (place == kNowhere)
            continue;
        const uint32_t hash = HashOfHitKey(KeyAt(size_t(place)));
        size_t e = hash & mask;
        while (m_hash[e].place != kNowhere)
            e = (e + 1) & mask;
        m_hash[e] = HashEntry{hash, place};
        ++m_hashUsed;
    }
    // Switched only once the members are in the hash, so a failed rebuild above leaves the group
    // working from its window.
    group.hashed = true;
    group.window = ChartHitArray<int32_t>();
    return true;
}

bool ChartHitTable::WidenWindow(Group& group, int64_t member)
{
    // Twice as wide on the side the member lies, so that rows registered
    // upward or downward widen it a logarithmic number of times.
    const int64_t size = int64_t(group.window.Size());
    const int64_t slack = std::max<int64_t>(16, size);
    // A first row 5 gives places 5 to 20. Row 21 then widens them to 5 to 36, while row 4 would
    // instead widen them to -11 to 20, with the new row near the top so that further downward rows
    // fit.
    const int64_t low = member < group.base ? member - slack + 1 : group.base;
    const int64_t high = member < group.base ? group.base + size : std::max(member + slack, group.base + size);
    // One member at row 5 and a new one at row 1000 would need 1011 places, where two members may
    // have 72, so the group moves to the hash.
    if (high - low > WindowLimit(group.count + 1))
        return MoveToHash(group);
    ChartHitArray<int32_t> wider;
    if (!wider.Reserve(size_t(high - low)))
        return false;
    wider.Fill(size_t(high - low), kNowhere);
    // Old places shift by the distance the base moved down, which is 0 when the window grew
    // upward.
    for (int64_t i = 0; i < size; ++i)
        wider[size_t(group.base - low + i)] = group.window[size_t(i)];
    group.window = std::move(wider);
    group.base = low;
    return true;
}

bool ChartHitTable::MakeRoomFor(Group& group, int64_t member)
{
    if (group.hashed)
        return 2 * (m_hashUsed + 1) <= m_hash.Size() || RebuildHash(1);
    // An empty group's window moves to where its rows now start.
    if (group.count == 0)
        group.base = member;
    const int64_t at = member - group.base;
    if (at >= 0 && at < int64_t(group.window.Size()))
        return true;
    return WidenWindow(group, member);
}

void ChartHitTable::Index(Group& group, const GroupKey& gk, const ChartHitKey& key, int32_t place)
{
    if (!group.hashed) {
        group.window[size_t(gk.member - group.base)] = place;
        return;
    }
    const uint32_t hash = HashOfHitKey(key);
    // Ends either at the key's old entry, whose place is then overwritten, or at a free one, and
    // only the latter counts as newly taken.
    HashEntry& e = m_hash[Probe(key, hash)];
    if (e.place == kNowhere)
        ++m_hashUsed;
    e = HashEntry{hash, place};
}

// --- registration --------------------------------------------------------------------------

bool ChartHitTable::ReserveWhole()
{
    // Makes sure the push_back in Register finds room, so that m_whole doesn't have to grow after
    // the table has begun to change.
    if (m_whole.size() < m_whole.capacity())
        return true;
    if (!ChartHitMayAllocate())
        return false;
    try {
        m_whole.reserve(std::max<size_t>(16, 2 * m_whole.size()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void ChartHitTable::Store(size_t place, const ChartHitItem& item, const ChartHitKey& key, uint64_t whole)
{
    // The largest index stands for "not in m_whole" and sends a drawn marker to the compact form.
    if (whole == UINT64_MAX) {
        StoreMarker(place, item.Value(), key.first, key.second, item.data + 2);
        return;
    }
    WalkEntry& entry = m_walk[place];
    Rest& rest = m_rest[place];
    const int32_t* m = item.data + 2;
    const bool marker = item.kind == kHitPointShapeItem;
    // The rectangle is put in order for the walk only. No swap flags are needed, as the item in
    // m_whole keeps its own corners.
    entry.marker[0] = marker ? std::min(m[0], m[2]) : 0;
    entry.marker[1] = marker ? std::min(m[1], m[3]) : 0;
    entry.marker[2] = marker ? std::max(m[0], m[2]) : 0;
    entry.marker[3] = marker ? std::max(m[1], m[3]) : 0;
    entry.kind = item.kind >= 0 && item.kind <= kHitBoardBody ? uint8_t(item.kind) : kOtherKind;
    entry.flags = kHeld | kWhole;
    entry.spare = 0;
    rest.first = key.first;
    rest.second = key.second;
    rest.whole = whole;
}

bool ChartHitTable::Register(const ChartHitItem& item)
{
    const ChartHitKey key = item.Key();
    const GroupKey gk = GroupOf(key);
    bool made = false;
    Group* group = MakeGroup(gk, made);
    if (!group)
        return false;
    // Looked up before any writing: it decides between replacing, moving last and adding, and
    // whether the index needs room for a new member.
    const int32_t held = PlaceOf(*group, gk, key);
    // A drawn marker lies in the two arrays alone; any other item whole.
    const bool whole = !(item.kind == kHitPointShapeItem && item.HasValueText());
    const bool heldWhole = held != kNowhere && (m_walk[size_t(held)].flags & kWhole);
    // The newest item is replaced where it is when it keeps its form (a
    // whole item then takes the old one's place in m_whole).
    const bool inPlace = held != kNowhere && size_t(held) + 1 == m_walk.Size() && heldWhole == whole;
    // Every allocation first: a failure must leave the table as it was.
    const bool room = (inPlace || (m_walk.ReserveOneMore() && m_rest.ReserveOneMore())) &&
                      (!whole || inPlace || ReserveWhole()) &&
                      (held != kNowhere || MakeRoomFor(*group, gk.member));
    if (!room) {
        // Only a group made by this call is removed; an existing one still has its members.
        if (made)
            DropGroup(group);
        return false;
    }
    uint64_t at = UINT64_MAX;
    if (whole) {
        if (inPlace) {
            at = m_rest[size_t(held)].whole;
            m_whole[size_t(at)] = item;
        } else {
            at = m_whole.size();
            m_whole.push_back(item);
        }
    }
    if (inPlace) {
        // Already the newest: replaced where it is.
        Store(size_t(held), item, key, at);
        return true;
    }
    const size_t place = m_walk.Size();
    m_walk.PushReserved(WalkEntry{});
    m_rest.PushReserved(Rest{});
    Store(place, item, key, at);
    // The index must point to the new place before the old one is vacated, because vacating may
    // pack and renumber, after which this place number would be out of date.
    Index(*group, gk, key, int32_t(place));
    if (held == kNowhere) {
        ++m_count;
        ++group->count;
        return true;
    }
    VacateAndPackWhenSparse(size_t(held));
    return true;
}

void ChartHitTable::VacateAndPackWhenSparse(size_t place)
{
    // The old item goes; its place stays empty until the arrays are packed.
    m_walk[place].flags &= uint8_t(~kHeld);
    // m_count counts held items only, so the difference is the number of places left behind. With
    // 5 items packing waits for 16 empty places, with 20 items for 21.
    const size_t empty = m_walk.Size() - m_count;
    if (empty > m_count && empty >= 16)
        Pack();
}

bool ChartHitTable::Reserve(size_t count)
{
    // Places are kept as int32_t in windows and hash, so the arrays may not grow past what that
    // type can number.
    if (count > size_t(INT32_MAX) - m_walk.Size())
        return false;
    return m_walk.Reserve(m_walk.Size() + count) && m_rest.Reserve(m_rest.Size() + count);
}

// --- packing and dropping ------------------------------------------------------------------

void ChartHitTable::Pack()
{
    size_t kept = 0, wholeKept = 0;
    for (size_t place = 0; place < m_walk.Size(); ++place) {
        if (!(m_walk[place].flags & kHeld))
            continue;
        if (m_walk[place].flags & kWhole) {
            const size_t from = size_t(m_rest[place].whole);
            // Whole items were appended in the order of their places, so from is never below
            // wholeKept and no item still needed is overwritten. The test avoids moving an item
            // onto itself.
            if (from != wholeKept)
                m_whole[wholeKept] = std::move(m_whole[from]);
            m_rest[place].whole = wholeKept++;
        }
        if (kept != place) {
            m_walk[kept] = m_walk[place];
            m_rest[kept] = m_rest[place];
        }
        ++kept;
    }
    // Cutting keeps the arrays' memory for the next pass.
    m_walk.Truncate(kept);
    m_rest.Truncate(kept);
    m_whole.erase(m_whole.begin() + std::ptrdiff_t(wholeKept), m_whole.end());
    bool hashed = false;
    // All windows are emptied first, since any place may have changed; the loop below then writes
    // back the held ones.
    for (Group& g : m_groups) {
        hashed |= g.hashed;
        if (!g.hashed)
            g.window.Fill(g.window.Size(), kNowhere);
    }
    for (size_t place = 0; place < kept; ++place) {
        const ChartHitKey key = KeyAt(place);
        const GroupKey gk = GroupOf(key);
        Group* group = FindGroup(gk);
        if (group && !group->hashed)
            group->window[size_t(gk.member - group->base)] = int32_t(place);
    }
    // No more keys than before: the hash is rebuilt in its own memory.
    if (hashed)
        (void)RebuildHash(0);
}

void ChartHitTable::Clear()
{
    m_walk.Truncate(0);
    m_rest.Truncate(0);
    m_whole.clear();
    for (Group& g : m_groups) {
        // The group stays, with its window if that isn't oversized, so registering the same rows
        // again needs neither a new group nor a new window. The count is read here and so is
        // zeroed afterwards.
        EmptyWindow(g, g.count);
        g.count = 0;
        g.hashed = false;
    }
    m_hash.Fill(m_hash.Size(), HashEntry{0, kNowhere});
    m_hashUsed = 0;
    m_count = 0;
}

void ChartHitTable::ForgetSeries(int32_t series)
{
    const auto ofSeries = [series](const Group& g) { return IsSeriesKind(g.kind) && g.series == series; };
    size_t dropped = 0;
    for (const Group& g : m_groups)
        if (ofSeries(g))
            dropped += g.count;
    // The series' items are all there is (a chart of one series): nothing
    // to find one by one.
    if (dropped == m_count) {
        Clear();
        return;
    }
    dropped = 0;
    bool scan = false;
    for (Group& g : m_groups) {
        if (!ofSeries(g) || g.count == 0)
            continue;
        if (g.hashed) {
            scan = true;
        } else {
            // The window lists the group's places directly, so the items of other series aren't
            // visited.
            for (size_t i = 0; i < g.window.Size(); ++i)
                if (g.window[i] != kNowhere)
                    m_walk[size_t(g.window[i])].flags &= uint8_t(~kHeld);
            EmptyWindow(g, g.count);
        }
        dropped += g.count;
        g.count = 0;
        g.hashed = false;
    }
    // The hashed groups' items are found by their keys.
    for (size_t place = 0; scan && place < m_walk.Size(); ++place) {
        if (!(m_walk[place].flags & kHeld))
            continue;
        const ChartHitKey key = KeyAt(place);
        // Rows don't matter here: any series item or marker with this number goes, whichever group
        // it was in.
        if (IsSeriesKind(key.kind) && key.first == series)
            m_walk[place].flags &= uint8_t(~kHeld);
    }
    m_count -= dropped;
    // Closes the gaps and gives the remaining groups their new places. A series that held nothing
    // leaves the arrays as they are.
    if (dropped > 0)
        Pack();
}

// --- reading -------------------------------------------------------------------------------

ChartHitItem ChartHitTable::ItemAt(size_t place) const
{
    const WalkEntry& entry = m_walk[place];
    const Rest& rest = m_rest[place];
    if (entry.flags & kWhole)
        return m_whole[size_t(rest.whole)];
    const int32_t* m = entry.marker;
    // Gives the corners back as they were registered: a marker with left 30 and right 10 lies as
    // 10 and 30 with kSwapX set, and comes out as 30 and 10 again.
    const bool swapX = entry.flags & kSwapX, swapY = entry.flags & kSwapY;
    Cy_Rect marker;
    marker.left = swapX ? m[2] : m[0];
    marker.right = swapX ? m[0] : m[2];
    marker.top = swapY ? m[3] : m[1];
    marker.bottom = swapY ? m[1] : m[3];
    return MakePointShapeHitItem(rest.value, rest.first, rest.second, marker);
}

std::optional<ChartHitItem> ChartHitTable::Find(const ChartHitKey& key) const
{
    const GroupKey gk = GroupOf(key);
    const Group* group = FindGroup(gk);
    const int32_t place = group ? PlaceOf(*group, gk, key) : kNowhere;
    // Covers both a key whose group was never made and one whose group exists without that member.
    if (place == kNowhere)
        return std::nullopt;
    return ItemAt(size_t(place));
}

std::optional<ChartHitItem> ChartHitTable::Find(const Cy_XString& identifier) const
{
    ChartHitKey key;
    // Text that doesn't read as an identifier finds nothing, and the key is then not used.
    return HitKeyOfIdentifier(identifier, key) ? Find(key) : std::nullopt;
}

std::optional<ChartHitItem> ChartHitTable::At(int position) const
{
    if (position < 0 || position >= Count())
        return std::nullopt;
    for (size_t place = 0; place < m_walk.Size(); ++place)
        if ((m_walk[place].flags & kHeld) && position-- == 0)
            return ItemAt(place);
    return std::nullopt;
}
