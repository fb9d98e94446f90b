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

#include "lumpaint/PlatformLib/Raster/Cy_VGColorSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGDasher.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGenerators.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGMaskRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSkipRegion.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGStroker.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"
#include "lumbase/core/Cy_Array.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Cy_Transform;
class Cy_VGFontFace;
class Cy_VGGlyphLine;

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
    // A coverage mask (rows stride bytes apart) lying on the device
    // rectangle box, blended straight into the target in one colour
    // through the clip, the permit bands and the opacity, with the device
    // pixels of hole, when given, left as they are. The pixels are those
    // the mask renderer gives in copy mode through FillBandsWithColor; the
    // mask's rows go to the span routine as they are, without a band of
    // covers built from them. Nothing while Cy_VGOpacity is 0.
    int FillMaskWithColor(const uint8_t* mask, int32_t stride, const Cy_VGRect& box, const Cy_VGRect* hole,
                          uint32_t colour);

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
    // The same line ended before the first glyph whose advance would take
    // the pen past limit.
    void DrawGlyphRun(Cy_VGFontFace* face, int32_t x, int32_t y, const char* text, int32_t length, int64_t limit,
                      uint32_t colour, Cy_VGColorSource* source);
    // A line laid out before (and measured by its width), drawn as DrawText
    // draws its text: the same glyphs at the same places.
    void DrawGlyphLine(const Cy_VGGlyphLine& line, int32_t x, int32_t y, uint32_t colour, Cy_VGColorSource* source);
    // out = (0, 0, sum of the advances, face height). The result is the
    // first character's advance minus its left bearing minus its bitmap
    // width, -1 when that character has no glyph; -1 with out untouched for
    // no text or no face.
    static int32_t MeasureText(Cy_VGFontFace* face, const char* text, int32_t length, Cy_VGRect* out);

    // ---- drawing operations ----
    // Coordinates are device pixels before the current matrix; rectangles
    // are half-open. The identity and whole-pixel translations draw through
    // the integer band sources (moved by the truncated translation); any
    // other matrix describes the shape as a path, maps it and scan-converts
    // it. Nothing is drawn while Cy_VGOpacity is 0, for an empty rectangle,
    // or for too few points. Caps: 0 butt, 1 square, 2 round; joins: 0
    // miter, 1 round, 2 bevel. A colour source, when given, replaces the
    // colour.

    // Lines of the given width along one side of a row or column: below
    // covers rows y .. y + width - 1, above rows y - width .. y - 1; right
    // and left the same for columns.
    void DrawEdgeLineBelow(int32_t y, int32_t x0, int32_t x1, int32_t width, int32_t cap, uint32_t colour,
                           Cy_VGColorSource* source);
    void DrawEdgeLineAbove(int32_t y, int32_t x0, int32_t x1, int32_t width, int32_t cap, uint32_t colour,
                           Cy_VGColorSource* source);
    void DrawEdgeLineRight(int32_t x, int32_t y0, int32_t y1, int32_t width, int32_t cap, uint32_t colour,
                           Cy_VGColorSource* source);
    void DrawEdgeLineLeft(int32_t x, int32_t y0, int32_t y1, int32_t width, int32_t cap, uint32_t colour,
                          Cy_VGColorSource* source);

    // Stroked centre lines. points holds x, y pairs. Polylines drawn with
    // antiAliased false cover whole pixels by their centres (the cell
    // rasteriser's pixelCentres).
    void DrawLine(double x0, double y0, double x1, double y1, double width, int32_t cap, uint32_t colour,
                  Cy_VGColorSource* source);
    void DrawPolyline(const double* points, int32_t count, double width, bool close, int32_t cap, int32_t join,
                      uint32_t colour, Cy_VGColorSource* source, bool antiAliased = true);
    void DrawDashedPolyline(const double* points, int32_t count, double width, bool close,
                            const Cy_VGDashPattern* pattern, int32_t cap, int32_t join, uint32_t colour,
                            Cy_VGColorSource* source, bool antiAliased = true);

    // Fills. Corner flags pick the rounded corners; the others stay square.
    void FillRect(const Cy_VGRect& rect, uint32_t colour, Cy_VGColorSource* source);
    void FillRoundRect(const Cy_VGRect& rect, int32_t rx, int32_t ry, uint32_t colour, Cy_VGColorSource* source);
    void FillRoundRectCorners(const Cy_VGRect& rect, int32_t rx, int32_t ry, bool topLeft, bool topRight,
                              bool bottomRight, bool bottomLeft, uint32_t colour, Cy_VGColorSource* source);
    // The closed polygon under the non-zero rule.
    void FillPolygon(const double* points, int32_t count, uint32_t colour, Cy_VGColorSource* source);
    void FillEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint32_t colour, Cy_VGColorSource* source);
    // A filled ellipse about a point (a pen's dot).
    void DrawPoint(double x, double y, double rx, double ry, uint32_t colour, Cy_VGColorSource* source);
    // The band between the ellipse and the one inset by width.
    void FillRing(double cx, double cy, double rx, double ry, double width, uint32_t colour,
                  Cy_VGColorSource* source);

    // Outlines inside the rectangle. A border whose two sides meet fills
    // the whole shape instead.
    void DrawRectFrame(const Cy_VGRect& rect, int32_t width, int32_t join, uint32_t colour,
                       Cy_VGColorSource* source);
    void DrawDashedRectFrame(const Cy_VGRect& rect, int32_t width, const Cy_VGDashPattern* pattern, int32_t cap,
                             int32_t join, uint32_t colour, Cy_VGColorSource* source);
    void DrawRoundRectFrame(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width, uint32_t colour,
                            Cy_VGColorSource* source);
    // Square corners follow the join: 0 square, 1 round, 2 chamfered.
    void DrawRoundRectFrameCorners(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width, bool topLeft,
                                   bool topRight, bool bottomRight, bool bottomLeft, int32_t join, uint32_t colour,
                                   Cy_VGColorSource* source);
    // The rounded rectangle's centre line (inset by half the width) stroked,
    // dashed when a pattern is given.
    void DrawRoundRectStroke(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width,
                             const Cy_VGDashPattern* pattern, int32_t cap, int32_t join, uint32_t colour,
                             Cy_VGColorSource* source);
    void DrawRoundRectStrokeCorners(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width,
                                    const Cy_VGDashPattern* pattern, int32_t cap, bool topLeft, bool topRight,
                                    bool bottomRight, bool bottomLeft, int32_t join, uint32_t colour,
                                    Cy_VGColorSource* source);
    // A stroked ellipse of the given width about its centre line.
    void DrawEllipse(double cx, double cy, double rx, double ry, double width, uint32_t colour,
                     Cy_VGColorSource* source);

    // One dot every step pixels in each direction, the first a step in
    // from the rectangle's top-left corner. Only the identity and whole-pixel
    // translations draw.
    void DrawDotGrid(const Cy_VGRect& rect, int32_t stepX, int32_t stepY, uint32_t colour, Cy_VGColorSource* source);

    // An 8-bit mask (rows (width + 3) & ~3 bytes apart) with its top-left
    // pixel at (x, y); pixels inside hole, when given, stay unpainted.
    void FillAlphaMask(const uint8_t* mask, int32_t x, int32_t y, int32_t width, int32_t height,
                       const Cy_VGRect* hole, uint32_t colour, Cy_VGColorSource* source);

    // The box, in coordinates before the matrix, beyond which a stroke with
    // the stroker's settings cannot reach the clip box: the clip box (with
    // a pixel to spare) mapped back through the matrix, grown by the
    // stroke's reach. Inactive when the matrix cannot be undone, is
    // perspective, or the reach is not bounded. Every stroke road gives it
    // to the dasher and the stroker.
    Cy_VGCullBox StrokeCullBox(const Cy_VGStroker& stroker) const;

    // The truncated translation of an identity or whole-pixel matrix; false
    // for any other matrix.
    bool WholePixelOffset(int64_t& dx, int64_t& dy) const;

    // Clip regions: the shape as the matching fill would cover it, within
    // the clip box and region in force, collected into a new region the
    // caller owns (empty, never null, unless memory runs out). The region
    // comes from the context's pool; freeing it with delete is fine.
    std::unique_ptr<Cy_VGRegion> CreateRectClip(const Cy_VGRect& rect);
    std::unique_ptr<Cy_VGRegion> CreateRoundRectClip(const Cy_VGRect& rect, int32_t rx, int32_t ry);
    std::unique_ptr<Cy_VGRegion> CreateRoundRectClipCorners(const Cy_VGRect& rect, int32_t rx, int32_t ry,
                                                            bool topLeft, bool topRight, bool bottomRight,
                                                            bool bottomLeft);
    std::unique_ptr<Cy_VGRegion> CreatePolygonClip(const double* points, int32_t count);

    Cy_VGRect bound{0, 0, 16384, 16384};
    Cy_VGRect clipBox{0, 0, 16384, 16384};
    Cy_VGRect baseClipBox{0, 0, 0, 0};
    Cy_VGSurface surface;  // the target description and its span routines

    Cy_VGTransform matrix;
    Cy_ArrayT<Cy_VGTransform> matrixStack;

    const Cy_VGRegion* clipRegion = nullptr;  // the painter's, never freed here
    // Storage for the clip regions built here, kept by whoever frees them
    // through it.
    Cy_VGRegionPool regionPool;

    Cy_VGSkipRegion skipRegion;

    // Band sources; the cell rasteriser maps every vertex by the matrix.
    Cy_VGPathRenderer cellRasterizer;
    Cy_VGRectRenderer rectSource;
    Cy_VGRoundRectRenderer cornerRectSource;  // rectangles with corner-table corners
    Cy_VGFrameRenderer borderSource;           // square-cornered frames
    Cy_VGRoundFrameRenderer cornerFrameSource; // frames with corner-table corners
    Cy_VGDashFrameRenderer frameSource;        // thin dashed frames
    Cy_VGDotGridRenderer dotGridSource;
    // Coverage masks (glyphs, shadows) through the rectangle or the cell
    // rasteriser above, by the matrix.
    Cy_VGMaskRenderer maskSource{&matrix, &rectSource, &cellRasterizer};

    // The general road's generators and converters.
    Cy_VGRectangle rectangle;
    Cy_VGRoundedRect roundedRect;
    Cy_VGFrame frame;
    Cy_VGRoundedFrame roundedFrame;
    Cy_VGEllipse ellipse;
    Cy_VGRing ring;
    Cy_VGDashedFrame dashedFrame;
    Cy_VGDasher dasher;
    Cy_VGStroker stroker;

