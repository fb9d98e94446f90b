// The process-wide map from element handles to nodes, through which
// scripts and the window find nodes, and the spin lock that guards it.
// Both are exported as data: the script API module inserts and looks up
// entries itself, always inside the lock, and does nothing else while it
// holds it.
//
// The map is three words (buckets, count, bucket count), 5 buckets to
// start; a key's bucket is the key as unsigned modulo the bucket count.
// Insertion puts the entry at the head of its bucket, refuses a present
// key and grows to count + buckets when the count passes the buckets;
// removal shrinks to the count, never below 5, when the count falls below
// a quarter of the buckets.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <atomic>
#include <cstdint>

namespace lumrt {

class Cy_SGNode;

struct Cy_ElementHandleEntry
{
    uint32_t hash;
    Cy_ElementHandleEntry* next;
    int32_t key;
    Cy_SGNode* node;
};

struct LUMRT_API Cy_ElementHandleMap
{
    static constexpr uint32_t kMinBuckets = 5;

    Cy_ElementHandleEntry** buckets = nullptr;
    uint32_t count = 0;
    uint32_t bucketCount = kMinBuckets;

    // 1 inserted, 0 the key is present, -1 no memory.
    int Insert(int32_t key, Cy_SGNode* node);
    Cy_SGNode* Lookup(int32_t key) const;
    // 1 removed, 0 absent (nothing changes).
    int Remove(int32_t key);
    void Clear();

private:
    bool Rehash(uint32_t buckets);
};

class LUMRT_API Cy_ElementHandleManager {
public:
    static Cy_ElementHandleMap s_ElementHandleMap;
    static std::atomic<int32_t> s_ElementHandleLock;

    // The spin lock: exchange 0 for 1, yielding while it fails.
    static void Lock();
    static void Unlock();

    // Each takes and releases the lock around the one map call.
    static int Register(int32_t handle, Cy_SGNode* node);
    static Cy_SGNode* FindNode(int32_t handle);
    static int RemoveHandle(int32_t handle);
};

}  // namespace lumrt
