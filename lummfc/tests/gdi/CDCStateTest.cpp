// The DC's state: clipping by rectangles and regions, saved states,
// viewport and window origins, selected objects and stock objects, and
// the shapes pens and brushes draw.
#include "GdiFixture.h"

#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace cdc_state_test {

using gdi_fixture::MemoryCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Differs from the white ground and from the black of the default pen, so a test can tell which
// drawing reached a pixel.
constexpr COLORREF kInk = RGB(10, 20, 30);

TEST(GdiClip, RectanglesAndRegionsCutEveryDrawing)
{
    MemoryCanvas canvas(20, 20);
    CDC& dc = canvas.dc;
    CRect box;
    // A fresh DC clips to its whole bitmap, one rectangle, hence SIMPLEREGION. Cutting a hole
    // below turns the answer into COMPLEXREGION.
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 20, 20));
    EXPECT_EQ(dc.IntersectClipRect(5, 5, 15, 15), SIMPLEREGION);
    EXPECT_EQ(dc.ExcludeClipRect(8, 8, 10, 10), COMPLEXREGION);
    EXPECT_EQ(dc.GetClipBox(&box), COMPLEXREGION);
    // The clip box is only the bounds of the clip and says nothing of the hole; PtVisible and
    // RectVisible do take it into account.
    EXPECT_EQ(box, CRect(5, 5, 15, 15));
    EXPECT_TRUE(dc.PtVisible(5, 5));
    EXPECT_FALSE(dc.PtVisible(8, 8));
    // Right and bottom are exclusive, so x = 15 is already outside.
    EXPECT_FALSE(dc.PtVisible(15, 5));
    // The second reaches x = 5, the first visible column; the third ends before it and so shares
    // no pixel with the clip.
    const CRect inHole(8, 8, 10, 10), touching(0, 0, 6, 6), outside(0, 0, 5, 20);
    EXPECT_FALSE(dc.RectVisible(inHole));
    EXPECT_TRUE(dc.RectVisible(touching));
    EXPECT_FALSE(dc.RectVisible(outside));
    dc.FillSolidRect(0, 0, 20, 20, kInk);
    EXPECT_EQ(canvas.InkBox(), CRect(5, 5, 15, 15));
    EXPECT_EQ(canvas.At(9, 9), kWhite);
    EXPECT_EQ(canvas.At(14, 14), kInk);

    // A selected region replaces the clip; text, lines and blits obey it.
    CRgn ellipse;
    ASSERT_TRUE(ellipse.CreateEllipticRgn(0, 0, 20, 20));
    EXPECT_EQ(dc.SelectClipRgn(&ellipse), COMPLEXREGION);
    dc.FillSolidRect(0, 0, 20, 20, RGB(200, 0, 0));
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(10, 10), RGB(200, 0, 0));
    // A null region drops the clip, and the whole surface can be drawn on again.
    EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
    dc.MoveTo(0, 19);
    dc.LineTo(20, 19);
    // Both earlier clips would have kept this corner pixel white.
    EXPECT_EQ(canvas.At(0, 19), RGB(0, 0, 0));
}

TEST(GdiClip, RestoreDCBringsBackClipColoursOriginsAndObjects)
{
    MemoryCanvas canvas(10, 10);
    CDC& dc = canvas.dc;
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SetTextColor(RGB(1, 2, 3));
    const int level = dc.SaveDC();
    // The first save answers 1, and that number is what RestoreDC takes later.
    EXPECT_EQ(level, 1);
    dc.IntersectClipRect(0, 0, 2, 2);
    dc.SetTextColor(RGB(4, 5, 6));
    dc.SetViewportOrg(3, 3);
    CPen* previous = dc.SelectObject(&red);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetBkMode(TRANSPARENT);
    // Going back to level 1 also discards level 2, so SetBkMode and everything else changed since
    // the first save is undone at once.
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_FALSE(dc.RestoreDC(2));  // dropped with the first
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    // The red pen is no longer selected; the DC holds the stock pen it started with.
    EXPECT_EQ(dc.GetCurrentPen()->m_hObject, GetStockObject(BLACK_PEN));
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 10, 10));
    // A negative level counts back from the newest save, and none is left.
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(GdiOrigin, ViewportAndWindowOriginsMoveTheDrawing)
{
    MemoryCanvas canvas(20, 20);
    CDC& dc = canvas.dc;
    // A scroll view's shape: the viewport origin moved by the scroll.
    EXPECT_EQ(dc.SetViewportOrg(-5, -3), CPoint(0, 0));
    dc.FillSolidRect(10, 10, 2, 2, kInk);
    // Device = logical - window origin + viewport origin: 10 - 5 = 5 and 10 - 3 = 7, and the fill
    // is 2 wide and 2 high.
    EXPECT_EQ(canvas.InkBox(), CRect(5, 7, 7, 9));
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(2, 2);
    dc.SetPixel(2, 2, RGB(1, 1, 1));
    EXPECT_EQ(canvas.At(0, 0), RGB(1, 1, 1));
    // The call answers the origin before the move, while the new one is (4, 0).
    EXPECT_EQ(dc.OffsetViewportOrg(4, 0), CPoint(0, 0));
    CPoint p(2, 2);
    dc.LPtoDP(&p);
    // 2 - 2 + 4 = 4 across and 2 - 2 + 0 = 0 down; DPtoLP reverses this.
    EXPECT_EQ(p, CPoint(4, 0));
    dc.DPtoLP(&p);
    EXPECT_EQ(p, CPoint(2, 2));
    // The clip box is answered in logical units.
    CRect box;
    dc.GetClipBox(&box);
    // The device box 0 to 20 turned back: across 0 - 4 + 2 = -2 to 18, down 0 + 2 = 2 to 22.
    EXPECT_EQ(box, CRect(-2, 2, 18, 22));
}

