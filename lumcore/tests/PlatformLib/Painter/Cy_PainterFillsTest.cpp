// The painter's fills: which brushes fill, the shapes' exact extents, the
// winding rule of paths, the gradient kinds a brush's points choose, and
// the hatch tiles: their bit patterns, their phase in a rectangle, and the
// even-odd clip that leaves a figure traced twice empty.
#include "Cy_PainterDrawFixture.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using PainterFills = Cy_PainterDrawTest;

constexpr uint32_t kRed = 0xFFFF0000u;

// The hatch tile builder is the painter's own; reach it from here.
struct HatchPainter : Cy_Painter {
    using Cy_Painter::CreateHatchImage;
    using Cy_Painter::FreeHatchImage;
};

Cy_Brush HatchBrush(Cy_HatchPattern& pattern, int style)
{
    pattern.SetStyle(_Cy_HatchStyle(style));
    pattern.SetColor(Cy_Colorref::FromValue(kRed));
    Cy_Brush brush(Cy_Colorref(255, 255, 255));
    brush.SetStyle(CY_BS_HATCH);
    brush.SetHatchPattern(&pattern);
    return brush;
}

Cy_Brush GradientBrush(Cy_Gradient& gradient, Cy_Point start, Cy_Point end, int type = CY_GT_LINEAR)
{
    gradient.SetType(_Cy_GradientType(type));
    gradient.SetStartPoint(start);
    gradient.SetEndPoint(end);
    gradient.SetStartColor(Cy_Colorref(255, 0, 0));
    gradient.SetEndColor(Cy_Colorref(0, 0, 255));
    Cy_Brush brush(Cy_Colorref(0, 255, 0));
    brush.SetStyle(CY_BS_GRADIENT);
    brush.SetGradient(&gradient);
    return brush;
}

// Within 1 per channel: the image drawing may lose a step at the clip's
// edge columns.
bool Near(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 1)
            return false;
    return true;
}

// A square traced twice round, clockwise both times.
void TwiceRound(Cy_PainterPath& path)
{
    for (int lap = 0; lap < 2; ++lap) {
        path.AddPoint(10.0, 10.0);
        path.AddPoint(30.0, 10.0);
        path.AddPoint(30.0, 30.0);
        path.AddPoint(10.0, 30.0);
    }
}

TEST_F(PainterFills, RectanglesAndTheBrushesThatFillNothing)
{
    painter->FillRectangle(WhiteBrush(), 30, 20, -20, -10);
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(10, 10, 30, 20), Cy_Rect()));

    Clear();
    Cy_Brush none = WhiteBrush();
    none.SetStyle(CY_BS_NULL);
    Cy_Brush clear(Cy_Colorref(255, 255, 255, 0));
    Cy_HatchPattern pattern;
    Cy_Brush clearHatch = HatchBrush(pattern, 9);
    clearHatch.SetColor(Cy_Colorref(255, 255, 255, 0));
    Cy_PainterPath square;
    TwiceRound(square);
    for (const Cy_Brush* brush : {&none, &clear, &clearHatch}) {
        painter->FillRectangle(*brush, Cy_Rect(0, 0, 40, 40));
        painter->FillRoundRect(*brush, 0, 0, 40, 40, 5, 5, 0);
        painter->FillPath(*brush, square);
        painter->FillEllipse(*brush, 20, 20, 30, 30);
    }
    EXPECT_TRUE(Untouched());
}

