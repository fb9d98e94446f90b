// Canvas coordinates: the canvas and client rectangles in every coordinate
// kind, conversions between the root window and a canvas, the transforms
// and scale factors applied along the path to the root, and the point test
// of a single canvas.
//
// A canvas stores only its rectangle in its parent's client coordinates.
// Kind 6 (root window, nothing applied) sums the path up through the
// container ancestors, each adding its own position, its non-client margin
// and minus its scroll position; a non-client child does not scroll with
// its parent's content and sits relative to the parent's outer corner, so
// it takes the parent's scroll back and its margin off. Kind 5 then passes
// that through the transforms and scale factors on the path.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasOwner.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <cmath>
#include <vector>

namespace {

struct Margins {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Measuring margins asks the component (notification 1672), whose handler
// may destroy canvases and let them go. A walk keeps the canvas it stands
// on alive until it has moved on; one that was never counted is nobody's
// to free.
Cy_ObjectPtrT<Cy_Canvas> Hold(const Cy_Canvas* canvas)
{
    auto* c = const_cast<Cy_Canvas*>(canvas);
    return Cy_ObjectPtrT<Cy_Canvas>(c && c->GetRefCount() > 0 ? c : nullptr);
}

// Whether the canvas's own margins are answered without component code,
// so that nothing can let the canvas go while it is measured.
bool MarginsAskNobody(const Cy_Canvas& canvas)
{
    const Cy_ContainerCanvas* container = canvas.ContainerCanvas();
    return !container || container->AnswersMarginsAlone();
}

Margins MarginsOf(const Cy_Canvas& canvas)
{
    Cy_Size lt, rb;
    canvas.GetNonClientSize(lt, rb);
    return {lt.cx, lt.cy, rb.cx, rb.cy};
}

bool HasTransform(const Cy_Canvas& canvas)
{
    return canvas.GetTransform() && !canvas.GetTransform()->IsUnitMatrix();
}

// A zoom factor has no upper or lower bound, so a scaled coordinate can
// leave the int32 range: it stops at the range's ends (NaN gives 0).
int32_t Trunc(double v) { return CySaturateInt32(v); }

int32_t Shifted(int32_t v, int64_t d) { return CySaturateInt32(int64_t(v) + d); }

// The window's position on the screen, (0, 0) outside any window.
Cy_Point WindowScreenPos(const Cy_Canvas& canvas)
{
    Cy_Window* window = canvas.GetRootWindow();
    RECT rect{};
    if (!window || !window->GetWindowHandle() || !GetWindowRect(window->GetWindowHandle(), &rect))
        return {};
    return {rect.left, rect.top};
}

// The canvas the scale factors are measured against: the canvas of the
// component that stands for the given canvas's component.
const Cy_Canvas* ScaleCanvasOf(const Cy_Canvas* canvas)
{
    Cy_CanvasOwner* owner = canvas ? canvas->GetCanvasOwner() : nullptr;
    return owner ? owner->GetScaleCanvas() : nullptr;
}

// A container's client origin in kind 5 is itself found through the scale
// code; a component whose canvas is not the scaled one could send that
// search back here without end, so the depth is bounded.
thread_local int t_scaleDepth = 0;
constexpr int kMaxScaleDepth = 16;

// v' = trunc(k (v - C - R + H)) + C - H + R on one axis, or the inverse.
int32_t ScaleAxis(int32_t v, double k, int32_t c, int32_t r, int32_t h, bool inverse)
{
    const double d = double(v) - c - r + h;
    return Shifted(Trunc(inverse ? d / k : k * d), int64_t(c) - h + r);
}

void ScalePoint(const Cy_Canvas& s, double k, Cy_Point& p, bool inverse)
{
    Cy_Rect client;
    ++t_scaleDepth;
    s.GetClientRect(client, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    --t_scaleDepth;
    const Cy_Point r = s.GetRootCanvasOffset();
    p.x = ScaleAxis(p.x, k, client.left, r.x, s.GetHScrollPos(), inverse);
    p.y = ScaleAxis(p.y, k, client.top, r.y, s.GetVScrollPos(), inverse);
}

// point = round(T(point - O)) + O, forward or backward. To the nearest
// pixel: a turn or a flip lands a whole point a hair beside a whole
// number, and cutting that off would move it a pixel each way.
void TransformPoint(const Cy_Transform& t, const Cy_Point& origin, Cy_Point& p, bool inverse)
{
    double x = double(p.x) - origin.x;
    double y = double(p.y) - origin.y;
    if (inverse)
        t.GetInversedPoint(x, y);
    else
        t.GetTransformedPoint(x, y);
    p.x = Shifted(Trunc(std::floor(x + 0.5)), origin.x);
    p.y = Shifted(Trunc(std::floor(y + 0.5)), origin.y);
}

Cy_Point Origin(const Cy_Canvas& canvas, int client, _CYCANVASCOORDINATE kind)
{
    Cy_Rect r;
    if (client)
        canvas.GetClientRect(r, kind, nullptr, nullptr);
    else
        canvas.GetCanvasRect(r, kind, nullptr, nullptr);
    return {r.left, r.top};
}

// Whether child is one of the container's children.
bool HoldsChild(const Cy_ContainerCanvas& container, const Cy_Canvas* child)
{
    for (int i = 0; i < container.GetChildCount(); ++i)
        if (container.GetChildCanvas(i) == child)
            return true;
    return false;
}

Cy_Rect ClientIn(const Cy_Rect& rect, const Margins& m)
{
    const int32_t left = rect.left + m.left;
    const int32_t top = rect.top + m.top;
    return Cy_Rect(left, top, std::max(rect.right - m.right, left), std::max(rect.bottom - m.bottom, top));
}

}  // namespace

Cy_Rect Cy_Canvas::ClientRectInParent() const
{
    return ClientIn(m_rect, MarginsOf(*this));
}

void Cy_Canvas::WalkAbsolute(Cy_Rect& out, const Cy_Canvas* stop) const
{
    for (const Cy_ContainerCanvas* a = GetContainerParent(); a && a != stop; a = a->GetContainerParent()) {
        const auto hold = Hold(a);
        const Margins m = MarginsOf(*a);
        out.Offset(m.left, m.top);
        out.Offset(a->m_rect.left, a->m_rect.top);
    }
}

void Cy_Canvas::WalkToRootWindow(Cy_Rect& out, const Cy_Canvas* stop) const
{
    const Cy_ContainerCanvas* p = GetContainerParent();
    auto holdP = Hold(p);
    if (m_ncChild) {
        if (!p)
            return;
        const Margins m = MarginsOf(*p);
        out.Offset(p->GetHScrollPos() - m.left, p->GetVScrollPos() - m.top);
    }
    while (p) {
        if (p != stop && p->m_parent)
            out.Offset(p->m_rect.left, p->m_rect.top);
        const Margins m = MarginsOf(*p);
        out.Offset(m.left - p->GetHScrollPos(), m.top - p->GetVScrollPos());
        if (p->m_ncChild && p->m_parent) {
            const Cy_Canvas* q = p->m_parent;
            const auto holdQ = Hold(q);
            const Margins qm = MarginsOf(*q);
            out.Offset(q->GetHScrollPos() - qm.left, q->GetVScrollPos() - qm.top);
        }
        if (!p->GetContainerParent()) {
            out.Offset(p->m_rootCanvasOffset.x, p->m_rootCanvasOffset.y);
            return;
        }
        if (p == stop)
            return;
        p = p->GetContainerParent();
        holdP = Hold(p);
    }
}

// The walk from below adds this canvas's step (its position unless it is
// the root, its margin less its scroll, the root offset at the top) and,
// when below is a non-client child, below's own step at this canvas (the
// scroll back, the margin off). Taking both off leaves what the walk from
// this canvas adds: a non-client step of this canvas's own is the same
// in both walks.
Cy_Rect Cy_Canvas::StepUpPlainWalk(const Cy_Canvas& below, bool whole, Cy_Point& shift) const
{
    const auto self = Hold(MarginsAskNobody(*this) ? nullptr : this);
    const Margins m = MarginsOf(*this);
    const int32_t h = GetHScrollPos(), v = GetVScrollPos();
    if (below.m_ncChild) {
        shift.x -= h - m.left;
        shift.y -= v - m.top;
    }
    if (m_parent) {
        shift.x -= m_rect.left;
        shift.y -= m_rect.top;
    }
    shift.x -= m.left - h;
    shift.y -= m.top - v;
    if (!GetContainerParent()) {
        shift.x -= m_rootCanvasOffset.x;
        shift.y -= m_rootCanvasOffset.y;
    }
    Cy_Rect out = whole ? m_rect : ClientIn(m_rect, m);
    out.Offset(shift.x, shift.y);
    return out;
}

int Cy_Canvas::GetCanvasRect(Cy_Rect& out, _CYCANVASCOORDINATE kind, const Cy_Canvas* stop, const Cy_Rect* sub) const
{
    // The drawing hooks ask for the canvas at its own origin at every
    // paint: no walk, no margins.
    if (kind == CY_COORD_CANVAS && !sub) {
        out = Cy_Rect(0, 0, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top);
        return 1;
    }
    // Only a walk, or margins asked for, runs component code.
    const bool quiet = kind == CY_COORD_CANVAS || kind == CY_COORD_PARENT ||
                       (kind == CY_COORD_CLIENT && MarginsAskNobody(*this));
    const auto self = Hold(quiet ? nullptr : this);
    out = m_rect;
    if (sub) {
        out = *sub;
        out.Offset(m_rect.left, m_rect.top);
    }
    switch (kind) {
    case CY_COORD_CLIENT: {
        const Margins m = MarginsOf(*this);
        out = Cy_Rect(-m.left, -m.top, int32_t(m_rect.Width()) - m.left, int32_t(m_rect.Height()) - m.top);
        break;
    }
    case CY_COORD_CANVAS: out.Offset(-m_rect.left, -m_rect.top); break;
    case CY_COORD_PARENT: break;
    case CY_COORD_ABSOLUTE: WalkAbsolute(out, stop); break;
    case CY_COORD_SCREEN: {
        GetCanvasRect(out, CY_COORD_ROOTWINDOW, stop, sub);
        const Cy_Point pos = WindowScreenPos(*this);
        out.Offset(pos.x, pos.y);
        break;
    }
    case CY_COORD_ROOTWINDOW:
        // Kind 6, from the rectangle already in hand, then the path's
        // transforms and scales.
        WalkToRootWindow(out, stop);
        ApplyTransform(&out, 0, stop);
        break;
    case CY_COORD_ROOTPLAIN: WalkToRootWindow(out, stop); break;
    }
    return 1;
}

int Cy_Canvas::GetClientRect(Cy_Rect& out, _CYCANVASCOORDINATE kind, const Cy_Canvas* stop, const Cy_Rect* sub) const
{
    // And for the client area at its own origin, with margins that are
    // answered without asking.
    if (kind == CY_COORD_CLIENT && !sub && MarginsAskNobody(*this)) {
        // ClientRectInParent moved to the origin.
        const Margins m = MarginsOf(*this);
        const int32_t left = m_rect.left + m.left, top = m_rect.top + m.top;
        out = Cy_Rect(0, 0, std::max(m_rect.right - m.right, left) - left, std::max(m_rect.bottom - m.bottom, top) - top);
        return 1;
    }
    const bool quiet = (kind == CY_COORD_CLIENT || kind == CY_COORD_CANVAS || kind == CY_COORD_PARENT) &&
                       MarginsAskNobody(*this);
    const auto self = Hold(quiet ? nullptr : this);
    const Cy_Rect client = ClientRectInParent();
    out = client;
    if (sub) {
        out = *sub;
        out.Offset(client.left, client.top);
    }
    switch (kind) {
    case CY_COORD_CLIENT: out.Offset(-out.left, -out.top); break;
    case CY_COORD_CANVAS: out.Offset(-m_rect.left, -m_rect.top); break;
    case CY_COORD_PARENT: break;
    case CY_COORD_ABSOLUTE: WalkAbsolute(out, stop); break;
    case CY_COORD_SCREEN: {
        GetClientRect(out, CY_COORD_ROOTWINDOW, stop, sub);
        const Cy_Point pos = WindowScreenPos(*this);
        out.Offset(pos.x, pos.y);
        break;
    }
    case CY_COORD_ROOTWINDOW:
        WalkToRootWindow(out, stop);  // kind 6 (see GetCanvasRect)
        ApplyTransform(&out, 1, stop);
        break;
    case CY_COORD_ROOTPLAIN: WalkToRootWindow(out, stop); break;
    }
    return 1;
}

int Cy_Canvas::GetClientCoord(Cy_Rect& out, _CYCANVASCOORDINATE kind) const
{
    return GetClientRect(out, kind, nullptr, nullptr);
}

int Cy_Canvas::GetCanvasCoord(Cy_Rect& out, _CYCANVASCOORDINATE kind) const
{
    return GetCanvasRect(out, kind, nullptr, nullptr);
}

int Cy_Canvas::ConvertClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind) const
{
    switch (kind) {
    case CY_COORD_CLIENT: rect.Offset(-rect.left, -rect.top); break;
    case CY_COORD_CANVAS: rect.Offset(-m_rect.left, -m_rect.top); break;
    case CY_COORD_ABSOLUTE:
        for (const Cy_ContainerCanvas* a = GetContainerParent(); a; a = a->GetContainerParent())
            rect.Offset(a->m_rect.left, a->m_rect.top);
        break;
    case CY_COORD_SCREEN: {
        GetClientRect(rect, CY_COORD_ROOTWINDOW, nullptr, nullptr);
        const Cy_Point pos = WindowScreenPos(*this);
        rect.Offset(pos.x, pos.y);
        break;
    }
    case CY_COORD_ROOTWINDOW:
        GetClientRect(rect, CY_COORD_ROOTPLAIN, nullptr, nullptr);
        ApplyTransform(&rect, 1, nullptr);
        break;
    default: break;
    }
    return 1;
}

int Cy_Canvas::ConvertCanvasRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind) const
{
    switch (kind) {
    case CY_COORD_CLIENT: GetCanvasRect(rect, CY_COORD_CLIENT, nullptr, nullptr); break;
    case CY_COORD_CANVAS: rect.Offset(-m_rect.left, -m_rect.top); break;
    case CY_COORD_ABSOLUTE:
        for (const Cy_ContainerCanvas* a = GetContainerParent(); a; a = a->GetContainerParent())
            rect.Offset(a->m_rect.left, a->m_rect.top);
        break;
    case CY_COORD_SCREEN: {
        GetCanvasRect(rect, CY_COORD_ROOTWINDOW, nullptr, nullptr);
        const Cy_Point pos = WindowScreenPos(*this);
        rect.Offset(pos.x, pos.y);
        break;
    }
    case CY_COORD_ROOTWINDOW:
        GetCanvasRect(rect, CY_COORD_ROOTPLAIN, nullptr, nullptr);
        ApplyTransform(&rect, 0, nullptr);
        break;
    default: break;
    }
    return 1;
}

