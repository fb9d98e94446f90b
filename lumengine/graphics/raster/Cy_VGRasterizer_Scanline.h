// The general anti-aliased rasteriser: it takes the outline of any shape
// as a vertex stream, clips it to the painter's clip box, accumulates the
// exact area coverage in one-pixel cells at 1/256-pixel precision and
// sweeps the sorted cells into one-row bands. Every shape the dedicated
// rasterisers cannot draw comes through here, and so do the outlines the
// painter turns into coverage regions.
//
// Outline coordinates are 24.8 fixed point in 32 bits. Vertices are
// device-space doubles (after the painter's transform); a coordinate
// beyond +-kVGCoordLimit is brought inside by cutting the edge where it
// crosses the limit, which changes nothing visible because the clip box
// lies well inside it. A vertex that is not a finite number spoils the
// whole shape: nothing of it is drawn.
#pragma once

#include "lumengine/graphics/raster/Cy_VGOutlineCells.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRasterizer_Scanline : public Cy_VGRasterizer
{
public:
    static constexpr int32_t kFillNonZero = 0;
    static constexpr int32_t kFillEvenOdd = 1;
    // The clip box is held within +-2^21 pixels (2^29 subpixels), so no two
    // clipped coordinates are further apart than 32 bits allow.
    static constexpr int32_t kClipLimit = 1 << 21;

    Cy_VGRasterizer_Scanline(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform);
    ~Cy_VGRasterizer_Scanline() = default;
    Cy_VGRasterizer_Scanline(const Cy_VGRasterizer_Scanline&) = delete;
    Cy_VGRasterizer_Scanline& operator=(const Cy_VGRasterizer_Scanline&) = delete;

    // Empties the outline and takes the painter's clip box as it is now;
    // the painter calls it before feeding each new shape.
    void Reset();
    // Move-to (1) starts a polygon (after a sweep, a new shape); 2..14 are
    // line ends; end-poly with the close flag draws the closing edge. An
    // open polygon is never closed for it.
    void PushVertex(double x, double y, uint32_t cmd) override;
    // Subpixel coordinates, already in device space: the last point only,
    // and a clipped line from it.
    void MoveToFixed(int32_t x, int32_t y);
    void LineToFixed(int32_t x, int32_t y);

    // Sorts the cells; false when there are none, and for an outline that
    // stays within one pixel column or one pixel row.
    bool PrepareScan() override;
    // One row a band; rows without coverage are skipped.
    bool NextBand(Cy_VGScanlineBand& band) override;

    // kFillEvenOdd (the initial rule) or kFillNonZero.
    int32_t fillRule = kFillEvenOdd;

    const Cy_VGOutlineCells& Cells() const { return m_cells; }

private:
    enum Status : int32_t { kNothing = 0, kMoved = 1, kLined = 2, kClosed = 3 };

    int32_t ClipFlags(int32_t x, int32_t y) const;
    // The clipper: segments outside the box horizontally become segments on its
    // edge (they keep their winding, add no area); above or below it they go.
    void ClipLine(int32_t x2, int32_t y2);
    void ClipInY(int64_t xa, int64_t ya, int64_t xb, int64_t yb, int32_t fa, int32_t fb);
    // A line in device pixels from the last point, cut at the coordinate
    // limit when an end lies beyond it.
    void LineToDevice(double x, double y);
    void LineBeyondLimit(double x, double y);
    bool MapVertex(double& x, double& y);
    uint8_t Coverage(int64_t area) const;
    // Sweeps the current row into band through out (its Cell and Run) and
    // moves to the next row; true when the row gave spans.
    template <class Out>
    bool SweepRow(Cy_VGScanlineBand& band, Out& out);

    Cy_VGOutlineCells m_cells;
    int32_t m_clipX1 = 0, m_clipY1 = 0, m_clipX2 = 0, m_clipY2 = 0;  // subpixels
    int32_t m_clipRight = 0;                                         // pixels
    int32_t m_startX = 0, m_startY = 0;
    int32_t m_lastX = 0, m_lastY = 0, m_lastFlags = 0;
    // The same two points in device pixels, for edges that reach past the
    // coordinate limit.
    double m_startDX = 0, m_startDY = 0, m_lastDX = 0, m_lastDY = 0;
    int32_t m_status = kNothing;
    bool m_refused = false;
};

}  // namespace lumrt
