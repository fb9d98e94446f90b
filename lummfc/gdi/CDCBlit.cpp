// CDC's blits: BitBlt and PatBlt under any ternary raster operation,
// StretchBlt by nearest pixel or area average, TransparentBlt with a key
// colour and AlphaBlend. The source part is read into a buffer first, so
// a blit within one surface reads before it writes.
#include "gdi/DcState_p.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace lummfc::gdi;

namespace {

// A source rectangle's pixels, device coordinates of the source; pixels
// outside the source surface read as `outside`.
struct SourcePixels {
    RECT area{0, 0, 0, 0};
    std::vector<uint32_t> pixels;
    bool ok = false;

    uint32_t At(int x, int y) const
    {
        return pixels[size_t(y - area.top) * size_t(area.right - area.left) + size_t(x - area.left)];
    }
};

constexpr uint32_t kOutside = 0xFF000000u;

SourcePixels ReadSource(const CDC::State& source, const RECT& device)
{
    SourcePixels out;
    const Surface s = source.GetSurface();
    out.area = device;
    const int64_t w = int64_t(device.right) - device.left, h = int64_t(device.bottom) - device.top;
    if (w <= 0 || h <= 0 || w * h > (int64_t(1) << 28))
        return out;
    try {
        out.pixels.assign(size_t(w * h), kOutside);
    } catch (const std::bad_alloc&) {
        return out;
    }
    const RECT inside = s.Empty() ? RECT{0, 0, 0, 0} : Intersect(device, s.Bounds());
    for (int y = inside.top; y < inside.bottom; ++y)
        std::copy(s.Row(y) + inside.left, s.Row(y) + inside.right,
                  out.pixels.begin() + ptrdiff_t(y - device.top) * w + (inside.left - device.left));
    out.ok = true;
    return out;
}

// Visits every visible destination pixel of a device rectangle.
template <class Visit>
void ForEachVisible(CDC::State& dc, const RECT& device, Visit visit)
{
    const Surface s = dc.GetSurface();
    if (s.Empty())
        return;
    const RECT area = Intersect(device, s.Bounds());
    for (const RECT& clip : dc.Clip()) {
        const RECT r = Intersect(area, clip);
        if (IsEmpty(r))
            continue;
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = s.Row(y);
            for (int x = r.left; x < r.right; ++x)
                visit(x, y, row[x]);
        }
        dc.MarkDrawn(r);
    }
}

// A span mapped from destination to source: sizes made positive, with
// whether the image is mirrored along it.
struct Axis {
    int dest = 0, destSize = 0, source = 0, sourceSize = 0;
    bool mirror = false;

    Axis(int d, int dSize, int s, int sSize)
    {
        if (dSize < 0) {
            d += dSize;
            dSize = -dSize;
            mirror = !mirror;
        }
        if (sSize < 0) {
            s += sSize;
            sSize = -sSize;
            mirror = !mirror;
        }
        dest = d;
        destSize = dSize;
        source = s;
        sourceSize = sSize;
    }
    // The source pixel under destination pixel i (0-based), by its centre.
    int Nearest(int i) const
    {
        const int64_t at = (int64_t(2 * i + 1) * sourceSize) / (int64_t(2) * destSize);
        return source + int(mirror ? sourceSize - 1 - at : at);
    }
    // The source pixels [first, last) under destination pixel i.
    void Span(int i, int& first, int& last) const
    {
        int64_t a = int64_t(i) * sourceSize / destSize, b = (int64_t(i + 1) * sourceSize + destSize - 1) / destSize;
        b = std::max(b, a + 1);
        if (mirror) {
            const int64_t ma = sourceSize - b, mb = sourceSize - a;
            a = ma;
            b = mb;
        }
        first = source + int(a);
        last = source + int(b);
    }
};

// The source rectangle in its device coordinates of a source-relative
// logical rectangle.
RECT SourceDevice(const CDC::State& source, int x, int y, int w, int h)
{
    return RECT{source.DX(x), source.DY(y), source.DX(x) + w, source.DY(y) + h};
}

