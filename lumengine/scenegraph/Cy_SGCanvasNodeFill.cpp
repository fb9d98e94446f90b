// The canvas node's fills and strokes, and the two steps every drawing
// operation goes through: the shadow, and the composite operation that
// combines a layer with the pixel buffer.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include "lumengine/graphics/bands/Cy_VGRegion.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace lumrt {

namespace {

// Fills and strokes end in Draw, which takes the drawing as a callable so the same shape can be
// run on more than one painter. Draw runs it on the canvas painter directly, or into a cleared
// layer that Composite then merges into m_buffer through Combine. DrawShadow runs the shape a
// first time to get its outline, so the shadow lies beneath the shape. The public methods take
// m_lock before they touch shared state, and Draw and its helpers rely on that. Pixels are four
// premultiplied bytes with alpha last.
inline uint32_t Mul(uint32_t a, uint32_t b) { return (a * b) >> 8; }
inline uint8_t Sat(uint32_t v) { return uint8_t(v > 255 ? 255 : v); }

// One premultiplied pixel S over the buffer pixel D by the operation.
void Combine(int32_t op, const uint8_t* s, uint8_t* d)
{
    const uint32_t sa = s[3], da = d[3];
    uint8_t out[4];
    switch (op) {
    case 1:
        // Mul shifts by 8 rather than dividing by 255, so Mul(200, 255) gives 199. Copying the
        // layer pixel when the buffer is opaque avoids that loss. An empty layer pixel gives 0 and
        // so clears the buffer pixel.
        for (int c = 0; c < 4; ++c)
            out[c] = da == 255 ? s[c] : uint8_t(Mul(s[c], da));
        break;
    case 2:
        for (int c = 0; c < 4; ++c)
            out[c] = da == 0 ? s[c] : uint8_t(Mul(s[c], 255 - da));
        break;
    case 3:
        for (int c = 0; c < 3; ++c)
            out[c] = Sat(Mul(s[c], da) + Mul(d[c], 255 - sa));
        // Coverage stays that of the buffer, so the layer recolours what is there without
        // extending it.
        out[3] = uint8_t(da);
        break;
    case 4:
        for (int c = 0; c < 3; ++c)
            out[c] = Sat(d[c] + Mul(s[c], 255 - da));
        out[3] = Sat(sa + Mul(da, 255 - sa));
        break;
    case 5:
        for (int c = 0; c < 4; ++c)
            out[c] = sa == 255 ? d[c] : uint8_t(Mul(d[c], sa));
        break;
    case 6:
        for (int c = 0; c < 4; ++c)
            out[c] = sa == 0 ? d[c] : uint8_t(Mul(d[c], 255 - sa));
        break;
    case 7:
        for (int c = 0; c < 3; ++c)
            out[c] = Sat(Mul(d[c], sa) + Mul(s[c], 255 - da));
        out[3] = uint8_t(sa);
        break;
    case 8:
    case 9:
        for (int c = 0; c < 3; ++c) {
            // Both stacking orders are computed, layer over buffer and buffer over layer, and each
            // channel keeps the larger or the smaller result.
            const uint32_t a = s[c] + Mul(d[c], 255 - sa);
            const uint32_t b = d[c] + Mul(s[c], 255 - da);
            out[c] = Sat(op == 8 ? std::max(a, b) : std::min(a, b));
        }
        // Two opaque pixels give 255 + 255 - 254 = 256, since Mul(255, 255) is 254; without Sat
        // the byte would wrap to 0.
        out[3] = Sat(sa + da - Mul(sa, da));
        break;
    case 10: std::memcpy(out, s, 4); break;
    case 11:
        for (int c = 0; c < 3; ++c)
            out[c] = Sat(Mul(s[c], 255 - da) + Mul(d[c], 255 - sa));
        out[3] = Sat(Mul(sa, 255 - da) + Mul(da, 255 - sa));
        break;
    default: return;
    }
    std::memcpy(d, out, 4);
}

Cy_Rect BoundsOf(const Cy_PainterPath& path)
{
    if (path.Count() == 0)
        return {};
    double l = path.Vertices()[0].x, t = path.Vertices()[0].y, r = l, b = t;
    for (int32_t i = 1; i < path.Count(); ++i) {
        l = std::min(l, path.Vertices()[i].x);
        r = std::max(r, path.Vertices()[i].x);
        t = std::min(t, path.Vertices()[i].y);
        b = std::max(b, path.Vertices()[i].y);
    }
    // Converting a double outside the int32_t range is undefined, so values are limited first. At
    // 1e9 either way, right minus left still fits an int32_t.
    const auto whole = [](double v) { return int32_t(std::clamp(v, -1e9, 1e9)); };
    return {whole(l), whole(t), whole(r), whole(b)};
}

}  // namespace

