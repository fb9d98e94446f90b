// The runtime's ordered map: a text-keyed hash array. Entries sit in an
// array in insertion order and are also chained by bucket, so a lookup is
// a hash away and a walk gives the order things were added in (the module
// array frees modules first-loaded first; the domain cache shows hosts as
// they were resolved).
//
// Keys hash by djb2 over their UTF-16 units and compare case-sensitively.
// A new table has five buckets; when the entries exceed twice the buckets
// the chains are rebuilt over buckets + entries. Removing an entry keeps
// the others in their order.
#pragma once

#include "lumengine/platform/Cy_HandleMapT.h"

namespace lumrt {

template <typename V>
class Cy_StringHashArrayT {
public:
    static constexpr int32_t kMinBuckets = 5;

    struct Entry {
        uint32_t hash;
        int32_t index;
        Entry* next;
        Cy_XString key;
        V value;
    };

    Cy_StringHashArrayT() = default;
    ~Cy_StringHashArrayT() { Clear(); }
    Cy_StringHashArrayT(const Cy_StringHashArrayT&) = delete;
    Cy_StringHashArrayT& operator=(const Cy_StringHashArrayT&) = delete;

    // Appends key with value; false when the key is present (nothing
    // changes) or memory is out.
    bool Add(const Cy_XString& key, V value)
    {
        const uint32_t hash = CyHashText(key);
        if (Find(key, hash))
            return false;
        if (!m_buckets && !Rebuild(m_bucketCount))
            return false;
        if (m_count == m_capacity && !Grow())
            return false;
        void* block = CyMemAlloc(sizeof(Entry));
        if (!block)
            return false;
        const uint32_t slot = hash % static_cast<uint32_t>(m_bucketCount);
        Entry* entry = new (block) Entry{hash, m_count, m_buckets[slot], key, std::move(value)};
        m_buckets[slot] = entry;
        m_order[m_count++] = entry;
        if (m_count > 2 * m_bucketCount)
            Rebuild(m_bucketCount + m_count);
        return true;
    }

    // Removes the key's entry, the rest keeping their order; false when
    // absent.
    bool Remove(const Cy_XString& key)
    {
        const uint32_t hash = CyHashText(key);
        Entry* entry = Find(key, hash);
        if (!entry)
            return false;
        Entry** link = &m_buckets[hash % static_cast<uint32_t>(m_bucketCount)];
        while (*link != entry)
            link = &(*link)->next;
        *link = entry->next;
        for (int32_t i = entry->index + 1; i < m_count; ++i) {
            m_order[i - 1] = m_order[i];
            m_order[i - 1]->index = i - 1;
        }
        --m_count;
        Free(entry);
        return true;
    }

    V* Lookup(const Cy_XString& key)
    {
        Entry* entry = Find(key, CyHashText(key));
        return entry ? &entry->value : nullptr;
    }
    // The index of key in insertion order, or -1.
    int32_t IndexOf(const Cy_XString& key) const
    {
        Entry* entry = Find(key, CyHashText(key));
        return entry ? entry->index : -1;
    }

    int32_t Count() const { return m_count; }
    int32_t BucketCount() const { return m_bucketCount; }
    const Cy_XString& KeyAt(int32_t i) const { return m_order[i]->key; }
    V& ValueAt(int32_t i) { return m_order[i]->value; }

    // Frees every entry, first added first, and both tables.
    void Clear()
    {
        for (int32_t i = 0; i < m_count; ++i)
            Free(m_order[i]);
        CyMemFree(m_order);
        CyMemFree(m_buckets);
        m_order = nullptr;
        m_buckets = nullptr;
        m_count = m_capacity = 0;
        m_bucketCount = kMinBuckets;
    }

private:
    Entry* Find(const Cy_XString& key, uint32_t hash) const
    {
        return hashchain::Find<Cy_TextKeyTraits>(m_buckets, m_bucketCount, key, hash);
    }

    bool Grow()
    {
        const int32_t capacity = m_capacity ? m_capacity * 2 : 8;
        void* order = CyMemRealloc(m_order, sizeof(Entry*) * static_cast<size_t>(capacity));
        if (!order)
            return false;
        m_order = static_cast<Entry**>(order);
        m_capacity = capacity;
        return true;
    }

    bool Rebuild(int32_t wanted)
    {
        if (wanted < kMinBuckets)
            wanted = kMinBuckets;
        Entry** buckets = hashchain::NewBuckets<Entry>(wanted);
        if (!buckets)
            return m_buckets != nullptr;
        // Chains are rebuilt from the order array, so each bucket lists
        // its entries newest first, as insertion leaves them.
        for (int32_t i = 0; i < m_count; ++i) {
            Entry* e = m_order[i];
            const uint32_t slot = e->hash % static_cast<uint32_t>(wanted);
            e->next = buckets[slot];
            buckets[slot] = e;
        }
        CyMemFree(m_buckets);
        m_buckets = buckets;
        m_bucketCount = wanted;
        return true;
    }

    static void Free(Entry* entry) { hashchain::Free(entry); }

    Entry** m_order = nullptr;
    Entry** m_buckets = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_bucketCount = kMinBuckets;
};

}  // namespace lumrt
