// CDC's blits: BitBlt and PatBlt under any ternary raster operation,
// StretchBlt by nearest pixel or area average, TransparentBlt with a key
// colour and AlphaBlend. The source part is read into a buffer first, so
// a blit within one surface reads before it writes.
#include "gdi/DcState_p.h"
#include "gdi/WindowBuffer_p.h"

#include "platform/window/Icon.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

using namespace lummfc::gdi;

namespace {

// A source rectangle's pixels, device coordinates of the source; pixels
// outside the source surface read as `outside`.
struct SourcePixels {
    // Corners in the source's device coordinates; they may lie partly or wholly off the surface,
    // and At and Address take coordinates in the same space.
    RECT area{0, 0, 0, 0};
    std::vector<uint32_t> pixels;
    // Stays false for an empty or oversized rectangle and for a failed allocation; the callers
    // then return FALSE without touching `pixels`.
    bool ok = false;

    uint32_t At(int x, int y) const { return *Address(x, y); }
    // Rows are packed at the width of `area`, with no bounds check, so (x, y) must lie inside it.
    // With area left 10, top 20 and right 14, pixel (12, 21) is word 1 * 4 + 2 = 6.
    const uint32_t* Address(int x, int y) const
    {
        return &pixels[size_t(y - area.top) * size_t(area.right - area.left) + size_t(x - area.left)];
    }
};

// Opaque black, with the same alpha byte that the raster operations store.
constexpr uint32_t kOutside = 0xFF000000u;
// The most pixels a blit reads from its source.
constexpr int64_t kMaxSourcePixels = int64_t(1) << 28;

SourcePixels ReadSource(const CDC::State& source, const RECT& device)
{
    SourcePixels out;
    const Surface s = source.GetSurface();
    out.area = device;
    // Widened before subtracting, so corners far apart cannot overflow an int.
    const int64_t w = int64_t(device.right) - device.left, h = int64_t(device.bottom) - device.top;
    if (w <= 0 || h <= 0 || w * h > kMaxSourcePixels)
        return out;
    try {
        // The whole buffer starts as kOutside; only the part on the surface is copied over it, so
        // the rest needs no further work.
        out.pixels.assign(size_t(w * h), kOutside);
    } catch (const std::bad_alloc&) {
        return out;
    }
    // An empty surface gives an empty rectangle, so the loop below does not ask it for a row.
    const RECT inside = s.Empty() ? RECT{0, 0, 0, 0} : Intersect(device, s.Bounds());
    // Has to come before the rows are copied, and is asked only for the part that will be read.
    if (source.kind == DcKind::Window && source.window)
        FillWindowBuffer(*source.window, inside);
    for (int y = inside.top; y < inside.bottom; ++y)
        std::copy(s.Row(y) + inside.left, s.Row(y) + inside.right,
                  out.pixels.begin() + ptrdiff_t(y - device.top) * w + (inside.left - device.left));
    out.ok = true;
    return out;
}

// The bytes a surface's rows span.
std::pair<const char*, const char*> MemoryOf(const Surface& s)
{
    const char* first = reinterpret_cast<const char*>(s.Row(0));
    const char* last = reinterpret_cast<const char*>(s.Row(s.height - 1) + s.width);
    return first < last ? std::pair{first, last} : std::pair{last, first};
}

// Whether two surfaces may share memory (a window's and its child's, or a
// DC's own): a copy between them reads the source whole first.
bool MayOverlap(const Surface& a, const Surface& b)
{
    // Tested first because MemoryOf asks for row 0 and for the last row, which an empty surface
    // does not have.
    if (a.Empty() || b.Empty())
        return false;
    const auto [a0, a1] = MemoryOf(a);
    const auto [b0, b1] = MemoryOf(b);
    // Both ranges are half-open, so surfaces that only touch do not count. Whole spans are
    // compared, so two areas side by side in one buffer count as overlapping though they share no
    // pixel; that costs only the buffered path.
    return a0 < b1 && b0 < a1;
}

// A copy from a surface apart from the destination's, straight from the
// source's rows: what ReadSource would give, each visible row in three
// runs (the source's words, and opaque black beside them where the
// rectangle leaves the source's surface).
void CopyApart(CDC::State& dc, const RECT& dest, const CDC::State& source, const RECT& from)
{
    const Surface s = source.GetSurface();
    const RECT inside = s.Empty() ? RECT{0, 0, 0, 0} : Intersect(from, s.Bounds());
    if (source.kind == DcKind::Window && source.window)
        FillWindowBuffer(*source.window, inside);
    // Added to a destination coordinate to get the source's: with dest.left 100 and from.left 30,
    // dx is -70 and column 110 reads column 40.
    const int dx = from.left - dest.left, dy = from.top - dest.top;
    ForEachVisibleRect(dc, dest, [&](const Surface& surface, const RECT& r) {
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = surface.Row(y);
            const int sy = y + dy;
            // A row above or below the source is black throughout, and leaving here keeps Row from
            // being asked for a row the source lacks.
            if (sy < inside.top || sy >= inside.bottom || IsEmpty(inside)) {
                std::fill(row + r.left, row + r.right, kOutside);
                continue;
            }
            // Say columns -5 to 15 of a source 10 wide go to columns 100 to 120: dx is -105, begin
            // 105 and end 115. Columns 100 to 105 and 115 to 120 turn black, and source columns 0
            // to 10 land between them. Clamping `end` from `begin` keeps the middle run from
            // having a negative length.
            const int begin = std::clamp(inside.left - dx, int(r.left), int(r.right));
            const int end = std::clamp(inside.right - dx, begin, int(r.right));
            std::fill(row + r.left, row + begin, kOutside);
            std::copy(s.Row(sy) + begin + dx, s.Row(sy) + end + dx, row + begin);
            std::fill(row + end, row + r.right, kOutside);
        }
    });
}

