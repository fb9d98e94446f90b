// The gradient editor's drawing on a memory DC, without a window: the strip
// takes the colour table one entry a pixel, the squares and markers their
// colours inside a window-text outline, the selection mark undoes itself,
// the frame is window-text, the eraser leaves bar and markers alone, and
// with both sides hidden only the strip and frame are drawn. The picture
// of the style editor's layout is written to look at.
#include "lumide/controls/gradient/GradientPaint.h"

#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/tests/gdi/GdiFixture.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <vector>

namespace gradient_paint_test {

using namespace lumide::gradient;
using gdi_fixture::MemoryCanvas;

GradientView StyleEditorView(int w, int h)
{
    GradientView v;
    v.width = w;
    v.height = h;
    v.sideA = false;
    v.sideB = true;
    return v;
}

COLORREF Entry(const CGradient& g, int n, int i)
{
    std::vector<BYTE> table(3 * static_cast<size_t>(n));
    g.FillColourTable(table.data(), n);
    return RGB(table[3 * i + 2], table[3 * i + 1], table[3 * i]);
}

TEST(GradientPaintTest, StyleEditorLayoutPixels)
{
    const int W = 273, H = 47;
    CGradient g;
    g.SetStartPegColour(RGB(0, 0, 128));
    g.SetEndPegColour(RGB(255, 255, 0));
    g.InsertPeg(RGB(255, 0, 0), 0.3f);
    g.InsertPeg(RGB(0, 200, 0), 0.32f);
    g.InsertPeg(RGB(255, 255, 255), 0.8f);
    GradientGeometry geo(g, StyleEditorView(W, H));
    GradientPaint paint(g, geo);
    MemoryCanvas canvas(W, H, RGB(1, 2, 3));
    EXPECT_TRUE(paint.EraseBackground(canvas.dc));
    int selection = 1;
    paint.Paint(canvas.dc, selection);
    EXPECT_EQ(selection, 1);
    canvas.SavePng("gradient-style-editor");

    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    // The strip fills the frame less its border, one table entry a column.
    const int n = W - 10;
    for (int i : {0, 1, n / 2, n - 1})
        EXPECT_EQ(canvas.At(5 + i, 30), Entry(g, n, i)) << i;
    RECT frame = geo.BarFrame();
    EXPECT_EQ(frame.top, 23);
    EXPECT_EQ(canvas.At(frame.left, 30), text);
    EXPECT_EQ(canvas.At(100, frame.top), text);
    EXPECT_EQ(canvas.At(100, frame.bottom - 1), text);
    // The erased background, untouched inside the bar's interior.
    EXPECT_EQ(canvas.At(W - 1, 0), GetSysColor(COLOR_WINDOW));
    // The start square: outline and fill.
    EXPECT_EQ(canvas.At(4, 8), text);
    EXPECT_EQ(canvas.At(7, 11), RGB(0, 0, 128) ^ 0);
    // The third peg's marker (row 0) filled with its colour near its tip.
    int c = geo.PositionToPixel(0.8f);
    EXPECT_EQ(canvas.At(c + 1, 17), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(c + 1, 22), text);  // the point at the bar
}

TEST(GradientPaintTest, SelectionMarkUndoesItself)
{
    CGradient g;
    g.InsertPeg(RGB(255, 0, 0), 0.5f);
    GradientGeometry geo(g, StyleEditorView(200, 47));
    GradientPaint paint(g, geo);
    MemoryCanvas canvas(200, 47);
    int none = -1;
    paint.Paint(canvas.dc, none);
    std::vector<uint8_t> before = canvas.Snapshot();
    for (int index : {-3, -2, 0}) {
        paint.DrawSelectionMark(canvas.dc, index);
        EXPECT_NE(canvas.Snapshot(), before) << index;
        paint.DrawSelectionMark(canvas.dc, index);
        EXPECT_EQ(canvas.Snapshot(), before) << index;
    }
    // The start square's mark inverts its interior.
    paint.DrawSelectionMark(canvas.dc, -3);
    RECT mark = geo.SquareMarkRect(false, kSideB);
    EXPECT_EQ(canvas.At(mark.left, mark.top), RGB(255, 255, 255));
    paint.DrawSelectionMark(canvas.dc, -3);
    for (int index : {-1, -4, 1})
        paint.DrawSelectionMark(canvas.dc, index);
    EXPECT_EQ(canvas.Snapshot(), before);
    // A selection past the pegs is reset while painting.
    int stale = 4;
    paint.Paint(canvas.dc, stale);
    EXPECT_EQ(stale, -1);
}

TEST(GradientPaintTest, BothSidesHiddenDrawsStripAndFrameOnly)
{
    CGradient g;
    g.SetInterpolationMethod(0);
    g.InsertPeg(RGB(255, 0, 0), 0.5f);
    GradientView v = StyleEditorView(120, 40);
    v.sideB = false;
    GradientGeometry geo(g, v);
    GradientPaint paint(g, geo);
    CRgn region;
    paint.MarkersRegion(region);
    RECT box{};
    region.GetRgnBox(&box);
    EXPECT_EQ(box.right - box.left, 0);
    MemoryCanvas canvas(120, 40, RGB(9, 9, 9));
    int none = -1;
    paint.Paint(canvas.dc, none);
    RECT ink = canvas.InkBox(RGB(9, 9, 9));
    EXPECT_EQ(ink.left, 4);
    EXPECT_EQ(ink.top, 4);
    EXPECT_EQ(ink.right, 116);
    EXPECT_EQ(ink.bottom, 36);
    EXPECT_EQ(canvas.At(5, 5), Entry(g, 110, 0));
}

TEST(GradientPaintTest, VerticalBothSidesPicture)
{
    CGradient g;
    g.InsertPeg(RGB(255, 0, 0), 0.2f);
    g.InsertPeg(RGB(0, 0, 255), 0.22f);
    g.InsertPeg(RGB(0, 255, 0), 0.7f);
    GradientView v = StyleEditorView(70, 200);
    v.sideA = true;
    GradientGeometry geo(g, v);
    GradientPaint paint(g, geo);
    MemoryCanvas canvas(70, 200);
    paint.EraseBackground(canvas.dc);
    int selection = 2;
    paint.Paint(canvas.dc, selection);
    canvas.SavePng("gradient-vertical");
    int c = geo.PositionToPixel(0.7f);
    EXPECT_EQ(canvas.At(17, c + 1), RGB(0, 255, 0));  // side A marker, row 0
    EXPECT_EQ(canvas.At(70 - 18, c + 1), RGB(0, 255, 0));
    // The second peg is in row 1, 11 pixels further out.
    int c1 = geo.PositionToPixel(0.22f);
    EXPECT_EQ(canvas.At(17 - 11, c1 + 1), RGB(0, 0, 255));
}

}  // namespace gradient_paint_test
