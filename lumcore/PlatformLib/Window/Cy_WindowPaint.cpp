// Cy_Window's paint road: invalidation into the dirty list, and the WM_PAINT
// pass that renders the dirty areas of the canvas tree into the back buffer
// and presents the result through the window layer.
//
// What the dirty lock guards, and why the paint takes one snapshot of it:
//   1. Invalidation may come from the animation and image threads while the
//      window's thread paints. It grows the invalidate rectangle, merges the
//      area into the dirty list and marks the back buffer out of date, all
//      under the dirty lock.
//   2. The paint reads and resets the invalidate rectangle, the out-of-date
//      flag and the dirty list in one go under that lock, then renders from
//      its copy. An area that arrives afterwards waits, with the flag set
//      again, for the next paint; none is lost between the two.
//   3. The flag alone (a canvas marks it on every repaint request, before
//      its area reaches the list) is an atomic exchanged without the lock:
//      it was never set together with anything else.
// Every paint of every engine window runs inside the process-wide paint
// lock: the painters share the rasteriser's opacity byte and glyph caches.
//
// What a paint presents: the dirty areas it rendered and the rectangles of
// the window layer's update region, whether the engine invalidated them or
// the layer asks for them again (shown, resized, uncovered); a rectangle
// inside a rendered area is presented with it. The bounding rectangle of
// everything invalid is presented instead when the back buffer is out of
// date without an area to render (marked stale alone, or canvases blocked),
// when areas were invalidated that this paint does not render, or (for the
// layer's part) when the layer's rectangles do not cover the paint.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/Canvas/Cy_CanvasChildBounds.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasOwner.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <utility>

namespace {

// Puts the back buffer on the window through the window layer's present
// call; whichever back end the layer runs decides where the pixels go.
class WindowHandlePresenter final : public Cy_WindowPresenter {
public:
    explicit WindowHandlePresenter(HWND hwnd) : m_hwnd(hwnd) {}

    void Blit(const Cy_WindowPresentBlock& block) override
    {
        // The buffer matches the client area pixel for pixel; a stretched
        // copy has no caller on this road.
        if (block.destX != block.source.left || block.destY != block.source.top ||
            block.destWidth != block.source.Width() || block.destHeight != block.source.Height())
            return;
        const RECT area{block.source.left, block.source.top, block.source.right, block.source.bottom};
        plat::PresentWindow(m_hwnd, area, block.pixels, block.bufferWidth * 4, block.bufferWidth,
                            block.bufferHeight, false);
    }

    void PushLayered(const Cy_WindowPresentBlock& block) override
    {
        const RECT area{0, 0, block.destWidth, block.destHeight};
        plat::PresentWindow(m_hwnd, area, block.pixels, block.bufferWidth * 4, block.destWidth, block.destHeight,
                            true);
    }

    void ClientOrigin(int32_t& x, int32_t& y) override
    {
        POINT origin{0, 0};
        ::ClientToScreen(m_hwnd, &origin);
        x = origin.x;
        y = origin.y;
    }

private:
    HWND m_hwnd;
};

bool Encloses(const Cy_Rect& outer, const Cy_Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// As a double: the product of two 32-bit spans does not fit 64 bits signed.
double AreaOf(const Cy_Rect& r) { return double(r.Width()) * double(r.Height()); }

Cy_Rect FromRECT(const RECT& r)
{
    return Cy_Rect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                   std::max(r.top, r.bottom));
}

// The window layer's update rectangles, taken by the BeginPaint that
// empties the region; trusted only while their bounding box is the
// paint's rectangle, else (the region held more than the list takes) the
// paint's rectangle stands alone.
struct UpdateRects {
    RECT rects[plat::kUpdateRects];
    int count = 0;

