// Pixel work of CDC: COLORREF byte order, raster operations, plain copies,
// nearest-pixel stretching, key-colour and alpha blits, and the XOR focus
// frame.
#include "GdiFixture.h"

#include <gtest/gtest.h>

namespace cdc_blit_test {

using gdi_fixture::MemoryCanvas;

TEST(GdiColour, ColorrefIsRedGreenBlueFromTheLowByte)
{
    // The bytes read 0x00BBGGRR: blue 255 gives FF, green 128 gives 80 and red 0 gives 00.
    EXPECT_EQ(RGB(0, 128, 255), 0x00FF8000u);
    EXPECT_EQ(GetRValue(0x00FF8000), 0);
    EXPECT_EQ(GetGValue(0x00FF8000), 128);
    EXPECT_EQ(GetBValue(0x00FF8000), 255);
    MemoryCanvas canvas(2, 2);
    canvas.dc.FillSolidRect(0, 0, 1, 1, 0x00FF8000);
    // The surface keeps blue first, the reverse of a COLORREF, so a raw byte check and GetPixel
    // see the same pixel in different orders.
    const uint8_t* p = canvas.Bytes(0, 0);
    EXPECT_EQ(p[0], 255);  // blue
    EXPECT_EQ(p[1], 128);  // green
    EXPECT_EQ(p[2], 0);    // red
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), 0x00FF8000u);
    EXPECT_EQ(canvas.dc.GetPixel(1, 1), RGB(255, 255, 255));
    // x = 2 is one past the last column of a canvas 2 wide.
    EXPECT_EQ(canvas.dc.GetPixel(2, 0), CLR_INVALID);
}

