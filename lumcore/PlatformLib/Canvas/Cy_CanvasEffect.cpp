// Canvas effects: the cached images of a canvas's shadow, glow and blur,
// made in the preparation pass through the painter's offscreen context,
// and their drawing in the real paint.
//
//   drop shadow   the canvas's subtree rendered into a 32-bit temporary,
//                 its alpha blurred by the shadow size;
//   outer shadow  the component's outline placed where the shadow falls,
//                 blurred, with the component's own area (where it stands
//                 once the shadow is drawn displaced) cut away;
//   glow          a thin ring between the outline shrunk and grown about
//                 the mask's centre, blurred by a third of the glow size;
//   blur          the subtree rendered without its blurred image, blurred
//                 in all four channels.
//
// Masks are drawn through the coverage mask renderer with the effect's
// colour. Outer shadow and glow depend only on the outline, so they are
// kept while their size stays; drop shadow and blur depend on the content
// and are made again on every rebuild.
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasOwner.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRegionOps.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

namespace {

// The size of an effect image reaching margin beyond each side of the
// canvas; false when a side would exceed the limit.
bool ImageSize(const Cy_Rect& rect, int64_t margin, int32_t& width, int32_t& height)
{
    const int64_t w = std::max<int64_t>(int64_t(rect.right) - rect.left, 0) + 2 * margin;
    const int64_t h = std::max<int64_t>(int64_t(rect.bottom) - rect.top, 0) + 2 * margin;
    if (margin < 0 || w <= 0 || h <= 0 || w > Cy_CanvasEffect::kMaxImageSide || h > Cy_CanvasEffect::kMaxImageSide)
        return false;
    width = int32_t(w);
    height = int32_t(h);
    return true;
}

// A cleared bitmap of format 1 (8-bit) or 4 (32-bit); null when it cannot
// be allocated.
std::unique_ptr<Cy_CanvasOwnBitmap> NewImage(int32_t width, int32_t height, int32_t format)
{
    std::unique_ptr<Cy_CanvasOwnBitmap> image(new (std::nothrow) Cy_CanvasOwnBitmap);
    if (!image || !image->Create(width, height, format, 0) || !image->pixels)
        return nullptr;
    return image;
}

int32_t Clamp32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Binds the painter's offscreen context to the area of an 8-bit mask and
// makes it current, for building regions over the mask; undone by the
// destructor, which makes the window's context current again and restores
// the painter's clip box.
class MaskArea {
public:
    MaskArea(Cy_Painter& painter, int32_t width, int32_t height) : m_painter(painter)
    {
        painter.GetClipBox(&m_savedClip);
        m_window = painter.GetCurrentRasterizer();
        Cy_PainterContext* offscreen = painter.GetAuxiliaryRasterizer();
        if (!offscreen || offscreen == m_window)
            return;
        offscreen->BindRegionArea(width, height);
        offscreen->matrix = Cy_VGTransform();
        offscreen->PreparePass(Cy_VGRect{0, 0, width, height});
        offscreen->SetClipRectangle(Cy_VGRect{0, 0, width, height});
        painter.SetCurrentRasterizer(offscreen);
        m_context = offscreen;
    }
    ~MaskArea()
    {
        if (!m_context)
            return;
        m_painter.SetCurrentRasterizer(m_window);
        m_painter.SetClipBox(m_savedClip);
    }
    MaskArea(const MaskArea&) = delete;
    MaskArea& operator=(const MaskArea&) = delete;

    Cy_PainterContext* Context() const { return m_context; }

private:
    Cy_Painter& m_painter;
    Cy_PainterContext* m_window = nullptr;
    Cy_PainterContext* m_context = nullptr;
    Cy_Rect m_savedClip;
};

// The component's outline as a region of the current context: the matrix
// is saved, place() puts its moves in front of it, the attached object sets
// its outline as the clip region, and a copy of that region is taken before
// the clip and the matrix are restored. Null when nothing set a region.
template <typename Place>
std::unique_ptr<Cy_VGRegion> OutlineRegion(Cy_Canvas& canvas, Cy_Painter& painter, Cy_PainterContext& context,
                                           Place place)
{
    painter.BeginClipping();
    context.PushMatrix();
    place();
    canvas.OnSetNCRegion(painter);
    std::unique_ptr<Cy_VGRegion> region;
    if (const Cy_VGRegion* current = context.CurrentClipRegion())
        region = Cy_VGCloneRegion(*current);
    painter.EndClipping();
    context.PopMatrix();
    return region;
}

// Draws a mask with its top-left corner at the origin of the current
// coordinate space, its covers as the colour's coverage; hole (mask
// coordinates) is left out.
void FillMask(Cy_Painter& painter, const Cy_CanvasOwnBitmap& mask, const Cy_VGRect* hole, uint32_t colour)
{
    Cy_PainterContext* context = painter.GetCurrentRasterizer();
    if (!context)
        return;
    context->maskSource.SetMask(0, 0, mask.width, mask.height, hole, mask.pixels);
    context->Render(context->maskSource, colour);
}

}  // namespace

