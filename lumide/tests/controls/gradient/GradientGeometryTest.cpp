// The gradient editor's geometry without a window: sizes and orientation,
// the position and pixel maps, marker rows, the bar frame, squares, marks,
// triangles and hit rectangles for both orientations, sides and rows, the
// strip and the markers region; and the tip texts with the hover tips one
// pass registers.
#include "lumide/controls/gradient/GradientGeometry.h"

#include "lumide/controls/gradient/GradientTipText.h"

#include <gtest/gtest.h>

namespace gradient_geometry_test {

using namespace lumide::gradient;

bool Same(const RECT& r, int left, int top, int right, int bottom)
{
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}
// Vertices are compared in order, so a triangle with the right corners listed from another
// starting point fails. The marker and region triangles start at the tip nearest the bar, the
// selection triangles at a base corner when horizontal.
bool Same(const Triangle& t, std::array<int, 6> p)
{
    return t[0].x == p[0] && t[0].y == p[1] && t[1].x == p[2] && t[1].y == p[3] && t[2].x == p[4] && t[2].y == p[5];
}

// An across of -1 leaves the depth across the bar to the view: its height when horizontal, its
// width when vertical. Any other value passed here replaces it, as 40 does for a 300 by 60 view.
GradientView View(int w, int h, int orientation, bool a, bool b, int across = -1)
{
    GradientView v;
    v.width = w;
    v.height = h;
    v.orientation = orientation;
    v.sideA = a;
    v.sideB = b;
    v.acrossWidth = across;
    return v;
}

TEST(GradientGeometryTest, SizesPixelsAndRows)
{
    CGradient g;
    // This object is built before any peg exists and is asked about four pegs further down, so the
    // geometry has to read the gradient as it stands at each call, not a copy taken here.
    GradientGeometry horizontal(g, View(300, 60, kAutomatic, false, true));
    EXPECT_FALSE(horizontal.IsVertical());
    EXPECT_EQ(horizontal.AcrossWidth(), 60);
    // A square client counts as vertical under kAutomatic; 300 by 60 is horizontal unless the
    // orientation is forced, as in the next check.
    EXPECT_TRUE(GradientGeometry(g, View(60, 60, kAutomatic, false, true)).IsVertical());
    EXPECT_TRUE(GradientGeometry(g, View(300, 60, kVertical, false, true)).IsVertical());
    EXPECT_EQ(GradientGeometry(g, View(300, 60, kAutomatic, false, true, 40)).AcrossWidth(), 40);
    const int L = 300;
    EXPECT_EQ(horizontal.PositionToPixel(0.0f), 4);
    // The positions span L - 10 = 290 pixels, from 4 to 294. The way back is clamped: pixel 296
    // and pixel 1000 both read as 1.0, so the two maps are not exact inverses past the far end.
    EXPECT_EQ(horizontal.PositionToPixel(1.0f), L - 6);
    EXPECT_EQ(horizontal.PixelToPosition(4), 0.0f);
    EXPECT_EQ(horizontal.PixelToPosition(L - 4), 1.0f);
    EXPECT_EQ(horizontal.PixelToPosition(1000), 1.0f);

    // Pegs at pixels 50, 55, 58 and 80 (position = (pixel - 4) / 290).
    for (int pixel : {50, 55, 58, 80})
        g.InsertPeg(0, static_cast<float>(pixel - 4) / 290.0f + 0.0001f);
    // The pegs went in by rising position, so index i matches pixels[i]. The one at 55 is 5 pixels
    // from its neighbour and moves to row 1; the one at 58 is only 3 pixels from that, but returns
    // to row 0, 8 pixels clear of the peg at 50.
    const int pixels[] = {50, 55, 58, 80}, rows[] = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(horizontal.PositionToPixel(g.PegAt(i).position), pixels[i]);
        EXPECT_EQ(horizontal.MarkerRow(i), rows[i]) << i;
    }
}

