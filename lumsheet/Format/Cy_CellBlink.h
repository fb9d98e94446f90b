// Cy_CellBlink: a grid's table of the cells of data rows that blink at
// the moment (drawn in the "blinked" pseudo state while their blink is
// on), keyed by display row, cell index and pivot. The grid's style
// resolution asks it for a cell's blink state; the blink worker thread
// removes blinks whose time is up.
//
// Every grid's table and the worker's list are guarded by one process-wide
// lock (CyCellBlinkLock), which every operation here holds for its whole
// run, so the worker and the grid's thread never see a table half changed.
#pragma once

#include "platform/sync/CriticalSection.h"

#include <cstdint>
#include <vector>

// One blink: where, for how long (milliseconds) and whether it is on.
struct Cy_CellBlinkCell {
    int32_t row = 0;
    int32_t cell = 0;
    int32_t pivot = 0;
    int32_t duration = 0;
    int32_t state = 0;
};

// The lock of every blink table and of the worker's list.
plat::CriticalSection& CyCellBlinkLock();

class Cy_CellBlink {
public:
    // A cleared table has this many buckets.
    static constexpr uint32_t kInitialBuckets = 5;

    Cy_CellBlink();
    ~Cy_CellBlink();
    Cy_CellBlink(const Cy_CellBlink&) = delete;
    Cy_CellBlink& operator=(const Cy_CellBlink&) = delete;

    // The key of (row, cell, pivot): ((row << 4) | pivot) << 8 | cell. The
    // fields overlap, so equal keys are told apart by the three integers.
    static uint32_t MakeKey(int32_t row, int32_t cell, int32_t pivot);

    // Adds the blink or updates the one of the same triple; its position.
    int SetBlink(const Cy_CellBlinkCell& blink);
    // The state of the matching blink, 0 when there is none.
    int32_t GetBlinkState(int32_t row, int32_t cell, int32_t pivot) const;
    // Removes the matching blink, if any; 0.
    int32_t RemoveBlink(int32_t row, int32_t cell, int32_t pivot);
    // Empties the table; the bucket count goes back to kInitialBuckets.
    void Clear();

    int GetCount() const;
    uint32_t GetBucketCount() const;

private:
    struct Entry {
        uint32_t key;
        int next;  // the next entry of its bucket, -1 at the end
        Cy_CellBlinkCell cell;
    };
    // The position of the matching entry, -1 when there is none; the
    // caller holds the lock.
    int FindEntry(uint32_t key, int32_t row, int32_t cell, int32_t pivot) const;
    void Rehash(uint32_t buckets);

    std::vector<Entry> m_items;  // in insertion order
    std::vector<int> m_buckets;  // the first entry of each chain, -1 for none
};

// What the blink worker asks of the grid an entry is for: its table. The
// grid implements it; the worker holds the grid as a component.
class Cy_CellBlinkOwner {
public:
    virtual Cy_CellBlink* GetCellBlink() = 0;

protected:
    ~Cy_CellBlinkOwner() = default;
};
