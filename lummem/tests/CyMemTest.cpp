// The runtime's memory calls: blocks cross between the two engines' names.
#include "lummem/CyMem.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CyMem, AHeapNodeFromThePoolIsReleasedByTheRuntimeCall)
{
    void* node = CyMemAlloc(64);
    ASSERT_NE(node, nullptr);
    std::memset(node, 0, 64);
    lumrt::CyMemFreeHeapNode(node);
    lumrt::CyMemFreeHeapNode(nullptr);
}