TEST(GdiBlit, StretchBltDoublesACheckerByNearestPixel)
{
    MemoryCanvas source(2, 2), dest(4, 4, RGB(9, 9, 9));
    const COLORREF a = RGB(200, 10, 20), b = RGB(30, 40, 250);
    source.dc.SetPixel(0, 0, a);
    source.dc.SetPixel(1, 0, b);
    source.dc.SetPixel(0, 1, b);
    source.dc.SetPixel(1, 1, a);
    // At an exact doubling both modes must give the same unblended 2 x 2 blocks.
    for (int mode : {COLORONCOLOR, HALFTONE}) {
        dest.dc.SetStretchBltMode(mode);
        ASSERT_TRUE(dest.dc.StretchBlt(0, 0, 4, 4, &source.dc, 0, 0, 2, 2, SRCCOPY));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Integer division maps columns 0 and 1 to source column 0, and columns 2 and 3 to
                // source column 1; rows go the same way.
                const uint8_t* want = source.Bytes(x / 2, y / 2);
                EXPECT_EQ(std::memcmp(dest.Bytes(x, y), want, 4), 0) << "mode " << mode << " at " << x << "," << y;
            }
    }
    // A negative width mirrors.
    dest.dc.SetStretchBltMode(COLORONCOLOR);
    // Starting at 4 with width -4 covers columns 3 down to 0. Column 0 therefore shows source (1,
    // 0), which is b, and column 3 shows source (0, 0), which is a.
    ASSERT_TRUE(dest.dc.StretchBlt(4, 0, -4, 4, &source.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(dest.At(0, 0), b);
    EXPECT_EQ(dest.At(3, 0), a);
}

TEST(GdiBlit, TransparentBltLeavesTheKeyColourPixels)
{
    const COLORREF key = RGB(255, 0, 255), ink = RGB(0, 100, 0), under = RGB(50, 60, 70);
    MemoryCanvas source(3, 1, key), dest(6, 2, under);
    source.dc.SetPixel(1, 0, ink);
    // Three source columns become six, so the single ink pixel in column 1 lands on columns 2 and
    // 3. The key pixels on both sides leave what was there.
    ASSERT_TRUE(dest.dc.TransparentBlt(0, 0, 6, 2, &source.dc, 0, 0, 3, 1, key));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(dest.At(x, y), (x == 2 || x == 3) ? ink : under) << x << "," << y;
}

TEST(GdiBlit, AlphaBlendOfPremultipliedHalfWhiteOverBlackIsMidGrey)
{
    MemoryCanvas source(1, 1), dest(2, 1, RGB(0, 0, 0));
    const uint32_t halfWhite = 0x80808080u;  // alpha 128, colour premultiplied
    // The raw bits are written directly because a COLORREF passed to SetPixel carries no alpha.
    source.bitmap.SetBitmapBits(4, &halfWhite);
    // The constant alpha of 255 changes nothing, so only the pixel's own alpha counts: 128 + 0 *
    // (255 - 128) / 255 = 128. The checks allow 1 for rounding.
    const BLENDFUNCTION perPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ASSERT_TRUE(dest.dc.AlphaBlend(0, 0, 1, 1, &source.dc, 0, 0, 1, 1, perPixel));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(dest.Bytes(0, 0)[c], 128, 1);
    // A constant half of opaque white over black is the same grey.
    MemoryCanvas white(1, 1);
    // Without AC_SRC_ALPHA the constant alone does the blending: 255 * 128 / 255 = 128.
    const BLENDFUNCTION constant{AC_SRC_OVER, 0, 128, 0};
    ASSERT_TRUE(dest.dc.AlphaBlend(1, 0, 1, 1, &white.dc, 0, 0, 1, 1, constant));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(dest.Bytes(1, 0)[c], 128, 1);
    // An operation other than AC_SRC_OVER makes the call fail.
    const BLENDFUNCTION notOver{1, 0, 255, 0};
    EXPECT_FALSE(dest.dc.AlphaBlend(0, 0, 1, 1, &white.dc, 0, 0, 1, 1, notOver));
}

TEST(GdiBlit, RasterOperationsCombinePatternSourceAndDestination)
{
    const COLORREF s = RGB(0xF0, 0x0F, 0x33), d = RGB(0xCC, 0x55, 0x0F), p = RGB(0xAA, 0x01, 0x80);
    // Expected values are computed bit by bit on the COLORREF: s ^ d is F0 ^ CC = 3C, 0F ^ 55 = 5A
    // and 33 ^ 0F = 3C. The complements are masked with 0xFFFFFF because ~ would also set the top
    // byte, which is zero in a colour read back.
    struct Case {
        DWORD rop;
        COLORREF want;
    } cases[] = {
        {SRCCOPY, s},
        {SRCINVERT, s ^ d},
        {SRCAND, s & d},
        {SRCPAINT, s | d},
        {DSTINVERT, ~d & 0xFFFFFF},
        {PATCOPY, p},
        {PATINVERT, p ^ d},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},
        {NOTSRCCOPY, ~s & 0xFFFFFF},
    };
    MemoryCanvas source(1, 1, s);
    CBrush pattern(p);
    for (const Case& c : cases) {
        // A new destination for each case, since the previous operation overwrote its pixel and
        // several results depend on d.
        MemoryCanvas dest(1, 1, d);
        dest.dc.SelectObject(&pattern);
        ASSERT_TRUE(dest.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(dest.At(0, 0), c.want) << std::hex << c.rop;
        // Takes the shared pattern brush out of this DC before the canvas is destroyed.
        dest.dc.SelectStockObject(WHITE_BRUSH);
    }
}

// A copy moves each source pixel to its place, offset on both axes, and
// only inside the clip (here with a hole in its middle); the source's
// parts outside its surface come as opaque black.
TEST(GdiBlit, ACopyMovesTheSourceRowsInsideTheClip)
{
    MemoryCanvas source(6, 4);
    // Each pixel gets its own colour, and blue is at least 7, so no source pixel can be mistaken
    // for the black expected outside the surface.
    const auto colour = [](int x, int y) { return RGB(40 * x, 60 * y, 7 + x * y); };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            source.dc.SetPixel(x, y, colour(x, y));
    const COLORREF back = RGB(1, 2, 3);
    MemoryCanvas dest(9, 6, back);
    // The hole is the single pixel (3, 2), as right and bottom are exclusive.
    dest.dc.ExcludeClipRect(3, 2, 4, 3);
    // The copy asks for source columns 2 to 7 and rows 1 to 4, but the source ends at column 5 and
    // row 3. Destination columns 5 and 6 and row 4 therefore turn black.
    ASSERT_TRUE(dest.dc.BitBlt(1, 1, 6, 4, &source.dc, 2, 1, SRCCOPY));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) {
            // Undoes the offsets: destination (1, 1) comes from source (2, 1).
            const int sx = x - 1 + 2, sy = y - 1 + 1;
            COLORREF want = back;
            if (x >= 1 && x < 7 && y >= 1 && y < 5 && !(x == 3 && y == 2))
                want = sx < 6 && sy < 4 ? colour(sx, sy) : RGB(0, 0, 0);
            EXPECT_EQ(dest.At(x, y), want) << x << "," << y;
        }
}

