// Cy_PainterContext: the drawing state a painter keeps per target, over the
// rasteriser's surface, renderers and band loop: the device rectangle, the
// pass rectangle, the clip rectangle, the current clip region with its
// stack of saved regions, the current matrix with its stack, and the
// renderers that every drawing operation configures. Every place where the
// painter reaches the rasteriser goes through this class, so the painter
// does not depend on how regions are built or spans are blended.
//
// The master alpha lives here too: one process-wide byte (255 at start)
// that the painter's opacity groups set. While it is 0 nothing is drawn;
// below 255 each span's coverage c becomes (c * (alpha + 1)) >> 8, a run
// of one coverage keeping at least 1.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumcore/PlatformLib/Raster/Cy_VGScanline.h"
#include "lumcore/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumcore/PlatformLib/Raster/Cy_VGSurface.h"
#include "lumcore/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_VGColorSource;

uint8_t CyGetMasterAlpha();
void CySetMasterAlpha(uint8_t alpha);

class Cy_PainterContext {
public:
    static constexpr Cy_VGRect kFullBox{0, 0, 16384, 16384};

    Cy_PainterContext();
    Cy_PainterContext(const Cy_PainterContext&) = delete;
    Cy_PainterContext& operator=(const Cy_PainterContext&) = delete;

    // Binds the target surface and selects its span routines.
    void BindSurface(uint32_t* pixels, int32_t width, int32_t height, bool keepAlpha);
    // Readies a paint pass over the bound surface: device and clip
    // rectangles become the surface's bounds in the context and in every
    // renderer, the skip region is emptied, the approximation scale is
    // recomputed and the pass rectangle becomes rect cut to the bounds.
    void PreparePass(const Cy_VGRect& rect);
    // Drops the current clip region (the saved ones stay) and clips by rect
    // cut to the device rectangle alone.
    void SetClipRectangle(const Cy_VGRect& rect);

    // Clip regions. The new shape is swept through the renderers, which
    // still clip by the region in force, so it becomes the intersection.
    // False when the region could not be built (nothing changes then).
    bool ClipToRect(const Cy_VGRect& rect);
    // corners: bit 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right;
    // rx and ry already fit the rectangle and are positive.
    bool ClipToRoundRect(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t corners);
    void PushClip();
    void PopClip();

    void PushMatrix();
    void PopMatrix();
    // Composes matrix in front of the current one: points are mapped by
    // matrix first.
    void ApplyMatrix(const Cy_VGTransform& matrix);

    // Draws a renderer's coverage with one colour word (0xAARRGGBB) or a
    // colour source, scaled by the master alpha. The renderer must have
    // been given the context's clip by ConfigureRenderer.
    void Render(Cy_VGRenderer& renderer, uint32_t colour);
    void Render(Cy_VGRenderer& renderer, Cy_VGColorSource& source);
    void ConfigureRenderer(Cy_VGRenderer& renderer) const;
    // An axis-aligned rectangle in device pixels, for callers that fill
    // whole-pixel boxes (and the painter's own tests).
    void FillRect(const Cy_VGRect& rect, uint32_t colour);

    Cy_VGSurface surface;
    Cy_VGRect deviceRect = kFullBox;
    Cy_VGRect passRect = kFullBox;
    Cy_VGRect clipRect = kFullBox;
    std::unique_ptr<Cy_VGRegion> clipRegion;
    std::vector<std::unique_ptr<Cy_VGRegion>> clipStack;
    // Filled by components to restrict drawing; a pass empties it.
    Cy_VGRegion skipRegion;
    Cy_VGTransform matrix;
    std::vector<Cy_VGTransform> matrixStack;
    double approximationScale = 1.0;

    Cy_VGPathRenderer pathRenderer;
    Cy_VGRectRenderer rectRenderer;
    Cy_VGFrameRenderer frameRenderer;
    Cy_VGRoundRectRenderer roundRectRenderer;
    Cy_VGRoundFrameRenderer roundFrameRenderers[2];
    Cy_VGDashFrameRenderer dashFrameRenderer;
    Cy_VGDotGridRenderer dotGridRenderer;
    Cy_VGRegionRenderer regionRenderer;

private:
    template <typename Each>
    void ForEachRenderer(Each each);
    bool AdoptClipRegion(std::unique_ptr<Cy_VGRegion> region);
    void AddRectPath(const Cy_VGRect& rect);
};
