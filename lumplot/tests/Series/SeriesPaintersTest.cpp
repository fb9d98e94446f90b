// The series painters' arithmetic: bar widths and centres, line columns,
// pie angles with their sweeps held to a turn, the polar offset, and the
// data-text guides, box placements and boxes.
#include "lumplot/Series/BarSeriesPainter.h"
#include "lumplot/Series/DataTextPainter.h"
#include "lumplot/Series/LineSeriesPainter.h"
#include "lumplot/Series/PieSeriesPainter.h"
#include "lumplot/Series/SeriesPainterKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string Str(const Cy_Point& p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string Str(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

std::string Angles(const std::vector<PieAngles>& angles)
{
    std::string out;
    for (const PieAngles& a : angles)
        out += "(" + std::to_string(a.start) + "," + std::to_string(a.end) + ")";
    return out;
}

}  // namespace

TEST(SeriesPainters, BarWidthsAndCentres)
{
    struct Case {
        int32_t w, n, m;
        bool hasSpacing;
        double spacing;
        int32_t itemSpacing;
        BarWidths expected;
    };
    const Case cases[] = {
        // One series, no spacing values, a stroke of 1.
        {400, 4, 1, false, 0, -1, {100, 25, 25, -1, 50}},
        // Two series, barspacing 20, baritemspacing 4.
        {100, 1, 2, true, 20, 4, {100, 10, 10, 4, 38}},
        // barspacing 0 leaves no side spacing.
        {400, 4, 1, true, 0, -1, {100, 0, 0, -1, 100}},
        {400, 4, 3, false, 0, 0, {100, 12, 12, 0, 25}},
    };
    for (const Case& c : cases) {
        BarWidths got;
        ASSERT_TRUE(ComputeBarWidths(c.w, c.n, c.m, c.hasSpacing ? &c.spacing : nullptr, c.itemSpacing, got));
        EXPECT_EQ(got.category, c.expected.category) << c.w << "/" << c.n;
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.right, c.expected.right);
        EXPECT_EQ(got.itemSpacing, c.expected.itemSpacing);
        EXPECT_EQ(got.bar, c.expected.bar) << c.m;
    }
    BarWidths one;
    ASSERT_TRUE(ComputeBarWidths(400, 4, 1, nullptr, -1, one));
    EXPECT_EQ(BarCentre(one, 400, 4, 0, 0), 49);
    EXPECT_EQ(BarCentre(one, 400, 4, 3, 0), 349);
    BarWidths two;
    const double twenty = 20;
    ASSERT_TRUE(ComputeBarWidths(100, 1, 2, &twenty, 4, two));
    EXPECT_EQ(BarCentre(two, 100, 1, 0, 1) - BarCentre(two, 100, 1, 0, 0), 42);
    // No categories (autofit over no rows), or no bar series: no bars,
    // and no division by zero.
    EXPECT_FALSE(ComputeBarWidths(400, 0, 1, nullptr, -1, one));
    EXPECT_FALSE(ComputeBarWidths(400, -3, 1, nullptr, -1, one));
    EXPECT_FALSE(ComputeBarWidths(400, 4, 0, nullptr, -1, one));
    // A view of the whole 32-bit range: categories of no width, centres
    // still in range.
    ASSERT_TRUE(ComputeBarWidths(400, 2147483647, 1, nullptr, -1, one));
    EXPECT_EQ(one.category, 0);
    EXPECT_EQ(BarCentre(one, 400, 2147483647, 2147483646, 0), 398);
}

TEST(SeriesPainters, LineColumnsAndLabels)
{
    // Labels keep the integer part.
    const struct {
        double value;
        const char* text;
    } labels[] = {{3.9, "3"}, {-2.5, "-2"}, {0, "0"}, {1e300, "9200000000000000000"}, {NAN, "0"}};
    for (const auto& l : labels)
        EXPECT_STREQ(IntegerLabel(l.value).GetString(), l.text) << l.value;

    std::string columns;
    for (int j = 0; j <= 5; ++j)
        columns += std::to_string(LinePositionX(j, 400, 4)) + " ";
    EXPECT_EQ(columns, "-50 50 150 250 350 450 ");
    // No visible category: the category is the whole plot.
    EXPECT_EQ(LinePositionX(1, 400, 0), 200);
    EXPECT_EQ(LinePositionX(2, 400, 0), 600);
}