    void Begin(HWND hwnd, PAINTSTRUCT& ps)
    {
        (void)plat::BeginPaintTakingRects(hwnd, &ps, rects, plat::kUpdateRects, &count);
        Check(ps.rcPaint);
    }
    void Check(const RECT& paint)
    {
        RECT box{0, 0, 0, 0};
        bool trusted = count > 0 && count <= plat::kUpdateRects;
        for (int i = 0; trusted && i < count; ++i) {
            const RECT& r = rects[i];
            box = i == 0 ? r
                         : RECT{std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                                std::max(box.bottom, r.bottom)};
        }
        trusted = trusted && box.left == paint.left && box.top == paint.top && box.right == paint.right &&
                  box.bottom == paint.bottom;
        if (!trusted) {
            const bool empty = paint.left == paint.right || paint.top == paint.bottom;
            rects[0] = paint;
            count = empty ? 0 : 1;
        }
    }
};

// Whether the canvas draws straight into the buffer: shown, not
// composited through a bitmap, an effect, a transform, an animation or an
// opacity.
bool DrawsStraight(const Cy_Canvas& canvas)
{
    return !(canvas.GetStatus() & CY_CANVAS_HIDDEN) && !canvas.GetOwnBitmap() && !canvas.GetCanvasEffectProp() &&
           !canvas.GetTransform() && !canvas.GetAnimationEvent() && canvas.GetOpacity() >= 100;
}

// The part of area that the canvas's own paint surely covers with opaque
// pixels whatever the buffer holds there; empty for none.
Cy_Rect CoveredPart(const Cy_Canvas& canvas, const Cy_Rect& area)
{
    Cy_CanvasOwner* owner = DrawsStraight(canvas) ? canvas.GetAttachedCanvasOwner() : nullptr;
    Cy_Rect opaque;
    if (!owner || !owner->GetOpaqueRect(opaque) || !opaque.Intersect(area))
        return Cy_Rect::CyEmptyRect;
    return opaque;
}

// The largest rectangle of area the tree surely paints opaquely: the
// root's own, or (a form without a background under a grid or a panel that
// fills it) that of one of the root's client children inside the root's
// client area, where nothing but that area clips the child; among children
// of one size, the topmost. Only children whose rectangle holds at least
// half the area are asked, and the child bounds leap over those that miss
// it, so that a form of many small components costs a look at the few
// near the area.
Cy_Rect OpaqueCover(Cy_Canvas* root, const Cy_Rect& area)
{
    if (!root)
        return Cy_Rect::CyEmptyRect;
    const Cy_Rect own = CoveredPart(*root, area);
    if (own == area || !DrawsStraight(*root))
        return own;
    Cy_CanvasOwner* owner = root->GetAttachedCanvasOwner();
    if (!owner || owner->GetCornerRadius() > 0)
        return own;
    Cy_Rect client;
    (void)root->GetClientRect(client, CY_COORD_ROOTWINDOW);
    const int32_t originX = client.left, originY = client.top;
    if (!client.Intersect(area))
        return own;
    const double half = AreaOf(client) / 2;
    Cy_CanvasChildBounds bounds(*root);
    Cy_Rect best;
    const int count = root->GetChildCount();
    for (int i = bounds.NextMeeting(0, count, client, false); i < count;
         i = bounds.NextMeeting(i + 1, count, client, false)) {
        const Cy_Canvas* child = root->GetChildCanvas(i);
        if (!child || child->IsNCChild())
            continue;
        // Measured through the bounds, which learn the children's offset
        // from it, so that the next look leaps.
        Cy_Rect placed;
        if (!bounds.RootRect(i, placed)) {
            placed = child->GetCanvasRect();
            placed.Offset(originX, originY);
        }
        if (!placed.Intersect(client) || AreaOf(placed) < half)
            continue;
        // The answer may run component code, which may move children.
        const uint64_t era = Cy_Canvas::BoundsEra();
        const Cy_Rect part = CoveredPart(*child, client);
        if (Cy_Canvas::BoundsEra() != era)
            bounds.Forget();
        if (!part.IsEmpty() && (best.IsEmpty() || AreaOf(part) >= AreaOf(best)))
            best = part;
    }
    return !best.IsEmpty() && (own.IsEmpty() || AreaOf(best) > AreaOf(own)) ? best : own;
}

// Readies the buffer for the tree's paint of area: background under the
// tree, but for the part the tree surely paints opaquely (a grid's cells
// inside its border, say), where whatever the buffer holds is painted
// over.
int32_t BeginArea(Cy_Canvas* root, Cy_WindowImageBitmap& buffer, const Cy_Rect& area, const Cy_Colorref& background)
{
    const Cy_Rect cover = OpaqueCover(root, area);
    if (cover.IsEmpty())
        return buffer.CopyBufferToImage(&area, background, 0);
    if (buffer.PrepareArea(&area, 0) != 0)
        return -1;
    // The strips of area around the cover: above, below, left, right.
    const Cy_Rect strips[] = {Cy_Rect(area.left, area.top, area.right, cover.top),
                              Cy_Rect(area.left, cover.bottom, area.right, area.bottom),
                              Cy_Rect(area.left, cover.top, cover.left, cover.bottom),
                              Cy_Rect(cover.right, cover.top, area.right, cover.bottom)};
    for (const Cy_Rect& strip : strips)
        if (!strip.IsEmpty() && buffer.FillArea(strip, background) != 0)
            return -1;
    return 0;
}

// The rendered areas, then each update rectangle not inside one of them.
void PresentAreas(Cy_WindowImageBitmap& buffer, Cy_WindowPresenter& presenter, const std::vector<Cy_Rect>& rendered,
                  const RECT* updates, int count)
{
    for (const Cy_Rect& area : rendered)
        buffer.Draw(&presenter, area);
    for (int i = 0; i < count; ++i) {
        const Cy_Rect update = FromRECT(updates[i]);
        const bool presented = std::any_of(rendered.begin(), rendered.end(),
                                           [&](const Cy_Rect& area) { return Encloses(area, update); });
        if (!presented)
            buffer.Draw(&presenter, update);
    }
}

}  // namespace