Cy_Brush Cy_SGCanvasNode::FillBrush() const
{
    Cy_Brush brush(m_fillColour);
    brush.style = m_fillType;
    // The brush points at the node's own gradient, not a copy, so CalcGradientPosition called
    // through the brush changes m_gradient itself.
    brush.gradient = m_fillType == 2 ? m_gradient.get() : nullptr;
    brush.hatch = m_fillType == 3 ? m_hatch.get() : nullptr;
    // A type whose object is absent paints nothing. This happens after
    // SetFillHatchPattern(nullptr), or when Save could not copy the object that Restore later
    // brings back.
    if ((m_fillType == 2 && !brush.gradient) || (m_fillType == 3 && !brush.hatch))
        brush.style = Cy_Brush::kStyleNone;
    return brush;
}

void Cy_SGCanvasNode::CopyTransformAndClip(Cy_Painter& to) const
{
    to.transform = m_painter.transform;
    to.genArc.scale = m_painter.genArc.scale;
    to.opacity = m_painter.opacity;
    if (const Cy_VGRegion* region = m_painter.clip.region) {
        // The union of a region with itself covers the same area, which gives the other painter a
        // region of its own. If it cannot be made, only the clip box below limits the drawing.
        Cy_VGRegion* copy = Cy_VGRegion::Union(*region, *region);
        if (copy)
            to.ReplaceClipRegion(copy);
    }
    to.clip.box = to.InsideDevice(m_painter.clip.box);
}

void Cy_SGCanvasNode::DrawShadow(Cy_Painter& target, const Shape& shape)
{
    const int32_t blur = m_shadowBlur;
    // A margin of 2 * blur goes on each side: a buffer 100 wide with blur 10 needs 140. The sums
    // are 64-bit so that the size check cannot overflow; past the limit the shadow is left out and
    // the shape is still drawn.
    const int64_t width = int64_t(m_buffer->width) + 4 * int64_t(blur);
    const int64_t height = int64_t(m_buffer->height) + 4 * int64_t(blur);
    if (width * height * 4 > kMaxBufferBytes)
        return;
    Cy_RawImage shadow;
    if (!shadow.Create(int32_t(width), int32_t(height), 4, 0))
        return;
    {
        // The shape alone, moved into the blur margin; the canvas
        // transform is not applied to it.
        Cy_Painter painter;
        painter.AttachRawImage(&shadow, 1);
        painter.Translate(2 * blur, 2 * blur);
        shape(painter);
    }
    Cy_RawImage mask;
    if (!mask.Create(int32_t(width), int32_t(height), 1, 0))
        return;
    Cy_RawImage::CopyAlphaToMask(shadow, mask.pixels);
    // With blur 0 the mask stays sharp and gives a plain offset shadow.
    if (0 < 2 * blur && 2 * blur < width && 2 * blur < height)
        Cy_RawImage::BlurMask(mask.pixels, mask.width, mask.height, blur);
    target.PushTransform();
    Cy_VGTransform move;
    // Subtracting the margin puts the mask back over the shape: with blur 10 and offset 5 the mask
    // moves by -15, and the shape, drawn at +20 inside it, lands at +5. The target's transform
    // applies on top, so a scale also scales the offset.
    move.tx = double(m_shadowX) - 2 * blur;
    move.ty = double(m_shadowY) - 2 * blur;
    move.Normalize();
    target.transform.PreMultiply(move);
    target.FillAlphaMask(0, 0, mask.width, mask.height, mask.pixels, m_shadowColour);
    target.PopTransform();
}

