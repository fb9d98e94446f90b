// Image runs: direct rows, nearest and bilinear samples under affine and
// perspective mappings.
#include "lumpaint/PlatformLib/Raster/Cy_VGImageSource.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include "PlatformLib/Raster/Cy_VGImageRows_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Mapped coordinates are held to a range in which the 16.16 values and
// their differences stay within 64 bits.
double Clamp(double v)
{
    constexpr double limit = double(1 << 24);
    if (!(v == v))
        return -limit;
    return v < -limit ? -limit : (v > limit ? limit : v);
}

int64_t Fixed(double v)
{
    v = Clamp(v) * 65536.0;
    return int64_t(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// The blends work on several bytes of a pixel at once, each in a lane wide
// enough that no sum carries into its neighbour: a byte times a weight of
// at most 256 fits 16 bits, a second weighting 24.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t f)
{
    const uint32_t g = 256 - f;
    const uint32_t even = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t odd = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return even | odd;
}

// Bytes 0 and 2 (shift 0) or 1 and 3 (shift 8) of a pixel in two 32-bit
// lanes.
uint64_t Lanes(uint32_t w, int shift)
{
    w >>= shift;
    return uint64_t(w & 0xFFu) | uint64_t((w >> 16) & 0xFFu) << 32;
}

// Four pixels weighted in both directions with one rounding at the end.
uint32_t MixFour(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy)
{
    const uint64_t gx = 256 - fx, gy = 256 - fy;
    uint32_t out = 0;
    for (int shift : {0, 8}) {
        const uint64_t top = Lanes(p00, shift) * gx + Lanes(p10, shift) * fx;
        const uint64_t bottom = Lanes(p01, shift) * gx + Lanes(p11, shift) * fx;
        const uint64_t sum = top * gy + bottom * fy;
        out |= uint32_t((sum >> 16) & 0xFFu) << shift | uint32_t((sum >> 48) & 0xFFu) << (16 + shift);
    }
    return out;
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The steps i in [first, end) at which start + i * step lies in [lo, hi];
// a straight line crosses an interval once, so they form one range.
void StepsWithin(int64_t start, int64_t step, int64_t lo, int64_t hi, int64_t& first, int64_t& end)
{
    if (step == 0) {
        if (start < lo || start > hi)
            end = first;
        return;
    }
    const int64_t a = step > 0 ? lo : hi, b = step > 0 ? hi : lo;
    first = std::max(first, -FloorDiv(-(a - start), step));  // the first i past a
    end = std::min(end, FloorDiv(b - start, step) + 1);       // one past the last i before b
}

}  // namespace

void Cy_VGBilinearRowPortable(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
                              int32_t count, uint32_t* out)
{
    uint32_t p[4];
    for (int32_t i = 0; i < count; ++i, u += du, v += dv) {
        const uint8_t* at = pixels + (v >> 16) * rowLength + (u >> 16) * 4;
        std::memcpy(p, at, 8);
        std::memcpy(p + 2, at + rowLength, 8);
        const uint32_t fx = uint32_t((u >> 8) & 255), fy = uint32_t((v >> 8) & 255);
        out[i] = Mix(Mix(p[0], p[1], fx), Mix(p[2], p[3], fx), fy);
    }
}

void Cy_VGNearestRow(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
                     int32_t count, uint32_t* out)
{
    if (dv == 0) {
        // Scaled without turning: one source row for the whole run.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(pixels + (v >> 16) * rowLength);
        int32_t i = 0;
        // Four independent reads per step keep more loads in flight.
        for (; i + 3 < count; i += 4, u += 4 * du) {
            const uint32_t a = row[u >> 16], b = row[(u + du) >> 16];
            const uint32_t c = row[(u + 2 * du) >> 16], d = row[(u + 3 * du) >> 16];
            out[i] = a;
            out[i + 1] = b;
            out[i + 2] = c;
            out[i + 3] = d;
        }
        for (; i < count; ++i, u += du)
            out[i] = row[u >> 16];
        return;
    }
    for (int32_t i = 0; i < count; ++i, u += du, v += dv)
        std::memcpy(out + i, pixels + (v >> 16) * rowLength + (u >> 16) * 4, 4);
}

Cy_VGImageSource::~Cy_VGImageSource()
{
    Destroy();
}

void Cy_VGImageSource::Destroy()
{
    if (bitmap)
        bitmap->Unlock();
    bitmap = nullptr;
    usable_ = false;
    samplesU_.clear();
    samplesV_.clear();
}

void Cy_VGImageSource::Attach(const Cy_VGTransform& current, Cy_RawImage* newBitmap, const Cy_VGRect& source,
                              const Cy_VGRect& target, bool newPremultiplied, int32_t newMode, bool newFlipVertical,
                              bool newFlipHorizontal)
{
    if (bitmap && bitmap != newBitmap)
        bitmap->Unlock();
    bitmap = newBitmap;
    if (bitmap)
        bitmap->MarkInUse();
    premultiplied = newPremultiplied;
    mode = newMode;
    flipVertical = newFlipVertical;
    flipHorizontal = newFlipHorizontal;
    const int level = CyGetSimdLevel();
    twoStageBilinear_ = level != 0;
    // Level 0 keeps its one-rounding formula, sample by sample.
    bilinearRow_ = nullptr;
    if (level >= 2)
        bilinearRow_ = Cy_VGBilinearRowAVX2() ? Cy_VGBilinearRowAVX2() : Cy_VGBilinearRowSSE2();
    if (level == 1 || (level >= 2 && !bilinearRow_))
        bilinearRow_ = &Cy_VGBilinearRowPortable;
    SetGeometry(current, source, target);
    xStepU = xStepV = 0;
    usable_ = bitmap && bitmap->pixels && bitmap->format != 1 && bitmap->format != 2 && bitmap->format != 3;
    if (!usable_)
        return;
    sourceRect.left = std::max(sourceRect.left, 0);
    sourceRect.top = std::max(sourceRect.top, 0);
    sourceRect.right = std::min(sourceRect.right, bitmap->width);
    sourceRect.bottom = std::min(sourceRect.bottom, bitmap->height);
    if (inverse.kind == Cy_VGTransform::kIdentity || inverse.kind == Cy_VGTransform::kTranslate) {
        mode = kDirect;
    } else if (inverse.kind == Cy_VGTransform::kAffine) {
        double u0 = source.left, v0 = source.top, u1 = source.right, v1 = source.top;
        inverse.TransformPoint(u0, v0);
        inverse.TransformPoint(u1, v1);
        Flip(u0, v0);
        Flip(u1, v1);
        const int64_t d = int64_t(source.right) - source.left;
        if (d > 0) {
            xStepU = int32_t(std::clamp<int64_t>(Fixed(u1 - u0) / d, INT32_MIN, INT32_MAX));
            xStepV = int32_t(std::clamp<int64_t>(Fixed(v1 - v0) / d, INT32_MIN, INT32_MAX));
        }
    }
}

void Cy_VGImageSource::Flip(double& u, double& v) const
{
    if (flipHorizontal)
        u = bitmap->width - u;
    if (flipVertical)
        v = bitmap->height - v;
}

uint32_t Cy_VGImageSource::Pixel(int64_t column, int64_t row) const
{
    uint32_t w;
    std::memcpy(&w, bitmap->pixels + row * bitmap->rowLength + column * 4, 4);
    return w;
}

// One sample at 16.16 coordinates, already moved back by half a pixel in
// bilinear mode. The outermost half pixel round the source rectangle repeats
// its edge pixels; farther out the source colour shows.
uint32_t Cy_VGImageSource::Sample(int64_t u, int64_t v) const
{
    const int64_t c = u >> 16, r = v >> 16;
    const int64_t l = sourceRect.left, t = sourceRect.top, rt = sourceRect.right, b = sourceRect.bottom;
    if (mode == kNearest)
        return c >= l && c < rt && r >= t && r < b ? Pixel(c, r) : colour;
    const uint32_t fx = uint32_t((u >> 8) & 255), fy = uint32_t((v >> 8) & 255);
    // Row and column kinds: -1 outside, 0 single (edge), 1 blended.
    int64_t rowA = r, colA = c;
    int rowKind = -1, colKind = -1;
    if (r == t - 1) {
        rowKind = 0;
        rowA = t;
    } else if (r >= t && r <= b - 2) {
        rowKind = 1;
    } else if (r == b - 1) {
        rowKind = 0;
    }
    if (c == l - 1) {
        colKind = 0;
        colA = l;
    } else if (c >= l && c <= rt - 2) {
        colKind = 1;
    } else if (c == rt - 1) {
        colKind = 0;
    }
    if (rowKind < 0 || colKind < 0)
        return colour;
    if (rowKind == 0 && colKind == 0)
        return Pixel(colA, rowA);
    if (rowKind == 0)
        return Mix(Pixel(colA, rowA), Pixel(colA + 1, rowA), fx);
    if (colKind == 0)
        return Mix(Pixel(colA, rowA), Pixel(colA, rowA + 1), fy);
    const uint32_t p00 = Pixel(c, r), p10 = Pixel(c + 1, r), p01 = Pixel(c, r + 1), p11 = Pixel(c + 1, r + 1);
    if (twoStageBilinear_)
        return Mix(Mix(p00, p10, fx), Mix(p01, p11, fx), fy);
    return MixFour(p00, p10, p01, p11, fx, fy);
}

// The run's samples inside the source (a pixel's whole neighbourhood
// inside, for bilinear ones) go through a row kernel without edge tests;
// the rest, at either end, sample one by one.
void Cy_VGImageSource::SampleRun(int64_t u, int64_t v, int32_t n, uint32_t* out) const
{
    const Cy_VGImageRowFn row = mode == kNearest ? &Cy_VGNearestRow : bilinearRow_;
    int64_t first = 0, end = n;
    if (row) {
        const int64_t reach = mode == kNearest ? 1 : 2;  // the last column or row a sample may start at, from the edge
        const int64_t top = int64_t(sourceRect.top) << 16, bottom = (int64_t(sourceRect.bottom) - reach + 1) << 16;
        const int64_t left = int64_t(sourceRect.left) << 16, right = (int64_t(sourceRect.right) - reach + 1) << 16;
        StepsWithin(u, xStepU, left, right - 1, first, end);
        StepsWithin(v, xStepV, top, bottom - 1, first, end);
    }
    if (!row || first >= end) {
        first = end = n;
    }
    for (int64_t i = 0; i < first; ++i)
        out[i] = Sample(u + i * xStepU, v + i * xStepV);
    if (first < end)
        row(bitmap->pixels, bitmap->rowLength, u + first * xStepU, v + first * xStepV, xStepU, xStepV,
            int32_t(end - first), out + first);
    for (int64_t i = end; i < n; ++i)
        out[i] = Sample(u + i * xStepU, v + i * xStepV);
}

bool Cy_VGImageSource::Direct(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer)
{
    const int64_t tx = inverse.kind ? int64_t(Clamp(std::trunc(inverse.tx))) : 0;
    const int64_t ty = inverse.kind ? int64_t(Clamp(std::trunc(inverse.ty))) : 0;
    const int64_t c0 = x0 + tx, c1 = x1 + tx, r = y0 + ty;
    answer.x0 = answer.x1 = x1;
    answer.y0 = y0;
    answer.y1 = y1;
    if (r < sourceRect.top) {
        answer.y1 = int32_t(std::clamp<int64_t>(sourceRect.top - ty, y0 + 1, std::max(y1, y0 + 1)));
        return false;
    }
    if (r >= sourceRect.bottom || c1 <= sourceRect.left || c0 >= sourceRect.right)
        return false;
    const int64_t a = std::max<int64_t>(c0, sourceRect.left), e = std::min<int64_t>(c1, sourceRect.right);
    answer.x0 = int32_t(a - tx);
    answer.x1 = int32_t(e - tx);
    answer.y1 = y0 + 1;
    const int64_t row = flipVertical ? bitmap->height - 1 - r : r;
    if (!flipHorizontal) {
        answer.colours = reinterpret_cast<const uint32_t*>(bitmap->pixels + row * bitmap->rowLength) + a;
        return true;
    }
    uint32_t* out = SpanBuffer(int32_t(e - a));
    for (int64_t c = a; c < e; ++c)
        out[c - a] = Pixel(bitmap->width - 1 - c, row);
    answer.colours = out;
    return true;
}

bool Cy_VGImageSource::GenerateSpan(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer)
{
    answer.colours = nullptr;
    const int32_t n = x1 - x0;
    const bool empty = sourceRect.left >= sourceRect.right || sourceRect.top >= sourceRect.bottom;
    if (!usable_ || empty || n <= 0 || mode < kDirect || mode > kBilinear) {
        answer.x0 = answer.x1 = x1;
        answer.y0 = y0;
        answer.y1 = y1;
        return false;
    }
    if (mode == kDirect)
        return Direct(y0, y1, x0, x1, answer);

    answer.x0 = x0;
    answer.x1 = x1;
    answer.y0 = y0;
    answer.y1 = y0 + 1;
    uint32_t* out = SpanBuffer(n);
    const int64_t back = mode == kBilinear ? 0x8000 : 0;
    if (inverse.kind != Cy_VGTransform::kPerspective) {
        double u = x0 + 0.5, v = y0 + 0.5;
        inverse.TransformPoint(u, v);
        Flip(u, v);
        SampleRun(Fixed(u) - back, Fixed(v) - back, n, out);
        answer.colours = out;
        return true;
    }

    // Perspective: exact samples every 16 pixels (4 for narrow targets),
    // quadratic forward differencing between them.
    const bool wide = int64_t(deviceBounds.right) - deviceBounds.left > 16;
    const int shift = wide ? 4 : 2;
    const int64_t spacing = int64_t(1) << shift;
    const int64_t left = deviceBounds.left;
    const int64_t firstBlock = (int64_t(x0) - left) >> shift;
    const int64_t lastBlock = (int64_t(x1) - left + 2 * spacing - 1) >> shift;
    const size_t blocks = size_t(lastBlock - firstBlock + 1);
    if (samplesU_.size() < blocks) {
        samplesU_.resize(blocks);
        samplesV_.resize(blocks);
    }
    for (size_t k = 0; k < blocks; ++k) {
        double u = double(left + (firstBlock + int64_t(k)) * spacing) + 0.5, v = y0 + 0.5;
        inverse.TransformPoint(u, v);
        Flip(u, v);
        samplesU_[k] = Fixed(u);
        samplesV_[k] = Fixed(v);
    }
    struct Walker {
        int64_t p, t, d;
        void Start(const std::vector<int64_t>& s, size_t k, int64_t i, bool wide)
        {
            const int64_t s0 = s[k], s1 = s[k + 1], s2 = s[k + 2];
            // The quadratic through the three samples: its first forward
            // difference (b + c for s0 + b x + c x²) and its second (2c).
            if (wide) {
                d = (s0 + s2 - 2 * s1) >> 8;
                t = (124 * s1 - 30 * s2 - 94 * s0) >> 10;
            } else {
                d = (s0 + s2 - 2 * s1) >> 4;
                t = (28 * s1 - 22 * s0 - 6 * s2) >> 6;
            }
            p = s0 + i * t + ((d * (i - 1) * i) >> 1);
            t += i * d;
        }
        int64_t Next()
        {
            const int64_t v = p;
            p += t;
            t += d;
            return v;
        }
    };
    Walker wu{}, wv{};
    int64_t i = (int64_t(x0) - left) - (firstBlock << shift);
    size_t k = 0;
    for (int32_t x = x0; x < x1; ++k, i = 0) {
        wu.Start(samplesU_, k, i, wide);
        wv.Start(samplesV_, k, i, wide);
        for (; i < spacing && x < x1; ++i, ++x)
            out[x - x0] = Sample(wu.Next() - back, wv.Next() - back);
    }
    answer.colours = out;
    return true;
}
