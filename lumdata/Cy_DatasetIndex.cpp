// The row index: mapping visible rows to raw rows, group-row kinds and
// levels, group ranges, selection, row types, and the adjustments after raw
// rows are inserted or deleted.
#include "lumdata/Cy_Dataset.h"

#include "lumdata/Cy_FilteredDataset.h"
#include "lumdata/Cy_PivotDataset.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <typeinfo>

namespace {

// The range writes walk index entries as 64-bit words, the select flag
// being byte 4 of each: compilers turn such a walk into vector code, where
// a byte store every eight bytes stays one store per row.
static_assert(sizeof(Cy_IndexInfo) == 8 && offsetof(Cy_IndexInfo, selected) == 4);
static_assert(std::endian::native == std::endian::little);
constexpr uint64_t kSelectedByte = uint64_t(0xFF) << 32;

uint64_t LoadEntry(const Cy_IndexInfo* entry)
{
    uint64_t word;
    std::memcpy(&word, entry, sizeof word);
    return word;
}

void StoreEntry(Cy_IndexInfo* entry, uint64_t word) { std::memcpy(static_cast<void*>(entry), &word, sizeof word); }

// The select flags of entries[0..n) set to bit, or each flipped.
void MarkEntries(Cy_IndexInfo* entries, size_t n, uint8_t bit, bool invert)
{
    if (invert) {
        for (size_t i = 0; i < n; ++i) {
            const uint64_t word = LoadEntry(entries + i);
            const uint64_t flipped = (word & kSelectedByte) == 0 ? uint64_t(1) << 32 : 0;
            StoreEntry(entries + i, (word & ~kSelectedByte) | flipped);
        }
        return;
    }
    const uint64_t set = uint64_t(bit) << 32;
    for (size_t i = 0; i < n; ++i)
        StoreEntry(entries + i, (LoadEntry(entries + i) & ~kSelectedByte) | set);
}

// The value and kind bytes of an entry word: a data row (kind 0) showing
// entry v reads as v under this mask.
constexpr uint64_t kValueAndKind = uint64_t(0xFFFFFFFF) | (uint64_t(0xFF) << 40);

// How many of rows[0..room) show the entries start, start + 1, ... as data
// rows. Whole blocks are tested without a branch per row, which compilers
// turn into vector code; the block that breaks the stretch is walked row
// by row.
int ShownStretch(const Cy_IndexInfo* rows, int room, int start)
{
    constexpr int kBlock = 32;
    int length = 0;
    while (length + kBlock <= room) {
        uint64_t differs = 0;
        for (int k = 0; k < kBlock; ++k)
            differs |= (LoadEntry(rows + length + k) & kValueAndKind) ^ uint32_t(start + length + k);
        if (differs)
            break;
        length += kBlock;
    }
    while (length < room && rows[length].kind == 0 && rows[length].value == start + length)
        ++length;
    return length;
}

// The select flags of the entries targets[0..count) that the view entries
// rows[0..n) show (data rows only), in the rows' order: each stretch of
// rows showing consecutive entries is one stride walk.
void MarkShownEntries(Cy_IndexInfo* targets, int count, const Cy_IndexInfo* rows, int n, uint8_t bit, bool invert)
{
    for (int i = 0; i < n;) {
        const int start = rows[i].value;
        if (rows[i].kind != 0 || unsigned(start) >= unsigned(count)) {
            ++i;
            continue;
        }
        const int room = std::min(n - i, count - start);
        const int length = std::max(ShownStretch(rows + i, room, start), 1);
        MarkEntries(targets + start, size_t(length), bit, invert);
        i += length;
    }
}

}  // namespace

int Cy_Dataset::GetRawIndex(int row, int) const
{
    if (row < 0 || row >= GetRowCount())
        return -1;
    if (!m_indexed)
        return row;
    const Cy_IndexInfo& entry = m_index.GetAt(row);
    return entry.kind == 0 ? entry.value : -1;
}

int Cy_Dataset::SetRawIndex(int row, int raw)
{
    if (!m_indexed || !m_index.IsValidIndex(row))
        return -1;
    Cy_IndexInfo& entry = m_index.ElementAt(row);
    const int previous = entry.value;
    entry.value = raw;
    IndexChanged();
    return previous;
}

