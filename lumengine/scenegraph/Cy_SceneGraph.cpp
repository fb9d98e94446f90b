// The scene graph: its roots and teardown, the dirty rectangle and its
// painting, and the point and rectangle hit tests.
#include "lumengine/scenegraph/Cy_SceneGraph.h"

#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>
#include <new>

namespace lumrt {

// Both roots are made here and belong to the graph until Destroy sets their pointers to null, so
// the methods that can be called after it test m_root first.
Cy_SceneGraph::Cy_SceneGraph(Cy_Window* window)
    : m_window(window), m_root(new Cy_SGContainerNode), m_pool(new Cy_SGContainerNode)
{
}

Cy_SceneGraph::Cy_SceneGraph(Cy_Window* window, int32_t width, int32_t height) : Cy_SceneGraph(window)
{
    SetSceneSize(width, height);
}

Cy_SceneGraph::~Cy_SceneGraph()
{
    Destroy();
}

int Cy_SceneGraph::Destroy()
{
    // The shown tree goes through all its passes before the pool starts. Each pointer becomes null
    // only after its root's last pass, so a second call, such as the destructor's after an
    // explicit Destroy, finds nothing to do.
    for (Cy_SGContainerNode** root : {&m_root, &m_pool}) {
        if (!*root)
            continue;
        (*root)->DisposeRefElement();
        (*root)->DeleteElementHandle();
        (*root)->Destroy();
        *root = nullptr;
    }
    return 0;
}

void Cy_SceneGraph::SetSceneSize(int32_t width, int32_t height)
{
    plat::CriticalSectionLock lock(m_lock);
    if (m_root)
        m_root->SetBoundRect(CySGSizeRect(width, height));
}

Cy_Rect Cy_SceneGraph::GetSceneRect()
{
    plat::CriticalSectionLock lock(m_lock);
    return m_root ? m_root->GetBoundRect() : Cy_Rect{};
}

void Cy_SceneGraph::SetSceneZoom(int32_t percent)
{
    if (m_root)
        m_root->SetScale(percent);
}

Cy_SGNode* Cy_SceneGraph::GetNodeFromElement(const Cy_SGElement* element)
{
    plat::CriticalSectionLock lock(m_lock);
    return m_root ? m_root->FindFromKeyElement(element) : nullptr;
}

int Cy_SceneGraph::GetElementRect(Cy_SGNode* node, Cy_Rect& rect)
{
    plat::CriticalSectionLock lock(m_lock);
    // The rectangle is emptied before the node is asked, so a null node gives an empty rectangle
    // rather than the caller's old values. The answer is 0 either way; the two client rectangle
    // methods below work the same.
    rect = {};
    if (node)
        node->GetRealBoundRect(rect, 0);
    return 0;
}

int Cy_SceneGraph::GetClientRect(Cy_SGNode* node, Cy_Rect& rect)
{
    plat::CriticalSectionLock lock(m_lock);
    rect = {};
    if (node)
        node->GetClientRect(rect);
    return 0;
}

int Cy_SceneGraph::GetClientRectForParent(Cy_SGNode* node, Cy_Rect& rect)
{
    plat::CriticalSectionLock lock(m_lock);
    rect = {};
    if (node)
        node->GetClientRectForParent(rect);
    return 0;
}

int Cy_SceneGraph::ExpendDirtyRect(const Cy_Rect& r)
{
    plat::CriticalSectionLock lock(m_lock);
    return ExpendDirtyRectHeld(r);
}

int Cy_SceneGraph::ExpendDirtyRectHeld(const Cy_Rect& r)
{
    // With nothing pending, r replaces the zeros; a union with them would stretch the area to the
    // window's origin. Otherwise the two are joined: {10, 10, 50, 50} and {40, 0, 120, 30} give
    // {10, 0, 120, 50}, which a 100 by 80 window then cuts to {10, 0, 100, 50}.
    if (CySGIsEmpty(m_dirty))
        m_dirty = r;
    else
        m_dirty = {std::min(m_dirty.left, r.left), std::min(m_dirty.top, r.top), std::max(m_dirty.right, r.right),
                   std::max(m_dirty.bottom, r.bottom)};
    // Without a root the window counts as zero-sized, so the clip leaves nothing and the pending
    // rectangle falls back to zeros.
    const Cy_Rect window = m_root ? m_root->GetBoundRect() : Cy_Rect{};
    m_dirty = {std::max(m_dirty.left, std::max(window.left, 0)), std::max(m_dirty.top, std::max(window.top, 0)),
               std::min(m_dirty.right, window.right - window.left),
               std::min(m_dirty.bottom, window.bottom - window.top)};
    // Nothing pending is all zeros.
    if (CySGIsEmpty(m_dirty))
        m_dirty = {};
    return 0;
}

Cy_Rect Cy_SceneGraph::GetDirtyRect()
{
    plat::CriticalSectionLock lock(m_lock);
    return m_dirty;
}

int Cy_SceneGraph::PreRenderDirtyRect()
{
    // The script thread may grow the rectangle meanwhile (canvas geometry
    // runs there at once): take it and reset it in one step.
    Cy_Rect dirty;
    {
        plat::CriticalSectionLock lock(m_lock);
        dirty = m_dirty;
        m_dirty = {};
    }
    if (CySGIsEmpty(dirty))
        return 0;
    // The lock taken above is already released here. Whatever grows the rectangle during the
    // painting collects in m_dirty and waits for the next refresh.
    return RenderRect(dirty);
}

int Cy_SceneGraph::RenderRect(const Cy_Rect& r)
{
    Cy_Painter* painter = m_window ? m_window->painter : nullptr;
    // A buffer resized to nothing (a minimised window) has no pixels, and
    // its painter still points where the old ones were: nothing is drawn
    // until a size with pixels comes.
    if (!painter || !m_window->backBuffer.HasBits())
        return -1;
    CyPainterClearRect(painter, r, m_window->layered);
    DrawNodes(painter, r);
    CyPainterPostRendered(painter, m_window, r);
    return 0;
}

// Marks the children, never node itself. Below a missed child the marks of an earlier pass stay as
// they were, so a node's mark is current only when none of its ancestors under the starting node
// is culled.
void Cy_SceneGraph::CullPass(Cy_SGNode* node, const Cy_Rect& painted)
{
    Cy_SGNodeArray* children = node ? node->GetChildren() : nullptr;
    for (int32_t i = 0; children && i < children->count; ++i) {
        Cy_SGNode* child = children->items[i];
        Cy_Rect real;
        child->GetRealBoundRect(real, 0);
        const bool missed = !CySGOverlaps(real, painted);
        child->SetCulled(missed ? 1 : 0);
        if (!missed)
            CullPass(child, painted);
    }
}

void Cy_SceneGraph::CullForImage(Cy_SGNode* node)
{
    // Culling against the whole scene replaces the marks of the last dirty rectangle, so a node
    // outside that small area but inside the window counts as visible again.
    CullPass(node, GetSceneRect());
}

void Cy_SceneGraph::DrawNodes(Cy_Painter* painter, const Cy_Rect& dirty)
{
    if (!m_root)
        return;
    CullPass(m_root, dirty);
    // CullPass does not touch the root's own mark, so the test reads what was set elsewhere.
    // Design mode draws the root even when it is hidden or culled.
    if ((!m_root->GetCulled() && m_root->IsVisible()) || Cy_PlatformGlobal::GetDesignMode())
        m_root->MakeRenderRequest(painter);
}

// Alternates between two moves: down to the deepest child under the point, then up when that node
// does not really hold it. The climb is not stopped at the starting node, so the answer can lie
// above it.
Cy_SGNode* Cy_SceneGraph::HitTestNode(Cy_SGNode* node, const Cy_Point& point, bool byControl)
{
    plat::CriticalSectionLock lock(m_lock);
    int skip = 0;
    Cy_SGNode* p = node;
    Cy_SGNode* hit = nullptr;
    while (p && !hit) {
        while (Cy_SGNode* child = p->HitTestChild(point, skip))
            p = child;
        Cy_Rect own;
        // A node that clips its children is taken without testing its own rectangle; one that lets
        // them overflow may have been reached through a child area outside itself, so it must
        // contain the point and have an element.
        if (!p->GetOverflow()) {
            hit = p;
            break;
        }
        p->GetOwnRealBoundRect(own);
        if (CySGContains(own, point) && p->GetElement()) {
            hit = p;
            break;
        }
        // The point is outside p itself: climb to the first ancestor that
        // holds it, or that clips its children, and search again from
        // there past one more candidate.
        Cy_SGNode* a = p->GetParent();
        // For example, at point (150, 20) a node covering {0, 0, 100, 40} is rejected, and an
        // overflowing parent covering {0, 0, 300, 200} with an element becomes the new start,
        // searched with skip 1. When no ancestor qualifies, p becomes null and the search ends
        // without a hit.
        while (a && a->GetOverflow()) {
            a->GetOwnRealBoundRect(own);
            if (CySGContains(own, point) && a->GetElement())
                break;
            a = a->GetParent();
        }
        p = a;
        // With an unchanged skip, the descent from that ancestor would come back to the same node
        // and the loop would not end.
        ++skip;
    }
    if (!hit || hit == m_root)
        return nullptr;
    if (byControl && hit->IsContainer())
        return hit->GetParent();
    return hit;
}

Cy_SGElement* Cy_SceneGraph::HitTest(Cy_SGNode* node, const Cy_Point& point)
{
    Cy_SGNode* hit = HitTestNode(node, point, false);
    return hit ? hit->GetElement() : nullptr;
}

Cy_SGElement* Cy_SceneGraph::HitTestByControl(Cy_SGNode* node, const Cy_Point& point)
{
    Cy_SGNode* hit = HitTestNode(node, point, true);
    return hit ? hit->GetElement() : nullptr;
}

bool Cy_SceneGraph::HitTestNodes(Cy_SGNode* start, const Cy_Rect& query, int partial, std::vector<Cy_SGNode*>& out)
{
    out.clear();
    if (!start)
        return false;
    plat::CriticalSectionLock lock(m_lock);
    // The walk keeps its own stack instead of recursing. owner and index name the child list being
    // read, and the stack holds the position to return to for each container entered.
    std::vector<int32_t> stack;
    Cy_SGNode* owner = start;
    int32_t index = 0;
    Cy_SGNode* current = start;
    auto childAt = [](Cy_SGNode* parent, int32_t i) -> Cy_SGNode* {
        Cy_SGNodeArray* list = parent ? parent->GetChildren() : nullptr;
        return list && i >= 0 && i < list->count ? list->items[i] : nullptr;
    };
    // The next node after the current list runs out, or null at the end.
    auto up = [&]() -> Cy_SGNode* {
        // If a container was item 2 of its parent, 2 was pushed on entry, so the walk resumes at
        // item 3. Reaching start's own list ends it, which keeps the walk from leaving the
        // subtree.
        while (!stack.empty() && owner != start) {
            owner = owner->GetParent();
            index = stack.back() + 1;
            stack.pop_back();
            if (Cy_SGNode* next = childAt(owner, index))
                return next;
        }
        return nullptr;
    };
    while (current) {
        Cy_Rect real;
        current->GetRealBoundRect(real, 0);
        if (CySGOverlaps(real, query)) {
            if (current->IsControl())
                out.push_back(current);
            if (current->IsContainer()) {
                stack.push_back(index);
                owner = current;
                index = 0;
                current = childAt(owner, 0);
                if (!current)
                    current = up();
            } else {
                current = up();
            }
        } else {
            ++index;
            current = childAt(owner, index);
            if (!current)
                current = up();
        }
        if (current == start)
            break;
    }
    // The walk goes by overlap, so a container only partly inside the query is still entered; the
    // stricter test comes afterwards. For the query {0, 0, 100, 100}, a control at {90, 10, 110,
    // 30} is dropped, while one ending exactly at 100 stays.
    if (!partial) {
        std::erase_if(out, [&](Cy_SGNode* n) {
            Cy_Rect r;
            n->GetRealBoundRect(r, 0);
            return r.left < query.left || r.top < query.top || r.right > query.right || r.bottom > query.bottom;
        });
    }
    return true;
}

Cy_SGElement* Cy_SceneGraph::HitTestAtPoint(const Cy_Point& point)
{
    return HitTest(m_root, point);
}

// Unlike HitTestNode, this takes the first candidate at every level and never climbs back to check
// the last node's own rectangle. It does not lock; both callers hold m_lock around it.
Cy_SGNode* Cy_SceneGraph::DescendAt(const Cy_Point& point)
{
    Cy_SGNode* node = m_root;
    while (node) {
        Cy_SGNode* child = node->HitTestChild(point, 0);
        if (!child)
            break;
        node = child;
    }
    return node == m_root ? nullptr : node;
}

Cy_SGNode* Cy_SceneGraph::FindHitAreaNode(const Cy_Point& point)
{
    plat::CriticalSectionLock lock(m_lock);
    // A point that reaches nothing below the root gives null at once, but once a child is reached
    // the climb goes through all its ancestors, the root included.
    for (Cy_SGNode* n = DescendAt(point); n; n = n->GetParent()) {
        if (n->GetHitArea())
            return n;
    }
    return nullptr;
}

Cy_SGNode* Cy_SceneGraph::FindTooltipNode(const Cy_Point& point)
{
    plat::CriticalSectionLock lock(m_lock);
    return FindTooltipOwner(DescendAt(point));
}

Cy_SGNode* Cy_SceneGraph::FindTooltipOwner(Cy_SGNode* node)
{
    for (Cy_SGNode* n = node; n; n = n->GetParent()) {
        // A control with empty text does not end the search, so the nearest enclosing control that
        // has a tooltip supplies it.
        if (n->GetKind() == NODE_CONTROL && !n->GetTooltipText().IsEmpty())
            return n;
    }
    return nullptr;
}

namespace {

// Hands a new command to the manager, or takes it back when refused.
int Queue(Cy_SGCommand* command)
{
    // The callers allocate with nothrow, so exhausted memory arrives here as null and is answered
    // like a refusal.
    if (!command)
        return -1;
    const int result = Cy_SGCommand::RequestToPreRander(command);
    if (result != 0)
        delete command;
    return result;
}

}  // namespace

int Cy_SceneGraph::RequestRefresh()
{
    // The command carries no rectangle: what is dirty is taken when it is painted, so growth after
    // this request is included.
    return Queue(new (std::nothrow) Cy_SGCMD_RefreshDirtyRect(this));
}

int Cy_SceneGraph::RequestResize(int32_t width, int32_t height)
{
    return Queue(new (std::nothrow) Cy_SGCMD_ResizeWindowImageBitmap(this, width, height));
}

}  // namespace lumrt
