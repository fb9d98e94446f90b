// Mask placement and the row samplers of the alpha-mask rasterisers.
#include "lumengine/graphics/raster/Cy_VGMaskSampler.h"

#include "lummem/CyMem.h"

#include <algorithm>
#include <cmath>

namespace lumrt {

namespace {

// 2^30 mask pixels in 16.16: beyond every mask, and small enough that a
// row's stepping (a start plus at most this much again) stays in 64 bits.
constexpr double kFixedLimit = 70368744177664.0;  // 2^46

// Half away from zero, then truncated, after clamping so that the
// conversion is defined; not-a-number lands far outside the mask.
int64_t RoundClamped(double v)
{
    if (!(v > -kFixedLimit))
        return -int64_t(kFixedLimit);
    if (v > kFixedLimit)
        return int64_t(kFixedLimit);
    return int64_t(v < 0 ? v - 0.5 : v + 0.5);
}

int64_t ToFixed(double v)
{
    return RoundClamped(v * 65536.0);
}

bool IsFinite(const Cy_VGTransform& t)
{
    const double entries[] = {t.sx, t.shy, t.w0, t.shx, t.sy, t.w1, t.tx, t.ty, t.w2};
    return std::all_of(std::begin(entries), std::end(entries), [](double v) { return std::isfinite(v); });
}

// The first and second forward differences, per pixel, of the quadratic
// through three perspective block points b pixels apart (b is 16 or 4).
// A linear run comes out exactly: d1 is its slope and d2 is 0.
void Differences(const int64_t* p, int32_t b, int64_t& d1, int64_t& d2)
{
    if (b == 16) {
        d2 = (p[0] + p[2] - 2 * p[1]) >> 8;
        d1 = (124 * p[1] - 30 * p[2] - 94 * p[0]) >> 10;
    } else {
        d2 = (p[0] + p[2] - 2 * p[1]) >> 4;
        d1 = (28 * p[1] - 6 * p[2] - 22 * p[0]) >> 6;
    }
}

}  // namespace

Cy_VGMaskSampler::~Cy_VGMaskSampler()
{
    if (m_blockU)
        CyMemFree(m_blockU);
}

void Cy_VGMaskSampler::SetData(int32_t width, int32_t height, const uint8_t* data)
{
    const bool usable = data && width >= 1 && height >= 1 && width <= kVGCoordLimit && height <= kVGCoordLimit;
    m_data = usable ? data : nullptr;
    m_width = usable ? width : 0;
    m_height = usable ? height : 0;
    m_stride = usable ? (width + 3) & ~3 : 0;
    Clear();
}

void Cy_VGMaskSampler::Clear()
{
    // The inverse is left as it is: every placement sets it, and nothing
    // reads it while the device rectangle is empty.
    m_device = {};
    m_wholePixel = false;
    m_kind = 0;
}

void Cy_VGMaskSampler::SetDevice(double x1, double y1, double x2, double y2)
{
    // Nothing past the coordinate limit can be visible; cutting the box
    // there keeps every row and column count in 32 bits.
    x1 = std::max(x1, -kVGCoordLimit), y1 = std::max(y1, -kVGCoordLimit);
    x2 = std::min(x2, kVGCoordLimit), y2 = std::min(y2, kVGCoordLimit);
    if (x1 < x2 && y1 < y2)
        m_device = {int32_t(x1), int32_t(y1), int32_t(x2), int32_t(y2)};
    else
        m_device = {};
}

bool Cy_VGMaskSampler::Place(const Cy_VGTransform& t, int64_t x, int64_t y)
{
    Clear();
    if (!m_data || t.kind < 0 || t.kind > 7)
        return false;
    const auto inRange = [](int64_t v) { return v >= -kVGCoordLimit && v <= kVGCoordLimit; };
    if (!inRange(x) || !inRange(y) || !inRange(x + m_width) || !inRange(y + m_height))
        return false;

    // The two whole-pixel kinds read no entry but the translation, which
    // PlaceWholePixel checks itself.
    if (t.kind == 0)
        return PlaceCorner(0, x, y);
    if (t.kind == 1)
        return PlaceWholePixel(1, double(x) + t.tx, double(y) + t.ty);
    if (!IsFinite(t))
        return false;

    if (t.kind == 2) {
        m_inverse = Cy_VGTransform{};
        m_inverse.tx = -t.tx - double(x);
        m_inverse.ty = -t.ty - double(y);
        m_inverse.Normalize();
    } else {
        // Mask coordinates are the user-space point less the mask's corner.
        m_inverse = t;
        if (!m_inverse.Invert()) {
            Clear();
            return false;
        }
        Cy_VGTransform shift;
        shift.tx = -double(x);
        shift.ty = -double(y);
        shift.Normalize();
        m_inverse.Multiply(shift);
        if (!IsFinite(m_inverse)) {
            Clear();
            return false;
        }
    }
    m_kind = t.kind;
    const Cy_Rect mask{int32_t(x), int32_t(y), int32_t(x + m_width), int32_t(y + m_height)};
    Cy_Rect box;
    t.TransformRectOuter(mask, box);
    SetDevice(box.left, box.top, box.right, box.bottom);
    return true;
}

bool Cy_VGMaskSampler::PlaceWholePixel(int32_t kind, double x, double y)
{
    // A mask is at most kVGCoordLimit wide, so a corner further out than
    // twice that leaves the whole mask out of range.
    constexpr double far = 2 * kVGCoordLimit;
    if (!m_data || !(std::fabs(x) <= far) || !(std::fabs(y) <= far)) {
        Clear();
        return false;
    }
    return PlaceCorner(kind, int64_t(x), int64_t(y));
}

bool Cy_VGMaskSampler::PlaceCorner(int32_t kind, int64_t x, int64_t y)
{
    constexpr int64_t far = 2 * int64_t(kVGCoordLimit);
    if (!m_data || x < -far || x > far || y < -far || y > far) {
        Clear();
        return false;
    }
    // Rows are copied from the corner on; the inverse is not read. The
    // device rectangle is SetDevice's, in whole numbers.
    m_kind = kind;
    m_wholePixel = true;
    m_cornerX = x;
    m_cornerY = y;
    const int64_t limit = kVGCoordLimit;
    const int64_t x1 = std::max(x, -limit), y1 = std::max(y, -limit);
    const int64_t x2 = std::min(x + m_width, limit), y2 = std::min(y + m_height, limit);
    if (x1 < x2 && y1 < y2)
        m_device = {int32_t(x1), int32_t(y1), int32_t(x2), int32_t(y2)};
    else
        m_device = {};
    return true;
}

bool Cy_VGMaskSampler::PrepareSweep()
{
    if (m_wholePixel || m_kind != 7 || m_device.left >= m_device.right)
        return true;
    // One slice's block points: a slice of n pixels starting inside a
    // block spans at most (n + 6) / 4 blocks of 4, and each block needs
    // the two points after it.
    const int32_t n = std::min(m_device.right - m_device.left, kScratchSize);
    const int32_t needed = ((n + 7) >> 2) + 3;
    if (needed <= m_blockCapacity)
        return true;
    auto* block = static_cast<int64_t*>(CyMemAlloc(size_t(needed) * 2 * sizeof(int64_t)));
    if (!block)
        return false;
    if (m_blockU)
        CyMemFree(m_blockU);
    m_blockU = block;
    m_blockV = block + needed;
    m_blockCapacity = needed;
    return true;
}

const uint8_t* Cy_VGMaskSampler::Row(int64_t j) const
{
    return j >= 0 && j < m_height ? m_data + j * m_stride : nullptr;
}

uint8_t Cy_VGMaskSampler::Bilinear(const uint8_t* row0, const uint8_t* row1, int64_t u, int32_t fy) const
{
    const int64_t i = u >> 16;
    const uint32_t fx = uint32_t((u >> 8) & 255);
    const uint32_t top = At(row0, i) * (256 - fx) + At(row0, i + 1) * fx;
    const uint32_t bottom = At(row1, i) * (256 - fx) + At(row1, i + 1) * fx;
    return uint8_t((top * uint32_t(256 - fy) + bottom * uint32_t(fy)) >> 16);
}

uint8_t Cy_VGMaskSampler::Sample(int64_t u, int64_t v, Filter filter) const
{
    if (filter == Filter::Nearest)
        return uint8_t(At(Row((v + 32768) >> 16), (u + 32768) >> 16));
    const int64_t j = v >> 16;
    return Bilinear(Row(j), Row(j + 1), u, int32_t((v >> 8) & 255));
}

template <class Fill>
void Cy_VGMaskSampler::AddSampled(Cy_VGScanlineBand& band, int32_t from, int32_t to, Fill&& fill)
{
    while (from < to) {
        const int32_t n = std::min(to - from, kScratchSize);
        fill(m_scratch, from, n);
        // Trailing zeros carry nothing; the band drops leading ones itself.
        int32_t used = n;
        while (used > 0 && m_scratch[used - 1] == 0)
            --used;
        if (used > 0)
            band.AddCovers(from, from + used, m_scratch);
        from += n;
    }
}

void Cy_VGMaskSampler::SampleRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t xe, int32_t clipLeft,
                                 int32_t clipRight, Filter filter)
{
    const int32_t from = std::max(xs, clipLeft), to = std::min(xe, clipRight);
    if (from >= to)
        return;
    if (m_wholePixel)
        return CopyRow(band, y, from, to);
    switch (m_kind) {
    case 2:
        if (filter == Filter::Nearest)
            return NearestTranslationRow(band, y, xs, from, to);
        return ScaleRow(band, y, xs, xe, from, to, filter);
    case 3:
    case 4:
    case 5:
        return ScaleRow(band, y, xs, xe, from, to, filter);
    case 6:
        return AffineRow(band, y, xs, xe, from, to, filter);
    case 7:
        return PerspectiveRow(band, y, from, to, filter);
    default:
        return;
    }
}

