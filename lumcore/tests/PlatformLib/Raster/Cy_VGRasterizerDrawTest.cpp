// The drawing operations of the rasteriser context on a small surface:
// exact pixels on the integer roads (identity and whole-pixel translation),
// exact pixels or coverage sums on the general road (a quarter turn and
// other rotations), what draws nothing, and the clip regions built from
// shapes.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGCornerTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

// The pixel an opaque white drawn at cover c leaves on opaque black.
uint32_t Grey(int c)
{
    if (c == 255)
        return kWhite;
    const uint32_t v = uint32_t((c * 255) >> 8);
    return kBlack | v << 16 | v << 8 | v;
}

struct OpacityScope {
    explicit OpacityScope(uint8_t o) { Cy_VGOpacity = o; }
    ~OpacityScope() { Cy_VGOpacity = 255; }
};

// A 32 x 32 opaque black target.
class Surface {
public:
    Surface() : pixels(kSize * kSize, kBlack) { ctx.AttachTarget(pixels.data(), kSize, kSize, false); }

    uint32_t At(int x, int y) const { return pixels[size_t(y * kSize + x)]; }
    // The blue channel: what an opaque white left at some cover.
    int Level(int x, int y) const { return int(At(x, y) & 0xFF); }
    // The covers drawn, added up in pixels (Grey undone).
    double CoverSum() const
    {
        double sum = 0;
        for (uint32_t p : pixels) {
            const uint32_t level = p & 0xFF;
            sum += level == 255 ? 1.0 : (level * 256 + 128) / 255 / 255.0;
        }
        return sum;
    }
    // Rows of '#' (white), '.' (black) and '+' (anything between).
    std::vector<std::string> Picture(int x0, int y0, int x1, int y1) const
    {
        std::vector<std::string> rows;
        for (int y = y0; y < y1; ++y) {
            std::string row;
            for (int x = x0; x < x1; ++x)
                row += At(x, y) == kWhite ? '#' : At(x, y) == kBlack ? '.' : '+';
            rows.push_back(row);
        }
        return rows;
    }
    // Pixels that are fully white, as a rectangle list check: true when
    // exactly the pixels inside r are white and all others black.
    bool Exactly(const Cy_VGRect& r) const
    {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                if (At(x, y) != (inside ? kWhite : kBlack))
                    return false;
            }
        return true;
    }

    std::vector<uint32_t> pixels;
    Cy_VGRasterizer ctx;
};

// (x, y) -> (32 - y, x): a quarter turn that keeps whole pixels whole.
Cy_VGTransform QuarterTurn()
{
    Cy_VGTransform m = Cy_VGTransform::Rotation(M_PI / 2);
    m.Multiply(Cy_VGTransform::Translation(kSize, 0));
    return m;
}

Cy_VGRect Turned(const Cy_VGRect& r) { return Cy_VGRect{kSize - r.bottom, r.left, kSize - r.top, r.right}; }

using Expect = std::vector<std::string>;

TEST(VGRasterizerDraw, EdgeLinesCoverTheirRowsAndColumns)
{
    struct Row {
        const char* name;
        std::function<void(Cy_VGRasterizer&)> draw;
        Cy_VGRect covered;
    };
    const Row rows[] = {
        // Three rows above y 11: rows 8 to 10.
        {"above", [](Cy_VGRasterizer& c) { c.DrawEdgeLineAbove(11, 2, 6, 3, 0, kWhite, nullptr); }, {2, 8, 6, 11}},
        {"below", [](Cy_VGRasterizer& c) { c.DrawEdgeLineBelow(10, 2, 6, 3, 0, kWhite, nullptr); }, {2, 10, 6, 13}},
        {"right", [](Cy_VGRasterizer& c) { c.DrawEdgeLineRight(4, 6, 2, 2, 0, kWhite, nullptr); }, {4, 2, 6, 6}},
        {"left", [](Cy_VGRasterizer& c) { c.DrawEdgeLineLeft(4, 2, 6, 2, 0, kWhite, nullptr); }, {2, 2, 4, 6}},
        // A square cap of even width stretches by half the width each way.
        {"square", [](Cy_VGRasterizer& c) { c.DrawEdgeLineBelow(10, 5, 9, 4, 1, kWhite, nullptr); }, {3, 10, 11, 14}},
        {"square vertical",
         [](Cy_VGRasterizer& c) { c.DrawEdgeLineLeft(10, 5, 9, 4, 1, kWhite, nullptr); },
         {6, 3, 10, 11}},
    };
    for (const Row& row : rows) {
        Surface s;
        row.draw(s.ctx);
        EXPECT_TRUE(s.Exactly(row.covered)) << row.name;

        // A whole-pixel translation moves the same pixels.
        Surface moved;
        moved.ctx.matrix = Cy_VGTransform::Translation(3, -2);
        row.draw(moved.ctx);
        const Cy_VGRect r = row.covered;
        EXPECT_TRUE(moved.Exactly(Cy_VGRect{r.left + 3, r.top - 2, r.right + 3, r.bottom - 2})) << row.name;

        // A quarter turn takes the general road to the turned pixels.
        Surface turned;
        turned.ctx.matrix = QuarterTurn();
        row.draw(turned.ctx);
        EXPECT_TRUE(turned.Exactly(Turned(row.covered))) << row.name;
    }
}

TEST(VGRasterizerDraw, OddSquareCapsAndRoundCapsTakeTheExactShape)
{
    // Width 5, square cap: half a pixel more at each end, as half covers.
    Surface s;
    s.ctx.DrawEdgeLineBelow(10, 5, 9, 5, 1, kWhite, nullptr);
    EXPECT_EQ(s.Picture(1, 9, 13, 16), (Expect{
                                           "............",
                                           ".+########+.",
                                           ".+########+.",
                                           ".+########+.",
                                           ".+########+.",
                                           ".+########+.",
                                           "............",
                                       }));
    EXPECT_EQ(s.At(2, 10), Grey(128));  // columns 2.5 to 3 covered
    EXPECT_EQ(s.At(11, 14), Grey(128));

    // Round caps: the segment plus a half disc at each end.
    Surface r;
    r.ctx.DrawEdgeLineBelow(10, 8, 20, 6, 2, kWhite, nullptr);
    EXPECT_NEAR(r.CoverSum(), 12 * 6 + M_PI * 9, 1.5);
    EXPECT_EQ(r.At(14, 13), kWhite);
    EXPECT_EQ(r.At(4, 13), kBlack);
}

