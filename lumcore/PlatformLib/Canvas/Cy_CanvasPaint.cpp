// Canvas painting: the depth-first walk that renders a canvas tree through
// the window's painter. A canvas never draws content itself; it sets up the
// painter (matrix, clip regions, opacity group) and calls the drawing hooks
// of its attached component, which draws through the painter.
//
// A paint of the tree has two passes:
//   1. OnPreparePaint renders what is cached before anything is drawn: a
//      container whose own bitmap asked for an update renders its subtree
//      into that bitmap through the painter's offscreen context.
//   2. OnRealPaint draws the tree into the window's context, a container
//      placing itself (its position and transform), then its non-client
//      children, then its client content and children under its margins,
//      scroll positions and scale. A container with an own bitmap blits the
//      bitmap instead of drawing its subtree.
// Every matrix save has its restore and every clip and opacity group is
// closed before the canvas that opened it returns.
//
// A container's effects (Cy_CanvasEffect.cpp) join both passes: the
// preparation rebuilds the effect images of a canvas invalidated since the
// last paint, and the real paint draws shadow and glow beneath the content
// and the blurred image in its place. Animations join both as well: before
// a paint every container fires its animation event of mode 1 (move and
// property animations step), and the real paint fires mode 0 (transitions
// draw the frame and ask the container to skip its own painting).
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "lumcore/PlatformLib/Canvas/Cy_CanvasChildBounds.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasOwner.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGImageSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

// Rebuilds a container's effect images after an invalidation: the blur,
// the shadow of its type (an inner shadow makes nothing), the glow.
void RebuildEffectImages(Cy_Canvas& canvas, Cy_Painter& painter)
{
    const Cy_CanvasEffect* effect = canvas.GetCanvasEffectProp();
    if (effect->blur > 0)
        canvas.MakeEffectBlur(painter);
    if (effect->shadowSize > 0) {
        if (effect->shadowType == 0)
            canvas.MakeEffectDropShadow(painter);
        else if (effect->shadowType == 1)
            canvas.MakeEffectOuterShadow(painter);
        else
            canvas.MakeEffectInnerShadow(painter);
    }
    if (effect->glowSize > 0)
        canvas.MakeEffectGlow(painter);
}

int BlurOf(const Cy_Canvas& canvas)
{
    const Cy_CanvasEffect* effect = canvas.GetCanvasEffectProp();
    return effect ? effect->blur : 0;
}

void SaveMatrix(Cy_Painter& painter)
{
    if (Cy_PainterContext* context = painter.GetCurrentRasterizer())
        context->PushMatrix();
}

void RestoreMatrix(Cy_Painter& painter)
{
    if (Cy_PainterContext* context = painter.GetCurrentRasterizer())
        context->PopMatrix();
}

// Whether the paint-permit region leaves anything to paint; a component
// that listed no skip rectangles leaves the whole bound.
bool HasPermitBands(Cy_Painter& painter)
{
    Cy_PainterContext* context = painter.GetCurrentRasterizer();
    return context && context->skipRegion.Build() != 0;
}

void ResetPermitRegion(Cy_Painter& painter)
{
    if (Cy_PainterContext* context = painter.GetCurrentRasterizer())
        context->skipRegion.Reset();
}

Cy_Size LeftTopMargins(const Cy_Canvas& canvas)
{
    Cy_Size leftTop, rightBottom;
    canvas.GetNonClientSize(leftTop, rightBottom);
    return leftTop;
}

// The children a paint visits: created ones (a canvas being destroyed is
// past that state), from first to last of [first, last). Components draw
// while a child is visited and may destroy canvases, so the child is held
// for its visit and the list is read afresh for each index.
template <typename Visit>
void ForCreatedChildren(const Cy_Canvas& canvas, int first, int last, Visit visit)
{
    for (int i = first; i < last && i < canvas.GetChildCount(); ++i) {
        Cy_ObjectPtrT<Cy_Canvas> child(canvas.GetChildCanvas(i));
        if (child && child->IsCreated())
            visit(*child);
    }
}