int Cy_Canvas::MakeEffectBlur(Cy_Painter& painter)
{
    if (!m_effect)
        return 1;
    m_effect->FreeBlurImage();
    const int64_t blur = m_effect->blur;
    int32_t width = 0, height = 0;
    if (blur <= 0 || !ImageSize(m_rect, 2 * blur, width, height))
        return 1;
    std::unique_ptr<Cy_CanvasOwnBitmap> image = NewImage(width, height, 4);
    if (!image)
        return 1;
    // The subtree without its blurred image, the canvas's corner at (2B, 2B).
    DrawCanvasToBitmap(painter, Cy_Rect(0, 0, width, height), image.get(), int(2 * blur), 1, 0, 0);
    g_VGEffectFunctions.stackBlurRGBA(reinterpret_cast<uint32_t*>(image->pixels), width, height, int(blur));
    m_effect->blurImage = image.release();
    return 1;
}

int Cy_Canvas::MakeEffectDropShadow(Cy_Painter& painter)
{
    if (!m_effect)
        return 1;
    m_effect->FreeShadowImage();
    const int64_t size = m_effect->shadowSize;
    int32_t width = 0, height = 0;
    if (size <= 0 || !ImageSize(m_rect, 2 * size, width, height))
        return 1;
    std::unique_ptr<Cy_CanvasOwnBitmap> shadow = NewImage(width, height, 1);
    std::unique_ptr<Cy_CanvasOwnBitmap> drawn = shadow ? NewImage(width, height, 4) : nullptr;
    if (!drawn)
        return 1;
    DrawCanvasToBitmap(painter, Cy_Rect(0, 0, width, height), drawn.get(), int(2 * size), 1, 0, 0);
    drawn->ExtractAlpha(shadow->pixels, 0, 0);
    Cy_VGStackBlurAlpha(shadow->pixels, width, height, int(size));
    m_effect->shadowImage = shadow.release();
    return 1;
}

int Cy_Canvas::MakeEffectOuterShadow(Cy_Painter& painter)
{
    if (!m_effect)
        return 1;
    const int64_t size = m_effect->shadowSize;
    int32_t width = 0, height = 0;
    const bool sized = size > 0 && ImageSize(m_rect, 2 * size, width, height);
    Cy_CanvasOwnBitmap* kept = m_effect->shadowImage;
    if (sized && kept && kept->width == width && kept->height == height)
        return 1;
    m_effect->FreeShadowImage();
    if (!sized)
        return 1;
    std::unique_ptr<Cy_CanvasOwnBitmap> shadow = NewImage(width, height, 1);
    std::unique_ptr<Cy_CanvasOwnBitmap> standing = shadow ? NewImage(width, height, 1) : nullptr;
    if (!standing)
        return 1;
    {
        MaskArea area(painter, width, height);
        Cy_PainterContext* context = area.Context();
        if (!context)
            return 1;
        const double margin = double(2 * size);
        // Where the component itself stands, seen from the displaced shadow,
        // and where the shadow falls.
        std::unique_ptr<Cy_VGRegion> own = OutlineRegion(*this, painter, *context, [&] {
            _CallVGPreTranslate(painter, margin, margin);
            _CallVGPreTranslate(painter, -double(m_effect->shadowOffsetX), -double(m_effect->shadowOffsetY));
        });
        std::unique_ptr<Cy_VGRegion> cast =
            OutlineRegion(*this, painter, *context, [&] { _CallVGPreTranslate(painter, margin, margin); });
        if (cast)
            Cy_VGRegionOps::RenderToMask(*cast, shadow.get());
        if (own)
            Cy_VGRegionOps::RenderToMask(*own, standing.get());
    }
    Cy_VGStackBlurAlpha(shadow->pixels, width, height, int(size));
    // Both masks have the same rows, padding included.
    for (int64_t i = 0; i < shadow->size; ++i)
        if (standing->pixels[i] == 255)
            shadow->pixels[i] = 0;
    m_effect->shadowImage = shadow.release();
    return 1;
}

int Cy_Canvas::MakeEffectInnerShadow(Cy_Painter&) { return 1; }

