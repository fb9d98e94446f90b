// The block pool: blocks are distinct and reused, a chunk that empties is
// released unless it is the current one, and the two shared pools keep
// their books straight under several threads.
#include "lumengine/graphics/bands/Cy_VGBlockPool.h"
#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

using lumrt::Cy_VGBlockPool;
using lumrt::Cy_VGScanlineBand;

namespace {

constexpr int kPerChunk = Cy_VGBlockPool::kBlocksPerChunk;

TEST(Cy_VGBlockPool, BlocksAreDistinctAlignedAndReused)
{
    Cy_VGBlockPool pool(121);
    std::vector<void*> blocks;
    for (int i = 0; i < 2 * kPerChunk + 1; ++i) {
        void* block = pool.Allocate();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(void*), 0u);
        std::memset(block, 0xA5, 121);  // the whole payload is the caller's
        blocks.push_back(block);
    }
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    EXPECT_EQ(pool.ChunkCount(), 3);

    // Allocation takes from the head chunk, the newest: a block given back
    // to an older chunk waits until the head is full.
    void* freed = blocks[5];
    pool.Free(freed);
    for (int i = 1; i < kPerChunk; ++i)
        pool.Allocate();
    EXPECT_EQ(pool.ChunkCount(), 3);
    EXPECT_EQ(pool.Allocate(), freed);
    EXPECT_EQ(pool.ChunkCount(), 3);
    pool.Free(nullptr);
    pool.FreeAll();
    EXPECT_EQ(pool.ChunkCount(), 0);
    EXPECT_NE(pool.Allocate(), nullptr);
}

TEST(Cy_VGBlockPool, AnEmptiedChunkOtherThanTheCurrentOneIsReleasedAtOnce)
{
    Cy_VGBlockPool pool(16);
    std::vector<void*> first, second;
    for (int i = 0; i < kPerChunk; ++i)
        first.push_back(pool.Allocate());
    second.push_back(pool.Allocate());
    second.push_back(pool.Allocate());
    ASSERT_EQ(pool.ChunkCount(), 2);

    // A block back into the full first chunk makes it the current one; the
    // second chunk's last block then releases the second chunk.
    pool.Free(first.back());
    first.pop_back();
    pool.Free(second[0]);
    EXPECT_EQ(pool.ChunkCount(), 2);
    pool.Free(second[1]);
    EXPECT_EQ(pool.ChunkCount(), 1);

    // The current chunk stays as a reserve even when it empties.
    for (void* block : first)
        pool.Free(block);
    EXPECT_EQ(pool.ChunkCount(), 1);
    std::vector<void*> again;
    for (int i = 0; i < kPerChunk; ++i)
        again.push_back(pool.Allocate());
    EXPECT_EQ(pool.ChunkCount(), 1);
    for (void* block : again)
        pool.Free(block);
}

TEST(Cy_VGBlockPool, SeveralThreadsShareTheBandAndSpanPools)
{
    // Each thread fills bands with spans that carry its own mark, checks
    // them and gives them back; a block handed out twice shows as a wrong
    // mark, a broken chunk list as a crash or a leak.
    constexpr int kThreads = 4, kRounds = 300;
    std::vector<std::thread> threads;
    std::vector<int> faults(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &faults] {
            std::vector<Cy_VGScanlineBand*> bands;
            for (int round = 0; round < kRounds; ++round) {
                Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
                for (int s = 0; s < 1 + round % 40; ++s)
                    band->AddSpan(3 * s, 3 * s + 2, uint8_t(1 + t));
                bands.push_back(band);
                if (round % 3 == 2) {
                    for (Cy_VGScanlineBand* held : bands) {
                        for (int s = 0; s < held->count; ++s)
                            faults[t] += held->spans[s]->cover != 1 + t;
                        held->ReleaseAndFree(1);
                    }
                    bands.clear();
                }
            }
            for (Cy_VGScanlineBand* held : bands)
                held->ReleaseAndFree(1);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(faults[t], 0) << "thread " << t;
}

}  // namespace
