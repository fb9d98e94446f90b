// The run-time size tables' changes and searches (Cy_CellLongArray.h).
// Every change of a value updates the totals and the Fenwick tree at once;
// entry inserts and deletes, which move every record's values, rebuild
// the tree in one pass.
#include "lumsheet/Format/Cy_CellLongArray.h"

#include <algorithm>

// Changes the stored sizes and answers range questions in flat positions. A change adjusts the
// values, the totals and the tree together, because the searches read only the tree while the
// total getters read only the totals. Range methods map display rows to records, turn their bounds
// into a half-open flat range and then use Prefix and LowerBound. In per-record mode a record's
// entries are hidden or shown together, so the sign of its first entry tells the state of the
// whole record.
bool Cy_CellLongArray::ValidPosition(int32_t record, int32_t entry) const
{
    return m_recordCount > 0 && m_perRecord > 0 && record >= 0 && record < m_recordCount && entry >= 0 &&
           entry < m_perRecord && !m_values.empty();
}

int32_t Cy_CellLongArray::SetSize(int32_t record, int32_t entry, int32_t size, bool map)
{
    record = MapRecord(record, map);
    if (!ValidPosition(record, entry))
        return -1;
    m_asBuilt = false;
    size = std::max(size, 0);
    // Shared mode writes the one set, so the new size applies to every record, whichever was
    // named.
    const int64_t index = m_shared ? entry : Flat(record, entry);
    int32_t& value = m_values[size_t(index)];
    const bool hidden = IsHiddenValue(value);
    // Compared with the real size: a hidden 20 is stored as -20, and setting it to 35 adds 15 to
    // the hidden total.
    const int64_t difference = int64_t(size) - (hidden ? Unhide(value) : value);
    if (m_shared) {
        // The one set serves the shown and the hidden records alike.
        m_visibleTotal += difference * m_visibleRecords;
        m_hiddenTotal += difference * m_hiddenRecords;
    } else if (hidden) {
        m_hiddenTotal += difference;
    } else {
        m_visibleTotal += difference;
    }
    // Must run before value is overwritten, as it needs the old size. For a hidden entry both
    // terms are 0 and the tree stays as it is.
    TreeAdd(index, Visible(hidden ? Hide(size) : size) - Visible(value));
    value = hidden ? Hide(size) : size;
    // In shared mode the flat index is not bounded by kMaxPositions, so it can exceed 32 bits.
    return static_cast<int32_t>(std::min<int64_t>(Flat(record, entry), INT32_MAX));
}

int32_t Cy_CellLongArray::GetSize(int32_t record, int32_t entry, bool map) const
{
    record = MapRecord(record, map);
    if (!ValidPosition(record, entry))
        return -1;
    return m_values[size_t(m_shared ? entry : Flat(record, entry))];
}

int32_t Cy_CellLongArray::AppendEntry(int32_t size) { return InsertEntry(m_perRecord, size); }

int32_t Cy_CellLongArray::InsertEntry(int32_t index, int32_t size)
{
    m_asBuilt = false;
    // An index out of range inserts at the nearer end.
    index = std::clamp(index, 0, m_perRecord);
    size = std::max(size, 0);
    const int32_t records = m_shared ? 1 : m_recordCount;
    if ((int64_t(m_perRecord) + 1) * records > kMaxPositions)
        return -1;
    std::vector<int32_t> values;
    values.reserve(size_t((int64_t(m_perRecord) + 1) * records));
    for (int32_t r = 0; r < records; ++r) {
        const auto begin = m_values.begin() + std::ptrdiff_t(int64_t(r) * m_perRecord);
        // The new entry must take its record's sign: inserting 10 at index 1 turns 20, 30 into 20,
        // 10, 30, and a hidden -20, -30 into -20, -10, -30.
        const bool hidden = m_perRecord > 0 && IsHiddenValue(*begin);
        values.insert(values.end(), begin, begin + index);
        values.push_back(hidden ? Hide(size) : size);
        values.insert(values.end(), begin + index, begin + m_perRecord);
    }
    m_values.swap(values);
    // Only now, since the loop above steps through the old layout with the old length.
    ++m_perRecord;
    m_visibleTotal += int64_t(size) * m_visibleRecords;
    m_hiddenTotal += int64_t(size) * m_hiddenRecords;
    RebuildTree();
    return index;
}

