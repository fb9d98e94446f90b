// Cy_IntHashTable: a small map from 32-bit integer keys to pointers, the
// table behind the device classes' message maps.
//
// Keys hash with Thomas Wang's 32-bit integer mix; a key's bucket is the
// hash modulo the bucket count. Each bucket is a chain with the newest
// entry at its head. The table starts with no buckets, takes five on the
// first insert and, once it holds more entries than buckets, is rebuilt
// with (entries + buckets) buckets. Inserting a key that is present
// replaces its value. Iteration (ForEach) walks the buckets in order and
// each chain from its head, which is the order a design tool lists the
// messages in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Cy_IntHashTable {
public:
    static constexpr uint32_t kInitialBuckets = 5;

    Cy_IntHashTable() = default;
    ~Cy_IntHashTable();
    Cy_IntHashTable(const Cy_IntHashTable&) = delete;
    Cy_IntHashTable& operator=(const Cy_IntHashTable&) = delete;

    static uint32_t Hash(uint32_t key);

    // Stores value under key (replacing a value held there); false only
    // when memory ran out, the table unchanged.
    bool Insert(int32_t key, void* value);
    // The value of key, or null.
    void* Find(int32_t key) const;

    size_t GetCount() const { return m_count; }
    size_t GetBucketCount() const { return m_buckets.size(); }

    // fn(key, value) for every entry, bucket by bucket, each chain from its
    // head.
    template <class Fn>
    void ForEach(Fn&& fn) const
    {
        for (const Entry* head : m_buckets)
            for (const Entry* entry = head; entry; entry = entry->next)
                fn(entry->key, entry->value);
    }

private:
    struct Entry {
        int32_t key;
        void* value;
        Entry* next;
    };

    Entry* FindEntry(int32_t key) const;
    bool Rebuild(size_t bucketCount);
    void Clear();

    std::vector<Entry*> m_buckets;
    size_t m_count = 0;
};
