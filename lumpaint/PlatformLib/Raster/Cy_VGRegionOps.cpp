// Region set operations: a merge walk over the bands of both regions in row
// order, and inside each pair of overlapping bands a merge walk over their
// spans in column order.
#include "lumpaint/PlatformLib/Raster/Cy_VGRegionOps.h"

#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Appends a finished band: empty bands are dropped, and a band continuing
// the last one with equal spans only lengthens it.
void Append(Cy_VGRegion& region, Cy_VGScanline&& band)
{
    if (band.spans.empty() || band.firstRow >= band.endRow)
        return;
    if (!region.rows.empty()) {
        Cy_VGScanline& last = region.rows.back();
        if (last.endRow == band.firstRow && last.HasSameSpans(band)) {
            last.endRow = band.endRow;
            return;
        }
    }
    region.rows.push_back(std::move(band));
    region.noRows = 0;
}

enum class Mode { kIntersect, kUnite, kSubtract };

int CombineCovers(Mode mode, int a, int b)
{
    switch (mode) {
    case Mode::kIntersect:
        return (a && b) ? (a * (b + 1)) >> 8 : 0;
    case Mode::kUnite:
        if (!a || !b)
            return a ? a : b;
        return (a + b - ((a * b + 255) >> 8)) & 255;
    case Mode::kSubtract:
        if (!a || !b)
            return a;
        return (a * (256 - b)) >> 8;
    }
    return 0;
}

// Walks both span lists in column order, cutting at every span edge, and
// appends each segment's combined cover. A segment solid in both (or solid in
// one and absent in the other) stays one run; anything else goes column by
// column.
void CombineSpans(Mode mode, const Cy_VGScanline& a, const Cy_VGScanline& b, Cy_VGScanline& out)
{
    const size_t na = a.spans.size(), nb = b.spans.size();
    size_t ia = 0, ib = 0;
    int32_t x = INT32_MIN;
    for (;;) {
        while (ia < na && a.spans[ia].x1 <= x)
            ++ia;
        while (ib < nb && b.spans[ib].x1 <= x)
            ++ib;
        if (ia >= na && (ib >= nb || mode != Mode::kUnite))
            break;
        const Cy_VGSpan* sa = ia < na ? &a.spans[ia] : nullptr;
        const Cy_VGSpan* sb = ib < nb ? &b.spans[ib] : nullptr;
        const bool inA = sa && sa->x0 <= x;
        const bool inB = sb && sb->x0 <= x;
        if (!inA && !inB) {
            x = std::min(sa ? sa->x0 : INT32_MAX, sb ? sb->x0 : INT32_MAX);
            continue;
        }
        int32_t end = INT32_MAX;
        if (sa)
            end = std::min(end, inA ? sa->x1 : sa->x0);
        if (sb)
            end = std::min(end, inB ? sb->x1 : sb->x0);
        if ((!inA || sa->cover) && (!inB || sb->cover)) {
            out.AddRun(x, end, CombineCovers(mode, inA ? sa->cover : 0, inB ? sb->cover : 0));
        } else {
            for (int32_t col = x; col < end; ++col)
                out.AddCell(col, CombineCovers(mode, inA ? sa->At(col) : 0, inB ? sb->At(col) : 0));
        }
        x = end;
    }
}

void CombineBands(Mode mode, const Cy_VGScanline& a, const Cy_VGScanline& b, Cy_VGScanline& out)
{
    if (mode != Mode::kIntersect) {
        CombineSpans(mode, a, b, out);
        return;
    }
    // Each span of b clips a with one cursor, so the walk over a is single.
    int32_t cursor = 0;
    for (const Cy_VGSpan& s : b.spans) {
        if (s.cover)
            out.AddRunWithinRegion(a, cursor, s.x0, s.x1, s.cover);
        else
            out.AddBytesWithinRegion(a, cursor, s.x0, s.x1, s.covers);
    }
}

