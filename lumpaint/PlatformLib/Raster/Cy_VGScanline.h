// Scan lines and clip regions: what renderers hand to the blend loop. A
// scan line is one band of rows [first row, end row) with spans in column
// order; each span is a run of one coverage or, when its coverage byte is
// 0, up to 50 per-column coverage bytes. A clip region is a list of such
// bands sorted by row, and a band can be intersected with a region row as
// it is built.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Cy_VGSpan {
    static constexpr int kMaxCovers = 50;

    int32_t x0 = 0;      // first column
    int32_t x1 = 0;      // end column, exclusive
    uint8_t cover = 0;   // run coverage; 0: covers[] holds one byte per column
    uint8_t covers[kMaxCovers] = {};

    // Coverage at column x, which lies in [x0, x1).
    uint8_t At(int32_t x) const { return cover ? cover : covers[x - x0]; }
};

class Cy_VGScanline {
public:
    int32_t firstRow = 0;
    int32_t endRow = 0;
    std::vector<Cy_VGSpan> spans;

    void Reset() { spans.clear(); }
    int32_t SpanCount() const { return int32_t(spans.size()); }
    // The same runs with the same coverage (rows aside): two such bands in a
    // row of a region are one band.
    bool HasSameSpans(const Cy_VGScanline& other) const;

    // One column of coverage c: extends the last span when it ends at x,
    // ignores a column left of the last span's end.
    void AddCell(int32_t x, int32_t c);
    // A run [x0, x1) of coverage c, merged into a last run of the same
    // coverage that ends at x0.
    void AddRun(int32_t x0, int32_t x1, int32_t c);
    void AddClippedRun(int32_t clipLeft, int32_t clipRight, int32_t x0, int32_t x1, int32_t c);
    // The run intersected with a region row: each overlap takes the region's
    // coverage m as m * (c + 1) >> 8. index is the region span to start the
    // search from, advanced past spans ending at or before x0.
    void AddRunWithinRegion(const Cy_VGScanline& regionRow, int32_t& index, int32_t x0, int32_t x1, int32_t c);
    // One cell per column of [x0, x1) from bytes[column - x0] (reversed: from
    // bytes[-(column - x0)]), cut to the clip columns or combined with a
    // region row.
    void AddBytesClipped(int32_t clipLeft, int32_t clipRight, int32_t x0, int32_t x1, const uint8_t* bytes);
    void AddBytesReversedClipped(int32_t clipLeft, int32_t clipRight, int32_t x0, int32_t x1, const uint8_t* bytes);
    void AddBytesWithinRegion(const Cy_VGScanline& regionRow, int32_t& index, int32_t x0, int32_t x1,
                              const uint8_t* bytes);
    void AddBytesReversedWithinRegion(const Cy_VGScanline& regionRow, int32_t& index, int32_t x0, int32_t x1,
                                      const uint8_t* bytes);
    // Replaces the spans with copies of the source row's spans.
    void CopySpans(const Cy_VGScanline& source);

    // Region coverage at column x (0 where no span covers it), searching
    // forward from index, which is advanced past spans ending at or before x.
    uint8_t CoverageAt(int32_t x, int32_t& index) const;

private:
    void AddBytes(int32_t x0, int32_t x1, const uint8_t* bytes, int step, const Cy_VGScanline* regionRow,
                  int32_t* index);
};

struct Cy_VGRegion {
    Cy_VGRect box{0, 0, 16384, 16384};
    uint8_t noRows = 1;                // 1 while the region has no rows
    std::vector<Cy_VGScanline> rows;   // sorted by first row
};

class Cy_VGRenderer;

// Regions and rows kept by one rasteriser context for the clips it builds
// next, so that a paint which opens and closes thousands of clips reuses
// the storage of the first ones instead of allocating per clip. A row
// handed back keeps its span storage and nothing else: rows and regions
// taken again are empty. What is kept is bounded (a few regions, a few
// thousand rows and span records); beyond that storage is freed as before.
// One thread at a time, as its context.
class Cy_VGRegionPool {
public:
    Cy_VGRegionPool() = default;
    ~Cy_VGRegionPool();
    Cy_VGRegionPool(const Cy_VGRegionPool&) = delete;
    Cy_VGRegionPool& operator=(const Cy_VGRegionPool&) = delete;

    // An empty region with the creation box; throws std::bad_alloc as new
    // does when none is kept and memory runs out.
    Cy_VGRegion* Take();
    // Takes a region made by Take or by new (null is ignored). Never throws:
    // what cannot be kept is freed.
    void Give(Cy_VGRegion* region);
    // A row without spans, with the span storage of a row given back when
    // one is kept.
    Cy_VGScanline TakeRow();
    // A band record the region builder sweeps into, kept between builds.
    Cy_VGScanline& Band() { return band_; }

    size_t KeptRegions() const { return regions_.size(); }
    size_t KeptRows() const { return rows_.size(); }

    static constexpr size_t kMaxRegions = 16;
    static constexpr size_t kMaxRows = 4096;
    static constexpr size_t kMaxSpans = 16384;  // span records over all kept rows

private:
    std::vector<Cy_VGRegion*> regions_;
    std::vector<Cy_VGScanline> rows_;
    size_t keptSpans_ = 0;
    Cy_VGScanline band_;
};

// A copy of every row of a region; the copy's box is the creation value.
std::unique_ptr<Cy_VGRegion> Cy_VGCloneRegion(const Cy_VGRegion& region);

// Builds a region from everything a renderer produces. Bands that continue
// the previous band with equal spans extend it. The box is the bounds of the
// kept rows, (0, 0, 0, 0) when there are none; an empty region is still a
// region. With a pool, the region, its rows and the band swept into come
// from it.
std::unique_ptr<Cy_VGRegion> Cy_VGRegionFromRenderer(Cy_VGRenderer& renderer, Cy_VGRegionPool* pool = nullptr);

// Compares two byte runs: 1 or -1 by the first differing byte (unsigned), 0
// when equal or when length is 0. A null run compares as one whose bytes
// are 0, looking at the other's first byte only.
int Cy_VGCompareBytes(const void* a, const void* b, int length);

// Orders records by their first 32-bit value (a left edge).
bool Cy_VGLessFirst(const void* a, const void* b);
