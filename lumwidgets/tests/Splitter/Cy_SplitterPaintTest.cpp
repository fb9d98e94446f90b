// The splitter's scene: a bar between two panels that follow it, moved 30
// pixels, with the hatched tracker bar showing where a drag without
// preview would put it.
#include "SplitterScene.h"

#include <gtest/gtest.h>

using namespace lum_splitter_test;

namespace {

class SplitterPaint : public SplitterScene {};

TEST_F(SplitterPaint, ABarBetweenTwoPanels)
{
    BuildSplitter(R"(left="150" top="10" width="8" height="140" background="#5a6478")",
                  Format("default", Item("left", "a", "resize", "leftortop", 3) +
                                        Item("right", "b", "resize", "rightorbottom", 3)),
                  R"(<Panel id="a" left="10" top="10" width="100" height="140" background="#dfe8f2" )"
                  R"(border="1 solid #7d8fa8" text="left" color="#203040" font="12 Dejavu Sans"/>)"
                  R"(<Panel id="b" left="200" top="10" width="190" height="140" background="#f2e6d8" )"
                  R"(border="1 solid #a8917d" text="right" color="#403020" font="12 Dejavu Sans"/>)");
    EXPECT_EQ(RectOf("a"), Cy_Rect(10, 10, 147, 150));
    EXPECT_EQ(RectOf("b"), Cy_Rect(161, 10, 390, 150));
    EXPECT_EQ(splitter->MoveSplitter(30, 0, 0, nullptr), 1);
    EXPECT_EQ(splitter->MoveSplitter(60, 0, 1, nullptr), 0);
    EXPECT_EQ(splitter->GetTrackerRect(), Cy_Rect(240, 10, 248, 150));
    PaintAll();
    EXPECT_EQ(RectOf("a"), Cy_Rect(10, 10, 177, 150));
    EXPECT_EQ(RectOf("b"), Cy_Rect(191, 10, 390, 150));
    lum_form_test::ExpectFormScene(Presented(), "splitter-panels", "Splitter");
}

}  // namespace
