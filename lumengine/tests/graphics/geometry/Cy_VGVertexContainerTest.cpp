// The vertex command words: their fixed values, which words carry a vertex
// and which close a contour, and the do-nothing defaults of the interface.
#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"

#include <gtest/gtest.h>

using namespace lumrt;

TEST(Cy_VGVertexContainer, CommandWordsHaveTheirFixedValues)
{
    // Client code may compare or combine these words as raw numbers, so a changed value breaks it
    // even where the names still compile.
    EXPECT_EQ(VGCmdMoveTo, 1u);
    EXPECT_EQ(VGCmdLineTo, 2u);
    EXPECT_EQ(VGCmdEndPoly, 0x0Fu);
    EXPECT_EQ(VGFlagCCW, 0x10u);
    EXPECT_EQ(VGFlagCW, 0x20u);
    EXPECT_EQ(VGFlagClose, 0x40u);
    // The close words are built from the three pieces above: 0x0F | 0x40 | 0x10 gives 0x5F, and
    // 0x20 in place of 0x10 gives 0x6F.
    EXPECT_EQ(VGCmdClosePolyCCW, 0x5Fu);
    EXPECT_EQ(VGCmdClosePolyCW, 0x6Fu);
}

TEST(Cy_VGVertexContainer, WhichWordsCarryAVertexAndWhichClose)
{
    struct Row {
        uint32_t cmd;
        bool vertex;
        bool closes;
    };
    // A vertex is any word from 0x01 to 0x0E. A closing word needs 0x0F in the low four bits and
    // the 0x40 flag, with either, both or neither direction flag; 0x4E and 0xCF fail on one wrong
    // bit.
    const Row rows[] = {
        {0x00, false, false}, {0x01, true, false},  {0x02, true, false},  {0x03, true, false},
        {0x0E, true, false},  {0x0F, false, false}, {0x1F, false, false}, {0x4F, false, true},
        {0x5F, false, true},  {0x6F, false, true},  {0x7F, false, true},  {0x4E, false, false},
        {0xCF, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(VGCmdIsVertex(r.cmd), r.vertex) << std::hex << r.cmd;
        EXPECT_EQ(VGCmdClosesContour(r.cmd), r.closes) << std::hex << r.cmd;
    }
}

TEST(Cy_VGVertexContainer, DefaultsDoNothing)
{
    struct Plain : Cy_VGVertexContainer {};
    struct Counter : Cy_VGVertexContainer {
        int pushed = 0;
        void PushVertex(double, double, uint32_t) override { ++pushed; }
    };
    Plain plain;
    Counter sink;
    plain.PushVertex(1, 2, VGCmdMoveTo);
    plain.Generate(sink, true);
    EXPECT_EQ(sink.pushed, 0);
}
