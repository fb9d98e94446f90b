// The element handle map and its spin lock.
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"

#include "lummem/CyMem.h"

#include <cstring>
#include <sched.h>

namespace lumrt {

Cy_ElementHandleMap Cy_ElementHandleManager::s_ElementHandleMap;
std::atomic<int32_t> Cy_ElementHandleManager::s_ElementHandleLock{0};

bool Cy_ElementHandleMap::Rehash(uint32_t wanted)
{
    if (wanted < kMinBuckets)
        wanted = kMinBuckets;
    auto** fresh = static_cast<Cy_ElementHandleEntry**>(CyMemAlloc(sizeof(Cy_ElementHandleEntry*) * wanted));
    if (!fresh)
        return false;
    std::memset(fresh, 0, sizeof(Cy_ElementHandleEntry*) * wanted);
    for (uint32_t b = 0; buckets && b < bucketCount; ++b) {
        for (Cy_ElementHandleEntry* e = buckets[b]; e;) {
            Cy_ElementHandleEntry* next = e->next;
            const uint32_t slot = e->hash % wanted;
            e->next = fresh[slot];
            fresh[slot] = e;
            e = next;
        }
    }
    CyMemFree(buckets);
    buckets = fresh;
    bucketCount = wanted;
    return true;
}

int Cy_ElementHandleMap::Insert(int32_t key, Cy_SGNode* node)
{
    if (!buckets && !Rehash(bucketCount))
        return -1;
    if (Lookup(key))
        return 0;
    auto* entry = static_cast<Cy_ElementHandleEntry*>(CyMemAlloc(sizeof(Cy_ElementHandleEntry)));
    if (!entry)
        return -1;
    const uint32_t hash = static_cast<uint32_t>(key);
    *entry = {hash, buckets[hash % bucketCount], key, node};
    buckets[hash % bucketCount] = entry;
    ++count;
    // A failed growth leaves longer chains, never a lost entry.
    if (count > bucketCount)
        Rehash(count + bucketCount);
    return 1;
}

Cy_SGNode* Cy_ElementHandleMap::Lookup(int32_t key) const
{
    if (!buckets)
        return nullptr;
    for (Cy_ElementHandleEntry* e = buckets[static_cast<uint32_t>(key) % bucketCount]; e; e = e->next) {
        if (e->key == key)
            return e->node;
    }
    return nullptr;
}

int Cy_ElementHandleMap::Remove(int32_t key)
{
    if (!buckets)
        return 0;
    for (Cy_ElementHandleEntry** link = &buckets[static_cast<uint32_t>(key) % bucketCount]; *link;
         link = &(*link)->next) {
        if ((*link)->key != key)
            continue;
        Cy_ElementHandleEntry* gone = *link;
        *link = gone->next;
        CyMemFree(gone);
        --count;
        if (count < bucketCount / 4 && bucketCount > kMinBuckets)
            Rehash(count);
        return 1;
    }
    return 0;
}

void Cy_ElementHandleMap::Clear()
{
    for (uint32_t b = 0; buckets && b < bucketCount; ++b) {
        for (Cy_ElementHandleEntry* e = buckets[b]; e;) {
            Cy_ElementHandleEntry* next = e->next;
            CyMemFree(e);
            e = next;
        }
    }
    CyMemFree(buckets);
    buckets = nullptr;
    count = 0;
    bucketCount = kMinBuckets;
}

void Cy_ElementHandleManager::Lock()
{
    int32_t expected = 0;
    while (!s_ElementHandleLock.compare_exchange_weak(expected, 1, std::memory_order_acquire)) {
        expected = 0;
        sched_yield();
    }
}

void Cy_ElementHandleManager::Unlock()
{
    s_ElementHandleLock.store(0, std::memory_order_release);
}

int Cy_ElementHandleManager::Register(int32_t handle, Cy_SGNode* node)
{
    Lock();
    const int result = s_ElementHandleMap.Insert(handle, node);
    Unlock();
    return result;
}

Cy_SGNode* Cy_ElementHandleManager::FindNode(int32_t handle)
{
    Lock();
    Cy_SGNode* node = s_ElementHandleMap.Lookup(handle);
    Unlock();
    return node;
}

int Cy_ElementHandleManager::RemoveHandle(int32_t handle)
{
    Lock();
    const int result = s_ElementHandleMap.Remove(handle);
    Unlock();
    return result;
}

}  // namespace lumrt
