// The set of pointer values: values that share key digits down several
// levels (beyond the low 32 bits too), deletion down to an empty set, and
// a reader racing a writer.
#include "lumcore/PlatformLib/Window/Cy_HandleSet.h"

#include <atomic>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

namespace {

void* Value(uintptr_t bits)
{
    return reinterpret_cast<void*>(bits);
}

// Key digits: bits 8-11 first, then 0-3, 4-7, 12-15, 16-19 and so on.
const uintptr_t kValues[] = {
    0x10000,         // shares its first four digits with the next two
    0x20000,         // differs from the first at bits 16-19
    0x1010000,       // differs from the first at bits 24-27
    0x100,           // differs at once (bits 8-11)
    0x7f0000010000,  // differs from the first only above 32 bits
    0x7e0000010000,
};

}  // namespace

TEST(Cy_HandleSetTest, AddFindDelete)
{
    Cy_HandleSet set;
    EXPECT_EQ(set.IsValidHandle(nullptr), 0);
    EXPECT_EQ(set.IsValidHandle(Value(0x10000)), 0);
    for (uintptr_t bits : kValues) {
        set.AddItem(Value(bits));
        set.AddItem(Value(bits));  // a second add changes nothing
    }
    for (uintptr_t bits : kValues)
        EXPECT_EQ(set.IsValidHandle(Value(bits)), 1) << std::hex << bits;
    EXPECT_EQ(set.IsValidHandle(Value(0x30000)), 0);
    EXPECT_EQ(set.IsValidHandle(Value(0x7d0000010000)), 0);
    set.AddItem(nullptr);
    EXPECT_EQ(set.IsValidHandle(nullptr), 0);

    // Deleting leaves the others findable; the last one empties the set
    // (the leak check sees every node freed).
    for (size_t i = 0; i < std::size(kValues); ++i) {
        set.DeleteItem(Value(kValues[i]));
        EXPECT_EQ(set.IsValidHandle(Value(kValues[i])), 0);
        for (size_t j = i + 1; j < std::size(kValues); ++j)
            EXPECT_EQ(set.IsValidHandle(Value(kValues[j])), 1) << std::hex << kValues[j];
    }
    set.DeleteItem(Value(0x10000));  // no longer there
    set.AddItem(Value(0x20000));
    EXPECT_EQ(set.IsValidHandle(Value(0x20000)), 1);
}

// A look-up on one thread while another adds and deletes values next to
// the one looked up: the walk never enters a node being freed.
TEST(Cy_HandleSetTest, LookupWhileAnotherThreadChangesTheSet)
{
    Cy_HandleSet set;
    set.AddItem(Value(0x10000));
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int round = 0; round < 20000; ++round) {
            set.AddItem(Value(0x20000));
            set.AddItem(Value(0x1010000));
            set.DeleteItem(Value(0x20000));
            set.DeleteItem(Value(0x1010000));
        }
        stop = true;
    });
    int misses = 0;
    while (!stop)
        misses += set.IsValidHandle(Value(0x10000)) ? 0 : 1;
    writer.join();
    EXPECT_EQ(misses, 0);
}
