// The corner-map rasterisers: rounded fills, join and rounded frames,
// corner and side flags, coverage regions, and the shapes the maps do not
// hold, which are refused so that the caller draws them as outlines.
#include "lumengine/graphics/raster/Cy_VGRasterizer_FillRect.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_RoundRect.h"

#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <algorithm>

using lumrt::Cy_Rect;
using lumrt::Cy_VGPainterClip;
using lumrt::Cy_VGTransform;
using rastertest::Coverage;
using rastertest::Region;
using rastertest::Sweep;

namespace {

struct RoundRasterizers : ::testing::Test {
    Cy_VGPainterClip painter;
    Cy_VGTransform transform;
    lumrt::Cy_VGRasterizer_FillRoundRect fill{&painter, &transform};
    lumrt::Cy_VGRasterizer_Rectangle joins{&painter, &transform};
    lumrt::Cy_VGRasterizer_RoundRect rounded{&painter, &transform};
    lumrt::Cy_VGRasterizer_SimpleRect square{&painter, &transform};
};

}  // namespace

TEST_F(RoundRasterizers, RoundedFills)
{
    struct Case {
        Cy_Rect rect;
        int radius;
        uint8_t tl, tr, br, bl;
        const char* expected;
    } cases[] = {
        // Corner rows one by one, the middle as one band, the bottom
        // mirrored (row 9 uses map row 0).
        {{0, 0, 20, 10}, 3, 1, 1, 1, 1,
         "0-1: [0,3):7,136,234 [3,17)=255 [17,20):234,136,7; 1-2: [0,1):136 [1,19)=255 [19,20):136; "
         "2-3: [0,1):230 [1,19)=255 [19,20):230; 3-7: [0,20)=255; 7-8: [0,1):230 [1,19)=255 [19,20):230; "
         "8-9: [0,1):136 [1,19)=255 [19,20):136; 9-10: [0,3):7,136,234 [3,17)=255 [17,20):234,136,7"},
        // A radius past half the height is cut to two rows a corner; the
        // empty middle is skipped.
        {{0, 0, 20, 4}, 3, 1, 1, 1, 1,
         "0-1: [0,3):7,136,234 [3,17)=255 [17,20):234,136,7; 1-2: [0,1):136 [1,19)=255 [19,20):136; "
         "2-3: [0,1):136 [1,19)=255 [19,20):136; 3-4: [0,3):7,136,234 [3,17)=255 [17,20):234,136,7"},
        // Only the top-left corner is rounded.
        {{0, 0, 10, 10}, 3, 1, 0, 0, 0,
         "0-1: [0,3):7,136,234 [3,10)=255; 1-2: [0,1):136 [1,10)=255; 2-3: [0,1):230 [1,10)=255; "
         "3-7: [0,10)=255; 7-10: [0,10)=255"},
        // A lone bottom corner taller than the shape keeps its rows.
        {{0, 0, 10, 2}, 3, 0, 0, 0, 1, "0-1: [0,1):136 [1,10)=255; 1-2: [0,3):7,136,234 [3,10)=255"},
        {{30, 40, 40, 50}, 1, 0, 1, 1, 0, "40-41: [30,39)=255 [39,40):188; 41-49: [30,40)=255; 49-50: [30,39)=255 [39,40):188"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fill.SetRoundFillCorners(c.rect, c.radius, c.tl, c.tr, c.br, c.bl));
        EXPECT_EQ(Sweep(fill), c.expected) << c.rect.right << "x" << c.rect.bottom << " r " << c.radius;
    }
    ASSERT_TRUE(fill.SetRoundFill({0, 0, 20, 10}, 3));
    EXPECT_EQ(Sweep(fill), cases[0].expected);
}

TEST_F(RoundRasterizers, JoinAndRoundedFrames)
{
    // Bevel on width 4: the outermost corner pixel empty, the cut's two
    // pixels 128 (one in each of the first two rows), the rest 255.
    ASSERT_TRUE(joins.SetJoinFrame({0, 0, 10, 10}, 4, lumrt::kVGJoinBevel));
    EXPECT_EQ(Sweep(joins),
              "0-1: [1,2):128 [2,8)=255 [8,9):128; 1-2: [0,1):128 [1,9)=255 [9,10):128; 2-4: [0,10)=255; "
              "4-6: [0,4)=255 [6,10)=255; 6-8: [0,10)=255; 8-9: [0,1):128 [1,9)=255 [9,10):128; "
              "9-10: [1,2):128 [2,8)=255 [8,9):128");

    // Top side cleared, both top corners rounded: the first w rows hold
    // only the corners and their stubs up to cw columns from each side.
    ASSERT_TRUE(rounded.SetRoundFrame({0, 0, 20, 12}, 4, 2, 15 & ~4));
    const std::string sweep = Sweep(rounded);
    EXPECT_EQ(sweep.substr(0, sweep.find("; 4-")),
              "0-1: [1,4):33,166,242 [16,19):242,166,33; 1-2: [0,2):35,236 [2,4)=255 [16,18)=255 [18,20):236,35; "
              "2-3: [0,4):168,255,185,38 [16,20):38,185,255,168; 3-4: [0,3):234,255,32 [17,20):32,255,234");

    // Sides cleared: the middle rows lose them, the corner rows do not.
    ASSERT_TRUE(rounded.SetRoundFrame({0, 0, 20, 12}, 4, 2, 4 | 8));
    EXPECT_EQ(Sweep(rounded).find("4-8"), std::string::npos);

    // A join kind the maps do not know gives square corners: the plain
    // frame.
    ASSERT_TRUE(joins.SetJoinFrame({0, 0, 10, 10}, 3, 0));
    square.SetFrame(0, 0, 10, 10, 3);
    EXPECT_EQ(Sweep(joins), Sweep(square));
}

