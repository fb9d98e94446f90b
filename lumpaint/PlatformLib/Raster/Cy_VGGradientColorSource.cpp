// Gradient ramps and the spans read from them, by the kind of the inverse
// mapping: unmapped and whole-pixel (positions by integer steps), affine
// (the run's two ends mapped, linear steps between) and perspective
// (positions sampled every 16 pixels, quadratic forward differencing
// between samples).
#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Builds a table of packed colours along the gradient and answers a device row with colours read
// from it. Init orders the two points, assigns the colours to their ends and calls BuildRamp,
// which takes a recent ramp through FindRamp or interpolates a new one; GenerateSpan relies on
// that state. Positions are 16.16 fixed point, one whole unit per entry, while radial gradients
// look up a distance. Before entry 0 the first colour applies, from length on the last. A span may
// point straight into the ramp, so its colours must be used before the next Init.
constexpr std::array<uint16_t, 1024> BuildSqrtTable()
{
    std::array<uint16_t, 1024> table{};
    // Newton steps in double give round(sqrt(n) * 2048) exactly for these n.
    for (int n = 0; n < 1024; ++n) {
        const double target = double(n) * 2048.0 * 2048.0;
        double r = target > 0 ? target : 0;
        if (r > 0) {
            double x = r;
            for (int i = 0; i < 64; ++i)
                x = 0.5 * (x + r / x);
            r = x;
        }
        // The largest entry, for n = 1023, is about 65504 and still fits 16 bits; n = 2 gives
        // 2896.
        table[n] = uint16_t(r + 0.5);
    }
    return table;
}

constexpr auto kSqrtTable = BuildSqrtTable();

// Far, infinite and undefined mapped coordinates are held to a range in
// which every position below stays exact in 64 bits.
double ClampCoordinate(double v)
{
    // Scaled by 65536 this limit becomes 2^40, the one ClampPosition uses. NaN is caught first
    // because it fails both comparisons below and would reach an integer cast.
    constexpr double limit = double(1 << 24);
    if (!(v == v))
        return 0;
    return v < -limit ? -limit : (v > limit ? limit : v);
}

int64_t ClampPosition(double v)
{
    constexpr double limit = double(int64_t(1) << 40);
    if (!(v == v))
        return 0;
    return int64_t(v < -limit ? -limit : (v > limit ? limit : v));
}

int64_t ClampPosition(int64_t v)
{
    constexpr int64_t limit = int64_t(1) << 40;
    return v < -limit ? -limit : (v > limit ? limit : v);
}