TEST_F(PainterFills, EllipsesArcsAndTrianglesSitOnPixelCentres)
{
    // (0, 0, 20, 10): centre (10.5, 5.5), radii 9.5 and 4.5.
    painter->FillEllipse(WhiteBrush(), Cy_Rect(0, 0, 20, 10));
    EXPECT_EQ(Drawn(), Cy_Rect(1, 1, 20, 10));
    EXPECT_EQ(At(10, 5), kWhite);
    EXPECT_EQ(Level(1, 5), Level(19, 5));
    EXPECT_EQ(Level(10, 1), Level(10, 9));

    // A half arc is bounded by its diameter, the centre no vertex of it.
    Clear();
    painter->FillArc(WhiteBrush(), 20, 20, 11, 11, 0, 180);
    EXPECT_EQ(Drawn(), Cy_Rect(20, 10, 30, 30));
    EXPECT_EQ(At(21, 20), kWhite);

    Clear();
    painter->FillCircle(WhiteBrush(), 20, 20, 11);
    EXPECT_EQ(Drawn(), Cy_Rect(15, 15, 26, 26));

    Clear();
    painter->FillTriangle(WhiteBrush(), Cy_Point(10, 10), Cy_Point(30, 10), Cy_Point(10, 30));
    EXPECT_EQ(Drawn(), Cy_Rect(10, 10, 31, 31));
    EXPECT_EQ(At(11, 11), kWhite);
    EXPECT_EQ(At(29, 29), kBlack);
}

TEST_F(PainterFills, RoundRectsByRadiusAndCorner)
{
    painter->FillRoundRect(WhiteBrush(), 10, 10, 20, 20, 6, 0, 15);
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(10, 10, 30, 30), Cy_Rect()));

    Clear();
    painter->FillRoundRect(WhiteBrush(), Cy_Rect(10, 10, 30, 30), 6, 6, 6);  // top-right, bottom-left
    EXPECT_EQ(At(10, 10), kWhite);
    EXPECT_EQ(At(29, 29), kWhite);
    EXPECT_EQ(At(29, 10), kBlack);
    EXPECT_EQ(At(10, 29), kBlack);
    EXPECT_EQ(At(20, 20), kWhite);
}

TEST_F(PainterFills, PathsFillNonZeroAndNeedThreePoints)
{
    Cy_PainterPath twoPoints;
    twoPoints.AddPoint(5.0, 5.0);
    twoPoints.AddPoint(30.0, 30.0);
    painter->FillPath(WhiteBrush(), twoPoints);
    EXPECT_TRUE(Untouched());
    // The hatch road clips to the figure: none, nothing drawn either.
    Cy_HatchPattern pattern;
    painter->FillPath(HatchBrush(pattern, 9), twoPoints);
    EXPECT_TRUE(Untouched());

    Cy_PainterPath square;
    TwiceRound(square);
    painter->FillPath(WhiteBrush(), square);
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(10, 10, 30, 30), Cy_Rect()));

    Clear();
    Cy_Gradient gradient;
    painter->FillPath(GradientBrush(gradient, Cy_Point(0, 0), Cy_Point(0, 40)), square);
    EXPECT_NE(At(20, 20), kBlack);
    EXPECT_EQ(Drawn(), Cy_Rect(10, 10, 30, 30));

    Clear();
    const Cy_PointF star[] = {{20, 2}, {30, 38}, {2, 14}, {38, 14}, {10, 38}};
    painter->FillPolygon(WhiteBrush(), star, 5);
    EXPECT_EQ(At(20, 20), kWhite);  // the pentagon in the middle winds twice
}

TEST_F(PainterFills, GradientKindsFollowTheBrushPoints)
{
    struct Row {
        const char* name;
        Cy_Point start, end;
        int type;
        // pairs of pixels that must be equal, and one pair that must differ
        int same[2][4];
        int differ[4];
    };
    const Row rows[] = {
        {"vertical", {0, 0}, {0, 100}, CY_GT_LINEAR, {{0, 5, 39, 5}, {3, 30, 36, 30}}, {5, 0, 5, 39}},
        {"horizontal", {0, 0}, {100, 0}, CY_GT_LINEAR, {{5, 0, 5, 39}, {30, 3, 30, 36}}, {0, 5, 39, 5}},
        {"diagonal", {0, 0}, {100, 100}, CY_GT_LINEAR, {{10, 20, 20, 10}, {0, 39, 39, 0}}, {0, 0, 39, 39}},
        {"radial", {20, 20}, {40, 20}, CY_GT_RADIAL, {{20, 10, 10, 20}, {30, 20, 20, 30}}, {20, 20, 20, 5}},
    };
    for (const Row& row : rows) {
        Clear();
        Cy_Gradient gradient;
        painter->FillRectangle(GradientBrush(gradient, row.start, row.end, row.type), Cy_Rect(0, 0, 40, 40));
        for (const auto& s : row.same)
            EXPECT_EQ(At(s[0], s[1]), At(s[2], s[3])) << row.name;
        EXPECT_NE(At(row.differ[0], row.differ[1]), At(row.differ[2], row.differ[3])) << row.name;
        EXPECT_NE(At(20, 20), 0xFF00FF00u) << row.name;  // not the brush colour
    }
}

