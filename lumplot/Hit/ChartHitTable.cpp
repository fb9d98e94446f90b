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
        if (e.place == kEmpty || (e.hash == hash && m_places[size_t(e.place)].item.Key() == key))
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
    for (size_t place = 0; place < m_places.size(); ++place) {
        if (!m_places[place].held)
            continue;
        const uint32_t hash = HashOfHitKey(m_places[place].item.Key());
        size_t i = hash & mask;
        while (m_index[i].place != kEmpty)
            i = (i + 1) & mask;
        m_index[i] = Entry{hash, int32_t(place)};
    }
    return true;
}

void ChartHitTable::Pack()
{
    size_t kept = 0;
    for (size_t place = 0; place < m_places.size(); ++place) {
        if (!m_places[place].held)
            continue;
        if (kept != place)
            m_places[kept] = std::move(m_places[place]);
        ++kept;
    }
    // Shrinking keeps the array's memory for the next pass.
    m_places.resize(kept);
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
    if (held != kEmpty && size_t(held) + 1 == m_places.size()) {
        // Already the newest: replaced where it is.
        m_places.back().item = std::move(item);
        return true;
    }
    if (m_places.size() >= size_t(INT32_MAX))
        return false;
    try {
        m_places.push_back(Place{std::move(item), true});
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_index[entry] = Entry{hash, int32_t(m_places.size() - 1)};
    if (held == kEmpty) {
        ++m_count;
        return true;
    }
    // The old item goes; its place stays empty until the array is packed.
    m_places[size_t(held)] = Place();
    const size_t empty = m_places.size() - m_count;
    if (empty > m_count && empty >= 16)
        Pack();
    return true;
}

bool ChartHitTable::Reserve(size_t count)
{
    if (count > size_t(INT32_MAX) - m_places.size())
        return false;
    try {
        m_places.reserve(m_places.size() + count);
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
    return place == kEmpty ? nullptr : &m_places[size_t(place)].item;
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
    for (const Place& place : m_places)
        if (place.held && position-- == 0)
            return &place.item;
    return nullptr;
}

void ChartHitTable::ForgetSeries(int32_t series)
{
    for (Place& place : m_places) {
        const ChartHitItem& item = place.item;
        if (place.held && (item.kind == kHitSeriesItem || item.kind == kHitPointShapeItem) &&
            SeriesOf(item) == series) {
            place = Place();
            --m_count;
        }
    }
    if (m_places.size() != m_count)
        Pack();
}