TEST(GradientGeometryTest, BarFrameBySides)
{
    CGradient g;
    // A side that is shown takes 23 pixels beside the bar, a hidden one leaves a margin of 4. Side
    // B lies above a horizontal bar and side A below it.
    const int W = 300, H = 60;
    // The style editor's page: horizontal, only side B, pegs above the bar.
    EXPECT_TRUE(Same(GradientGeometry(g, View(W, H, kAutomatic, false, true)).BarFrame(), 4, 23, W - 4, H - 4));
    // An across width smaller than the client is measured from the bottom edge: the band starts at
    // 60 - 50 = 10, so the frame runs from 33 to 37.
    EXPECT_TRUE(Same(GradientGeometry(g, View(W, H, kHorizontal, true, true, 50)).BarFrame(), 4, H - 50 + 23, W - 4,
                     H - 23));
    EXPECT_TRUE(Same(GradientGeometry(g, View(W, H, kHorizontal, true, false)).BarFrame(), 4, 4, W - 4, H - 23));
    GradientGeometry vertical(g, View(80, 200, kVertical, true, false));
    EXPECT_TRUE(Same(vertical.BarFrame(), 23, 4, 76, 196));
    // The erase rectangle reaches one pixel further right than the frame, 77 against 76; its other
    // edges are the same.
    EXPECT_TRUE(Same(vertical.EraseBarRect(), 23, 4, 77, 196));
    EXPECT_TRUE(Same(GradientGeometry(g, View(80, 200, kVertical, true, true)).BarFrame(), 23, 4, 57, 196));
}