TEST_F(PainterFills, GradientBrushesWithoutAGradientFillTheirColour)
{
    // Equal points, an unknown type or no gradient at all: the brush colour.
    Cy_Gradient equal, unknown;
    const Cy_Brush brushes[] = {
        GradientBrush(equal, Cy_Point(5, 5), Cy_Point(5, 5)),
        GradientBrush(unknown, Cy_Point(0, 0), Cy_Point(0, 40), CY_GT_CONICAL),
        [] {
            Cy_Brush b(Cy_Colorref(0, 255, 0));
            b.SetStyle(CY_BS_GRADIENT);
            return b;
        }(),
    };
    for (const Cy_Brush& brush : brushes) {
        Clear();
        painter->FillRectangle(brush, Cy_Rect(0, 0, 10, 10));
        EXPECT_EQ(At(0, 0), 0xFF00FF00u);
        EXPECT_EQ(At(9, 9), 0xFF00FF00u);
    }
}

TEST_F(PainterFills, TransparentGradientBrushesStillFill)
{
    Cy_Gradient gradient;
    Cy_Brush brush = GradientBrush(gradient, Cy_Point(0, 0), Cy_Point(0, 40));
    brush.SetColor(Cy_Colorref(0, 0, 0, 0));
    painter->FillRoundRect(brush, 0, 0, 40, 40, 4, 4, 0);
    EXPECT_NE(At(20, 20), kBlack);
}

TEST_F(PainterFills, HatchTilesHoldTheirPatterns)
{
    // Rows 0 to 7 of each style; '#' is the brush colour, '.' the hatch's.
    const char* patterns[8][8] = {
        {"########", "########", "########", "########", "########", "########", "########", "........"},
        {"#######.", "#######.", "#######.", "#######.", "#######.", "#######.", "#######.", "#######."},
        {".#######", "#.######", "##.#####", "###.####", "####.###", "#####.##", "######.#", "#######."},
        {"#######.", "######.#", "#####.##", "####.###", "###.####", "##.#####", "#.######", ".#######"},
        {"#######.", "#######.", "#######.", "#######.", "#######.", "#######.", "#######.", "........"},
        {".######.", "#.####.#", "##.##.##", "###..###", "###..###", "##.##.##", "#.####.#", ".######."},
        {"#...#...", ".###.###", "#...#...", ".###.###", "#...#...", ".###.###", "#...#...", ".###.###"},
        {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"},
    };
    for (int style = 2; style <= 9; ++style) {
        Cy_HatchPattern pattern;
        const Cy_Brush brush = HatchBrush(pattern, style);
        Cy_ImageLoadInfoList* image = HatchPainter::CreateHatchImage(brush);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->Count(), 1);
        const Cy_RawImage* tile = image->GetImageLoadInfo(0);
        ASSERT_EQ(tile->width, 32);
        ASSERT_EQ(tile->height, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                uint32_t pixel;
                std::memcpy(&pixel, tile->pixels + y * tile->rowLength + x * 4, 4);
                const bool set = patterns[style - 2][y % 8][x % 8] == '#';
                ASSERT_EQ(pixel, set ? kWhite : kRed) << "style " << style << " at " << x << "," << y;
            }
        HatchPainter::FreeHatchImage(image);
    }

    Cy_Brush solid = WhiteBrush();
    EXPECT_EQ(HatchPainter::CreateHatchImage(solid), nullptr);
    solid.SetStyle(CY_BS_HATCH);  // no pattern
    EXPECT_EQ(HatchPainter::CreateHatchImage(solid), nullptr);
}

