#include "lummempool/CyMemPool.h"

#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

TEST(CyMemPool, ReallocKeepsContentsUpToTheSmallerSize)
{
    auto* p = static_cast<char*>(CyMemAlloc(16));
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "0123456789abcdef", 16);
    p = static_cast<char*>(CyMemRealloc(p, 4096));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::memcmp(p, "0123456789abcdef", 16), 0);
    p = static_cast<char*>(CyMemRealloc(p, 3));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::memcmp(p, "012", 3), 0);
    CyMemFree(p);
}

TEST(CyMemPool, NullAndZeroSizesAreHarmless)
{
    CyMemFree(nullptr);
    void* z = CyMemAlloc(0);
    EXPECT_NE(z, nullptr);
    CyMemFree(z);
    void* r = CyMemRealloc(nullptr, 8);
    EXPECT_NE(r, nullptr);
    CyMemFree(r);
    StartDump();
    EndDump();
}

TEST(CyMemPool, ExhaustionGivesNull)
{
    // Far beyond any address space the sanitizers or the kernel will grant.
    EXPECT_EQ(CyMemAlloc(SIZE_MAX / 2), nullptr);
    void* p = CyMemAlloc(8);
    EXPECT_EQ(CyMemRealloc(p, SIZE_MAX / 2), nullptr);
    CyMemFree(p);  // still valid after the failed resize
}
