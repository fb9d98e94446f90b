// The colour picker's conversions and bar drawing: hue, saturation and
// luminance both ways (primaries, greys, white), the marker's pattern
// pixel for pixel with and without the focus, the luminance bar's ends and
// the alpha bar's checkerboard blend probed at four pixels.
#include "lumide/controls/colour/ColorConversion.h"

#include "lumuikit/theme/CXTPColorManager.h"
#include "lummfc/tests/gdi/GdiFixture.h"

#include <gtest/gtest.h>

namespace color_conversion_test {

using namespace lumide::colour;
using gdi_fixture::MemoryCanvas;

// Checks the conversions and the bar drawing against worked values. The conversion tests use
// tables and round trips with hue, saturation and luminance on a 0 to 255 scale. The drawing tests
// paint on a small memory canvas filled with RGB(1, 2, 3), so that a pixel the drawing left alone
// can be told from a painted one. Each test sets up its own data, so their order does not matter.
struct HslRow {
    COLORREF colour;
    int hue, saturation, luminance;
};

TEST(ColorConversionTest, RgbToHueSatLum)
{
    // Hue runs once round the circle in 255 steps, cut down to whole numbers: green is a third,
    // 85, and magenta five sixths, 212.5, so 212. For (200, 150, 100) the luminance is (200 + 100)
    // / 2 = 150 and the saturation 100 / (510 - 300) of 255, so 121.
    const HslRow rows[] = {
        {RGB(255, 0, 0), 0, 255, 127},     {RGB(0, 255, 0), 85, 255, 127}, {RGB(0, 0, 255), 170, 255, 127},
        {RGB(255, 0, 255), 212, 255, 127}, {RGB(128, 128, 128), 0, 0, 128}, {RGB(0, 0, 0), 0, 0, 0},
        {RGB(255, 255, 255), 0, 0, 255},   {RGB(200, 150, 100), 21, 121, 150},
    };
    for (const HslRow& row : rows) {
        // The start value lies outside the scale, so an output left unwritten fails the
        // comparison.
        int h = -1, s = -1, l = -1;
        RGBToHueSatLum(row.colour, h, s, l);
        EXPECT_EQ(h, row.hue) << std::hex << row.colour;
        EXPECT_EQ(s, row.saturation) << std::hex << row.colour;
        EXPECT_EQ(l, row.luminance) << std::hex << row.colour;
    }
}

TEST(ColorConversionTest, HueSatLumToRgb)
{
    EXPECT_EQ(HueSatLumToRGB(0, 0, 255), RGB(255, 255, 255));
    // Without saturation the hue must not count: each one gives the same grey.
    for (int hue : {0, 40, 200, 255})
        EXPECT_EQ(HueSatLumToRGB(hue, 0, 100), RGB(100, 100, 100)) << hue;
    // 127 is just under half of 255, so the strongest channel reaches only 2 x 127 = 254; at 128
    // it reaches 255.
    EXPECT_EQ(HueSatLumToRGB(0, 255, 127), RGB(254, 0, 0));
    EXPECT_EQ(HueSatLumToRGB(85, 255, 128), RGB(0, 255, 0));
    // Round trips stay within a step of each channel.
    for (COLORREF c : {RGB(200, 150, 100), RGB(10, 220, 90), RGB(33, 44, 250)}) {
        int h, s, l;
        RGBToHueSatLum(c, h, s, l);
        COLORREF back = HueSatLumToRGB(h, s, l);
        // The shifts pick red, green and blue in turn. Whole-number rounding on the way loses a
        // little, hence the tolerance of 4.
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((back >> shift) & 0xFF), int((c >> shift) & 0xFF), 4) << std::hex << c;
    }
}

TEST(ColorConversionTest, MarkerPatternPixelForPixel)
{
    for (bool focused : {true, false}) {
        MemoryCanvas canvas(20, 20, RGB(1, 2, 3));
        DrawBarMarker(canvas.dc, 0, 8, focused);
        COLORREF interior = focused ? RGB(0, 0, 0) : CXTPColorManager::GetColor(16);
        for (int row = 0; row < 11; ++row)
            for (int col = 0; col < 5; ++col) {
                char cell = kMarkerPattern[row][col];
                COLORREF want = cell == '#' ? RGB(88, 88, 88) : cell == 'o' ? interior : RGB(1, 2, 3);
                // The pattern's middle row, 5, falls on the requested y of 8, which puts its top
                // row at 3.
                EXPECT_EQ(canvas.At(13 + col, 3 + row), want) << row << "," << col << " " << focused;
            }
        // The right edge is exclusive: five columns from 13 end at 18.
        EXPECT_EQ(canvas.InkBox(RGB(1, 2, 3)).left, 13);
        EXPECT_EQ(canvas.InkBox(RGB(1, 2, 3)).right, 18);
    }
    EXPECT_STREQ(kMarkerPattern[5], "#ooo#");
    EXPECT_STREQ(kMarkerPattern[3], "..#o#");
}

TEST(ColorConversionTest, LuminanceAndAlphaBars)
{
    MemoryCanvas canvas(40, 100, RGB(1, 2, 3));
    RECT bar{0, 4, 14, 96};
    DrawLuminanceBar(canvas.dc, bar, 0.0, 1.0);
    EXPECT_EQ(canvas.At(0, 4), RGB(255, 255, 255));
    // Row 95 is the last one inside the bar, 91 below its top, which leaves a luminance of 1 - 91
    // / 92 = 1 / 92.
    EXPECT_EQ(canvas.At(13, 95), CXTPColorManager::HLStoRGB(0.0, 1.0 / 92, 1.0));
    EXPECT_EQ(canvas.At(14, 50), RGB(1, 2, 3));

    RECT alpha{20, 4, 34, 96};
    const COLORREF c = RGB(255, 0, 0);
    DrawAlphaBar(canvas.dc, alpha, c);
    const int height = 92;
    // Top row: the full colour on both cells.
    EXPECT_EQ(canvas.At(20, 4), c);
    // Column 4 starts the next checker cell.
    EXPECT_EQ(canvas.At(24, 4), c);
    // Row 40 (j / 4 = 10, even: grey first) and row 44 (odd: white first).
    double g40 = double(height - 40) / height;
    int grey40 = int((1 - g40) * 194);
    // Canvas row 44 is bar row 40, as the bar starts at 4. With g40 = 52 / 92 the grey part is 84
    // and red comes to 84.3 + 144.1, cut to 228.
    EXPECT_EQ(canvas.At(21, 44), RGB(int((1 - g40) * 194 + g40 * 255), grey40, grey40));
    // Canvas column 25 is bar column 5, in the same four-pixel cell as the 4 passed here.
    EXPECT_EQ(canvas.At(25, 44), AlphaBarPixel(c, 4, 40, height));
    double g44 = double(height - 44) / height;
    EXPECT_EQ(canvas.At(21, 48), RGB(int((1 - g44) * 255 + g44 * 255), int((1 - g44) * 255), int((1 - g44) * 255)));
    EXPECT_EQ(canvas.At(33, 48), AlphaBarPixel(c, 12, 44, height));
    canvas.SavePng("colour-bars");
}

}  // namespace color_conversion_test
