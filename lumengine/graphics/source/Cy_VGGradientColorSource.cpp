// The gradient colour source: ramp geometry and fill, and the spans of
// each transform kind.
//
// Index arithmetic is in 64 bits, and every coordinate that comes out of a
// double is clamped first: a far-away pixel or a wild transform then lands
// in the pad colours instead of overflowing.
#include "lumengine/graphics/source/Cy_VGGradientColorSource.h"

#include "lumengine/graphics/source/Cy_VGQuadraticWalk.h"
#include "lummem/CyMem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <new>

namespace lumrt {

namespace {

constexpr int32_t kRampGrowth = 64;
// Source coordinates past this are outside every ramp (see kMaxRampLength).
constexpr double kSourceCoordLimit = 1073741824.0;  // 2^30
// A distance from the centre this far is past the longest ramp.
constexpr int64_t kRadialFar = int64_t(1) << 24;
// Projective indices are kept within this so that the quadratic steps
// cannot overflow; it is far beyond every ramp.
constexpr double kIndexLimit = 281474976710656.0;  // 2^48
// Projective spans are mapped exactly every kBlock pixels.
constexpr int kBlockShift = 4;
constexpr int64_t kBlock = int64_t(1) << kBlockShift;

constexpr uint64_t SqrtFloor(uint64_t n)
{
    uint64_t lo = 0, hi = uint64_t(1) << 32;
    while (hi - lo > 1) {
        const uint64_t mid = (lo + hi) / 2;
        if (mid * mid <= n)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

// T[i] = sqrt(i) x 2,048 rounded to the nearest: the root of i x 2,048^2,
// raised when the remainder passes the half (r^2 + r, as no square lies
// between).
constexpr std::array<uint16_t, 1024> MakeSqrtTable()
{
    std::array<uint16_t, 1024> table{};
    for (uint64_t i = 0; i < 1024; ++i) {
        const uint64_t n = i * 2048 * 2048;
        const uint64_t r = SqrtFloor(n);
        table[i] = uint16_t(n - r * r > r ? r + 1 : r);
    }
    return table;
}

constexpr std::array<uint16_t, 1024> kSqrtTable = MakeSqrtTable();
static_assert(kSqrtTable[2] == 2896 && kSqrtTable[3] == 3547 && kSqrtTable[1023] == 65504);

int32_t ClampPoint(int32_t v)
{
    const auto limit = int32_t(kVGCoordLimit);
    return std::clamp(v, -limit, limit);
}

// A double source coordinate truncated toward zero; not a number counts
// as 0.
int64_t TruncCoord(double v)
{
    if (!(v == v))
        return 0;
    return int64_t(std::clamp(v, -kSourceCoordLimit, kSourceCoordLimit));
}

// A double source coordinate in 16.16, rounded half away from zero.
int64_t Round16(double v)
{
    if (!(v == v))
        return 0;
    return int64_t(std::round(std::clamp(v, -kSourceCoordLimit, kSourceCoordLimit) * 65536.0));
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

uint64_t Sqrt64(uint64_t s)
{
    auto r = uint64_t(std::sqrt(double(s)));
    while (r * r > s)
        --r;
    while ((r + 1) * (r + 1) <= s)
        ++r;
    return r;
}

// n ramp entries from one colour towards the next, byte by byte in 16.16;
// the colour reached is the next segment's first entry, never stored here.
void FillSegment(uint32_t* dst, int64_t n, Cy_Colorref from, Cy_Colorref to)
{
    const int32_t f[4] = {from.blue, from.green, from.red, from.alpha};
    const int32_t t[4] = {to.blue, to.green, to.red, to.alpha};
    int32_t step[4];
    for (int c = 0; c < 4; ++c)
        step[c] = int32_t(((t[c] - f[c]) * 65536) / n);
    for (int64_t i = 0; i < n; ++i) {
        uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c)
            pixel |= uint32_t(((f[c] << 16) + int32_t(i) * step[c]) >> 16) << (8 * c);
        dst[i] = pixel;
    }
}

}  // namespace

Cy_VGGradientColorSource* Cy_VGGradientColorSource::Create()
{
    void* block = CyMemAlloc(sizeof(Cy_VGGradientColorSource));
    return block ? new (block) Cy_VGGradientColorSource() : nullptr;
}

void Cy_VGGradientColorSource::Destroy(Cy_VGGradientColorSource* source)
{
    if (!source)
        return;
    source->~Cy_VGGradientColorSource();
    CyMemFree(source);
}

Cy_VGGradientColorSource::~Cy_VGGradientColorSource()
{
    CyMemFree(ramp);
}

uint32_t Cy_VGGradientColorSource::IntegerSqrt(uint32_t s)
{
    if (s < 1024)
        return kSqrtTable[s] >> 11;
    const int b = 31 - __builtin_clz(s);
    const int k = (b - 9 + 1) / 2;
    return kSqrtTable[s >> (2 * k)] >> (11 - k);
}

bool Cy_VGGradientColorSource::Configure(const Cy_VGTransform& transform, int32_t newMode, int32_t x1, int32_t y1,
                                         int32_t x2, int32_t y2, Cy_Colorref startColour, Cy_Colorref endColour,
                                         const Cy_GradientPeg* stops, int32_t stopCount)
{
    if (newMode < kVertical || newMode > kRadial)
        return false;
    mode = newMode;
    x1 = ClampPoint(x1), y1 = ClampPoint(y1), x2 = ClampPoint(x2), y2 = ClampPoint(y2);
    const Cy_Rect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};

    bool exchanged = false;
    if (mode == kVertical)
        exchanged = y2 < y1;
    else if (mode != kRadial)
        exchanged = x2 < x1;
    rampStart = exchanged ? endColour : startColour;
    rampEnd = exchanged ? startColour : endColour;
    antiDiagonal = mode == kDiagonal && ((x2 < x1) != (y2 < y1));
    centre = Cy_Point{box.left, box.top};

    SetMapping(transform, box, box);
    if (!SetGeometry(int64_t(box.right) - box.left, int64_t(box.bottom) - box.top))
        return false;
    return FillRamp(stops, stops ? std::max(stopCount, 0) : 0, exchanged);
}

bool Cy_VGGradientColorSource::SetGeometry(int64_t dx, int64_t dy)
{
    int64_t length = 0;
    xFactor = yFactor = offset = 0;
    switch (mode) {
    case kVertical:
        length = dy;
        yFactor = 65536;
        break;
    case kHorizontal:
        length = dx;
        xFactor = 65536;
        break;
    case kDiagonal:
        // The ramp follows x: a pixel's index is (x dx + y dy) / dx, so the
        // end point sits at (dx^2 + dy^2) / dx. Without a width there is
        // no such ramp; it stays empty.
        if (dx == 0)
            break;
        length = (dx * dx + dy * dy) / dx;
        xFactor = 65536;
        yFactor = (dy << 16) / dx;
        if (antiDiagonal) {
            yFactor = -yFactor;
            offset = (length - dx) << 16;
        }
        break;
    default:
        length = int64_t(Sqrt64(uint64_t(dx * dx + dy * dy)));
        break;
    }
    if (length > kMaxRampLength) {
        rampLength = 0;
        return false;
    }
    rampLength = int32_t(length);
    return true;
}

bool Cy_VGGradientColorSource::FillRamp(const Cy_GradientPeg* stops, int32_t stopCount, bool mirrored)
{
    if (rampLength == 0)
        return true;
    if (rampCapacity < rampLength) {
        const int32_t grown = (rampLength + kRampGrowth - 1) / kRampGrowth * kRampGrowth;
        auto* block = static_cast<uint32_t*>(CyMemAlloc(size_t(grown) * sizeof(uint32_t)));
        if (!block) {
            rampLength = 0;
            return false;
        }
        CyMemFree(ramp);
        ramp = block;
        rampCapacity = grown;
    }
    // e: entries before it are filled. A stop that adds no entry (same
    // place as the one before, or behind it) is passed over, its colour
    // unused; one past the end reaches its colour at the last entry. Of
    // stops at one position the first given is kept, also when the ramp
    // walks them backwards.
    int64_t e = 0;
    Cy_Colorref previous = rampStart;
    for (int32_t k = 0; k < stopCount; ++k) {
        const int32_t index = mirrored ? stopCount - 1 - k : k;
        const Cy_GradientPeg& stop = stops[index];
        if (mirrored && index > 0 && stops[index - 1].position == stop.position)
            continue;
        const long double position = mirrored ? 1.0L - stop.position : (long double)stop.position;
        const long double at = (long double)rampLength * position + 0.5L;
        if (!(at >= (long double)(e + 1)))
            continue;
        const int64_t t = at >= (long double)rampLength ? rampLength : int64_t(at);
        if (t <= e)
            continue;
        FillSegment(ramp + e, t - e, previous, stop.colour);
        previous = stop.colour;
        e = t;
    }
    if (rampLength > e)
        FillSegment(ramp + e, rampLength - e, previous, rampEnd);
    return true;
}

int64_t Cy_VGGradientColorSource::LinearIndex(int64_t x, int64_t y) const
{
    return (x - sourceBox.left) * xFactor + (y - sourceBox.top) * yFactor + offset + 32768;
}

uint32_t Cy_VGGradientColorSource::LinearColour(int64_t v) const
{
    if (v < 0)
        return rampStart.Pixel();
    const int64_t index = v >> 16;
    return index < rampLength ? ramp[index] : rampEnd.Pixel();
}

uint32_t Cy_VGGradientColorSource::RadialColour(int64_t dx, int64_t dy) const
{
    if (dx <= -kRadialFar || dx >= kRadialFar || dy <= -kRadialFar || dy >= kRadialFar)
        return rampEnd.Pixel();
    const auto s = uint64_t(dx * dx + dy * dy);
    const uint64_t root = s <= UINT32_MAX ? IntegerSqrt(uint32_t(s)) : Sqrt64(s);
    return root < uint64_t(rampLength) ? ramp[root] : rampEnd.Pixel();
}

bool Cy_VGGradientColorSource::NoColours(Cy_VGSourceSpan& result) const
{
    result.x1 = result.x0;
    result.colour = Cy_Colorref{};
    result.colours = nullptr;
    return false;
}

bool Cy_VGGradientColorSource::GenerateSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1,
                                            Cy_VGSourceSpan& result)
{
    result.y = y;
    result.yEnd = y + 1;
    result.x0 = x0;
    result.x1 = x1;
    result.colour = constantColour;
    result.colours = nullptr;
    if (x1 <= x0 || yEnd <= y) {
        result.yEnd = yEnd;
        return false;
    }
    if (inverse.kind <= 1)
        return TranslatedSpan(y, yEnd, x0, x1, result);
    if (inverse.kind == 7)
        return ProjectiveSpan(y, x0, x1, result);
    return AffineSpan(y, x0, x1, result);
}

bool Cy_VGGradientColorSource::TranslatedSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1,
                                              Cy_VGSourceSpan& result)
{
    const int64_t sx = int64_t(x0) + TruncCoord(inverse.tx);
    const int64_t sy = int64_t(y) + TruncCoord(inverse.ty);
    const int32_t n = x1 - x0;
    if (mode == kRadial) {
        uint32_t* colours = SpanBuffer(n);
        if (!colours)
            return NoColours(result);
        const int64_t dx = sx - centre.x, dy = sy - centre.y;
        for (int32_t i = 0; i < n; ++i)
            colours[i] = RadialColour(dx + i, dy);
        result.colours = colours;
        return true;
    }
    const int64_t v = LinearIndex(sx, sy);
    if (mode == kVertical) {
        result.colour = Cy_Colorref::FromPixel(LinearColour(v));
        return false;
    }
    // Without a y term the colours are the same on every row.
    if (mode == kHorizontal)
        result.yEnd = yEnd;
    return TranslatedRun(v, n, result);
}

