// Cy_Painter: the drawing interface every component, canvas and style
// routine draws through, and the drawing state all of them obey: a group
// opacity (mirrored into the process-wide master alpha), a clip box, a
// stack of clip regions, a stack of matrices and an image filter mode. A
// window owns one painter with a back buffer for its life; measuring code
// makes painters that never get a buffer.
//
// Clip, transform and opacity calls nest last in, first out: every
// SetClippingRect or SetClippingRoundRect sits inside BeginClipping and
// EndClipping, every BeginTransform has its EndTransform, and EndOpacity
// takes the value its BeginOpacity returned.
//
// Scripts see a painter as the class "Painter" (Cy_PainterScript.cpp): its
// class object publishes the wrap options of getTextSize, and the methods
// unwrap the script's pens, brushes, fonts, points, rectangles, paths and
// images into the members below. Scripts cannot create a painter.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>

// The lock every painting holds while it draws: the painters share
// process-wide state (the master alpha an opacity group sets), and an
// engine window may paint on another thread than the framework's windows.
plat::CriticalSection& CyPaintLock();

class Cy_Brush;
class Cy_PainterContext;
class Cy_PainterPath;
class Cy_Pen;
class Cy_Transform;
class Cy_VGColorSource;
class Cy_VGFontFace;

class Cy_Painter : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT_WITH_CONSTANTS(Cy_Painter)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Painter();
    ~Cy_Painter() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // Opens an opacity group at percent (held to 0..100) of the opacity in
    // force and returns that opacity for EndOpacity.
    double BeginOpacity(int percent);
    void EndOpacity(double saved);

    void BeginClipping();
    void EndClipping();
    // Narrow the clip to the shape intersected with the clip in force; a
    // shape whose region cannot be built (no memory) clips everything away.
    void SetClippingRect(const Cy_Rect& rect);
    // corners: 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right, 0 or
    // 15 all four; each radius is held to half the shorter side.
    void SetClippingRoundRect(const Cy_Rect& rect, int32_t rx, int32_t ry, int32_t corners);
    void GetClipBox(Cy_Rect* out) const;
    // Clips by rect alone, dropping the current clip region.
    void SetClipBox(const Cy_Rect& rect);

    // Pushes the current matrix and folds the transform, about its origin,
    // in front of it (null or identity folds nothing but still pushes).
    void BeginTransform(Cy_Transform* transform);
    void EndTransform();

    void EnableBilinearFilter(bool enable) { m_imageFilter = enable ? 2 : 1; }
    int32_t GetImageFilter() const { return m_imageFilter; }
    double GetOpacity() const { return m_opacity; }

    static uint8_t GetMasterAlpha();
    static void SetMasterAlpha(uint8_t alpha);

    virtual int32_t ReservedMethod(int, void*, int, void**) { return 0; }

    // Text (engine text, UTF-8). The point form draws one line with its
    // baseline starting at (x, y); nothing for an empty text or a font
    // without a face.
    void CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, int x, int y, const Cy_XString& text);
    // Text in a rectangle. align: 4 centre, 8 right, 1 middle, 2 bottom.
    // flags: 1 clip, 2 character ellipsis, 4 word ellipsis, 16/32/64/128/
    // 256 multi-line modes, 4096 tabs as four spaces.
    void CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_Rect& rect, const Cy_XString& text,
                    unsigned align, unsigned flags, int lineSpacing);
    // The whole text as one line: out = (0, 0, width, line height) and the
    // rasteriser's measure result; -1 with out untouched for an empty text
    // or a font without a face.
    int GetTextExtent(const Cy_VGFontInfo& font, Cy_Rect* out, const Cy_XString& text);
    int GetTextExtent(const Cy_VGFontInfo& font, Cy_RectF* out, const Cy_XString& text);
    // Multi-line extent within rect's width: (0, 0, widest line, total
    // height). Returns 1, or 0 when the font has no face.
    int GetTextExtent(const Cy_VGFontInfo& font, const Cy_Rect* rect, Cy_Rect* out, const Cy_XString& text,
                      unsigned flags, int lineSpacing);
    // Height, ascent and descent of the font: 1, or 0 with the outputs
    // untouched when the font has no face.
    [[nodiscard]] int GetTextLineHeight(const Cy_VGFontInfo& font, double* height, double* ascent, double* descent);
    [[nodiscard]] int GetTextLineHeight(const Cy_VGFontInfo& font, int* height, int* ascent, int* descent);
    // Wraps one paragraph: its line count, maxWidth raised to its widest
    // line (set to the paragraph's width with flag 16).
    int GetTextExtentSubLine(const Cy_VGFontInfo& font, const Cy_XString& text, const Cy_Rect& rect, int& maxWidth,
                             unsigned flags, int, int);

    // Images. An image is the image loader's frame list (Cy_ImageLoadInfoList
    // behind the void*); index picks the frame. The information members
    // answer -1, null or 0 for a null list, an index past the frames or a
    // null frame, and the drawing members draw nothing then.
    [[nodiscard]] static int32_t GetImageSize(void* image, int* width, int* height, uint32_t index);
    // out = (0, 0, width, height) of the frame's bitmap.
    [[nodiscard]] static int32_t GetImageSize(void* image, Cy_Rect& out, uint32_t index);
    static unsigned char* GetImageData(void* image, int* width, int* height, uint32_t index);
    static uint32_t GetImageFrameCount(void* image);
    static uint32_t GetImageFrameDelayTime(void* image, uint32_t index);
    // A new one-frame list holding source box-resampled to width × height
    // (0 counts as 1); the caller owns it. Null when the source has no
    // 32-bit pixels or the new bitmap cannot be made.
    static Cy_ImageLoadInfoList* CreateResampleImage(Cy_ImageLoadInfo* source, int width, int height);

    // The whole bitmap stretched into rect, its pixels taken as premultiplied.
    void DrawRawImage(const Cy_Rect& rect, const Cy_RawImage& image);
    // Placement by the alignment word: 4 centre, 8 right (else left); 1
    // middle, 2 bottom (else top). With stretch the frame fills rect.
    void DrawImage(const Cy_Rect& rect, void* image, int stretch, uint32_t align, uint32_t index);
    // The frame repeated over rect in both directions from its aligned place.
    void DrawTiledImage(const Cy_Rect& rect, void* image, uint32_t align, uint32_t index);
    // mode: bits 1 and 2 tile across and down from the anchor (4 and 8 alone
    // draw one clipped tile there), 256 puts the image's corners into the
    // rectangle's corners; otherwise stretch fills rect or the frame is
    // drawn at its size at the anchor, which the percentages place within
    // rect (0 left or top, 100 right or bottom), clipped to rect.
    void DrawOffsetImage(const Cy_Rect& rect, void* image, int stretch, uint32_t mode, int xPercent, int yPercent,
                         uint32_t index);
    // Nine slices: corners of cornerWidth × cornerHeight keep their size;
    // edges and centre are stretched, or with tile repeated at their size.
    void DrawSplitStrechImage(const Cy_Rect& rect, void* image, int cornerWidth, int cornerHeight, int tile,
                              uint32_t index);
    // Cell cell of cellCount equal cells side by side in frame 0: tiled
    // (modes 1, 2, 3), split-stretched or stretched (16), or placed by the
    // percentages at its own size.
    void DrawArrayImage(const Cy_Rect& rect, void* image, int cell, int cellCount, int mode, int cornerWidth,
                        int cornerHeight, int xPercent, int yPercent);

    // Lines and outlines. Coordinates are whole pixels before the current
    // matrix; pixel (x, y) has its centre at (x + 0.5, y + 0.5). Nothing is
    // drawn for a pen of style 6, a transparent pen colour or width 0 (the
    // dot grid alone ignores the pen's style). Pens of style 1 stroke solid,
    // every other style dashed by the pen's pattern with flat caps.
    void DrawPoint(const Cy_Pen& pen, int x, int y);
    void DrawPoint(const Cy_Pen& pen, const Cy_Point& p);
    // Drawn only while the matrix is an identity or a whole-pixel shift.
    void DrawDotGrid(const Cy_Pen& pen, const Cy_Rect& rect, int dx, int dy);
    void DrawLine(const Cy_Pen& pen, int x1, int y1, int x2, int y2);
    void DrawLine(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2);
    // Axis-parallel lines covering x1..x2 (or y1..y2) inclusive whose
    // thickness grows from the given row or column: up (HT), down (HB),
    // left (VL) or right (VR).
    void DrawLineHT(const Cy_Pen& pen, int x1, int y, int x2);
    void DrawLineHB(const Cy_Pen& pen, int x1, int y, int x2);
    void DrawLineVL(const Cy_Pen& pen, int x, int y1, int y2);
    void DrawLineVR(const Cy_Pen& pen, int x, int y1, int y2);
    // Frames: across the edges (half the width outside), inside or outside.
    void DrawRectangle(const Cy_Pen& pen, int x, int y, int width, int height);
    void DrawRectangle(const Cy_Pen& pen, const Cy_Rect& rect);
    void DrawRectangleInset(const Cy_Pen& pen, int x, int y, int width, int height);
    void DrawRectangleInset(const Cy_Pen& pen, const Cy_Rect& rect);
    void DrawRectangleOutset(const Cy_Pen& pen, int x, int y, int width, int height);
    void DrawRectangleOutset(const Cy_Pen& pen, const Cy_Rect& rect);
    // The frame a solid, mitred pen of colour and width draws inside rect,
    // without a pen to build: borders draw one per component and paint.
    void FrameRectangleInset(const Cy_Colorref& colour, int width, const Cy_Rect& rect);
    // corners as for SetClippingRoundRect.
    void DrawRoundRect(const Cy_Pen& pen, int x, int y, int width, int height, int rx, int ry, int corners);
    void DrawRoundRect(const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners);
    void DrawRoundRectInset(const Cy_Pen& pen, int x, int y, int width, int height, int rx, int ry, int corners);
    void DrawRoundRectInset(const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners);
    void DrawRoundRectOutset(const Cy_Pen& pen, int x, int y, int width, int height, int rx, int ry, int corners);
    void DrawRoundRectOutset(const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners);
    // Angles in whole degrees, 0 at twelve o'clock, clockwise.
    void DrawArc(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep);
    void DrawArc(const Cy_Pen& pen, const Cy_Rect& rect, int start, int sweep);
    void DrawArc(const Cy_Pen& pen, const Cy_Point& from, int rx, int ry, int angle, int largeArc, int sweepFlag,
                 const Cy_Point& to);
    void DrawArcInset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep);
    void DrawArcInset(const Cy_Pen& pen, const Cy_Rect& rect, int start, int sweep);
    void DrawArcInset(const Cy_Pen& pen, const Cy_Point& from, int rx, int ry, int angle, int largeArc,
                      int sweepFlag, const Cy_Point& to);
    void DrawArcOutset(const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start, int sweep);
    void DrawArcOutset(const Cy_Pen& pen, const Cy_Rect& rect, int start, int sweep);
    void DrawArcOutset(const Cy_Pen& pen, const Cy_Point& from, int rx, int ry, int angle, int largeArc,
                       int sweepFlag, const Cy_Point& to);
    void DrawBezier(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3);
    void DrawBezier(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void DrawBezier(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3);
    void DrawBezier(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3,
                    const Cy_Point& p4);
    void DrawTriangle(const Cy_Pen& pen, int x1, int y1, int x2, int y2, int x3, int y3);
    void DrawTriangle(const Cy_Pen& pen, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3);
    void DrawPolygon(const Cy_Pen& pen, const Cy_PointF* points, int count);
    void DrawPolygon(const Cy_Pen& pen, const Cy_Point* points, int count);
    // One polyline through all the path's points; closed non-zero closes it.
    // A pen without antialiasing covers whole pixels, those whose centres
    // the stroke holds (the arcs, curves, triangles, polygons and ellipses
    // above all draw through here).
    void DrawPath(const Cy_Pen& pen, const Cy_PainterPath& path, int closed);
    // Ellipses by centre pixel and diameters, or inscribed in a rectangle.
    void DrawEllipse(const Cy_Pen& pen, int cx, int cy, int width, int height);
    void DrawEllipse(const Cy_Pen& pen, const Cy_Rect& rect);
    void DrawEllipseInset(const Cy_Pen& pen, int cx, int cy, int width, int height);
    void DrawEllipseInset(const Cy_Pen& pen, const Cy_Rect& rect);
    void DrawEllipseOutset(const Cy_Pen& pen, int cx, int cy, int width, int height);
    void DrawEllipseOutset(const Cy_Pen& pen, const Cy_Rect& rect);
    void DrawCircle(const Cy_Pen& pen, int cx, int cy, int diameter);
    void DrawCircleInset(const Cy_Pen& pen, int cx, int cy, int diameter);
    void DrawCircleOutset(const Cy_Pen& pen, int cx, int cy, int diameter);

    // The point of an arc half way through its sweep; always 0.
    static int GetMidPointArc(int cx, int cy, int rx, int ry, int start, int sweep, Cy_PointF& out);
    static int GetMidPointArc(const Cy_Rect& rect, int start, int sweep, Cy_PointF& out);
    // Half the difference of the two points (not their midpoint); always 0.
    static int GetMidPointLine(int x1, int y1, int x2, int y2, Cy_PointF& out);

    // Fills. Nothing is filled with a brush of style 5, nor with a
    // transparent brush colour unless the brush is a gradient one. Gradient
    // brushes fill through the painter's gradient source, hatch brushes
    // tile a 32 x 32 pattern image clipped to the shape, any other brush
    // fills with its colour.
    void FillRectangle(const Cy_Brush& brush, const Cy_Rect& rect);
    void FillRectangle(const Cy_Brush& brush, int x, int y, int width, int height);
    void FillRoundRect(const Cy_Brush& brush, int x, int y, int width, int height, int rx, int ry, int corners);
    void FillRoundRect(const Cy_Brush& brush, const Cy_Rect& rect, int rx, int ry, int corners);
    // The polygon through the path's points: non-zero winding for colours
    // and gradients, even-odd for hatches.
    void FillPath(const Cy_Brush& brush, const Cy_PainterPath& path);
    // The region between the arc and its chord.
    void FillArc(const Cy_Brush& brush, int cx, int cy, int rx, int ry, int start, int sweep);
    void FillArc(const Cy_Brush& brush, const Cy_Rect& rect, int start, int sweep);
    void FillArc(const Cy_Brush& brush, const Cy_Point& from, int rx, int ry, int angle, int largeArc, int sweepFlag,
                 const Cy_Point& to);
    void FillTriangle(const Cy_Brush& brush, int x1, int y1, int x2, int y2, int x3, int y3);
    void FillTriangle(const Cy_Brush& brush, const Cy_Point& p1, const Cy_Point& p2, const Cy_Point& p3);
    void FillEllipse(const Cy_Brush& brush, int cx, int cy, int width, int height);
    void FillEllipse(const Cy_Brush& brush, const Cy_Rect& rect);
    void FillCircle(const Cy_Brush& brush, int cx, int cy, int diameter);
    void FillPolygon(const Cy_Brush& brush, const Cy_PointF* points, int count);
    void FillPolygon(const Cy_Brush& brush, const Cy_Point* points, int count);

    Cy_WindowImageBitmap& GetWindowImageBitmap() { return m_backBuffer; }
    // The context drawing goes to; canvas code points it at the auxiliary
    // one for off-screen effects and back at the primary one after.
    Cy_PainterContext* GetCurrentRasterizer() const { return m_current; }
    void SetCurrentRasterizer(Cy_PainterContext* context) { m_current = context; }
    Cy_PainterContext* GetPrimaryRasterizer() const { return m_primary; }
    Cy_PainterContext* GetAuxiliaryRasterizer() const { return m_auxiliary; }
    Cy_VGGradientColorSource& GetGradientSource() { return m_gradientSource; }

    // Script methods. Each answers 0, 0x8500012b for too few arguments,
    // 0x05000001 for an argument of the wrong kind or class, and the codes
    // its comment names; only getTextSize writes a result.
    // constructor(): always 0x8500010e.
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    // drawText(font, rect, text[, hAlign[, vAlign]]): alignment words
    // "center", "right", "middle" and "bottom" in any case.
    int32_t method_drawText(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Images: drawStretchImage and drawTiledImage need both the image and
    // the Rect (0x8fffffff), drawImage draws nothing without them.
    int32_t method_drawStretchImage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawTiledImage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawImage(const Cy_Variant* args, int argc, Cy_Variant& result);
    // getTextSize(text, font[, limitWidth, wrapOption]): a new Size; the
    // font is required (0x8fffffff).
    int32_t method_getTextSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Shapes (Cy_PainterScriptShapes.cpp), with a Pen or a Brush first.
    int32_t method_drawPoint(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawLine(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawArc(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fillArc(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawBezier(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawTriangle(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fillTriangle(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fillRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawRoundRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fillRoundRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawEllipse(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fillEllipse(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_drawCircle(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fillCircle(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Graphic paths: 0x87000009 when the path data yields no path.
    int32_t method_drawGraphicPath(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fillGraphicPath(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void CyDrawTextMultiLine(const Cy_VGFontInfo& font, const Cy_Colorref& colour, Cy_Rect rect,
                             const Cy_XString& text, unsigned align, unsigned flags, int lineSpacing);
    // Wraps one paragraph and, unless measureOnly, draws its lines from
    // rect's top moved by yOffset; returns the line count.
    int CyDrawTextSubLine(const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_XString& text,
                          const Cy_Rect& rect, double yOffset, int measureOnly, unsigned flags, unsigned align,
                          int lineHeight, int lineSpacing);
    // One line in a rectangle with the font's face already found (flags 1,
    // 2 and 4 only): laid out once, measured by that layout and drawn from
    // it when it fits or is clipped.
    void CyDrawTextLine(Cy_VGFontFace* face, const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_Rect& rect,
                        const Cy_XString& text, unsigned align, unsigned flags);

    // Strokes shared by the outline members, after their own geometry.
    void FrameRoundRectInside(const Cy_Pen& pen, int x, int y, int64_t width, int64_t height, int64_t rx, int64_t ry,
                              int corners);
    void StrokeArc(const Cy_Pen& pen, double cx, double cy, double rx, double ry, int start, int sweep);
    void StrokeArc(const Cy_Pen& pen, const Cy_Point& from, double rx, double ry, int angle, int largeArc,
                   int sweepFlag, const Cy_Point& to);
    void StrokeEllipse(const Cy_Pen& pen, int cx, int cy, double rx, double ry);
    void FillArcPath(const Cy_Brush& brush, double cx, double cy, double rx, double ry, int start, int sweep);
    // The brush's hatch tile over rect, one tile centred, clipped to rect.
    void DrawHatch(const Cy_Brush& brush, const Cy_Rect& rect);

    // The gradient source a fill of this brush draws through, set up from
    // the brush's gradient; null to fill with the brush colour.
    Cy_VGColorSource* PrepareGradientSource(const Cy_Brush& brush);
    // A one-frame image list with the brush's 32 x 32 hatch tile, which the
    // caller gives back with FreeHatchImage (through the image loader);
    // null when the brush has no tile.
    static Cy_ImageLoadInfoList* CreateHatchImage(const Cy_Brush& brush);
    static void FreeHatchImage(Cy_ImageLoadInfoList* image);

private:
    double m_opacity = 1.0;
    Cy_Rect m_clipBox;
    int32_t m_imageFilter = 2;  // 2 bilinear, 1 nearest pixel
    Cy_VGGradientColorSource m_gradientSource;
    Cy_PainterContext* m_current = nullptr;
    Cy_PainterContext* m_primary = nullptr;
    Cy_PainterContext* m_auxiliary = nullptr;
    Cy_WindowImageBitmap m_backBuffer{this};
    Cy_ClassObjectBasePtr m_classObject;
};