int Cy_Canvas::ConvertRootWindowCoord(int32_t x, int32_t y, int32_t* outX, int32_t* outY,
                                      _CYCONVERTCOORDINATE kind) const
{
    Cy_Point p(x, y);
    Cy_Rect r;
    switch (kind) {
    case CY_CONVERT_TO_CANVAS:
        GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
        p = Cy_Point(x - r.left, y - r.top);
        break;
    case CY_CONVERT_TO_CLIENT:
        GetClientRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
        p = Cy_Point(x - r.left, y - r.top);
        break;
    case CY_CONVERT_TO_SCREEN: {
        const Cy_Point pos = WindowScreenPos(*this);
        p = Cy_Point(x + pos.x, y + pos.y);
        break;
    }
    }
    if (outX)
        *outX = p.x;
    if (outY)
        *outY = p.y;
    return 1;
}

int Cy_Canvas::ConvertRootWindowRect(const Cy_Rect& in, Cy_Rect* out, _CYCONVERTCOORDINATE kind) const
{
    if (!out)
        return 1;
    int32_t x = 0, y = 0;
    ConvertRootWindowCoord(in.left, in.top, &x, &y, kind);
    *out = Cy_Rect(x, y, x + int32_t(in.Width()), y + int32_t(in.Height()));
    return 1;
}