// Both linear modes step one ramp entry per pixel here, so a row is a
// stretch of the ramp with the pad colours on either side.
bool Cy_VGGradientColorSource::TranslatedRun(int64_t v, int32_t n, Cy_VGSourceSpan& result)
{
    const int64_t first = v >> 16;
    const int64_t last = first + n - 1;
    if (last < 0) {
        result.colour = rampStart;
        return false;
    }
    if (first >= rampLength) {
        result.colour = rampEnd;
        return false;
    }
    if (first >= 0 && last < rampLength) {
        result.colours = ramp + first;
        return true;
    }
    uint32_t* colours = SpanBuffer(n);
    if (!colours)
        return NoColours(result);
    const int64_t lead = first < 0 ? std::min<int64_t>(-first, n) : 0;
    const int64_t inside = std::min<int64_t>(n - lead, rampLength - (first + lead));
    std::fill(colours, colours + lead, rampStart.Pixel());
    std::copy(ramp + first + lead, ramp + first + lead + inside, colours + lead);
    std::fill(colours + lead + inside, colours + n, rampEnd.Pixel());
    result.colours = colours;
    return true;
}

bool Cy_VGGradientColorSource::AffineSpan(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    const int32_t n = x1 - x0;
    uint32_t* colours = SpanBuffer(n);
    if (!colours)
        return NoColours(result);
    double ax = x0 + 0.5, ay = y + 0.5, bx = x1 + 0.5, by = y + 0.5;
    inverse.TransformPoint(ax, ay);
    inverse.TransformPoint(bx, by);
    if (mode == kRadial) {
        int64_t px = Round16(ax), py = Round16(ay);
        const int64_t stepX = (Round16(bx) - px) / n, stepY = (Round16(by) - py) / n;
        for (int32_t i = 0; i < n; ++i, px += stepX, py += stepY)
            colours[i] = RadialColour((px >> 16) - centre.x, (py >> 16) - centre.y);
    } else {
        const int64_t vStart = LinearIndex(TruncCoord(ax), TruncCoord(ay));
        const int64_t vEnd = LinearIndex(TruncCoord(bx), TruncCoord(by));
        const int64_t step = (((vEnd >> 16) - (vStart >> 16)) << 16) / n;
        int64_t v = vStart & ~int64_t(0xFFFF);
        for (int32_t i = 0; i < n; ++i, v += step)
            colours[i] = LinearColour(v);
    }
    result.colours = colours;
    return true;
}