TEST_F(PainterFills, HatchRectanglesCentreOneTile)
{
    // A 10 x 10 rectangle at (5, 5): the centred tile starts 11 pixels
    // before it, so pixel (5, 5) is tile pixel (11, 11), an odd row of the
    // checkerboard with a set bit at column 3.
    Cy_HatchPattern pattern;
    painter->FillRectangle(HatchBrush(pattern, 9), Cy_Rect(5, 5, 15, 15));
    EXPECT_EQ(Drawn(), Cy_Rect(5, 5, 15, 15));
    EXPECT_PRED2(Near, At(5, 5), kWhite);
    EXPECT_PRED2(Near, At(6, 5), kRed);
    EXPECT_PRED2(Near, At(5, 6), kRed);
    EXPECT_PRED2(Near, At(14, 14), kWhite);
}

TEST_F(PainterFills, HatchShapesClipToTheShape)
{
    Cy_HatchPattern pattern;
    const Cy_Brush brush = HatchBrush(pattern, 2);

    // Even-odd: traced twice round, the square clips to nothing.
    Cy_PainterPath twice;
    TwiceRound(twice);
    painter->FillPath(brush, twice);
    EXPECT_TRUE(Untouched());

    // Traced once it takes the hatch, edge pixels included.
    Cy_PainterPath once;
    once.AddPoint(10.5, 10.5);
    once.AddPoint(30.5, 10.5);
    once.AddPoint(30.5, 30.5);
    once.AddPoint(10.5, 30.5);
    painter->FillPath(brush, once);
    EXPECT_EQ(Drawn(), Cy_Rect(10, 10, 31, 31));
    EXPECT_NE(At(30, 20), kBlack);

    Clear();
    painter->FillRoundRect(brush, 10, 10, 20, 20, 8, 8, 0);
    EXPECT_EQ(Drawn(), Cy_Rect(10, 10, 30, 30));
    EXPECT_EQ(At(10, 10), kBlack);  // outside the rounded corner
    EXPECT_NE(At(20, 20), kBlack);

    // The clip is gone afterwards.
    Clear();
    painter->FillRectangle(WhiteBrush(), Cy_Rect(0, 0, 40, 40));
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(0, 0, 40, 40), Cy_Rect()));
}

TEST_F(PainterFills, HatchStylesWithoutATileFillTheBrushColour)
{
    Cy_HatchPattern pattern;
    painter->FillRectangle(HatchBrush(pattern, 1), Cy_Rect(5, 5, 15, 15));
    EXPECT_TRUE(ExactlyFrame(Cy_Rect(5, 5, 15, 15), Cy_Rect()));
}

TEST_F(PainterFills, ExtremeGeometryIsFilledSafely)
{
    const int big = INT32_MAX, small = INT32_MIN;
    Cy_HatchPattern pattern;
    Cy_Gradient gradient;
    const Cy_Brush brushes[] = {WhiteBrush(), HatchBrush(pattern, 7),
                                GradientBrush(gradient, Cy_Point(small, small), Cy_Point(big, big))};
    for (const Cy_Brush& brush : brushes) {
        painter->FillRectangle(brush, small, small, big, big);
        painter->FillRoundRect(brush, small, small, big, big, big, big, 0);
        painter->FillRoundRect(brush, Cy_Rect(small, small, big, big), small, big, 9);
        painter->FillArc(brush, big, small, big, big, INT32_MIN, INT32_MAX);
        painter->FillArc(brush, Cy_Rect(small, small, big, big), 0, INT32_MAX);
        painter->FillEllipse(brush, Cy_Rect(small, small, big, big));
        painter->FillCircle(brush, small, big, big);
        painter->FillTriangle(brush, small, small, big, small, big, big);
    }
    // The whole buffer lies inside most of those shapes.
    EXPECT_NE(At(20, 20), kBlack);
}

}  // namespace