int Cy_Dataset::GetIndexFromRaw(int raw, int*) const
{
    if (raw < 0 || raw >= GetRawCount())
        return -1;
    if (!m_indexed)
        return raw;
    return FirstEntryShowing(raw);
}

int Cy_Dataset::GetIndexType(int row) const
{
    if (!m_indexed || !m_index.IsValidIndex(row))
        return 0;
    return m_index.GetAt(row).kind;
}

int Cy_Dataset::SetIndexType(int row, int kind)
{
    if (!m_indexed || !m_index.IsValidIndex(row))
        return 0;
    Cy_IndexInfo& entry = m_index.ElementAt(row);
    const int previous = entry.kind;
    entry.kind = uint8_t(kind & 3);
    IndexChanged();
    return previous;
}

int Cy_Dataset::GetRowType(int row) const
{
    if (!m_indexed)
        return GetRawRowType(row);
    if (!m_index.IsValidIndex(row))
        return 0;
    const Cy_IndexInfo& entry = m_index.GetAt(row);
    switch (entry.kind) {
    case 1: return CY_ROWTYPE_GROUP_KIND1;
    case 2: return CY_ROWTYPE_GROUP_KIND2;
    case 3: return CY_ROWTYPE_SUMMARY;
    default: return GetRawRowType(entry.value);
    }
}

int Cy_Dataset::GetRowLevel(int row) const
{
    if (!m_indexed || !m_index.IsValidIndex(row))
        return 0;
    return m_index.GetAt(row).level;
}

int Cy_Dataset::GetRangeIndex(int row) const
{
    if (!m_indexed)
        return row;
    if (!m_index.IsValidIndex(row))
        return -1;
    const Cy_IndexInfo& entry = m_index.GetAt(row);
    return entry.kind == 0 ? row : entry.value;
}

int Cy_Dataset::GetRangeCount(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return 0;
    if (!m_indexed)
        return 1;
    const Cy_IndexInfo& entry = m_index.GetAt(row);
    if (entry.kind == 0)
        return 1;
    const int start = entry.value;
    if (row == start)
        return 1;
    int end = row;
    if (m_reverseSubsum && entry.kind == 3) {
        const int count = m_index.GetCount();
        end = count;
        for (int i = start + 1; i < count; ++i) {
            const Cy_IndexInfo& other = m_index.GetAt(i);
            if (other.kind == 3 && other.level >= entry.level) {
                end = i;
                break;
            }
        }
    }
    return end >= start ? end - start : start - end;
}

int Cy_Dataset::SetRowType(int row, int type)
{
    const int raw = GetRawIndex(row);
    if (raw < 0 || !SetRawRowType(raw, type))
        return 0;
    if (m_loadStatus || !m_enableEvent)
        return 1;
    FireRowsetChanged(CY_DSREASON_ROWSTATE, raw, 1);
    return 1;
}

int Cy_Dataset::GetSelect(int row) const
{
    return m_indexed && m_index.IsValidIndex(row) && m_index.GetAt(row).selected ? 1 : 0;
}

void Cy_Dataset::SetSelect(int row, int select)
{
    const uint8_t bit = select ? 1 : 0;
    if (m_indexed) {
        if (!m_index.IsValidIndex(row) || m_index.GetAt(row).selected == bit)
            return;
    } else {
        CreateIndex();
        if (!m_index.IsValidIndex(row))
            return;
    }
    m_index.ElementAt(row).selected = bit;
    FireRowsetChanged(CY_DSREASON_ROWSTATE, row, 1);
}

bool Cy_Dataset::KeepsIndexHere(const Cy_Dataset& ds)
{
    const std::type_info& type = typeid(ds);
    return type == typeid(Cy_NormalDataset) || type == typeid(Cy_FilteredDataset) ||
           type == typeid(Cy_PivotDataset);
}

