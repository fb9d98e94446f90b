// The runtime's drawing interface: one painter per window, attached to the
// window's back buffer, plus short-lived painters that draw into images or
// only measure text.
//
// The painter is the render core (render buffer and opacity) with the rest
// of the drawing state around it: the device rectangle, the clip (box and
// coverage region, read by every rasteriser through the clip record), the
// master clip box a popped clip falls back to, the transform, the three
// save stacks, and one instance of every rasteriser and vertex generator,
// so that a drawing call creates none. Its members are split by topic over
// several files: core, clipping and the flat entry points (Cy_Painter.cpp,
// Cy_PainterClip.cpp, Cy_PainterFlat.cpp), the fill routines
// (Cy_PainterFills.cpp), strokes, frames and regions, shapes, images and
// text.
//
// Invariants kept by every operation that changes the clip:
//   1. the clip box lies inside the device rectangle;
//   2. with a clip region set, the clip box is the region's bounding box
//      intersected with the device rectangle;
//   3. the painter owns the current region; regions saved on the clip stack
//      come back through PopClip, which releases the one it replaces, and
//      a region replaced while no stack entry holds it is released then.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/bands/Cy_VGRegion.h"
#include "lumengine/graphics/font/Cy_VGFontFace.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/geometry/Cy_VGTransform.h"
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_PainterPath.h"
#include "lumengine/graphics/painter/Cy_PainterStack.h"
#include "lumengine/graphics/painter/Cy_Pen.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_AlphaMask.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_DashedRectangle.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_DotGrid.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_FillRect.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_NeareastAlphaMask.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_RoundRect.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"
#include "lumengine/graphics/render/Cy_VGRenderCore.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "lumengine/graphics/source/Cy_VGColorSource.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/graphics/vertex/Cy_VGDashes.h"
#include "lumengine/graphics/vertex/Cy_VGFrameGenerators.h"
#include "lumengine/graphics/vertex/Cy_VGShapeGenerators.h"
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Arc.h"
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Stroke.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"

#include <cstdint>

namespace lumrt {

class Cy_Painter : public Cy_VGRenderCore
{
public:
    static constexpr int32_t kDeviceSize = Cy_VGRegion::kDeviceSize;
    // Corner bits of the rounded clips and fills.
    static constexpr int kCornerTopLeft = 1;
    static constexpr int kCornerTopRight = 2;
    static constexpr int kCornerBottomLeft = 4;
    static constexpr int kCornerBottomRight = 8;
    static constexpr int kCornersAll = 15;

    Cy_Painter();
    ~Cy_Painter();
    Cy_Painter(const Cy_Painter&) = delete;
    Cy_Painter& operator=(const Cy_Painter&) = delete;

    // Points the painter at a back buffer and stores clear into every pixel
    // of rect inside it. -1, changing nothing, for a null bitmap or one
    // without pixels; else 0.
    int AttachWindowBitmap(Cy_WindowImageBitmap* bitmap, const Cy_Rect* rect, Cy_Colorref clear, int hasAlpha);
    // Attaches the painter to a 32-bit raw image (rows stride bytes apart,
    // whole pixels) with the whole image as device and clip box; nothing is
    // cleared. -1 for an image without pixels or of another format.
    int AttachRawImage(class Cy_RawImage* image, int hasAlpha);

    // Clipping. A clip change that yields no region leaves the clip as it
    // was; the region replaced is not released here (PushClip saves it).
    void SetClippingRect(Cy_Rect r);
    void SetClippingRoundRect(Cy_Rect r, int rx, int ry, int corners);
    void PushClip();
    void PopClip();
    // The radii a rounded clip uses: each cut to half the side when two
    // rounded corners share that side, else to the whole side.
    static void LimitClipRadii(const Cy_Rect& r, int& rx, int& ry, int corners);
    // r intersected with the device rectangle; an empty intersection is
    // the empty box at the device's origin, never an inverted one (the
    // outline rasteriser orders a clip box's edges, which would turn an
    // inverted box into rows outside the buffer).
    Cy_Rect InsideDevice(const Cy_Rect& r) const;
    // Drops the current clip region for region (null for none): released
    // unless the clip stack holds it, so that a clip set again without a
    // push, or cleared, leaves no region behind. The clip box is the
    // caller's.
    void ReplaceClipRegion(Cy_VGRegion* region);

