// The interface every renderer gives the blend loop: geometry goes in
// (vertices, or the box of a pixel-aligned shape), and coverage comes out
// one band of rows at a time. The loop calls Rewind once, then Sweep until
// it returns false.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGScanline.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstdint>

// One row of a corner table: the first covered column as an offset from the
// box's edge, and the coverage bytes of the columns from there inwards.
struct Cy_VGCornerRow {
    int32_t offset;
    int32_t count;
    const uint8_t* bytes;
};

// The rows of the top band of a top-left corner, from the box's top row
// down; the other corners read them mirrored.
struct Cy_VGCornerTable {
    int32_t rowCount;
    const Cy_VGCornerRow* rows;
};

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

    // Stores the shape's box (normalised), the border width or horizontal
    // step, the corner table and the corner size: the radius, at most half
    // the box's width (or height), computed from the arguments as given.
    void SetBox(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                const Cy_VGCornerTable* table, int32_t radius);

    Cy_VGRect deviceBox{0, 0, 16384, 16384};
    const Cy_VGRegion* clipRegion = nullptr;  // the current clip region; not owned
    Cy_VGRect clipBox{0, 0, 16384, 16384};

    int32_t regionRow = 0;   // clip-region row in use while sweeping
    int32_t currentRow = 0;  // next row (or first row of the next band)
    Cy_VGRect box;           // shapes with a box: left <= right, top <= bottom
    int32_t width = 0;       // border width; the dot grid's horizontal step
    int32_t secondValue = 0; // the dot grid's vertical step
    const Cy_VGCornerTable* table = nullptr;
    int32_t cornerWidth = 0;
    int32_t cornerHeight = 0;

protected:
    // The region applies only while it has rows.
    bool HasRegion() const { return clipRegion && !clipRegion->noRows; }
};
