// The command records' thread caches and their depot. Free records are
// kept by address in arrays, never linked through themselves: the thread
// that frees a record writes nothing into it, and the thread that takes
// records knows the next few it will hand out, so it fetches them for
// writing a few calls ahead. A record most likely last lived on another
// thread, and its lines take that long to come over.
#include "lumengine/graphics/prerender/Cy_CommandPool.h"

#include "lummem/CyMem.h"

#include <cpuid.h>

#include <cstdint>
#include <cstring>
#include <mutex>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUM_POOL_POISON 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUM_POOL_POISON 1
#endif
#ifdef LUM_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace lumrt {

namespace {

constexpr size_t kStep = 16;
// Size classes of 16 bytes up to 256: every command of the runtime fits.
constexpr uint32_t kClasses = 16;
// Records traded at once, and the most a thread keeps of a class before it
// hands a batch on.
constexpr int32_t kBatch = 64;
constexpr int32_t kKeep = 2 * kBatch;
// Batches the depot keeps of a class; beyond them a batch goes to the heap.
constexpr int32_t kDepotBatches = 256;
// How many records ahead of its use a record is fetched.
constexpr int32_t kAhead = 4;

size_t ClassBytes(uint32_t c)
{
    return (c + 1) * kStep;
}

// A free record is off limits to the sanitizer as a whole.
void Poison(void* record, uint32_t c)
{
#ifdef LUM_POOL_POISON
    ASAN_POISON_MEMORY_REGION(record, ClassBytes(c));
#else
    (void)record;
    (void)c;
#endif
}

void Unpoison(void* record, uint32_t c)
{
#ifdef LUM_POOL_POISON
    ASAN_UNPOISON_MEMORY_REGION(record, ClassBytes(c));
#else
    (void)record;
    (void)c;
#endif
}

void FreeRecords(void* const* records, int32_t count, uint32_t c)
{
    for (int32_t i = 0; i < count; ++i) {
        Unpoison(records[i], c);
        CyMemFree(records[i]);
    }
}

// A record the thread will write soon, asked for with the intent to write
// where the processor has that prefetch (0F 0D /1): a read prefetch would
// leave the line shared with the thread that freed it, and the write would
// still wait for the other copy to go. The choice is made once.
void PrefetchLinesForWrite(const char* block, size_t bytes)
{
#if defined(__x86_64__)
    for (size_t at = 0; at < bytes; at += 64)
        asm volatile("prefetchw %0" : : "m"(block[at]));
    asm volatile("prefetchw %0" : : "m"(block[bytes - 1]));
#else
    for (size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(block + at, 1);
    __builtin_prefetch(block + bytes - 1, 1);
#endif
}

void PrefetchLinesForRead(const char* block, size_t bytes)
{
    for (size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(block + at, 0);
    __builtin_prefetch(block + bytes - 1, 0);
}

bool HasWritePrefetch()
{
#if defined(__x86_64__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx))
        return false;
    return (ecx & (1u << 8)) != 0;
#else
    return true;
#endif
}

// Asked once as the library loads, so the allocation's fast path reads a
// plain flag.
const bool s_hasWritePrefetch = HasWritePrefetch();

inline void PrefetchForWrite(const void* block, size_t bytes)
{
    if (s_hasWritePrefetch)
        PrefetchLinesForWrite(static_cast<const char*>(block), bytes);
    else
        PrefetchLinesForRead(static_cast<const char*>(block), bytes);
}

// The depot keeps each class's batches end to end on one shelf of its
// own, made the first time a batch of the class comes in, so a batch
// changes hands by two copies under the lock and no heap block of its
// own (a block per batch made and freed on different threads was felt).
struct Depot {
    std::mutex lock;
    void** shelves[kClasses] = {};
    int32_t counts[kClasses] = {};  // records on the shelf
};

constexpr int32_t kShelfRecords = kDepotBatches * kBatch;

Depot& TheDepot()
{
    // Never destroyed: records may still come back at process exit.
    static Depot* depot = new Depot;
    return *depot;
}

// Fills records with a batch of class c; false when the depot has none.
bool TakeBatch(uint32_t c, void** records)
{
    Depot& d = TheDepot();
    std::lock_guard<std::mutex> hold(d.lock);
    if (d.counts[c] < kBatch)
        return false;
    d.counts[c] -= kBatch;
    std::memcpy(records, d.shelves[c] + d.counts[c], kBatch * sizeof(void*));
    return true;
}

// The records go to the heap when the shelf is full or cannot be made.
void GiveBatch(uint32_t c, void* const* records)
{
    {
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> hold(d.lock);
        if (!d.shelves[c])
            d.shelves[c] = static_cast<void**>(CyMemAlloc(kShelfRecords * sizeof(void*)));
        if (d.shelves[c] && d.counts[c] + kBatch <= kShelfRecords) {
            std::memcpy(d.shelves[c] + d.counts[c], records, kBatch * sizeof(void*));
            d.counts[c] += kBatch;
            return;
        }
    }
    FreeRecords(records, kBatch, c);
}

// A thread's free records: constant-initialised and trivially destroyed,
// so it can be read at any point of the thread's life; state says whether
// the thread is past the point where it gave its records back. The newest
// record of a class is the last of its array.
enum : int32_t { kFresh, kLive, kEnded };

struct Cache {
    void* records[kClasses][kKeep];
    int32_t counts[kClasses];
    int32_t state;
};

thread_local Cache t_cache{};

// Its destructor runs as the thread ends and hands the records back.
struct Returner {
    ~Returner()
    {
        t_cache.state = kEnded;
        for (uint32_t c = 0; c < kClasses; ++c) {
            FreeRecords(t_cache.records[c], t_cache.counts[c], c);
            t_cache.counts[c] = 0;
        }
    }
    void Arm() {}
};

thread_local Returner t_returner;

// The calling thread's cache, or null once the thread is ending.
Cache* Usable(Cache* cache)
{
    if (cache->state == kLive)
        return cache;
    if (cache->state == kEnded)
        return nullptr;
    t_returner.Arm();
    cache->state = kLive;
    return cache;
}

uint32_t ClassOf(size_t size)
{
    return static_cast<uint32_t>(size ? (size - 1) / kStep : 0);
}

}  // namespace

namespace {

// An empty cache of class c: a batch from the depot, else a heap block.
__attribute__((noinline)) void* AllocRefilling(Cache* cache, uint32_t c)
{
    int32_t& count = cache->counts[c];
    void** records = cache->records[c];
    if (count == 0) {
        if (TakeBatch(c, records)) {
            count = kBatch;
            for (int32_t i = 1; i <= kAhead; ++i)
                PrefetchForWrite(records[count - i], ClassBytes(c));
        }
    }
    if (count > 0) {
        void* record = records[--count];
        Unpoison(record, c);
        return record;
    }
    return CyMemAlloc(ClassBytes(c));
}

}  // namespace

void* CyCommandPoolAlloc(size_t size) noexcept
{
    const uint32_t c = ClassOf(size);
    if (c >= kClasses)
        return CyMemAlloc(size);
    Cache* cache = Usable(&t_cache);
    if (!cache)
        return CyMemAlloc(ClassBytes(c));
    // The common case: records to spare, the one kAhead below fetched now.
    int32_t count = cache->counts[c];
    if (count <= kAhead)
        return AllocRefilling(cache, c);
    void** records = cache->records[c];
    void* record = records[--count];
    cache->counts[c] = count;
    PrefetchForWrite(records[count - kAhead], ClassBytes(c));
    Unpoison(record, c);
    return record;
}

void CyCommandPoolFree(void* block, size_t size) noexcept
{
    if (!block)
        return;
    const uint32_t c = ClassOf(size);
    Cache* cache = c < kClasses ? Usable(&t_cache) : nullptr;
    if (!cache) {
        CyMemFree(block);
        return;
    }
    int32_t& count = cache->counts[c];
    void** records = cache->records[c];
    if (count == kKeep) {
        // Hand the newest batch on; the rest stays for this thread's own use.
        count -= kBatch;
        GiveBatch(c, records + count);
    }
    Poison(block, c);
    records[count++] = block;
}

}  // namespace lumrt
