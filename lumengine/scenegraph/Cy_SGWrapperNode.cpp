// The wrapper node's visibility, enabling and focus hand-over, its
// snapshot painting, its teardown under the node's lock, and the geometry
// the host places and cuts its real window by.
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/window/Cy_Window.h"
#include "lummem/CyMem.h"

#include <algorithm>

namespace lumrt {

namespace {

// Rectangles that do not meet give an empty one, not a negative size: 0 to 10 with 20 to 30 gives
// 20 to 20.
Cy_Rect Intersection(const Cy_Rect& a, const Cy_Rect& b)
{
    Cy_Rect r {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

// The comparisons are strict: rectangles that only share an edge, such as 0 to 10 and 10 to 20, do
// not overlap.
bool Overlaps(const Cy_Rect& a, const Cy_Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

Cy_SGWrapperNode::Cy_SGWrapperNode() : Cy_SGNode(NODE_WRAPPER)
{
    m_wrapper.node = this;
}

Cy_SGWrapperNode::~Cy_SGWrapperNode()
{
    // Frees only the array; the pictures in it go earlier, by DeleteAll in Destroy or
    // DeleteElementHandle.
    CyMemFree(m_snapshots.frames);
}

void Cy_SGWrapperNode::ShowHosted(bool show)
{
    m_wrapper.SetVisibleState(show ? 1 : 0);
}

int Cy_SGWrapperNode::IsVisible()
{
    return m_visible && m_parentVisible;
}

int Cy_SGWrapperNode::SetVisible(int32_t flag)
{
    if (m_visible == flag)
        return 0;
    Cy_SGNode::SetVisible(flag);
    // Under a hidden parent the flag is stored but the hosted control stays hidden;
    // SetParentVisible shows it once the parent is visible.
    ShowHosted(m_parentVisible && flag);
    return 1;
}

void Cy_SGWrapperNode::SetParentVisible(int32_t flag)
{
    if (m_parentVisible == flag)
        return;
    m_parentVisible = flag;
    ShowHosted(flag && m_visible);
}

int Cy_SGWrapperNode::UpdateWrapperVisible()
{
    int32_t all = 1;
    for (Cy_SGNode* up = GetParent(); up && all; up = up->GetParent())
        all = up->IsVisible() ? 1 : 0;
    m_parentVisible = all;
    ShowHosted(all != 0);
    return 0;
}

int Cy_SGWrapperNode::SetEnable(int32_t flag)
{
    if (m_enabled == flag)
        return 0;
    m_enabled = flag;
    m_wrapper.SetEnableState(flag);
    return 1;
}

int Cy_SGWrapperNode::SetFocus(int32_t flag)
{
    if (m_focused == flag)
        return 0;
    // Stored before the call, so that a SetFocus with the same flag coming back out of
    // FocusControl ends at the test above.
    m_focused = flag;
    m_wrapper.FocusControl(flag);
    return 1;
}

int Cy_SGWrapperNode::PreTranslateMessage(void* message)
{
    return message ? m_wrapper.PreTranslateMessage(*static_cast<MSG*>(message)) : 0;
}

void Cy_SGWrapperNode::InitImageBuffer()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    auto* picture = static_cast<Cy_RawImage*>(m_wrapper.GetSnapshotImage());
    // Once released, the node takes in no more pictures, since Destroy does not empty the list a
    // second time.
    if (!picture || m_released)
        return;
    for (int32_t i = 0; i < m_snapshots.Count(); ++i) {
        if (m_snapshots.frames[i] == picture)
            return;
    }
    m_snapshots.AddImageLoadInfo(picture);
}

void Cy_SGWrapperNode::PrepareMakeImage()
{
    if (!m_wrapper.component)
        return;
    if (Cy_Window::GetWindowObject(m_wrapper.parentWindow))
        m_wrapper.component->PostCode(kWrapperDrawSnapshot, 0);
}

int Cy_SGWrapperNode::MakeRenderRequest(Cy_Painter* painter)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_released)
        return 0;
    Cy_Rect g;
    GetClientRect(g);
    // Position and snapshot updates are asked for even without a painter; only the drawing needs
    // one.
    m_wrapper.RequestUpdatePosition();
    m_wrapper.UpdateSnapshot(g);
    if (painter && m_snapshots.Count()) {
        // Painting runs in the parent's coordinates, as for a canvas: the
        // snapshot goes where the node stands, not at the parent's origin.
        Cy_Rect placed;
        GetClientRectForParent(placed);
        painter->DrawImage(placed, &m_snapshots, 0, 0, 0);
    }
    return 0;
}

void Cy_SGWrapperNode::Destroy()
{
    {
        // The lock is a member of the node, so this block must end and free it before the delete
        // below destroys it.
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        if (!m_released) {
            m_snapshots.DeleteAll();
            m_released = 1;
        }
        m_wrapper.Destroy(0);
        ReleaseOwnHandle();
    }
    delete this;
}

void Cy_SGWrapperNode::DeleteElementHandle()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Set under the lock, this makes later paints return at once and lets Destroy skip the list
    // emptied here.
    m_released = 1;
    m_snapshots.DeleteAll();
    m_wrapper.Destroy(1);
    Cy_SGNode::DeleteElementHandle();
}

int Cy_SGWrapperNode::GetVisibleBoundRect(Cy_Rect& out)
{
    GetRealBoundRect(out, 0);
    for (Cy_SGNode* up = GetParent(); up; up = up->GetParent()) {
        if (up->GetKind() & (kNodeBitControl | kNodeBitScrollable)) {
            Cy_Rect bound;
            up->GetRealBoundRect(bound, 0);
            out = Intersection(out, bound);
        }
    }
    return 1;
}

// Collects what lies over the node: visible siblings that follow reached in its parent's list and
// so are painted later by PaintChildren. The walk starts at the nearest control ancestor and
// repeats this at each level up. With reached at index 1 of three children, only index 2 is
// tested. Without a control ancestor out is left empty and the result is 0.
int Cy_SGWrapperNode::GetCoveringRects(std::vector<Cy_Rect>& out)
{
    out.clear();
    Cy_Rect r;
    GetRealBoundRect(r, 0);
    Cy_SGNode* reached = GetParent();
    while (reached && !reached->IsControl())
        reached = reached->GetParent();
    if (!reached)
        return 0;
    for (Cy_SGNode* up = reached->GetParent(); up; reached = up, up = up->GetParent()) {
        Cy_SGNodeArray* children = up->IsContainer() ? up->GetChildren() : nullptr;
        if (!children)
            continue;
        // A start of 0 means that reached was not found in the list; the i > 0 test then skips the
        // whole level.
        for (int32_t i = children->IndexOf(reached) + 1; i > 0 && i < children->count; ++i) {
            Cy_SGNode* child = children->items[i];
            if (!child || !child->IsVisible())
                continue;
            Cy_Rect bound;
            child->GetRealBoundRect(bound, 0);
            if (Overlaps(bound, r))
                out.push_back(bound);
        }
    }
    return 1;
}

}  // namespace lumrt
