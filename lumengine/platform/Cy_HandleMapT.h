// The runtime's chained hash maps: Cy_HashMapT over a key kind, with
// Cy_HandleMapT (int32 keys, the key is its own hash) and the text-keyed
// form the event tables use (djb2 over the UTF-16 units).
//
// Both share one growth rule: after an insertion that leaves more entries
// than buckets the table is rebuilt to entries + buckets; after a removal
// that leaves fewer entries than a quarter of the buckets (integer quarter)
// it is rebuilt to the entry count. No rebuild goes below five buckets.
// The bucket array is made on the first insertion. Entries and the bucket
// array come from CyMemAlloc, so the map may be torn down by any library.
#pragma once

#include "lummem/CyMem.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>
#include <new>
#include <utility>

namespace lumrt {

// djb2 over UTF-16 code units: 5381, then h * 33 + unit. An empty text
// gives 5381, a null one 0.
inline uint32_t CyHashText(const char16_t* text, int32_t length)
{
    if (!text)
        return 0;
    uint32_t h = 5381;
    for (int32_t i = 0; i < length; ++i)
        h = h * 33u + static_cast<uint16_t>(text[i]);
    return h;
}

inline uint32_t CyHashText(const Cy_XString& text)
{
    return CyHashText(text.GetString(), text.GetLength());
}

struct Cy_IntKeyTraits {
    using Key = int32_t;
    static uint32_t Hash(int32_t key) { return static_cast<uint32_t>(key); }
    static bool Equal(int32_t a, int32_t b) { return a == b; }
};

// Text keys compare case-sensitively, unit by unit.
struct Cy_TextKeyTraits {
    using Key = Cy_XString;
    static uint32_t Hash(const Cy_XString& key) { return CyHashText(key); }
    static bool Equal(const Cy_XString& a, const Cy_XString& b)
    {
        if (a.GetLength() != b.GetLength())
            return false;
        const char16_t* x = a.GetString();
        const char16_t* y = b.GetString();
        for (int32_t i = 0; i < a.GetLength(); ++i)
            if (x[i] != y[i])
                return false;
        return true;
    }
};

// What the chained tables share; an entry type E has hash, next and key.
namespace hashchain {

// A bucket array of count empty chains, or null when memory is out.
template <typename E>
E** NewBuckets(int32_t count)
{
    auto* buckets = static_cast<E**>(CyMemAlloc(sizeof(E*) * static_cast<size_t>(count)));
    if (buckets)
        for (int32_t i = 0; i < count; ++i)
            buckets[i] = nullptr;
    return buckets;
}

template <typename Traits, typename E>
E* Find(E* const* buckets, int32_t count, const typename Traits::Key& key, uint32_t hash)
{
    if (!buckets)
        return nullptr;
    for (E* entry = buckets[hash % static_cast<uint32_t>(count)]; entry; entry = entry->next)
        if (entry->hash == hash && Traits::Equal(entry->key, key))
            return entry;
    return nullptr;
}

template <typename E>
void Free(E* entry)
{
    entry->~E();
    CyMemFree(entry);
}

}  // namespace hashchain

template <typename Traits, typename V>
class Cy_HashMapT {
public:
    using Key = typename Traits::Key;
    static constexpr int32_t kMinBuckets = 5;

    struct Entry {
        uint32_t hash;
        Entry* next;
        Key key;
        V value;
    };

    Cy_HashMapT() = default;
    ~Cy_HashMapT() { Clear(); }
    Cy_HashMapT(const Cy_HashMapT&) = delete;
    Cy_HashMapT& operator=(const Cy_HashMapT&) = delete;

    // Puts key at the head of its bucket; false when it is already there
    // (the first value stays) or memory is out.
    bool Insert(const Key& key, V value)
    {
        const uint32_t hash = Traits::Hash(key);
        if (Find(key, hash))
            return false;
        if (!m_buckets && !Rebuild(m_bucketCount))
            return false;
        void* block = CyMemAlloc(sizeof(Entry));
        if (!block)
            return false;
        const uint32_t slot = hash % static_cast<uint32_t>(m_bucketCount);
        m_buckets[slot] = new (block) Entry{hash, m_buckets[slot], key, std::move(value)};
        ++m_count;
        if (m_count > m_bucketCount)
            Rebuild(m_count + m_bucketCount);
        return true;
    }