void Cy_Canvas::ApplyTransform(Cy_Rect* rect, int client, const Cy_Canvas* stop) const
{
    if (!rect)
        return;
    const Cy_Canvas* scaleCanvas = nullptr;
    bool scaleCanvasKnown = false;
    for (const Cy_Canvas* s = this; s; s = s->GetContainerParent()) {
        if (stop && s != stop)
            return;
        if (HasTransform(*s)) {
            const Cy_Point o = Origin(*s, client, CY_COORD_ROOTPLAIN);
            double l = double(rect->left) - o.x, t = double(rect->top) - o.y;
            double r = double(rect->right) - o.x, b = double(rect->bottom) - o.y;
            s->m_transform->GetTransformedBoundRect(l, t, r, b);
            *rect = Cy_Rect(Shifted(Trunc(l), o.x), Shifted(Trunc(t), o.y), Shifted(Trunc(r + 0.5), o.x),
                            Shifted(Trunc(b + 0.5), o.y));
        }
        const double k = s->GetScaleFactor();
        if (k != 1.0 && t_scaleDepth < kMaxScaleDepth) {
            if (!scaleCanvasKnown) {
                scaleCanvas = ScaleCanvasOf(this);
                scaleCanvasKnown = true;
            }
            if (scaleCanvas && scaleCanvas != s) {
                Cy_Point lt(rect->left, rect->top), rb(rect->right, rect->bottom);
                ScalePoint(*s, k, lt, false);
                ScalePoint(*s, k, rb, false);
                *rect = Cy_Rect(lt.x, lt.y, rb.x, rb.y);
            }
        }
    }
}

