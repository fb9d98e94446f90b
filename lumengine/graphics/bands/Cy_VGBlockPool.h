// A fixed-size block allocator for the small, short-lived records of the
// renderer (spans and bands), shared by every thread that renders.
//
// Blocks come in chunks of kBlocksPerChunk, each chunk one block of the
// shared memory pool. Every block carries one hidden word ahead of its
// payload: while free it links to the next free block of its chunk, while
// in use it points to its chunk, so Free needs only the payload.
//
// The chunk list keeps two sections, and every operation restores them:
//   1. head .. current: chunks with at least one free block; Allocate
//      always takes from head;
//   2. after current: chunks with no free block.
// With no current chunk every chunk is full. The current chunk stays
// allocated when it empties, as a reserve, so steady rendering allocates
// nothing; any other chunk whose last block comes back is released at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace lumrt {

class Cy_VGBlockPool {
public:
    static constexpr int kBlocksPerChunk = 128;

    explicit constexpr Cy_VGBlockPool(size_t blockSize) : blockSize_(blockSize) {}
    ~Cy_VGBlockPool() { FreeAll(); }
    Cy_VGBlockPool(const Cy_VGBlockPool&) = delete;
    Cy_VGBlockPool& operator=(const Cy_VGBlockPool&) = delete;

    // One block's payload (contents undefined); null only when the memory
    // pool has no memory for a new chunk.
    void* Allocate();
    // Gives a block from Allocate back to its chunk; null is ignored.
    void Free(void* payload);
    // Releases every chunk, blocks in use included.
    void FreeAll();

    // The chunks held now (free, in use and full alike).
    int ChunkCount() const;

private:
    struct Chunk;

    void Lock() const;
    void Unlock() const { lock_.store(0, std::memory_order_release); }
    size_t BlockStride() const;
    Chunk* NewChunk() const;
    void Unlink(Chunk* chunk);
    void InsertAfter(Chunk* chunk, Chunk* after);
    void PushFront(Chunk* chunk);

    mutable std::atomic<int32_t> lock_{0};  // 0 free, 1 held
    Chunk* head_ = nullptr;
    Chunk* current_ = nullptr;
    const size_t blockSize_;
};

}  // namespace lumrt
