// The picker's conversions and bar drawing.
#include "lumide/controls/colour/ColorConversion.h"

#include "lumuikit/theme/CXTPColorManager.h"
#include "lummfc/gdi/CDC.h"

#include <algorithm>

namespace lumide::colour {
namespace {

int Trunc255(double value) { return static_cast<int>(value * 255.0); }

double HueToChannel(double m1, double m2, double t)
{
    if (t < 0.0)
        t += 1.0;
    else if (t > 1.0)
        t -= 1.0;
    if (6.0 * t < 1.0)
        return m1 + (m2 - m1) * 6.0 * t;
    if (2.0 * t < 1.0)
        return m2;
    if (3.0 * t < 2.0)
        return m1 + (m2 - m1) * (2.0 / 3.0 - t) * 6.0;
    return m1;
}

}  // namespace

void RGBToHueSatLum(COLORREF colour, int& hue, int& saturation, int& luminance)
{
    double r = (colour & 0xFF) / 255.0;
    double g = ((colour >> 8) & 0xFF) / 255.0;
    double b = ((colour >> 16) & 0xFF) / 255.0;
    double max = std::max({r, g, b});
    double min = std::min({r, g, b});
    double l = (max + min) / 2.0;
    luminance = Trunc255(l);
    if (max == min) {
        hue = 0;
        saturation = 0;
        return;
    }
    double d = max - min;
    double sector = max == r ? (g - b) / d : max == g ? (b - r) / d + 2.0 : (r - g) / d + 4.0;
    double turn = sector / 6.0;
    if (turn < 0.0)
        turn += 1.0;
    hue = Trunc255(turn);
    saturation = l < 0.5 ? static_cast<int>(255.0 * d / (max + min)) : static_cast<int>(255.0 * d / (2.0 - max - min));
}

COLORREF HueSatLumToRGB(int hue, int saturation, int luminance)
{
    double h = hue / 255.0, s = saturation / 255.0, l = luminance / 255.0;
    if (saturation == 0) {
        int grey = Trunc255(l) & 0xFF;
        return RGB(grey, grey, grey);
    }
    double m2 = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    double m1 = 2.0 * l - m2;
    auto channel = [&](double t) { return Trunc255(HueToChannel(m1, m2, t)) & 0xFF; };
    return RGB(channel(h + 1.0 / 3.0), channel(h), channel(h - 1.0 / 3.0));
}

const char* const kMarkerPattern[11] = {".....", "....#", "...##", "..#o#", ".#oo#", "#ooo#",
                                        ".#oo#", "..#o#", "...##", "....#", "....."};

void DrawBarMarker(CDC& dc, int left, int y, bool focused)
{
    const COLORREF outline = RGB(88, 88, 88);
    const COLORREF interior = focused ? RGB(0, 0, 0) : CXTPColorManager::GetColor(16);
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 5; ++col) {
            char cell = kMarkerPattern[row][col];
            if (cell != '.')
                dc.SetPixelV(left + 13 + col, y - 5 + row, cell == '#' ? outline : interior);
        }
}

void DrawLuminanceBar(CDC& dc, const RECT& bar, double hue, double saturation)
{
    int height = bar.bottom - bar.top;
    if (height <= 0)
        return;
    for (int i = 0; i < height; ++i) {
        COLORREF colour = i == 0 ? RGB(255, 255, 255)
                                 : CXTPColorManager::HLStoRGB(hue, static_cast<double>(height - i) / height, saturation);
        dc.FillSolidRect(bar.left, bar.top + i, 14, 1, colour);
    }
}

COLORREF AlphaBarPixel(COLORREF colour, int x, int j, int height)
{
    double g = static_cast<double>(height - j) / height;
    bool greyFirst = (j / 4) % 2 == 0;
    bool grey = ((x / 4) % 2 == 0) == greyFirst;
    double background = grey ? 194.0 : 255.0;
    auto blend = [&](int channel) { return static_cast<int>((1.0 - g) * background + g * channel); };
    return RGB(blend(colour & 0xFF), blend((colour >> 8) & 0xFF), blend((colour >> 16) & 0xFF));
}

void DrawAlphaBar(CDC& dc, const RECT& bar, COLORREF colour)
{
    int height = bar.bottom - bar.top;
    if (height <= 0)
        return;
    for (int j = 0; j < height; ++j)
        for (int x = 0; x < 14; x += 4)
            dc.FillSolidRect(bar.left + x, bar.top + j, std::min(4, 14 - x), 1, AlphaBarPixel(colour, x, j, height));
}

}  // namespace lumide::colour
