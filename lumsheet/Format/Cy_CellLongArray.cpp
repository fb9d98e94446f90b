// The run-time size tables (Cy_CellLongArray.h): building, changes kept in
// step with the Fenwick tree of visible sizes, and the searches over it.
#include "lumsheet/Format/Cy_CellLongArray.h"

#include "lumdata/Cy_Dataset.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// Builds a flat array of entry sizes with a tree of their visible parts, and answers prefix-sum
// and lower-bound questions from that tree. The Init methods fix the mode and the counts, fill the
// values through Allocate and build the tree once the values are final; while the tree is empty,
// sums read as 0. Prefix and LowerBound absorb the difference between shared and per-record
// storage, so range code can work on flat positions alone. Sums stay in 64 bits and are narrowed
// here, by clamping instead of wrapping.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The section of a list a band names: its first entry, its length and its
// pixel extent.
struct Section {
    int first = -1;
    int count = 0;
    int64_t extent = 0;
};

Section SectionOf(const Cy_CellSizeList& list, int32_t band)
{
    if (band == 0)
        return {list.GetFirstScroll(), list.GetScrollCount(), int64_t(list.GetBodySize()) + list.GetBodyEffect()};
    if (band == -2 || band == -8)
        return {list.GetFirstTrail(), list.CountRight(), int64_t(list.GetTrailSize()) + list.GetTrailEffect()};
    if (band == -1 || band == -4)
        return {list.GetFirstLead(), list.CountLeft(), int64_t(list.GetLeadSize()) + list.GetLeadEffect()};
    // Any other band is an empty section, which leaves the table empty unless the caller passes
    // its own perRecord.
    return {};
}

// Over the stored values only (the set in shared mode).
int64_t TreePrefix(const std::vector<int64_t>& tree, int64_t end)
{
    int64_t sum = 0;
    // i & (~i + 1) is the lowest set bit of i, the number of entries node i covers. For end 6 the
    // nodes read are 6 (entries 4 and 5) and 4 (entries 0 to 3). Node 0 is unused but must exist,
    // so callers test for an empty tree first.
    for (size_t i = size_t(std::clamp<int64_t>(end, 0, int64_t(tree.size()) - 1)); i > 0; i -= i & (~i + 1))
        sum += tree[i];
    return sum;
}

// The first stored position whose prefix through it reaches target (the
// size when none does).
int64_t TreeLowerBound(const std::vector<int64_t>& tree, int64_t target)
{
    const size_t n = tree.size() - 1;
    size_t position = 0;
    // Takes the largest block that still stays below target, then halves the step. Sizes 20, 0, 30
    // give nodes 20, 20, 30: for target 21, step 2 skips two entries and leaves 1, node 3 is not
    // below 1, and the result is index 2. The strict comparison makes target 20 stop at index 0.
    for (size_t step = n ? std::bit_floor(n) : 0; step > 0; step >>= 1) {
        if (position + step <= n && tree[position + step] < target) {
            position += step;
            target -= tree[position];
        }
    }
    return int64_t(position);
}

}  // namespace

// --- the tree -------------------------------------------------------------------------