// --- invalidation ------------------------------------------------------------------------

namespace {

// The bounding rectangle grown by rect (the all-zero rectangle: none yet).
void Expand(Cy_Rect& bound, const Cy_Rect& rect)
{
    if (bound == Cy_Rect::CyEmptyRect) {
        bound = rect;
        return;
    }
    bound = Cy_Rect(std::min(bound.left, rect.left), std::min(bound.top, rect.top), std::max(bound.right, rect.right),
                    std::max(bound.bottom, rect.bottom));
}

// Keeps the list short: an area already covered adds nothing, areas it
// covers go, and two areas whose bounding box is less than four times their
// summed areas become that box (which may in turn swallow others, so the
// scan starts over). False when rect added nothing.
bool AddToList(std::vector<Cy_Rect>& list, const Cy_Rect& rect)
{
    if (rect.left == rect.right || rect.top == rect.bottom)
        return false;
    Cy_Rect area(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                 std::max(rect.top, rect.bottom));
    for (size_t i = 0; i < list.size();) {
        const Cy_Rect entry = list[i];
        if (Encloses(entry, area))
            return false;
        if (Encloses(area, entry)) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            continue;
        }
        const Cy_Rect bounds(std::min(entry.left, area.left), std::min(entry.top, area.top),
                             std::max(entry.right, area.right), std::max(entry.bottom, area.bottom));
        if (AreaOf(bounds) < 4 * (AreaOf(entry) + AreaOf(area))) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            area = bounds;
            i = 0;
            continue;
        }
        ++i;
    }
    list.push_back(area);
    return true;
}

}  // namespace

int Cy_Window::ExchangeUpdateBitmap(int outOfDate)
{
    return m_backBufferOutOfDate.exchange(outOfDate);
}

void Cy_Window::ExpandInvalidateRect(const Cy_Rect& rect)
{
    plat::MutexLock lock(m_dirtyLock);
    Expand(m_invalidateRect, rect);
}

void Cy_Window::AddInvalidateRect(const Cy_Rect& rect)
{
    plat::MutexLock lock(m_dirtyLock);
    if (AddToList(m_dirtyList, rect))
        m_backBufferOutOfDate.store(1, std::memory_order_relaxed);
}

Cy_Rect Cy_Window::GetInvalidateRect()
{
    plat::MutexLock lock(m_dirtyLock);
    return m_invalidateRect;
}

void Cy_Window::ClearInvalidateRect()
{
    plat::MutexLock lock(m_dirtyLock);
    m_invalidateRect = Cy_Rect::CyEmptyRect;
    m_wholeNotified = false;
}

std::vector<Cy_Rect> Cy_Window::GetDirtyList()
{
    plat::MutexLock lock(m_dirtyLock);
    return m_dirtyList;
}

