// TiItemTable: a map from word-sized keys (item handles, record pointers,
// item numbers) to word-sized values, for the tables a tree keeps one
// entry an item in. A project tree holds tens of thousands of items and
// reads a table on every record access, so the table is one flat array
// with open addressing (linear probing): a lookup reads one or two
// neighbouring slots rather than chasing a node, an insert allocates
// nothing until the array doubles, and doubling moves plain pairs
// instead of relinking a node an entry. Removal shifts the following
// entries back, so no tombstones pile up under churn.
//
// Keys come in runs: numbers are handed out in order and item handles are
// records carved one after another from a chunk. A key's home keeps that
// order within a short run of slots and spreads only the runs, so a tree
// filled item after item writes neighbouring slots instead of one far
// cache line an item (in a tree of a few hundred thousand items those
// misses were most of an insert). StrideBits drops the low bits that do
// not tell neighbouring keys apart (tree item handles, records 80 bytes
// apart: 6, see TiHandleTableOf).
//
// Key 0 is never stored (it marks an empty slot): null handles, null
// records and number 0 ("no item") are never keys. The value is a word or
// a small struct of words (several columns of one item in one slot, read
// with one probe); the empty value stands for an absent one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace CTiTreeCtrlParts {

template <typename Value, unsigned StrideBits = 0>
class TiItemTableOf {
public:
    // The value under key, or the empty value when the key is absent.
    Value Find(uintptr_t key) const
    {
        if (!key || m_slots.empty())
            return Value{};
        for (size_t at = Home(key);; at = (at + 1) & Mask()) {
            const Slot& slot = m_slots[at];
            if (slot.key == key)
                return slot.value;
            if (!slot.key)
                return Value{};
        }
    }
    bool Contains(uintptr_t key) const { return key && !(Find(key) == Value{}); }

    // Sets key's value (values are not empty, so Find tells a stored one).
    void Set(uintptr_t key, Value value)
    {
        if (!key)
            return;
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        size_t at = Home(key);
        while (m_slots[at].key && m_slots[at].key != key)
            at = (at + 1) & Mask();
        if (!m_slots[at].key)
            ++m_count;
        m_slots[at] = {key, value};
    }

    void Erase(uintptr_t key)
    {
        if (!key || m_slots.empty())
            return;
        size_t at = Home(key);
        while (m_slots[at].key != key) {
            if (!m_slots[at].key)
                return;
            at = (at + 1) & Mask();
        }
        // Backward shift: each later entry of the run that may sit in the
        // hole (its home is not between the hole and it) moves into it.
        size_t hole = at;
        for (size_t next = (hole + 1) & Mask(); m_slots[next].key; next = (next + 1) & Mask()) {
            const size_t home = Home(m_slots[next].key);
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = {};
        --m_count;
    }

    size_t Size() const { return m_count; }
    void Clear()
    {
        m_slots.clear();
        m_count = 0;
    }

    // Calls fn(key, value) for every entry; fn must not change the table.
    template <typename Fn>
    void ForEach(Fn&& fn) const
    {
        for (const Slot& slot : m_slots)
            if (slot.key)
                fn(slot.key, slot.value);
    }

private:
    struct Slot {
        uintptr_t key = 0;
        Value value{};
    };

    size_t Mask() const { return m_slots.size() - 1; }
    static constexpr unsigned kRunBits = 4;  // 16 neighbouring keys a run
    size_t Home(uintptr_t key) const
    {
        // Fibonacci hashing spreads the runs; the key's place in its run is
        // its offset from the run's slot.
        const uint64_t near = uint64_t(key) >> StrideBits;
        const uint64_t run = near >> kRunBits;
        return size_t(((run * 0x9E3779B97F4A7C15ull) >> 32) + (near & ((1u << kRunBits) - 1))) & Mask();
    }
    void Grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        m_count = 0;
        for (const Slot& slot : old)
            if (slot.key)
                Set(slot.key, slot.value);
    }

    std::vector<Slot> m_slots;  // a power of two long, at most half full
    size_t m_count = 0;
};

using TiItemTable = TiItemTableOf<uintptr_t>;
// Keyed by item handles: the tree view's records are 80 bytes apart, so
// bits below 64 never tell two of them apart.
template <typename Value>
using TiHandleTableOf = TiItemTableOf<Value, 6>;
using TiHandleTable = TiHandleTableOf<uintptr_t>;

} // namespace CTiTreeCtrlParts
