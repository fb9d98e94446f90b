// Building scan lines (cells, runs, byte rows, intersections with a region
// row), regions made of them and the pool that keeps their storage.
#include "lumpaint/PlatformLib/Raster/Cy_VGScanline.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGRenderer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Spans are built strictly left to right: cells pack into byte spans or lengthen a run, runs merge
// with an equal neighbour, and coverage that falls to zero leaves a gap. Clipping against a region
// row multiplies the two coverages and moves a caller-held index forward, so columns must come in
// ascending order. The region builder sweeps a renderer band by band, joins touching bands with
// equal spans and copies the others into rows. The pool supplies and takes back the storage for
// those regions and rows.
int32_t Clamp255(int32_t c) { return c > 255 ? 255 : c; }

}  // namespace

// Compares the stored form, not only the resulting coverage: a run of 80 and a byte span holding
// 80 in every column count as different. Such bands simply stay separate.
bool Cy_VGScanline::HasSameSpans(const Cy_VGScanline& other) const
{
    if (spans.size() != other.spans.size())
        return false;
    for (size_t i = 0; i < spans.size(); ++i) {
        const Cy_VGSpan& s = spans[i];
        const Cy_VGSpan& t = other.spans[i];
        if (s.x0 != t.x0 || s.x1 != t.x1 || s.cover != t.cover)
            return false;
        // Only the first x1 - x0 bytes belong to the span, so the rest of the array is left out.
        if (s.cover == 0 && Cy_VGCompareBytes(s.covers, t.covers, s.x1 - s.x0) != 0)
            return false;
    }
    return true;
}

void Cy_VGScanline::AddCell(int32_t x, int32_t c)
{
    // Zero must not be stored as a run, because a cover of 0 marks a byte span.
    if (c <= 0)
        return;
    c = Clamp255(c);
    if (!spans.empty()) {
        Cy_VGSpan& last = spans.back();
        if (x < last.x1)
            return;
        if (last.x1 == x) {
            // A byte span takes the next column until it holds kMaxCovers bytes; writing past that
            // would overrun the array.
            if (last.cover == 0 && last.x1 - last.x0 < Cy_VGSpan::kMaxCovers) {
                last.covers[x - last.x0] = uint8_t(c);
                ++last.x1;
                return;
            }
            // c is at least 1 here, so this matches runs only; a full byte span falls through and
            // a new span starts.
            if (last.cover == c) {
                ++last.x1;
                return;
            }
        }
    }
    Cy_VGSpan& span = spans.emplace_back();
    span.x0 = x;
    span.x1 = x + 1;
    span.covers[0] = uint8_t(c);
}

// Unlike AddCell, this does not check for overlap with the last span, so callers must pass runs in
// column order.
void Cy_VGScanline::AddRun(int32_t x0, int32_t x1, int32_t c)
{
    if (c <= 0 || x0 >= x1)
        return;
    c = Clamp255(c);
    if (!spans.empty()) {
        Cy_VGSpan& last = spans.back();
        if (last.x1 == x0 && last.cover == c) {
            last.x1 = x1;
            return;
        }
    }
    Cy_VGSpan& span = spans.emplace_back();
    span.x0 = x0;
    span.x1 = x1;
    span.cover = uint8_t(c);
}

void Cy_VGScanline::AddClippedRun(int32_t clipLeft, int32_t clipRight, int32_t x0, int32_t x1, int32_t c)
{
    // When the run lies outside the clip, the start is not below the end and AddRun drops it.
    AddRun(std::max(x0, clipLeft), std::min(x1, clipRight), c);
}

void Cy_VGScanline::AddRunWithinRegion(const Cy_VGScanline& regionRow, int32_t& index, int32_t x0, int32_t x1,
                                       int32_t c)
{
    const auto& rs = regionRow.spans;
    const int32_t n = int32_t(rs.size());
    while (index < n && rs[size_t(index)].x1 <= x0)
        ++index;
    // The walk uses its own i because the last span reached may extend past x1 and also overlap
    // the next run; index stays where that run can still find it.
    for (int32_t i = index; i < n && rs[size_t(i)].x0 < x1; ++i) {
        const Cy_VGSpan& s = rs[size_t(i)];
        const int32_t a = std::max(x0, s.x0), b = std::min(x1, s.x1);
        if (a >= b)
            continue;
        if (s.cover) {
            // Adding 1 to c makes full coverage neutral: 128 * 256 >> 8 is 128, while c = 127
            // gives 64. Small products can reach 0 and are then dropped.
            AddRun(a, b, (int32_t(s.cover) * (c + 1)) >> 8);
        } else {
            for (int32_t x = a; x < b; ++x)
                AddCell(x, (int32_t(s.covers[x - s.x0]) * (c + 1)) >> 8);
        }
    }
}

