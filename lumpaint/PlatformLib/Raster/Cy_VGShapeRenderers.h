// The renderers of axis-aligned, whole-pixel shapes: rectangles (with an
// optional hole), frames, rounded rectangles and frames, dashed frames, dot
// grids and stored regions. They emit whole bands of rows at once at full
// coverage; only rounded-corner rows (coverage from the corner tables),
// dashed side rows and dot rows come one row at a time. Every span is cut to
// the clip box's columns, or intersected with the clip region's row.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGRenderer.h"

#include <cstdint>

// Shared band loop of the box shapes: the current row moves down band by
// band; each band ends at the clip box's bottom, the box's bottom and the
// clip region row's end; bands that yield no span are passed over.
class Cy_VGBandRenderer : public Cy_VGRenderer {
public:
    bool Rewind() override;
    bool Sweep(Cy_VGScanline& out) override;

protected:
    // Adds the spans of the band starting at the current row and returns
    // its end (at most limit).
    virtual int32_t Band(Cy_VGScanline& out, int32_t limit) = 0;

    void Run(Cy_VGScanline& out, int32_t x0, int32_t x1, int32_t c = 255);
    void Bytes(Cy_VGScanline& out, int32_t x0, int32_t x1, const uint8_t* bytes, bool reversed);
    // One row of a rounded corner from table row index; the middle span only
    // when asked.
    void CornerRow(Cy_VGScanline& out, int32_t index, bool middle);

    const Cy_VGScanline* regionLine_ = nullptr;  // clip region row of the band
    int32_t regionSpan_ = 0;
};

class Cy_VGRectRenderer : public Cy_VGBandRenderer {
public:
    void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Clamps the rectangle into the box. Modes: 1 it spans the box's width
    // (nothing beside it), 2 only the left part remains, 3 only the right
    // part, 4 both parts; 0 no exclusion (also for an empty one).
    void SetExcludedRect(const Cy_VGRect& rect);

    Cy_VGRect excluded;
    int32_t exclusionMode = 0;

protected:
    int32_t Band(Cy_VGScanline& out, int32_t limit) override;
};

class Cy_VGFrameRenderer : public Cy_VGBandRenderer {
protected:
    int32_t Band(Cy_VGScanline& out, int32_t limit) override;
};

class Cy_VGRoundRectRenderer : public Cy_VGBandRenderer {
protected:
    int32_t Band(Cy_VGScanline& out, int32_t limit) override;
};

class Cy_VGRoundFrameRenderer : public Cy_VGBandRenderer {
protected:
    int32_t Band(Cy_VGScanline& out, int32_t limit) override;
};

// A dash pattern: entries with an even index are dashes, odd ones gaps;
// the pattern repeats with the given period (the sum of the lengths).
struct Cy_VGDashPattern {
    static constexpr int kMaxEntries = 32;
    int32_t count = 0;
    int32_t start = 0;
    int32_t period = 0;
    int32_t lengths[kMaxEntries] = {};
};

class Cy_VGDashFrameRenderer : public Cy_VGBandRenderer {
public:
    // Takes the pattern (not owned) and sets the four start offsets from its
    // start and period and the box so the pattern runs on clockwise round
    // the corners.
    void SetPattern(const Cy_VGDashPattern* pattern);
    bool Rewind() override;

    // A pattern with entries, none negative, and a positive period.
    static bool PatternUsable(const Cy_VGDashPattern* pattern);
    // The start offsets of the top, right, bottom and left sides of a frame
    // of the box and width; false (starts untouched) for an unusable
    // pattern. The dashed-frame generator shares them, so both roads dash
    // alike.
    static bool SideStarts(const Cy_VGDashPattern* pattern, const Cy_VGRect& box, int32_t width, int32_t starts[4]);

    int32_t topStart = 0, rightStart = 0, leftStart = 0, bottomStart = 0;

protected:
    int32_t Band(Cy_VGScanline& out, int32_t limit) override;

private:
    bool Usable() const { return PatternUsable(pattern_); }
    int32_t Forward(int32_t offset) const;
    int32_t Backward(int32_t offset) const;
    void StepSides();

    const Cy_VGDashPattern* pattern_ = nullptr;
    int32_t rightEntry_ = 0, rightLeft_ = 0;
    int32_t leftEntry_ = 0, leftLeft_ = 0;
    int32_t sideRow_ = 0;  // the side row the two counts stand at
};

class Cy_VGDotGridRenderer : public Cy_VGRenderer {
public:
    bool Rewind() override;
    bool Sweep(Cy_VGScanline& out) override;
};

class Cy_VGRegionRenderer : public Cy_VGRenderer {
public:
    const Cy_VGRegion* region = nullptr;  // the region drawn; not owned

    bool Rewind() override;
    bool Sweep(Cy_VGScanline& out) override;

private:
    int32_t drawnRow_ = 0;
};
