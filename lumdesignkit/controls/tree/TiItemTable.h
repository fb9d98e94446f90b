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
// Key 0 is never stored (it marks an empty slot): null handles, null
// records and number 0 ("no item") are never keys. The value is a word or
// a small struct of words (several columns of one item in one slot, read
// with one probe); the empty value stands for an absent one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace CTiTreeCtrlParts {

template <typename Value>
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
    size_t Home(uintptr_t key) const
    {
        // Fibonacci hashing: handles and pointers differ in their middle
        // bits, numbers in their low ones; the multiply spreads both.
        return size_t((uint64_t(key) * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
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

} // namespace CTiTreeCtrlParts