void Cy_VGMaskSampler::CopyRow(Cy_VGScanlineBand& band, int32_t y, int32_t from, int32_t to) const
{
    // The device rectangle lies inside the mask's own, so row and columns
    // are in the mask.
    const uint8_t* row = Row(y - m_cornerY);
    if (row)
        band.AddCovers(from, to, row + (from - m_cornerX));
}

void Cy_VGMaskSampler::NearestTranslationRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t from,
                                             int32_t to) const
{
    const uint8_t* row = Row(RoundClamped(y * m_inverse.sy + m_inverse.ty));
    if (!row)
        return;
    // Device column x shows mask column c + (x - xs).
    const int64_t c = RoundClamped(xs * m_inverse.sx + m_inverse.tx);
    const int64_t left = std::max<int64_t>(from, xs - c), right = std::min<int64_t>(to, xs - c + m_width);
    if (left < right)
        band.AddCovers(int32_t(left), int32_t(right), row + (c + left - xs));
}

void Cy_VGMaskSampler::ScaleRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t xe, int32_t from, int32_t to,
                                Filter filter)
{
    // The pixels' left edges, stepped from xs by one rounded increment.
    const double u0 = xs * m_inverse.sx + m_inverse.tx, u1 = xe * m_inverse.sx + m_inverse.tx;
    const int64_t t0 = ToFixed(u0), step = ToFixed(u1 - u0) / (xe - xs);
    if (filter == Filter::Nearest) {
        const uint8_t* row = Row(RoundClamped(y * m_inverse.sy + m_inverse.ty));
        if (!row)
            return;
        AddSampled(band, from, to, [&](uint8_t* out, int32_t x, int32_t n) {
            int64_t t = t0 + int64_t(x - xs) * step;
            for (int32_t i = 0; i < n; ++i, t += step)
                out[i] = uint8_t(At(row, (t + 32768) >> 16));
        });
        return;
    }
    const int64_t v = ToFixed(y * m_inverse.sy + m_inverse.ty);
    const uint8_t* row0 = Row(v >> 16);
    const uint8_t* row1 = Row((v >> 16) + 1);
    if (!row0 && !row1)
        return;
    const int32_t fy = int32_t((v >> 8) & 255);
    AddSampled(band, from, to, [&](uint8_t* out, int32_t x, int32_t n) {
        int64_t t = t0 + int64_t(x - xs) * step;
        for (int32_t i = 0; i < n; ++i, t += step)
            out[i] = Bilinear(row0, row1, t, fy);
    });
}

