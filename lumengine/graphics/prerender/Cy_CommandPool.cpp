// The command records' thread caches and their depot. A free record is
// linked through its own first word.
#include "lumengine/graphics/prerender/Cy_CommandPool.h"

#include "lummem/CyMem.h"

#include <cpuid.h>

#include <cstdint>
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

struct Free {
    Free* next;
};

size_t ClassBytes(uint32_t c)
{
    return (c + 1) * kStep;
}

// A free record's contents past its link are off limits to the sanitizer.
void Poison(Free* f, uint32_t c)
{
#ifdef LUM_POOL_POISON
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(f) + sizeof(Free), ClassBytes(c) - sizeof(Free));
#else
    (void)f;
    (void)c;
#endif
}

void Unpoison(Free* f, uint32_t c)
{
#ifdef LUM_POOL_POISON
    ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<char*>(f) + sizeof(Free), ClassBytes(c) - sizeof(Free));
#else
    (void)f;
    (void)c;
#endif
}

void FreeChain(Free* chain, uint32_t c)
{
    while (chain) {
        Free* next = chain->next;
        Unpoison(chain, c);
        CyMemFree(chain);
        chain = next;
    }
}

// Full batches of kBatch records each.
struct Depot {
    std::mutex lock;
    Free* batches[kClasses][kDepotBatches] = {};
    int32_t counts[kClasses] = {};
};

Depot& TheDepot()
{
    // Never destroyed: records may still come back at process exit.
    static Depot* depot = new Depot;
    return *depot;
}

Free* TakeBatch(uint32_t c)
{
    Depot& d = TheDepot();
    std::lock_guard<std::mutex> hold(d.lock);
    return d.counts[c] > 0 ? d.batches[c][--d.counts[c]] : nullptr;
}

void GiveBatch(uint32_t c, Free* batch)
{
    Depot& d = TheDepot();
    {
        std::lock_guard<std::mutex> hold(d.lock);
        if (d.counts[c] < kDepotBatches) {
            d.batches[c][d.counts[c]++] = batch;
            return;
        }
    }
    FreeChain(batch, c);
}

// A thread's free records: constant-initialised and trivially destroyed,
// so it can be read at any point of the thread's life; state says whether
// the thread is past the point where it gave its records back.
enum : int32_t { kFresh, kLive, kEnded };

struct Cache {
    Free* heads[kClasses];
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
            FreeChain(t_cache.heads[c], c);
            t_cache.heads[c] = nullptr;
            t_cache.counts[c] = 0;
        }
    }
    void Arm() {}
};

thread_local Returner t_returner;

bool Usable()
{
    if (t_cache.state == kLive)
        return true;
    if (t_cache.state == kEnded)
        return false;
    t_returner.Arm();
    t_cache.state = kLive;
    return true;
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
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx))
        return false;
    return (ecx & (1u << 8)) != 0;
}

void PrefetchForWrite(const void* block, size_t bytes)
{
    static const bool s_write = HasWritePrefetch();
    if (s_write)
        PrefetchLinesForWrite(static_cast<const char*>(block), bytes);
    else
        PrefetchLinesForRead(static_cast<const char*>(block), bytes);
}

uint32_t ClassOf(size_t size)
{
    return static_cast<uint32_t>(size ? (size - 1) / kStep : 0);
}

}  // namespace

void* CyCommandPoolAlloc(size_t size) noexcept
{
    const uint32_t c = ClassOf(size);
    if (c >= kClasses)
        return CyMemAlloc(size);
    if (Usable()) {
        if (!t_cache.heads[c]) {
            t_cache.heads[c] = TakeBatch(c);
            t_cache.counts[c] = t_cache.heads[c] ? kBatch : 0;
        }
        if (Free* f = t_cache.heads[c]) {
            t_cache.heads[c] = f->next;
            // The next record most likely last lived on another thread:
            // every line of it is asked for now, a call ahead of its use,
            // so that the writes of the next command do not wait for them.
            if (f->next)
                PrefetchForWrite(f->next, ClassBytes(c));
            --t_cache.counts[c];
            Unpoison(f, c);
            return f;
        }
    }
    return CyMemAlloc(ClassBytes(c));
}

void CyCommandPoolFree(void* block, size_t size) noexcept
{
    if (!block)
        return;
    const uint32_t c = ClassOf(size);
    if (c >= kClasses || !Usable()) {
        CyMemFree(block);
        return;
    }
    auto* f = static_cast<Free*>(block);
    f->next = t_cache.heads[c];
    Poison(f, c);
    t_cache.heads[c] = f;
    if (++t_cache.counts[c] < kKeep)
        return;
    // Hand the newest batch on; the rest stays for this thread's own use.
    Free* batch = f;
    Free* last = batch;
    for (int32_t i = 1; i < kBatch; ++i)
        last = last->next;
    t_cache.heads[c] = last->next;
    last->next = nullptr;
    t_cache.counts[c] -= kBatch;
    GiveBatch(c, batch);
}

}  // namespace lumrt