void Cy_Canvas::GetTransformedPoint(Cy_Point* point, Cy_Canvas*, int client) const
{
    if (point && HasTransform(*this))
        TransformPoint(*m_transform, Origin(*this, client, CY_COORD_ROOTPLAIN), *point, false);
}

void Cy_Canvas::GetInversedPoint(Cy_Point* point, Cy_Canvas*, int client) const
{
    if (point && HasTransform(*this))
        TransformPoint(*m_transform, Origin(*this, client, CY_COORD_ROOTPLAIN), *point, true);
}

namespace {

// One step of the way from a root window's point to a canvas's plain
// point: a container's scale undone, or a canvas's transform undone about
// its corner (client or outer).
struct PlainStep {
    const Cy_Canvas* canvas;
    bool scale;
    int client;
};

// The steps from the root container down to target, in the order the way
// back from the window undoes them. Down the path each container undoes
// its scale, then the transform of its child on the path; a plain child's
// own transform is the last step, a container has its scale after it.
std::vector<PlainStep> StepsToPlain(const Cy_ContainerCanvas& root, const Cy_Canvas* target, int client)
{
    // The path from target up to the root, found once from below: a search
    // of every level's children for the one that leads to target would
    // walk the path again at each level.
    std::vector<const Cy_Canvas*> path;
    for (const Cy_Canvas* c = target; c && c != &root; c = c->GetParent())
        path.push_back(c);
    std::vector<PlainStep> steps;
    const Cy_Canvas* scaleCanvas = nullptr;
    bool scaleCanvasKnown = false;
    for (const Cy_ContainerCanvas* at = &root; at; client = 0) {
        const double k = at->GetScaleFactor();
        if (k != 1.0 && t_scaleDepth < kMaxScaleDepth) {
            if (!scaleCanvasKnown) {
                scaleCanvas = ScaleCanvasOf(target);
                scaleCanvasKnown = true;
            }
            if (scaleCanvas && scaleCanvas != at)
                steps.push_back({at, true, 0});
        }
        if (path.empty() || !HoldsChild(*at, path.back()))
            break;
        const Cy_Canvas* child = path.back();
        path.pop_back();
        if (HasTransform(*child))
            steps.push_back({child, false, client});
        at = child->ContainerCanvas();
    }
    return steps;
}

void TakeStep(const PlainStep& step, Cy_Point& point, bool toPlain)
{
    if (step.scale)
        ScalePoint(*step.canvas, step.canvas->GetScaleFactor(), point, toPlain);
    else
        TransformPoint(*step.canvas->GetTransform(), Origin(*step.canvas, step.client, CY_COORD_ROOTPLAIN), point,
                       toPlain);
}

}  // namespace

