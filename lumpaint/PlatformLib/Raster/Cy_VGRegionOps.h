// Set operations on anti-aliased regions: intersection, union and
// difference of two regions, band by band and column by column, and drawing
// a region into an 8-bit mask. Each operation answers a new region and
// leaves its inputs alone; results keep the creation box (0, 0, 16384,
// 16384) and merge adjacent bands with equal spans.
//
// Coverage per column, for covers A of the first and B of the second region:
//   intersection  A × (B + 1) >> 8
//   union         A + B − ((A × B + 255) >> 8), or the one present
//   difference    A × (256 − B) >> 8, or A where B is absent
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGScanline.h"

#include <memory>

class Cy_CanvasOwnBitmap;

struct Cy_VGRegionOps {
    static std::unique_ptr<Cy_VGRegion> Intersect(const Cy_VGRegion& a, const Cy_VGRegion& b);
    static std::unique_ptr<Cy_VGRegion> Unite(const Cy_VGRegion& a, const Cy_VGRegion& b);
    static std::unique_ptr<Cy_VGRegion> Subtract(const Cy_VGRegion& a, const Cy_VGRegion& b);

    // The spans of two bands combined column by column, appended to out.
    static void UniteSpans(const Cy_VGScanline& a, const Cy_VGScanline& b, Cy_VGScanline& out);
    static void SubtractSpans(const Cy_VGScanline& a, const Cy_VGScanline& b, Cy_VGScanline& out);

    // Clears the mask and writes every covered pixel's cover into it. False
    // for a missing bitmap, one that is not 8-bit or has no pixels. Rows and
    // columns outside the mask are left out, and each row is cleared by its
    // own row length.
    static bool RenderToMask(const Cy_VGRegion& region, Cy_CanvasOwnBitmap* bitmap);
};