// Rounds half away from zero.
int64_t Round(double v) { return ClampPosition(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

int32_t ClampPoint(int32_t v)
{
    return v < -Cy_VGGradientColorSource::kCoordinateLimit ? -Cy_VGGradientColorSource::kCoordinateLimit
           : v > Cy_VGGradientColorSource::kCoordinateLimit ? Cy_VGGradientColorSource::kCoordinateLimit
                                                            : v;
}

// The root of the rounded double can be off by some units, so the loops move it to the largest r
// whose square does not exceed v. The squares need 128 bits.
uint64_t ExactSqrt(unsigned __int128 v)
{
    uint64_t r = uint64_t(std::sqrt(double(v)));
    while (r > 0 && (unsigned __int128)r * r > v)
        --r;
    while ((unsigned __int128)(r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

}  // namespace

const uint16_t g_VGSqrtTable[1024] = {
#define CY_ROW(i) kSqrtTable[i], kSqrtTable[i + 1], kSqrtTable[i + 2], kSqrtTable[i + 3]
#define CY_ROW16(i) CY_ROW(i), CY_ROW(i + 4), CY_ROW(i + 8), CY_ROW(i + 12)
#define CY_ROW64(i) CY_ROW16(i), CY_ROW16(i + 16), CY_ROW16(i + 32), CY_ROW16(i + 48)
#define CY_ROW256(i) CY_ROW64(i), CY_ROW64(i + 64), CY_ROW64(i + 128), CY_ROW64(i + 192)
    CY_ROW256(0), CY_ROW256(256), CY_ROW256(512), CY_ROW256(768)
#undef CY_ROW256
#undef CY_ROW64
#undef CY_ROW16
#undef CY_ROW
};

// Shifts the value right by an even count until it indexes the table, then scales the root back by
// half that count. For 10000 the top bit is 13 and k is 2: entry 625 holds 25 * 2048 = 51200, and
// shifting by 11 - 2 gives 100. The dropped low bits make this an approximation.
uint32_t Cy_VGGradientColorSource::FastSqrt(uint64_t value)
{
    if (value == 0)
        return 0;
    const int b = 63 - __builtin_clzll(value);
    if (b < 10)
        return g_VGSqrtTable[value] >> 11;
    const int k = (b - 8) >> 1;  // ceil((b - 9) / 2)
    if (k > 11)  // beyond the table's reach: far outside any ramp
        return uint32_t(ExactSqrt(value));
    return g_VGSqrtTable[value >> (2 * k)] >> (11 - k);
}

bool Cy_VGGradientColorSource::Init(const Cy_VGTransform& current, int32_t newKind, int32_t x1, int32_t y1, int32_t x2,
                                    int32_t y2, uint32_t startColour, uint32_t endColour,
                                    const Cy_VGGradientStop* stops, int32_t stopCount)
{
    x1 = ClampPoint(x1);
    y1 = ClampPoint(y1);
    x2 = ClampPoint(x2);
    y2 = ClampPoint(y2);
    const Cy_VGRect rect{x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1};
    antiDiagonal = false;
    bool valid = true;
    kind = newKind;
    switch (newKind) {
    // The rectangle is put in order above, so a gradient drawn upwards swaps its colours instead:
    // firstColour belongs to the top edge, or to the left edge in the next two kinds.
    case kVertical:
        firstColour = y2 >= y1 ? startColour : endColour;
        lastColour = y2 >= y1 ? endColour : startColour;
        break;
    case kHorizontal:
    case kDiagonal:
        firstColour = x2 >= x1 ? startColour : endColour;
        lastColour = x2 >= x1 ? endColour : startColour;
        // Set when just one axis runs backwards. From (100, 0) to (0, 50) the ramp must rise from
        // bottom-left to top-right, which BuildRamp arranges. A diagonal of zero width is refused
        // because BuildRamp divides by the width.
        antiDiagonal = newKind == kDiagonal && ((x2 < x1) != (y2 < y1));
        valid = newKind != kDiagonal || rect.right > rect.left;
        break;
    case kRadial:
        firstColour = startColour;
        lastColour = endColour;
        centreX = rect.left;
        centreY = rect.top;
        break;
    default:
        valid = false;
        break;
    }
    SetGeometry(current, rect, rect);
    const auto opaque = [](uint32_t colour) { return (colour >> 24) == 255; };
    opaqueColours = opaque(firstColour) && opaque(lastColour);
    // One translucent stop is enough to clear the flag. Between two alphas of 255 the
    // interpolation step is 0, so a ramp of opaque colours stays opaque.
    if (valid && stops && stopCount > 0)
        opaqueColours = opaqueColours && std::all_of(stops, stops + stopCount,
                                                     [&](const Cy_VGGradientStop& s) { return opaque(s.colour); });
    if (!valid) {
        // With length 0 and both end colours equal, each lookup yields startColour, so spans can
        // still be asked for after a false return.
        kind = kVertical;
        firstColour = lastColour = startColour;
        length = 0;
        xStep = yStep = rampStart = 0;
        return false;
    }
    BuildRamp(stops, stopCount);
    return true;
}

// Fills [from, from + count): the first entry is a itself and the last stops one step short of b,
// which the next stretch begins with. A channel going from 0 to 255 over 4 entries gives 0, 63,
// 127, 191.
void Cy_VGGradientColorSource::Interpolate(int32_t from, int32_t count, uint32_t a, uint32_t b)
{
    if (count <= 0)
        return;
    // Each channel runs from a byte times 65536 by a step of at most that
    // much, never below the smaller end: 32 bits hold every value.
    int32_t value[4], step[4];
    for (int i = 0; i < 4; ++i) {
        const int32_t ab = int32_t((a >> (8 * i)) & 255), bb = int32_t((b >> (8 * i)) & 255);
        value[i] = ab * 65536;
        step[i] = ((bb - ab) * 65536) / count;
    }
    for (int32_t n = 0; n < count; ++n) {
        uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            out |= uint32_t((value[i] >> 16) & 255) << (8 * i);
            value[i] += step[i];
        }
        ramp[size_t(from + n)] = out;
    }
}

void Cy_VGGradientColorSource::BuildRamp(const Cy_VGGradientStop* stops, int32_t stopCount)
{
    const int64_t w = int64_t(targetRect.right) - targetRect.left;
    const int64_t h = int64_t(targetRect.bottom) - targetRect.top;
    int64_t l = 0;
    xStep = yStep = rampStart = 0;
    switch (kind) {
    case kVertical:
        l = h;
        yStep = 0x10000;
        break;
    case kHorizontal:
        l = w;
        xStep = 0x10000;
        break;
    case kDiagonal: {
        // The products are kept wide: points far outside the box would
        // overflow 32 bits.
        const unsigned __int128 s = (unsigned __int128)((h * h + w * w) >> 2) * (unsigned __int128)((h * h) / (w * w) + 1);
        // The length approximates w + h² / w, the position that the steps below reach at the far
        // corner. For 100 by 100, s is 5000 * 2, its root 100 and the length 200. The root is
        // capped before the cast and the doubling.
        l = 2 * int64_t(std::min<uint64_t>(ExactSqrt(s), uint64_t(kMaxRampLength)));
        xStep = 0x10000;
        yStep = (h * 0x10000) / w;
        break;
    }
    case kRadial:
        // The distance between the two points, since radial lookups use whole pixels from the
        // centre: 30 by 40 gives 50 entries. The steps stay 0.
        l = int64_t(std::min<uint64_t>(ExactSqrt((unsigned __int128)(h * h + w * w)), uint64_t(kMaxRampLength)));
        break;
    }
    if (l > kMaxRampLength)
        l = kMaxRampLength;
    length = int32_t(l);
    if (kind == kDiagonal && antiDiagonal) {
        yStep = -yStep;
        // With yStep negative, this start puts entry 0 at the bottom-left. For 100 by 100 it is
        // 100 entries: the bottom-left corner gets 100 - 100 = 0, the top-right 100 + 100 = 200.
        rampStart = (int64_t(length) - w) << 16;
    }
    if (!stops || stopCount < 0)
        stopCount = 0;
    try {
        // A hit has already swapped the finished colours into ramp. Otherwise the vector grows in
        // blocks of 64 and never shrinks here, so length, not ramp.size(), tells where the valid
        // entries end.
        if (FindRamp(stops, stopCount))
            return;
        if (ramp.size() < size_t(length))
            ramp.resize((size_t(length) + 63) & ~size_t(63));
    } catch (const std::bad_alloc&) {
        // Without memory for a ramp the fill takes the end colours.
        key_.length = -1;
        length = 0;
        return;
    }

    int32_t index = 0;
    uint32_t running = firstColour;
    if (stopCount > 0) {
        for (int32_t i = 0; i < stopCount; ++i) {
            // A float position times a length below 2^21 has at most 45
            // significant bits, so the double sum is exact.
            const double scaled = double(stops[i].position) * length + 0.5;
            // A position past the end is held at the end, so no stop writes
            // beyond the ramp; an undefined one moves nothing.
            if (!(scaled == scaled) || scaled < 0)
                continue;
            const int32_t v = scaled >= double(length) ? length : int32_t(scaled);
            // Stops count only in rising order: one that rounds to entry 0, or to an entry not
            // past the previous stop, is skipped. With length 100 a stop at 0.25 gives v = 25, so
            // entries 0 to 24 lead to its colour and entry 25 starts with it.
            if (v <= index)
                continue;
            Interpolate(index, v - index, running, stops[i].colour);
            running = stops[i].colour;
            index = v;
        }
    }
    Interpolate(index, length - index, running, lastColour);
}

bool Cy_VGGradientColorSource::RampKey::Is(int32_t n, uint32_t a, uint32_t b, const Cy_VGGradientStop* s,
                                           int32_t count) const
{
    // Stops compare by their bytes: an undefined position matches itself.
    return length == n && first == a && last == b && stops.size() == size_t(count) &&
           (count == 0 || std::memcmp(stops.data(), s, size_t(count) * sizeof(Cy_VGGradientStop)) == 0);
}

// Looks at the current ramp, then at the kept ones, and returns true when ramp holds the wanted
// colours. A kept match trades places with the current ramp; on a miss the current ramp, if valid
// and short enough, replaces the least recently used one. Swapping moves the vectors without
// copying colours and leaves the old storage for reuse.
bool Cy_VGGradientColorSource::FindRamp(const Cy_VGGradientStop* stops, int32_t stopCount)
{
    if (key_.Is(length, firstColour, lastColour, stops, stopCount))
        return true;
    KeptRamp* slot = nullptr;
    for (KeptRamp& k : kept_)
        if (k.key.Is(length, firstColour, lastColour, stops, stopCount))
            slot = &k;
    const bool found = slot != nullptr;
    if (!found && key_.length >= 0 && key_.length <= kMaxKeptRampLength) {
        slot = &kept_[0];
        for (KeptRamp& k : kept_)
            if (k.used < slot->used)
                slot = &k;
    }
    if (slot) {
        std::swap(slot->key, key_);
        std::swap(slot->colours, ramp);
        slot->used = ++uses_;
    }
    if (found)
        return true;
    // The key is set before the ramp is built; BuildRamp clears it again
    // when the ramp cannot be made.
    key_.length = -1;
    // The assignment may throw, so length is -1 during it and set last: a half-written key matches
    // no request, as requested lengths are never negative.
    key_.stops.assign(stops, stops + stopCount);
    key_.first = firstColour;
    key_.last = lastColour;
    key_.length = length;
    return false;
}

uint32_t Cy_VGGradientColorSource::ColourAt(int64_t position) const
{
    if (position < 0)
        return firstColour;
    const int64_t entry = position >> 16;
    return entry < length ? ramp[size_t(entry)] : lastColour;
}

void Cy_VGGradientColorSource::FillRampRun(uint32_t* out, int32_t n, int64_t p, int64_t step) const
{
    // The run in three parts by the positions' direction: the colour of
    // the end it starts beyond, the ramp, the colour of the end it leaves
    // by. Positions below 0 take the first colour, those from the ramp's
    // end on the last, as ColourAt gives them.
    const int64_t end = int64_t(length) << 16;
    int32_t a = 0, b = 0;  // the ramp's pixels are [a, b)
    uint32_t before = firstColour, after = lastColour;
    if (step == 0) {
        std::fill(out, out + n, ColourAt(p));
        return;
    }
    if (step > 0) {
        // Both bounds are divisions rounded up: the first pixel at or past 0 and the first at or
        // past the end. For a ramp of 10 entries, a start of -2.5 and a step of 1, a is 3 and b is
        // 13, each held to n.
        a = p >= 0 ? 0 : int32_t(std::min<int64_t>(n, (-p + step - 1) / step));
        b = p >= end ? 0 : int32_t(std::min<int64_t>(n, (end - p + step - 1) / step));
    } else {
        before = lastColour;
        after = firstColour;
        // Going down, a position exactly on the end still lies outside, hence the division rounded
        // down plus 1. From 12.5 by -1 over 10 entries, pixel 3 (9.5) is the first inside and
        // pixel 13 (-0.5) the first below 0.
        a = p < end ? 0 : int32_t(std::min<int64_t>(n, (p - end) / -step + 1));
        b = p < 0 ? 0 : int32_t(std::min<int64_t>(n, p / -step + 1));
    }
    b = std::max(a, b);
    std::fill(out, out + a, before);
    const uint32_t* entries = ramp.data();
    // At one entry per pixel the fraction never changes, so the run is a plain copy of
    // neighbouring entries.
    if (step == 0x10000 && b > a) {
        std::memcpy(out + a, entries + ((p + int64_t(a) * step) >> 16), size_t(b - a) * sizeof(uint32_t));
    } else {
        int64_t q = p + int64_t(a) * step;
        for (int32_t i = a; i < b; ++i, q += step)
            out[i] = entries[q >> 16];
    }
    std::fill(out + b, out + n, after);
}

uint32_t Cy_VGGradientColorSource::RadialColour(int64_t dx, int64_t dy) const
{
    const uint32_t r = FastSqrt(uint64_t(dx * dx) + uint64_t(dy * dy));
    return r < uint32_t(length) ? ramp[r] : lastColour;
}

int64_t Cy_VGGradientColorSource::Position(int64_t x, int64_t y) const
{
    // The half unit puts a pixel in the middle of its entry and makes the later shift by 16 round
    // a diagonal's fractional steps to the nearest entry.
    return (y - targetRect.top) * yStep + (x - targetRect.left) * xStep + rampStart + 0x8000;
}

// Returns true when answer.colours holds one colour per pixel and false when answer.colour alone
// covers the run. The answer is good for row y0, except that an unmapped horizontal gradient is
// the same on each row and extends it to y1.
bool Cy_VGGradientColorSource::GenerateSpan(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer)
{
    answer.x0 = x0;
    answer.x1 = x1;
    answer.y0 = y0;
    answer.y1 = y0 + 1;
    answer.colours = nullptr;
    answer.opaque = opaqueColours;
    const int32_t n = x1 - x0;
    if (n <= 0) {
        answer.colour = firstColour;
        return false;
    }
    uint32_t* out = nullptr;

    if (inverse.kind == Cy_VGTransform::kIdentity || inverse.kind == Cy_VGTransform::kTranslate) {
        const int64_t tx = inverse.kind ? int64_t(ClampCoordinate(std::trunc(inverse.tx))) : 0;
        const int64_t ty = inverse.kind ? int64_t(ClampCoordinate(std::trunc(inverse.ty))) : 0;
        if (kind == kRadial) {
            out = SpanBuffer(n);
            const int64_t dy = ty + y0 - centreY;
            for (int32_t i = 0; i < n; ++i)
                out[i] = RadialColour(tx + x0 + i - centreX, dy);
            answer.colours = out;
            return true;
        }
        const int64_t p0 = Position(tx + x0, ty + y0);
        if (kind == kVertical) {
            answer.colour = ColourAt(p0);
            return false;
        }
        if (kind == kHorizontal)
            answer.y1 = y1;
        const int64_t p1 = p0 + int64_t(n) * xStep;
        // xStep is one entry here, so a run wholly inside the ramp needs no copy. p1 is one past
        // the last pixel and may equal the length: starting at entry 10 of 100, 90 pixels still
        // fit.
        if (p0 >= 0 && p1 >= 0 && (p0 >> 16) < length && (p1 >> 16) <= length) {
            answer.colours = ramp.data() + (p0 >> 16);
            return true;
        }
        const int64_t last = p0 + int64_t(n - 1) * xStep;
        if (last < 0 || (p0 >= 0 && (p0 >> 16) >= length)) {
            answer.colour = last < 0 ? firstColour : lastColour;
            return false;
        }
        out = SpanBuffer(n);
        FillRampRun(out, n, p0, xStep);
        answer.colours = out;
        return true;
    }

    out = SpanBuffer(n);
    if (inverse.kind == Cy_VGTransform::kAffine) {
        // The far point is the centre of the pixel after the last, n pixels on, so dividing the
        // difference by n gives the step for one pixel.
        double sx = x0 + 0.5, sy = y0 + 0.5, ex = x0 + n + 0.5, ey = y0 + 0.5;
        inverse.TransformPoint(sx, sy);
        inverse.TransformPoint(ex, ey);
        sx = ClampCoordinate(sx);
        sy = ClampCoordinate(sy);
        ex = ClampCoordinate(ex);
        ey = ClampCoordinate(ey);
        if (kind == kRadial) {
            int64_t u = Round(sx * 65536) - int64_t(centreX) * 65536;
            int64_t v = Round(sy * 65536) - int64_t(centreY) * 65536;
            const int64_t du = Round((ex - sx) * 65536) / n, dv = Round((ey - sy) * 65536) / n;
            for (int32_t i = 0; i < n; ++i, u += du, v += dv)
                out[i] = RadialColour(u >> 16, v >> 16);
        } else {
            const int64_t p0 = ClampPosition(Position(int64_t(sx), int64_t(sy)));
            const int64_t pe = ClampPosition(Position(int64_t(ex), int64_t(ey)));
            // Start and step are taken between whole entries. From entry 10 to entry 60 over 100
            // pixels the step is 32768, and each entry serves two pixels.
            const int64_t step = (((pe >> 16) - (p0 >> 16)) * 65536) / n;
            FillRampRun(out, n, p0 & ~int64_t(0xFFFF), step);
        }
        answer.colours = out;
        return true;
    }

    // Perspective: exact positions at every 16th column from the device
    // bounds' left edge, each pixel interpolated from the three samples
    // starting at its block.
    const int32_t left = deviceBounds.left;
    const int64_t firstBlock = (int64_t(x0) - left) >> 4;
    // Adding 31 reaches two blocks past the last pixel's own, as its curve needs three samples.
    // With left = 0 and pixels 20 to 39 the samples are 1 to 4, and pixel 39, in block 2, uses 2,
    // 3 and 4. Blocks count from the device edge, so a pixel's samples do not depend on where its
    // span starts.
    const int64_t lastBlock = (int64_t(x1) - left + 31) >> 4;
    const size_t blocks = size_t(lastBlock - firstBlock + 1);
    if (samplesX_.size() < blocks) {
        samplesX_.resize(blocks);
        samplesY_.resize(blocks);
    }
    for (size_t k = 0; k < blocks; ++k) {
        double sx = double(left) + 16.0 * double(firstBlock + int64_t(k)) + 0.5, sy = y0 + 0.5;
        inverse.TransformPoint(sx, sy);
        sx = ClampCoordinate(sx);
        sy = ClampCoordinate(sy);
        if (kind == kRadial) {
            samplesX_[k] = Round(sx * 65536);
            samplesY_[k] = Round(sy * 65536);
        } else {
            samplesX_[k] = ClampPosition((sy - targetRect.top) * double(yStep) + (sx - targetRect.left) * double(xStep) +
                                         double(rampStart) + 32768.0);
        }
    }
    struct Walker {
        int64_t p, t, u;
        void Start(const std::vector<int64_t>& s, size_t k, int64_t i)
        {
            const int64_t s0 = s[k], s1 = s[k + 1], s2 = s[k + 2];
            // The quadratic through the three samples: its first forward
            // difference (b + c for s0 + b x + c x²) and its second (2c).
            u = (s0 + s2 - 2 * s1) >> 8;
            // Evenly spaced samples 0, 1600 and 3200 give u = 0 and t = 102400 / 1024 = 100, the
            // straight step over 16 pixels.
            t = (124 * s1 - 30 * s2 - 94 * s0) >> 10;
            // Jumps to pixel i with the values that i calls of Next would leave, so a span may
            // begin inside a block. The product (i - 1) * i is even, so halving loses nothing.
            p = s0 + i * t + ((u * (i - 1) * i) >> 1);
            t += i * u;
        }
        int64_t Next()
        {
            const int64_t v = p;
            p += t;
            t += u;
            return v;
        }
    };
    Walker wx{}, wy{};
    int32_t x = x0;
    size_t k = 0;
    int64_t i = (int64_t(x0) - left) - 16 * firstBlock;
    while (x < x1) {
        // Each block starts afresh from its own sample, so the rounding of the differences cannot
        // build up beyond 16 pixels. Just the first block can begin at an i above 0.
        wx.Start(samplesX_, k, i);
        if (kind == kRadial)
            wy.Start(samplesY_, k, i);
        for (; i < 16 && x < x1; ++i, ++x) {
            if (kind == kRadial)
                out[x - x0] = RadialColour((wx.Next() >> 16) - centreX, (wy.Next() >> 16) - centreY);
            else
                out[x - x0] = ColourAt(wx.Next());
        }
        ++k;
        i = 0;
    }
    answer.colours = out;
    return true;
}