// Every figure at one size, peg 0 in row 0 at pixel c and peg 1 in row 1.
TEST(GradientGeometryTest, FiguresBothOrientationsSidesAndRows)
{
    CGradient g;
    g.InsertPeg(0, 0.5f);
    g.InsertPeg(0, 0.51f);
    {
        // T is the across width. It equals H here, so H - T is 0, but the side B figures are
        // written from the band's top, as side A's are from its bottom.
        const int W = 300, H = 70, T = 70;
        GradientGeometry geo(g, View(W, H, kHorizontal, true, true));
        int c = geo.PositionToPixel(0.5f);
        int c1 = geo.PositionToPixel(0.51f);
        // The row 1 figures below hold only if peg 1 really is pushed out of row 0. At 0.01 apart
        // the pegs are about 3 pixels from each other.
        ASSERT_EQ(geo.MarkerRow(1), 1);
        // Row 1 lies 11 pixels further from the bar than row 0: down on side A, up on side B. A
        // hit rectangle is 10 deep, so the rows stay one pixel apart.
        const int r = 11;
        EXPECT_TRUE(Same(geo.MarkerTriangle(0, kSideA), {c + 1, H - 23, c - 3, H - 14, c + 5, H - 14}));
        EXPECT_TRUE(Same(geo.MarkerTriangle(1, kSideA), {c1 + 1, H - 23 + r, c1 - 3, H - 14 + r, c1 + 5, H - 14 + r}));
        EXPECT_TRUE(Same(geo.MarkerTriangle(1, kSideB),
                         {c1 + 1, H - T + 22 - r, c1 - 3, H - T + 13 - r, c1 + 5, H - T + 13 - r}));
        // Right and bottom are exclusive: the marker's base ends at c + 5 and H - 14, the
        // rectangle at c + 6 and H - 13.
        EXPECT_TRUE(Same(geo.PegRect(0, kSideA), c - 3, H - 23, c + 6, H - 13));
        EXPECT_TRUE(Same(geo.PegRect(1, kSideB), c1 - 3, H - T + 13 - r, c1 + 6, H - T + 23 - r));
        // The far base corner is c + 7 here but c + 6 on side B and on both vertical sides, so one
        // mirrored formula would not pass.
        EXPECT_TRUE(Same(geo.RegionTriangle(0, kSideA), {c + 1, H - 24, c - 4, H - 13, c + 7, H - 13}));
        EXPECT_TRUE(Same(geo.RegionTriangle(1, kSideB),
                         {c1 + 1, H - T + 23 - r, c1 - 4, H - T + 13 - r, c1 + 6, H - T + 13 - r}));
        EXPECT_TRUE(Same(geo.SelectionTriangle(0, kSideA), {c - 2, H - 15, c + 1, H - 21, c + 4, H - 15}));
        EXPECT_TRUE(Same(geo.SelectionTriangle(1, kSideB),
                         {c1 - 2, H - T + 14 - r, c1 + 1, H - T + 20 - r, c1 + 4, H - T + 14 - r}));
        // Index -3 is the start square and -2 the end square, each 7 pixels wide. Their marks
        // below are inset by one pixel all round.
        EXPECT_TRUE(Same(geo.PegRect(-3, kSideA), 4, H - 15, 11, H - 8));
        EXPECT_TRUE(Same(geo.PegRect(-2, kSideA), W - 11, H - 15, W - 4, H - 8));
        EXPECT_TRUE(Same(geo.PegRect(-3, kSideB), 4, H - T + 8, 11, H - T + 15));
        EXPECT_TRUE(Same(geo.PegRect(-2, kSideB), W - 11, H - T + 8, W - 4, H - T + 15));
        EXPECT_TRUE(Same(geo.SquareMarkRect(false, kSideA), 5, H - 14, 10, H - 9));
        EXPECT_TRUE(Same(geo.SquareMarkRect(true, kSideB), W - 10, H - T + 9, W - 5, H - T + 14));
        // The last two values are a width and a height, not edges: 290 by 22 from (5, 24), which
        // is the bar frame less one pixel on each side.
        EXPECT_TRUE(Same(geo.StripPlacement(), 5, H - T + 24, W - 10, T - 48));
        // Only the coordinate along the bar follows the pointer, less 8; the 33 has no effect. The
        // vertical case swaps the roles: 100 gives 92 and the 40 is ignored.
        EXPECT_EQ(geo.DragTipPoint(120, 33, 1).x, 112);
        EXPECT_EQ(geo.DragTipPoint(120, 33, 1).y, H - T - 7 - r);
    }
    {
        const int W = 90, H = 400, T = 90;
        GradientGeometry geo(g, View(W, H, kVertical, true, true));
        int c = geo.PositionToPixel(0.5f);
        int c1 = geo.PositionToPixel(0.51f);
        ASSERT_EQ(geo.MarkerRow(1), 1);
        const int r = 11;
        EXPECT_TRUE(Same(geo.MarkerTriangle(0, kSideA), {22, c + 1, 13, c - 3, 13, c + 5}));
        EXPECT_TRUE(Same(geo.MarkerTriangle(1, kSideB), {T - 23 + r, c1 + 1, T - 14 + r, c1 - 3, T - 14 + r, c1 + 5}));
        EXPECT_TRUE(Same(geo.PegRect(1, kSideA), 13 - r, c1 - 3, 23 - r, c1 + 6));
        EXPECT_TRUE(Same(geo.PegRect(0, kSideB), T - 23, c - 3, T - 13, c + 6));
        EXPECT_TRUE(Same(geo.RegionTriangle(1, kSideA), {23 - r, c1 + 1, 13 - r, c1 - 4, 13 - r, c1 + 6}));
        EXPECT_TRUE(Same(geo.RegionTriangle(0, kSideB), {T - 23, c + 1, T - 13, c - 4, T - 13, c + 6}));
        EXPECT_TRUE(Same(geo.SelectionTriangle(1, kSideA), {14 - r, c1 - 2, 20 - r, c1 + 1, 14 - r, c1 + 4}));
        EXPECT_TRUE(Same(geo.SelectionTriangle(0, kSideB), {T - 15, c - 2, T - 21, c + 1, T - 15, c + 4}));
        EXPECT_TRUE(Same(geo.PegRect(-3, kSideA), 8, 4, 15, 11));
        EXPECT_TRUE(Same(geo.PegRect(-2, kSideA), 8, H - 11, 15, H - 4));
        EXPECT_TRUE(Same(geo.PegRect(-3, kSideB), T - 15, 4, T - 8, 11));
        EXPECT_TRUE(Same(geo.PegRect(-2, kSideB), T - 15, H - 11, T - 8, H - 4));
        EXPECT_TRUE(Same(geo.SquareMarkRect(true, kSideA), 9, H - 10, 14, H - 5));
        EXPECT_TRUE(Same(geo.SquareMarkRect(false, kSideB), T - 14, 5, T - 9, 10));
        EXPECT_TRUE(Same(geo.StripPlacement(), 24, 5, T - 48, H - 10));
        EXPECT_EQ(geo.DragTipPoint(40, 100, 0).x, T - 7);
        EXPECT_EQ(geo.DragTipPoint(40, 100, 0).y, 92);
    }
}

TEST(GradientGeometryTest, MarkersRegionAndStripBySides)
{
    CGradient g;
    g.InsertPeg(0, 0.5f);
    GradientGeometry hidden(g, View(300, 60, kHorizontal, false, false));
    EXPECT_TRUE(hidden.MarkerPolygons().empty());
    EXPECT_TRUE(Same(hidden.StripPlacement(), 5, 5, 290, 50));
    GradientGeometry both(g, View(300, 60, kHorizontal, true, true));
    auto polygons = both.MarkerPolygons();
    // The order differs between the two kinds: the squares come side B first, the triangles side A
    // first.
    ASSERT_EQ(polygons.size(), 6u);  // two squares a side, one triangle a side
    EXPECT_EQ(polygons[0][0].y, 8);  // side B's start square first
    EXPECT_EQ(polygons[2][0].y, 45);
    EXPECT_EQ(polygons[4].size(), 3u);
    EXPECT_EQ(polygons[4][0].y, 60 - 24);  // then the peg, side A before B
    // Too short for a strip.
    EXPECT_EQ(GradientGeometry(g, View(300, 10, kHorizontal, false, true)).StripPlacement().right, 0);
    // The length 10 - 10 leaves nothing for the strip. In the check above the width alone would be
    // 290, yet a lack of height makes it 0 as well.
    EXPECT_EQ(GradientGeometry(g, View(10, 60, kHorizontal, false, true)).StripPlacement().right, 0);
}

