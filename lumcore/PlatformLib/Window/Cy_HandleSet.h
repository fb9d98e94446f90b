// Cy_HandleSet: a set of pointer values (window handles, contexts) kept as
// a 16-way tree. Each node is a mask word (low 16 bits: slots in use; high
// 16 bits: used slots that hold a child node) and 16 slots, each holding a
// stored value or a child node. A value's key is the value with its low
// twelve bits rotated left by four within those twelve bits; level i of the
// tree uses bits 4i to 4i+3 of the key, so a 64-bit value may go down
// sixteen levels. Nodes come from the memory pool.
//
// One process-wide critical section serialises every change and every
// look-up of all sets, so a set may be read on one thread while another
// changes it.
#pragma once

#include <cstdint>

class Cy_HandleSet {
public:
    Cy_HandleSet() = default;
    ~Cy_HandleSet();
    Cy_HandleSet(const Cy_HandleSet&) = delete;
    Cy_HandleSet& operator=(const Cy_HandleSet&) = delete;

    // Null is never stored.
    void AddItem(void* value);
    void DeleteItem(void* value);
    // 1 when the value is in the set.
    int IsValidHandle(void* value) const;

private:
    struct Entry {
        uint32_t mask;
        uintptr_t slots[16];
    };

    static Entry* AllocEntry();
    static void FreeEntry(Entry* entry);
    static void AddItemToEntry(Entry* entry, void* value, int level);
    static void SetToEntry(Entry* entry, void* value, int level);
    // Removes the value below entry; true when entry is empty afterwards.
    static bool DeleteFromEntry(Entry* entry, uintptr_t value, int level);

    Entry* m_root = nullptr;
};