uint32_t Average(const SourcePixels& source, int x0, int x1, int y0, int y1)
{
    uint64_t sum[4] = {0, 0, 0, 0};
    uint64_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = source.At(x, y);
            for (int c = 0; c < 4; ++c)
                sum[c] += (p >> (8 * c)) & 0xFF;
            ++n;
        }
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c)
        out |= uint32_t((sum[c] + n / 2) / std::max<uint64_t>(n, 1)) << (8 * c);
    return out;
}

}  // namespace

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    if (!m_hDC)
        return FALSE;
    if (RopUsesSource(RopCode(rop)))
        return FALSE;
    FillWithBrush(*m_state, m_state->DeviceRect(RECT{x, y, x + width, y + height}), SamplerOfSelected(*m_state), rop);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    if (!m_hDC)
        return FALSE;
    const uint8_t code = RopCode(rop);
    if (!RopUsesSource(code))
        return PatBlt(x, y, width, height, rop);
    if (!source || !source->m_hDC)
        return FALSE;
    const RECT dest = Normalized(m_state->DeviceRect(RECT{x, y, x + width, y + height}));
    const int w = dest.right - dest.left, h = dest.bottom - dest.top;
    const RECT from = SourceDevice(*source->m_state, sourceX, sourceY, w, h);
    const SourcePixels pixels = ReadSource(*source->m_state, from);
    if (!pixels.ok)
        return w <= 0 || h <= 0;
    const BrushSampler brush = SamplerOfSelected(*m_state);
    const bool usesPattern = RopUsesPattern(code);
    const int dx = from.left - dest.left, dy = from.top - dest.top;
    ForEachVisible(*m_state, dest, [&](int px, int py, uint32_t& d) {
        const uint32_t s = pixels.At(px + dx, py + dy);
        if (rop == SRCCOPY) {
            d = s;
            return;
        }
        uint32_t p = 0;
        if (usesPattern && !brush.Sample(px, py, &p))
            p = 0;
        d = 0xFF000000u | ApplyRop3(code, p, s, d);
    });
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    if (!m_hDC)
        return FALSE;
    const uint8_t code = RopCode(rop);
    if (!RopUsesSource(code))
        return PatBlt(x, y, width, height, rop);
    if (!source || !source->m_hDC || width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
        return FALSE;
    const Axis ax(m_state->DX(x), width, source->m_state->DX(sourceX), sourceWidth);
    const Axis ay(m_state->DY(y), height, source->m_state->DY(sourceY), sourceHeight);
    const RECT from{ax.source, ay.source, ax.source + ax.sourceSize, ay.source + ay.sourceSize};
    const SourcePixels pixels = ReadSource(*source->m_state, from);
    if (!pixels.ok)
        return FALSE;
    const bool halftone = m_state->a.stretchMode == HALFTONE;
    const BrushSampler brush = SamplerOfSelected(*m_state);
    const bool usesPattern = RopUsesPattern(code);
    const RECT dest{ax.dest, ay.dest, ax.dest + ax.destSize, ay.dest + ay.destSize};
    ForEachVisible(*m_state, dest, [&](int px, int py, uint32_t& d) {
        uint32_t s;
        if (halftone) {
            int x0, x1, y0, y1;
            ax.Span(px - ax.dest, x0, x1);
            ay.Span(py - ay.dest, y0, y1);
            s = Average(pixels, x0, x1, y0, y1);
        } else {
            s = pixels.At(ax.Nearest(px - ax.dest), ay.Nearest(py - ay.dest));
        }
        if (rop == SRCCOPY) {
            d = s;
            return;
        }
        uint32_t p = 0;
        if (usesPattern && !brush.Sample(px, py, &p))
            p = 0;
        d = 0xFF000000u | ApplyRop3(code, p, s, d);
    });
    return TRUE;
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                         int sourceHeight, UINT transparent)
{
    if (!m_hDC || !source || !source->m_hDC || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return FALSE;
    const Axis ax(m_state->DX(x), width, source->m_state->DX(sourceX), sourceWidth);
    const Axis ay(m_state->DY(y), height, source->m_state->DY(sourceY), sourceHeight);
    const RECT from{ax.source, ay.source, ax.source + ax.sourceSize, ay.source + ay.sourceSize};
    const SourcePixels pixels = ReadSource(*source->m_state, from);
    if (!pixels.ok)
        return FALSE;
    const uint32_t key = PixelOf(transparent) & 0x00FFFFFFu;
    const RECT dest{ax.dest, ay.dest, ax.dest + ax.destSize, ay.dest + ay.destSize};
    ForEachVisible(*m_state, dest, [&](int px, int py, uint32_t& d) {
        const uint32_t s = pixels.At(ax.Nearest(px - ax.dest), ay.Nearest(py - ay.dest));
        if ((s & 0x00FFFFFFu) != key)
            d = 0xFF000000u | s;
    });
    return TRUE;
}

BOOL CDC::AlphaBlend(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, BLENDFUNCTION blend)
{
    if (!m_hDC || !source || !source->m_hDC || blend.BlendOp != AC_SRC_OVER || width <= 0 || height <= 0 ||
        sourceWidth <= 0 || sourceHeight <= 0)
        return FALSE;
    const Axis ax(m_state->DX(x), width, source->m_state->DX(sourceX), sourceWidth);
    const Axis ay(m_state->DY(y), height, source->m_state->DY(sourceY), sourceHeight);
    const RECT from{ax.source, ay.source, ax.source + ax.sourceSize, ay.source + ay.sourceSize};
    const SourcePixels pixels = ReadSource(*source->m_state, from);
    if (!pixels.ok)
        return FALSE;
    const uint32_t constant = blend.SourceConstantAlpha;
    const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
    auto scale = [](uint32_t v, uint32_t by) { return (v * by + 127) / 255; };
    const RECT dest{ax.dest, ay.dest, ax.dest + ax.destSize, ay.dest + ay.destSize};
    ForEachVisible(*m_state, dest, [&](int px, int py, uint32_t& d) {
        const uint32_t s = pixels.At(ax.Nearest(px - ax.dest), ay.Nearest(py - ay.dest));
        const uint32_t alpha = scale(perPixel ? (s >> 24) : 255u, constant);
        uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
            const uint32_t sc = scale((s >> (8 * c)) & 0xFF, constant), dc = (d >> (8 * c)) & 0xFF;
            out |= std::min<uint32_t>(255, sc + scale(dc, 255 - alpha)) << (8 * c);
        }
        const uint32_t da = d >> 24;
        out |= std::min<uint32_t>(255, alpha + scale(da, 255 - alpha)) << 24;
        d = out;
    });
    return TRUE;
}