    // Unlinks and frees the entry; false (nothing changed) when absent.
    bool Remove(const Key& key)
    {
        if (!m_buckets)
            return false;
        const uint32_t hash = Traits::Hash(key);
        Entry** link = &m_buckets[hash % static_cast<uint32_t>(m_bucketCount)];
        for (; *link; link = &(*link)->next) {
            Entry* entry = *link;
            if (entry->hash != hash || !Traits::Equal(entry->key, key))
                continue;
            *link = entry->next;
            Free(entry);
            --m_count;
            if (m_count < m_bucketCount / 4)
                Rebuild(m_count);
            return true;
        }
        return false;
    }

    // The stored value, or null.
    V* Lookup(const Key& key)
    {
        Entry* entry = Find(key, Traits::Hash(key));
        return entry ? &entry->value : nullptr;
    }

    // Frees every entry and the bucket array; five buckets again. The map
    // is empty before the first value goes: a value whose end looks its
    // own key up or removes it (a window held only by the window map)
    // finds nothing there.
    void Clear()
    {
        Entry** buckets = m_buckets;
        const int32_t bucketCount = m_bucketCount;
        m_buckets = nullptr;
        m_count = 0;
        m_bucketCount = kMinBuckets;
        if (!buckets)
            return;
        for (int32_t i = 0; i < bucketCount; ++i)
            for (Entry* entry = buckets[i]; entry;) {
                Entry* next = entry->next;
                Free(entry);
                entry = next;
            }
        CyMemFree(buckets);
    }

    // Calls fn(key, value) for every entry, bucket by bucket.
    template <typename Fn>
    void ForEach(Fn fn)
    {
        if (!m_buckets)
            return;
        for (int32_t i = 0; i < m_bucketCount; ++i)
            for (Entry* entry = m_buckets[i]; entry; entry = entry->next)
                fn(entry->key, entry->value);
    }

    int32_t Count() const { return m_count; }
    int32_t BucketCount() const { return m_bucketCount; }

private:
    Entry* Find(const Key& key, uint32_t hash) const
    {
        return hashchain::Find<Traits>(m_buckets, m_bucketCount, key, hash);
    }

    // Redistributes every entry over `wanted` buckets (at least five). When
    // no array can be had the old one stays: the map is only slower.
    bool Rebuild(int32_t wanted)
    {
        if (wanted < kMinBuckets)
            wanted = kMinBuckets;
        Entry** buckets = hashchain::NewBuckets<Entry>(wanted);
        if (!buckets)
            return m_buckets != nullptr;
        if (m_buckets) {
            for (int32_t i = 0; i < m_bucketCount; ++i)
                for (Entry* entry = m_buckets[i]; entry;) {
                    Entry* next = entry->next;
                    const uint32_t slot = entry->hash % static_cast<uint32_t>(wanted);
                    entry->next = buckets[slot];
                    buckets[slot] = entry;
                    entry = next;
                }
            CyMemFree(m_buckets);
        }
        m_buckets = buckets;
        m_bucketCount = wanted;
        return true;
    }

    static void Free(Entry* entry) { hashchain::Free(entry); }

    Entry** m_buckets = nullptr;
    int32_t m_count = 0;
    int32_t m_bucketCount = kMinBuckets;
};

// The int32-keyed map: the element handle map, pending loads, the window
// handle map and the timer tables are instances.
template <typename V>
using Cy_HandleMapT = Cy_HashMapT<Cy_IntKeyTraits, V>;

// The text-keyed chained map (event tables).
template <typename V>
using Cy_TextMapT = Cy_HashMapT<Cy_TextKeyTraits, V>;

}  // namespace lumrt
