// The run-time sizes of one section of a grid's rows or columns: every
// displayed record's sizes (sub-rows of a data row, or columns), built
// from a size list section and kept in step with the bound dataset, with
// autosized and user-resized sizes, and the searches from a pixel distance
// to the record and entry there.
//
// 1. Shared mode: one set of perRecord sizes serves every record; nothing
//    is stored per record. Per-record mode: record r's entry e lives at
//    r × perRecord + e, in one allocation.
// 2. A hidden record (per-record mode) keeps its sizes negated; a hidden 0
//    is stored as -0x10000. A record counts as hidden when the array holds
//    rows, both datasets are set, the dataset keeps a row index (its
//    select marks live there) and the record carries a select mark.
// 3. Prefix sums of the visible sizes are kept in a Fenwick tree beside
//    the values (over the one set in shared mode, over every position in
//    per-record mode) and updated on every change, so sums, searches and
//    single changes cost O(log n), never a walk from record 0.
// 4. Positions are (record, entry) pairs read in order: a record bound of
//    -1 is the last record, an entry bound of -1 the whole record (its
//    first entry at the start of a range, its last at the end). Totals are
//    64-bit and read clamped to 32.
#pragma once

#include <cstdint>
#include <vector>

class Cy_CellSizeList;
class Cy_Dataset;

class Cy_CellLongArray {
public:
    // The most positions one array holds (records × perRecord); a request
    // past it builds nothing.
    static constexpr int64_t kMaxPositions = int64_t(1) << 28;
    static constexpr int32_t kHiddenZero = -0x10000;

    // Shared mode, then InitFromList.
    int32_t InitPerRecord(const Cy_CellSizeList* list, const Cy_Dataset* dataset, const Cy_Dataset* viewDataset,
                          int32_t kind, int32_t band, int32_t perRecord, int32_t visibleRecords, int32_t recordCount,
                          int32_t size, int32_t mode);
    // Per-record mode, then InitFromList.
    int32_t InitPerEntry(const Cy_CellSizeList* list, const Cy_Dataset* dataset, const Cy_Dataset* viewDataset,
                         int32_t kind, int32_t band, int32_t perRecord, int32_t visibleRecords, int32_t recordCount,
                         int32_t size, int32_t mode);
    // The values of one list section (band 0 body, -1 or -4 leading, -2 or
    // -8 trailing): fitted into size pixels (mode set, size > 0), each
    // entry's own size (size < 0), or size everywhere; the record count.
    int32_t InitFromList(const Cy_CellSizeList* list, const Cy_Dataset* dataset, const Cy_Dataset* viewDataset,
                         int32_t kind, int32_t band, int32_t visibleRecords, int32_t recordCount, int32_t size,
                         int32_t mode);
    int32_t InitFixedShared(int32_t perRecord, int32_t visibleRecords, int32_t recordCount, int32_t size,
                            int32_t divide);
    int32_t InitFixedPerRecord(int32_t perRecord, int32_t visibleRecords, int32_t recordCount, int32_t size,
                               int32_t divide);

    // The flat index written, or -1.
    int32_t SetSize(int32_t record, int32_t entry, int32_t size, bool map);
    // The stored value (negated while hidden), -1 out of range.
    int32_t GetSize(int32_t record, int32_t entry, bool map) const;
    int32_t AppendEntry(int32_t size);
    int32_t InsertEntry(int32_t index, int32_t size);
    int32_t DeleteEntry(int32_t index);
    // The record's sum moved to the hidden total, or -1 when refused.
    int32_t HideRecord(int32_t record, bool map);
    int32_t ShowAll();
    void RecalcTotals();
    // The flat index of the first position at which the running sum from
    // (r1, e1) reaches distance, below (r2, e2); -1 when it never does.
    int32_t FindFromStart(int64_t distance, int32_t* outRecord, int32_t* outEntry, int32_t r1, int32_t r2,
                          int32_t e1, int32_t e2, bool map) const;
    // Walking back from (r2, e2) to (r1, e1): the overshoot (sum - distance)
    // at the first position where the sum reaches distance, or -1.
    int32_t FindFromEnd(int64_t distance, int32_t* outRecord, int32_t* outEntry, int32_t r2, int32_t r1,
                        int32_t e2, int32_t e1, bool map) const;
    // The visible sizes from (r1, e1) to (r2, e2), inclusive and exclusive.
    int32_t SumSizes(int32_t r1, int32_t r2, int32_t e1, int32_t e2, bool map) const;
    int32_t SumSizesTo(int32_t r1, int32_t r2, int32_t e1, int32_t e2, bool map) const;
    void Clear();