TEST(VGRasterizerDraw, FramesAndCornerTables)
{
    struct Row {
        const char* name;
        std::function<void(Cy_VGRasterizer&)> draw;
        Expect picture;  // columns 1 to 9, rows 1 to 7
        int corner;      // cover of the pixel at (2, 2), -1 for none drawn
    };
    const Row rows[] = {
        {"miter",
         [](Cy_VGRasterizer& c) { c.DrawRectFrame({2, 2, 9, 7}, 1, 0, kWhite, nullptr); },
         {"........", ".#######", ".#.....#", ".#.....#", ".#.....#", ".#######", "........"},
         255},
        {"bevel",
         [](Cy_VGRasterizer& c) { c.DrawRectFrame({2, 2, 9, 7}, 1, 2, kWhite, nullptr); },
         {"........", ".+#####+", ".#.....#", ".#.....#", ".#.....#", ".+#####+", "........"},
         224},
        {"round",
         [](Cy_VGRasterizer& c) { c.DrawRectFrame({2, 2, 9, 7}, 1, 1, kWhite, nullptr); },
         {"........", ".+#####+", ".#.....#", ".#.....#", ".#.....#", ".+#####+", "........"},
         238},
        // Half the height: the frame is the whole rectangle.
        {"filled",
         [](Cy_VGRasterizer& c) { c.DrawRectFrame({2, 2, 9, 6}, 2, 1, kWhite, nullptr); },
         {"........", ".#######", ".#######", ".#######", ".#######", "........", "........"},
         255},
        {"round fill",
         [](Cy_VGRasterizer& c) { c.FillRoundRect({2, 2, 9, 7}, 2, 2, kWhite, nullptr); },
         {"........", ".++###++", ".+#####+", ".#######", ".+#####+", ".++###++", "........"},
         71},
        {"ring",
         [](Cy_VGRasterizer& c) { c.DrawRoundRectFrame({2, 2, 9, 7}, 1, 1, 1, kWhite, nullptr); },
         {"........", ".++###++", ".++...++", ".#.....#", ".++...++", ".++###++", "........"},
         126},
    };
    for (const Row& row : rows) {
        Surface s;
        row.draw(s.ctx);
        EXPECT_EQ(s.Picture(1, 1, 9, 8), row.picture) << row.name;
        EXPECT_EQ(s.At(2, 2), Grey(row.corner)) << row.name;
    }

    // A width-4 bevel cuts half the width off the corner: two rows, the
    // cut pixels half covered.
    Surface bevel;
    bevel.ctx.DrawRectFrame({2, 2, 20, 20}, 4, 2, kWhite, nullptr);
    EXPECT_EQ(bevel.Picture(1, 1, 6, 5), (Expect{".....", "..+##", ".+###", ".####"}));
    EXPECT_NEAR(bevel.Level(3, 2), 128, 8);
    EXPECT_NEAR(bevel.Level(2, 3), 128, 8);
    EXPECT_EQ(Cy_VGFrameTable(1, 8)->rowCount, 4);

    // The other covers of the documented corner rows, mirrored.
    Surface fill;
    fill.ctx.FillRoundRect({2, 2, 9, 7}, 2, 2, kWhite, nullptr);
    EXPECT_EQ(fill.At(3, 2), Grey(224));
    EXPECT_EQ(fill.At(2, 3), Grey(218));
    EXPECT_EQ(fill.At(8, 2), Grey(71));
    EXPECT_EQ(fill.At(7, 6), Grey(224));
    Surface ring;
    ring.ctx.DrawRoundRectFrame({2, 2, 9, 7}, 1, 1, 1, kWhite, nullptr);
    EXPECT_EQ(ring.At(3, 2), Grey(248));
    EXPECT_EQ(ring.At(2, 3), Grey(252));
    EXPECT_EQ(ring.At(3, 3), Grey(23));
}