int Cy_Canvas::MakeEffectGlow(Cy_Painter& painter)
{
    if (!m_effect)
        return 1;
    const int64_t glow = m_effect->glowSize;
    const int64_t margin = glow + 5;
    int32_t width = 0, height = 0;
    const bool sized = glow > 0 && ImageSize(m_rect, margin, width, height);
    Cy_CanvasOwnBitmap* kept = m_effect->glowImage;
    if (sized && kept && kept->width == width && kept->height == height)
        return 1;
    m_effect->FreeGlowImage();
    if (!sized)
        return 1;
    Cy_CanvasOwner* owner = GetAttachedCanvasOwner();
    std::unique_ptr<Cy_CanvasOwnBitmap> image = NewImage(width, height, 1);
    if (!image)
        return 1;
    {
        MaskArea area(painter, width, height);
        Cy_PainterContext* context = area.Context();
        if (!context)
            return 1;
        // The outline drawn at the canvas's origin moved to (M, M), then
        // scaled about the mask's centre by 1 - k and 1 + k.
        const double kx = double(margin) / width / 2, ky = double(margin) / height / 2;
        auto outline = [&](double factor) {
            return OutlineRegion(*this, painter, *context, [&] {
                _CallVGPreTranslate(painter, width / 2.0, height / 2.0);
                _CallVGPreScale(painter, 1 + factor * kx, 1 + factor * ky);
                _CallVGPreTranslate(painter, -width / 2.0, -height / 2.0);
                _CallVGPreTranslate(painter, double(margin), double(margin));
            });
        };
        std::unique_ptr<Cy_VGRegion> inner = outline(-1);
        std::unique_ptr<Cy_VGRegion> outer = outline(1);
        std::unique_ptr<Cy_VGRegion> ring;
        if (outer)
            ring = inner ? Cy_VGRegionOps::Subtract(*outer, *inner) : Cy_VGCloneRegion(*outer);
        if (ring)
            Cy_VGRegionOps::RenderToMask(*ring, image.get());
    }
    // The inside of the ring is empty: a component wide and tall enough has
    // only its edge bands blurred, the corners as far as its rounding.
    const int32_t radius = int32_t(glow / 3 + 1);
    const int64_t band = 2 * margin;
    if (owner && radius < band && 2 * band < width && 2 * band < height)
        Cy_VGStackBlurAlphaInset(image->pixels, width, height, radius, int(band),
                                 Clamp32(band + owner->GetCornerRadius()));
    else
        Cy_VGStackBlurAlpha(image->pixels, width, height, radius);
    m_effect->glowImage = image.release();
    return 1;
}

int Cy_Canvas::DrawEffectShadow(Cy_Painter& painter)
{
    const Cy_CanvasEffect* effect = m_effect;
    if (!effect || effect->shadowSize <= 0 || !effect->shadowImage || !effect->shadowImage->pixels)
        return 0;
    Cy_PainterContext* context = painter.GetCurrentRasterizer();
    if (!context)
        return 0;
    const int64_t size = effect->shadowSize, dx = effect->shadowOffsetX, dy = effect->shadowOffsetY;
    context->PushMatrix();
    _CallVGPreTranslate(painter, double(dx - 2 * size), double(dy - 2 * size));
    // An outer shadow leaves out the component's own area, narrowed at the
    // left and right by its corner rounding.
    Cy_VGRect hole;
    Cy_CanvasOwner* owner = GetAttachedCanvasOwner();
    const bool holed = owner && effect->shadowType == 1;
    if (holed) {
        const int64_t r = owner->GetCornerRadius();
        const int64_t w = int64_t(m_rect.right) - m_rect.left, h = int64_t(m_rect.bottom) - m_rect.top;
        hole = Cy_VGRect{Clamp32(r + 2 * size - dx), Clamp32(2 * size - dy), Clamp32(w + 2 * size - dx - r),
                         Clamp32(h + 2 * size - dy)};
    }
    FillMask(painter, *effect->shadowImage, holed ? &hole : nullptr, effect->shadowColor);
    context->PopMatrix();
    return 1;
}

int Cy_Canvas::DrawEffectGlow(Cy_Painter& painter)
{
    const Cy_CanvasEffect* effect = m_effect;
    if (!effect || effect->glowSize <= 0 || !effect->glowImage || !effect->glowImage->pixels)
        return 0;
    Cy_PainterContext* context = painter.GetCurrentRasterizer();
    if (!context)
        return 0;
    const int64_t margin = int64_t(effect->glowSize) + 5;
    context->PushMatrix();
    _CallVGPreTranslate(painter, -double(margin), -double(margin));
    // The canvas's own area, shrunk by the corner rounding, is left out.
    Cy_VGRect hole;
    Cy_CanvasOwner* owner = GetAttachedCanvasOwner();
    if (owner) {
        const int64_t r = owner->GetCornerRadius();
        const int64_t w = int64_t(m_rect.right) - m_rect.left, h = int64_t(m_rect.bottom) - m_rect.top;
        hole = Cy_VGRect{Clamp32(r + margin), Clamp32(r + margin), Clamp32(w + margin - r), Clamp32(h + margin - r)};
    }
    FillMask(painter, *effect->glowImage, owner ? &hole : nullptr, effect->glowColor);
    context->PopMatrix();
    return 1;
}

int Cy_Canvas::DrawEffectBlur(Cy_Painter& painter)
{
    const Cy_CanvasEffect* effect = m_effect;
    if (!effect || effect->blur <= 0 || !effect->blurImage || !effect->blurImage->pixels)
        return 0;
    // The image's own size: the canvas's corner lies at (2B, 2B) in it.
    const int64_t margin = 2 * int64_t(effect->blur);
    const Cy_CanvasOwnBitmap& image = *effect->blurImage;
    CyRenderCanvasBitmap(painter, *effect->blurImage,
                         Cy_VGRect{Clamp32(-margin), Clamp32(-margin), Clamp32(image.width - margin),
                                   Clamp32(image.height - margin)});
    return 1;
}
