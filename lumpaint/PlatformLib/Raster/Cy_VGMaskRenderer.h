// The coverage mask renderer: a block of 8-bit coverage bytes (glyphs,
// shadows, glows) placed in device space and seen through the context's
// matrix. With the identity or a whole-pixel translation the mask's rows
// are copied through the rectangle renderer's spans; with any other matrix
// the mask's mapped outline is scan-converted by the path renderer and each
// covered pixel samples the mask bilinearly through the inverse matrix.
// An excluded rectangle leaves a hole in the drawn mask.
//
// Protocol: SetMask, then Rewind, then Sweep until it returns false. The
// mask bytes stay the caller's and must outlive the last Sweep. Rows are
// produced one at a time; the underlying renderer's band is kept in a
// private row that lives as long as the renderer.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_VGMaskRenderer : public Cy_VGRenderer {
public:
    // The context's matrix and the two renderers the mask is drawn through;
    // none is owned.
    Cy_VGMaskRenderer(const Cy_VGTransform* matrix, Cy_VGRectRenderer* rectRenderer,
                      Cy_VGPathRenderer* pathRenderer);

    // Places the mask (width × height bytes, rows (width + 3) & ~3 bytes
    // apart) with its top-left pixel at (x, y) before the matrix.
    void SetMask(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_VGRect* excluded,
                 const uint8_t* mask);

    bool Rewind() override;
    bool Sweep(Cy_VGScanline& out) override;

    // The bilinear sample at a 16.16 mask position whose integer values fall
    // on texel centres; -1 where the position lies more than one texel
    // outside the mask.
    int32_t Sample(int64_t sx, int64_t sy) const;

    const Cy_VGTransform* matrix;
    Cy_VGRectRenderer* rectRenderer;
    Cy_VGPathRenderer* pathRenderer;
    Cy_VGTransform inverse;
    int32_t stride = 0;
    const uint8_t* mask = nullptr;
    Cy_VGRect maskBox;
    Cy_VGRect shapeBox;

private:
    bool CopyMode() const { return mode_ <= Cy_VGTransform::kTranslate; }
    void CopyRow(Cy_VGScanline& out, int32_t y);
    void SampleRow(Cy_VGScanline& out, int32_t y);
    // Mask position of the centre of device pixel (x, y), in 16.16.
    void Position(int32_t x, int32_t y, int64_t& sx, int64_t& sy) const;

    int32_t mode_ = Cy_VGTransform::kIdentity;
    int32_t maskWidth_ = 0;
    int32_t maskHeight_ = 0;
    std::vector<int64_t> gridX_, gridY_;  // exact positions at grid columns (perspective)
    std::unique_ptr<Cy_VGScanline> row_;
};