bool Overlaps(const Cy_Rect& a, const Cy_Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Paints the created children first to last - 1 of a container, passing
// over those whose paint would leave the clip untouched without visiting
// them. A child's paint runs component code: the offsets are measured
// afresh after one that moved the bounds or the style era (a margin is
// the component's answer, read from its style), and stand otherwise, as
// every answer kept for the length of a paint does.
void PaintCreatedChildren(const Cy_Canvas& canvas, int first, int last, Cy_Painter& painter)
{
    // Most canvases have no children of the zone: nothing to measure.
    if (first >= last || first >= canvas.GetChildCount())
        return;
    Cy_CanvasChildBounds bounds(canvas);
    Cy_Rect clip;
    for (int i = first; i < last; ++i) {
        // Nothing from here to the child's paint runs component code: the
        // count read once stands until then.
        const int count = canvas.GetChildCount();
        if (i >= count)
            break;
        painter.GetClipBox(&clip);
        i = bounds.NextMeeting(i, std::min(last, count), clip, true);
        if (i >= last || i >= count)
            break;
        // The child's rectangle is measured once for both questions below;
        // only a child that paints inside it is passed over by it.
        Cy_Rect root;
        bool measured = false;
        if (bounds.PaintsInside(i)) {
            measured = bounds.RootRect(i, root);
            if (measured && !Overlaps(root, clip))
                continue;
        }
        Cy_ObjectPtrT<Cy_Canvas> child(canvas.GetChildCanvas(i));
        if (child && child->IsCreated()) {
            // The rectangle just measured is the child's own answer: its
            // visit takes it rather than walking up again.
            Cy_ContainerCanvas* container = child->ContainerCanvas();
            if (container && child->GetContainerParent() == &canvas && (measured || bounds.RootRect(i, root)) &&
                bounds.IsQuiet(i))
                container->SetPaintVisitRect(root);
            const uint64_t boundsEra = Cy_Canvas::BoundsEra(), styleEra = CyStyleEra();
            child->OnRealPaint(painter);
            if (Cy_Canvas::BoundsEra() != boundsEra || CyStyleEra() != styleEra)
                bounds.Forget();
        }
    }
}

}  // namespace

void CyRenderCanvasBitmap(Cy_Painter& painter, Cy_CanvasOwnBitmap& bitmap, const Cy_VGRect& target)
{
    Cy_PainterContext* context = painter.GetCurrentRasterizer();
    if (!context || !bitmap.pixels || bitmap.width <= 0 || bitmap.height <= 0)
        return;
    const Cy_VGRect whole{0, 0, bitmap.width, bitmap.height};
    Cy_VGImageSource source;
    source.Attach(context->matrix, &bitmap, whole, target, true, painter.GetImageFilter(), false, false);
    Cy_VGPathRenderer& path = context->pathRenderer;
    context->ConfigureRenderer(path);
    path.fillRule = Cy_VGPathRenderer::kNonZero;
    path.Reset();
    path.AddVertex(target.left, target.top, Cy_VGPathRenderer::kMoveTo);
    path.AddVertex(target.right, target.top, 2);
    path.AddVertex(target.right, target.bottom, 2);
    path.AddVertex(target.left, target.bottom, 2);
    path.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    context->Render(path, source);
    source.Destroy();
}

