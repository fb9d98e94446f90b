// The frame generators: exact streams of the square and bevelled frames,
// rounded corners and their inner arcs, the frame by sides against the
// whole frame, and what the even-odd rule makes of the blocks.
// LUMENGINE_FRAMES_SAVE=<file> writes the drawn frames out to look at.
#include "lumengine/graphics/vertex/Cy_VGFrameGenerators.h"

#include "../raster/RasterSweep.h"
#include "VertexRecorder.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

using namespace lumrt;
using lumrt::test::Vertex;
using lumrt::test::VertexRecorder;

namespace {

struct Pt {
    double x, y;
};

void ExpectContour(const std::vector<Vertex>& got, std::initializer_list<Pt> want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    size_t i = 0;
    for (const Pt& p : want) {
        EXPECT_EQ(got[i].x, p.x) << what << " point " << i;
        EXPECT_EQ(got[i].y, p.y) << what << " point " << i;
        ++i;
    }
}

// Contours pushed, and every one ends with 0x5F.
size_t ClosedContours(const VertexRecorder& rec)
{
    size_t closes = 0;
    for (const Vertex& v : rec.vertices)
        closes += v.cmd == VGCmdClosePolyCCW;
    return closes;
}

constexpr int kGrid = 40;

template <class Gen>
std::vector<uint8_t> Draw(Gen&& generate)
{
    Cy_VGPainterClip clip;
    Cy_VGTransform transform;
    Cy_VGRasterizer_Scanline ras{&clip, &transform};
    ras.Reset();
    generate(ras);
    return rastertest::Coverage(ras, kGrid, kGrid);
}

uint8_t At(const std::vector<uint8_t>& cov, int x, int y) { return cov[size_t(y) * kGrid + size_t(x)]; }

}  // namespace