// The same walk over rows: segments of rows where only one region has a band,
// and segments where both have, each produce one band.
std::unique_ptr<Cy_VGRegion> Combine(Mode mode, const Cy_VGRegion& a, const Cy_VGRegion& b)
{
    auto result = std::make_unique<Cy_VGRegion>();
    const size_t na = a.rows.size(), nb = b.rows.size();
    size_t ia = 0, ib = 0;
    int32_t y = INT32_MIN;
    const Cy_VGScanline none;
    for (;;) {
        while (ia < na && a.rows[ia].endRow <= y)
            ++ia;
        while (ib < nb && b.rows[ib].endRow <= y)
            ++ib;
        const bool moreA = ia < na, moreB = ib < nb;
        if (mode == Mode::kIntersect && (!moreA || !moreB))
            break;
        if (mode == Mode::kSubtract && !moreA)
            break;
        if (!moreA && !moreB)
            break;
        const Cy_VGScanline* ra = moreA ? &a.rows[ia] : nullptr;
        const Cy_VGScanline* rb = moreB ? &b.rows[ib] : nullptr;
        const bool inA = ra && ra->firstRow <= y;
        const bool inB = rb && rb->firstRow <= y;
        if (!inA && !inB) {
            y = std::min(ra ? ra->firstRow : INT32_MAX, rb ? rb->firstRow : INT32_MAX);
            continue;
        }
        int32_t end = INT32_MAX;
        if (ra)
            end = std::min(end, inA ? ra->endRow : ra->firstRow);
        if (rb)
            end = std::min(end, inB ? rb->endRow : rb->firstRow);
        Cy_VGScanline band;
        band.firstRow = y;
        band.endRow = end;
        if (inA && inB)
            CombineBands(mode, *ra, *rb, band);
        else if (inA && mode != Mode::kIntersect)
            band.CopySpans(*ra);
        else if (inB && mode == Mode::kUnite)
            band.CopySpans(*rb);
        Append(*result, std::move(band));
        y = end;
    }
    return result;
}

}  // namespace

std::unique_ptr<Cy_VGRegion> Cy_VGRegionOps::Intersect(const Cy_VGRegion& a, const Cy_VGRegion& b)
{
    return Combine(Mode::kIntersect, a, b);
}

std::unique_ptr<Cy_VGRegion> Cy_VGRegionOps::Unite(const Cy_VGRegion& a, const Cy_VGRegion& b)
{
    return Combine(Mode::kUnite, a, b);
}

std::unique_ptr<Cy_VGRegion> Cy_VGRegionOps::Subtract(const Cy_VGRegion& a, const Cy_VGRegion& b)
{
    return Combine(Mode::kSubtract, a, b);
}

void Cy_VGRegionOps::UniteSpans(const Cy_VGScanline& a, const Cy_VGScanline& b, Cy_VGScanline& out)
{
    CombineSpans(Mode::kUnite, a, b, out);
}

void Cy_VGRegionOps::SubtractSpans(const Cy_VGScanline& a, const Cy_VGScanline& b, Cy_VGScanline& out)
{
    CombineSpans(Mode::kSubtract, a, b, out);
}

bool Cy_VGRegionOps::RenderToMask(const Cy_VGRegion& region, Cy_CanvasOwnBitmap* bitmap)
{
    if (!bitmap || bitmap->format != 1 || !bitmap->pixels || bitmap->width <= 0 || bitmap->height <= 0)
        return false;
    const int32_t width = bitmap->width, height = bitmap->height;
    const int64_t stride = bitmap->rowLength;
    for (int32_t y = 0; y < height; ++y)
        std::memset(bitmap->pixels + y * stride, 0, size_t(width));
    for (const Cy_VGScanline& band : region.rows) {
        const int32_t y0 = std::max(band.firstRow, 0), y1 = std::min(band.endRow, height);
        for (int32_t y = y0; y < y1; ++y) {
            uint8_t* row = bitmap->pixels + y * stride;
            for (const Cy_VGSpan& s : band.spans) {
                const int32_t x0 = std::max(s.x0, 0), x1 = std::min(s.x1, width);
                if (x0 >= x1)
                    continue;
                if (s.cover)
                    std::memset(row + x0, s.cover, size_t(x1 - x0));
                else
                    std::memcpy(row + x0, s.covers + (x0 - s.x0), size_t(x1 - x0));
            }
        }
    }
    return true;
}