namespace {

// Renders canvas into bitmap through the painter's offscreen context (the
// shared body of both classes' DrawCanvasToBitmap).
int32_t RenderToBitmap(Cy_Canvas& canvas, Cy_Painter& painter, const Cy_Rect& area, Cy_CanvasOwnBitmap* bitmap,
                       int margin, int plain, int show, int clearWhite)
{
    Cy_PainterContext* offscreen = painter.GetAuxiliaryRasterizer();
    Cy_PainterContext* window = painter.GetCurrentRasterizer();
    if (!bitmap || !bitmap->pixels || bitmap->format != 4 || !offscreen || offscreen == window)
        return 0;

    Cy_Rect savedClip;
    painter.GetClipBox(&savedClip);
    Cy_Rect canvasArea;
    canvas.GetCanvasRect(canvasArea, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    painter.SetClipBox(canvasArea);

    offscreen->BindSurface(reinterpret_cast<uint32_t*>(bitmap->pixels), bitmap->width, bitmap->height, true);
    offscreen->matrix = Cy_VGTransform();
    offscreen->PreparePass(Cy_VGRect{0, 0, bitmap->width, bitmap->height});
    painter.SetCurrentRasterizer(offscreen);

    if (clearWhite) {
        auto* pixels = reinterpret_cast<uint32_t*>(bitmap->pixels);
        std::fill(pixels, pixels + int64_t(bitmap->width) * bitmap->height, 0x00FFFFFFu);
    } else {
        std::memset(bitmap->pixels, 0, size_t(bitmap->size));
    }

    offscreen->PushMatrix();
    canvas._CallVGPreTranslate(painter, -area.left, -area.top);
    canvas._CallVGPreTranslate(painter, margin, margin);
    canvas.OnOwnBitmapPaint(painter, &canvas, plain, show);
    offscreen->PopMatrix();

    painter.SetCurrentRasterizer(window);
    painter.SetClipBox(savedClip);
    return 0;
}

// One canvas's layer of an own-bitmap paint. A canvas below the root is
// placed at its rectangle with its transform and opacity, and one holding a
// bitmap of its own is only blitted; the root draws its real content, since
// the bitmap being filled is its own. `content` draws the canvas itself when
// no blurred image stands in for it.
template <class Content>
void PaintOwnBitmapLayer(Cy_Canvas& canvas, const Cy_Rect& rect, Cy_Painter& painter, bool isRoot, bool visible,
                         int plain, Content content)
{
    double opacity = 1.0;
    if (!isRoot) {
        SaveMatrix(painter);
        canvas._CallVGPreTranslate(painter, rect.left, rect.top);
        canvas._CallVGApplyTransform(painter, canvas.GetTransform());
        opacity = painter.BeginOpacity(canvas.GetOpacity());
    }
    const bool blitOnly = canvas.GetOwnBitmap() && !isRoot;
    if (visible && blitOnly) {
        canvas.RenderOwnBitmap(painter);
    } else if (visible) {
        if (!isRoot) {
            canvas.DrawEffectShadow(painter);
            canvas.DrawEffectGlow(painter);
        }
        const bool blurDrawn = !plain && canvas.DrawEffectBlur(painter);
        if (!blurDrawn)
            content();
    }
    if (!isRoot) {
        painter.EndOpacity(opacity);
        RestoreMatrix(painter);
    }
}

}  // namespace

// --- plain canvas ----------------------------------------------------------------------

int32_t Cy_Canvas::OnPaint(Cy_Painter& painter)
{
    OnPreparePaint(painter);
    return OnRealPaint(painter);
}

int32_t Cy_Canvas::OnPreparePaint(Cy_Painter&) { return 0; }

// A plain canvas is placed by its parent and draws no effects or cached
// bitmap; it places its own children.
int32_t Cy_Canvas::OnRealPaint(Cy_Painter& painter)
{
    if (m_status & CY_CANVAS_HIDDEN)
        return 0;
    Cy_Rect clip, area;
    painter.GetClipBox(&clip);
    GetCanvasRect(area, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    // Touching edges count as overlapping here.
    if (area.right < clip.left || clip.right < area.left || clip.bottom < area.top || area.bottom < clip.top)
        return 0;

    const double opacity = painter.BeginOpacity(m_opacity);
    SaveMatrix(painter);
    const Cy_Size margins = LeftTopMargins(*this);
    _CallVGPreTranslate(painter, margins.cx, margins.cy);
    painter.BeginClipping();
    OnSetRegion(painter);
    OnDrawClient(painter);
    for (int i = 0; i < GetChildCount(); ++i) {
        Cy_Canvas* child = GetChildCanvas(i);
        if (!child || !child->IsCreated() || child->GetCreateFlag12())
            continue;
        SaveMatrix(painter);
        const Cy_Rect at = child->GetCanvasRect();
        _CallVGPreTranslate(painter, at.left, at.top);
        child->OnRealPaint(painter);
        RestoreMatrix(painter);
    }
    painter.EndOpacity(opacity);
    RestoreMatrix(painter);
    painter.EndClipping();
    return 0;
}

int32_t Cy_Canvas::OnOwnBitmapPaint(Cy_Painter& painter, Cy_Canvas* root, int plain, int show)
{
    const bool visible = show ? true : !(m_status & CY_CANVAS_HIDDEN);
    PaintOwnBitmapLayer(*this, m_rect, painter, root == this, visible, plain, [&] {
        painter.BeginClipping();
        OnSetRegion(painter);
        if (plain || BlurOf(*this) <= 0)
            OnDrawClient(painter);
        ForCreatedChildren(*this, 0, GetChildCount(),
                           [&](Cy_Canvas& child) { child.OnOwnBitmapPaint(painter, root, plain, 0); });
        painter.EndClipping();
    });
    return 0;
}

int32_t Cy_Canvas::OnAnimation(Cy_Painter&) { return 0; }

int32_t Cy_Canvas::OnSetNCRegion(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnSetNCRegion(this, &painter) : 0;
}

int32_t Cy_Canvas::OnSetRegion(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnSetRegion(this, &painter) : 0;
}

int32_t Cy_Canvas::OnDrawNC(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnDrawNC(this, &painter) : 0;
}

int32_t Cy_Canvas::OnDrawClient(Cy_Painter& painter)
{
    return m_attachedObject ? m_attachedObject->_OnDraw(this, &painter) : 0;
}

int32_t Cy_Canvas::DrawCanvasToBitmap(Cy_Painter& painter, const Cy_Rect& area, Cy_CanvasOwnBitmap* bitmap,
                                      int margin, int plain, int show, int clearWhite)
{
    return RenderToBitmap(*this, painter, area, bitmap, margin, plain, show, clearWhite);
}

// Turning pixels into an image object needs the image loader, which this
// library does not have yet: nothing to do for a plain canvas.
int32_t Cy_Canvas::DrawCanvasToImageObject(Cy_Painter&, const Cy_Rect&, Cy_ImageObject*) { return 0; }

void Cy_Canvas::RenderOwnBitmap(Cy_Painter& painter)
{
    if (m_ownBitmap)
        CyRenderCanvasBitmap(painter, *m_ownBitmap, Cy_VGRect{0, 0, m_ownBitmap->width, m_ownBitmap->height});
}

bool Cy_Canvas::PaintsOpaqueOver(const Cy_Rect& area) const
{
    if ((m_status & CY_CANVAS_HIDDEN) || m_ownBitmap || m_effect || m_transform || m_animationEvent ||
        m_opacity < 100 || area.left >= area.right || area.top >= area.bottom)
        return false;
    Cy_CanvasOwner* owner = GetAttachedCanvasOwner();
    Cy_Rect opaque;
    return owner && owner->GetOpaqueRect(opaque) && opaque.left <= area.left && opaque.top <= area.top &&
           area.right <= opaque.right && area.bottom <= opaque.bottom;
}

// --- container ---------------------------------------------------------------------------

int32_t Cy_ContainerCanvas::OnPaint(Cy_Painter& painter)
{
    OnPreparePaint(painter);
    return OnRealPaint(painter);
}

int32_t Cy_ContainerCanvas::OnPreparePaint(Cy_Painter& painter)
{
    // With no effect and no own bitmap anywhere, preparing a canvas only
    // clears its dirty mark: the walk goes only to the children queued as
    // made dirty or added, and runs no component code. Otherwise every
    // child is visited in list order, each read afresh, since rendering
    // effects and bitmaps runs component hooks.
    const bool everywhere = AnyPreparedParts();
    if (everywhere || m_dirtyBelow) {
        m_dirtyBelow = false;
        Cy_CanvasChildList& queue = ChildList();
        bool visitAll = false;
        const uint32_t round = queue.BeginPrepareRound(visitAll);
        if (everywhere || visitAll) {
            for (int i = 0; i < GetChildCount(); ++i)
                if (Cy_Canvas* child = GetChildCanvas(i); child && (everywhere || child->WantsPreparing()))
                    child->OnPreparePaint(painter);
            while (queue.TakeToPrepare(round)) {
            }
        } else {
            while (Cy_Canvas* child = queue.TakeToPrepare(round))
                if (child->WantsPreparing())
                    child->OnPreparePaint(painter);
        }
    }
    if (m_dirty == 1) {
        if (m_effect)
            RebuildEffectImages(*this, painter);
        m_dirty = 0;
        ForgetWholeInvalidMarks();
    }
    if (m_ownBitmap && !m_ownBitmap->GetSnapshotLock() && !m_ownBitmap->IsUpdateComplete()) {
        m_ownBitmap->Resize();
        DrawCanvasToBitmap(painter, Cy_Rect(0, 0, m_ownBitmap->width, m_ownBitmap->height), m_ownBitmap, 0, 0, 0,
                           0);
        m_ownBitmap->CompleteUpdate();
        m_ownBitmap->ClearUpdateRect();
    }
    return 0;
}

int32_t Cy_ContainerCanvas::OnRealPaint(Cy_Painter& painter)
{
    // A paint of the same canvas nested in this one has a number of its
    // own; this one's comes back when it ends.
    static std::atomic<uint64_t> paints{0};
    const uint64_t outerSerial = std::exchange(m_paintSerial, paints.fetch_add(1, std::memory_order_relaxed) + 1);
    // What the parent's walk measured is for this visit alone.
    const PaintVisit outerVisit = std::exchange(m_visit, std::exchange(m_handedVisit, PaintVisit{}));
    SaveMatrix(painter);
    _CallVGPreTranslate(painter, m_rect.left, m_rect.top);
    _CallVGApplyTransform(painter, m_transform);

    bool draw = !(m_status & CY_CANVAS_HIDDEN);
    if (m_animationEvent && FireAnimationEvent(0) > 0)
        draw = false;
    Cy_Rect clip, area;
    painter.GetClipBox(&clip);
    if (!GetPaintVisitRect(area))
        GetCanvasRect(area, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    if (m_effect)
        InflateRectWithEffectArea(area);
    const bool overlaps =
        clip.left < area.right && area.left < clip.right && area.top < clip.bottom && clip.top < area.bottom;

    if (draw && overlaps) {
        const double opacity = painter.BeginOpacity(m_opacity);
        if (m_ownBitmap) {
            ResetPermitRegion(painter);
            RenderOwnBitmap(painter);
        } else {
            if ((!m_effect || m_effect->blur < 1) && m_attachedObject)
                m_attachedObject->_OnSetSkipRegion(this, &painter);
            // Most canvases have no effect, and none of the three draws
            // anything without one.
            if (m_effect) {
                DrawEffectShadow(painter);
                DrawEffectGlow(painter);
            }
            if (!m_effect || !DrawEffectBlur(painter)) {
                const int count = GetChildCount();
                const int clientCount = count - m_ncChildCount;
                if (HasPermitBands(painter))
                    OnDrawNC(painter);
                PaintCreatedChildren(*this, clientCount, count, painter);

                // The client part moves the matrix on twice and nothing
                // after it reads the matrix: the save at the top brings it
                // back at the end.
                const Cy_Size margins = LeftTopMargins(*this);
                _CallVGPreTranslate(painter, margins.cx, margins.cy);
                painter.BeginClipping();
                OnSetRegion(painter);
                if (m_attachedObject)
                    m_attachedObject->_OnSetSkipRegion(this, &painter);
                if (HasPermitBands(painter))
                    OnDrawClient(painter);

                // The shift leaves the matrix normalised, which is all a
                // scale by one would do to it.
                _CallVGPreTranslate(painter, -m_hScrollPos, -m_vScrollPos);
                if (m_scaleFactor != 1.0)
                    _CallVGPreScale(painter, m_scaleFactor, m_scaleFactor);
                PaintCreatedChildren(*this, 0, clientCount, painter);
                painter.EndClipping();
            }
        }
        painter.EndOpacity(opacity);
    }
    RestoreMatrix(painter);
    m_paintSerial = outerSerial;
    m_visit = outerVisit;
    return 0;
}

int32_t Cy_ContainerCanvas::OnOwnBitmapPaint(Cy_Painter& painter, Cy_Canvas* root, int plain, int show)
{
    const bool visible = show ? true : !(m_status & CY_CANVAS_HIDDEN);
    PaintOwnBitmapLayer(*this, m_rect, painter, root == this, visible, plain, [&] {
        if (plain || BlurOf(*this) <= 0)
            OnDrawNC(painter);
        const int count = GetChildCount();
        const int clientCount = count - m_ncChildCount;
        ForCreatedChildren(*this, clientCount, count,
                           [&](Cy_Canvas& child) { child.OnOwnBitmapPaint(painter, root, plain, 0); });

        SaveMatrix(painter);
        const Cy_Size margins = LeftTopMargins(*this);
        _CallVGPreTranslate(painter, margins.cx, margins.cy);
        painter.BeginClipping();
        OnSetRegion(painter);
        if (plain || BlurOf(*this) <= 0)
            OnDrawClient(painter);
        SaveMatrix(painter);
        _CallVGPreTranslate(painter, -m_hScrollPos, -m_vScrollPos);
        _CallVGPreScale(painter, m_scaleFactor, m_scaleFactor);
        ForCreatedChildren(*this, 0, clientCount,
                           [&](Cy_Canvas& child) { child.OnOwnBitmapPaint(painter, root, plain, 0); });
        RestoreMatrix(painter);
        RestoreMatrix(painter);
        painter.EndClipping();
    });
    return 0;
}

// The animation step before a paint: every container fires its own event,
// then passes the step down the tree in list order.
int32_t Cy_ContainerCanvas::OnAnimation(Cy_Painter& painter)
{
    // With no event anywhere the walk would tell nobody.
    if (!AnyAnimationEvents())
        return 0;
    FireAnimationEvent(1);
    for (int i = 0; i < GetChildCount(); ++i)
        if (Cy_Canvas* child = GetChildCanvas(i))
            child->OnAnimation(painter);
    return 0;
}

int32_t Cy_ContainerCanvas::DrawCanvasToBitmap(Cy_Painter& painter, const Cy_Rect& area, Cy_CanvasOwnBitmap* bitmap,
                                               int margin, int plain, int show, int clearWhite)
{
    return RenderToBitmap(*this, painter, area, bitmap, margin, plain, show, clearWhite);
}

// The rendered pixels become an image through the image loader, which this
// library does not have yet: the image cannot be made.
int32_t Cy_ContainerCanvas::DrawCanvasToImageObject(Cy_Painter&, const Cy_Rect&, Cy_ImageObject*) { return -1; }
