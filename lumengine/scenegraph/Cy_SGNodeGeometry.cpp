// The nodes' rectangles by kind: client rectangles and offsets, update
// bound rectangles, the conversion out of a child's space, the real bound
// rectangle in window coordinates, and the point conversions.
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"

#include <algorithm>
#include <cmath>

namespace lumrt {

namespace {

// Scales by s percent. The division truncates toward zero, and bias 50 turns that into rounding
// for positive values: 33 at 150 percent is 4950 / 100 = 49 with bias 0, and 5000 / 100 = 50 with
// bias 50.
int32_t ScaleEdge(int32_t v, int32_t s, int32_t bias)
{
    // In 64 bits so that a far edge times a large percent stays exact.
    return static_cast<int32_t>((static_cast<int64_t>(v) * s + bias) / 100);
}

void Offset(Cy_Rect& r, int32_t dx, int32_t dy)
{
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}

// Grows r to include add; an empty add adds nothing.
void Include(Cy_Rect& r, const Cy_Rect& add)
{
    // Without this test, an empty rectangle at 0, 0 would stretch r to the origin.
    if (CySGIsEmpty(add))
        return;
    r = {std::min(r.left, add.left), std::min(r.top, add.top), std::max(r.right, add.right),
         std::max(r.bottom, add.bottom)};
}

// Offsets r by clip's top-left corner and, unless the node lets children
// overflow, cuts it to clip; 0 (and r zeroed) when nothing is left.
int ClipToClient(Cy_Rect& r, const Cy_Rect& clip, int32_t overflow)
{
    Offset(r, clip.left, clip.top);
    // With overflow on, the answer is 1 even when r lies wholly outside clip, so the walk up the
    // parents goes on.
    if (overflow)
        return 1;
    r = {std::max(r.left, clip.left), std::max(r.top, clip.top), std::min(r.right, clip.right),
         std::min(r.bottom, clip.bottom)};
    if (CySGIsEmpty(r)) {
        r = {};
        return 0;
    }
    return 1;
}

// The children's rectangles are relative to this node's client corner; dx and dy bring them into
// the space of r. A null array adds nothing.
void IncludeChildren(Cy_Rect& r, Cy_SGNodeArray* children, int32_t dx, int32_t dy)
{
    for (int32_t i = 0; children && i < children->count; ++i) {
        Cy_Rect child;
        // Always asks with update on, so a child's shadow counts even when the outer call had
        // update off.
        children->items[i]->GetUpdateBoundRect(child, 1);
        Offset(child, dx, dy);
        Include(r, child);
    }
}

}  // namespace

// Near edges are truncated and far edges rounded: {3, 3, 33, 33} at 50 percent becomes {1, 1, 17,
// 17}.
Cy_Rect CySGScaleRect(const Cy_Rect& r, int32_t s)
{
    return {ScaleEdge(r.left, s, 0), ScaleEdge(r.top, s, 0), ScaleEdge(r.right, s, 50), ScaleEdge(r.bottom, s, 50)};
}

// Scales the size only and keeps the top-left corner: {100, 50, 200, 90} at 50 percent becomes
// {100, 50, 150, 70}.
Cy_Rect CySGScaleRectSize(const Cy_Rect& r, int32_t s)
{
    Cy_Rect moved{0, 0, r.right - r.left, r.bottom - r.top};
    moved = CySGScaleRect(moved, s);
    Offset(moved, r.left, r.top);
    return moved;
}

// A negative size extends to the other side of 0, so the edges stay in order: width -20 gives left
// -20, right 0.
Cy_Rect CySGSizeRect(int32_t width, int32_t height)
{
    Cy_Rect r{0, 0, width, height};
    if (width < 0)
        r.left = width, r.right = 0;
    if (height < 0)
        r.top = height, r.bottom = 0;
    return r;
}

Cy_Rect CySGNormalize(Cy_Rect r)
{
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    return r;
}

Cy_Rect CySGPaddedClientRect(const Cy_Rect& b, const int32_t (&p)[4])
{
    const int32_t w = b.right - b.left;
    const int32_t h = b.bottom - b.top;
    return CySGNormalize({p[0], p[1], w - p[0] - p[2], h - p[1] - p[3]});
}

// The padded area in the parent's coordinates, with p as left, top, right, bottom: {100, 100, 200,
// 140} with 10, 5, 10, 5 gives {110, 105, 190, 135}. Padding larger than the node crosses the
// edges, and they are swapped back.
Cy_Rect CySGPaddedParentRect(const Cy_Rect& b, const int32_t (&p)[4])
{
    return CySGNormalize({b.left + p[0], b.top + p[1], b.right - p[2], b.bottom - p[3]});
}

// The plain node.

void Cy_SGNode::GetClientRect(Cy_Rect& rect)
{
    rect = CySGSizeRect(m_bound.right - m_bound.left, m_bound.bottom - m_bound.top);
}

void Cy_SGNode::GetClientOffset(Cy_Point& point)
{
    point = {};
}

void Cy_SGNode::GetScrollOffset(Cy_Point& point)
{
    point = {};
}

void Cy_SGNode::GetClientRectForParent(Cy_Rect& rect)
{
    rect = m_bound;
}

void Cy_SGNode::GetUpdateBoundRect(Cy_Rect& rect, int)
{
    rect = m_bound;
}

int Cy_SGNode::ConvFromChildBoundRect(Cy_Rect& rect)
{
    // Takes a rectangle relative to this node's client corner and leaves it in the parent's
    // coordinates; 0 tells the caller that nothing of it shows.
    Cy_Rect client;
    GetClientRectForParent(client);
    return ClipToClient(rect, client, m_overflow);
}

void Cy_SGNode::GetRealBoundRect(Cy_Rect& rect, int update)
{
    // A node without a parent leaves rect untouched, so the caller's earlier value stands.
    if (!m_parent)
        return;
    GetUpdateBoundRect(rect, update);
    // Each ancestor lifts the rectangle one level, up to the root. The walk stops once it is
    // clipped away, as further offsets would only shift the zeroed rectangle.
    for (Cy_SGNode* a = m_parent; a; a = a->GetParent()) {
        if (!a->ConvFromChildBoundRect(rect))
            break;
    }
}

void Cy_SGNode::GetOwnRealBoundRect(Cy_Rect& rect)
{
    const int32_t saved = m_overflow;
    // With its own overflow off and update 0, the node is measured without overflowing children or
    // shadow. The field is restored below, so nothing else may use the node meanwhile.
    m_overflow = 0;
    // Gives a node without a parent an empty result.
    rect = {};
    GetRealBoundRect(rect, 0);
    m_overflow = saved;
}

namespace {

// Multiplies the zooms of the node and all its ancestors: 50 percent inside 200 percent gives 1.0.
double ChainScale(Cy_SGNode* node)
{
    double s = 1.0;
    for (Cy_SGNode* n = node; n; n = n->GetParent()) {
        if (n->GetScale() != 100)
            s *= n->GetScale() / 100.0;
    }
    return s;
}

// Converting a double outside the 32-bit range is undefined, so the value is clamped first;
// infinities and NaN become 0.
int32_t Truncate(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

}  // namespace

Cy_Point Cy_SGNode::Window2SGNode(const Cy_Point& p)
{
    const double s = ChainScale(this);
    Cy_Rect r;
    GetRealBoundRect(r, 0);
    // A zoom of 0 shows nothing: no window point maps into the node.
    if (s == 0)
        return {};
    // The distance from the node's corner is divided by the whole chain's zoom: with left 100 and
    // zoom 2, window x 140 maps to 20.
    return {Truncate((p.x - static_cast<double>(r.left)) / s), Truncate((p.y - static_cast<double>(r.top)) / s)};
}

Cy_Point Cy_SGNode::SGNode2Window(const Cy_Point& p)
{
    const double s = ChainScale(this);
    Cy_Rect r;
    GetRealBoundRect(r, 0);
    return {Truncate((p.x + static_cast<double>(r.left)) * s), Truncate((p.y + static_cast<double>(r.top)) * s)};
}

// Containers.

void Cy_SGContainerNode::GetUpdateBoundRect(Cy_Rect& rect, int)
{
    rect = m_bound;
    if (m_overflow)
        IncludeChildren(rect, &m_children, m_bound.left, m_bound.top);
}

int Cy_SGContainerNode::ConvFromChildBoundRect(Cy_Rect& rect)
{
    Cy_Point scroll;
    GetScrollOffset(scroll);
    // Scroll comes off before the zoom, so it counts in unzoomed units: left 50 with scroll 10 at
    // 200 percent becomes 80. The base class then adds the client corner and clips.
    Offset(rect, -scroll.x, -scroll.y);
    if (m_scale != 100)
        rect = CySGScaleRect(rect, m_scale);
    return Cy_SGNode::ConvFromChildBoundRect(rect);
}

void Cy_SGScrollableContainerNode::GetScrollOffset(Cy_Point& point)
{
    point = {m_scrollX, m_scrollY};
}

// Controls.

Cy_SGBorderWidths Cy_SGControlNode::OwnBorderWidths() const
{
    if (!m_border)
        return {};
    // A uniform border takes its one side for all four; a missing side counts as width 0 here and
    // below.
    if (m_border->uniform) {
        const int32_t w = m_border->uniformSide ? m_border->uniformSide->width : 0;
        return {w, w, w, w};
    }
    auto width = [](const tagCY_SG_BORDER_EACHSIDE_INFO* side) { return side ? side->width : 0; };
    return {width(m_border->left), width(m_border->top), width(m_border->right), width(m_border->bottom)};
}

Cy_SGBorderWidths Cy_SGControlNode::ClientBorderWidths() const
{
    // In this case the first side present, in the order top, right, left, bottom, sets all four
    // widths: with only right 4 and left 2, every side counts as 4.
    if (m_border && !m_border->uniform && m_border->type == 1 && m_border->radiusX && m_border->radiusY) {
        // A rounded per-side border is drawn with one side for all.
        for (const tagCY_SG_BORDER_EACHSIDE_INFO* side :
             {m_border->top, m_border->right, m_border->left, m_border->bottom}) {
            if (side)
                return {side->width, side->width, side->width, side->width};
        }
        return {};
    }
    return OwnBorderWidths();
}

void Cy_SGControlNode::GetClientRect(Cy_Rect& rect)
{
    const Cy_SGBorderWidths b = ClientBorderWidths();
    // Borders wider than the node give a negative size, which CySGSizeRect turns into an ordered
    // rectangle: width 10 with borders of 6 and 6 spans -2 to 0.
    rect = CySGSizeRect(m_bound.right - m_bound.left - b.left - b.right,
                        m_bound.bottom - m_bound.top - b.top - b.bottom);
}

void Cy_SGControlNode::GetClientOffset(Cy_Point& point)
{
    const Cy_SGBorderWidths b = ClientBorderWidths();
    point = {b.left, b.top};
}

void Cy_SGControlNode::GetClientRectForParent(Cy_Rect& rect)
{
    // Uses each side's own width even for a rounded border, unlike GetClientRect and
    // GetClientOffset.
    const Cy_SGBorderWidths b = OwnBorderWidths();
    rect = CySGNormalize({m_bound.left + b.left, m_bound.top + b.top, m_bound.right - b.right, m_bound.bottom - b.bottom});
}

void Cy_SGControlNode::GetUpdateBoundRect(Cy_Rect& rect, int update)
{
    rect = m_bound;
    // The offset stretches only the side the shadow falls on, then the blur widens all four. {100,
    // 100, 200, 200} with offsets -5 and 8 and blur 10 becomes {85, 90, 210, 218}.
    if (update && m_shadow) {
        (m_shadow->offsetX < 0 ? rect.left : rect.right) += m_shadow->offsetX;
        (m_shadow->offsetY < 0 ? rect.top : rect.bottom) += m_shadow->offsetY;
        const int32_t blur = m_shadow->blur;
        rect = {rect.left - blur, rect.top - blur, rect.right + blur, rect.bottom + blur};
    }
    if (m_overflow) {
        const Cy_SGBorderWidths b = OwnBorderWidths();
        IncludeChildren(rect, &m_children, m_bound.left + b.left, m_bound.top + b.top);
    }
}

void Cy_SGControlNode::GetRealBoundRect(Cy_Rect& rect, int update)
{
    if (!m_parent)
        return;
    GetUpdateBoundRect(rect, update);
    // A control's zoom also resizes its own rectangle about its top-left corner. This precedes the
    // walk, which starts at the parent and so never applies the node's own zoom.
    if (m_scale != 100)
        rect = CySGScaleRectSize(rect, m_scale);
    for (Cy_SGNode* a = m_parent; a; a = a->GetParent()) {
        if (!a->ConvFromChildBoundRect(rect))
            break;
    }
}

int Cy_SGControlNode::ConvFromChildBoundRect(Cy_Rect& rect)
{
    Cy_Point scroll;
    GetScrollOffset(scroll);
    Offset(rect, -scroll.x, -scroll.y);
    Cy_Rect client;
    GetClientRectForParent(client);
    if (m_scale != 100) {
        rect = CySGScaleRect(rect, m_scale);
        // The client area is zoomed along with the child, so both are compared at the same scale;
        // its corner stays put.
        client = CySGScaleRectSize(client, m_scale);
    }
    return ClipToClient(rect, client, m_overflow);
}

// Text.

void Cy_SGTextNode::GetClientRect(Cy_Rect& rect)
{
    rect = CySGPaddedClientRect(m_bound, m_padding);
}

void Cy_SGTextNode::GetClientOffset(Cy_Point& point)
{
    point = {m_padding[0], m_padding[1]};
}

void Cy_SGTextNode::GetClientRectForParent(Cy_Rect& rect)
{
    rect = CySGPaddedParentRect(m_bound, m_padding);
}

}  // namespace lumrt