TEST(SeriesPainters, PieAnglesAndOffsets)
{
    EXPECT_EQ(Angles(ComputePieAngles({1, 1, 2}, 4, 0)), "(0,90)(90,180)(180,360)");
    EXPECT_EQ(Angles(ComputePieAngles({1, 1, 2}, 4, 30)), "(30,120)(120,210)(210,390)");
    // A missing value counts 0: a slice of no sweep.
    EXPECT_EQ(Angles(ComputePieAngles({1, 0, 1}, 2, 0)), "(0,180)(180,180)(180,360)");
    // Mixed signs make shares far beyond a turn: the sweeps the arc gets
    // stay within one turn either way, and nothing wraps.
    const std::vector<PieAngles> wild = ComputePieAngles({1e12, -1e12 + 1, 5}, 6, 0);
    ASSERT_EQ(wild.size(), 3u);
    EXPECT_EQ(wild[0].start, 0);
    EXPECT_EQ(wild[0].end, INT32_MAX);
    EXPECT_EQ(PieSweep(wild[0]), 360);
    EXPECT_EQ(PieSweep(wild[1]), -360);
    EXPECT_EQ(PieSweep({0, 90}), 90);
    EXPECT_EQ(PieSweep({INT32_MIN, INT32_MAX}), 360);
    EXPECT_EQ(Angles(ComputePieAngles({1, 2}, 0, 0)), "(0,360)(360,360)");

    // The polar offset: 0 up, clockwise.
    EXPECT_EQ(Str(cy_chart_polar_offset(10, 90)), "(10,0)");
    EXPECT_EQ(Str(cy_chart_polar_offset(10, 0)), "(0,-10)");
    EXPECT_EQ(Str(cy_chart_polar_offset(10, 180)), "(0,10)");
    EXPECT_EQ(Str(cy_chart_polar_offset(10, 270 + 360)), "(-10,0)");
    EXPECT_EQ(Str(cy_chart_polar_offset(10, -90)), "(-10,0)");

    // Labels halfway between the centre and the middle of the arc.
    EXPECT_EQ(Str(cy_chart_pie_label_point(Cy_Rect(0, 0, 200, 200), 0, 90)), "(135,64)");
    EXPECT_EQ(Str(cy_chart_pie_label_point(Cy_Rect(0, 0, 200, 200), 180, 180)), "(50,100)");
}

TEST(SeriesPainters, DataTextGuidesAndBoxes)
{
    const Cy_Point p(100, 100);
    struct Case {
        int32_t anchor, type, length;
        const char* middle;
        const char* end;
        int32_t placement;
    };
    const Case cases[] = {
        {1, kGuideStraight, 20, "(90,90)", "(80,80)", 5},
        {1, kGuideBendBottom, 20, "(90,90)", "(80,90)", 6},
        {1, kGuideBend, 20, "(90,90)", "(80,90)", 5},
        {7, kGuideBend, 20, "(110,100)", "(120,100)", 3},
        {8, kGuideBend, 21, "(110,110)", "(121,110)", 3},
        {6, kGuideBendBottom, 20, "(110,90)", "(120,90)", 4},
        {3, kGuideStraight, 20, "(90,110)", "(80,120)", 5},
        {4, kGuideBend, 20, "(100,90)", "(100,80)", 2},
        {5, kGuideBendBottom, 20, "(100,110)", "(100,120)", 1},
        {0, kGuideStraight, 20, "(100,100)", "(100,100)", 0},
        {9, kGuideBendBottom, 20, "(100,100)", "(100,100)", 0},
    };
    for (const Case& c : cases) {
        const DataTextGuide g = DataTextGuideOf(p, c.anchor, c.type, c.length);
        EXPECT_EQ(Str(g.middle), c.middle) << c.anchor << "/" << c.type;
        EXPECT_EQ(Str(g.end), c.end) << c.anchor << "/" << c.type;
        EXPECT_EQ(DataTextBoxPlacement(c.anchor, c.type), c.placement) << c.anchor << "/" << c.type;
    }
    // A box 30 x 10 at (80, 80) by placement.
    const char* boxes[] = {"(65,75)-(95,85)", "(65,80)-(95,90)", "(65,70)-(95,80)", "(80,75)-(110,85)",
                           "(80,65)-(110,75)", "(50,75)-(80,85)", "(50,65)-(80,75)"};
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(Str(DataTextBoxRect(Cy_Point(80, 80), k, 30, 10)), boxes[k]) << k;
}