void Cy_VGMaskSampler::AffineRow(Cy_VGScanlineBand& band, int32_t y, int32_t xs, int32_t xe, int32_t from,
                                 int32_t to, Filter filter)
{
    // Pixel centres, less half a mask pixel so that a whole value names
    // the mask pixel whose centre it is.
    const Cy_VGTransform& m = m_inverse;
    const double x0 = xs + 0.5, x1 = xe + 0.5, yc = y + 0.5;
    const double u0 = x0 * m.sx + yc * m.shx + m.tx, v0 = x0 * m.shy + yc * m.sy + m.ty;
    const double u1 = x1 * m.sx + yc * m.shx + m.tx, v1 = x1 * m.shy + yc * m.sy + m.ty;
    const int64_t n = xe - xs;
    const int64_t uStart = ToFixed(u0) - 32768, uStep = ToFixed(u1 - u0) / n;
    const int64_t vStart = ToFixed(v0) - 32768, vStep = ToFixed(v1 - v0) / n;
    AddSampled(band, from, to, [&](uint8_t* out, int32_t x, int32_t count) {
        int64_t u = uStart + int64_t(x - xs) * uStep, v = vStart + int64_t(x - xs) * vStep;
        for (int32_t i = 0; i < count; ++i, u += uStep, v += vStep)
            out[i] = Sample(u, v, filter);
    });
}