void Cy_ContainerCanvas::GetInversedPoint(Cy_Point* point, Cy_Canvas* target, int client) const
{
    if (!point)
        return;
    for (const PlainStep& step : StepsToPlain(*this, target, client))
        TakeStep(step, *point, true);
}

void Cy_ContainerCanvas::MapPlainToWindow(Cy_Point* point, const Cy_Canvas* target, int client) const
{
    if (!point)
        return;
    const std::vector<PlainStep> steps = StepsToPlain(*this, target, client);
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        TakeStep(*it, *point, false);
}

void Cy_ContainerCanvas::GetTransformedPoint(Cy_Point* point, Cy_Canvas* canvas, int client) const
{
    if (!point)
        return;
    const Cy_Canvas* scaleCanvas = ScaleCanvasOf(this);
    for (const Cy_Canvas* c = canvas; c && c != this; c = c->GetContainerParent()) {
        if (HasTransform(*c))
            TransformPoint(*c->GetTransform(), Origin(*c, client, CY_COORD_ABSOLUTE), *point, false);
        const double k = c->GetScaleFactor();
        if (k != 1.0 && scaleCanvas && scaleCanvas != c && t_scaleDepth < kMaxScaleDepth)
            ScalePoint(*c, k, *point, false);
    }
}

void Cy_ContainerCanvas::ApplyTransform(Cy_Rect* rect, int client, const Cy_Canvas* stop) const
{
    Cy_Canvas::ApplyTransform(rect, client, stop);
}