void Cy_SGCanvasNode::Composite(const Cy_RawImage& layer)
{
    const int32_t width = std::min(layer.width, m_buffer->width);
    const int32_t height = std::min(layer.height, m_buffer->height);
    // Pixels the shape never touched are combined too. Their layer value is 0, which for
    // operations such as 1, 5 or 10 clears the buffer there.
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* s = layer.pixels + size_t(y) * size_t(layer.stride);
        uint8_t* d = m_buffer->pixels + size_t(y) * size_t(m_buffer->stride);
        for (int32_t x = 0; x < width; ++x)
            Combine(m_composite, s + 4 * x, d + 4 * x);
    }
}

// The shape may be called twice and on different painters, so it must draw only through the
// painter it is given. It runs before Draw returns, which lets callers capture locals by
// reference.
void Cy_SGCanvasNode::Draw(const Shape& shape)
{
    if (!m_buffer)
        return;
    ++m_pixelsVersion;
    m_painter.opacity = m_globalAlpha;
    const bool shadow = m_shadowColour.alpha != 0 && (m_shadowBlur != 0 || m_shadowX != 0 || m_shadowY != 0);
    // Code 0 and codes outside 1 to 11 need no layer and are drawn straight onto the buffer.
    if (m_composite <= 0 || m_composite > 11) {
        if (shadow)
            DrawShadow(m_painter, shape);
        shape(m_painter);
        return;
    }
    // Other operations draw into a clear layer of the buffer's size first,
    // then combine it with the buffer pixel by pixel.
    Cy_RawImage layer;
    if (!layer.Create(m_buffer->width, m_buffer->height, 4, 0))
        return;
    Cy_Painter painter;
    painter.AttachRawImage(&layer, 1);
    // The opacity is copied along with the transform, so m_painter.opacity has to be set before
    // this point.
    CopyTransformAndClip(painter);
    if (shadow)
        DrawShadow(painter, shape);
    shape(painter);
    Composite(layer);
}

void Cy_SGCanvasNode::FillRect(const Cy_Rect& rect)
{
    plat::CriticalSectionLock hold(m_lock);
    const Cy_Brush brush = FillBrush();
    // A gradient's points are percentages of the rectangle it fills.
    if (brush.style == Cy_Brush::kStyleGradient && brush.gradient)
        brush.gradient->CalcGradientPosition(rect);
    Draw([&](Cy_Painter& p) { p.FillRectangle(brush, rect); });
}

void Cy_SGCanvasNode::StrokeRect(const Cy_Rect& rect)
{
    plat::CriticalSectionLock hold(m_lock);
    Draw([&](Cy_Painter& p) { p.DrawRectangle(m_pen, rect); });
}

void Cy_SGCanvasNode::ClearRect(const Cy_Rect& rect)
{
    plat::CriticalSectionLock hold(m_lock);
    if (!m_buffer)
        return;
    ++m_pixelsVersion;
    // The transform and the clip do not apply.
    const int32_t left = std::max(rect.left, 0), top = std::max(rect.top, 0);
    // A rectangle from -5 to 10 clears columns 0 to 9. A reversed or fully outside one clears
    // nothing, and the width test below keeps a negative width from becoming a huge size_t.
    const int32_t right = std::min(rect.right, m_buffer->width), bottom = std::min(rect.bottom, m_buffer->height);
    for (int32_t y = top; y < bottom; ++y)
        if (right > left)
            std::memset(m_buffer->pixels + size_t(y) * size_t(m_buffer->stride) + size_t(left) * 4, 0,
                        size_t(right - left) * 4);
}

void Cy_SGCanvasNode::FillPath()
{
    plat::CriticalSectionLock hold(m_lock);
    Cy_Brush brush = FillBrush();
    for (const auto& sub : m_paths) {
        if (sub->path.Count() == 0)
            continue;
        // Positions are recalculated for each sub-path, so each one spans the whole gradient over
        // its own bounds.
        if (brush.style == Cy_Brush::kStyleGradient && brush.gradient)
            brush.gradient->CalcGradientPosition(BoundsOf(sub->path));
        Draw([&](Cy_Painter& p) { p.FillPath(brush, sub->path); });
    }
}

void Cy_SGCanvasNode::StrokePath()
{
    plat::CriticalSectionLock hold(m_lock);
    // The closed flag set by Rect or ClosePath tells the painter whether to join the last point to
    // the first.
    for (const auto& sub : m_paths)
        if (sub->path.Count() > 0)
            Draw([&](Cy_Painter& p) { p.DrawPath(m_pen, sub->path, sub->closed ? 1 : 0); });
}

}  // namespace lumrt