private:
    // Gives a band source the clip box (within the bound) and region.
    void UseSource(Cy_VGRenderer& source);
    // Whether an operation has anything to do: always while a clip region
    // is collected (it keeps the shape's coverage whatever the opacity),
    // else unless the opacity is 0.
    bool Drawing() const { return collect_ || Cy_VGOpacity != 0; }
    // Ends a road: the fill loop, or the region being collected.
    void Draw(Cy_VGRenderer& source, uint32_t colour, Cy_VGColorSource* colourSource);
    // The cell rasteriser emptied, clipped and set to the rule; EndPath
    // draws it, ends its path (the store may give back surplus memory) and
    // puts the rule back to even-odd and the coverage back to anti-aliased.
    Cy_VGRendererSink BeginPath(int32_t fillRule);
    void EndPath(uint32_t colour, Cy_VGColorSource* source);

    void DrawRectSource(const Cy_VGRect& rect, int64_t dx, int64_t dy, uint32_t colour, Cy_VGColorSource* source);
    void FillRectPath(double x0, double y0, double x1, double y1, uint32_t colour, Cy_VGColorSource* source);
    void DrawEdgeLine(bool vertical, int32_t y0, int32_t x0, int32_t x1, int32_t width, double centre, int32_t cap,
                      uint32_t colour, Cy_VGColorSource* source);
    bool BeginStroke(double width, const Cy_VGDashPattern* pattern, int32_t cap, int32_t join);
    void StrokePoints(const double* points, int32_t count, double width, bool close, const Cy_VGDashPattern* pattern,
                      int32_t cap, int32_t join, int32_t fillRule, uint32_t colour, Cy_VGColorSource* source,
                      bool antiAliased = true);
    void StrokeShape(Cy_VGPathGenerator& shape, double width, const Cy_VGDashPattern* pattern, int32_t cap,
                     int32_t join, uint32_t colour, Cy_VGColorSource* source);
    void FillShape(Cy_VGPathGenerator& shape, int32_t fillRule, uint32_t colour, Cy_VGColorSource* source);
    void SetRoundedRect(double x0, double y0, double x1, double y1, double rx, double ry, int corners);
    void FillRoundRectPath(const Cy_VGRect& rect, double rx, double ry, int corners, uint32_t colour,
                           Cy_VGColorSource* source);
    void DrawRoundFramePath(const Cy_VGRect& rect, double rx, double ry, int32_t width, int corners, int32_t join,
                            uint32_t colour, Cy_VGColorSource* source);
    void AddPolygon(const double* points, int32_t count);
    // Runs a drawing with its band source collected into a new region.
    std::unique_ptr<Cy_VGRegion> Collect(const std::function<void()>& draw);

    std::unique_ptr<Cy_VGRegion>* collect_ = nullptr;

    // The band loop of the three fills; scaleCovers false leaves the
    // opacity to the draw.
    template <typename DrawSegment>
    int Fill(Cy_VGRenderer* source, DrawSegment draw, bool scaleCovers = true);
    // Whether anything may be drawn: a target is bound, and the permit
    // bands (built here when skip rectangles are listed) leave something.
    bool BeginFill();
    // One band's spans through the permit bands (from first on, which is
    // advanced past those above the band) and cut to the target.
    template <typename DrawSegment>
    void DrawBand(const Cy_VGScanline& band, size_t& first, DrawSegment& draw);
    void ForEachBandSource(void (*set)(Cy_VGRenderer&, const Cy_VGRect&, const Cy_VGRegion*));
    // Gives every band source the clip box and region, noting what they
    // were given; SetClip gives them only a clip that differs from it.
    void GiveClip();
    Cy_VGRect givenClipBox_{0, 0, 16384, 16384};
    const Cy_VGRegion* givenClipRegion_ = nullptr;
    // A whole-pixel box under the clip box alone (no clip region with
    // rows): the box cut to the clip box and the bound is one band of one
    // span of the cover, as the rectangle source would give it, drawn
    // without the source's sweep.
    template <typename DrawSegment>
    int FillBox(const Cy_VGRect& box, uint8_t cover, DrawSegment& draw);
    bool BoxOnly() const { return !collect_ && !(clipRegion && !clipRegion->noRows); }
    // The box roads' shared set-up, done once for all the parts of a box or
    // frame: the permit bands built and limit set to what every part is
    // cut to (the clip box, the bound and the target); false when nothing
    // can be drawn.
    bool BeginBoxes(Cy_VGRect& limit);
    // The same for one colour at the opacity in force, with the alpha its
    // solid spans take in the fill loop (false when that is 0).
    bool BeginSolid(uint32_t colour, int32_t& alpha, Cy_VGRect& limit);
    // store(x0, x1, y0, y1) for each piece of the parts (boxes inside the
    // limit; empty ones are passed over) that the permit bands leave, or
    // for each whole part without skip rectangles.
    template <typename Store>
    void ForEachPermitted(const Cy_VGRect* parts, int count, Store& store) const;
    void FillSolidBox(const Cy_VGRect& box, uint32_t colour);
    // A square-cornered frame of the given width inside box, as the frame
    // source cuts it, filled as its four sides' boxes.
    void FillSolidFrame(const Cy_VGRect& box, int32_t width, uint32_t colour);

    Cy_VGScanline band_;
};