bool Cy_Window::IsWhollyInvalid(int notify)
{
    if (!m_hwnd)
        return false;
    const Cy_Rect whole(0, 0, m_canvasRect.right - m_canvasRect.left, m_canvasRect.bottom - m_canvasRect.top);
    plat::MutexLock lock(m_dirtyLock);
    if ((notify && !m_wholeNotified) || !Encloses(m_invalidateRect, whole))
        return false;
    if (m_layered && m_canvasDispatchBlocked)
        return true;
    return std::any_of(m_dirtyList.begin(), m_dirtyList.end(),
                       [&](const Cy_Rect& area) { return Encloses(area, whole); });
}

bool Cy_Window::WidenBeforeFirstPaint(int notify)
{
    if (!m_hwnd || m_painted.load(std::memory_order_acquire))
        return false;
    InvalidateRect(nullptr, notify);
    return true;
}

void Cy_Window::InvalidateWindow()
{
    InvalidateRect(nullptr, 1);
}

// One lock for the rectangle and the list: every repaint request of every
// canvas comes through here. The whole window is its client area at the
// origin: the canvas rectangle is where the window stands on the screen
// once it was moved there.
void Cy_Window::InvalidateRect(const Cy_Rect* rect, int notify)
{
    if (!m_hwnd)
        return;
    const Cy_Rect area =
        rect ? *rect : Cy_Rect(0, 0, m_canvasRect.right - m_canvasRect.left, m_canvasRect.bottom - m_canvasRect.top);
    {
        plat::MutexLock lock(m_dirtyLock);
        Expand(m_invalidateRect, area);
        // A layered window whose canvases are blocked repaints whatever the
        // invalidate rectangle says; its dirty list would only go stale.
        if (!(m_layered && m_canvasDispatchBlocked) && AddToList(m_dirtyList, area))
            m_backBufferOutOfDate.store(1, std::memory_order_relaxed);
        if (notify && Encloses(area, Cy_Rect(0, 0, m_canvasRect.right - m_canvasRect.left,
                                             m_canvasRect.bottom - m_canvasRect.top)))
            m_wholeNotified = true;
    }
    if (notify) {
        if (rect) {
            const RECT r{rect->left, rect->top, rect->right, rect->bottom};
            ::InvalidateRect(m_hwnd, &r, FALSE);
        } else {
            ::InvalidateRect(m_hwnd, nullptr, FALSE);
        }
    }
}

void Cy_Window::UpdateWindow()
{
    if (m_hwnd)
        ::UpdateWindow(m_hwnd);
}

// --- painting -------------------------------------------------------------------------------

int32_t Cy_Window::OnPaintBefore(Cy_Painter& painter)
{
    return m_rootCanvas ? m_rootCanvas->OnAnimation(painter) : -1;
}

int32_t Cy_Window::OnPaint(Cy_Painter& painter)
{
    // The root is held for the paint: components draw during it.
    Cy_ObjectPtrT<Cy_Canvas> root(m_rootCanvas);
    return root ? root->OnPaint(painter) : -1;
}

int32_t Cy_Window::OnPaintClient(Cy_Painter&)
{
    return 0;
}

LRESULT Cy_Window::OnEraseBKGND(HWND, HDC)
{
    return 0;
}

int32_t Cy_Window::DrawLayeredWindow(int)
{
    return m_layered && m_hwnd && IsWindowVisible(m_hwnd) ? 0 : -1;
}

plat::CriticalSection& Cy_Window::PaintLock()
{
    return CyPaintLock();
}