void Cy_Dataset::SetSelectRange(int first, int last, int select, int invert, const Cy_Dataset* rowsOf, int keepEvents)
{
    if (first < 0 && last < 0)
        return;
    if (first > last)
        std::swap(first, last);
    first = std::max(first, 0);
    // Rows past the end map to nothing: the loops stop at the last row, so
    // a huge last costs nothing and never overflows the counter.
    last = std::min(last, (rowsOf ? rowsOf->GetRowCount() : GetRowCount()) - 1);
    if (keepEvents) {
        // Every changed row is its own event: the rows go one by one.
        for (int row = first; row <= last; ++row) {
            const int target = rowsOf ? rowsOf->GetRawIndex(row, -1) : row;
            if (target >= 0 && target < GetRowCount())
                SetSelect(target, invert ? !GetSelect(target) : select);
        }
        return;
    }
    WriteSelectRange(first, last, select ? 1 : 0, invert, rowsOf);
    if (!m_enableEvent)
        return;
    // Nothing but the flags changed while the range was written (it fires
    // nothing on its own), which views over this dataset may rely on when
    // they hear events come back on.
    FireEventsBackOn(1);
}

void Cy_Dataset::WriteSelectRange(int first, int last, uint8_t bit, int invert, const Cy_Dataset* rowsOf)
{
    if (first > last)
        return;
    // The view's entries are read directly when it maps by them; such a
    // view without an index shows the rows as they are.
    const bool direct = !rowsOf || KeepsIndexHere(*rowsOf);
    const Cy_IndexInfo* viewEntries = rowsOf && rowsOf->m_indexed && direct ? rowsOf->m_index.GetData() : nullptr;
    auto targetOf = [&](int row) {
        if (!direct)
            return rowsOf->GetRawIndex(row, -1);
        if (!viewEntries)
            return row;
        return viewEntries[row].kind == 0 ? int(viewEntries[row].value) : -1;
    };
    // The flags live in the index: it is made once, when some row of the
    // range lands in this dataset's rows, as a single row's write makes it.
    const int rows = GetRowCount();
    if (!m_indexed) {
        int row = first;
        while (row <= last && unsigned(targetOf(row)) >= unsigned(rows))
            ++row;
        if (row > last)
            return;
        CreateIndex();
        if (!m_indexed)
            return;
    }
    const int count = m_index.GetCount();
    Cy_IndexInfo* entries = m_index.GetData();
    if (viewEntries) {
        MarkShownEntries(entries, count, viewEntries + first, last - first + 1, bit, invert != 0);
        return;
    }
    if (direct) {
        // Rows past the index (a huge last) map to nothing.
        if (first < count)
            MarkEntries(entries + first, size_t(std::min(last, count - 1) - first + 1), bit, invert != 0);
        return;
    }
    for (int row = first; row <= last; ++row) {
        const int target = targetOf(row);
        if (unsigned(target) >= unsigned(count))
            continue;
        entries[target].selected = invert ? uint8_t(!entries[target].selected) : bit;
    }
}

void Cy_Dataset::SetSelectRangeWithView(int first, int last, int select, int invert, Cy_Dataset& view, int keepEvents)
{
    // Rows kept one by one, a view of another class (its own mapping) or
    // no second dataset take the two writes one after the other.
    if (keepEvents || &view == this || !KeepsIndexHere(view)) {
        SetSelectRange(first, last, select, invert, &view, keepEvents);
        view.SetSelectRange(first, last, select, invert, nullptr, keepEvents);
        return;
    }
    if (first < 0 && last < 0)
        return;
    if (first > last)
        std::swap(first, last);
    first = std::max(first, 0);
    last = std::min(last, view.GetRowCount() - 1);
    const uint8_t bit = select ? 1 : 0;
    if (!WriteSelectRangeWithView(first, last, bit, invert, view)) {
        WriteSelectRange(first, last, bit, invert, &view);
        view.WriteSelectRange(first, last, bit, invert, nullptr);
    }
    // Each dataset raises its one catch-up, as its own range write does.
    if (m_enableEvent)
        FireEventsBackOn(1);
    if (view.m_enableEvent)
        view.FireEventsBackOn(1);
}

