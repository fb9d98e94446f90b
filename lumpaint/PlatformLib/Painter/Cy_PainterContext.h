// Cy_PainterContext: the rasteriser context a painter draws through. The
// context itself (Cy_VGRasterizer) owns the target, the device and pass
// rectangles, the clip box, the clip region with its stack, the current
// matrix with its stack, the paint-permit region and the fill loop; this
// class adds what the painter keeps on top of it: the clip stack with the
// clip regions it builds, and the approximation scale of a pass. Every
// place where the painter reaches the rasteriser goes through this class,
// so the painter does not depend on how regions are built or spans are
// blended.
//
// The clip in force is one of three kinds:
//   1. box: no clip region, only the clip box (the pass rectangle or what
//      SetClipRectangle gave);
//   2. rectangle: a rectangular clip region, held as its box alone. A
//      rectangle clipped under the identity or a whole-pixel translation
//      while no region is in force stays one; drawing under it is drawing
//      under the box, pixel for pixel what the region would give;
//   3. region: a clip region built through the band sources, owned here
//      or borrowed from the saved entry below it.
// PushClip saves the clip as it is and the current clip borrows it, so
// saving copies nothing; PopClip frees what the pair built and brings the
// saved clip back. Regions go back to the rasteriser's region pool.
//
// The master alpha is the rasteriser's process-wide opacity byte
// (Cy_VGOpacity, 255 at start) that the painter's opacity groups set; the
// fill loop applies it to every band.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGScanline.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_VGColorSource;

uint8_t CyGetMasterAlpha();
void CySetMasterAlpha(uint8_t alpha);

class Cy_PainterContext : public Cy_VGRasterizer {
public:
    Cy_PainterContext();
    // Frees the clip regions the painter left open.
    ~Cy_PainterContext();
    Cy_PainterContext(const Cy_PainterContext&) = delete;
    Cy_PainterContext& operator=(const Cy_PainterContext&) = delete;

    // Binds the target surface and selects its span routines.
    void BindSurface(uint32_t* pixels, int32_t width, int32_t height, bool keepAlpha);
    // Binds no pixels but a bound of width × height: clip regions are then
    // built over that area (an 8-bit mask's) while nothing can be drawn.
    void BindRegionArea(int32_t width, int32_t height);
    // Readies a paint pass over the bound surface: bound and clip box become
    // the surface's bounds in the context and in every renderer, the permit
    // region is emptied, the approximation scale is recomputed and the pass
    // rectangle (the base clip box) becomes rect cut to the bounds.
    void PreparePass(const Cy_VGRect& rect);
    // Drops the current clip region (the saved ones stay) and clips by rect
    // cut to the bound alone.
    void SetClipRectangle(const Cy_VGRect& rect);

    // Clip regions. The new shape is swept through the renderers, which
    // still clip by the region in force, so it becomes the intersection.
    // False when the region could not be built (nothing changes then).
    [[nodiscard]] bool ClipToRect(const Cy_VGRect& rect);
    // corners: bit 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right;
    // rx and ry already fit the rectangle and are positive.
    [[nodiscard]] bool ClipToRoundRect(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t corners);
    // The polygon through the points, even-odd; nothing changes for fewer
    // than three points.
    [[nodiscard]] bool ClipToPolygon(const Cy_PointF* points, int32_t count);
    void PushClip();
    void PopClip();

    // Saves the current matrix on the context's stack and restores it; an
    // empty stack leaves the matrix as it is. Every canvas of a paint saves
    // and restores a few times, so both are a copy of the matrix and no
    // call. Out of memory the matrix is simply not saved.
    void PushMatrix() { (void)matrixStack.Add(matrix); }
    void PopMatrix()
    {
        const int n = matrixStack.GetCount();
        if (n == 0)
            return;
        matrix = matrixStack.ElementAt(n - 1);
        matrixStack.RemoveAt(n - 1, 1);
    }

    // Draws a renderer's coverage with one colour word (0xAARRGGBB) or a
    // colour source through the context's fill loop, which applies the
    // master alpha. The renderer must have been given the context's clip by
    // ConfigureRenderer.
    void Render(Cy_VGRenderer& renderer, uint32_t colour);
    void Render(Cy_VGRenderer& renderer, Cy_VGColorSource& source);
    void ConfigureRenderer(Cy_VGRenderer& renderer) const;
    // An axis-aligned rectangle in device pixels, for callers that fill
    // whole-pixel boxes (and the painter's own tests).
    void FillRect(const Cy_VGRect& rect, uint32_t colour);
    using Cy_VGRasterizer::FillRect;
    // The rectangle through the current matrix filled from a colour source:
    // pixel-aligned while the matrix is the identity or a whole-pixel
    // translation, else its outline through the path renderer. Nothing for
    // an empty rectangle.
    void FillRect(const Cy_VGRect& rect, Cy_VGColorSource& source);

    // The clip region in force, null under a clip box alone. A rectangle
    // held as its box is built into a region first.
    const Cy_VGRegion* CurrentClipRegion();
    // The clip regions saved by PushClip and not yet popped.
    size_t ClipDepth() const { return clipDepth_; }

    double approximationScale = 1.0;

    // The context's own band sources under the names the drawing code uses.
    Cy_VGPathRenderer& pathRenderer = cellRasterizer;
    Cy_VGRectRenderer& rectRenderer = rectSource;
    Cy_VGDashFrameRenderer& dashFrameRenderer = frameSource;
    Cy_VGDotGridRenderer& dotGridRenderer = dotGridSource;

private:
    enum class ClipKind : uint8_t { kBox, kRectangle, kRegion };
    struct SavedClip {
        const Cy_VGRegion* region;  // kRegion only
        Cy_VGRect rect;             // kRectangle only
        ClipKind kind;
        bool owned;                 // the entry frees the region
    };

    bool AdoptClipRegion(std::unique_ptr<Cy_VGRegion> region);
    // More slots for saved clips; false when there is no memory for them.
    [[gnu::noinline]] bool GrowClipStack();
    // Frees the current region when it is the context's own (not borrowed)
    // and leaves no region in force.
    void ReleaseClipRegion();
    // The rectangle kind's clip box given to the renderers again after the
    // bound or the clip box changed.
    void ApplyClipRectangle();

    ClipKind clipKind_ = ClipKind::kBox;
    bool clipOwned_ = false;
    Cy_VGRect clipRect_{0, 0, 0, 0};
    std::vector<SavedClip> clipStack_;  // slots; the first clipDepth_ are saved clips
    size_t clipDepth_ = 0;
    int32_t unsavedClips_ = 0;  // pushes that found no memory for their entry
};
