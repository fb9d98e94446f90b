// The rectangle rasterisers: a whole-pixel fill (one band, one span), a
// whole-pixel frame of square corners (at most three bands) and a fill
// with fractional edges whose border pixels take partial cover (a top
// row, one band of middle rows and a bottom row).
#pragma once

#include "lumengine/graphics/raster/Cy_VGRasterizer_CMap.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRasterizer_FillRect : public Cy_VGRasterizer_SimpleFill
{
public:
    Cy_VGRasterizer_FillRect(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer_SimpleFill(painter, transform)
    {
    }
    bool NextBand(Cy_VGScanlineBand& band) override;
};

class Cy_VGRasterizer_SimpleRect : public Cy_VGRasterizer_SimpleStroke
{
public:
    Cy_VGRasterizer_SimpleRect(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer_SimpleStroke(painter, transform)
    {
    }
    bool NextBand(Cy_VGScanlineBand& band) override;
};

class Cy_VGRasterizer_FillRect_Float : public Cy_VGRasterizer
{
public:
    Cy_VGRasterizer_FillRect_Float(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer(painter, transform)
    {
    }

    // The covering whole-pixel rectangle and the share of its outermost
    // columns and rows the real one covers. Coordinates past the 24.8
    // range are clamped to it; a NaN or infinite one is refused (false,
    // nothing to draw).
    bool SetRectF(double x1, double y1, double x2, double y2);

    bool PrepareScan() override;
    bool NextBand(Cy_VGScanlineBand& band) override;

private:
    int32_t m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    uint8_t m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
};

}  // namespace lumrt
