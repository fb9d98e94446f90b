// The blink table: states by exact triple, keys whose fields overlap, and
// removing and clearing.
#include "lumsheet/Format/Cy_CellBlink.h"

#include <gtest/gtest.h>

TEST(CyCellBlink, StatesByTripleEvenWhereKeysOverlap)
{
    Cy_CellBlink table;
    EXPECT_EQ(table.GetBlinkState(3, 2, 0), 0);
    ASSERT_GE(table.SetBlink({3, 2, 0, 500, 1}), 0);
    EXPECT_EQ(table.GetBlinkState(3, 2, 0), 1);
    EXPECT_EQ(table.GetBlinkState(3, 2, 1), 0);

    // Row 0 pivot 16 and row 1 pivot 0 share a key, as do cell 256 pivot 0
    // and cell 0 pivot 1 of row 0.
    ASSERT_EQ(Cy_CellBlink::MakeKey(0, 5, 16), Cy_CellBlink::MakeKey(1, 5, 0));
    ASSERT_EQ(Cy_CellBlink::MakeKey(0, 256, 0), Cy_CellBlink::MakeKey(0, 0, 1));
    ASSERT_GE(table.SetBlink({0, 5, 16, 100, 1}), 0);
    ASSERT_GE(table.SetBlink({0, 256, 0, 100, 1}), 0);
    EXPECT_EQ(table.GetBlinkState(1, 5, 0), 0);
    EXPECT_EQ(table.GetBlinkState(0, 0, 1), 0);
    ASSERT_GE(table.SetBlink({1, 5, 0, 100, 2}), 0);
    EXPECT_EQ(table.GetBlinkState(0, 5, 16), 1);
    EXPECT_EQ(table.GetBlinkState(1, 5, 0), 2);
    EXPECT_EQ(table.GetCount(), 4);

    // Updating keeps one entry; removing one leaves its key-mate.
    ASSERT_GE(table.SetBlink({3, 2, 0, 900, 0}), 0);
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_EQ(table.GetBlinkState(3, 2, 0), 0);
    EXPECT_EQ(table.RemoveBlink(0, 5, 16), 0);
    EXPECT_EQ(table.GetBlinkState(1, 5, 0), 2);
    EXPECT_EQ(table.RemoveBlink(7, 7, 7), 0);
    EXPECT_EQ(table.GetCount(), 3);
}

TEST(CyCellBlink, ManyBlinksThenClearLeavesFiveBuckets)
{
    Cy_CellBlink table;
    EXPECT_EQ(table.GetBucketCount(), 5u);
    for (int row = 0; row < 200; ++row)
        ASSERT_GE(table.SetBlink({row, row % 7, 0, 10, 1}), 0);
    EXPECT_EQ(table.GetCount(), 200);
    for (int row = 0; row < 200; row += 2)
        EXPECT_EQ(table.RemoveBlink(row, row % 7, 0), 0);
    for (int row = 0; row < 200; ++row)
        EXPECT_EQ(table.GetBlinkState(row, row % 7, 0), row % 2) << row;
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.GetBucketCount(), 5u);
    table.Clear();
    EXPECT_EQ(table.GetBucketCount(), 5u);
}
