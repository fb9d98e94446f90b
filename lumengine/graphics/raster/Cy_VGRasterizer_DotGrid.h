// Single-pixel dots on a regular grid inside a rectangle (a form's design
// grid, dotted fills): dots at x1 + k sx and y1 + j sy for k, j >= 1, so
// none lies on the rectangle's left or top edge. One band per grid row.
#pragma once

#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRasterizer_DotGrid : public Cy_VGRasterizer
{
public:
    Cy_VGRasterizer_DotGrid(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer(painter, transform)
    {
    }

    // Steps below 1 would never move on: such a grid has no dots (false).
    bool SetDotGrid(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stepX, int32_t stepY);

    bool PrepareScan() override;
    bool NextBand(Cy_VGScanlineBand& band) override;

private:
    int32_t m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int32_t m_stepX = 1, m_stepY = 1;
};

}  // namespace lumrt