LRESULT Cy_Window::OnPaintWnd()
{
    if (!m_hwnd)
        return 0;
    // A handler may destroy the window while it paints.
    Cy_ObjectPtrT<Cy_Window> hold(this);
    const HWND hwnd = m_hwnd;
    plat::CriticalSectionLock paintLock(PaintLock());
    // The components' style values are checked once in the paint.
    const Cy_StyleCheckPass stylePass;
    Cy_ObjectPtrT<Cy_Painter> painter(m_painter);
    if (painter)
        OnPaintBefore(*painter);

    UpdateRects updates;
    PAINTSTRUCT ps{};
    updates.Begin(hwnd, ps);
    {
        // The paint took the window's update region.
        plat::MutexLock lock(m_dirtyLock);
        m_wholeNotified = false;
    }
    m_painted.store(true, std::memory_order_release);
    if (painter) {
        Cy_WindowImageBitmap& buffer = painter->GetWindowImageBitmap();
        WindowHandlePresenter presenter(hwnd);
        if (m_layered) {
            Cy_Rect clip;
            {
                plat::MutexLock lock(m_dirtyLock);
                clip = std::exchange(m_invalidateRect, Cy_Rect::CyEmptyRect);
            }
            // Fully transparent first: the layered window shows the buffer's
            // alpha, and what the tree leaves undrawn must not show through.
            if (buffer.CopyBufferToImage(&clip, Cy_Colorref::FromValue(0), 1) == 0)
                OnPaint(*painter);
            buffer.DrawLayeredWnd(&presenter, m_canvasRect);
        } else {
            Cy_Rect clip;
            int outOfDate = 0;
            bool invalidated = false;
            // The storage the last paint took goes to the list in exchange
            // for the areas, so that invalidations until the next paint
            // find room without another look under the lock afterwards.
            std::vector<Cy_Rect> areas;
            areas.swap(m_spareAreas);
            {
                plat::MutexLock lock(m_dirtyLock);
                invalidated = m_invalidateRect != Cy_Rect::CyEmptyRect;
                const RECT& p = ps.rcPaint;
                if (p.left != p.right && p.top != p.bottom)
                    Expand(m_invalidateRect, Cy_Rect(std::min(p.left, p.right), std::min(p.top, p.bottom),
                                                     std::max(p.left, p.right), std::max(p.top, p.bottom)));
                clip = std::exchange(m_invalidateRect, Cy_Rect::CyEmptyRect);
                outOfDate = m_backBufferOutOfDate.exchange(0);
                // A window that draws itself (its canvases blocked) renders
                // the invalidate rectangle whole: its list is done with as
                // well, so that the next request for the same area marks
                // the buffer stale again.
                if (outOfDate && !m_canvasDispatchBlocked)
                    areas.swap(m_dirtyList);
                else if (outOfDate)
                    m_dirtyList.clear();
            }
            // White under the tree; a plain window ignores the alpha byte.
            const Cy_Colorref background = Cy_Colorref::FromValue(0x00FFFFFF);
            // Invalidated areas whose pixels this paint does not render
            // (rendered for another window's request) are known only by
            // their bounding rectangle.
            if (outOfDate ? m_canvasDispatchBlocked || areas.empty() : invalidated) {
                if (outOfDate && m_canvasDispatchBlocked && buffer.CopyBufferToImage(&clip, background, 0) == 0)
                    OnPaint(*painter);
                buffer.Draw(&presenter, clip);
            } else {
                // The painter's clip box is the area: the tree renders
                // only there.
                const Cy_ObjectPtrT<Cy_Canvas> root(m_rootCanvas);
                for (const Cy_Rect& area : areas)
                    if (BeginArea(root, buffer, area, background) == 0)
                        OnPaint(*painter);
                PresentAreas(buffer, presenter, areas, updates.rects, updates.count);
            }
            areas.clear();
            m_spareAreas.swap(areas);
        }
    }
    EndPaint(hwnd, &ps);
    return 0;
}

void Cy_Window::RenderForRequest(HWND target)
{
    Cy_ObjectPtrT<Cy_Window> hold(this);
    plat::CriticalSectionLock paintLock(PaintLock());
    const Cy_StyleCheckPass stylePass;
    Cy_ObjectPtrT<Cy_Painter> painter(m_painter);
    if (!painter)
        return;
    Cy_WindowImageBitmap& buffer = painter->GetWindowImageBitmap();
    if (ExchangeUpdateBitmap(0)) {
        const Cy_Rect whole(0, 0, buffer.GetWidth(), buffer.GetHeight());
        if (buffer.CopyBufferToImage(&whole, Cy_Colorref::FromValue(0x00FFFFFF), 0) == 0)
            OnPaint(*painter);
    }
    RECT client{};
    if (!target || !::GetClientRect(target, &client))
        return;
    WindowHandlePresenter presenter(target);
    buffer.Draw(&presenter, Cy_Rect(client.left, client.top, client.right, client.bottom));
}