bool Cy_VGGradientColorSource::ProjectiveSpan(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    const int32_t n = x1 - x0;
    uint32_t* colours = SpanBuffer(n);
    if (!colours)
        return NoColours(result);
    const bool radial = mode == kRadial;
    // The exact values at column x: the linear index, or the radial
    // position in 16.16.
    auto exact = [&](int64_t x, int64_t& a, int64_t& b) {
        double px = double(x) + 0.5, py = y + 0.5;
        inverse.TransformPoint(px, py);
        if (radial) {
            a = Round16(px);
            b = Round16(py);
            return;
        }
        double v = (px - sourceBox.left) * double(xFactor) + (py - sourceBox.top) * double(yFactor) +
                   double(offset) + 32768.0;
        v = v == v ? std::clamp(v, -kIndexLimit, kIndexLimit) : 0.0;
        a = int64_t(std::round(v));
        b = 0;
    };
    // Blocks are counted from the mapped box's left edge, so that every
    // span of a row meets the same samples.
    int64_t block = deviceBox.left + FloorDiv(int64_t(x0) - deviceBox.left, kBlock) * kBlock;
    int64_t a[3], b[3];
    for (int k = 0; k < 3; ++k)
        exact(block + k * kBlock, a[k], b[k]);
    int64_t i = x0 - block;
    int32_t done = 0;
    while (done < n) {
        Cy_VGQuadraticWalk wa, wb;
        wa.Seed(a[0], a[1], a[2], i, kBlockShift);
        wb.Seed(b[0], b[1], b[2], i, kBlockShift);
        const int32_t take = int32_t(std::min<int64_t>(kBlock - i, n - done));
        for (int32_t k = 0; k < take; ++k) {
            const int64_t va = wa.Next();
            if (radial)
                colours[done + k] = RadialColour((va >> 16) - centre.x, (wb.Next() >> 16) - centre.y);
            else
                colours[done + k] = LinearColour(va);
        }
        done += take;
        block += kBlock;
        a[0] = a[1], a[1] = a[2], b[0] = b[1], b[1] = b[2];
        if (done < n)
            exact(block + 2 * kBlock, a[2], b[2]);
        i = 0;
    }
    result.colours = colours;
    return true;
}

}  // namespace lumrt