TEST(VGRasterizerDraw, WholePixelTranslationMovesEveryIntegerRoad)
{
    Cy_VGDashPattern dash;
    dash.count = 2;
    dash.lengths[0] = 3;
    dash.lengths[1] = 2;
    dash.period = 5;
    static const uint8_t mask[4 * 3] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    const std::function<void(Cy_VGRasterizer&)> draws[] = {
        [](Cy_VGRasterizer& c) { c.FillRect({3, 4, 12, 9}, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.FillRoundRect({3, 4, 20, 18}, 5, 5, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.FillRoundRect({0, 0, 26, 26}, 25, 25, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.DrawRectFrame({3, 4, 20, 18}, 3, 2, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.DrawRectFrame({1, 1, 28, 28}, 9, 1, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.DrawRoundRectFrame({3, 4, 20, 18}, 4, 4, 1, kWhite, nullptr); },
        [&](Cy_VGRasterizer& c) { c.DrawDashedRectFrame({3, 4, 20, 18}, 2, &dash, 0, 0, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.DrawDotGrid({0, 0, 20, 20}, 3, 4, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.FillAlphaMask(mask, 5, 6, 3, 3, nullptr, kWhite, nullptr); },
        [](Cy_VGRasterizer& c) { c.FillEllipse(10, 9, 6, 4, kWhite, nullptr); },
    };
    int index = 0;
    for (const auto& draw : draws) {
        Surface plain;
        draw(plain.ctx);
        Surface moved;
        moved.ctx.matrix = Cy_VGTransform::Translation(4, 3);
        draw(moved.ctx);
        bool drew = false;
        for (int y = 0; y + 3 < kSize; ++y)
            for (int x = 0; x + 4 < kSize; ++x) {
                ASSERT_EQ(moved.At(x + 4, y + 3), plain.At(x, y)) << index << " at " << x << "," << y;
                drew = drew || plain.At(x, y) != kBlack;
            }
        EXPECT_TRUE(drew) << index;
        ++index;
    }
}

TEST(VGRasterizerDraw, QuarterTurnMatchesTheTurnedShape)
{
    struct Row {
        const char* name;
        std::function<void(Cy_VGRasterizer&)> turned;  // drawn under the quarter turn
        std::function<void(Cy_VGRasterizer&)> direct;  // the turned shape drawn plainly
    };
    const Row rows[] = {
        {"rect",
         [](Cy_VGRasterizer& c) { c.FillRect({3, 4, 12, 9}, kWhite, nullptr); },
         [](Cy_VGRasterizer& c) { c.FillRect(Turned({3, 4, 12, 9}), kWhite, nullptr); }},
        {"square frame",
         [](Cy_VGRasterizer& c) { c.DrawRectFrame({3, 4, 20, 18}, 3, 0, kWhite, nullptr); },
         [](Cy_VGRasterizer& c) { c.DrawRectFrame(Turned({3, 4, 20, 18}), 3, 0, kWhite, nullptr); }},
        {"polygon",
         [](Cy_VGRasterizer& c) {
             const double p[] = {2, 2, 20, 2, 20, 12};
             c.FillPolygon(p, 3, kWhite, nullptr);
         },
         [](Cy_VGRasterizer& c) {
             const double p[] = {30, 2, 30, 20, 20, 20};
             c.FillPolygon(p, 3, kWhite, nullptr);
         }},
        {"butt polyline",
         [](Cy_VGRasterizer& c) {
             const double p[] = {2, 5, 10, 5, 10, 12};
             c.DrawPolyline(p, 3, 2, false, 0, 0, kWhite, nullptr);
         },
         [](Cy_VGRasterizer& c) {
             const double p[] = {27, 2, 27, 10, 20, 10};
             c.DrawPolyline(p, 3, 2, false, 0, 0, kWhite, nullptr);
         }},
    };
    for (const Row& row : rows) {
        Surface turned;
        turned.ctx.matrix = QuarterTurn();
        row.turned(turned.ctx);
        Surface direct;
        row.direct(direct.ctx);
        EXPECT_EQ(turned.pixels, direct.pixels) << row.name;
        EXPECT_GT(direct.CoverSum(), 10) << row.name;
    }
}

TEST(VGRasterizerDraw, GeneralRoadCoverage)
{
    // Under a 30-degree turn about (16, 16) the drawn coverage keeps each
    // shape's area.
    Cy_VGTransform turn = Cy_VGTransform::Translation(-16, -16);
    turn.Multiply(Cy_VGTransform::Rotation(M_PI / 6));
    turn.Multiply(Cy_VGTransform::Translation(16, 16));
    ASSERT_EQ(turn.kind, Cy_VGTransform::kAffine);
    Cy_VGDashPattern dash;
    dash.count = 2;
    dash.lengths[0] = 4;
    dash.lengths[1] = 4;
    dash.period = 8;
    // Curves are flattened into chords at most 1/8 pixel inside them, so
    // curved shapes may lose up to about a twelfth of a pixel per pixel of
    // curved edge.
    struct Row {
        const char* name;
        std::function<void(Cy_VGRasterizer&)> draw;
        double area;
        double tolerance;
    };
    const Row rows[] = {
        {"rect", [](Cy_VGRasterizer& c) { c.FillRect({8, 10, 24, 20}, kWhite, nullptr); }, 160, 1},
        {"frame", [](Cy_VGRasterizer& c) { c.DrawRectFrame({6, 6, 26, 26}, 2, 0, kWhite, nullptr); }, 400 - 256, 1},
        {"round rect",
         [](Cy_VGRasterizer& c) { c.FillRoundRect({6, 6, 26, 22}, 4, 4, kWhite, nullptr); },
         256 + 16 * M_PI - 1,
         1.5},
        {"ellipse", [](Cy_VGRasterizer& c) { c.FillEllipse(16, 16, 10, 6, kWhite, nullptr); }, M_PI * 60 - 2.5, 2},
        {"line",
         [](Cy_VGRasterizer& c) { c.DrawEdgeLineBelow(14, 6, 26, 4, 0, kWhite, nullptr); },
         80,
         1},
        {"ring", [](Cy_VGRasterizer& c) { c.FillRing(16, 16, 10, 6, 2, kWhite, nullptr); }, M_PI * 28, 2},
        {"stroked ellipse",
         [](Cy_VGRasterizer& c) { c.DrawEllipse(16, 16, 10, 6, 2, kWhite, nullptr); },
         M_PI * 32,
         2},
        {"segment", [](Cy_VGRasterizer& c) { c.DrawLine(4, 16, 28, 16, 2, 0, kWhite, nullptr); }, 48, 1},
        // Outer rounded rectangle 20 x 16 with radius 4 less the inner one
        // 16 x 12 with radius 2.
        {"round stroke",
         [](Cy_VGRasterizer& c) { c.DrawRoundRectStroke({6, 6, 26, 22}, 4, 4, 2, nullptr, 0, 1, kWhite, nullptr); },
         80 + 12 * M_PI,
         1.5},
        {"round frame",
         [](Cy_VGRasterizer& c) {
             c.DrawRoundRectFrameCorners({6, 6, 26, 22}, 4, 4, 2, true, true, true, true, 0, kWhite, nullptr);
         },
         80 + 12 * M_PI,
         1.5},
        // The dashes the frame source draws without the turn; the two
        // roads share out the bottom-right corner pixel differently.
        {"dashed frame",
         [&](Cy_VGRasterizer& c) { c.DrawDashedRectFrame({8, 8, 24, 24}, 1, &dash, 0, 0, kWhite, nullptr); },
         -1,
         1.2},
    };
    for (const Row& row : rows) {
        Surface s;
        s.ctx.matrix = turn;
        row.draw(s.ctx);
        double area = row.area;
        if (area < 0) {
            Surface plain;
            row.draw(plain.ctx);
            area = plain.CoverSum();
        }
        EXPECT_NEAR(s.CoverSum(), area, row.tolerance) << row.name;
    }
}

TEST(VGRasterizerDraw, PerspectiveFillCoversTheMappedQuad)
{
    Cy_VGTransform m;
    m.w1 = 0.02;
    m.tx = 2;
    m.Normalize();
    ASSERT_EQ(m.kind, Cy_VGTransform::kPerspective);
    const double corners[4][2] = {{4, 4}, {24, 4}, {24, 24}, {4, 24}};
    double mapped[4][2];
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        mapped[i][0] = corners[i][0];
        mapped[i][1] = corners[i][1];
        m.TransformPoint(mapped[i][0], mapped[i][1]);
    }
    for (int i = 0; i < 4; ++i)
        area += mapped[i][0] * mapped[(i + 1) % 4][1] - mapped[(i + 1) % 4][0] * mapped[i][1];
    Surface s;
    s.ctx.matrix = m;
    s.ctx.FillRect({4, 4, 24, 24}, kWhite, nullptr);
    EXPECT_NEAR(s.CoverSum(), std::fabs(area) / 2, 1);
    s.ctx.DrawDotGrid({0, 0, 30, 30}, 2, 2, 0xFFFF0000u, nullptr);  // nothing off the integer roads
    for (uint32_t p : s.pixels)
        EXPECT_NE(p, 0xFFFF0000u);
}

TEST(VGRasterizerDraw, PolylinesAndPolygons)
{
    // An L of width 2 with butt caps and a miter join covers exactly its
    // two bands.
    Surface l;
    const double corner[] = {2, 5, 10, 5, 10, 12};
    l.ctx.DrawPolyline(corner, 3, 2, false, 0, 0, kWhite, nullptr);
    EXPECT_EQ(l.Picture(1, 3, 13, 13), (Expect{
                                           "............",
                                           ".#########..",
                                           ".#########..",
                                           "........##..",
                                           "........##..",
                                           "........##..",
                                           "........##..",
                                           "........##..",
                                           "........##..",
                                           "............",
                                       }));

    // Dashes of 4 with gaps of 2 along a width-2 line.
    Surface d;
    Cy_VGDashPattern dash;
    dash.count = 2;
    dash.lengths[0] = 4;
    dash.lengths[1] = 2;
    dash.period = 6;
    const double line[] = {2, 5, 22, 5};
    d.ctx.DrawDashedPolyline(line, 2, 2, false, &dash, 0, 0, kWhite, nullptr);
    EXPECT_EQ(d.Picture(0, 4, 24, 6), (Expect{"..####..####..####..##..", "..####..####..####..##.."}));

    // A square traced twice stays filled under the non-zero rule, and the
    // rule goes back to even-odd afterwards.
    Surface twice;
    const double square[] = {4, 4, 12, 4, 12, 12, 4, 12, 4, 4, 12, 4, 12, 12, 4, 12};
    twice.ctx.FillPolygon(square, 8, kWhite, nullptr);
    EXPECT_TRUE(twice.Exactly({4, 4, 12, 12}));
    EXPECT_EQ(twice.ctx.cellRasterizer.fillRule, Cy_VGPathRenderer::kEvenOdd);

    // Too few points draw nothing.
    Surface few;
    few.ctx.DrawPolyline(line, 1, 2, false, 0, 0, kWhite, nullptr);
    few.ctx.FillPolygon(square, 2, kWhite, nullptr);
    EXPECT_TRUE(few.Exactly({0, 0, 0, 0}));
}

TEST(VGRasterizerDraw, EllipsesAndPoints)
{
    // Centre (10, 8), radii 6 and 4: inside columns 4 to 15 and rows 4 to
    // 11, reaching all four sides, with the ellipse's area less what the
    // chords cut off.
    Surface e;
    e.ctx.FillEllipse(10, 8, 6, 4, kWhite, nullptr);
    EXPECT_NEAR(e.CoverSum(), M_PI * 24 - 1.5, 1.5);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (x < 4 || x >= 16 || y < 4 || y >= 12) {
                EXPECT_EQ(e.At(x, y), kBlack) << x << "," << y;
            }
        }
    }
    for (const auto& [x, y] : {std::pair{10, 8}, {4, 8}, {15, 7}, {10, 4}, {9, 11}})
        EXPECT_GT(e.Level(x, y), 100) << x << "," << y;

    // A point of radius 1 on the grid corner (5, 5) lights the four pixels
    // around it alike.
    Surface p;
    p.ctx.DrawPoint(5, 5, 1, 1, kWhite, nullptr);
    EXPECT_NEAR(p.CoverSum(), M_PI - 0.4, 0.4);
    EXPECT_NEAR(p.Level(4, 4), p.Level(5, 5), 12);
    EXPECT_NEAR(p.Level(4, 5), p.Level(5, 4), 12);
    EXPECT_EQ(p.At(3, 5), kBlack);
}

TEST(VGRasterizerDraw, DashedFrameAndDotGrid)
{
    Cy_VGDashPattern dash;
    dash.count = 2;
    dash.lengths[0] = 4;
    dash.lengths[1] = 2;
    dash.period = 6;
    Surface s;
    s.ctx.DrawDashedRectFrame({0, 0, 20, 8}, 1, &dash, 0, 0, kWhite, nullptr);
    // The top side runs from offset 0; the right side starts in the entry
    // where the top ended (20 mod 6 = 2 falls in the first dash) and runs
    // it whole.
    EXPECT_EQ(s.Picture(0, 0, 20, 8)[0], "####..####..####..##");
    std::string right;
    for (int y = 1; y < 7; ++y)
        right += s.At(19, y) == kWhite ? '#' : '.';
    EXPECT_EQ(right, "####..");

    // Dots a step in from the top-left corner; under a rotation none.
    Surface dots;
    dots.ctx.DrawDotGrid({0, 0, 10, 8}, 3, 4, kWhite, nullptr);
    EXPECT_EQ(dots.Picture(0, 0, 10, 8),
              (Expect{"..........", "..........", "..........", "..........", "...#..#..#", "..........",
                      "..........", ".........."}));
    Surface turned;
    turned.ctx.matrix = QuarterTurn();
    turned.ctx.DrawDotGrid({0, 0, 10, 8}, 3, 4, kWhite, nullptr);
    EXPECT_TRUE(turned.Exactly({0, 0, 0, 0}));
}

TEST(VGRasterizerDraw, AlphaMaskLeavesItsHole)
{
    std::vector<uint8_t> mask(8 * 4, 200);  // 4 x 4, rows 4 bytes apart
    Surface s;
    const Cy_VGRect hole{6, 6, 8, 8};
    s.ctx.FillAlphaMask(mask.data(), 5, 5, 4, 4, &hole, kWhite, nullptr);
    EXPECT_EQ(s.At(5, 5), Grey(200));
    EXPECT_EQ(s.At(8, 8), Grey(200));
    EXPECT_EQ(s.At(6, 6), kBlack);
    EXPECT_EQ(s.At(7, 7), kBlack);
    EXPECT_EQ(s.At(9, 5), kBlack);
}

TEST(VGRasterizerDraw, ColourSourcesAndWhatDrawsNothing)
{
    Cy_VGDashPattern dash;
    dash.count = 2;
    dash.lengths[0] = 2;
    dash.lengths[1] = 2;
    dash.period = 4;
    const double points[] = {2, 2, 20, 4, 8, 16};
    const uint8_t mask[16] = {255, 128, 64, 32, 255, 128, 64, 32, 255, 128, 64, 32, 255, 128, 64, 32};
    // Every operation with a given colour, colour source and rectangle.
    auto all = [&](Cy_VGRasterizer& c, uint32_t colour, const Cy_VGRect& r, Cy_VGColorSource* source = nullptr) {
        c.DrawEdgeLineBelow(r.top, r.left, r.right, 2, 0, colour, source);
        c.DrawEdgeLineAbove(r.bottom, r.left, r.right, 3, 2, colour, source);
        c.DrawEdgeLineRight(r.left, r.top, r.bottom, 3, 1, colour, source);
        c.DrawLine(2, 2, 20, 20, 3, 2, colour, source);
        c.DrawPolyline(points, 3, 2, true, 0, 1, colour, source);
        c.DrawDashedPolyline(points, 3, 2, false, &dash, 0, 0, colour, source);
        c.FillRect(r, colour, source);
        c.FillRoundRect(r, 3, 3, colour, source);
        c.FillRoundRectCorners(r, 3, 3, true, false, true, false, colour, source);
        c.FillPolygon(points, 3, colour, source);
        c.FillEllipse(12, 12, 5, 4, colour, source);
        c.DrawPoint(12, 12, 2, 2, colour, source);
        c.DrawRectFrame(r, 1, 2, colour, source);
        c.DrawDashedRectFrame(r, 1, &dash, 0, 0, colour, source);
        c.DrawRoundRectFrame(r, 2, 2, 1, colour, source);
        c.DrawRoundRectFrameCorners(r, 4, 4, 2, true, true, false, false, 1, colour, source);
        c.DrawRoundRectStroke(r, 4, 4, 2, nullptr, 0, 1, colour, source);
        c.DrawRoundRectStrokeCorners(r, 4, 4, 2, &dash, 0, true, false, false, true, 1, colour, source);
        c.DrawDotGrid(r, 2, 2, colour, source);
        c.FillRing(14, 14, 6, 5, 2, colour, source);
        c.DrawEllipse(14, 14, 8, 7, 1, colour, source);
        c.FillAlphaMask(mask, r.left, r.top, 4, 4, nullptr, colour, source);
    };
    const Cy_VGRect box{4, 4, 24, 24};
    {
        // A colour source takes the colour's place on every road.
        Surface plain;
        all(plain.ctx, kWhite, box);
        Surface sourced;
        Cy_VGColorSource white(kWhite);
        all(sourced.ctx, 0x00FFFFFFu, box, &white);
        EXPECT_EQ(sourced.pixels, plain.pixels);
        EXPECT_GT(plain.CoverSum(), 100);
    }
    {
        Surface s;  // a transparent colour
        all(s.ctx, 0x00FFFFFFu, box);
        EXPECT_TRUE(s.Exactly({0, 0, 0, 0}));
    }
    {
        Surface s;  // opacity 0
        OpacityScope zero(0);
        all(s.ctx, kWhite, box);
        EXPECT_TRUE(s.Exactly({0, 0, 0, 0}));
    }
    {
        Surface s;  // empty rectangles (the point shapes aside)
        for (const Cy_VGRect& empty : {Cy_VGRect{10, 4, 10, 24}, Cy_VGRect{4, 12, 24, 12}, Cy_VGRect{20, 4, 4, 24}}) {
            s.ctx.FillRect(empty, kWhite, nullptr);
            s.ctx.FillRoundRect(empty, 3, 3, kWhite, nullptr);
            s.ctx.DrawRectFrame(empty, 1, 0, kWhite, nullptr);
            s.ctx.DrawRoundRectFrame(empty, 2, 2, 1, kWhite, nullptr);
            s.ctx.DrawDashedRectFrame(empty, 1, &dash, 0, 0, kWhite, nullptr);
            s.ctx.DrawDotGrid(empty, 1, 1, kWhite, nullptr);
        }
        EXPECT_TRUE(s.Exactly({0, 0, 0, 0}));
    }
}

// Draws the same on two surfaces clipped to the same box, one by the clip
// box alone and one by a clip region of that box (a region with rows, which
// keeps the band sources' sweep), with the permit bands given holes when
// asked.
void DrawUnderBoxAndRegion(Surface& box, Surface& source, const std::function<void(Cy_VGRasterizer&)>& draw,
                           uint8_t opacity, bool permits)
{
    const Cy_VGRect clip{2, 3, 26, 30};
    std::unique_ptr<Cy_VGRegion> region = source.ctx.CreateRectClip(clip);
    EXPECT_TRUE(region && region->noRows == 0);
    box.ctx.SetClip(clip, nullptr);
    source.ctx.SetClip(clip, region.get());
    for (Surface* s : {&box, &source})
        if (permits) {
            s->ctx.skipRegion.AddRect(Cy_VGRect{8, 0, 12, 30});
            s->ctx.skipRegion.AddRect(Cy_VGRect{0, 6, 50, 7});
        }
    OpacityScope scope(opacity);
    draw(box.ctx);
    draw(source.ctx);
}

// A whole-pixel rectangle under the clip box alone skips the rectangle
// source's sweep; it must leave exactly the pixels the source leaves, which
// a clip region of the same box (a region with rows) still goes through:
// rectangles the clip box or the target cuts,
// opacities that scale the cover, and permit bands with holes.
TEST(VGRasterizerDraw, RectanglesUnderTheClipBoxMatchTheRectangleSource)
{
    struct Row {
        const char* name;
        Cy_VGRect rect;
        uint8_t opacity;
        bool permits;
        bool draws;
    };
    const Row rows[] = {
        {"inside", {3, 4, 12, 9}, 255, false, true},
        {"corners reversed: empty", {12, 9, 3, 4}, 255, false, false},
        {"cut by the clip box", {0, 0, 30, 30}, 255, false, true},
        {"beyond the target", {-8, 20, 50, 60}, 255, false, true},
        {"half opacity", {3, 4, 28, 9}, 128, false, true},
        {"opacity 1: too faint to show", {3, 4, 28, 9}, 1, false, false},
        {"opacity 2", {3, 4, 28, 9}, 2, false, true},
        {"permit bands", {1, 1, 31, 31}, 255, true, true},
        {"permit bands, opacity", {3, 4, 28, 9}, 200, true, true},
    };
    for (const Row& row : rows) {
        Surface box, source;
        DrawUnderBoxAndRegion(
            box, source, [&](Cy_VGRasterizer& c) { c.FillRect(row.rect, kWhite, nullptr); }, row.opacity,
            row.permits);
        EXPECT_EQ(box.pixels, source.pixels) << row.name;
        EXPECT_EQ(box.pixels != Surface().pixels, row.draws) << row.name;
    }
}

// A solid square-cornered frame under the clip box alone is filled as its
// four sides' boxes; it must leave exactly the pixels the frame source
// leaves: frames the clip box, the target or the permit bands cut, widths
// up to where the sides nearly meet, translucent colours and opacities,
// whole-pixel translations, and a frame moved past the 32-bit range.
TEST(VGRasterizerDraw, SquareFramesUnderTheClipBoxMatchTheFrameSource)
{
    struct Row {
        const char* name;
        Cy_VGRect rect;
        int32_t width;
        uint32_t colour;
        uint8_t opacity;
        bool permits;
        double tx, ty;
        bool draws;
    };
    constexpr uint32_t kHalfRed = 0x80FF0000u;
    const Row rows[] = {
        {"one pixel", {3, 4, 12, 9}, 1, kWhite, 255, false, 0, 0, true},
        {"three pixels", {3, 4, 20, 18}, 3, kWhite, 255, false, 0, 0, true},
        {"sides nearly meet", {3, 4, 12, 11}, 3, kWhite, 255, false, 0, 0, true},
        {"cut by the clip box", {0, 0, 30, 31}, 2, kWhite, 255, false, 0, 0, true},
        {"beyond the target", {-8, 20, 50, 60}, 4, kWhite, 255, false, 0, 0, true},
        {"translucent colour", {3, 4, 20, 18}, 2, kHalfRed, 255, false, 0, 0, true},
        {"half opacity", {3, 4, 20, 18}, 2, kWhite, 128, false, 0, 0, true},
        {"opacity 1: too faint to show", {3, 4, 20, 18}, 2, kWhite, 1, false, 0, 0, false},
        {"permit bands", {1, 1, 31, 31}, 3, kWhite, 255, true, 0, 0, true},
        {"permit bands, translucent", {5, 2, 28, 20}, 1, kHalfRed, 200, true, 0, 0, true},
        {"translated", {3, 4, 12, 9}, 1, kWhite, 255, true, 5, 7, true},
        {"moved past the range", {3, 4, 12, 9}, 1, kWhite, 255, false, 2147483000.0, 0, false},
    };
    for (const Row& row : rows) {
        Surface box, source;
        const auto draw = [&](Cy_VGRasterizer& c) {
            c.matrix = Cy_VGTransform::Translation(row.tx, row.ty);
            c.DrawRectFrame(row.rect, row.width, 0, row.colour, nullptr);
        };
        DrawUnderBoxAndRegion(box, source, draw, row.opacity, row.permits);
        EXPECT_EQ(box.pixels, source.pixels) << row.name;
        EXPECT_EQ(box.pixels != Surface().pixels, row.draws) << row.name;
    }
}

// Boxes, frames and masks cut straight from the permit bands must leave
// exactly the pixels the band sources' sweep leaves under a clip region of
// the same box, over a table of boxes (inside, on and past the target's
// edges, one pixel, columns of every narrow width), clip boxes (narrow and empty among them) and skip
// layouts (one rectangle, rectangles that overlap, touch the edges, cover
// everything or cut the rows into many bands); opaque white at full
// opacity is also checked pixel by pixel against the shape itself.
TEST(VGRasterizerDraw, BoxesCutByThePermitBandsMatchTheBandSources)
{
    const Cy_VGRect boxes[] = {{3, 4, 12, 9},   {0, 0, 32, 32}, {-8, 20, 50, 60}, {9, 9, 10, 10},
                               {20, 1, 31, 31}, {5, 2, 9, 29},  {2, 3, 5, 30}};
    const Cy_VGRect clips[] = {{0, 0, 32, 32}, {2, 3, 26, 30}, {10, 2, 11, 30}, {5, 5, 5, 9}};
    std::vector<std::vector<Cy_VGRect>> layouts = {
        {},
        {{6, 5, 10, 8}},
        {{8, 0, 12, 30}, {0, 6, 50, 7}, {10, 4, 20, 12}},
        {{0, 0, 32, 32}},
        {{0, 0, 3, 32}, {29, 0, 32, 32}, {4, 0, 28, 2}},
    };
    std::vector<Cy_VGRect> rowsOfChildren;
    for (int y = 1; y < 31; y += 3)
        for (int x = 1; x < 31; x += 5)
            rowsOfChildren.push_back(Cy_VGRect{x, y, x + 3, y + 2});
    layouts.push_back(rowsOfChildren);

    uint8_t mask[12 * 9];
    for (size_t i = 0; i < sizeof mask; ++i)
        mask[i] = uint8_t(i * 37 + 11);
    // 0 box, 1 to 3 frames of that width, 4 a mask at the box's corner.
    const auto draw = [&](Cy_VGRasterizer& c, int op, const Cy_VGRect& r, uint32_t colour) {
        if (op == 0)
            c.FillRect(r, colour, nullptr);
        else if (op < 4)
            c.DrawRectFrame(r, op, 0, colour, nullptr);
        else
            c.FillAlphaMask(mask, r.left, r.top, 12, 9, nullptr, colour, nullptr);
    };
    const auto inside = [](const Cy_VGRect& r, int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    for (const Cy_VGRect& boxRect : boxes)
        for (const Cy_VGRect& clip : clips)
            for (const std::vector<Cy_VGRect>& skips : layouts)
                for (int op = 0; op < 5; ++op)
                    for (const auto& [colour, opacity] :
                         {std::pair{kWhite, uint8_t(255)}, std::pair{0x80FF0000u, uint8_t(200)}}) {
                        Surface box, source;
                        std::unique_ptr<Cy_VGRegion> region = source.ctx.CreateRectClip(clip);
                        ASSERT_NE(region, nullptr);
                        box.ctx.SetClip(clip, nullptr);
                        if (region->noRows == 0)
                            source.ctx.SetClip(clip, region.get());
                        else
                            source.ctx.SetClip(clip, nullptr);  // an empty clip: nothing on either
                        for (Surface* s : {&box, &source})
                            for (const Cy_VGRect& skip : skips)
                                s->ctx.skipRegion.AddRect(skip);
                        {
                            OpacityScope scope(opacity);
                            draw(box.ctx, op, boxRect, colour);
                            draw(source.ctx, op, boxRect, colour);
                        }
                        SCOPED_TRACE(testing::Message() << "box " << (&boxRect - boxes) << " clip " << (&clip - clips)
                                                        << " layout " << (&skips - layouts.data()) << " op " << op
                                                        << " opacity " << int(opacity));
                        ASSERT_EQ(box.pixels, source.pixels);
                        if (opacity != 255 || op == 4)
                            continue;
                        // The shape itself: the box, or the frame's ring.
                        const int w = op;
                        const Cy_VGRect inner{boxRect.left + w, boxRect.top + w, boxRect.right - w,
                                              boxRect.bottom - w};
                        std::vector<uint32_t> shape(kSize * kSize, kBlack);
                        for (int y = 0; y < kSize; ++y)
                            for (int x = 0; x < kSize; ++x) {
                                bool on = inside(boxRect, x, y) && inside(clip, x, y) &&
                                          !(op > 0 && inside(inner, x, y));
                                for (const Cy_VGRect& skip : skips)
                                    on = on && !inside(skip, x, y);
                                if (on)
                                    shape[size_t(y * kSize + x)] = kWhite;
                            }
                        ASSERT_EQ(box.pixels, shape);
                    }
}

TEST(VGRasterizerDraw, ClipRegionsHaveTheBoxOfWhatTheyKeep)
{
    Surface s;
    Cy_VGRasterizer& c = s.ctx;
    struct Row {
        const char* name;
        std::function<std::unique_ptr<Cy_VGRegion>()> make;
        Cy_VGRect box;
    };
    const double triangle[] = {4.5, 3, 20, 3, 20, 17.5};
    const Row rows[] = {
        {"rect", [&] { return c.CreateRectClip({3, 4, 12, 9}); }, {3, 4, 12, 9}},
        {"round rect", [&] { return c.CreateRoundRectClip({3, 4, 12, 20}, 4, 4); }, {3, 4, 12, 20}},
        {"round rect, large radius", [&] { return c.CreateRoundRectClip({3, 4, 30, 30}, 12, 12); }, {3, 4, 30, 30}},
        {"corners", [&] { return c.CreateRoundRectClipCorners({3, 4, 12, 20}, 4, 4, true, false, false, true); },
         {3, 4, 12, 20}},
        {"polygon", [&] { return c.CreatePolygonClip(triangle, 3); }, {4, 3, 20, 18}},
        {"beyond the target", [&] { return c.CreateRectClip({-5, 20, 50, 60}); }, {0, 20, 32, 32}},
        {"empty", [&] { return c.CreateRectClip({5, 5, 5, 9}); }, {0, 0, 0, 0}},
        {"too few points", [&] { return c.CreatePolygonClip(triangle, 2); }, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        std::unique_ptr<Cy_VGRegion> region = row.make();
        ASSERT_NE(region, nullptr) << row.name;
        EXPECT_EQ(region->box.left, row.box.left) << row.name;
        EXPECT_EQ(region->box.top, row.box.top) << row.name;
        EXPECT_EQ(region->box.right, row.box.right) << row.name;
        EXPECT_EQ(region->box.bottom, row.box.bottom) << row.name;
        EXPECT_EQ(region->noRows, row.box.right == 0 ? 1 : 0) << row.name;
    }

    // The clip in force bounds the new region; a translation moves it, and
    // the opacity neither thins nor stops it.
    std::unique_ptr<Cy_VGRegion> outer = c.CreateRectClip({0, 0, 10, 10});
    c.SetClip(c.bound, outer.get());
    c.matrix = Cy_VGTransform::Translation(2, 3);
    OpacityScope zero(0);
    std::unique_ptr<Cy_VGRegion> inner = c.CreateRoundRectClip({4, 4, 20, 20}, 2, 2);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->box.left, 6);
    EXPECT_EQ(inner->box.top, 7);
    EXPECT_EQ(inner->box.right, 10);
    EXPECT_EQ(inner->box.bottom, 10);
    ASSERT_FALSE(inner->rows.empty());
    EXPECT_EQ(inner->rows[0].spans[0].x0, 6);
    EXPECT_EQ(inner->rows[0].spans[0].covers[0], 71);  // the corner's own cover
    EXPECT_EQ(Cy_VGOpacity, 0);
}

}  // namespace

namespace {

// Counts what a converter passes on.
struct CountingSink : Cy_VGPathSink {
    void AddVertex(double, double, int) override { ++count; }
    size_t count = 0;
};

}  // namespace

// Strokes and dashes reaching far beyond the target cost what lands in it
// and draw there exactly what their part near it draws: a dashed line
// twenty million pixels long (whose pattern phase matches at both starts),
// and a polyline that wanders off in a hundred thousand far segments on
// either side of the two that cross the target.
TEST(VGRasterizerDraw, StrokesFarBeyondTheTargetDrawWhatTheirNearPartDraws)
{
    Cy_VGDashPattern pattern;
    pattern.count = 2;
    pattern.lengths[0] = 3;
    pattern.lengths[1] = 2;
    pattern.period = 5;
    Surface longLine, shortLine;
    const double longPoints[] = {-1e7, 10.5, 1e7, 12.5};
    const double slope = 2.0 / 2e7;
    const double shortPoints[] = {-20, 10.5 + slope * (1e7 - 20), 60, 10.5 + slope * (1e7 + 60)};
    longLine.ctx.DrawDashedPolyline(longPoints, 2, 2, false, &pattern, 0, 0, kWhite, nullptr);
    shortLine.ctx.DrawDashedPolyline(shortPoints, 2, 2, false, &pattern, 0, 0, kWhite, nullptr);
    EXPECT_EQ(longLine.Picture(0, 0, kSize, kSize), shortLine.Picture(0, 0, kSize, kSize));
    EXPECT_GT(longLine.CoverSum(), 20);

    // The dasher cuts only the part near the target: about fifteen dashes.
    longLine.ctx.stroker.SetWidth(2);
    Cy_VGDasher dasher;
    dasher.SetPattern(pattern);
    dasher.cullBox = longLine.ctx.StrokeCullBox(longLine.ctx.stroker);
    dasher.AddVertex(longPoints[0], longPoints[1], Cy_VGPathSink::kMoveTo);
    dasher.AddVertex(longPoints[2], longPoints[3], Cy_VGPathSink::kLineTo);
    CountingSink dashes;
    dasher.Generate(&dashes, true);
    EXPECT_LT(dashes.count, 40u);
    EXPECT_GT(dashes.count, 10u);

    // Far segments before and after the two that cross the target.
    std::vector<double> wandering;
    for (int i = 0; i < 100000; ++i)
        wandering.insert(wandering.end(), {-5e5 - 10.0 * (i % 2), -4e5 + double(i)});
    wandering.insert(wandering.end(), {-40, 20, 16, 6, 70, 24});
    for (int i = 0; i < 100000; ++i)
        wandering.insert(wandering.end(), {4e5 + double(i), 5e5 + 10.0 * (i % 2)});
    const double nearPart[] = {-40, 20, 16, 6, 70, 24};
    Surface far, near;
    far.ctx.DrawPolyline(wandering.data(), int32_t(wandering.size() / 2), 3, false, 2, 1, kWhite, nullptr);
    near.ctx.DrawPolyline(nearPart, 3, 3, false, 2, 1, kWhite, nullptr);
    EXPECT_EQ(far.Picture(0, 0, kSize, kSize), near.Picture(0, 0, kSize, kSize));
    EXPECT_GT(far.CoverSum(), 40);

    Cy_VGStroker& stroker = far.ctx.stroker;
    stroker.RemoveAll();
    stroker.lineJoin = Cy_VGStroker::kRoundJoin;
    stroker.lineCap = Cy_VGStroker::kRoundCap;
    stroker.cullBox = far.ctx.StrokeCullBox(stroker);
    for (size_t i = 0; i < wandering.size(); i += 2)
        stroker.AddVertex(wandering[i], wandering[i + 1], i ? Cy_VGPathSink::kLineTo : Cy_VGPathSink::kMoveTo);
    CountingSink outline;
    stroker.Generate(&outline, true);
    EXPECT_LT(outline.count, 200u);
}

// A polyline stroked without antialiasing covers whole pixels, those whose
// centres its outline holds: every pixel the smooth stroke covers fully,
// none it leaves untouched, and about as many as its ink. Under two pixels
// wide a bevel or round join keeps its corner as a miter cut at 1.5 half
// widths, so the pixels lie between the smooth stroke's with its own join
// and with a miter. Through sharp turns, zero-length segments and a line
// that leaves the clip and comes back.
TEST(VGRasterizerDraw, AliasedStrokesCoverWholePixelsByTheirCentres)
{
    struct Case {
        const char* name;
        std::vector<double> xy;
        double width;
        int32_t join;
        Cy_VGRect clip;
    };
    const Cy_VGRect whole{0, 0, kSize, kSize};
    const Case cases[] = {
        {"zig-zag, bevels", {2.3, 29.1, 4.1, 2.2, 6.2, 28.7, 7.1, 3.3, 9.6, 27.5}, 1, 2, whole},
        {"zig-zag, miters", {2.3, 29.1, 4.1, 2.2, 6.2, 28.7, 7.1, 3.3, 9.6, 27.5}, 1, 0, whole},
        {"sharp miters", {2.2, 5.3, 29.7, 8.1, 3.3, 12.2, 29.4, 20.6}, 2, 0, whole},
        {"round joins", {3.1, 26.2, 16.2, 4.7, 28.4, 26.9}, 3, 1, whole},
        {"zero-length segments", {4.2, 4.1, 16.3, 20.2, 16.3, 20.2, 16.3, 20.2, 27.6, 6.7}, 1, 2, whole},
        {"leaves the clip and comes back", {1.2, 14.3, 40.2, 17.6, -9.3, 22.1, 15.2, 45.7, 16.4, 9.2}, 1, 2,
         Cy_VGRect{4, 4, 28, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface ownJoin, miter, aliased;
        const int32_t count = int32_t(c.xy.size() / 2);
        for (Surface* s : {&ownJoin, &miter, &aliased})
            s->ctx.SetClip(c.clip, nullptr);
        ownJoin.ctx.DrawPolyline(c.xy.data(), count, c.width, false, 0, c.join, kWhite, nullptr);
        miter.ctx.DrawPolyline(c.xy.data(), count, c.width, false, 0, c.width < 2 ? 0 : c.join, kWhite, nullptr);
        aliased.ctx.DrawPolyline(c.xy.data(), count, c.width, false, 0, c.join, kWhite, nullptr, false);
        int covered = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const uint32_t p = aliased.At(x, y);
                ASSERT_TRUE(p == kWhite || p == kBlack) << x << "," << y;
                if (ownJoin.At(x, y) == kWhite)
                    EXPECT_EQ(p, kWhite) << x << "," << y;
                if (miter.At(x, y) == kBlack)
                    EXPECT_EQ(p, kBlack) << x << "," << y;
                covered += p == kWhite;
            }
        EXPECT_NEAR(covered, ownJoin.CoverSum(), ownJoin.CoverSum() * 0.08);
    }

    // Width 1 through whole-pixel points covers the pixels of the points:
    // row 5 from column 2 up to 9 (the butt end at 10 leaves 10's centre
    // out), then column 20 down from row 6; a bevelled rectangle keeps all
    // four corners.
    Surface s;
    const double line[] = {2, 5, 20, 5, 20, 12};
    s.ctx.DrawPolyline(line, 3, 1, false, 0, 2, kWhite, nullptr, false);
    const double square[] = {24, 4, 29, 4, 29, 9, 24, 9};
    s.ctx.DrawPolyline(square, 4, 1, true, 0, 2, kWhite, nullptr, false);
    EXPECT_EQ(s.Picture(0, 3, 32, 13), (std::vector<std::string>{
                                           "................................",
                                           "........................######..",
                                           "..###################...#....#..",
                                           "....................#...#....#..",
                                           "....................#...#....#..",
                                           "....................#...#....#..",
                                           "....................#...######..",
                                           "....................#...........",
                                           "....................#...........",
                                           "................................",
                                       }));
}