    // Opacity and transform.
    void PushOpacity(int percent);
    void PopOpacity();
    void PushTransform();
    void PopTransform();
    void ScaleByPercent(int percent);
    void Translate(int dx, int dy);

    // Fills every drawing shares.
    void FillRectangle(const Cy_Brush& b, const Cy_Rect& r);
    void FillRectangle(const Cy_Brush& b, int x, int y, int w, int h);
    void FillClipRegion(const Cy_Brush& b, const Cy_Rect& r);

    // The fill routines: one filled shape through the rasteriser that fits
    // the transform, in a colour, through a colour source or in a hatch.
    // Rectangles are whole pixels, right and bottom exclusive; an inverted
    // rectangle is empty, not swapped.
    void FillRegionBox(const Cy_Colorref& colour);
    void FillRegionBox(Cy_VGColorSource& source);
    void FillRegionBox(const Cy_HatchPattern* hatch);
    void FillRectShape(const Cy_Rect& r, const Cy_Colorref& colour);
    void FillRectShape(const Cy_Rect& r, Cy_VGColorSource& source);
    void FillRectShape(const Cy_Rect& r, const Cy_HatchPattern* hatch);
    void FillRoundRectShape(const Cy_Rect& r, int32_t rx, int32_t ry, const Cy_Colorref& colour);
    void FillRoundRectShape(const Cy_Rect& r, int32_t rx, int32_t ry, Cy_VGColorSource& source);
    void FillRoundRectShape(const Cy_Rect& r, int32_t rx, int32_t ry, const Cy_HatchPattern* hatch);
    void FillRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr, bool br, bool bl,
                              const Cy_Colorref& colour);
    void FillRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr, bool br, bool bl,
                              Cy_VGColorSource& source);
    void FillRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr, bool br, bool bl,
                              const Cy_HatchPattern* hatch);
    void FillPolygonShape(const Cy_PointF* points, int count, const Cy_Colorref& colour);
    void FillPolygonShape(const Cy_PointF* points, int count, Cy_VGColorSource& source);
    void FillPolygonShape(const Cy_PointF* points, int count, const Cy_HatchPattern* hatch);
    void FillAlphaMask(int32_t x, int32_t y, int32_t width, int32_t height, const uint8_t* mask,
                       const Cy_Colorref& colour);
    void FillMaskExcluding(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_Rect& exclusion,
                           const uint8_t* mask, const Cy_Colorref& colour);
    void FillMaskExcluding(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_Rect& exclusion,
                           const uint8_t* mask, Cy_VGColorSource& source);

    // Empties the outline rasteriser and takes the clip box as it is now;
    // the start of every outline drawing.
    void ResetOutline() { rasScanline.Reset(); }
    // A device coordinate in 1/256 pixel for the outline rasteriser: v x
    // 256 rounded half away from zero (-1.5 gives -384), held inside the
    // fixed-point range; false for a value that is not a finite number.
    static bool ToSubpixel(double v, int32_t& out);

    // Strokes, frames and regions (Cy_PainterStrokes.cpp, Cy_PainterRegions.cpp)
    // The region builders the clip installs; each answers a new region the
    // caller owns.
    Cy_VGRegion* MakeRegionFromRasterizer(Cy_VGRasterizer& rasterizer);
    Cy_VGRegion* MakeRectRegion(const Cy_Rect& r);
    Cy_VGRegion* MakeRoundRectRegion(const Cy_Rect& r, int32_t rx, int32_t ry);
    Cy_VGRegion* MakeRoundRectRegionCorners(const Cy_Rect& r, int32_t rx, int32_t ry, bool tl, bool tr, bool br,
                                            bool bl);
    // Even-odd over the transformed outline; fewer than two points give an
    // empty region.
    Cy_VGRegion* MakePolygonRegion(const Cy_PointF* points, int count);
    // Solid frames of full width w inside r; a frame as wide as half the
    // rectangle becomes a fill. Side masks: 1 left, 2 right, 4 top, 8 bottom.
    void DrawRectFrame(const Cy_Rect& r, int32_t w, int32_t join, const Cy_Colorref& colour);
    void DrawRoundRectFrame(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t w, const Cy_Colorref& colour,
                            int32_t sideMask);
    void DrawRoundRectFrameCorners(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t w, bool tl, bool tr, bool br,
                                   bool bl, int32_t join, const Cy_Colorref& colour, int32_t sideMask);
    // Pen strokes. Widths are full pixel widths; caps and joins are the
    // stroker's kinds.
    void StrokePolyline(const Cy_PointF* points, int count, int32_t width, bool closed, int32_t cap, int32_t join,
                        int32_t miterLimit, const Cy_Colorref& colour);
    void StrokeDashedPolyline(const Cy_PointF* points, int count, int32_t width, bool closed,
                              const Cy_VGDashPattern& pattern, int32_t cap, int32_t join, int32_t miterLimit,
                              const Cy_Colorref& colour);
    void StrokeLine(double x1, double y1, double x2, double y2, int32_t width, int32_t cap,
                    const Cy_Colorref& colour);
    void StrokeDashedLine(double x1, double y1, double x2, double y2, int32_t width, const Cy_VGDashPattern& pattern,
                          int32_t cap, const Cy_Colorref& colour);
    // Whole-pixel lines: row y (column x) d pixels thick over [left, right)
    // ([top, bottom)); a square cap adds d / 2 at both ends.
    void DrawPixelLineH(int32_t y, int32_t left, int32_t right, int32_t d, int32_t cap, const Cy_Colorref& colour);
    void DrawPixelLineV(int32_t x, int32_t top, int32_t bottom, int32_t d, int32_t cap, const Cy_Colorref& colour);
    void StrokeDashedRect(const Cy_Rect& r, int32_t w, const Cy_VGDashPattern& pattern, int32_t cap, int32_t join,
                          const Cy_Colorref& colour);
    void StrokeDashedRoundRect(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t c, const Cy_VGDashPattern& pattern,
                               int32_t cap, const Cy_Colorref& colour);
    void StrokeDashedRoundRectCorners(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t c,
                                      const Cy_VGDashPattern& pattern, int32_t cap, bool tl, bool tr, bool br, bool bl,
                                      int32_t join, const Cy_Colorref& colour);
    void DrawPointDisc(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const Cy_Colorref& colour);
    // Only under the identity or a whole-number translation; nothing else.
    void DrawDotGridShape(const Cy_Rect& r, int32_t stepX, int32_t stepY, const Cy_Colorref& colour);

    // Shapes (Cy_PainterShapes.cpp)
    // Integer geometry; a rectangle from x, y, W, H is (x, y, x + W, y + H)
    // normalised. Corner masks are kCorner*, side masks as for the frames.
    void DrawPoint(const Cy_Pen& pen, int x, int y);
    void DrawPoint(const Cy_Pen& pen, Cy_Point p);
    void DrawLine(const Cy_Pen& pen, int x1, int y1, int x2, int y2);
    void DrawLine(const Cy_Pen& pen, Cy_Point a, Cy_Point b);
    // Bands of the pen's width whose top (HT), bottom (HB), left (VL) or
    // right (VR) edge is the given line.
    void DrawLineHT(const Cy_Pen& pen, int y, int x1, int x2);
    void DrawLineHB(const Cy_Pen& pen, int y, int x1, int x2);
    void DrawLineVL(const Cy_Pen& pen, int x, int y1, int y2);
    void DrawLineVR(const Cy_Pen& pen, int x, int y1, int y2);
    // The pen's colour only: style and width are not consulted.
    void DrawDotGrid(const Cy_Pen& pen, const Cy_Rect& r, int dx, int dy);
    // Inset: the border inside r; plain: centred on r; outset: outside r.
    void DrawRectangleInset(const Cy_Pen& pen, const Cy_Rect& r);
    void DrawRectangleInset(const Cy_Pen& pen, int x, int y, int W, int H);
    void DrawRectangle(const Cy_Pen& pen, const Cy_Rect& r);
    void DrawRectangle(const Cy_Pen& pen, int x, int y, int W, int H);
    void DrawRectangleOutset(const Cy_Pen& pen, const Cy_Rect& r);
    void DrawRectangleOutset(const Cy_Pen& pen, int x, int y, int W, int H);
    void DrawRoundRectInset(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners, int sides);
    void DrawRoundRectInset(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides);
    void DrawRoundRect(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners, int sides);
    void DrawRoundRect(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides);
    void DrawRoundRectOutset(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners, int sides);
    void DrawRoundRectOutset(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides);
    void FillRoundRect(const Cy_Brush& b, int x, int y, int W, int H, int rx, int ry, int corners);
    void FillRoundRect(const Cy_Brush& b, const Cy_Rect& r, int rx, int ry, int corners);
    // Arcs in whole degrees, 0 up and clockwise on screen, left open.
    void DrawArc(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep);
    void DrawArcInset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep);
    void DrawArcOutset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep);
    void FillArc(const Cy_Brush& b, int cx, int cy, int rx, int ry, int start, int sweep);
    void DrawArc(const Cy_Pen& pen, const Cy_Rect& r, int start, int sweep);
    void DrawArcInset(const Cy_Pen& pen, const Cy_Rect& r, int start, int sweep);
    void DrawArcOutset(const Cy_Pen& pen, const Cy_Rect& r, int start, int sweep);
    void FillArc(const Cy_Brush& b, const Cy_Rect& r, int start, int sweep);
    void DrawArc(const Cy_Pen& pen, Cy_Point from, int rx, int ry, int rotation, int largeArc, int sweepFlag,
                 Cy_Point to);
    void DrawArcInset(const Cy_Pen& pen, Cy_Point from, int rx, int ry, int rotation, int largeArc, int sweepFlag,
                      Cy_Point to);
    void DrawArcOutset(const Cy_Pen& pen, Cy_Point from, int rx, int ry, int rotation, int largeArc, int sweepFlag,
                       Cy_Point to);
    void FillArc(const Cy_Brush& b, Cy_Point from, int rx, int ry, int rotation, int largeArc, int sweepFlag,
                 Cy_Point to);
    // (x, y) is the centre pixel; the rectangle forms centre the ellipse on
    // the rectangle.
    void DrawEllipse(const Cy_Pen& pen, int x, int y, int W, int H);
    void DrawEllipseInset(const Cy_Pen& pen, int x, int y, int W, int H);
    void DrawEllipseOutset(const Cy_Pen& pen, int x, int y, int W, int H);
    void FillEllipse(const Cy_Brush& b, int x, int y, int W, int H);
    void DrawEllipse(const Cy_Pen& pen, const Cy_Rect& r);
    void DrawEllipseInset(const Cy_Pen& pen, const Cy_Rect& r);
    void DrawEllipseOutset(const Cy_Pen& pen, const Cy_Rect& r);
    void FillEllipse(const Cy_Brush& b, const Cy_Rect& r);
    void DrawCircle(const Cy_Pen& pen, int x, int y, int d);
    void DrawCircleInset(const Cy_Pen& pen, int x, int y, int d);
    void DrawCircleOutset(const Cy_Pen& pen, int x, int y, int d);
    void FillCircle(const Cy_Brush& b, int x, int y, int d);
    void DrawTriangle(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3);
    void DrawTriangle(const Cy_Pen& pen, Cy_Point a, Cy_Point b, Cy_Point c);
    void FillTriangle(const Cy_Brush& brush, int x1, int y1, int x2, int y2, int x3, int y3);
    void FillTriangle(const Cy_Brush& brush, Cy_Point a, Cy_Point b, Cy_Point c);
    void DrawPolygon(const Cy_Pen& pen, const Cy_PointF* points, int n);
    void DrawPolygon(const Cy_Pen& pen, const Cy_Point* points, int n);
    void FillPolygon(const Cy_Brush& b, const Cy_PointF* points, int n);
    void FillPolygon(const Cy_Brush& b, const Cy_Point* points, int n);
    void DrawBezier(const Cy_Pen& pen, int x1, int y1, int cx, int cy, int x2, int y2);
    void DrawBezier(const Cy_Pen& pen, Cy_Point a, Cy_Point c, Cy_Point b);
    void DrawBezier(const Cy_Pen& pen, int x1, int y1, int c1x, int c1y, int c2x, int c2y, int x2, int y2);
    void DrawBezier(const Cy_Pen& pen, Cy_Point a, Cy_Point c1, Cy_Point c2, Cy_Point b);
    void DrawPath(const Cy_Pen& pen, const Cy_PainterPath& path, int closed);
    void FillPath(const Cy_Brush& b, const Cy_PainterPath& path);
    static int GetMidPointArc(int cx, int cy, int rx, int ry, int start, int sweep, Cy_PointF& out);
    static int GetMidPointArc(const Cy_Rect& r, int start, int sweep, Cy_PointF& out);
    // Half the vector from the first point to the second.
    static int GetMidPointLine(int x1, int y1, int x2, int y2, Cy_PointF& out);

    // Images (Cy_PainterImages.cpp)
    // An image is the loader's handle, a Cy_ImageFrameList; a null handle,
    // a frame index not below the count or a null frame draws nothing.
    // Every placement ends in FillRectShape through an image source, so
    // transform, clip and opacity apply as to any fill.
    void DrawOffsetImage(Cy_Rect r, const void* image, int stretch, unsigned repeat, int xPercent, int yPercent,
                         unsigned frame);
    // align: 1 vertical centre, 2 bottom, 4 horizontal centre, 8 right.
    void DrawImage(Cy_Rect r, const void* image, int stretch, unsigned align, unsigned frame);
    void DrawTiledImage(Cy_Rect r, const void* image, unsigned align, unsigned frame);
    void DrawSplitStrechImage(Cy_Rect r, const void* image, int splitX, int splitY, int repeat, unsigned frame);
    void DrawArrayImage(Cy_Rect r, const void* image, int index, int count, int type, int splitX, int splitY,
                        int xPercent, int yPercent);
    void DrawRawImage(Cy_Rect r, class Cy_RawImage& image);
    // -1 for a handle, index or frame that draws nothing; else out is the
    // frame's (0, 0, width, height) and 0.
    static int GetImageSize(const void* image, Cy_Rect& out, unsigned frame);
    // The frame's pixels, its width and height stored; null, nothing
    // stored, where GetImageSize answers -1.
    static uint8_t* GetImageData(const void* image, int* width, int* height, unsigned frame);
    // Milliseconds to the next frame; 0 where GetImageSize answers -1.
    static uint32_t GetImageFrameDelayTime(const void* image, unsigned frame);
    static int GetImageFrameCount(const void* image);

    // Text (Cy_PainterText.cpp)
    // Texts are UTF-16 runs of length units; a surrogate pair is one glyph.
    // align: 1 vertical centre, 2 bottom, 4 horizontal centre, 8 right.
    // flags: 1 clip, 2 character ellipsis, 4 word ellipsis, 0x10 lines
    // without wrapping, 0x20/0x100 wrapping, 0x40/0x80 wrapping with
    // preferred breaks at characters from 128 up, 0x1000 use tabSize.
    // The baseline run: the code units consumed.
    int DrawGlyphRun(Cy_VGFontFace* face, int x, int y, int maxX, int maxY, const char16_t* text, int length,
                     const Cy_Colorref& colour, int tabSize);
    int MeasureGlyphRun(Cy_VGFontFace* face, const char16_t* text, int length, Cy_Rect& out, int tabSize);
    void CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, int x, int y, const char16_t* text,
                    int length, int tabSize);
    void CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, float x, float y, const char16_t* text,
                    int length, int tabSize);
    void CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, Cy_Rect r, const char16_t* text,
                    int length, unsigned align, unsigned flags, int spacing, int tabSize);
    void CyDrawTextForSelectBox(const Cy_VGFontInfo& font, const Cy_Colorref& colour, int x, int y,
                                const char16_t* text, int length, int selStart, int selEnd,
                                const Cy_Colorref& selectedText, const Cy_Colorref& selection, int tabSize);
    void CyDrawTextForSelectBox(const Cy_VGFontInfo& font, const Cy_Colorref& colour, float x, float y,
                                const char16_t* text, int length, int selStart, int selEnd,
                                const Cy_Colorref& selectedText, const Cy_Colorref& selection, int tabSize);
    void CyDrawTextForSelectBox(const Cy_VGFontInfo& font, const Cy_Colorref& colour, Cy_Rect r,
                                const char16_t* text, int length, unsigned align, int selStart, int selEnd,
                                const Cy_Colorref& selectedText, const Cy_Colorref& selection, unsigned flags,
                                int spacing, int tabSize);
    int GetTextExtent(const Cy_VGFontInfo& font, Cy_Rect* out, const char16_t* text, int length, int tabSize);
    int GetTextExtent(const Cy_VGFontInfo& font, Cy_RectF* out, const char16_t* text, int length, int tabSize);
    // The laid-out extent; a null wrap rectangle sets no width limit.
    void GetTextExtent(const Cy_VGFontInfo& font, const Cy_Rect* wrap, Cy_Rect* out, const char16_t* text,
                       int length, unsigned flags, int spacing, int tabSize);
    int GetTextExtentSubLine(const Cy_VGFontInfo& font, const char16_t* text, int length, const Cy_Rect* wrap,
                             int& width, unsigned flags, int lineHeight, int spacing, int tabSize);
    int GetTextLineHeight(const Cy_VGFontInfo& font, int* height, int* ascent, int* descent);
    int GetTextLineHeight(const Cy_VGFontInfo& font, double* height, double* ascent, double* descent);

    // State, in this order; every rasteriser reads clip and transform
    // through the addresses it was given at construction.
    Cy_Rect deviceRect{0, 0, kDeviceSize, kDeviceSize};
    // The clip box and the coverage clip region (owned by the painter).
    Cy_VGPainterClip clip;
    Cy_Rect masterClipBox{};
    Cy_VGTransform transform;
    Cy_VGTransformStack transformStack;
    Cy_PainterStack<Cy_VGRegion*> clipStack;
    // One word each, the low byte the opacity.
    Cy_PainterStack<uint32_t> opacityStack;

    Cy_VGRasterizer_Scanline rasScanline;
    Cy_VGRasterizer_SimpleRect rasSimpleRect;
    Cy_VGRasterizer_Rectangle rasRectangle;
    Cy_VGRasterizer_RoundRect rasRoundRect;
    Cy_VGRasterizer_FillRect rasFillRect;
    Cy_VGRasterizer_FillRect_Float rasFillRectFloat;
    Cy_VGRasterizer_FillRoundRect rasFillRoundRect;
    Cy_VGRasterizer_DashedRectangle rasDashedRectangle;
    Cy_VGRasterizer_DotGrid rasDotGrid;
    Cy_VGRasterizer_AlphaMask rasAlphaMask;
    Cy_VGRasterizer_NeareastAlphaMask rasNearestAlphaMask;

    Cy_VGVertexGen_Arc genArc;
    Cy_VGVertexGen_Stroke genStroke;
    Cy_VGVertexGen_DashStroke genDashStroke;
    Cy_VGVertexGen_RectStroke genRectStroke;
    Cy_VGVertexGen_RoundRectStroke genRoundRectStroke;
    Cy_VGVertexGen_DashedRectStroke genDashedRectStroke;
    Cy_VGVertexGen_Rect genRect;
    Cy_VGVertexGen_RoundRect genRoundRect;
    Cy_VGVertexGen_Ellipse genEllipse;

    // The current region, writable (the clip record holds it read-only for
    // the rasterisers).
    Cy_VGRegion* ClipRegion() const { return const_cast<Cy_VGRegion*>(clip.region); }

