// The alpha union table: its defining formula at every entry and the values
// the blends lean on.
#include "lumengine/graphics/span/Cy_VGAlphaTable.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

TEST(VGAlphaTable, EveryEntryIsTheRoundedUpUnion)
{
    const auto& t = Cy_VGAlphaTable.entry;
    for (uint32_t a = 0; a < 256; ++a) {
        for (uint32_t b = 0; b < 256; ++b) {
            ASSERT_EQ(t[a][b], uint8_t(a + b - ((a * b + 255) >> 8))) << a << " " << b;
            ASSERT_EQ(t[a][b], t[b][a]) << a << " " << b;
        }
        EXPECT_EQ(t[a][0], a);
        EXPECT_EQ(t[a][255], 255);
    }
    EXPECT_EQ(t[128][128], 192);
    EXPECT_EQ(t[200][100], 221);
    EXPECT_EQ(t[1][1], 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&Cy_VGAlphaTable) % 64, 0u);
}

}  // namespace
}  // namespace lumrt