bool Cy_Dataset::WriteSelectRangeWithView(int first, int last, uint8_t bit, int invert, Cy_Dataset& view)
{
    if (first > last)
        return true;
    // The view's index is made as its own range write makes it: its
    // entries show the rows as they are, as the view without one does.
    view.CreateIndex();
    if (!view.m_indexed)
        return false;
    last = std::min(last, view.m_index.GetCount() - 1);
    Cy_IndexInfo* shown = view.m_index.GetData();
    if (!m_indexed) {
        // Made once, when some row of the range lands in this dataset's
        // rows; made or not, the view's own flags are written.
        const int count = GetRowCount();
        int row = first;
        while (row <= last && (shown[row].kind != 0 || unsigned(shown[row].value) >= unsigned(count)))
            ++row;
        if (row <= last)
            CreateIndex();
    }
    // Block by block, so that the view's entries come from the cache the
    // second time: this dataset's flags through them, then their own.
    constexpr int kBlock = 512;
    Cy_IndexInfo* targets = m_indexed ? m_index.GetData() : nullptr;
    const int count = m_indexed ? m_index.GetCount() : 0;
    for (int start = first; start <= last; start += kBlock) {
        const int n = std::min(kBlock, last - start + 1);
        if (targets)
            MarkShownEntries(targets, count, shown + start, n, bit, invert != 0);
        MarkEntries(shown + start, size_t(n), bit, invert != 0);
    }
    return true;
}

int Cy_Dataset::ClearSelect()
{
    const int count = m_index.GetCount();
    if (count == 0)
        return 0;
    int selected = 0;
    Cy_IndexInfo* entries = m_index.GetData();
    for (int i = 0; i < count; ++i) {
        selected += entries[i].selected;
        entries[i].selected = 0;
    }
    if (selected > 0)
        FireRowsetChanged(CY_DSREASON_ROWSTATE, -1, selected);
    return selected;
}

int Cy_Dataset::RecalcDeletedIndex(int raw)
{
    IndexChanged();
    const int count = m_index.GetCount();
    Cy_IndexInfo* entries = m_index.GetData();
    for (int i = 0; i < count; ++i)
        if ((entries[i].kind == 0 || entries[i].kind == 3) && entries[i].value > raw)
            --entries[i].value;
    return 1;
}

int Cy_Dataset::RecalcInsertedIndex(int raw, int dataShift, int groupShift)
{
    IndexChanged();
    const int count = m_index.GetCount();
    Cy_IndexInfo* entries = m_index.GetData();
    for (int i = 0; i < count; ++i) {
        Cy_IndexInfo& entry = entries[i];
        if (entry.value < raw)
            continue;
        if (entry.kind == 0)
            entry.value = int32_t(uint32_t(entry.value) + uint32_t(dataShift));
        else if (entry.kind == 3)
            entry.value = int32_t(uint32_t(entry.value) + uint32_t(groupShift));
    }
    return 1;
}

int Cy_Dataset::ResetIndex(Cy_IndexArray& entries)
{
    if (entries.GetCount() < 2)
        return 0;
    std::sort(entries.begin(), entries.end(),
              [](const Cy_IndexInfo& a, const Cy_IndexInfo& b) { return a.value < b.value; });
    return 1;
}

int Cy_Dataset::GetMaxKeyLevel() const
{
    const int count = m_keyColumns.GetCount();
    return count > 0 ? m_keyColumns.GetAt(count - 1).level : -1;
}

void Cy_Dataset::CreateIndex()
{
    if (m_indexed)
        return;
    const int rows = GetRowCount();
    const int old = m_index.GetCount();
    if (rows > 0 && !m_index.SetSize(rows))
        return;
    Cy_IndexInfo* entries = m_index.GetData();
    for (int i = 0; i < rows; ++i) {
        if (i >= old)
            entries[i] = Cy_IndexInfo();
        entries[i].value = i;
    }
    m_indexed = 1;
    IndexChanged();
}

void Cy_Dataset::DropIndex()
{
    m_indexed = 0;
    m_index.RemoveAll();
    IndexChanged();
}

void Cy_Dataset::CreateLiveIndex()
{
    m_indexed = 0;
    m_index.RemoveAt(0, m_index.GetCount());
    CreateIndex();
    if (MayHoldRemovedRows())
        ClearDeletedIndex();
}

void Cy_Dataset::ClearDeletedIndex()
{
    // One compaction pass keeps the order that removing entries from the
    // last to the first would leave.
    const int count = m_index.GetCount();
    Cy_IndexInfo* entries = m_index.GetData();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Every row's record is read for its type: fetched a few rows ahead.
        PrefetchAhead(i, count);
        const int type = GetRowType(i);
        if (type == CY_ROWTYPE_DELETE || type == CY_ROWTYPE_NONE)
            continue;
        entries[kept++] = entries[i];
    }
    if (kept < count)
        m_index.RemoveAt(kept, count - kept);
    IndexChanged();
}