bool Cy_Canvas::IsPlainToRoot() const
{
    for (const Cy_Canvas* c = this; c; c = c->GetContainerParent())
        if (HasTransform(*c) || c->GetScaleFactor() != 1.0)
            return false;
    return true;
}

int Cy_Canvas::HitTestCanvas(const Cy_Point& point, _CYCANVASCOORDINATE kind) const
{
    Cy_Rect area;
    GetCanvasRect(area, kind, nullptr, nullptr);
    if (!area.Contains(point.x, point.y))
        return 0;
    // On a plain path the inverse of the path is no change and the plain
    // rectangle is the one just tested.
    if (kind == CY_COORD_ROOTWINDOW && IsPlainToRoot()) {
        Cy_Rect client;
        GetClientRect(client, CY_COORD_ROOTPLAIN, nullptr, nullptr);
        return client.Contains(point.x, point.y) ? 1 : 3;
    }
    Cy_Point p = point;
    Cy_Canvas* root = const_cast<Cy_Canvas*>(this)->GetRootCanvas();
    root->GetInversedPoint(&p, const_cast<Cy_Canvas*>(this), 0);
    Cy_Rect plain;
    GetCanvasRect(plain, CY_COORD_ROOTPLAIN, nullptr, nullptr);
    if (!plain.Contains(p.x, p.y))
        return 0;
    Cy_Rect client;
    GetClientRect(client, CY_COORD_ROOTPLAIN, nullptr, nullptr);
    return client.Contains(p.x, p.y) ? 1 : 3;
}

void Cy_Canvas::_CallVGPreTranslate(Cy_Painter& painter, double dx, double dy)
{
    // Zero scrolls and margins are the common case; PreTranslate passes
    // them by without a matrix product.
    if (Cy_PainterContext* context = painter.GetCurrentRasterizer())
        context->matrix.PreTranslate(dx, dy);
}

void Cy_Canvas::_CallVGPreScale(Cy_Painter& painter, double sx, double sy)
{
    if (Cy_PainterContext* context = painter.GetCurrentRasterizer()) {
        // Every canvas not zoomed scales by one: the product would give the
        // matrix back, normalised as the product leaves it.
        if (sx == 1.0 && sy == 1.0) {
            context->matrix.Normalize();
            return;
        }
        Cy_VGTransform scaling = Cy_VGTransform::Scaling(sx, sy);
        scaling.Normalize();
        context->matrix.PreMultiply(scaling);
    }
}

void Cy_Canvas::_CallVGApplyTransform(Cy_Painter& painter, const Cy_Transform* transform)
{
    if (Cy_PainterContext* context = painter.GetCurrentRasterizer())
        context->ApplyTransform(transform);
}
