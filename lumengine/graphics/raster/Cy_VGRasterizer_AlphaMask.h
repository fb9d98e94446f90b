// The bilinear alpha-mask rasteriser: glyph runs, prepared masks and
// shadows drawn through the render core like any shape. Every device pixel
// of the mask's box is mapped back into the mask through the inverse of
// the painter's transform and sampled between the four mask pixels around
// that point; whole-pixel placements copy mask rows as they are.
//
// One row a band: NextBand answers each row of the mask's box in turn, an
// empty band where the row samples nothing. Only the clip box clips a mask;
// the painter's coverage region does not reach it.
#pragma once

#include "lumengine/graphics/raster/Cy_VGMaskSampler.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <cstdint>

namespace lumrt {

class Cy_VGRasterizer_AlphaMask : public Cy_VGRasterizer
{
public:
    Cy_VGRasterizer_AlphaMask(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer(painter, transform)
    {
    }

    // The mask's top-left corner lies at (x + dx, y + dy) in user space and
    // the painter's transform moves, scales, turns or tilts it. mask holds
    // width x height bytes in rows (width + 3) & ~3 apart; it is borrowed
    // until the sweep ends. Null data, or a mask or transform that cannot
    // be placed (see Cy_VGMaskSampler::Place), draws nothing.
    void SetMask(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t width, int32_t height, const uint8_t* mask);
    // For masks already rendered at device size (glyphs): under a
    // translation or a uniform scale the anchor (x, y) is mapped and
    // rounded to a whole pixel, the offset is added unscaled, and the mask
    // is copied 1:1 from there. Other transforms place it as SetMask does.
    void SetMaskSnapped(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t width, int32_t height,
                        const uint8_t* mask);

    bool PrepareScan() override;
    bool NextBand(Cy_VGScanlineBand& band) override;
    // Whole-pixel placements (identity, whole-pixel translations and every
    // snapped mask) hand their rows over as they are.
    bool SweepCoverGrid(Cy_VGCoverGrid& grid) override;

    bool IsSnapped() const { return m_snapped != 0; }
    // The device pixels the mask can touch, right and bottom exclusive.
    const Cy_Rect& DeviceRect() const { return m_sampler.Device(); }

private:
    Cy_VGMaskSampler m_sampler;
    uint8_t m_snapped = 0;
};

}  // namespace lumrt