TEST_F(RoundRasterizers, UnderARegionEveryCornerPixelTakesTheSmallerCover)
{
    // Per-pixel region covers (column + 1) and a uniform band of 200 with
    // a gap between them.
    Region region({{0, 5, {{0, 40, 0}}}, {7, 30, {{0, 40, 200}}}});
    const auto regionCover = [](int x, int y) { return y < 5 ? x + 1 : y < 7 ? 0 : 200; };
    const auto check = [&](lumrt::Cy_VGRasterizer& r, const char* name) {
        painter.region = nullptr;
        const std::vector<uint8_t> plain = Coverage(r, 40, 30);
        painter.region = region.region;
        const std::vector<uint8_t> masked = Coverage(r, 40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(masked[size_t(y * 40 + x)], std::min<int>(plain[size_t(y * 40 + x)], regionCover(x, y)))
                    << name << " at " << x << "," << y;
        painter.region = nullptr;
    };
    ASSERT_TRUE(fill.SetRoundFill({2, 1, 30, 12}, 5));
    check(fill, "fill");
    ASSERT_TRUE(rounded.SetRoundFrameCorners({1, 0, 35, 10}, 6, 3, 1, 0, 1, 1, 15));
    check(rounded, "frame");
    ASSERT_TRUE(joins.SetJoinFrame({0, 2, 12, 28}, 5, lumrt::kVGJoinRound));
    check(joins, "join");
}

TEST_F(RoundRasterizers, ShapesTheMapsDoNotHoldAreRefused)
{
    // Each refusal also clears what the rasteriser held before, so a
    // caller that goes on to the outline rasteriser draws nothing twice.
    struct Case {
        const char* name;
        bool (*setUp)(RoundRasterizers&);
        lumrt::Cy_VGRasterizer& (*rasterizer)(RoundRasterizers&);
    } cases[] = {
        {"fill radius 0", [](RoundRasterizers& t) { return t.fill.SetRoundFill({0, 0, 50, 50}, 0); },
         [](RoundRasterizers& t) -> lumrt::Cy_VGRasterizer& { return t.fill; }},
        {"fill radius 73", [](RoundRasterizers& t) { return t.fill.SetRoundFill({0, 0, 500, 500}, 73); },
         [](RoundRasterizers& t) -> lumrt::Cy_VGRasterizer& { return t.fill; }},
        {"frame width 25", [](RoundRasterizers& t) { return t.rounded.SetRoundFrame({0, 0, 50, 50}, 10, 25, 15); },
         [](RoundRasterizers& t) -> lumrt::Cy_VGRasterizer& { return t.rounded; }},
        {"frame radius 80",
         [](RoundRasterizers& t) { return t.rounded.SetRoundFrameCorners({0, 0, 500, 500}, 80, 2, 1, 1, 1, 1, 15); },
         [](RoundRasterizers& t) -> lumrt::Cy_VGRasterizer& { return t.rounded; }},
        {"round join width 25",
         [](RoundRasterizers& t) { return t.joins.SetJoinFrame({0, 0, 50, 50}, 25, lumrt::kVGJoinRound); },
         [](RoundRasterizers& t) -> lumrt::Cy_VGRasterizer& { return t.joins; }},
        {"bevel join width 0",
         [](RoundRasterizers& t) { return t.joins.SetJoinFrame({0, 0, 50, 50}, 0, lumrt::kVGJoinBevel); },
         [](RoundRasterizers& t) -> lumrt::Cy_VGRasterizer& { return t.joins; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fill.SetRoundFill({0, 0, 50, 50}, 4));
        ASSERT_TRUE(rounded.SetRoundFrame({0, 0, 50, 50}, 4, 2, 15));
        ASSERT_TRUE(joins.SetJoinFrame({0, 0, 50, 50}, 4, lumrt::kVGJoinRound));
        EXPECT_FALSE(c.setUp(*this)) << c.name;
        EXPECT_EQ(Sweep(c.rasterizer(*this)), "") << c.name;
    }
}