int32_t Cy_CellLongArray::DeleteEntry(int32_t index)
{
    if (index < 0 || index >= m_perRecord)
        return -1;
    m_asBuilt = false;
    const int32_t records = m_shared ? 1 : m_recordCount;
    std::vector<int32_t> values;
    values.reserve(size_t(int64_t(m_perRecord - 1) * records));
    for (int32_t r = 0; r < records; ++r) {
        const auto begin = m_values.begin() + std::ptrdiff_t(int64_t(r) * m_perRecord);
        const int32_t gone = begin[index];
        // One stored value stands for all records here, so it leaves each total as many times as
        // there are records behind it. In per-record mode every record gives up its own size.
        if (m_shared) {
            m_visibleTotal -= int64_t(gone) * m_visibleRecords;
            m_hiddenTotal -= int64_t(gone) * m_hiddenRecords;
        } else if (IsHiddenValue(gone)) {
            m_hiddenTotal -= Unhide(gone);
        } else {
            m_visibleTotal -= gone;
        }
        values.insert(values.end(), begin, begin + index);
        values.insert(values.end(), begin + index + 1, begin + m_perRecord);
    }
    m_values.swap(values);
    --m_perRecord;
    RebuildTree();
    return 0;
}

int32_t Cy_CellLongArray::HideRecord(int32_t record, bool map)
{
    record = MapRecord(record, map);
    // The record must already carry its select mark in the dataset when this is called.
    if (m_kind != 1 || !FilterApplies() || record < 0 || record >= m_recordCount || !IsSelected(record) ||
        m_hiddenRecords >= m_recordCount || m_perRecord <= 0 || m_values.empty())
        return -1;
    // A hidden 0 is stored as a negative value too, so the first entry shows a hidden record even
    // when its size is 0.
    if (!m_shared && m_values[size_t(Flat(record, 0))] < 0)
        return -1;
    m_asBuilt = false;
    const int64_t sum = RecordSum(record);
    if (!m_shared) {
        for (int32_t e = 0; e < m_perRecord; ++e) {
            int32_t& value = m_values[size_t(Flat(record, e))];
            // Takes the size out of the tree while value still holds it; after Hide it would read
            // as 0.
            TreeAdd(Flat(record, e), -Visible(value));
            value = Hide(value);
        }
    }
    m_visibleTotal -= sum;
    m_hiddenTotal += sum;
    ++m_hiddenRecords;
    --m_visibleRecords;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t Cy_CellLongArray::ShowAll()
{
    if (m_values.empty())
        return -1;
    m_asBuilt = false;
    m_visibleTotal += m_hiddenTotal;
    m_hiddenTotal = 0;
    m_visibleRecords = m_recordCount;
    m_hiddenRecords = 0;
    if (!m_shared) {
        // IsHiddenValue leaves negative values of other kinds alone. The tree is rebuilt once
        // afterwards, not updated for each value; the shared set never changes sign, so its tree
        // stays valid.
        for (int32_t& value : m_values)
            if (IsHiddenValue(value))
                value = Unhide(value);
        RebuildTree();
    }
    return m_recordCount;
}

void Cy_CellLongArray::RecalcTotals()
{
    if (m_shared) {
        const int64_t set = SetSum();
        m_visibleTotal = set * m_visibleRecords;
        m_hiddenTotal = set * m_hiddenRecords;
        return;
    }
    m_visibleTotal = m_hiddenTotal = 0;
    // Goes by the select marks, not by the signs of the values; the record counts are left as they
    // are.
    for (int32_t r = 0; r < m_recordCount && m_perRecord > 0; ++r)
        (IsSelected(r) ? m_hiddenTotal : m_visibleTotal) += RecordSum(r);
}

// --- ranges and searches --------------------------------------------------------------

int64_t Cy_CellLongArray::StartOf(int32_t record, int32_t entry) const
{
    // A negative record starts the range at record 0.
    return Flat(std::max(record, 0), std::max(entry, 0));
}

int64_t Cy_CellLongArray::EndOf(int32_t record, int32_t entry) const
{
    if (record < 0)
        record = m_recordCount - 1;
    // The end is exclusive: with 3 entries a record, (1, -1) gives 6, the start of record 2, while
    // (1, 1) gives 4, the position of that entry itself.
    return entry < 0 ? Flat(record + 1, 0) : Flat(record, entry);
}

int32_t Cy_CellLongArray::SumSizes(int32_t r1, int32_t r2, int32_t e1, int32_t e2, bool map) const
{
    r1 = MapRecord(r1, map);
    // A negative r2 means the last record, not a row, so it must reach EndOf unmapped.
    r2 = r2 < 0 ? r2 : MapRecord(r2, map);
    const int64_t start = StartOf(r1, e1);
    // The + 1 takes in the entry e2 itself; a whole-record bound already ends behind its last
    // entry.
    const int64_t end = e2 < 0 ? EndOf(r2, e2) : EndOf(r2, e2) + 1;
    return end > start ? static_cast<int32_t>(std::min<int64_t>(Prefix(end) - Prefix(start), INT32_MAX)) : 0;
}

int32_t Cy_CellLongArray::SumSizesTo(int32_t r1, int32_t r2, int32_t e1, int32_t e2, bool map) const
{
    r1 = MapRecord(r1, map);
    r2 = r2 < 0 ? r2 : MapRecord(r2, map);
    const int64_t start = StartOf(r1, e1);
    const int64_t end = EndOf(r2, e2);
    return end > start ? static_cast<int32_t>(std::min<int64_t>(Prefix(end) - Prefix(start), INT32_MAX)) : 0;
}

int32_t Cy_CellLongArray::FindFromStart(int64_t distance, int32_t* outRecord, int32_t* outEntry, int32_t r1,
                                        int32_t r2, int32_t e1, int32_t e2, bool map) const
{
    r1 = MapRecord(r1, map);
    r2 = r2 < 0 ? r2 : MapRecord(r2, map);
    const int64_t start = StartOf(r1, e1);
    const int64_t end = std::min(EndOf(r2, e2), PositionCount());
    if (m_perRecord <= 0 || start >= end)
        return -1;
    // Turns the distance into a target counted from position 0. At least 1 is asked for, so a
    // distance of 0 finds the first entry with a visible size and entries of size 0 are passed
    // over.
    const int64_t found = LowerBound(Prefix(start) + std::max<int64_t>(distance, 1));
    // The out parameters stay untouched when nothing is found.
    if (found < start || found >= end)
        return -1;
    if (outRecord)
        *outRecord = UnmapRecord(int32_t(found / m_perRecord), map);
    if (outEntry)
        *outEntry = int32_t(found % m_perRecord);
    return static_cast<int32_t>(std::min<int64_t>(found, INT32_MAX));
}

int32_t Cy_CellLongArray::FindFromEnd(int64_t distance, int32_t* outRecord, int32_t* outEntry, int32_t r2,
                                      int32_t r1, int32_t e2, int32_t e1, bool map) const
{
    r1 = MapRecord(r1, map);
    r2 = r2 < 0 ? r2 : MapRecord(r2, map);
    const int64_t start = StartOf(r1, e1);
    const int64_t end = std::min(e2 < 0 ? EndOf(r2, e2) : EndOf(r2, e2) + 1, PositionCount());
    if (m_perRecord <= 0 || start >= end)
        return -1;
    // Walking back from the end, the sum first reaches distance at the last
    // position whose prefix leaves at least distance after it.
    const int64_t total = Prefix(end);
    const int64_t limit = total - std::max<int64_t>(distance, 1);
    // The whole range adds up to less than distance.
    if (limit < Prefix(start))
        return -1;
    // The + 1 finds the first entry that ends beyond limit, so it begins at or before it. Sizes
    // 20, 30, 40 with distance 50 give total 90 and limit 40; target 41 finds index 1, and the
    // overshoot is 90 - 20 - 50 = 20. Distance 40 gives target 51, index 2 and overshoot 0.
    const int64_t found = LowerBound(limit + 1);
    if (found < start || found >= end)
        return -1;
    if (outRecord)
        *outRecord = UnmapRecord(int32_t(found / m_perRecord), map);
    if (outEntry)
        *outEntry = int32_t(found % m_perRecord);
    // 0 is an exact hit, so callers must test for a negative result. A distance of 0 returns the
    // full size of the last visible entry.
    return static_cast<int32_t>(std::min<int64_t>(total - Prefix(found) - distance, INT32_MAX));
}