TEST(GdiObjects, StockObjectsAndRecordsAnswerWhatTheyWereMadeWith)
{
    LOGBRUSH brush{};
    // GetObjectW answers the number of bytes it wrote, so the whole record must have been filled.
    ASSERT_EQ(GetObjectW(GetStockObject(NULL_BRUSH), sizeof brush, &brush), int(sizeof brush));
    EXPECT_EQ(brush.lbStyle, UINT(BS_NULL));
    LOGPEN pen{};
    ASSERT_EQ(GetObjectW(GetStockObject(BLACK_PEN), sizeof pen, &pen), int(sizeof pen));
    EXPECT_EQ(pen.lopnColor, RGB(0, 0, 0));
    LOGFONTW font{};
    ASSERT_GT(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font), 0);
    EXPECT_EQ(std::u16string(font.lfFaceName), u"MS Shell Dlg");
    // A negative height asks for the height of the characters and not of the whole cell.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_PALETTE)), DWORD(OBJ_PAL));
    // Not every number names a stock object; one that does not gives null.
    EXPECT_EQ(GetStockObject(9), nullptr);
    // A stock object outlives DeleteObject; a made one does not.
    EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_NE(GetObjectType(GetStockObject(WHITE_BRUSH)), 0u);
    HBRUSH made = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GetObjectType(made), DWORD(OBJ_BRUSH));
    EXPECT_TRUE(DeleteObject(made));
    // After deletion the handle has no type any more, which the stock brush above still has.
    EXPECT_EQ(GetObjectType(made), 0u);
    // Asking twice for the same system colour answers the same brush and not a new one each time.
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_BTNFACE));
    CBrush face;
    ASSERT_TRUE(face.CreateSysColorBrush(COLOR_BTNFACE));
    face.GetLogBrush(&brush);
    EXPECT_EQ(brush.lbColor, GetSysColor(COLOR_BTNFACE));
    CPalette palette;
    ASSERT_TRUE(palette.CreateHalftonePalette(nullptr));
    EXPECT_EQ(palette.GetEntryCount(), 20);
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(250, 0, 0)), 13u);
}

TEST(GdiObjects, ABitmapDeletedWhileSelectedIsFreed)
{
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    // Kept outside the inner scope so that the handle can still be asked about after the CBitmap
    // is gone.
    HBITMAP handle = nullptr;
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 4, 4));
        memory.SelectObject(&bitmap);
        handle = bitmap;
    }
    // The handle no longer leads to any pixels although the DC had it selected when the CBitmap
    // was destroyed.
    DibView view;
    EXPECT_FALSE(GetDibView(handle, &view));
    // The DC draws on its default 1 x 1 bitmap again.
    EXPECT_EQ(memory.GetDeviceCaps(HORZRES), 1);
    EXPECT_NE(memory.SetPixel(0, 0, RGB(1, 2, 3)), CLR_INVALID);
    // Column 1 lies outside a bitmap 1 pixel wide.
    EXPECT_EQ(memory.SetPixel(1, 0, RGB(1, 2, 3)), CLR_INVALID);
    // A pen deleted while selected still draws.
    {
        CPen pen(PS_SOLID, 1, RGB(9, 9, 9));
        memory.SelectObject(&pen);
    }
    memory.MoveTo(0, 0);
    // LineTo leaves out its end, so exactly the pixel (0, 0) is drawn, in the colour of the pen
    // whose CPen no longer exists.
    memory.LineTo(1, 0);
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(9, 9, 9));
}