TEST(Cy_VGFrameGenerators, RectFrameSquareAndBevelledStreams)
{
    Cy_VGVertexGen_RectStroke f;
    EXPECT_EQ(f.width, 1.0);
    EXPECT_EQ(f.kind, 1);
    f.x1 = 0, f.y1 = 0, f.x2 = 10, f.y2 = 10, f.width = 2, f.kind = 0;
    VertexRecorder square;
    f.Generate(square, false);
    ASSERT_EQ(square.Contours().size(), 2u);
    EXPECT_EQ(ClosedContours(square), 2u);
    ExpectContour(square.Contours()[0], {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "square outer");
    ExpectContour(square.Contours()[1], {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, "inner");

    f.kind = 2;
    VertexRecorder bevel;
    f.Generate(bevel, false);
    ASSERT_EQ(bevel.Contours().size(), 2u);
    ExpectContour(bevel.Contours()[0], {{0, 1}, {1, 0}, {9, 0}, {10, 1}, {10, 9}, {9, 10}, {1, 10}, {0, 9}},
                  "bevelled outer");
    ExpectContour(bevel.Contours()[1], {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, "inner stays square");

    // Any other kind is square.
    f.kind = 7;
    VertexRecorder other;
    f.Generate(other, false);
    ExpectContour(other.Contours()[0], {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "kind 7 outer");
}

TEST(Cy_VGFrameGenerators, RectFrameRoundedCornersHaveHalfTheWidth)
{
    Cy_VGVertexGen_Arc arc;
    Cy_VGVertexGen_RectStroke f;
    f.arc = &arc;
    f.x1 = 10, f.y1 = 10, f.x2 = 30, f.y2 = 20, f.width = 4;
    VertexRecorder rec;
    f.Generate(rec, false);
    const auto contours = rec.Contours();
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(rec.vertices[0].cmd, VGCmdMoveTo);
    EXPECT_NEAR(contours[0].front().x, 10, 1e-12);  // left edge, on the first arc's start
    EXPECT_NEAR(contours[0].front().y, 12, 1e-12);
    // Every outer point lies on the rectangle shrunk by 2, pushed out by 2.
    for (const Vertex& v : contours[0]) {
        const double dx = std::max({12 - v.x, 0.0, v.x - 28});
        const double dy = std::max({12 - v.y, 0.0, v.y - 18});
        EXPECT_NEAR(std::hypot(dx, dy), 2, 1e-9) << v.x << "," << v.y;
    }
    ExpectContour(contours[1], {{14, 14}, {26, 14}, {26, 16}, {14, 16}}, "inner");
}

TEST(Cy_VGFrameGenerators, RoundFrameInnerArcsAndSquareCorners)
{
    Cy_VGVertexGen_Arc arc;
    Cy_VGVertexGen_RoundRectStroke f;
    f.arc = &arc;
    f.x1 = 0, f.y1 = 0, f.x2 = 30, f.y2 = 20, f.width = 2, f.kind = 0;
    f.rx1 = f.ry1 = 6;   // rounded, inner radius 4
    f.rx2 = f.ry2 = 2;   // radius equal to the width: inner corner is a point
    f.rx3 = 0, f.ry3 = 5; // one radius 0: not rounded
    VertexRecorder rec;
    f.Generate(rec, false);
    const auto contours = rec.Contours();
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(ClosedContours(rec), 2u);

    auto onCircle = [](const Vertex& v, double cx, double cy, double r) {
        return std::fabs(std::hypot(v.x - cx, v.y - cy) - r) < 1e-9;
    };
    const auto& outer = contours[0];
    EXPECT_TRUE(onCircle(outer.front(), 6, 6, 6));
    EXPECT_NEAR(outer.front().x, 0, 1e-12);
    // Corner 3 and 4 are the rectangle's own corners.
    EXPECT_EQ(outer[outer.size() - 2].x, 30);
    EXPECT_EQ(outer[outer.size() - 2].y, 20);
    EXPECT_EQ(outer.back().x, 0);
    EXPECT_EQ(outer.back().y, 20);

    const auto& inner = contours[1];
    EXPECT_TRUE(onCircle(inner.front(), 6, 6, 4));
    EXPECT_NEAR(inner.front().x, 2, 1e-12);
    // After corner 1's arc: the inward points of corners 2, 3 and 4.
    ASSERT_GE(inner.size(), 4u);
    const size_t n = inner.size();
    ExpectContour({inner[n - 3], inner[n - 2], inner[n - 1]}, {{28, 2}, {28, 18}, {2, 18}}, "inner points");
    EXPECT_TRUE(onCircle(inner[n - 4], 6, 6, 4));

    // Drawn even-odd, the band is covered and the inside empty.
    const auto cov = Draw([&](Cy_VGVertexContainer& s) { f.Generate(s, false); });
    EXPECT_EQ(At(cov, 15, 0), 255);
    EXPECT_EQ(At(cov, 15, 1), 255);
    EXPECT_EQ(At(cov, 15, 2), 0);
    EXPECT_EQ(At(cov, 15, 10), 0);
    EXPECT_EQ(At(cov, 29, 10), 255);
    EXPECT_EQ(At(cov, 0, 0), 0);  // outside the rounded corner
}

TEST(Cy_VGFrameGenerators, RoundFrameCornersOfRadiusZeroByKind)
{
    Cy_VGVertexGen_Arc arc;
    Cy_VGVertexGen_RoundRectStroke f;
    f.arc = &arc;
    f.x1 = 0, f.y1 = 0, f.x2 = 20, f.y2 = 10, f.width = 4;
    f.kind = 2;
    VertexRecorder bevel;
    f.Generate(bevel, false);
    ExpectContour(bevel.Contours()[0], {{0, 2}, {2, 0}, {18, 0}, {20, 2}, {20, 8}, {18, 10}, {2, 10}, {0, 8}},
                  "bevelled");
    ExpectContour(bevel.Contours()[1], {{4, 4}, {16, 4}, {16, 6}, {4, 6}}, "inner");

    f.kind = 1;
    VertexRecorder round;
    f.Generate(round, false);
    const auto outer = round.Contours()[0];
    EXPECT_NEAR(outer.front().x, 0, 1e-12);
    EXPECT_NEAR(outer.front().y, 2, 1e-12);
    for (const Vertex& v : outer) {
        const double dx = std::max({2 - v.x, 0.0, v.x - 18});
        const double dy = std::max({2 - v.y, 0.0, v.y - 8});
        EXPECT_NEAR(std::hypot(dx, dy), 2, 1e-9);
    }
}

TEST(Cy_VGFrameGenerators, SidesMaskZeroGivesTheFourCorners)
{
    Cy_VGVertexGen_Arc arc;
    Cy_VGVertexGen_RoundRectStroke f;
    f.arc = &arc;
    f.x1 = 0, f.y1 = 0, f.x2 = 20, f.y2 = 10, f.width = 2, f.kind = 0;
    VertexRecorder rec;
    f.GenerateSides(rec, false, 0);
    const auto blocks = rec.Contours();
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(ClosedContours(rec), 4u);
    ExpectContour(blocks[0], {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, "corner 1");
    ExpectContour(blocks[1], {{20, 0}, {18, 0}, {18, 2}, {20, 2}}, "corner 2");
    ExpectContour(blocks[2], {{20, 10}, {18, 10}, {18, 8}, {20, 8}}, "corner 3");
    ExpectContour(blocks[3], {{0, 10}, {2, 10}, {2, 8}, {0, 8}}, "corner 4");

    // Bevelled and rounded square corners keep their block shapes.
    f.kind = 2;
    VertexRecorder bevel;
    f.GenerateSides(bevel, false, 0);
    ExpectContour(bevel.Contours()[1], {{20, 2}, {18, 0}, {18, 0}, {18, 2}, {20, 2}}, "bevelled corner 2");
    f.kind = 1;
    VertexRecorder round;
    f.GenerateSides(round, false, 0);
    const auto c4 = round.Contours()[3];
    ExpectContour({c4[c4.size() - 3], c4[c4.size() - 2], c4[c4.size() - 1]}, {{0, 8}, {2, 8}, {2, 10}},
                  "rounded corner 4 tail");
    // A kind outside 0..2 leaves square corners empty: the close words only.
    f.kind = 5;
    VertexRecorder none;
    f.GenerateSides(none, false, 0);
    EXPECT_EQ(none.vertices.size(), 4u);
    EXPECT_EQ(ClosedContours(none), 4u);
}

TEST(Cy_VGFrameGenerators, AllSidesDrawTheWholeFrame)
{
    Cy_VGVertexGen_Arc arc;
    Cy_VGVertexGen_RoundRectStroke f;
    f.arc = &arc;
    f.x1 = 2, f.y1 = 3, f.x2 = 35, f.y2 = 30, f.width = 3, f.kind = 0;
    struct Row {
        double r1, r2, r3, r4;
    };
    const Row rows[] = {{0, 0, 0, 0}, {8, 8, 8, 8}, {10, 0, 6, 0}};
    for (const Row& row : rows) {
        f.rx1 = f.ry1 = row.r1, f.rx2 = f.ry2 = row.r2, f.rx3 = f.ry3 = row.r3, f.rx4 = f.ry4 = row.r4;
        const auto whole = Draw([&](Cy_VGVertexContainer& s) { f.Generate(s, false); });
        const auto sides = Draw([&](Cy_VGVertexContainer& s) { f.GenerateSides(s, false, kVGSidesAll); });
        // The inner arcs of the blocks run backwards, so their chords meet
        // the curve at other angles: up to the arc's 1/8-pixel tolerance
        // (32 levels) on the rounded corners, nothing elsewhere.
        int worst = 0;
        long total = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            worst = std::max(worst, std::abs(int(whole[i]) - int(sides[i])));
            total += long(whole[i]) - long(sides[i]);
        }
        EXPECT_LE(worst, row.r1 ? 32 : 1) << "radii " << row.r1 << " " << row.r2 << " " << row.r3 << " " << row.r4;
        EXPECT_LE(std::labs(total), 255) << "radii " << row.r1;
        EXPECT_EQ(At(whole, 20, 4), 255);
        EXPECT_EQ(At(sides, 20, 4), 255);
        EXPECT_EQ(At(sides, 20, 15), 0);
    }
}

TEST(Cy_VGFrameGenerators, SideWithoutNeighbourEmptiesTheSquareCorner)
{
    Cy_VGVertexGen_Arc arc;
    Cy_VGVertexGen_RoundRectStroke f;
    f.arc = &arc;
    f.x1 = 0, f.y1 = 0, f.x2 = 20, f.y2 = 10, f.width = 2, f.kind = 0;
    VertexRecorder rec;
    f.GenerateSides(rec, false, kVGSideTop);
    ASSERT_EQ(rec.Contours().size(), 5u);
    ExpectContour(rec.Contours()[1], {{0, 0}, {20, 0}, {20, 2}, {0, 2}}, "top side to the edges");
    const auto cov = Draw([&](Cy_VGVertexContainer& s) { f.GenerateSides(s, false, kVGSideTop); });
    EXPECT_EQ(At(cov, 0, 0), 0);    // side over corner block: even-odd empty
    EXPECT_EQ(At(cov, 19, 1), 0);
    EXPECT_EQ(At(cov, 10, 0), 255);
    EXPECT_EQ(At(cov, 0, 9), 255);  // the lone bottom corners stay
    EXPECT_EQ(At(cov, 10, 9), 0);

    // With its neighbour drawn, the side stops at the corner block.
    VertexRecorder both;
    f.GenerateSides(both, false, kVGSideTop | kVGSideLeft);
    ExpectContour(both.Contours()[1], {{2, 0}, {20, 0}, {20, 2}, {2, 2}}, "top beside left");
    ExpectContour(both.Contours()[5], {{0, 10}, {0, 2}, {2, 2}, {2, 10}}, "left beside top");
}

TEST(Cy_VGFrameGenerators, FramesLookRight)
{
    // A sheet of frames for the eye: square, bevelled and rounded rectangle
    // frames, a rounded frame whole and by three sides.
    constexpr int W = 200, H = 60;
    Cy_VGPainterClip clip;
    Cy_VGTransform transform;
    Cy_VGRasterizer_Scanline ras{&clip, &transform};
    ras.Reset();
    Cy_VGVertexGen_Arc arc;
    Cy_VGVertexGen_RectStroke r;
    r.arc = &arc;
    for (int k = 0; k < 3; ++k) {
        r.x1 = 5 + 38 * k, r.y1 = 5, r.x2 = 38 + 38 * k, r.y2 = 55, r.width = 6, r.kind = k;
        r.Generate(ras, false);
    }
    Cy_VGVertexGen_RoundRectStroke rr;
    rr.arc = &arc;
    rr.x1 = 120, rr.y1 = 5, rr.x2 = 155, rr.y2 = 55, rr.width = 4, rr.kind = 0;
    rr.rx1 = rr.ry1 = rr.rx3 = rr.ry3 = 10;
    rr.Generate(ras, false);
    rr.x1 = 160, rr.x2 = 195;
    rr.GenerateSides(ras, false, kVGSideLeft | kVGSideTop | kVGSideBottom);
    const auto cov = rastertest::Coverage(ras, W, H);
    std::vector<uint32_t> pixels(size_t(W) * H);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t g = 255u - cov[i];
        pixels[i] = 0xFF000000u | g << 16 | g << 8 | g;
    }
    EXPECT_EQ(cov[size_t(30) * W + 7], 255);   // square frame's left side
    EXPECT_EQ(cov[size_t(30) * W + 20], 0);    // its inside
    EXPECT_EQ(cov[size_t(30) * W + 194], 0);   // the right side left out
    if (const char* save = std::getenv("LUMENGINE_FRAMES_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc)
            << plat::EncodePng(pixels.data(), W, H, W * 4, plat::PixelOrder::BGRA, false);
}
