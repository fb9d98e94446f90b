// The painter's construction, attaching to a back buffer, the opacity and
// transform stacks, and the rectangle and clip-region fills that every
// other drawing shares.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/image/Cy_RawImage.h"

#include "graphics/painter/Cy_PainterRects_p.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include <algorithm>

namespace lumrt {

using namespace painterrects;

namespace {

// The grey a design-mode fill shows its clip in.
constexpr Cy_Colorref kDesignClipGrey{214, 214, 214, 255};

}  // namespace

// Each rasteriser keeps the addresses of this painter's clip and transform, so a later change to
// either reaches all of them without being passed on.
Cy_Painter::Cy_Painter()
    : rasScanline(&clip, &transform),
      rasSimpleRect(&clip, &transform),
      rasRectangle(&clip, &transform),
      rasRoundRect(&clip, &transform),
      rasFillRect(&clip, &transform),
      rasFillRectFloat(&clip, &transform),
      rasFillRoundRect(&clip, &transform),
      rasDashedRectangle(&clip, &transform),
      rasDotGrid(&clip, &transform),
      rasAlphaMask(&clip, &transform),
      rasNearestAlphaMask(&clip, &transform)
{
    genDashStroke.stroke = &genStroke;
    // The four generators share one arc generator, so the scale that an attach stores in genArc
    // holds for all of them.
    genRectStroke.arc = &genArc;
    genRoundRectStroke.arc = &genArc;
    genRoundRect.arc = &genArc;
    genEllipse.arc = &genArc;
    renderBuffer.hasAlpha = 0;
    renderBuffer.SelectSpanFunctions();
    opacity = 255;
}

Cy_Painter::~Cy_Painter()
{
    Cy_VGRegion::Destroy(ClipRegion());
    clip.region = nullptr;
}

// The render buffer points straight into the bitmap's bits, which must therefore stay allocated
// while the painter draws. A null rect becomes an empty box, so nothing is cleared and the master
// clip box is empty too.
int Cy_Painter::AttachWindowBitmap(Cy_WindowImageBitmap* bitmap, const Cy_Rect* rect, Cy_Colorref clear,
                                   int hasAlpha)
{
    if (!bitmap || !bitmap->bits)
        return -1;
    renderBuffer.pixels = bitmap->bits;
    renderBuffer.stride = bitmap->width;
    renderBuffer.height = bitmap->height;
    renderBuffer.hasAlpha = hasAlpha != 0;
    renderBuffer.SelectSpanFunctions();

    // Must be set before InsideDevice below, which cuts the area to be cleared to this rectangle.
    deviceRect = Normalized({0, 0, bitmap->width, bitmap->height});
    clip.box = deviceRect;
    genArc.scale = transform.ScaleLength(2.0);

    const Cy_Rect area = InsideDevice(rect ? *rect : Cy_Rect{});
    StoreWord(renderBuffer, area, clear.Pixel());
    masterClipBox = area;
    return 0;
}

int Cy_Painter::AttachRawImage(Cy_RawImage* image, int hasAlpha)
{
    // The render buffer counts its stride in 32-bit pixels, so the width can serve as stride only
    // when the rows have no padding: 100 pixels need exactly 400 bytes.
    if (!image || !image->pixels || image->format != 4 || image->stride != image->width * 4)
        return -1;
    renderBuffer.pixels = reinterpret_cast<uint32_t*>(image->pixels);
    renderBuffer.stride = image->width;
    renderBuffer.height = image->height;
    renderBuffer.hasAlpha = hasAlpha != 0;
    renderBuffer.SelectSpanFunctions();
    deviceRect = Normalized({0, 0, image->width, image->height});
    clip.box = deviceRect;
    masterClipBox = deviceRect;
    genArc.scale = transform.ScaleLength(2.0);
    return 0;
}

// With an 800 x 600 device at the origin, a box (900, 10, 950, 20) misses it and gives (0, 0, 0,
// 0).
Cy_Rect Cy_Painter::InsideDevice(const Cy_Rect& r) const
{
    const Cy_Rect inside = Intersect(r, deviceRect);
    return IsEmpty(inside) ? Cy_Rect{deviceRect.left, deviceRect.top, deviceRect.left, deviceRect.top} : inside;
}

// The new opacity replaces the current one and is not multiplied with it: 50 pushed inside 50 is
// still 128.
void Cy_Painter::PushOpacity(int percent)
{
    // Keeps the result within a byte: 100 gives 25550 / 100 = 255, while 30 gives 7700 / 100 = 77.
    percent = std::clamp(percent, 0, 100);
    opacityStack.Push(opacity);
    // percent x 2.55 rounded half away from zero, in integers so that 50
    // gives 128 exactly.
    opacity = uint8_t((percent * 255 + 50) / 100);
}

// A pop without a matching push leaves the opacity as it is.
void Cy_Painter::PopOpacity()
{
    if (opacityStack.Count())
        opacity = uint8_t(opacityStack.Pop() & 255u);
}

// The current transform stays in force, so scales and translations that follow build on it until
// PopTransform brings the saved one back.
void Cy_Painter::PushTransform()
{
    transformStack.Push(transform);
}

void Cy_Painter::PopTransform()
{
    const int count = transformStack.Count();
    if (!count)
        return;
    transform = transformStack[count - 1];
    transformStack.RemoveAt(count - 1, 1);
}

// Composes with the current transform, as Translate does, so the order of the two calls matters.
// 150 gives a factor of 1.5; a negative percent counts as 0.
void Cy_Painter::ScaleByPercent(int percent)
{
    const double s = std::max(percent, 0) / 100.0;
    Cy_VGTransform scale;
    scale.sx = s;
    scale.sy = s;
    scale.Normalize();
    transform.PreMultiply(scale);
    transform.Normalize();
}

void Cy_Painter::Translate(int dx, int dy)
{
    Cy_VGTransform shift;
    shift.tx = dx;
    shift.ty = dy;
    shift.Normalize();
    transform.PreMultiply(shift);
    transform.Normalize();
}

void Cy_Painter::FillRectangle(const Cy_Brush& b, const Cy_Rect& r)
{
    switch (b.style) {
    case Cy_Brush::kStyleNone:
        return;
    case Cy_Brush::kStyleHatch:
        FillRectShape(r, b.hatch);
        return;
    case Cy_Brush::kStyleGradient:
        if (b.gradient) {
            // The source is asked for with the transform as it is at this call, so the transform
            // must be set before filling. Without a gradient or a source nothing is drawn.
            if (Cy_VGColorSource* source = b.gradient->GetGradientColorSource(transform))
                FillRectShape(r, *source);
        }
        return;
    default:
        if (b.colour.alpha != 0)
            FillRectShape(r, b.colour);
        return;
    }
}

void Cy_Painter::FillRectangle(const Cy_Brush& b, int x, int y, int w, int h)
{
    // Summed in 64 bits because x + w can pass the 32-bit range: 2000000000 + 2000000000 draws
    // nothing instead of wrapping to a negative edge.
    const int64_t right = int64_t(x) + w, bottom = int64_t(y) + h;
    if (right < INT32_MIN || right > INT32_MAX || bottom < INT32_MIN || bottom > INT32_MAX)
        return;
    // The fill routines take an inverted rectangle as empty, so a negative width or height has to
    // be put in order first.
    FillRectangle(b, Normalized({x, y, int32_t(right), int32_t(bottom)}));
}

// With a clip region set, hatch and gradient brushes fill the region's box and r is not read;
// without one they fill r.
void Cy_Painter::FillClipRegion(const Cy_Brush& b, const Cy_Rect& r)
{
    const bool region = ClipRegion() != nullptr;
    switch (b.style) {
    case Cy_Brush::kStyleNone:
        return;
    case Cy_Brush::kStyleHatch:
        if (region)
            FillRegionBox(b.hatch);
        else
            FillRectShape(r, b.hatch);
        return;
    case Cy_Brush::kStyleGradient: {
        Cy_VGColorSource* source = b.gradient ? b.gradient->GetGradientColorSource(transform) : nullptr;
        if (!source)
            return;
        if (region)
            FillRegionBox(*source);
        else
            FillRectShape(r, *source);
        return;
    }
    default:
        // Tested ahead of design mode, so a wholly transparent brush does not show the grey
        // either.
        if (b.colour.alpha == 0)
            return;
        // Only solid brushes consult design mode. The grey goes down first and the brush's colour
        // is then painted over r, on top of it; in the other order the opaque grey would cover the
        // colour.
        if (Cy_PlatformGlobal::GetDesignMode()) {
            FillRegionBox(kDesignClipGrey);
            FillRectShape(r, b.colour);
        } else if (region) {
            FillRegionBox(b.colour);
        } else {
            FillRectShape(r, b.colour);
        }
        return;
    }
}

}  // namespace lumrt
