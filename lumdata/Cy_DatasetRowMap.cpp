// The reverse map of the row index: which visible row shows a raw row.
// Datasets and views ask it after every filter and sort and for every row
// event they pass on, so the answer comes from a map made once per index
// change instead of a walk over the entries.
//
// The map holds while the index is the one it was made from:
//   1. every change of the entries' rows, kinds or order moves the stamp
//      (IndexChanged), and the map keeps the stamp and the entry count it
//      was made with; either differing makes it anew on the next lookup;
//   2. a hit is checked against its entry before it is answered, and a
//      hit that no longer matches drops the map and searches the index;
//   3. a map that cannot be made (no memory) leaves the index searched.
//
// Looking up is a read: threads that only read a dataset may look up at the
// same time, so the map is made, consulted and put aside under its lock.
// (Changing the index while another thread reads is no more allowed than
// before.)
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <limits>

int Cy_Dataset::FirstEntryShowing(int raw) const
{
    if (raw < 0)
        return -1;
    const int count = m_index.GetCount();
    const Cy_IndexInfo* entries = m_index.GetData();
    {
        std::lock_guard<std::mutex> hold(m_rawRowMapLock);
        if ((m_rawRowMapEntries == count && m_rawRowMapStamp == m_indexStamp) || BuildRawRowMap()) {
            if (raw >= m_rawRowMap.GetCount()) {
                if (m_rawRowMapAll)
                    return -1;
            } else {
                const int row = m_rawRowMap.GetAt(raw);
                if (row < 0)
                    return -1;
                if (row < count && entries[row].kind == 0 && entries[row].value == raw)
                    return row;
                m_rawRowMapEntries = -1;
            }
        }
    }
    for (int i = 0; i < count; ++i)
        if (entries[i].kind == 0 && entries[i].value == raw)
            return i;
    return -1;
}

bool Cy_Dataset::BuildRawRowMap() const
{
    m_rawRowMapEntries = -1;
    const int count = m_index.GetCount();
    const Cy_IndexInfo* entries = m_index.GetData();
    int highest = -1;
    for (int i = 0; i < count; ++i)
        if (entries[i].kind == 0)
            highest = std::max(highest, int(entries[i].value));
    // Rows just gone may still be shown, but no further than the entries
    // could reach: a stray large number is left to the search instead of
    // sizing the map.
    const int64_t limit = int64_t(count) + GetRawCount() + 1;
    const int64_t size = std::min<int64_t>({int64_t(highest) + 1, limit, std::numeric_limits<int32_t>::max()});
    if (!m_rawRowMap.SetSize(int(size)))
        return false;
    int32_t* rows = m_rawRowMap.GetData();
    std::fill(rows, rows + size, -1);
    // From the last entry to the first: the first entry showing a row wins.
    for (int i = count - 1; i >= 0; --i)
        if (entries[i].kind == 0 && entries[i].value >= 0 && entries[i].value < size)
            rows[entries[i].value] = i;
    m_rawRowMapAll = highest < size;
    m_rawRowMapEntries = count;
    m_rawRowMapStamp = m_indexStamp;
    return true;
}