struct TipRow {
    const char16_t* format;
    COLORREF colour;
    float position;
    const char16_t* text;
};

TEST(GradientGeometryTest, TipTextPlaceholders)
{
    // A doubled ampersand folds to one before the placeholders are filled, so "&&R" becomes "&R"
    // and then "255". Red is the low byte of the colour: 0xABCDEF reads as EF, CD, AB.
    const TipRow rows[] = {
        {u"&&R", 255, 0.0f, u"255"},
        {u"&SELPOS", 0, 0.5f, u"0.50"},
        {u"&HEXR", 10, 0.0f, u"0A"},
        {u"&FLOATG", 0x00FF00, 0.0f, u"1.000"},
        {u"R&R G&G B&B", 0x030201, 0.0f, u"R1 G2 B3"},
        {u"#&HEXR&HEXG&HEXB", 0xABCDEF, 0.0f, u"#EFCDAB"},
        {u"&FLOATB @ &SELPOS", 0x7F0000, 0.257f, u"0.498 @ 0.26"},
        {u"a && b", 0, 0.0f, u"a & b"},
    };
    for (const TipRow& row : rows) {
        CPeg peg;
        peg.colour = row.colour;
        peg.position = row.position;
        CString text(row.format);
        FillTipText(text, peg);
        EXPECT_EQ(text, CString(row.text)) << CString(row.format).ToUtf8();
    }
    const CString five(u"drag\npeg\nstart\nend\nbar");
    EXPECT_EQ(TipLine(five, 0), CString(u"drag"));
    EXPECT_EQ(TipLine(five, 4), CString(u"bar"));
    // An index past the last line gives an empty string. An empty line in the middle still counts,
    // so index 1 of the last example is empty and not "c".
    EXPECT_EQ(TipLine(five, 5), CString());
    EXPECT_EQ(TipLine(CString(), 0), CString());
    EXPECT_EQ(TipLine(CString(u"a\n\nc"), 1), CString());
}

TEST(GradientGeometryTest, HoverTipsOfOnePass)
{
    CGradient g;
    g.InsertPeg(0x0000FF, 0.25f);
    g.InsertPeg(0x00FF00, 0.75f);
    GradientGeometry geo(g, View(300, 70, kHorizontal, true, true));
    EXPECT_TRUE(PlanHoverTips(geo, g, CString()).empty());

    // A format of only the drag line: the pegs' tips are empty, no square
    // or bar tip is registered.
    for (const HoverTip& tip : PlanHoverTips(geo, g, CString(u"&SELPOS")))
        EXPECT_TRUE(tip.text.IsEmpty()) << tip.id;

    auto tips = PlanHoverTips(geo, g, CString(u"drag\nP &R\nS &SELPOS\nE &G\nbar"));
    // A peg's id is 6 plus its index, used once for side A and once for side B. The squares follow
    // as 1 to 4, and the bar is 5.
    const UINT ids[] = {6, 6, 7, 7, 1, 2, 3, 4, 5};
    ASSERT_EQ(tips.size(), std::size(ids));
    for (size_t i = 0; i < tips.size(); ++i)
        EXPECT_EQ(tips[i].id, ids[i]) << i;
    EXPECT_EQ(tips[0].text, CString(u"P 255"));
    EXPECT_TRUE(Same(tips[1].rect, geo.PegRect(0, kSideB).left, geo.PegRect(0, kSideB).top,
                     geo.PegRect(0, kSideB).right, geo.PegRect(0, kSideB).bottom));
    EXPECT_EQ(tips[4].text, CString(u"S 0.00"));
    // The end peg is white by default, so its green is 255.
    EXPECT_EQ(tips[6].text, CString(u"E 255"));
    EXPECT_EQ(tips[8].text, CString(u"bar"));
    EXPECT_EQ(tips[8].rect.right, 296);
}

}  // namespace gradient_geometry_test
