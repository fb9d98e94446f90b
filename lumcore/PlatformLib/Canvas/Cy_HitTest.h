// Cy_HitTest: a hit region. A rectangle, rounded rectangle or polygon
// (filled, or as a 2-pixel outline) is rasterised by the engine's own
// anti-aliased rasteriser into a region of bands and spans, which then
// answers whether a point or a rectangle falls into it. Any covered pixel
// counts as inside, however faint. Regions combine by copy, intersection,
// union and difference; they are never shared.
//
// States: empty (no region; every test answers 0) → set by a Set
// operation → replaced by each further Set, Copy, Intersect, Union or
// Difference. Operations whose other side has no region change nothing.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGenerators.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGScanline.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGStroker.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstdint>
#include <memory>

class Cy_PainterPath;

class Cy_HitTest {
public:
    Cy_HitTest();
    ~Cy_HitTest();
    Cy_HitTest(const Cy_HitTest&) = delete;
    Cy_HitTest& operator=(const Cy_HitTest&) = delete;

    // fill set: the rectangle's area; 0: its frame of width 2 with rounded
    // outer corners. Reversed edges are put in order first.
    void SetRect(const Cy_Rect& rect, int fill);
    // All four corners with radii (rx, ry); fill as for SetRect.
    void SetRoundRect(const Cy_Rect& rect, int rx, int ry, int fill);
    // The path's points in order, whatever their kind. fill set: the filled
    // polygon; 0: its outline, closed when close is set. Fewer than three
    // points keep the region as it was.
    void SetPolygon(const Cy_PainterPath& path, int close, int fill);

    int HitTest(int x, int y) const;
    int HitTest(const Cy_Point& point) const { return HitTest(point.x, point.y); }
    // 1 when the rectangle meets the region; its right edge counts as
    // inside, its bottom edge does not.
    int HitTest(const Cy_Rect& rect) const;

    void Copy(Cy_HitTest* other);
    void Intersect(Cy_HitTest* other);
    void Union(Cy_HitTest* other);
    void Difference(Cy_HitTest* other);

    const Cy_VGRegion* Region() const { return region_.get(); }

private:
    // Empties the rasteriser for a new shape.
    void Begin();
    // Turns what the rasteriser holds into the new region.
    void Finish();

    std::unique_ptr<Cy_VGRegion> region_;
    Cy_VGTransform transform_;  // identity; polygon points pass through it
    Cy_VGPathRenderer rasterizer_;
    Cy_VGStroker stroker_;
    Cy_VGRectangle rect_;
    Cy_VGFrame frame_;
    Cy_VGRoundedRect roundRect_;
    Cy_VGRoundedFrame roundFrame_;
    int32_t polygonState_ = 0;  // 0 none, 1 started, 2 open contour, 3 closed
};