uint8_t Cy_VGScanline::CoverageAt(int32_t x, int32_t& index) const
{
    const int32_t n = int32_t(spans.size());
    // Spans passed here are not revisited, so calls sharing an index need non-decreasing columns.
    while (index < n && spans[size_t(index)].x1 <= x)
        ++index;
    if (index < n && spans[size_t(index)].x0 <= x)
        return spans[size_t(index)].At(x);
    return 0;
}

// bytes points at the value for x0 and step is 1 or -1, so a reversed call reads downwards from
// there. index is used only when regionRow is given.
void Cy_VGScanline::AddBytes(int32_t x0, int32_t x1, const uint8_t* bytes, int step, const Cy_VGScanline* regionRow,
                             int32_t* index)
{
    for (int32_t x = x0; x < x1; ++x) {
        const int32_t b = bytes[step * (x - x0)];
        if (!regionRow) {
            AddCell(x, b);
            continue;
        }
        const int32_t m = regionRow->CoverageAt(x, *index);
        if (m)
            AddCell(x, (m * (b + 1)) >> 8);
    }
}

void Cy_VGScanline::AddBytesClipped(int32_t clipLeft, int32_t clipRight, int32_t x0, int32_t x1, const uint8_t* bytes)
{
    const int32_t a = std::max(x0, clipLeft), b = std::min(x1, clipRight);
    // Skips the bytes of the columns cut off at the left: with x0 = 10 and clipLeft = 13, reading
    // starts at bytes + 3.
    if (a < b)
        AddBytes(a, b, bytes + (a - x0), 1, nullptr, nullptr);
}

void Cy_VGScanline::AddBytesReversedClipped(int32_t clipLeft, int32_t clipRight, int32_t x0, int32_t x1,
                                            const uint8_t* bytes)
{
    const int32_t a = std::max(x0, clipLeft), b = std::min(x1, clipRight);
    if (a < b)
        AddBytes(a, b, bytes - (a - x0), -1, nullptr, nullptr);
}

void Cy_VGScanline::AddBytesWithinRegion(const Cy_VGScanline& regionRow, int32_t& index, int32_t x0, int32_t x1,
                                         const uint8_t* bytes)
{
    AddBytes(x0, x1, bytes, 1, &regionRow, &index);
}

void Cy_VGScanline::AddBytesReversedWithinRegion(const Cy_VGScanline& regionRow, int32_t& index, int32_t x0,
                                                 int32_t x1, const uint8_t* bytes)
{
    AddBytes(x0, x1, bytes, -1, &regionRow, &index);
}

// Leaves firstRow and endRow alone; callers set the rows themselves.
void Cy_VGScanline::CopySpans(const Cy_VGScanline& source)
{
    spans = source.spans;
}

std::unique_ptr<Cy_VGRegion> Cy_VGCloneRegion(const Cy_VGRegion& region)
{
    auto copy = std::make_unique<Cy_VGRegion>();
    copy->rows.reserve(region.rows.size());
    for (const Cy_VGScanline& row : region.rows) {
        Cy_VGScanline& r = copy->rows.emplace_back();
        r.firstRow = row.firstRow;
        r.endRow = row.endRow;
        r.CopySpans(row);
    }
    copy->noRows = copy->rows.empty() ? 1 : 0;
    return copy;
}

// The pool owns the regions it keeps as raw pointers; rows and the band free themselves.
Cy_VGRegionPool::~Cy_VGRegionPool()
{
    for (Cy_VGRegion* region : regions_)
        delete region;
}

Cy_VGRegion* Cy_VGRegionPool::Take()
{
    if (regions_.empty())
        return new Cy_VGRegion();
    Cy_VGRegion* region = regions_.back();
    regions_.pop_back();
    return region;
}