// A copy within one DC (a scroll) reads the source as it was before the
// copy began, in either direction of overlap.
TEST(GdiBlit, ACopyOntoItsOwnSourceMovesThePixelsAsTheyWere)
{
    const auto colour = [](int x, int y) { return RGB(20 * x, 30 * y, 5); };
    // In order: right, left, down, up, and diagonally by (2, 1). The 6 x 4 block stays inside the
    // 8 x 5 canvas each time, at most 2 + 6 = 8 and 1 + 4 = 5.
    const struct Row {
        int x, y, sourceX, sourceY;
    } rows[] = {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {2, 1, 0, 0}};
    for (const Row& row : rows) {
        // A fresh canvas for each row, because the copy changes its own source.
        MemoryCanvas canvas(8, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x)
                canvas.dc.SetPixel(x, y, colour(x, y));
        ASSERT_TRUE(canvas.dc.BitBlt(row.x, row.y, 6, 4, &canvas.dc, row.sourceX, row.sourceY, SRCCOPY));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool moved = x >= row.x && x < row.x + 6 && y >= row.y && y < row.y + 4;
                // For the shift right by one, (3, 0) must hold the old (2, 0). Copying pixel by
                // pixel from the left without care would instead smear column 0 across the row.
                const COLORREF want = moved ? colour(x - row.x + row.sourceX, y - row.y + row.sourceY) : colour(x, y);
                EXPECT_EQ(canvas.At(x, y), want) << row.x << row.y << row.sourceX << row.sourceY << " at " << x << "," << y;
            }
    }
}

TEST(GdiBlit, DrawFocusRectTwiceRestoresEveryByte)
{
    MemoryCanvas canvas(20, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            canvas.dc.SetPixel(x, y, RGB(x * 12, y * 20, (x * y) & 0xFF));
    // Taken before the first frame, because the second must bring back exactly these bytes.
    const std::vector<uint8_t> before = canvas.Snapshot();
    const CRect frame(2, 3, 17, 10);
    canvas.dc.DrawFocusRect(frame);
    const std::vector<uint8_t> drawn = canvas.Snapshot();
    EXPECT_NE(drawn, before);
    // Dotted from the corner: a frame pixel inverted, its neighbour not;
    // the inside kept.
    EXPECT_EQ(canvas.At(2, 3), RGB(255 - 24, 255 - 60, 255 - 6));
    EXPECT_EQ(canvas.At(3, 3), RGB(36, 60, 9));
    EXPECT_EQ(canvas.At(8, 6), RGB(96, 120, 48));
    // The same rectangle must be passed again: XOR with the same dots cancels itself, while a
    // shifted frame would leave both behind.
    canvas.dc.DrawFocusRect(frame);
    EXPECT_EQ(canvas.Snapshot(), before);
}

}  // namespace cdc_blit_test
