// The rasteriser contract: a rasteriser turns one shape into coverage, a
// sweep of scan-line bands in increasing row order, each band a run of
// rows sharing one list of spans. It never sees a colour; it only decides
// which pixels are touched and by how much (cover 1..255).
//
// One drawing call is always: a class-specific set-up, PrepareScan, then
// NextBand until it answers false, with one band record for the whole
// sweep. PrepareScan may be called again to sweep the same shape again.
// Rasterisers consume vertices and never produce them: Generate keeps the
// empty body of Cy_VGVertexContainer, and so does PushVertex for every
// class that takes its shape from its set-up call.
#pragma once

#include "lumengine/graphics/bands/Cy_VGRegion.h"
#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/geometry/Cy_VGTransform.h"
#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"

#include <cstdint>

namespace lumrt {

// The painter's state that every rasteriser reads: its clip box and its
// coverage clip region. The painter owns both (it holds this record as a
// member or base) and rasterisers keep its address, so a change the
// painter makes is seen by the next sweep.
struct Cy_VGPainterClip {
    // x2 and y2 exclusive; the default is the whole device area.
    Cy_Rect box{0, 0, Cy_VGRegion::kDeviceSize, Cy_VGRegion::kDeviceSize};
    // Null when there is none; not owned.
    const Cy_VGRegion* region = nullptr;
};

// A shape's whole coverage as cover bytes laid 1:1 on device pixels:
// row y of box starts at covers + (y - box.top) * stride and holds the
// covers of columns box.left .. box.right - 1. The box is already cut to
// the clip box and may be empty.
struct Cy_VGCoverGrid {
    Cy_Rect box{};
    const uint8_t* covers = nullptr;
    int32_t stride = 0;
};

class Cy_VGRasterizer : public Cy_VGVertexContainer
{
public:
    // Starts a sweep: places the current row on the first row that can
    // carry coverage and resets the region cursor. True when that row is
    // above the clip box's bottom; true promises nothing more (the sweep
    // may still give no band).
    virtual bool PrepareScan() = 0;
    // Clears band (its spans go back to the span pool, its pointer array
    // stays), fills it with the next run of rows and answers true; false
    // when the sweep is over. Shape classes never answer true with an
    // empty band; the mask classes may.
    virtual bool NextBand(Cy_VGScanlineBand& band) = 0;
    // Sweeps the shape in one step when its set-up left a plain grid of
    // covers (a mask placed on whole pixels): fills grid, leaves the
    // current row where the band sweep would end, and answers true; every
    // band of that sweep would have carried exactly the grid's row, so
    // the renderer may blend the rows as they are. False (the default)
    // when there is no such grid: the sweep goes band by band.
    virtual bool SweepCoverGrid(Cy_VGCoverGrid& grid)
    {
        (void)grid;
        return false;
    }

    int32_t CurrentRow() const { return m_currentRow; }

protected:
    Cy_VGRasterizer(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : m_painter(painter), m_transform(transform)
    {
    }
    Cy_VGRasterizer(const Cy_VGRasterizer&) = default;
    Cy_VGRasterizer& operator=(const Cy_VGRasterizer&) = default;
    ~Cy_VGRasterizer() = default;

    const Cy_Rect& ClipBox() const { return m_painter->box; }
    // The region that clips the sweep: null without one and for a region
    // flagged as a plain rectangle (the clip box alone clips then).
    const Cy_VGRegion* ClipRegion() const;

    // The start of every shape class's PrepareScan: the current row goes to
    // the lower of firstRow and the clip box's top, the region cursor to 0.
    // True when that row is above the clip box's bottom, so a shape wholly
    // above the box starts (and gives no band) and one below does not.
    bool StartSweep(int32_t firstRow);

    // Gives every span of band back to the span pool and empties it,
    // keeping its pointer array for the next fill.
    static void EmptyBand(Cy_VGScanlineBand& band) { band.GiveSpansBack(); }

    // Walks the clip region in step with the rows: skips the region bands
    // that end at or above the current row, moves the current row down to
    // the top of the band found when it lies in a gap, and returns that
    // band. Null when the sweep is over: no region band left, or the row
    // reached limit (the smaller of the clip box's and the shape's bottom).
    // The run produced from the current row must end at the returned
    // band's bottom at the latest. Call only when ClipRegion() is not null.
    const Cy_VGScanlineBand* WalkRegion(int32_t limit);

    // The mask for the run from the current row, as the shape classes'
    // NextBand loops take it: true with mask null when no region clips,
    // true with the region band (WalkRegion) when one does, false when the
    // region has nothing left before limit and the sweep is over.
    bool RegionForRun(int32_t limit, const Cy_VGScanlineBand*& mask)
    {
        mask = ClipRegion() ? WalkRegion(limit) : nullptr;
        return mask || !ClipRegion();
    }

    const Cy_VGPainterClip* m_painter;  // not owned
    const Cy_VGTransform* m_transform;  // the painter's, not owned
    int32_t m_regionCursor = 0;
    int32_t m_currentRow = 0;
};

}  // namespace lumrt
