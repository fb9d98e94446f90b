// The blink table of a grid (Cy_CellBlink.h): chained buckets over an item
// array kept in insertion order, all under the one blink lock.
#include "lumsheet/Format/Cy_CellBlink.h"

#include "platform/debug/KeptForever.h"

#include <new>

plat::CriticalSection& CyCellBlinkLock()
{
    // Made on first use and never destroyed, so that a worker still
    // running at process exit finds it.
    static plat::CriticalSection* section = plat::KeptForever(new plat::CriticalSection);
    return *section;
}

Cy_CellBlink::Cy_CellBlink()
{
    Rehash(kInitialBuckets);
}

Cy_CellBlink::~Cy_CellBlink()
{
    Clear();
}

uint32_t Cy_CellBlink::MakeKey(int32_t row, int32_t cell, int32_t pivot)
{
    return (((static_cast<uint32_t>(row) << 4) | static_cast<uint32_t>(pivot)) << 8) | static_cast<uint32_t>(cell);
}

int Cy_CellBlink::FindEntry(uint32_t key, int32_t row, int32_t cell, int32_t pivot) const
{
    if (m_buckets.empty())
        return -1;
    for (int at = m_buckets[key % m_buckets.size()]; at >= 0; at = m_items[static_cast<size_t>(at)].next) {
        const Entry& entry = m_items[static_cast<size_t>(at)];
        if (entry.key == key && entry.cell.row == row && entry.cell.cell == cell && entry.cell.pivot == pivot)
            return at;
    }
    return -1;
}

void Cy_CellBlink::Rehash(uint32_t buckets)
{
    m_buckets.assign(buckets, -1);
    for (size_t i = 0; i < m_items.size(); ++i) {
        int& head = m_buckets[m_items[i].key % buckets];
        m_items[i].next = head;
        head = static_cast<int>(i);
    }
}

int Cy_CellBlink::SetBlink(const Cy_CellBlinkCell& blink)
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    const uint32_t key = MakeKey(blink.row, blink.cell, blink.pivot);
    const int found = FindEntry(key, blink.row, blink.cell, blink.pivot);
    if (found >= 0) {
        m_items[static_cast<size_t>(found)].cell = blink;
        return found;
    }
    try {
        m_items.push_back(Entry{key, -1, blink});
        // Chains stay short: the buckets grow with the table.
        if (m_items.size() > 2 * m_buckets.size())
            Rehash(static_cast<uint32_t>(2 * m_buckets.size() + 1));
        else {
            int& head = m_buckets[key % m_buckets.size()];
            m_items.back().next = head;
            head = static_cast<int>(m_items.size() - 1);
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return static_cast<int>(m_items.size() - 1);
}

int32_t Cy_CellBlink::GetBlinkState(int32_t row, int32_t cell, int32_t pivot) const
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    const int found = FindEntry(MakeKey(row, cell, pivot), row, cell, pivot);
    return found >= 0 ? m_items[static_cast<size_t>(found)].cell.state : 0;
}

int32_t Cy_CellBlink::RemoveBlink(int32_t row, int32_t cell, int32_t pivot)
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    const int found = FindEntry(MakeKey(row, cell, pivot), row, cell, pivot);
    if (found < 0)
        return 0;
    // The later entries move down by one: the chains are rebuilt over the
    // shortened array.
    m_items.erase(m_items.begin() + found);
    Rehash(static_cast<uint32_t>(m_buckets.size()));
    return 0;
}

void Cy_CellBlink::Clear()
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    m_items.clear();
    m_items.shrink_to_fit();
    Rehash(kInitialBuckets);
}

int Cy_CellBlink::GetCount() const
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    return static_cast<int>(m_items.size());
}

uint32_t Cy_CellBlink::GetBucketCount() const
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    return static_cast<uint32_t>(m_buckets.size());
}
