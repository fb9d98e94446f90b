// Cy_BlockCache: small freed object blocks kept by one thread for its next
// objects of the same size class, in front of the memory pool.
//
// Script code makes and drops many objects of a few sizes (plain objects,
// their member lists); the pool's general allocator spends more on each than
// the object's own set-up. Rules:
//   1. A size class is 16 bytes wide and holds ClassBytes(n) usable bytes,
//      the room the pool gives a request of n bytes anyway, so a block taken
//      from the pool for a class costs no more memory than one of n bytes.
//   2. Only classes of at most kMaxClassBytes are kept. Allocate gives a
//      request in such a class ClassBytes(n) bytes, a larger one n bytes; so
//      a block freed as n bytes that fits a kept class always holds that
//      class's room, even when it was made for a larger request.
//   3. At most kMaxKeptBytes are kept; further blocks go back to the pool.
//   4. A cache lives with its thread: blocks freed on a thread go to that
//      thread's cache, whichever thread made them. Drain returns them all.
// Under AddressSanitizer kept blocks are poisoned until handed out again.
#pragma once

#include "lummempool/CyMemPool.h"

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CY_BLOCK_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define CY_BLOCK_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define CY_BLOCK_POISON(block, size) ((void)(block), (void)(size))
#define CY_BLOCK_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace lum {

class BlockCache {
public:
    static constexpr size_t kMaxClassBytes = 504;
    static constexpr size_t kMaxKeptBytes = size_t(1) << 20;

    // Rule 1: the class of a request and the room its blocks hold.
    static constexpr size_t ClassOf(size_t size) { return (size + 8 + 15) / 16; }
    static constexpr size_t ClassBytes(size_t size) { return ClassOf(size) * 16 - 8; }
    static constexpr bool IsKept(size_t size) { return ClassBytes(size) <= kMaxClassBytes; }
    // Rule 2: what to ask the pool for when no block is kept.
    static constexpr size_t AllocationBytes(size_t size) { return IsKept(size) ? ClassBytes(size) : size; }

    // A kept block of the class of size, or null.
    void* Take(size_t size)
    {
        if (!IsKept(size))
            return nullptr;
        const size_t kind = ClassOf(size);
        Kept* block = m_heads[kind];
        if (!block)
            return nullptr;
        CY_BLOCK_UNPOISON(block, ClassBytes(size));
        m_heads[kind] = block->next;
        m_keptBytes -= ClassBytes(size);
        return block;
    }

    // Keeps a block freed as size bytes (rule 2 says it holds the class's
    // room); false when it must go back to the pool instead.
    bool Keep(void* block, size_t size)
    {
        if (!block || !IsKept(size) || m_closed || m_keptBytes + ClassBytes(size) > kMaxKeptBytes)
            return false;
        const size_t kind = ClassOf(size);
        Kept* kept = static_cast<Kept*>(block);
        kept->next = m_heads[kind];
        m_heads[kind] = kept;
        m_keptBytes += ClassBytes(size);
        CY_BLOCK_POISON(block, ClassBytes(size));
        return true;
    }

    // Hands every kept block to release(block) and keeps none from now on
    // when close is set (a thread that is ending).
    template <class RELEASE>
    void Drain(RELEASE&& release, bool close)
    {
        for (size_t kind = 0; kind < kClasses; ++kind) {
            while (Kept* block = m_heads[kind]) {
                CY_BLOCK_UNPOISON(block, kind * 16 - 8);
                m_heads[kind] = block->next;
                release(block);
            }
        }
        m_keptBytes = 0;
        m_closed = m_closed || close;
    }

    size_t GetKeptBytes() const { return m_keptBytes; }

    // Set once the thread has arranged for Drain at its end.
    bool m_armed = false;

private:
    struct Kept {
        Kept* next;
    };
    static constexpr size_t kClasses = kMaxClassBytes / 16 + 2;
    friend struct BlockCacheChecks;

    Kept* m_heads[kClasses] = {};
    size_t m_keptBytes = 0;
    bool m_closed = false;
};

// The calling thread's cache (Cy_Object.cpp), and what Cy_CachedStorage
// does with it, for callers that take and give back blocks of a size they
// know at once.
extern constinit thread_local BlockCache t_blocks;
// Arranges for the thread's cache to be drained when the thread ends.
void ArmBlockCacheEnd(BlockCache& cache);

// A block of at least size bytes: a kept one of its class, else one from
// the pool; null when the pool is exhausted.
inline void* AllocateCached(size_t size) noexcept
{
    void* block = t_blocks.Take(size);
    if (!block)
        block = CyMemAlloc(BlockCache::AllocationBytes(size));
    // The class's room past the object is not the object's: the address
    // checks still see a write past its end.
    if (block)
        CY_BLOCK_POISON(static_cast<char*>(block) + size, BlockCache::AllocationBytes(size) - size);
    return block;
}

// Gives back a block from AllocateCached(size).
inline void FreeCached(void* block, size_t size) noexcept
{
    if (!block)
        return;
    BlockCache& cache = t_blocks;
    if (!cache.Keep(block, size)) {
        CyMemFree(block);
        return;
    }
    if (!cache.m_armed)
        ArmBlockCacheEnd(cache);
}

struct BlockCacheChecks {
    static_assert(BlockCache::ClassBytes(BlockCache::kMaxClassBytes) == BlockCache::kMaxClassBytes,
                  "the largest kept class is a class's room");
    static_assert(BlockCache::ClassOf(BlockCache::kMaxClassBytes) < BlockCache::kClasses,
                  "every kept class has a list");
};

}  // namespace lum