    bool IsShared() const { return m_shared; }
    // Whether the values are still those the last InitFromList wrote: no
    // size set, entry added or removed, record hidden or shown since.
    bool IsAsBuilt() const { return m_asBuilt; }
    int32_t GetPerRecord() const { return m_perRecord; }
    int32_t GetRecordCount() const { return m_recordCount; }
    int32_t GetVisibleRecords() const { return m_visibleRecords; }
    int32_t GetHiddenRecords() const { return m_hiddenRecords; }
    int32_t GetVisibleTotal() const;
    int32_t GetHiddenTotal() const;
    int32_t GetKind() const { return m_kind; }
    // The stored values: one set in shared mode, every record's otherwise.
    const std::vector<int32_t>& GetValues() const { return m_values; }

private:
    bool FilterApplies() const;
    bool IsSelected(int32_t record) const;
    int32_t MapRecord(int32_t row, bool map) const;
    int32_t UnmapRecord(int32_t record, bool map) const;
    bool ValidPosition(int32_t record, int32_t entry) const;
    int64_t Flat(int32_t record, int32_t entry) const { return int64_t(record) * m_perRecord + entry; }
    int64_t PositionCount() const { return int64_t(m_recordCount) * m_perRecord; }
    // Visible prefix over flat positions [0, end).
    int64_t Prefix(int64_t end) const;
    // The first flat position whose prefix through it reaches target.
    int64_t LowerBound(int64_t target) const;
    int64_t RecordSum(int32_t record) const;
    int64_t SetSum() const;
    // Range ends from the caller's bounds (see 4 above).
    int64_t StartOf(int32_t record, int32_t entry) const;
    int64_t EndOf(int32_t record, int32_t entry) const;
    bool Allocate(int64_t positions, int32_t value);
    void RebuildTree();
    void TreeAdd(int64_t index, int64_t delta);
    static int64_t Visible(int32_t value) { return value > 0 ? value : 0; }
    // A negative value marks a hidden record only where records can be
    // hidden (per-record rows, see 2 above); elsewhere, as in the fixed
    // tables of measured sizes, -1 is a value of its own ("not measured").
    bool IsHiddenValue(int32_t value) const { return !m_shared && m_kind == 1 && value < 0; }
    static int32_t Hide(int32_t value) { return value == 0 ? kHiddenZero : -value; }
    static int32_t Unhide(int32_t value) { return value == kHiddenZero ? 0 : value < 0 ? -value : value; }

    std::vector<int32_t> m_values;
    std::vector<int64_t> m_tree;  // Fenwick tree over m_values' visible sizes
    int32_t m_perRecord = 0;
    bool m_shared = true;
    int32_t m_recordCount = 0;
    int32_t m_visibleRecords = 0;
    int32_t m_hiddenRecords = 0;
    int64_t m_visibleTotal = 0;
    int64_t m_hiddenTotal = 0;
    const Cy_CellSizeList* m_sizeList = nullptr;
    const Cy_Dataset* m_dataset = nullptr;
    const Cy_Dataset* m_viewDataset = nullptr;
    int32_t m_kind = 0;
    bool m_asBuilt = false;
};