void Cy_VGRegionPool::Give(Cy_VGRegion* region)
{
    if (!region)
        return;
    // The rows go to the spare rows first, spans emptied, so a region taken
    // again starts without rows and a row taken again without spans.
    for (Cy_VGScanline& row : region->rows) {
        // The limit counts capacity rather than size, since the allocated storage is what stays in
        // memory.
        const size_t capacity = row.spans.capacity();
        if (capacity == 0 || rows_.size() >= kMaxRows || keptSpans_ + capacity > kMaxSpans)
            continue;
        row.spans.clear();
        try {
            rows_.push_back(std::move(row));
            keptSpans_ += capacity;
        } catch (...) {
            // Kept rows are an economy only.
        }
    }
    // Also frees the storage of rows that were not kept, while the region's own row list keeps its
    // capacity.
    region->rows.clear();
    region->box = Cy_VGRegion().box;
    region->noRows = 1;
    if (regions_.size() < kMaxRegions) {
        try {
            regions_.push_back(region);
            return;
        } catch (...) {
        }
    }
    // Reached when the pool is full or the list could not grow.
    delete region;
}

Cy_VGScanline Cy_VGRegionPool::TakeRow()
{
    if (rows_.empty())
        return Cy_VGScanline();
    Cy_VGScanline row = std::move(rows_.back());
    rows_.pop_back();
    // The min keeps the unsigned count from wrapping below zero.
    keptSpans_ -= std::min(keptSpans_, row.spans.capacity());
    row.firstRow = row.endRow = 0;
    row.spans.clear();
    return row;
}

std::unique_ptr<Cy_VGRegion> Cy_VGRegionFromRenderer(Cy_VGRenderer& renderer, Cy_VGRegionPool* pool)
{
    std::unique_ptr<Cy_VGRegion> region(pool ? pool->Take() : new Cy_VGRegion());
    if (renderer.Rewind()) {
        Cy_VGScanline own;
        // With a pool the band is shared, so a renderer must not start another build on the same
        // pool while this one sweeps.
        Cy_VGScanline& band = pool ? pool->Band() : own;
        while (renderer.Sweep(band)) {
            // Rows therefore never have empty spans, which the front and back calls below depend
            // on.
            if (band.spans.empty())
                continue;
            if (!region->rows.empty()) {
                Cy_VGScanline& last = region->rows.back();
                if (last.endRow == band.firstRow && last.HasSameSpans(band)) {
                    last.endRow = band.endRow;
                    continue;
                }
            }
            Cy_VGScanline& row = region->rows.emplace_back(pool ? pool->TakeRow() : Cy_VGScanline());
            row.firstRow = band.firstRow;
            row.endRow = band.endRow;
            // Copying instead of moving leaves the band its storage for the next sweep.
            row.spans.assign(band.spans.begin(), band.spans.end());
        }
        band.Reset();
    }
    region->noRows = region->rows.empty() ? 1 : 0;
    if (region->rows.empty()) {
        region->box = Cy_VGRect{0, 0, 0, 0};
        return region;
    }
    Cy_VGRect box{region->rows.front().spans.front().x0, region->rows.front().firstRow,
                  region->rows.front().spans.back().x1, region->rows.back().endRow};
    // Top and bottom come from the first and last rows, but any row may be widest: columns [10,
    // 20) and then [8, 15) give left 8 and right 20.
    for (const Cy_VGScanline& row : region->rows) {
        box.left = std::min(box.left, row.spans.front().x0);
        box.right = std::max(box.right, row.spans.back().x1);
    }
    region->box = box;
    return region;
}

int Cy_VGCompareBytes(const void* a, const void* b, int length)
{
    if (length <= 0)
        return 0;
    const auto* p = static_cast<const uint8_t*>(a);
    const auto* q = static_cast<const uint8_t*>(b);
    if (!p && !q)
        return 0;
    if (!p)
        return q[0] ? -1 : 0;
    if (!q)
        return p[0] ? 1 : 0;
    for (int i = 0; i < length; ++i)
        if (p[i] != q[i])
            return p[i] < q[i] ? -1 : 1;
    return 0;
}

bool Cy_VGLessFirst(const void* a, const void* b)
{
    int32_t x = 0, y = 0;
    // Copying the bytes works for records of any type or alignment; each must have at least four
    // readable bytes.
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x < y;
}
