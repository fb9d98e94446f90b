// The rasteriser context under every painter: its target and span routines,
// bound and clip boxes, current matrix and matrix stack, clip region and the
// paint-permit region, one instance of each band source, and the fill loop
// through which every drawing ends: a band source's coverage composited
// into the target with one colour or with a colour source.
//
// Every band goes through these steps:
//   1. with skip rectangles listed but no permit band, nothing is drawn;
//   2. the source is started and drained one band at a time into one
//      reused band record;
//   3. below full opacity the band's covers are scaled by (opacity + 1) >> 8,
//      a solid cover never dropping below 1;
//   4. each span segment is drawn over all rows of the band, or, with skip
//      rectangles, only where it overlaps the permit bands' intervals.
// Segments are also cut to the target, so no source can write outside it.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_VGColorSource.h"
#include "lumcore/PlatformLib/Raster/Cy_VGMaskRenderer.h"
#include "lumcore/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumcore/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumcore/PlatformLib/Raster/Cy_VGSkipRegion.h"
#include "lumcore/PlatformLib/Raster/Cy_VGSurface.h"
#include "lumcore/PlatformLib/Raster/Cy_VGTransform.h"
#include "lumbase/core/Cy_Array.h"

#include <cstdint>
#include <vector>

class Cy_Transform;
class Cy_VGFontFace;

// The process-wide opacity applied to every band, 255 at start; painters
// set it around their opacity scopes. Touched on window threads only.
extern uint8_t Cy_VGOpacity;

class Cy_VGRasterizer {
public:
    Cy_VGRasterizer();
    ~Cy_VGRasterizer() = default;
    Cy_VGRasterizer(const Cy_VGRasterizer&) = delete;
    Cy_VGRasterizer& operator=(const Cy_VGRasterizer&) = delete;

    // Binds a target of width × height pixels (the width is the stride):
    // bound and clip box become the whole target, the permit region is
    // emptied and every band source takes the new box.
    void AttachTarget(uint32_t* pixels, int32_t width, int32_t height, bool destinationAlpha);
    // The clip box (kept inside the bound) and region, given to every band
    // source. The region stays the caller's.
    void SetClip(const Cy_VGRect& box, const Cy_VGRegion* region);

    // Nothing while Cy_VGOpacity is 0; otherwise the colour-source loop
    // when a source is given, else the colour loop.
    int FillBands(Cy_VGRenderer* source, const uint32_t* colour, Cy_VGColorSource* colourSource);
    // 0 when nothing was started (no target, nothing permitted, an empty
    // shape); 1 otherwise.
    int FillBandsWithColor(Cy_VGRenderer* source, uint32_t colour);
    int FillBandsWithSource(Cy_VGRenderer* source, Cy_VGColorSource* colourSource);

    // Folds a transform's parameters into the current matrix with exact
    // radians: a point is moved by minus the origin, flipped, skewed,
    // scaled, rotated, translated and moved back, then mapped by the matrix
    // that was current before. Null and identity transforms change nothing.
    void ApplyTransform(const Cy_Transform* transform);

    // One line of engine text with its baseline starting at (x, y), through
    // the matrix: each character's glyph is drawn as a coverage mask with
    // the colour word or the source, and the pen moves by its advance; runs
    // of combining marks and of joining or reordering scripts are shaped
    // first. Underline and strike-out of the face's style are filled in the
    // colour (never the source). A character without a glyph draws nothing
    // and does not advance.
    void DrawText(Cy_VGFontFace* face, int32_t x, int32_t y, const char* text, int32_t length, uint32_t colour,
                  Cy_VGColorSource* source);
    // out = (0, 0, sum of the advances, face height). The result is the
    // first character's advance minus its left bearing minus its bitmap
    // width, -1 when that character has no glyph; -1 with out untouched for
    // no text or no face.
    static int32_t MeasureText(Cy_VGFontFace* face, const char* text, int32_t length, Cy_VGRect* out);

    Cy_VGRect bound{0, 0, 16384, 16384};
    Cy_VGRect clipBox{0, 0, 16384, 16384};
    Cy_VGRect baseClipBox{0, 0, 0, 0};
    Cy_VGSurface surface;  // the target description and its span routines

    Cy_VGTransform matrix;
    Cy_ArrayT<Cy_VGTransform> matrixStack;

    const Cy_VGRegion* clipRegion = nullptr;  // the painter's, never freed here
    std::vector<const Cy_VGRegion*> clipRegionStack;

    Cy_VGSkipRegion skipRegion;

    // Band sources; the cell rasteriser maps every vertex by the matrix.
    Cy_VGPathRenderer cellRasterizer;
    Cy_VGRectRenderer rectSource;
    Cy_VGRectRenderer cornerRectSource;
    Cy_VGDashFrameRenderer frameSource;
    Cy_VGDotGridRenderer dotGridSource;
    // Coverage masks (glyphs, shadows) through the rectangle or the cell
    // rasteriser above, by the matrix.
    Cy_VGMaskRenderer maskSource{&matrix, &rectSource, &cellRasterizer};

private:
    template <typename DrawSegment>
    int Fill(Cy_VGRenderer* source, DrawSegment draw);
    void ForEachBandSource(void (*set)(Cy_VGRenderer&, const Cy_VGRect&, const Cy_VGRegion*));

    Cy_VGScanline band_;
};