TEST(GdiShapes, PensAndBrushesDrawGdiShapes)
{
    MemoryCanvas canvas(24, 24);
    CDC& dc = canvas.dc;
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush green(RGB(0, 255, 0));
    dc.SelectObject(&red);
    dc.SelectObject(&green);
    ASSERT_TRUE(dc.Rectangle(2, 2, 8, 6));
    // Right and bottom are exclusive, so the outline runs along columns 2 and 7 and rows 2 and 5.
    EXPECT_EQ(canvas.InkBox(), CRect(2, 2, 8, 6));
    EXPECT_EQ(canvas.At(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(7, 5), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(3, 3), RGB(0, 255, 0));
    // A null pen leaves the right and bottom edge out.
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(10, 2, 14, 6);
    // Without a pen the fill ends one pixel earlier: columns 10 to 12 and rows 2 to 4 instead of
    // up to 13 and 5.
    EXPECT_EQ(canvas.At(12, 4), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(13, 4), kWhite);
    // An ellipse holds its box's edges' middles, not its corners.
    dc.SelectObject(&red);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(2, 10, 12, 20);
    EXPECT_EQ(canvas.At(2, 10), kWhite);
    // (7, 10) is the middle of the top edge of the box (2, 10) to (12, 20). With a null brush the
    // inside stays white.
    EXPECT_EQ(canvas.At(7, 10), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(7, 15), kWhite);
    // LineTo leaves out its end pixel; a dotted pen draws 3 on, 3 off.
    CPen dots(PS_DOT, 1, RGB(0, 0, 255));
    dc.SelectObject(&dots);
    dc.MoveTo(0, 23);
    dc.LineTo(12, 23);
    const COLORREF blue = RGB(0, 0, 255);
    // Entry 12 proves that the end is left out: the pattern repeats every 6 pixels, so a new dash
    // would begin there.
    const COLORREF want[13] = {blue, blue, blue, kWhite, kWhite, kWhite, blue, blue, blue, kWhite, kWhite, kWhite,
                               kWhite};
    for (int x = 0; x < 13; ++x)
        EXPECT_EQ(canvas.At(x, 23), want[x]) << x;
    // The current position moves to the end point even though that pixel was not drawn.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(12, 23));
    // XOR pens undo themselves.
    const std::vector<uint8_t> before = canvas.Snapshot();
    dc.SelectObject(&red);
    dc.SetROP2(R2_XORPEN);
    const POINT zig[] = {{0, 0}, {20, 8}, {3, 20}};
    dc.Polyline(zig, 3);
    EXPECT_NE(canvas.Snapshot(), before);
    // The same points with the same pen, so each pixel changed by the first pass is changed back.
    dc.Polyline(zig, 3);
    EXPECT_EQ(canvas.Snapshot(), before);
}

TEST(GdiShapes, RoundedRectanglesWidePensAndDragFrames)
{
    MemoryCanvas canvas(40, 30);
    CDC& dc = canvas.dc;
    CBrush yellow(RGB(255, 255, 0));
    dc.SelectObject(&yellow);
    // No pen was selected, so the outline is the default black; the two 8s are the width and
    // height of the corner ellipses.
    ASSERT_TRUE(dc.RoundRect(0, 0, 20, 12, 8, 8));
    EXPECT_EQ(canvas.At(0, 0), kWhite);  // the corner is cut
    EXPECT_EQ(canvas.At(10, 0), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(10, 6), RGB(255, 255, 0));
    EXPECT_EQ(canvas.At(19, 6), RGB(0, 0, 0));
    // A pen 3 wide: a band 3 pixels high about the line.
    CPen wide(PS_SOLID, 3, RGB(0, 0, 200));
    dc.SelectObject(&wide);
    dc.MoveTo(5, 20);
    dc.LineTo(30, 20);
    // The band is the line's own row and one on each side. Rows 17 and 23 bound it from outside.
    for (int y : {19, 20, 21})
        EXPECT_EQ(canvas.At(15, y), RGB(0, 0, 200)) << y;
    EXPECT_EQ(canvas.At(15, 17), kWhite);
    EXPECT_EQ(canvas.At(15, 23), kWhite);
    // A drag frame drawn, moved and erased leaves the pixels as they were.
    const std::vector<uint8_t> before = canvas.Snapshot();
    const CRect first(2, 2, 30, 25), second(4, 3, 36, 28);
    const CSize thick(2, 2);
    // There is no earlier frame to erase, so this call only draws.
    dc.DrawDragRect(first, thick, nullptr, thick);
    EXPECT_NE(canvas.Snapshot(), before);
    // One call erases the first frame and draws the second, so it needs the very rectangle and
    // thickness drawn last.
    dc.DrawDragRect(second, thick, first, thick);
    // A new frame of thickness 0 draws nothing, which leaves only the erasing of the second.
    dc.DrawDragRect(second, CSize(0, 0), second, thick);
    EXPECT_EQ(canvas.Snapshot(), before);
}

TEST(GdiShapes, FarOffCoordinatesAreCutNotWalked)
{
    MemoryCanvas canvas(16, 8);
    CDC& dc = canvas.dc;
    // A line from far left to far right crosses the whole row at once.
    dc.MoveTo(-2000000000, 5);
    // The distance of 4000000000 does not fit in a 32-bit int, and walking it pixel by pixel would
    // take far too long for a row of 16.
    dc.LineTo(2000000000, 5);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(canvas.At(x, 5), RGB(0, 0, 0)) << x;
    EXPECT_EQ(canvas.At(0, 4), kWhite);
    dc.SetViewportOrg(2147483647, 0);
    // Both the origin added to x and the width added to that go past the largest int.
    dc.FillSolidRect(2147483647, 0, 2147483647, 1, kInk);
    dc.SetViewportOrg(0, 0);
    // The fill ends at -2147483647 + 2147483647 = 0, which is exclusive, so column 0 must stay
    // white.
    dc.FillSolidRect(-2147483647, 0, 2147483647, 8, kInk);
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    // A shape too large for a region draws nothing rather than hang.
    (void)dc.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
}

TEST(GdiShapes, DrawEdgeAndDraw3dRectUseTheSystemColours)
{
    MemoryCanvas canvas(10, 10);
    CDC& dc = canvas.dc;
    CRect r(0, 0, 10, 10);
    ASSERT_TRUE(dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
    // A sunken edge is two rings of 1 pixel each, and BF_ADJUST shrinks the rectangle by both: 0 +
    // 2 = 2 and 10 - 2 = 8.
    EXPECT_EQ(r, CRect(2, 2, 8, 8));
    // The outer ring is checked at 0 and 9, the inner one at 1 and 8; each has one colour at the
    // top left and another at the bottom right.
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.At(9, 9), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.At(8, 8), GetSysColor(COLOR_3DLIGHT));
    // Takes a position and a size, so 2 + 6 makes 7 the last column and row.
    dc.Draw3dRect(2, 2, 6, 6, RGB(1, 1, 1), RGB(2, 2, 2));
    EXPECT_EQ(canvas.At(2, 2), RGB(1, 1, 1));
    // The corners where the two colours meet, at top right and bottom left, belong to the second
    // colour; the inside is not painted.
    EXPECT_EQ(canvas.At(7, 2), RGB(2, 2, 2));
    EXPECT_EQ(canvas.At(2, 7), RGB(2, 2, 2));
    EXPECT_EQ(canvas.At(7, 7), RGB(2, 2, 2));
    EXPECT_EQ(canvas.At(4, 4), kWhite);
}

TEST(GdiShapes, HatchAndPatternBrushesTileFromTheOrigin)
{
    MemoryCanvas canvas(16, 8);
    CDC& dc = canvas.dc;
    CBrush hatch(HS_VERTICAL, RGB(0, 0, 0));
    // The background colour fills the gaps between the hatch lines and must be set before the
    // fill.
    dc.SetBkColor(RGB(9, 9, 9));
    const CRect all(0, 0, 16, 8);
    dc.FillRect(all, &hatch);
    // The hatch repeats every 8 pixels, so columns 0 and 8 both carry a line and column 1 shows
    // the background.
    EXPECT_EQ(canvas.At(0, 3), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(8, 3), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(1, 3), RGB(9, 9, 9));
    // These values read 0xAARRGGBB, with blue in the low byte, unlike a COLORREF.
    const uint32_t tile[2] = {0xFF0000FFu, 0xFFFF0000u};  // blue, red
    CBitmap bits;
    ASSERT_TRUE(bits.CreateBitmap(2, 1, 1, 32, tile));
    CBrush pattern(&bits);
    dc.FillRect(all, &pattern);
    // The tile is 2 wide, so even columns are blue and odd ones red.
    EXPECT_EQ(canvas.At(4, 5), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(5, 5), RGB(255, 0, 0));
    // The brush origin moves the tiles.
    EXPECT_EQ(dc.SetBrushOrg(1, 0), CPoint(0, 0));
    dc.FillRect(all, &pattern);
    EXPECT_EQ(canvas.At(4, 5), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(5, 5), RGB(0, 0, 255));
}

}  // namespace cdc_state_test
