// Cy_IntHashTable: chained buckets over Thomas Wang's integer hash.
#include "lumdevice/Core/Cy_IntHashTable.h"

#include <new>

Cy_IntHashTable::~Cy_IntHashTable()
{
    Clear();
}

uint32_t Cy_IntHashTable::Hash(uint32_t key)
{
    key += ~(key << 15);
    key ^= (key >> 10);
    key += (key << 3);
    key ^= (key >> 6);
    key += ~(key << 11);
    key ^= (key >> 16);
    return key;
}

Cy_IntHashTable::Entry* Cy_IntHashTable::FindEntry(int32_t key) const
{
    if (m_buckets.empty())
        return nullptr;
    for (Entry* entry = m_buckets[Hash(uint32_t(key)) % m_buckets.size()]; entry; entry = entry->next)
        if (entry->key == key)
            return entry;
    return nullptr;
}

void* Cy_IntHashTable::Find(int32_t key) const
{
    const Entry* entry = FindEntry(key);
    return entry ? entry->value : nullptr;
}

bool Cy_IntHashTable::Insert(int32_t key, void* value)
{
    if (Entry* entry = FindEntry(key)) {
        entry->value = value;
        return true;
    }
    if (m_buckets.empty() && !Rebuild(kInitialBuckets))
        return false;
    Entry* entry = new (std::nothrow) Entry{key, value, nullptr};
    if (!entry)
        return false;
    Entry*& head = m_buckets[Hash(uint32_t(key)) % m_buckets.size()];
    entry->next = head;
    head = entry;
    ++m_count;
    // A failed growth keeps the table as it is: longer chains, same answers.
    if (m_count > m_buckets.size())
        (void)Rebuild(m_count + m_buckets.size());
    return true;
}

// Moves every entry into bucketCount new buckets; the chains are walked
// from their heads and each entry pushed onto its new chain's head.
bool Cy_IntHashTable::Rebuild(size_t bucketCount)
{
    std::vector<Entry*> buckets;
    try {
        buckets.assign(bucketCount, nullptr);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (Entry* head : m_buckets) {
        while (head) {
            Entry* next = head->next;
            Entry*& into = buckets[Hash(uint32_t(head->key)) % bucketCount];
            head->next = into;
            into = head;
            head = next;
        }
    }
    m_buckets.swap(buckets);
    return true;
}

void Cy_IntHashTable::Clear()
{
    for (Entry* head : m_buckets) {
        while (head) {
            Entry* next = head->next;
            delete head;
            head = next;
        }
    }
    m_buckets.clear();
    m_count = 0;
}