// A span mapped from destination to source: sizes made positive, with
// whether the image is mirrored along it.
struct Axis {
    int dest = 0, destSize = 0, source = 0, sourceSize = 0;
    bool mirror = false;

    Axis(int d, int dSize, int s, int sSize)
    {
        // Goes before the negations below, since the lowest int has no positive counterpart.
        dSize = ClampCoord(dSize);
        sSize = ClampCoord(sSize);
        // The start moves to the low end: a start of 50 with size -20 becomes 30 with size 20,
        // mirrored. When both sizes are negative the flag flips twice and the image comes out
        // unmirrored.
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
        // Twice the centre over twice the size keeps this in whole numbers. Two source pixels over
        // four give 2/8, 6/8, 10/8 and 14/8, so 0, 0, 1, 1. For i below destSize the result stays
        // below sourceSize; destSize must not be zero.
        const int64_t at = (int64_t(2 * i + 1) * sourceSize) / (int64_t(2) * destSize);
        return source + int(mirror ? sourceSize - 1 - at : at);
    }
    // The source pixels [first, last) under destination pixel i.
    void Span(int i, int& first, int& last) const
    {
        // The start rounds down and the end rounds up, so a source pixel cut by a boundary counts
        // on both sides. Five source pixels over two give [0, 3) and [2, 5), sharing pixel 2.
        int64_t a = int64_t(i) * sourceSize / destSize, b = (int64_t(i + 1) * sourceSize + destSize - 1) / destSize;
        b = std::max(b, a + 1);
        // Reflecting a half-open span swaps its ends: in a source of five, [0, 3) becomes [2, 5).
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
    // Only the corner goes through the source's mapping; w and h are already device sizes, taken
    // from the destination.
    return RectOfSize(source.DX(x), source.DY(y), w, h);
}

uint32_t Average(const SourcePixels& source, int x0, int x1, int y0, int y1)
{
    // The four bytes are averaged apart, alpha among them, so no channel carries into the next.
    // Adding half the count rounds to nearest: 10 and 13 give (23 + 1) / 2 = 12.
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

// A stretched blit's two axes, destination rectangle and source pixels.
struct Stretch {
    Axis ax, ay;
    RECT dest{0, 0, 0, 0};
    SourcePixels pixels;

    // Axis has already made the sizes positive, so both rectangles run left to right and top to
    // bottom. The read can fail, so a caller checks pixels.ok before sampling.
    Stretch(const CDC::State& to, const CDC::State& from, int x, int y, int width, int height, int sourceX,
            int sourceY, int sourceWidth, int sourceHeight)
        : ax(to.DX(x), width, from.DX(sourceX), sourceWidth), ay(to.DY(y), height, from.DY(sourceY), sourceHeight)
    {
        dest = RectOfSize(ax.dest, ay.dest, ax.destSize, ay.destSize);
        pixels = ReadSource(from, RectOfSize(ax.source, ay.source, ax.sourceSize, ay.sourceSize));
    }
    // px and py are device coordinates inside `dest`; taking off the axis start gives the 0-based
    // index that Axis expects.
    uint32_t Nearest(int px, int py) const { return pixels.At(ax.Nearest(px - ax.dest), ay.Nearest(py - ay.dest)); }
};

// The result of a raster operation at a destination pixel: SRCCOPY takes
// the source word with its alpha, the others make an opaque pixel.
uint32_t Combine(DWORD rop, const BrushSampler& brush, int px, int py, uint32_t s, uint32_t d)
{
    if (rop == SRCCOPY)
        return s;
    const uint8_t code = RopCode(rop);
    uint32_t p = 0;
    // Where the brush has nothing to paint the pattern counts as zero and the source is still
    // combined, unlike in FillWithBrush, which leaves such a pixel alone.
    if (RopUsesPattern(code) && !brush.Sample(px, py, &p))
        p = 0;
    return 0xFF000000u | ApplyRop3(code, p, s, d);
}

}  // namespace

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    if (!m_hDC)
        return FALSE;
    // There is no source to read here. BitBlt and StretchBlt hand over only operations that pass
    // this test.
    if (RopUsesSource(RopCode(rop)))
        return FALSE;
    FillWithBrush(*m_state, m_state->DeviceRect(RectOfSize(x, y, width, height)), SamplerOfSelected(*m_state), rop);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    if (!m_hDC)
        return FALSE;
    const uint8_t code = RopCode(rop);
    // Comes before the check of `source`, so an operation such as BLACKNESS or DSTINVERT works
    // with a null source.
    if (!RopUsesSource(code))
        return PatBlt(x, y, width, height, rop);
    if (!source || !source->m_hDC)
        return FALSE;
    const RECT dest = Normalized(m_state->DeviceRect(RectOfSize(x, y, width, height)));
    const int w = dest.right - dest.left, h = dest.bottom - dest.top;
    const RECT from = SourceDevice(*source->m_state, sourceX, sourceY, w, h);
    // A blit of no size succeeds with nothing drawn, whereas StretchBlt refuses a zero size.
    if (w <= 0 || h <= 0)
        return TRUE;
    // A plain copy takes the source words as they are, whole rows of them,
    // straight from a source apart from the destination.
    if (rop == SRCCOPY && int64_t(w) * h <= kMaxSourcePixels &&
        !MayOverlap(source->m_state->GetSurface(), m_state->GetSurface())) {
        // Writing while reading is right here only because no row written can be a source row
        // still to be read.
        CopyApart(*m_state, dest, *source->m_state, from);
        return TRUE;
    }
    // Taken for other operations and for surfaces that may share memory. Reading everything first
    // lets a surface be scrolled onto itself in either direction.
    const SourcePixels pixels = ReadSource(*source->m_state, from);
    if (!pixels.ok)
        return FALSE;
    const int dx = from.left - dest.left, dy = from.top - dest.top;
    if (rop == SRCCOPY) {
        ForEachVisibleRect(*m_state, dest, [&](const Surface& surface, const RECT& r) {
            for (int y = r.top; y < r.bottom; ++y) {
                const uint32_t* row = pixels.Address(r.left + dx, y + dy);
                std::copy(row, row + (r.right - r.left), surface.Row(y) + r.left);
            }
        });
        return TRUE;
    }
    const BrushSampler brush = SamplerOfSelected(*m_state);
    // `d` is both the old destination pixel given to the operation and the place its result goes.
    ForEachVisiblePixel(*m_state, dest, [&](int px, int py, uint32_t& d) {
        d = Combine(rop, brush, px, py, pixels.At(px + dx, py + dy), d);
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
    // Zero sizes are refused because Axis divides by the destination size. Negative ones are
    // allowed and mirror the image.
    if (!source || !source->m_hDC || width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
        return FALSE;
    const Stretch stretch(*m_state, *source->m_state, x, y, width, height, sourceX, sourceY, sourceWidth,
                          sourceHeight);
    if (!stretch.pixels.ok)
        return FALSE;
    // Only HALFTONE averages the source pixels under each destination pixel; every other mode
    // takes the nearest one.
    const bool halftone = m_state->a.stretchMode == HALFTONE;
    const BrushSampler brush = SamplerOfSelected(*m_state);
    ForEachVisiblePixel(*m_state, stretch.dest, [&](int px, int py, uint32_t& d) {
        uint32_t s;
        if (halftone) {
            int x0, x1, y0, y1;
            stretch.ax.Span(px - stretch.ax.dest, x0, x1);
            stretch.ay.Span(py - stretch.ay.dest, y0, y1);
            s = Average(stretch.pixels, x0, x1, y0, y1);
        } else {
            s = stretch.Nearest(px, py);
        }
        d = Combine(rop, brush, px, py, s, d);
    });
    return TRUE;
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                         int sourceHeight, UINT transparent)
{
    // Unlike StretchBlt this refuses negative sizes, so neither axis is mirrored.
    if (!m_hDC || !source || !source->m_hDC || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return FALSE;
    const Stretch stretch(*m_state, *source->m_state, x, y, width, height, sourceX, sourceY, sourceWidth,
                          sourceHeight);
    if (!stretch.pixels.ok)
        return FALSE;
    // The alpha byte is masked from the key and from the source pixel below, so only the colour
    // decides the match.
    const uint32_t key = PixelOf(transparent) & 0x00FFFFFFu;
    ForEachVisiblePixel(*m_state, stretch.dest, [&](int px, int py, uint32_t& d) {
        // Nearest whatever the stretch mode: an average would mix the key with its neighbours, and
        // the mixed pixels would no longer match it.
        const uint32_t s = stretch.Nearest(px, py);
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
    const Stretch stretch(*m_state, *source->m_state, x, y, width, height, sourceX, sourceY, sourceWidth,
                          sourceHeight);
    if (!stretch.pixels.ok)
        return FALSE;
    const uint32_t constant = blend.SourceConstantAlpha;
    const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
    // Multiplies two 0 to 255 values as fractions of 255, rounded to nearest: 255 by 128 gives
    // 32767 / 255 = 128.
    auto scale = [](uint32_t v, uint32_t by) { return (v * by + 127) / 255; };
    ForEachVisiblePixel(*m_state, stretch.dest, [&](int px, int py, uint32_t& d) {
        const uint32_t s = stretch.Nearest(px, py);
        const uint32_t alpha = scale(perPixel ? (s >> 24) : 255u, constant);
        uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
            // The source colour is scaled by the constant but not by its own alpha, so with
            // AC_SRC_ALPHA it must be premultiplied already. Without that flag and with constant
            // 128, source 200 over 100 gives 100 + 50 = 150.
            const uint32_t sc = scale((s >> (8 * c)) & 0xFF, constant), dc = (d >> (8 * c)) & 0xFF;
            // A colour larger than its alpha can push the sum past 255; the cap keeps it out of
            // the next channel.
            out |= std::min<uint32_t>(255, sc + scale(dc, 255 - alpha)) << (8 * c);
        }
        const uint32_t da = d >> 24;
        out |= std::min<uint32_t>(255, alpha + scale(da, 255 - alpha)) << 24;
        d = out;
    });
    return TRUE;
}

namespace lummfc::gdi {

void BlendStraight(CDC::State& dc, int x, int y, const uint8_t* pixels, int width, int height, size_t stride,
                   uint32_t constant)
{
    // Nothing is drawn, and the caller is not told.
    if (!pixels || width <= 0 || height <= 0)
        return;
    ForEachVisiblePixel(dc, RectOfSize(x, y, width, height), [&](int px, int py, uint32_t& d) {
        // Counting from x and y rather than from the clip keeps the image in place when part of it
        // is hidden. `stride` is in bytes, and each pixel has four with alpha last.
        const uint8_t* p = pixels + size_t(py - y) * stride + size_t(px - x) * 4;
        const uint32_t alpha = (uint32_t(p[3]) * constant + 127) / 255;
        // Leaves only this pixel, with its old value.
        if (alpha == 0)
            return;
        uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
            const uint32_t dc = (d >> (8 * c)) & 0xFF;
            // The colours are not premultiplied, so alpha is applied here, unlike in AlphaBlend.
            // The two weights add up to 255, so the result cannot pass 255 and needs no cap.
            out |= ((p[c] * alpha + dc * (255 - alpha) + 127) / 255) << (8 * c);
        }
        const uint32_t da = d >> 24;
        // An opaque destination stays opaque: with alpha 100, 100 + 155 = 255.
        d = out | ((alpha + (da * (255 - alpha) + 127) / 255) << 24);
    });
}

}  // namespace lummfc::gdi

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    plat::IconPixels pixels;
    if (!m_hDC || !plat::GetIconPixels(icon, pixels))
        return FALSE;
    // BlendStraight takes device coordinates, so the corner is mapped here. The icon keeps its own
    // size in pixels, its rows are packed, and a constant of 255 leaves its alpha as it is.
    BlendStraight(*m_state, m_state->DX(x), m_state->DY(y), pixels.bgra.data(), pixels.width, pixels.height,
                  size_t(pixels.width) * 4, 255);
    return TRUE;
}
