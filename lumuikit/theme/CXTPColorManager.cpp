// The colour roles and the colour conversions.
#include "lumuikit/theme/CXTPColorManager.h"

#include "platform/window/WinUser.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace {

// The roles, one table for the process; colours are read from any thread
// a kit window paints on, so each is an atomic word.
struct ColorRoles {
    // The array index is the role number, so its size must cover the whole range the loops below
    // fill.
    std::array<std::atomic<COLORREF>, CXTPColorManager::kColorCount> colors;
    ColorRoles()
    {
        // The window layer's table is fixed, not the desktop's, so the kit
        // and the framework's own controls share one plain look.
        for (int index = 0; index < CXTPColorManager::kColorCount; ++index)
            colors[static_cast<size_t>(index)].store(::GetSysColor(index));
    }
};

ColorRoles& Roles()
{
    // Built on first use, so a static object elsewhere can ask for a colour during start-up and
    // still find the table filled.
    static ColorRoles roles;
    return roles;
}

}  // namespace

COLORREF CXTPColorManager::GetColor(int nIndex)
{
    if (nIndex < 0 || nIndex >= kColorCount)
        return 0;
    return Roles().colors[static_cast<size_t>(nIndex)].load();
}

// Code that copied a role earlier, such as a theme in its RefreshMetrics, keeps the old colour
// until it reads the role again.
void CXTPColorManager::SetColor(int nIndex, COLORREF clr)
{
    if (nIndex < 0 || nIndex >= kColorCount)
        return;
    Roles().colors[static_cast<size_t>(nIndex)].store(clr);
}

void CXTPColorManager::RefreshColors()
{
    // Roles are stored one at a time, so another thread may briefly read a mix of replaced and
    // restored colours.
    for (int index = 0; index < kColorCount; ++index)
        Roles().colors[static_cast<size_t>(index)].store(::GetSysColor(index));
}

namespace {

// Gives one channel's level between m1 (lowest) and m2 (highest): rising over the first sixth of
// the hue circle, m2 up to one half, falling until two thirds, then m1. The caller shifts hue by a
// third either way, so it is first wrapped back into 0 to 1.
double HueToChannel(double m1, double m2, double hue)
{
    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;
    if (6 * hue < 1)
        return m1 + (m2 - m1) * hue * 6;
    if (2 * hue < 1)
        return m2;
    if (3 * hue < 2)
        return m1 + (m2 - m1) * (2.0 / 3 - hue) * 6;
    return m1;
}

int ToByte(double channel)
{
    return std::clamp(static_cast<int>(std::lround(channel * 255)), 0, 255);
}

}  // namespace

COLORREF CXTPColorManager::HLStoRGB(double hue, double luminance, double saturation)
{
    hue = std::clamp(hue, 0.0, 1.0);
    luminance = std::clamp(luminance, 0.0, 1.0);
    saturation = std::clamp(saturation, 0.0, 1.0);
    if (saturation == 0) {
        const int grey = ToByte(luminance);
        return RGB(grey, grey, grey);
    }
    // Pure red (hue 0, luminance 0.5, saturation 1) gives m2 = 1 and m1 = 0; red is then looked up
    // at 1/3 and yields 255, green at 0 and blue at 2/3 yield 0.
    const double m2 = luminance <= 0.5 ? luminance * (1 + saturation) : luminance + saturation - luminance * saturation;
    const double m1 = 2 * luminance - m2;
    return RGB(ToByte(HueToChannel(m1, m2, hue + 1.0 / 3)), ToByte(HueToChannel(m1, m2, hue)),
               ToByte(HueToChannel(m1, m2, hue - 1.0 / 3)));
}

// The outputs come as saturation, then luminance, while HLStoRGB takes luminance first; all are
// doubles, so a swap compiles silently.
void CXTPColorManager::RGBtoHSL(COLORREF clr, double& hue, double& saturation, double& luminance)
{
    const double red = GetRValue(clr) / 255.0;
    const double green = GetGValue(clr) / 255.0;
    const double blue = GetBValue(clr) / 255.0;
    const double high = std::max({red, green, blue});
    const double low = std::min({red, green, blue});
    luminance = (high + low) / 2;
    // A grey has no hue, and delta would be a zero divisor below.
    if (high == low) {
        hue = 0;
        saturation = 0;
        return;
    }
    const double delta = high - low;
    saturation = luminance <= 0.5 ? delta / (high + low) : delta / (2 - high - low);
    if (red == high)
        hue = (green - blue) / delta;
    else if (green == high)
        hue = 2 + (blue - red) / delta;
    else
        hue = 4 + (red - green) / delta;
    hue /= 6;
    // A red leaning to blue comes out negative: RGB(255, 0, 128) gives about -0.084, which becomes
    // 0.916.
    if (hue < 0)
        hue += 1;
}

COLORREF CXTPColorManager::BlendColors(COLORREF clrFrom, COLORREF clrTo, int nPercent)
{
    nPercent = std::clamp(nPercent, 0, 100);
    // Integer division drops the fraction toward clrFrom: 0 to 255 at 50 percent gives 127, and
    // 200 to 100 at 25 percent gives 175. The ends 0 and 100 are exact.
    auto mix = [nPercent](int from, int to) { return from + (to - from) * nPercent / 100; };
    return RGB(mix(GetRValue(clrFrom), GetRValue(clrTo)), mix(GetGValue(clrFrom), GetGValue(clrTo)),
               mix(GetBValue(clrFrom), GetBValue(clrTo)));
}

CXTPColorManager* XTPColorManager()
{
    static CXTPColorManager manager;
    return &manager;
}