void Cy_CellLongArray::RebuildTree()
{
    const size_t n = m_values.size();
    m_tree.assign(n + 1, 0);
    // A parent has a higher number than its children, so each node is complete when it is passed
    // up and one pass is enough.
    for (size_t i = 1; i <= n; ++i) {
        m_tree[i] += Visible(m_values[i - 1]);
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

void Cy_CellLongArray::TreeAdd(int64_t index, int64_t delta)
{
    for (size_t i = size_t(index) + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

int64_t Cy_CellLongArray::SetSum() const { return m_tree.empty() ? 0 : TreePrefix(m_tree, int64_t(m_tree.size())); }

int64_t Cy_CellLongArray::Prefix(int64_t end) const
{
    if (m_perRecord <= 0 || m_tree.empty())
        return 0;
    end = std::clamp<int64_t>(end, 0, PositionCount());
    if (!m_shared)
        return TreePrefix(m_tree, end);
    // Whole records first, then part of the set: with sizes 20 and 30, end 5 gives 2 * 50 + 20 =
    // 120.
    return (end / m_perRecord) * SetSum() + TreePrefix(m_tree, end % m_perRecord);
}

int64_t Cy_CellLongArray::LowerBound(int64_t target) const
{
    if (m_perRecord <= 0 || m_tree.empty())
        return PositionCount();
    if (!m_shared)
        return TreeLowerBound(m_tree, target);
    const int64_t set = SetSum();
    // A set without visible size never reaches a target, and would be a zero divisor below.
    if (set <= 0)
        return PositionCount();
    // The - 1 keeps a target that falls exactly on a record's end inside that record. With sizes
    // 20 and 30, target 100 skips one record and looks for 50 in the set, giving position 3, the
    // last entry of record 1. The result can lie past the last record, so callers compare it with
    // their own end.
    const int64_t records = target > 0 ? (target - 1) / set : 0;
    return records * m_perRecord + TreeLowerBound(m_tree, target - records * set);
}

int64_t Cy_CellLongArray::RecordSum(int32_t record) const
{
    if (m_shared)
        return SetSum();
    // The tree counts hidden sizes as 0, so a hidden record's sum has to come from the values.
    int64_t sum = 0;
    for (int32_t e = 0; e < m_perRecord; ++e)
        sum += Unhide(m_values[size_t(Flat(record, e))]);
    return sum;
}

// --- datasets -------------------------------------------------------------------------

bool Cy_CellLongArray::FilterApplies() const
{
    return m_kind == 1 && m_dataset && m_viewDataset && m_dataset->IsIndexed();
}

bool Cy_CellLongArray::IsSelected(int32_t record) const { return FilterApplies() && m_dataset->GetSelect(record); }

int32_t Cy_CellLongArray::MapRecord(int32_t row, bool map) const
{
    // With map false, or without a filter, the number passes through unchanged.
    return map && FilterApplies() ? m_viewDataset->GetRawIndex(row, -1) : row;
}

int32_t Cy_CellLongArray::UnmapRecord(int32_t record, bool map) const
{
    return map && FilterApplies() ? m_viewDataset->GetIndexFromRaw(record) : record;
}

// --- building -------------------------------------------------------------------------

bool Cy_CellLongArray::Allocate(int64_t positions, int32_t value)
{
    m_values.clear();
    m_tree.clear();
    // A refusal leaves both vectors empty, which the sums and searches treat as nothing stored.
    if (positions < 0 || positions > kMaxPositions)
        return false;
    m_values.assign(size_t(positions), value);
    return true;
}

int32_t Cy_CellLongArray::InitPerRecord(const Cy_CellSizeList* list, const Cy_Dataset* dataset,
                                        const Cy_Dataset* viewDataset, int32_t kind, int32_t band, int32_t perRecord,
                                        int32_t visibleRecords, int32_t recordCount, int32_t size, int32_t mode)
{
    // Both fields must be set before InitFromList, which reads them to choose the layout and the
    // length of a set.
    m_shared = true;
    m_perRecord = perRecord;
    return InitFromList(list, dataset, viewDataset, kind, band, visibleRecords, recordCount, size, mode);
}

int32_t Cy_CellLongArray::InitPerEntry(const Cy_CellSizeList* list, const Cy_Dataset* dataset,
                                       const Cy_Dataset* viewDataset, int32_t kind, int32_t band, int32_t perRecord,
                                       int32_t visibleRecords, int32_t recordCount, int32_t size, int32_t mode)
{
    m_shared = false;
    m_perRecord = perRecord;
    return InitFromList(list, dataset, viewDataset, kind, band, visibleRecords, recordCount, size, mode);
}

int32_t Cy_CellLongArray::InitFromList(const Cy_CellSizeList* list, const Cy_Dataset* dataset,
                                       const Cy_Dataset* viewDataset, int32_t kind, int32_t band,
                                       int32_t visibleRecords, int32_t recordCount, int32_t size, int32_t mode)
{
    // Stays false on the early returns below; only a completed build sets it.
    m_asBuilt = false;
    m_sizeList = list;
    // Kept as a plain pointer and used by later lookups, so both datasets must outlive the table
    // or its next Clear or Init.
    m_dataset = dataset;
    m_viewDataset = viewDataset;
    m_kind = kind;
    const Section section = list ? SectionOf(*list, band) : Section{};
    if (visibleRecords < 0)
        visibleRecords = viewDataset ? viewDataset->GetRowCount() : 0;
    if (recordCount < 0)
        recordCount = dataset ? dataset->GetRowCount() : 0;
    m_recordCount = std::max(recordCount, 0);
    m_visibleRecords = std::clamp(visibleRecords, 0, m_recordCount);
    m_hiddenRecords = 0;
    // No length given: a record gets one entry for each entry of the section.
    if (m_perRecord < 1)
        m_perRecord = section.count;
    m_values.clear();
    m_tree.clear();
    m_visibleTotal = m_hiddenTotal = 0;
    if (m_perRecord <= 0) {
        m_perRecord = 0;
        return recordCount;
    }
    // One record's set.
    std::vector<int32_t> set(size_t(m_perRecord), size < 0 ? 0 : size);
    // A perRecord beyond the section's length is allowed; the extra entries count as 0.
    auto entrySize = [&](int i) { return list && i < section.count ? list->GetSize(section.first + i) : 0; };
    if (mode != 0 && size > 0) {
        const bool divided = (mode & 0xC) && visibleRecords > 0;
        const float share = divided ? float(size) / float(visibleRecords) : float(size);
        float carry = 0;
        int64_t given = 0;
        for (int i = 0; i + 1 < m_perRecord; ++i) {
            int32_t v = entrySize(i);
            if (v > 0 && section.extent > 0) {
                // Each entry gets its proportion of the share, and the fraction cut off is carried
                // to the next. Three entries of 10 in an extent of 30, fitted into 100, give 33
                // (carry 0.33), then 33 (from 33.67), and the last takes 34.
                const float t = float(v) / float(section.extent) * share + carry;
                v = int32_t(t);
                carry = t - float(v);
            } else if (v > 0) {
                v = 0;
            }
            set[size_t(i)] = v;
            given += v;
        }
        // The last entry takes the remainder whatever its own size is, so the set adds up to the
        // whole-pixel share.
        set.back() = Clamp32(int64_t(divided ? size / visibleRecords : size) - given);
    } else if (size < 0) {
        for (int i = 0; i < m_perRecord; ++i)
            set[size_t(i)] = std::max(entrySize(i), 0);
    }
    int64_t setSum = 0;
    for (int32_t v : set)
        setSum += v;
    if (!Allocate(m_shared ? m_perRecord : PositionCount(), 0)) {
        Clear();
        return -1;
    }
    // The length is a multiple of the set's, so the copies fit exactly: one in shared mode, one
    // for each record otherwise.
    for (size_t at = 0; at < m_values.size(); at += set.size())
        std::copy(set.begin(), set.end(), m_values.begin() + std::ptrdiff_t(at));
    // Totals follow from the record counts, since every record starts with the same set.
    m_visibleTotal = setSum * m_visibleRecords;
    m_hiddenRecords = m_recordCount - m_visibleRecords;
    m_hiddenTotal = setSum * m_hiddenRecords;
    // Marks must be in place before RebuildTree, which counts only positive values. Shared mode
    // has no sizes of its own for a record and expresses hiding through the counts alone.
    if (!m_shared && m_hiddenRecords > 0 && FilterApplies()) {
        for (int32_t r = 0; r < m_recordCount; ++r)
            if (IsSelected(r))
                for (int32_t e = 0; e < m_perRecord; ++e)
                    m_values[size_t(Flat(r, e))] = Hide(m_values[size_t(Flat(r, e))]);
    }
    RebuildTree();
    m_asBuilt = true;
    return recordCount;
}

int32_t Cy_CellLongArray::InitFixedShared(int32_t perRecord, int32_t visibleRecords, int32_t recordCount,
                                          int32_t size, int32_t divide)
{
    // Also drops the datasets and the kind, so no row mapping or select mark applies to a fixed
    // table.
    Clear();
    m_shared = true;
    m_perRecord = std::max(perRecord, 0);
    m_recordCount = std::max(recordCount, 0);
    m_visibleRecords = std::clamp(visibleRecords, 0, m_recordCount);
    m_hiddenRecords = m_recordCount - m_visibleRecords;
    // Whole-pixel division without handing out the rest: 100 over 3 entries gives 33 each, 99 in
    // all.
    const int32_t value = divide && size > 0 && m_perRecord > 0 ? size / m_perRecord : size;
    if (!Allocate(m_perRecord, value)) {
        Clear();
        return -1;
    }
    m_visibleTotal = int64_t(m_visibleRecords) * m_perRecord * value;
    RebuildTree();
    return recordCount;
}

int32_t Cy_CellLongArray::InitFixedPerRecord(int32_t perRecord, int32_t visibleRecords, int32_t recordCount,
                                             int32_t size, int32_t divide)
{
    Clear();
    // Must follow Clear, which switches back to shared mode.
    m_shared = false;
    m_perRecord = std::max(perRecord, 0);
    m_recordCount = std::max(recordCount, 0);
    m_visibleRecords = std::clamp(visibleRecords, 0, m_recordCount);
    m_hiddenRecords = m_recordCount - m_visibleRecords;
    // The kind is 0 here, so a negative size is stored as a plain value, not as a hidden mark, and
    // the tree counts it as 0.
    if (!Allocate(PositionCount(), size)) {
        Clear();
        return -1;
    }
    m_visibleTotal = int64_t(m_visibleRecords) * m_perRecord * size;
    RebuildTree();
    return recordCount;
}

void Cy_CellLongArray::Clear()
{
    m_asBuilt = false;
    m_values.clear();
    m_tree.clear();
    m_perRecord = 0;
    m_shared = true;
    m_recordCount = m_visibleRecords = m_hiddenRecords = 0;
    m_visibleTotal = m_hiddenTotal = 0;
    m_sizeList = nullptr;
    m_dataset = m_viewDataset = nullptr;
    m_kind = 0;
}

int32_t Cy_CellLongArray::GetVisibleTotal() const { return Clamp32(m_visibleTotal); }
int32_t Cy_CellLongArray::GetHiddenTotal() const { return Clamp32(m_hiddenTotal); }
