// The command records' pool: blocks of every size class are whole heap
// blocks (written over their full size, freed with CyMemFree when wanted),
// records freed on one thread serve another, and a thread's records go
// back when it ends.
#include "lumengine/graphics/prerender/Cy_CommandPool.h"

#include "lummem/CyMem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

TEST(Cy_CommandPool, RecordsOfEverySizeAreWholeHeapBlocks)
{
    for (size_t size : {size_t(1), size_t(16), size_t(17), size_t(48), size_t(256), size_t(257), size_t(4000)}) {
        void* block = CyCommandPoolAlloc(size);
        ASSERT_NE(nullptr, block) << size;
        std::memset(block, 0xA5, size);
        CyCommandPoolFree(block, size);
        // Taken again (most likely the same block), and given to the heap.
        void* again = CyCommandPoolAlloc(size);
        ASSERT_NE(nullptr, again) << size;
        std::memset(again, 0x5A, size);
        CyMemFree(again);
    }
    CyCommandPoolFree(nullptr, 16);
}

TEST(Cy_CommandPool, RecordsFreedOnOneThreadServeAnother)
{
    constexpr int kRounds = 20;
    constexpr int kCount = 1000;
    std::set<void*> seen;
    int reused = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<void*> made;
        for (int i = 0; i < kCount; ++i) {
            void* block = CyCommandPoolAlloc(40);
            ASSERT_NE(nullptr, block);
            std::memset(block, round, 40);
            reused += seen.count(block) ? 1 : 0;
            made.push_back(block);
        }
        // The pre-render thread's part: it frees what the script made.
        std::thread freer([&made] {
            for (void* block : made)
                CyCommandPoolFree(block, 40);
        });
        freer.join();
        seen.insert(made.begin(), made.end());
    }
    // Whole batches come back through the depot.
    EXPECT_GT(reused, kCount);
}

TEST(Cy_CommandPool, ABurstBeyondWhatTheDepotKeepsGoesToTheHeapAndBack)
{
    // More records than the depot holds for a class, freed on another
    // thread: the depot fills, the rest go to the heap, and every record
    // served afterwards is whole and writable.
    constexpr int kCount = 40000;
    for (int round = 0; round < 2; ++round) {
        std::vector<void*> made;
        for (int i = 0; i < kCount; ++i) {
            void* block = CyCommandPoolAlloc(64);
            ASSERT_NE(nullptr, block);
            std::memset(block, i & 0xFF, 64);
            made.push_back(block);
        }
        std::thread freer([&made] {
            for (void* block : made)
                CyCommandPoolFree(block, 64);
        });
        freer.join();
    }
}

}  // namespace
}  // namespace lumrt
