// A coverage region: an anti-aliased area held as scan-line bands, used as
// the painter's coverage clip and to build clip areas and shadow masks.
//
// Invariants of a region with bands:
//   1. bands are in increasing row order and do not overlap;
//   2. rows in gaps between bands and outside all bands are outside;
//   3. a pixel outside every span of its row's band is outside;
//   4. covers are 1..255, 255 fully inside.
// A region with the plain-rectangle flag set holds no bands and is exactly
// its bounding box. The record and its band array are blocks of the memory
// pool; bands and spans come from their pools.
#pragma once

#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"

#include <cstdint>

namespace lumrt {

// The part of an 8-bit mask image a region is written into: the raw image
// lives above the bands and hands itself over as this view.
struct Cy_VGMaskView {
    int32_t kind;  // 1: one byte per pixel; no other kind takes a region
    int32_t width;
    int32_t height;
    int32_t stride;  // bytes from one row to the next
    uint8_t* pixels;
};

struct Cy_VGRegion {
    static constexpr int32_t kDeviceSize = 16384;
    static constexpr int32_t kBandGrowth = 128;

    int32_t x1, y1, x2, y2;  // bounding box, x2 and y2 exclusive
    int32_t plainRect;       // 1: exactly the box, no bands
    Cy_VGScanlineBand** bands;
    int32_t capacity;
    int32_t count;

    // A new region on the memory pool: the whole device area as a plain
    // rectangle. Null only when memory ran out.
    static Cy_VGRegion* Create();
    // Releases every band and then the record; null is ignored.
    static void Destroy(Cy_VGRegion* region);
    // A new region (the caller's) holding the union of a and b, its box
    // that of its bands (0, 0, 0, 0 with none).
    static Cy_VGRegion* Union(const Cy_VGRegion& a, const Cy_VGRegion& b);

    void Reset();
    // Gives every band back to its pool and frees the band array.
    void ReleaseBands();
    // Takes over a band from s_BandPool: one without spans goes back, one
    // that continues the last band with the same spans lengthens it (and
    // goes back), any other is appended.
    void AddBand(Cy_VGScanlineBand* band);
    // Sets the box from the bands: first top to last bottom, leftmost first
    // span to rightmost last span; (0, 0, 0, 0) with no bands.
    void ComputeBounds();

    // Writes the region's covers into an 8-bit mask, everything else 0.
    // False, and the image untouched, when there is no image, no pixels or
    // the kind is not 1. Rows and columns outside the image are clipped on
    // all four sides.
    bool ToMask(const Cy_VGMaskView* image) const;
};

}  // namespace lumrt
