// The interpolation methods, in single precision as the stored gradients
// were drawn with them.
#include "lumide/controls/gradient/GradientInterpolation.h"

#include <cmath>

namespace lumide::gradient {
namespace {

float Red(COLORREF c) { return static_cast<float>(c & 0xFF); }
float Green(COLORREF c) { return static_cast<float>((c >> 8) & 0xFF); }
float Blue(COLORREF c) { return static_cast<float>((c >> 16) & 0xFF); }

// The three channels side by side, each lane rounded step for step as the
// single-precision expression (x1 (b - p) + x2 (p - a)) / (b - a).
Float3 Lerp(Float3 x1, Float3 x2, float p, float a, float b) { return (x1 * (b - p) + x2 * (p - a)) / (b - a); }

// Each channel truncated toward zero and masked to a byte; a value no int
// holds (far extrapolation, NaN) is zeroed before the conversion, so it
// gives 0 rather than undefined behaviour.
COLORREF Pack(Float3 rgb)
{
    using Int3 = int __attribute__((vector_size(16)));
    Int3 inside = (rgb > -2147483520.0f) & (rgb < 2147483520.0f);
    Int3 whole = __builtin_convertvector((Float3)((Int3)rgb & inside), Int3);
    return (static_cast<unsigned>(whole[0]) & 0xFFu) | (static_cast<unsigned>(whole[1]) & 0xFFu) << 8 |
           (static_cast<unsigned>(whole[2]) & 0xFFu) << 16;
}

COLORREF Mean(COLORREF c1, COLORREF c2)
{
    unsigned r = ((c1 & 0xFF) + (c2 & 0xFF)) >> 1;
    unsigned g = (((c1 >> 8) & 0xFF) + ((c2 >> 8) & 0xFF)) >> 1;
    unsigned b = (((c1 >> 16) & 0xFF) + ((c2 >> 16) & 0xFF)) >> 1;
    return r | g << 8 | b << 16;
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

}  // namespace

SegmentBlend::SegmentBlend(int method, COLORREF c1, COLORREF c2, float a, float b)
    : m_method(method), m_c1(c1), m_c2(c2), m_a(a), m_b(b)
{
    switch (method) {
    case 1:
        m_kind = Kind::Constant;
        return;
    case 2:
        m_kind = Kind::Constant;
        m_c1 = Mean(c1, c2);
        return;
    case 3:
        m_kind = Kind::Constant;
        m_c1 = c2;
        return;
    default:
        break;
    }
    if (method < 0 || method >= kInterpolationMethods) {
        m_kind = Kind::Constant;
        m_c1 = 0;
        return;
    }
    if (a == b) {
        m_kind = Kind::Constant;
        return;
    }
    if (method == 9) {
        m_c1 = c2;
        m_c2 = c1;
    }
    m_from = Float3{Red(m_c1), Green(m_c1), Blue(m_c1), 0.0f};
    m_to = Float3{Red(m_c2), Green(m_c2), Blue(m_c2), 0.0f};
    if (method == 0 || method == 9) {
        m_kind = Kind::Linear;
        return;
    }
    if (method == 4) {
        m_kind = Kind::Cosine;
        return;
    }
    m_kind = Kind::Hsl;
    Hsl x = RgbToHsl(c1);
    Hsl y = RgbToHsl(c2);
    float h1 = Frac(x.h);
    m_from = Float3{h1, x.s, x.l, 0.0f};
    m_to = Float3{HueTarget(method, h1, Frac(y.h)), y.s, y.l, 0.0f};
}

COLORREF SegmentBlend::At(float p) const
{
    switch (m_kind) {
    case Kind::Constant:
        return m_c1;
    case Kind::Linear:
        if (p == m_a)
            return m_c1;
        if (p == m_b)
            return m_c2;
        return Pack(Lerp(m_from, m_to, p, m_a, m_b));
    case Kind::Cosine: {
        const float pi = 3.1415927f;
        float t = (p - m_a) / (m_b - m_a);
        float angle = t * pi;
        float cosine = std::cos(angle);
        float f = (1.0f - cosine) * 0.5f;
        float g = 1.0f - f;
        return Pack(f * m_to + g * m_from);
    }
    case Kind::Hsl:
        break;
    }
    Float3 blended = Lerp(m_from, m_to, p, m_a, m_b);
    Hsl mixed;
    mixed.s = blended[1];
    mixed.l = blended[2];
    float h = blended[0];
    if (m_method == 5 && h >= 1.0f)
        h -= 1.0f;
    else if (m_method == 6 && h < 0.0f)
        h += 1.0f;
    else if (m_method >= 7)
        h = Frac(h);
    mixed.h = h;
    return HslToRgb(mixed);
}

namespace {

using Int4 = int __attribute__((vector_size(16)));

Float3 Select(Int4 mask, Float3 yes, Float3 no) { return (Float3)(((Int4)yes & mask) | ((Int4)no & ~mask)); }

// Each lane truncated toward zero and masked to a byte, 0 where no int
// holds it (Pack's rule, lane by lane).
Int4 Channels(Float3 v)
{
    const Int4 inside = (v > -2147483520.0f) & (v < 2147483520.0f);
    return __builtin_convertvector((Float3)((Int4)v & inside), Int4) & 0xFF;
}

}  // namespace

void SegmentBlend::At4(const float p[4], COLORREF out[4]) const
{
    if (m_kind != Kind::Hsl) {
        for (int i = 0; i < 4; ++i)
            out[i] = At(p[i]);
        return;
    }
    // The HSL blend of At, four positions a lane each: every lane takes the
    // same single-precision steps, so each colour is the same bits.
    const Float3 position = {p[0], p[1], p[2], p[3]};
    const Float3 before = m_b - position, after = position - m_a;
    const float length = m_b - m_a;
    Float3 h = (m_from[0] * before + m_to[0] * after) / length;
    const Float3 s = (m_from[1] * before + m_to[1] * after) / length;
    const Float3 l = (m_from[2] * before + m_to[2] * after) / length;
    if (m_method == 5) {
        h = Select(h >= 1.0f, h - 1.0f, h);
    } else if (m_method == 6) {
        h = Select(h < 0.0f, h + 1.0f, h);
    } else if (m_method >= 7) {
        // h - floor(h): truncation is floor's value where it does not
        // exceed h, and one more otherwise; exact while |h| < 2^22.
        const Int4 small = (h > -4194304.0f) & (h < 4194304.0f);
        if ((small[0] & small[1] & small[2] & small[3]) == 0) {
            for (int i = 0; i < 4; ++i)
                out[i] = At(p[i]);
            return;
        }
        Float3 whole = __builtin_convertvector(__builtin_convertvector(h, Int4), Float3);
        whole = Select(whole > h, whole - 1.0f, whole);
        h = h - whole;
    }
    const Float3 q = Select(l <= 0.5f, l * (1.0f + s), l + s - l * s);
    const Float3 m = 2.0f * l - q;
    const Float3 six = 6.0f * h;
    const Int4 shown = (q > 0.0f) & (six > -7.0f) & (six < 7.0f);
    const Int4 k = __builtin_convertvector((Float3)((Int4)six & shown), Int4);
    const Float3 x = six - __builtin_convertvector(k, Float3);
    const Float3 rise = m + (q - m) * x;
    const Float3 fall = q - (q - m) * x;
    //   k:   0     1     2     3     4     5
    //   r:   q     fall  m     m     rise  q
    //   g:   rise  q     q     fall  m     m
    //   b:   m     m     rise  q     q     fall
    const Int4 k0 = k == 0, k1 = k == 1, k2 = k == 2, k3 = k == 3, k4 = k == 4, k5 = k == 5;
    const Float3 r = Select(k0 | k5, q, Select(k1, fall, Select(k4, rise, m)));
    const Float3 g = Select(k1 | k2, q, Select(k0, rise, Select(k3, fall, m)));
    const Float3 b = Select(k3 | k4, q, Select(k2, rise, Select(k5, fall, m)));
    const Int4 known = shown & (k >= 0) & (k <= 5);
    const Int4 colour = (Channels(r * 255.0f) | Channels(g * 255.0f) << 8 | Channels(b * 255.0f) << 16) & known;
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<COLORREF>(colour[i]);
}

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
    return Pack(Float3{r, g, b, 0.0f} * 255.0f);
}

COLORREF Interpolate(int method, COLORREF c1, COLORREF c2, float p, float a, float b)
{
    return SegmentBlend(method, c1, c2, a, b).At(p);
}

}  // namespace lumide::gradient