void Cy_VGMaskSampler::PerspectivePoint(int32_t x, int32_t y, int64_t& u, int64_t& v) const
{
    const Cy_VGTransform& m = m_inverse;
    const double xc = x + 0.5, yc = y + 0.5;
    const double w = xc * m.w0 + yc * m.w1 + m.w2;
    // A point on the horizon maps nowhere: far outside, sampling nothing.
    const double uh = w != 0 ? (xc * m.sx + yc * m.shx + m.tx) / w : NAN;
    const double vh = w != 0 ? (xc * m.shy + yc * m.sy + m.ty) / w : NAN;
    u = ToFixed(uh) - 32768;
    v = ToFixed(vh) - 32768;
}

void Cy_VGMaskSampler::PerspectiveRow(Cy_VGScanlineBand& band, int32_t y, int32_t from, int32_t to, Filter filter)
{
    AddSampled(band, from, to, [&](uint8_t* out, int32_t x, int32_t n) {
        if (filter == Filter::Nearest)
            FillPerspective<Filter::Nearest>(out, y, x, n);
        else
            FillPerspective<Filter::Bilinear>(out, y, x, n);
    });
}

template <Cy_VGMaskSampler::Filter filter>
void Cy_VGMaskSampler::FillPerspective(uint8_t* out, int32_t y, int32_t from, int32_t n)
{
    // Exact points every b pixels from the device rectangle's left edge;
    // between them a quadratic by forward differences, two additions a
    // coordinate per pixel.
    const int32_t b = m_device.right - m_device.left > 16 ? 16 : 4;
    const int32_t offset = from - m_device.left;
    const int32_t first = offset / b, last = (offset + n - 1) / b;
    const int32_t points = last - first + 3;
    if (points > m_blockCapacity) {
        std::fill(out, out + n, uint8_t(0));
        return;
    }
    for (int32_t p = 0; p < points; ++p)
        PerspectivePoint(m_device.left + (first + p) * b, y, m_blockU[p], m_blockV[p]);

    int32_t done = 0;
    for (int32_t p = 0; done < n; ++p) {
        int64_t du, ddu, dv, ddv;
        Differences(m_blockU + p, b, du, ddu);
        Differences(m_blockV + p, b, dv, ddv);
        int64_t u = m_blockU[p], v = m_blockV[p];
        // A range starting inside its first block starts i steps in.
        int32_t i = p == 0 ? offset % b : 0;
        if (i > 0) {
            u += i * du + ((ddu * (i - 1) * i) >> 1);
            v += i * dv + ((ddv * (i - 1) * i) >> 1);
            du += ddu * i;
            dv += ddv * i;
        }
        for (; i < b && done < n; ++i) {
            out[done++] = Sample(u, v, filter);
            u += du, du += ddu;
            v += dv, dv += ddv;
        }
    }
}

}  // namespace lumrt
