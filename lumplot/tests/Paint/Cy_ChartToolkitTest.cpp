// The chart drawing toolkit: its numbers and geometry as tables of cases,
// the pens and brushes it makes of style values, and the lines and texts
// it draws and measures.
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

namespace {

// Builds a style value from its text form. ADD_FAILURE is used because an ASSERT_ macro returns
// void and cannot stand in a function that returns a value. A failed load therefore marks the test
// as failed but still hands the object back, and the test runs on with it.
template <class Value>
Cy_ObjectPtrT<Value> Loaded(const char* text)
{
    Cy_ObjectPtrT<Value> value = new Value();
    // Load answers 0 on success, the reverse of the cy_chart_ calls below that answer 1.
    if (value && value->Load(Cy_XString(text), Cy_XString(" ")) != 0)
        ADD_FAILURE() << "cannot load " << text;
    return value;
}

}  // namespace

TEST(ChartToolkit, NumbersRoundAndCountAsTheAxesNeed)
{
    struct Round {
        double value;
        int32_t rounded;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Halves go away from zero (2.5 to 3, -2.5 to -3), values outside int32_t stop at its ends,
    // and NaN becomes 0. 0.49999999999999994 is the largest double below 0.5: adding 0.5 to it in
    // double arithmetic gives 1.0, so a floor(v + 0.5) would wrongly answer 1.
    for (const Round& c : {Round{0.49, 0}, {0.5, 1}, {-0.5, -1}, {2.5, 3}, {-2.5, -3}, {1e12, INT32_MAX},
                           {0.49999999999999994, 0}, {-0.49999999999999994, 0}, {-0.0, 0}, {1.5, 2}, {-1.5, -2},
                           {2147483647.49, INT32_MAX}, {2147483647.5, INT32_MAX}, {2147483646.5, INT32_MAX},
                           {-2147483648.49, INT32_MIN}, {-2147483648.5, INT32_MIN}, {-2147483647.5, INT32_MIN},
                           {4503599627370497.0, INT32_MAX}, {nan, 0}, {inf, INT32_MAX}, {-inf, INT32_MIN}})
        EXPECT_EQ(cy_chart_round(c.value), c.rounded) << c.value;
    // Inside the range, exactly what the library's round gives.
    uint64_t seed = 99;
    // The seed is fixed, so each run tests the same values and a failure can be repeated. The
    // unsigned multiplication wraps by definition and is meant to.
    for (int i = 0; i < 100000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // The top five bits, 0 to 31, choose the power of two, so small magnitudes are tested as
        // often as large ones.
        const double scale = double(int64_t(1) << (seed >> 59));  // 1 to 2^31
        // The upper 53 bits fill a double's mantissa exactly. Divided by 2^53 they lie in [0, 1),
        // and after the shift and doubling in [-1, 1) times the scale.
        const double value = (double(int64_t(seed >> 11)) / double(int64_t(1) << 53) - 0.5) * 2 * scale;
        // An exact tie next to the value, which random numbers would seldom hit. For 6.3 it is
        // 6.5, expected as 7, and its negative as -7.
        const double half = std::floor(value) + 0.5;
        for (const double v : {value, half, -half}) {
            // The clamp has to come before the cast: at the largest scale a tie can round to
            // 2147483648, and converting that to int32_t is undefined.
            const double expected = std::clamp(std::round(v), double(INT32_MIN), double(INT32_MAX));
            // ASSERT rather than EXPECT, so a broken rounding stops at its first value instead of
            // reporting up to 300000.
            ASSERT_EQ(cy_chart_round(v), int32_t(expected)) << v;
        }
    }

    struct Digits {
        double value;
        int32_t mode;
        int32_t count;
    };
    // Mode 1 counts the characters before the decimal point, minus sign included, so -5 gives 2
    // and 1e300 gives 301. Mode 2 counts those after it: 123.25 gives 2 and -5 gives 0.
    for (const Digits& c : {Digits{123.25, 1, 3}, {123.25, 2, 2}, {123.25, 0, 40}, {-5.0, 1, 2}, {-5.0, 2, 0},
                            {0.5, 2, 1}, {1e300, 1, 301}})
        EXPECT_EQ(cy_chart_count_digits(c.value, c.mode), c.count) << c.value << " mode " << c.mode;

    // The value is changed in place and each call works on the last result: mode 1 subtracts (10
    // to 7), mode 2 adds (7 to 12), mode 0 leaves it alone.
    int32_t value = 10;
    cy_chart_shift_value(1, 3, value);
    EXPECT_EQ(value, 7);
    cy_chart_shift_value(2, 5, value);
    EXPECT_EQ(value, 12);
    cy_chart_shift_value(0, 5, value);
    EXPECT_EQ(value, 12);
    // Halving drops the fraction toward zero: -1.5 becomes -1, and below -2.5 becomes -2. An
    // arithmetic shift would give -2 and -3 instead.
    EXPECT_EQ(cy_chart_mid(-3, 0), -1);
    // The sum of the two does not fit in 32 bits, so the middle must be found without a plain
    // int32_t addition.
    EXPECT_EQ(cy_chart_mid(INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(cy_chart_half(-5), -2);
    EXPECT_EQ(cy_chart_max5(1, 9, -4, 3, 8), 9);
    // The first five numbers lie across the box and the last five down it: 1+2+30+4+5 is 42 and
    // 6+7+80+9+10 is 112. The fields are filled by position, so reordering them in PartBox would
    // change both sums.
    const PartBox box{1, 2, 30, 4, 5, 6, 7, 80, 9, 10};
    EXPECT_EQ(cy_chart_box_width(&box), 42);
    EXPECT_EQ(cy_chart_box_height(&box), 112);
    EXPECT_EQ(cy_chart_box_width(nullptr), 0);
    Cy_Variant null;
    (void)null.SetNULL();
    // A variant set to null and one never given a value both count as having none. The conversion
    // to a real then answers the fallback, here 2.5, while an integer 4 is widened to 4.0.
    EXPECT_EQ(cy_chart_has_value(null), 0);
    EXPECT_EQ(cy_chart_has_value(Cy_Variant()), 0);
    EXPECT_EQ(cy_chart_variant_to_real(null, 2.5), 2.5);
    EXPECT_EQ(cy_chart_variant_to_real(Cy_Variant(int32_t(4)), 2.5), 4.0);
}

TEST(ChartToolkit, AnglesSnapToQuarterTurns)
{
    struct Case {
        int32_t degrees;
        int32_t snapped;
    };
    // A tie goes to the lower quarter: 45 gives 0, but -45 gives -90 and 315 gives 270. Angles
    // past a full turn are reduced first, so 405 counts as 45 and -430 as -70. A full turn is not
    // folded to 0 when reached from 316 or 360, though -360 itself gives 0. INT32_MIN leaves -128
    // after whole turns, hence -90.
    for (const Case& c : {Case{45, 0}, {46, 90}, {-45, -90}, {405, 0}, {-430, -90}, {-400, 0}, {180, 180},
                          {315, 270}, {316, 360}, {360, 360}, {-360, 0}, {-359, -360}, {-315, -360}, {INT32_MIN, -90}})
        EXPECT_EQ(cy_chart_snap_angle(c.degrees), c.snapped) << c.degrees;
}

TEST(ChartToolkit, TurnedBoundsSwapTheSidesAtAQuarterTurn)
{
    // Receives the shares of the turned size: the first two add up to the new width (0 + 20), the
    // last two to the new height (100 + 0).
    int32_t parts[4] = {};
    // The left top corner stays at (10, 5) and the 100 by 20 sides change places. The parts
    // argument may be left out, as the calls below do.
    EXPECT_EQ(cy_chart_rotated_bounds(Cy_Rect(10, 5, 110, 25), 90, parts), Cy_Rect(10, 5, 30, 105));
    EXPECT_EQ(parts[0], 0);
    EXPECT_EQ(parts[1], 20);
    EXPECT_EQ(parts[2], 100);
    EXPECT_EQ(parts[3], 0);
    EXPECT_EQ(cy_chart_rotated_bounds(Cy_Rect(10, 5, 110, 25), 0), Cy_Rect(10, 5, 110, 25));
    // -90 and 270 are the same turn and must give the same bounds.
    EXPECT_EQ(cy_chart_rotated_bounds(Cy_Rect(0, 0, 100, 20), -90), Cy_Rect(0, 0, 20, 100));
    EXPECT_EQ(cy_chart_rotated_bounds(Cy_Rect(0, 0, 100, 20), 270), Cy_Rect(0, 0, 20, 100));
}

TEST(ChartToolkit, AnchorsNameThePointsOfARectangle)
{
    // Both sides are 21 long, so the middles fall on halves, 20.5 and 30.5, and the table shows
    // them cut down to 20 and 30.
    const Cy_Rect r(10, 20, 31, 41);
    struct Case {
        int32_t anchor;
        Cy_Point point;
        Cy_Point opposite;
    };
    // Anchors 1 to 3 run down the left side, 4 and 5 are the top and bottom middles, 6 to 8 run
    // down the right side, and 0 is the centre. The opposite point mirrors both axes. Numbers
    // outside 0 to 8, such as 9 and -1, fall back to the centre.
    const Case cases[] = {
        {0, {20, 30}, {20, 30}}, {1, {10, 20}, {31, 41}}, {2, {10, 30}, {31, 30}}, {3, {10, 41}, {31, 20}},
        {4, {20, 20}, {20, 41}}, {5, {20, 41}, {20, 20}}, {6, {31, 20}, {10, 41}}, {7, {31, 30}, {10, 30}},
        {8, {31, 41}, {10, 20}}, {9, {20, 30}, {20, 30}}, {-1, {20, 30}, {20, 30}},
    };
    for (const Case& c : cases) {
        const Cy_Point p = cy_chart_anchor_point(r, c.anchor);
        const Cy_Point o = cy_chart_opposite_anchor_point(r, c.anchor);
        EXPECT_TRUE(p.x == c.point.x && p.y == c.point.y) << c.anchor;
        EXPECT_TRUE(o.x == c.opposite.x && o.y == c.opposite.y) << c.anchor;
    }
    // Placed at a point by its opposite corner: left-top puts the box
    // above and left of the point.
    EXPECT_EQ(cy_chart_place_at_point(Cy_Point(100, 100), 1, Cy_Rect(0, 0, 10, 4)), Cy_Rect(90, 96, 100, 100));
    // Here the anchor names the same corner in both rectangles: 8 sets the 10 by 4 box flush with
    // the right and bottom edges, at 100-10 and 50-4.
    EXPECT_EQ(cy_chart_align_in_rect(Cy_Rect(0, 0, 100, 50), 8, Cy_Rect(0, 0, 10, 4)), Cy_Rect(90, 46, 100, 50));
    // The rectangle moves by half of the 20 and keeps its size.
    EXPECT_EQ(cy_chart_offset_rect(Cy_Rect(0, 0, 10, 10), 20, 0, 0, 0), Cy_Rect(10, 0, 20, 10));
}

TEST(ChartToolkit, PaddingsAndBordersGrowAndShrinkRectangles)
{
    // The four numbers are top, right, bottom and left, and sides 0 to 3 count in that order. A
    // side outside the range, or no padding at all, reads as 0.
    Cy_ObjectPtrT<Cy_Padding> padding = Loaded<Cy_Padding>("1 2 3 4");
    ASSERT_TRUE(padding);
    EXPECT_EQ(cy_chart_padding_side(padding.Get(), 0), 1);
    EXPECT_EQ(cy_chart_padding_side(padding.Get(), 3), 4);
    EXPECT_EQ(cy_chart_padding_side(padding.Get(), 4), 0);
    EXPECT_EQ(cy_chart_padding_side(nullptr, 0), 0);
    // Inflating leaves the left top corner in place and adds to the far edges: 10+4+2 wide and
    // 10+1+3 high. Deflating moves all four edges inward, so the left top becomes (4, 1).
    EXPECT_EQ(cy_chart_inflate_by_padding(Cy_Rect(0, 0, 10, 10), padding.Get()), Cy_Rect(0, 0, 16, 14));
    EXPECT_EQ(cy_chart_deflate_by_padding(Cy_Rect(0, 0, 10, 10), padding.Get()), Cy_Rect(4, 1, 8, 7));
    // Deflated past nothing, the rectangle turns over into order.
    EXPECT_EQ(cy_chart_deflate_by_padding(Cy_Rect(0, 0, 3, 3), padding.Get()), Cy_Rect(1, 0, 4, 1));
    EXPECT_EQ(cy_chart_inflate_by_padding(Cy_Rect(0, 0, 10, 10), nullptr), Cy_Rect(0, 0, 10, 10));

    // Starts from zeros, so the sides read back below must have been written by the turning call.
    Cy_ObjectPtrT<Cy_Padding> turned = Loaded<Cy_Padding>("0 0 0 0");
    // A turn by 270 carries the right padding to the top and the top padding to the left. A turn
    // by 90 goes the other way: left to top, top to right.
    ASSERT_EQ(cy_chart_padding_for_270(turned.Get(), padding.Get()), 1);
    EXPECT_EQ(cy_chart_padding_side(turned.Get(), 0), 2);
    EXPECT_EQ(cy_chart_padding_side(turned.Get(), 3), 1);
    ASSERT_EQ(cy_chart_padding_for_90(turned.Get(), padding.Get()), 1);
    EXPECT_EQ(cy_chart_padding_side(turned.Get(), 0), 4);
    EXPECT_EQ(cy_chart_padding_side(turned.Get(), 1), 1);
    // Without a source padding the call reports 0, for failure.
    EXPECT_EQ(cy_chart_padding_for_90(turned.Get(), nullptr), 0);

    // Only the overall line: every side reports its width.
    Cy_ObjectPtrT<Cy_Border> border = Loaded<Cy_Border>("3px solid #000000");
    ASSERT_TRUE(border);
    for (int32_t side = 0; side < 4; ++side)
        EXPECT_EQ(cy_chart_border_width(border.Get(), side), 3) << side;
    EXPECT_EQ(cy_chart_border_width(border.Get(), 4), 0);
    Cy_Rect r(0, 0, 10, 10);
    // Unlike the padding version, this one changes the rectangle it is given and returns a success
    // flag. Both 3-wide sides are added to the far edges: 10+3+3 is 16.
    EXPECT_EQ(cy_chart_inflate_by_border(r, border.Get()), 1);
    EXPECT_EQ(r, Cy_Rect(0, 0, 16, 16));

    // A border of four widths, made when there is none.
    Cy_ObjectPtrT<Cy_Border> made;
    // The pointer comes in empty and the call fills it. Widths go in side order, so side 0 reads 1
    // and side 3 reads 4.
    ASSERT_EQ(cy_chart_make_border(made, 1, 2, 3, 4, Cy_Colorref(0, 128, 0, 255)), 1);
    ASSERT_TRUE(made);
    for (int32_t side = 0; side < 4; ++side)
        EXPECT_EQ(cy_chart_border_width(made.Get(), side), side + 1) << side;
    // Stops the test here, since the next line goes through this pointer.
    ASSERT_NE(made->GetLeft(), nullptr);
    EXPECT_EQ(made->GetLeft()->GetColor()->GetColorref().g, 128);
}

TEST(ChartToolkit, AlignmentsPickAnchors)
{
    struct Case {
        const char* align;
        int32_t anchor;
    };
    // The results are the anchor numbers of cy_chart_anchor_point. A missing vertical word means
    // middle: "right" gives 7 and "left" gives 2, the same as "left middle".
    for (const Case& c : {Case{"left top", 1}, {"left middle", 2}, {"left bottom", 3}, {"center top", 4},
                          {"center bottom", 5}, {"right top", 6}, {"right", 7}, {"right bottom", 8},
                          {"center middle", 0}, {"left", 2}}) {
        Cy_ObjectPtrT<Cy_Align> align = Loaded<Cy_Align>(c.align);
        EXPECT_EQ(cy_chart_align_anchor(align.Get()), c.anchor) << c.align;
    }
    EXPECT_EQ(cy_chart_align_anchor(nullptr), 0);
    // A text turned by 270 degrees starts at the bottom for a left
    // alignment, at the top for a right one.
    Cy_ObjectPtrT<Cy_Align> left = Loaded<Cy_Align>("left top");
    Cy_ObjectPtrT<Cy_Align> right = Loaded<Cy_Align>("right top");
    const Cy_Rect area(0, 0, 20, 200), extent(0, 0, 60, 10);
    // The expected y is the middle of the turned text, whose 60 of width now runs down the
    // 200-high area. Set against the bottom that is 200-30, against the top 30, and without an
    // alignment the area's own middle, 100.
    EXPECT_EQ(cy_chart_rotated_anchor_270(area, nullptr, left.Get(), extent).y, 170);
    EXPECT_EQ(cy_chart_rotated_anchor_270(area, nullptr, right.Get(), extent).y, 30);
    EXPECT_EQ(cy_chart_rotated_anchor_90(area, nullptr, left.Get(), extent).y, 30);
    EXPECT_EQ(cy_chart_rotated_anchor_90(area, nullptr, nullptr, extent).y, 100);
}

TEST(ChartToolkit, PensAndBrushesFromStyleValues)
{
    Cy_Pen pen;
    // A missing stroke is no failure: the pen becomes one wide and opaque. The same pen is passed
    // on through the calls below, so each result is also seen to replace the one before.
    ASSERT_EQ(cy_chart_pen_from_stroke(nullptr, pen), 1);
    EXPECT_EQ(pen.GetWidth(), 1);
    EXPECT_EQ(pen.GetColor().b, 255);
    EXPECT_EQ(pen.GetColor().a, 255);

    Cy_ObjectPtrT<Cy_Stroke> stroke = Loaded<Cy_Stroke>("3 dashed #ff0000");
    ASSERT_EQ(cy_chart_pen_from_stroke(stroke.Get(), pen), 1);
    EXPECT_EQ(pen.GetWidth(), 3);
    EXPECT_EQ(pen.GetColor().r, 255);
    EXPECT_EQ(pen.GetStyle(), CY_PS_DASH);
    // Without a style of its own the pen draws solid.
    Cy_ObjectPtrT<Cy_Stroke> plain = Loaded<Cy_Stroke>("2 #ff0000");
    ASSERT_EQ(cy_chart_pen_from_stroke(plain.Get(), pen), 1);
    EXPECT_EQ(pen.GetStyle(), CY_PS_SOLID);
    EXPECT_EQ(pen.GetWidth(), 2);
    // Gives the pen a width other than the 2 just loaded, so the check below shows that a
    // zero-width stroke resets neither width nor colour.
    pen.SetWidth(3);
    // A stroke of width 0 leaves the pen as it was.
    Cy_ObjectPtrT<Cy_Stroke> none = Loaded<Cy_Stroke>("0 solid #00ff00");
    ASSERT_EQ(cy_chart_pen_from_stroke(none.Get(), pen), 1);
    EXPECT_EQ(pen.GetWidth(), 3);
    EXPECT_EQ(pen.GetColor().r, 255);
    EXPECT_EQ(pen.GetColor().g, 0);

    Cy_ObjectPtrT<Cy_LineType> line = Loaded<Cy_LineType>("4px solid #0000ff");
    Cy_Pen first, second;
    int32_t offset = 0;
    // A line of 4 is shared out as a pen of 2 with an offset of 2. The offset is a required
    // output: a null pointer for it makes the call answer 0.
    ASSERT_EQ(cy_chart_double_line_pens(line.Get(), first, second, &offset), 1);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(first.GetWidth(), 2);
    EXPECT_EQ(cy_chart_double_line_pens(line.Get(), first, second, nullptr), 0);
    // A missing line type is refused, whereas a missing stroke above gives a default pen.
    EXPECT_EQ(cy_chart_pen_from_line(nullptr, pen), 0);

    // A transparent fill paints opaque white.
    Cy_ObjectPtrT<Cy_FillBrush> clear = Loaded<Cy_FillBrush>("#ff000000");
    Cy_Brush brush;
    Cy_HatchPattern pattern;
    ASSERT_EQ(cy_chart_brush_from_fill(Cy_Rect(0, 0, 10, 10), clear.Get(), nullptr, nullptr, brush, pattern), 1);
    // The fill's text has full red with zero opacity. Green and blue at 255 as well prove that its
    // red is dropped.
    EXPECT_EQ(brush.GetColor().r, 255);
    EXPECT_EQ(brush.GetColor().g, 255);
    EXPECT_EQ(brush.GetColor().b, 255);
    EXPECT_EQ(brush.GetColor().a, 255);
    EXPECT_EQ(brush.GetStyle(), CY_BS_SOLID);
}

namespace {

// A white canvas a painter draws on, read back a pixel at a time.
class ToolkitCanvas : public ::testing::Test {
protected:
    static constexpr int W = 60, H = 20;
    void SetUp() override
    {
        painter = new Cy_Painter();
        ASSERT_TRUE(painter);
        // Init answers 1 on success but CopyBufferToImage below answers 0, so the two expected
        // values must not be made alike. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(W, H), 1);
        const Cy_Rect all(0, 0, W, H);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    }
    // The canvas as a PNG in the working folder, to look at.
    void Save(const char* name) const
    {
        // The temporary stream closes at the end of the statement. A file that cannot be written
        // does not fail the test.
        std::ofstream(name, std::ios::binary) << plat::EncodePng(painter->GetWindowImageBitmap().GetPixels(), W, H,
                                                                 W * 4, plat::PixelOrder::BGRA, false);
    }
    // Looks at the lowest byte of a pixel, one colour channel, which is enough for black on white.
    // Coordinates are not checked, so callers must stay within W and H.
    bool Dark(int x, int y) const
    {
        return (painter->GetWindowImageBitmap().GetPixels()[y * W + x] & 0xff) < 128;
    }
    Cy_ObjectPtrT<Cy_Painter> painter;
};

}  // namespace

TEST_F(ToolkitCanvas, AnEvenPenCoversWholePixels)
{
    Cy_Pen pen;
    pen.SetColor(Cy_Colorref(0, 0, 0, 255));
    pen.SetWidth(4);
    // Without smoothing a row is either fully dark or untouched, so the threshold in Dark leaves
    // no doubt about the edge rows.
    pen.SetAntiAliasing(0);
    ASSERT_EQ(cy_chart_draw_even_line(painter.Get(), pen, Cy_Point(0, 10), Cy_Point(50, 10)), 1);
    int first = -1, last = -1;
    // Scans one column halfway along the line, clear of its ends, for the first and last dark row.
    for (int y = 0; y < H; ++y)
        if (Dark(25, y)) {
            if (first < 0)
                first = y;
            last = y;
        }
    // Width 3 about y 10 and one pixel at y 8: four whole rows.
    EXPECT_EQ(first, 8);
    EXPECT_EQ(last, 11);
    Save("chart-even-line.png");
    EXPECT_EQ(cy_chart_draw_even_line(nullptr, pen, Cy_Point(0, 10), Cy_Point(50, 10)), 0);
    // A pen of width 0 counts as success but draws nothing. It is tried at row 15 because rows 8
    // to 11 are already dark.
    pen.SetWidth(0);
    EXPECT_EQ(cy_chart_draw_even_line(painter.Get(), pen, Cy_Point(0, 15), Cy_Point(50, 15)), 1);
    EXPECT_FALSE(Dark(25, 15));
}

TEST_F(ToolkitCanvas, TextsMeasureWithDigitsAlike)
{
    Cy_ObjectPtrT<Cy_Font> font = new Cy_Font();
    ASSERT_EQ(font->Load(Cy_XString("antialias 9 DejaVu Sans"), Cy_XString()), 0);
    Cy_Rect ones, nines, plain;
    // Measuring needs no painter. With the flag at 1 digits are measured alike, so a changing
    // number keeps its width; the check above 0 rules out two empty results being equal.
    ASSERT_EQ(cy_chart_measure_text(nullptr, font.Get(), Cy_XString("1111"), 1, ones), 1);
    ASSERT_EQ(cy_chart_measure_text(nullptr, font.Get(), Cy_XString("9999"), 1, nines), 1);
    EXPECT_EQ(ones.Width(), nines.Width());
    EXPECT_GT(ones.Width(), 0);
    ASSERT_EQ(cy_chart_measure_text(nullptr, font.Get(), Cy_XString("WWWW"), 0, plain), 1);
    EXPECT_NE(plain.Width(), ones.Width());
    // An empty text answers 0 and also clears the output, which still held the size of "WWWW".
    EXPECT_EQ(cy_chart_measure_text(nullptr, font.Get(), Cy_XString(), 0, plain), 0);
    EXPECT_EQ(plain, Cy_Rect());

    Cy_ObjectPtrT<Cy_Padding> padding = Loaded<Cy_Padding>("1 2 3 4");
    Cy_ObjectPtrT<Cy_Border> border = Loaded<Cy_Border>("2px solid #000000");
    Cy_Rect box;
    int32_t w = 0, h = 0;
    ASSERT_EQ(cy_chart_measure_text_box(border.Get(), padding.Get(), font.Get(), Cy_XString("Sales"), box, &w, &h), 1);
    // w and h are the bare text. Padding adds 4+2 across and 1+3 down, and the border 2 on each
    // side, so a text of 30 by 11 would need a box of 40 by 19.
    EXPECT_EQ(box, Cy_Rect(0, 0, w + 6 + 4, h + 4 + 4));
    // The height measured with a painter must agree with the one measured without.
    EXPECT_EQ(cy_chart_text_height(painter.Get(), font.Get(), Cy_XString("Sales")), h);
    // Without a colour the text is refused, so the colour is passed as a pointer that may be null.
    EXPECT_EQ(cy_chart_draw_text(painter.Get(), nullptr, font.Get(), nullptr, Cy_Rect(0, 0, W, H), Cy_XString("x")),
              0);
    const Cy_Colorref black(0, 0, 0, 255);
    EXPECT_EQ(cy_chart_draw_text(painter.Get(), &black, font.Get(), nullptr, Cy_Rect(0, 0, W, H), Cy_XString("1234")),
              1);
    Save("chart-centred-text.png");
}

TEST(ChartLayoutRecord, SettersKeepWhatTheLayoutAndThePartsMeasured)
{
    ChartLayoutRecord record;
    EXPECT_EQ(record.GetLegendStrip().total, 0);
    // The items start after the first two lengths, 3+20, and the total is 3+20+15*4+5, or 88.
    ASSERT_EQ(record.SetLegendStrip(3, 20, 15, 4, 5), 1);
    const ChartLayoutRecord::LegendStrip& strip = record.GetLegendStrip();
    EXPECT_EQ(strip.startPad, 3);
    EXPECT_EQ(strip.itemsStart, 23);
    EXPECT_EQ(strip.total, 3 + 20 + 15 * 4 + 5);
    EXPECT_EQ(strip.itemCount, 4);
    EXPECT_EQ(strip.startPadAgain, 3);
    EXPECT_EQ(strip.endPad, 5);
    // The product of size and count is far beyond 32 bits; the total must stop at INT32_MAX
    // instead of wrapping.
    ASSERT_EQ(record.SetLegendStrip(0, 0, INT32_MAX, INT32_MAX, 0), 1);
    EXPECT_EQ(record.GetLegendStrip().total, INT32_MAX);

    record.SetLegendMarkerSize(12);
    // A negative size is ignored and the earlier 12 stays.
    record.SetLegendMarkerSize(-3);
    EXPECT_EQ(record.GetLegendMarkerSize(), 12);

    // The bands are running offsets from the left: title 12, then labels 12+30, then the axis
    // line's 5 and one pixel more, 48. The last number is handed through as it is. The y2 axis is
    // the mirror image, with the line first: 0, 5, 35, 48.
    record.SetYAxisMetrics(5, 30, 12, 28);
    const int32_t y[5] = {0, 12, 42, 48, 28};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(record.GetYAxisBands()[i], y[i]) << i;
    record.SetY2AxisMetrics(5, 30, 12, 28);
    const int32_t y2[5] = {0, 5, 35, 48, 28};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(record.GetY2AxisBands()[i], y2[i]) << i;
    EXPECT_EQ(record.GetAxisMetrics()[2], 12);
    // The same two sizes are stored in opposite order for the two turns, so the second is 10 at 90
    // degrees and 16 at 270.
    record.SetTitleBands90(16, 10);
    EXPECT_EQ(record.GetTitleBands().second, 10);
    record.SetTitleBands270(16, 10);
    EXPECT_EQ(record.GetTitleBands().second, 16);
    EXPECT_EQ(record.SetBoard(1, Cy_Rect(1, 2, 3, 4)), 1);
    EXPECT_EQ(record.GetBoard().rect, Cy_Rect(1, 2, 3, 4));
}