private:
    // Strokes, frames, regions and shapes: shared steps.
    Cy_VGRegion* MakeEmptyRegion();
    Cy_VGRegion* MakeRoundRegion(const Cy_Rect& r, int32_t rx, int32_t ry, const bool corners[4]);
    void DrawRoundFrame(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t w, const bool corners[4], int32_t join,
                        const Cy_Colorref& colour, int32_t sideMask, bool byCorner);
    void SetStrokeWidth(int32_t width);
    void RenderNonZero(Cy_VGVertexContainer& outline, const Cy_Colorref& colour);
    void StrokePixelLine(double x1, double y1, double x2, double y2, int32_t width, int32_t cap,
                         const Cy_Colorref& colour);
    void StrokeDashedRound(const Cy_Rect& r, int32_t rx, int32_t ry, int32_t c, const Cy_VGDashPattern& pattern,
                           int32_t cap, const bool corners[4], int32_t join, const Cy_Colorref& colour, bool byCorner);
    template <typename Fill>
    void WithBrush(const Cy_Brush& b, Fill&& fill);
    void DrawBandLine(const Cy_Pen& pen, bool horizontal, int32_t edge, int32_t centreOffset, int a, int b);
    void DrawFrame(const Cy_Pen& pen, const Cy_Rect& r);
    void DrawRoundFrameIn(const Cy_Pen& pen, const Cy_Rect& r, int rx, int ry, int corners, int sides);
    void DrawRoundOuter(const Cy_Pen& pen, int x, int y, int W, int H, int rx, int ry, int corners, int sides,
                        bool outset);
    void StrokeArc(const Cy_Pen& pen, int cx, int cy, int64_t rx, int64_t ry, int start, int sweep);
    void StrokeEndPointArc(const Cy_Pen& pen, Cy_Point from, double rx, double ry, int rotation, int largeArc,
                           int sweepFlag, Cy_Point to);
    void StrokeEllipse(const Cy_Pen& pen, double cx, double cy, double rx, double ry);
    // The dashed frame's pattern with its period, kept while the frame
    // generator reads it.
    Cy_VGDashPattern m_framePattern;

    // Installs region as the clip: it becomes the clip region and the clip
    // box its bounding box inside the device rectangle. Null changes
    // nothing.
    void InstallClipRegion(Cy_VGRegion* region);

    template <typename Paint>
    void FillRegionBoxWith(Paint&& paint);
    template <typename Paint>
    void FillRectShapeWith(const Cy_Rect& r, Paint&& paint);
    template <typename Paint>
    void FillRoundRectWith(const Cy_Rect& r, int32_t rx, int32_t ry, const bool corners[4], Paint&& paint);
    template <typename Paint>
    void FillPolygonWith(const Cy_PointF* points, int count, Paint&& paint);
    template <typename Paint>
    void FillMaskExcludingWith(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_Rect& exclusion,
                               const uint8_t* mask, Paint&& paint);
    void RenderPaint(Cy_VGRasterizer& rasterizer, const Cy_Colorref& colour) { RenderScanlines(rasterizer, colour); }
    void RenderPaint(Cy_VGRasterizer& rasterizer, Cy_VGColorSource& source)
    {
        RenderScanlinesSource(rasterizer, source);
    }
    void RenderPaint(Cy_VGRasterizer& rasterizer, const Cy_HatchPattern* hatch)
    {
        RenderScanlinesHatch(rasterizer, hatch);
    }
};

// The laid-out extent of text measured by a painter bound to no window:
// GetTextExtent with no spacing and tabs of 8 (the script module's text
// size).
LUMRT_API void CyMeasureTextExtent(const Cy_VGFontInfo& font, const Cy_Rect* wrap, Cy_Rect* out,
                                   const char16_t* text, int length, unsigned flags);

}  // namespace lumrt
