// The chart's table of hit items (ChartHitTable.h).
#include "lumplot/Hit/ChartHitTable.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

int32_t SeriesOf(const ChartHitItem& item)
{
    return item.kind == kHitSeriesItem ? item.data[6] : item.data[0];
}

// A power of two of at least minimum entries, and never more than half
// full with count items, so that every probe soon meets an empty entry.
size_t IndexSizeFor(size_t minimum, size_t count)
{
    size_t size = 16;
    while (size < minimum || size < 2 * count)
        size *= 2;
    return size;
}

}  // namespace

size_t ChartHitTable::Probe(const ChartHitKey& key, uint32_t hash) const
{
    const size_t mask = m_index.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Entry& e = m_index[i];
        if (e.place == kEmpty || (e.hash == hash && m_items[size_t(e.place)].Key() == key))
            return i;
    }
}

bool ChartHitTable::Rebuild(size_t minimum)
{
    const size_t size = IndexSizeFor(minimum, m_count);
    if (size == m_index.size()) {
        std::fill(m_index.begin(), m_index.end(), Entry());
    } else {
        std::vector<Entry> index;
        try {
            index.resize(size);
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_index.swap(index);
    }
    const size_t mask = m_index.size() - 1;
    for (size_t place = 0; place < m_items.size(); ++place) {
        if (!m_walk[place].held)
            continue;
        const uint32_t hash = HashOfHitKey(m_items[place].Key());
        size_t i = hash & mask;
        while (m_index[i].place != kEmpty)
            i = (i + 1) & mask;
        m_index[i] = Entry{hash, int32_t(place)};
    }
    return true;
}

void ChartHitTable::Store(size_t place, ChartHitItem item)
{
    WalkEntry& entry = m_walk[place];
    entry.kind = item.kind;
    entry.held = true;
    const int32_t* m = item.data + 2;
    const bool marker = item.kind == kHitPointShapeItem;
    entry.marker[0] = marker ? std::min(m[0], m[2]) : 0;
    entry.marker[1] = marker ? std::min(m[1], m[3]) : 0;
    entry.marker[2] = marker ? std::max(m[0], m[2]) : 0;
    entry.marker[3] = marker ? std::max(m[1], m[3]) : 0;
    m_items[place] = std::move(item);
}

void ChartHitTable::Vacate(size_t place)
{
    // The item itself stays until the arrays are packed (it is moved over
    // or cut off then): a series dropping a hundred thousand items need
    // not write each one.
    m_walk[place].held = false;
}

void ChartHitTable::Pack()
{
    size_t kept = 0;
    for (size_t place = 0; place < m_items.size(); ++place) {
        if (!m_walk[place].held)
            continue;
        if (kept != place) {
            m_items[kept] = std::move(m_items[place]);
            m_walk[kept] = m_walk[place];
        }
        ++kept;
    }
    // Shrinking keeps the arrays' memory for the next pass.
    m_items.resize(kept);
    m_walk.resize(kept);
    // The same size as before: nothing is allocated.
    (void)Rebuild(m_index.size());
}

void ChartHitTable::PrefetchNextRow(const ChartHitKey& key) const
{
    // A painter registers its rows one after the other, and the index
    // entries of two rows lie far apart: the next row's entry is fetched
    // while this one is stored, instead of being waited for then.
    if (key.kind != kHitSeriesItem && key.kind != kHitPointShapeItem)
        return;
    ChartHitKey next = key;
    next.second = int32_t(uint32_t(next.second) + 1);
    __builtin_prefetch(&m_index[HashOfHitKey(next) & (m_index.size() - 1)]);
}

bool ChartHitTable::Register(ChartHitItem item)
{
    const ChartHitKey key = item.Key();
    const uint32_t hash = HashOfHitKey(key);
    if (2 * (m_count + 1) > m_index.size() && !Rebuild(2 * (m_count + 1)))
        return false;
    const size_t entry = Probe(key, hash);
    const int32_t held = m_index[entry].place;
    PrefetchNextRow(key);
    if (held != kEmpty && size_t(held) + 1 == m_items.size()) {
        // Already the newest: replaced where it is.
        Store(size_t(held), std::move(item));
        return true;
    }
    if (m_items.size() >= size_t(INT32_MAX))
        return false;
    try {
        m_walk.emplace_back();
        m_items.emplace_back();
    } catch (const std::bad_alloc&) {
        m_walk.resize(m_items.size());
        return false;
    }
    const size_t place = m_items.size() - 1;
    Store(place, std::move(item));
    m_index[entry] = Entry{hash, int32_t(place)};
    if (held == kEmpty) {
        ++m_count;
        return true;
    }
    // The old item goes; its place stays empty until the arrays are packed.
    Vacate(size_t(held));
    const size_t empty = m_items.size() - m_count;
    if (empty > m_count && empty >= 16)
        Pack();
    return true;
}

bool ChartHitTable::Reserve(size_t count)
{
    if (count > size_t(INT32_MAX) - m_items.size())
        return false;
    try {
        m_items.reserve(m_items.size() + count);
        m_walk.reserve(m_walk.size() + count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return IndexSizeFor(0, m_count + count) <= m_index.size() || Rebuild(2 * (m_count + count));
}

const ChartHitItem* ChartHitTable::Find(const ChartHitKey& key) const
{
    if (m_index.empty())
        return nullptr;
    const int32_t place = m_index[Probe(key, HashOfHitKey(key))].place;
    return place == kEmpty ? nullptr : &m_items[size_t(place)];
}

const ChartHitItem* ChartHitTable::Find(const Cy_XString& identifier) const
{
    ChartHitKey key;
    return HitKeyOfIdentifier(identifier, key) ? Find(key) : nullptr;
}

const ChartHitItem* ChartHitTable::At(int position) const
{
    if (position < 0 || position >= Count())
        return nullptr;
    for (size_t place = 0; place < m_items.size(); ++place)
        if (m_walk[place].held && position-- == 0)
            return &m_items[place];
    return nullptr;
}

void ChartHitTable::ForgetSeries(int32_t series)
{
    for (size_t place = 0; place < m_items.size(); ++place) {
        const ChartHitItem& item = m_items[place];
        if (m_walk[place].held && (item.kind == kHitSeriesItem || item.kind == kHitPointShapeItem) &&
            SeriesOf(item) == series) {
            Vacate(place);
            --m_count;
        }
    }
    if (m_items.size() != m_count)
        Pack();
}
