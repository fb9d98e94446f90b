// The interpolation methods, in single precision as the stored gradients
// were drawn with them.
#include "lumide/controls/gradient/GradientInterpolation.h"

#include <cmath>

namespace lumide::gradient {
namespace {

float Red(COLORREF c) { return static_cast<float>(c & 0xFF); }
float Green(COLORREF c) { return static_cast<float>((c >> 8) & 0xFF); }
float Blue(COLORREF c) { return static_cast<float>((c >> 16) & 0xFF); }

// Truncated toward zero and masked to a byte; a value no int holds (far
// extrapolation, NaN) gives 0 rather than undefined behaviour.
unsigned Channel(float value)
{
    if (!(value > -2147483520.0f && value < 2147483520.0f))
        return 0;
    return static_cast<unsigned>(static_cast<int>(value)) & 0xFFu;
}

COLORREF Pack(float r, float g, float b) { return Channel(r) | Channel(g) << 8 | Channel(b) << 16; }

float Lerp(float x1, float x2, float p, float a, float b) { return (x1 * (b - p) + x2 * (p - a)) / (b - a); }

COLORREF Linear(COLORREF c1, COLORREF c2, float p, float a, float b)
{
    if (p == a)
        return c1;
    if (p == b)
        return c2;
    return Pack(Lerp(Red(c1), Red(c2), p, a, b), Lerp(Green(c1), Green(c2), p, a, b),
                Lerp(Blue(c1), Blue(c2), p, a, b));
}

COLORREF Mean(COLORREF c1, COLORREF c2)
{
    unsigned r = ((c1 & 0xFF) + (c2 & 0xFF)) >> 1;
    unsigned g = (((c1 >> 8) & 0xFF) + ((c2 >> 8) & 0xFF)) >> 1;
    unsigned b = (((c1 >> 16) & 0xFF) + ((c2 >> 16) & 0xFF)) >> 1;
    return r | g << 8 | b << 16;
}

COLORREF Cosine(COLORREF c1, COLORREF c2, float p, float a, float b)
{
    const float pi = 3.1415927f;
    float t = (p - a) / (b - a);
    float angle = t * pi;
    float cosine = std::cos(angle);
    float f = (1.0f - cosine) * 0.5f;
    float g = 1.0f - f;
    return Pack(f * Red(c2) + g * Red(c1), f * Green(c2) + g * Green(c1), f * Blue(c2) + g * Blue(c1));
}

float Frac(float h) { return h - std::floor(h); }

// The hue target for each HSL method, from hues h1 and h2 in [0, 1).
float HueTarget(int method, float h1, float h2)
{
    float up = Frac(h2 - h1);
    bool goesUp = false;
    switch (method) {
    case 5:
        return h1 <= h2 ? h2 : h2 + 1.0f;
    case 6:
        return h1 >= h2 ? h2 : h2 - 1.0f;
    case 7:
        goesUp = up <= 0.5f;
        break;
    default:
        goesUp = up >= 0.5f;
        break;
    }
    if (goesUp)
        return h1 > h2 ? h2 + 1.0f : h2;
    return h1 <= h2 ? h2 - 1.0f : h2;
}

COLORREF HslBlend(int method, COLORREF c1, COLORREF c2, float p, float a, float b)
{
    Hsl x = RgbToHsl(c1);
    Hsl y = RgbToHsl(c2);
    float h1 = Frac(x.h);
    float h2 = Frac(y.h);
    Hsl mixed;
    mixed.s = Lerp(x.s, y.s, p, a, b);
    mixed.l = Lerp(x.l, y.l, p, a, b);
    float h = Lerp(h1, HueTarget(method, h1, h2), p, a, b);
    if (method == 5 && h >= 1.0f)
        h -= 1.0f;
    else if (method == 6 && h < 0.0f)
        h += 1.0f;
    else if (method >= 7)
        h = Frac(h);
    mixed.h = h;
    return HslToRgb(mixed);
}

}  // namespace

Hsl RgbToHsl(COLORREF colour)
{
    float r = Red(colour) / 255.0f;
    float g = Green(colour) / 255.0f;
    float b = Blue(colour) / 255.0f;
    float max = std::fmax(std::fmax(r, g), b);
    float min = std::fmin(std::fmin(r, g), b);
    Hsl out;
    out.l = (max + min) * 0.5f;
    if (out.l <= 0.0f)
        return out;
    float d = max - min;
    if (!(d > 0.0f))
        return out;
    out.s = out.l <= 0.5f ? d / (max + min) : d / (2.0f - max - min);
    float rr = (max - r) / d;
    float gg = (max - g) / d;
    float bb = (max - b) / d;
    float h;
    if (r == max)
        h = g == min ? 5.0f + bb : 1.0f - gg;
    else if (g == max)
        h = b == min ? 1.0f + rr : 3.0f - bb;
    else
        h = r == min ? 3.0f + gg : 5.0f - rr;
    out.h = h / 6.0f;
    return out;
}

COLORREF HslToRgb(const Hsl& hsl)
{
    float l = hsl.l;
    float s = hsl.s;
    float q = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
    if (q <= 0.0f)
        return 0;
    float m = 2.0f * l - q;
    float six = 6.0f * hsl.h;
    if (!(six > -7.0f && six < 7.0f))
        return 0;
    int k = static_cast<int>(six);
    float x = six - static_cast<float>(k);
    float rise = m + (q - m) * x;
    float fall = q - (q - m) * x;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (k) {
    case 0: r = q; g = rise; b = m; break;
    case 1: r = fall; g = q; b = m; break;
    case 2: r = m; g = q; b = rise; break;
    case 3: r = m; g = fall; b = q; break;
    case 4: r = rise; g = m; b = q; break;
    case 5: r = q; g = m; b = fall; break;
    default: return 0;
    }
    return Pack(r * 255.0f, g * 255.0f, b * 255.0f);
}

COLORREF Interpolate(int method, COLORREF c1, COLORREF c2, float p, float a, float b)
{
    switch (method) {
    case 1:
        return c1;
    case 2:
        return Mean(c1, c2);
    case 3:
        return c2;
    default:
        break;
    }
    if (method < 0 || method >= kInterpolationMethods)
        return 0;
    if (a == b)
        return c1;
    if (method == 0)
        return Linear(c1, c2, p, a, b);
    if (method == 9)
        return Linear(c2, c1, p, a, b);
    if (method == 4)
        return Cosine(c1, c2, p, a, b);
    return HslBlend(method, c1, c2, p, a, b);
}

}  // namespace lumide::gradient
