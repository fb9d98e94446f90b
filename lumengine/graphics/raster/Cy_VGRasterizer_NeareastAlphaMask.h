// The nearest-pixel alpha-mask rasteriser, which can leave out an
// exclusion rectangle: the painter draws a shadow mask around its own box
// without covering the box. Every device pixel of the mask's box takes the
// mask pixel its inverse-mapped point falls in.
//
// The exclusion is cut to the mask's device box and applied, in the rows it
// spans, only where it reaches a side of that box:
//
//   mode  reaches          sampled in the exclusion's rows
//   0     neither side     everything (the exclusion is not applied)
//   1     the right side   from the box's left up to the exclusion
//   2     the left side    from the exclusion's right to the box's right
//   3     both sides       nothing: the sweep steps over those rows with one
//                          empty band, at the exclusion's last row
//
// One row a band, as the bilinear rasteriser; only the clip box clips.
#pragma once

#include "lumengine/graphics/raster/Cy_VGMaskSampler.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRasterizer_NeareastAlphaMask : public Cy_VGRasterizer
{
public:
    Cy_VGRasterizer_NeareastAlphaMask(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer(painter, transform)
    {
    }

    // The mask's top-left corner lies at (x, y) in user space under the
    // painter's transform; exclusion is in user space too (inverted
    // coordinates are swapped). mask holds width x height bytes in rows
    // (width + 3) & ~3 apart, borrowed until the sweep ends. Null data, or
    // a mask that cannot be placed, draws nothing.
    void SetMaskExcluding(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_Rect& exclusion,
                          const uint8_t* mask);

    bool PrepareScan() override;
    bool NextBand(Cy_VGScanlineBand& band) override;

    const Cy_Rect& DeviceRect() const { return m_sampler.Device(); }
    // The exclusion in device pixels, inside the device box; all zeros
    // when it misses the mask.
    const Cy_Rect& ExclusionRect() const { return m_exclusion; }
    int32_t ExclusionMode() const { return m_mode; }

private:
    void PlaceExclusion(const Cy_Rect& exclusion);

    Cy_VGMaskSampler m_sampler;
    Cy_Rect m_exclusion{};
    int32_t m_mode = 0;
};

}  // namespace lumrt
