// The block pool's chunk bookkeeping and its spin lock.
#include "lumengine/graphics/bands/Cy_VGBlockPool.h"

#include "lummem/CyMem.h"

#include <sched.h>

namespace lumrt {

// Hands out equal-sized blocks cut from larger chunks and takes them back, under one spin lock.
// Allocate pops the first chunk's free list and writes the chunk's address into the block's hidden
// word; Free reads it there, so it needs no search. When a chunk fills up or regains a block,
// these two methods move it across the border that current_ marks. NewChunk and the list helpers
// take no lock and run with it held. The lock is not recursive, so nothing called under it may use
// the same pool's public methods.
struct Cy_VGBlockPool::Chunk {
    Chunk* prev;
    Chunk* next;
    void* freeHead;  // first free block's hidden word
    int32_t used;
};

namespace {

// Blocks start on the alignment of a pointer, the widest member of any
// record the pools hold.
constexpr size_t kAlign = alignof(void*);
constexpr size_t kHeader = (sizeof(void*) + kAlign - 1) & ~(kAlign - 1);

void*& HiddenWord(void* block) { return *static_cast<void**>(block); }

}  // namespace

void Cy_VGBlockPool::Lock() const
{
    int32_t expected = 0;
    while (!lock_.compare_exchange_weak(expected, 1, std::memory_order_acquire, std::memory_order_relaxed)) {
        // A failed exchange stores the value it saw in expected; left at 1, the next try would
        // match a held lock and walk in.
        expected = 0;
        sched_yield();
    }
}

size_t Cy_VGBlockPool::BlockStride() const
{
    // The payload is rounded up so that the next block's hidden word stays aligned: with 8-byte
    // pointers, a 20-byte payload takes 8 + 24 = 32 bytes.
    return kHeader + ((blockSize_ + kAlign - 1) & ~(kAlign - 1));
}

Cy_VGBlockPool::Chunk* Cy_VGBlockPool::NewChunk() const
{
    const size_t stride = BlockStride();
    const size_t first = (sizeof(Chunk) + kAlign - 1) & ~(kAlign - 1);
    auto* chunk = static_cast<Chunk*>(CyMemAlloc(first + stride * kBlocksPerChunk));
    if (!chunk)
        return nullptr;
    char* blocks = reinterpret_cast<char*>(chunk) + first;
    for (int i = 0; i < kBlocksPerChunk; ++i)
        HiddenWord(blocks + i * stride) = i + 1 < kBlocksPerChunk ? blocks + (i + 1) * stride : nullptr;
    chunk->prev = chunk->next = nullptr;
    chunk->freeHead = blocks;
    chunk->used = 0;
    return chunk;
}

void Cy_VGBlockPool::Unlink(Chunk* chunk)
{
    // A chunk without a predecessor is the head. current_ is not touched here, so keeping it right
    // is up to the caller.
    if (chunk->prev)
        chunk->prev->next = chunk->next;
    else
        head_ = chunk->next;
    if (chunk->next)
        chunk->next->prev = chunk->prev;
    chunk->prev = chunk->next = nullptr;
}

void Cy_VGBlockPool::InsertAfter(Chunk* chunk, Chunk* after)
{
    chunk->prev = after;
    chunk->next = after->next;
    if (after->next)
        after->next->prev = chunk;
    after->next = chunk;
}

void Cy_VGBlockPool::PushFront(Chunk* chunk)
{
    chunk->prev = nullptr;
    chunk->next = head_;
    if (head_)
        head_->prev = chunk;
    head_ = chunk;
}

void* Cy_VGBlockPool::Allocate()
{
    Lock();
    if (!current_) {
        Chunk* chunk = NewChunk();
        if (!chunk) {
            Unlock();
            return nullptr;
        }
        PushFront(chunk);
        current_ = chunk;
    }
    Chunk* chunk = head_;
    void* block = chunk->freeHead;
    // The link has to be read before the same word is overwritten with the owning chunk.
    chunk->freeHead = HiddenWord(block);
    ++chunk->used;
    HiddenWord(block) = chunk;
    if (!chunk->freeHead) {
        // The head is full: it leaves the free section.
        if (chunk == current_) {
            // It was the only chunk with free blocks, so it can stay where it is: a null current_
            // declares the whole list full.
            current_ = nullptr;
        } else {
            Unlink(chunk);
            InsertAfter(chunk, current_);
        }
    }
    Unlock();
    return static_cast<char*>(block) + kHeader;
}

void Cy_VGBlockPool::Free(void* payload)
{
    if (!payload)
        return;
    void* block = static_cast<char*>(payload) - kHeader;
    Lock();
    auto* chunk = static_cast<Chunk*>(HiddenWord(block));
    // Taken before the block is linked in, because afterwards freeHead is never null.
    const bool wasFull = chunk->freeHead == nullptr;
    HiddenWord(block) = chunk->freeHead;
    chunk->freeHead = block;
    --chunk->used;
    // A chunk that was full still has 127 of its 128 blocks in use here, so this branch never
    // meets an empty one.
    if (wasFull) {
        // Back into the free section, as its last chunk.
        if (chunk != head_) {
            Unlink(chunk);
            if (current_)
                InsertAfter(chunk, current_);
            else
                PushFront(chunk);
            current_ = chunk;
        } else if (!current_) {
            current_ = chunk;
        }
    } else if (chunk->used == 0 && chunk != current_) {
        Unlink(chunk);
        CyMemFree(chunk);
    }
    Unlock();
}

// Payloads still held by callers dangle afterwards and must not be passed to Free.
void Cy_VGBlockPool::FreeAll()
{
    Lock();
    Chunk* chunk = head_;
    while (chunk) {
        Chunk* next = chunk->next;
        CyMemFree(chunk);
        chunk = next;
    }
    head_ = current_ = nullptr;
    Unlock();
}

int Cy_VGBlockPool::ChunkCount() const
{
    Lock();
    int count = 0;
    for (const Chunk* chunk = head_; chunk; chunk = chunk->next)
        ++count;
    Unlock();
    return count;
}

}  // namespace lumrt
