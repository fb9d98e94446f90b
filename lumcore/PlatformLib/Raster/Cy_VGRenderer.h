// The interface every renderer gives the blend loop: geometry goes in
// (vertices, or the box of a pixel-aligned shape), and coverage comes out
// one band of rows at a time. The loop calls Rewind once, then Sweep until
// it returns false.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_VGScanline.h"
#include "lumcore/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstdint>

class Cy_VGRenderer {
public:
    Cy_VGRenderer() = default;
    virtual ~Cy_VGRenderer() = default;
    Cy_VGRenderer(const Cy_VGRenderer&) = delete;
    Cy_VGRenderer& operator=(const Cy_VGRenderer&) = delete;

    // One vertex of a path with its command; shapes with a box ignore it.
    virtual void AddVertex(double x, double y, uint32_t command) {}
    // Prepares the first row; false when nothing will be produced.
    virtual bool Rewind() = 0;
    // Empties out and fills it with the next non-empty band; false when no
    // band is left.
    virtual bool Sweep(Cy_VGScanline& out) = 0;

    Cy_VGRect deviceBox{0, 0, 16384, 16384};
    const Cy_VGRegion* clipRegion = nullptr;  // the current clip region; not owned
    Cy_VGRect clipBox{0, 0, 16384, 16384};

protected:
    // The region applies only while it has rows.
    bool HasRegion() const { return clipRegion && !clipRegion->noRows; }
};
