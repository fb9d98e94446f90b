// The container canvas: child zones and their z-order, non-client margins,
// scroll positions and scale, hit testing of the subtree and the choice of
// the child that receives focus.
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"

#include "lumcore/PlatformLib/Canvas/Cy_CanvasOwner.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasChildBounds.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

#include <algorithm>
#include <climits>
#include <new>

CY_IMPLEMENT_TYPE(Cy_ContainerCanvas, Cy_Canvas, "ContainerCanvas")

Cy_ContainerCanvas::Cy_ContainerCanvas() { m_isContainer = true; }

Cy_ContainerCanvas::~Cy_ContainerCanvas() { ReleaseChildList(); }

const char* Cy_ContainerCanvas::GetTypeName() const { return _TypeName(); }
_CYWINDOWTYPE Cy_ContainerCanvas::GetWindowType() const { return CY_WINDOWTYPE_CONTAINER; }
int Cy_ContainerCanvas::GetChildCount() const { return Cy_Canvas::GetChildCount(); }
int32_t Cy_ContainerCanvas::OnCreateSubCanvas(Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_ContainerCanvas::OnDestroySubCanvas(Cy_Object*) { return 0; }

int32_t Cy_ContainerCanvas::Create(Cy_Object* object, Cy_Canvas* parent, Cy_Object* createParam, Cy_Rect rect,
                                   int position, int flags)
{
    m_rect = rect;
    NoteBoundsChange();
    SetParentLink(parent);
    if (object) {
        // The object is not attached yet: it hears of the sub-canvas directly.
        Cy_Object* attached = m_attachedObject;
        m_attachedObject = object;
        SendNotify(1794, reinterpret_cast<intptr_t>(createParam));
        m_attachedObject = attached;
    } else {
        OnCreateSubCanvas(this, createParam);
    }
    return Cy_Canvas::Create(object, parent, createParam, rect, position, flags);
}

void Cy_ContainerCanvas::OnDestroy()
{
    Cy_ObjectPtrT<Cy_Canvas> keep(GetRefCount() > 0 ? this : nullptr);
    SetStateMachine(CY_CANVAS_STATE_DESTROYING);
    // The children go at once; their parent links stay as they are.
    ReleaseChildList();
    if (m_attachedObject)
        SendNotify(1795, 0);
    else
        OnDestroySubCanvas(this);
    Cy_Canvas::OnDestroy();
}

void Cy_ContainerCanvas::SetRootWindow(Cy_Window* window)
{
    for (int i = 0; i < GetChildCount(); ++i)
        if (Cy_Canvas* child = GetChildCanvas(i))
            child->SetRootWindow(window);
    Cy_Canvas::SetRootWindow(window);
}

// --- children and zones ----------------------------------------------------------------

Cy_Canvas* Cy_ContainerCanvas::GetChildCanvas(int index) const { return Cy_Canvas::GetChildCanvas(index); }
int Cy_ContainerCanvas::GetChildWindowPos(const Cy_Canvas* child) const { return Cy_Canvas::GetChildWindowPos(child); }
int Cy_ContainerCanvas::MoveChild(int from, int to) { return Cy_Canvas::MoveChild(from, to); }
int Cy_ContainerCanvas::GetNCChildCount() const { return m_ncChildCount; }
int Cy_ContainerCanvas::GetTMChildCount() const { return m_tmChildCount; }

int Cy_ContainerCanvas::AddChildCanvas(Cy_Canvas* child, int position)
{
    if (!child)
        return -1;
    ForgetWholeInvalidMarks();  // a new child is not invalidated yet
    Cy_CanvasChildList& list = ChildList();
    const int n = list.GetCount();
    int at;
    switch (position) {
    case CY_CANVASPOS_NONCLIENT:
        at = list.Insert(n, child);
        if (at >= 0)
            ++m_ncChildCount;
        break;
    case CY_CANVASPOS_TOPMOST:
        at = list.Insert(n - m_ncChildCount, child);
        if (at >= 0)
            ++m_tmChildCount;
        break;
    case CY_CANVASPOS_NORMAL: at = list.Insert(n - m_ncChildCount - m_tmChildCount, child); break;
    case CY_CANVASPOS_BOTTOM: at = list.Insert(0, child); break;
    default: at = list.Insert(n, child); break;
    }
    // One with dirty marks of its own (a canvas moved here) is prepared at
    // the next paint, as a new one is.
    if (at >= 0 && child->WantsPreparing())
        NoteChildToPrepare(child);
    return at;
}

Cy_ContainerCanvas::Zone Cy_ContainerCanvas::ZoneOf(int index) const
{
    const int n = GetChildCount();
    if (index >= n - m_ncChildCount)
        return Zone::NonClient;
    if (index >= n - m_ncChildCount - m_tmChildCount)
        return Zone::TopMost;
    return Zone::Normal;
}

void Cy_ContainerCanvas::ZoneBounds(Zone zone, int& first, int& last) const
{
    const int n = GetChildCount();
    switch (zone) {
    case Zone::Normal:
        first = 0;
        last = n - m_ncChildCount - m_tmChildCount - 1;
        break;
    case Zone::TopMost:
        first = n - m_ncChildCount - m_tmChildCount;
        last = n - m_ncChildCount - 1;
        break;
    case Zone::NonClient:
        first = n - m_ncChildCount;
        last = n - 1;
        break;
    }
}

void Cy_ContainerCanvas::DelChildCanvas(Cy_Canvas* child)
{
    const int index = GetChildWindowPos(child);
    if (index < 0)
        return;
    switch (ZoneOf(index)) {
    case Zone::TopMost: --m_tmChildCount; break;
    case Zone::NonClient: --m_ncChildCount; break;
    case Zone::Normal: break;
    }
    if (m_lastFocusedChild == child)
        m_lastFocusedChild = nullptr;
    Cy_Canvas::DelChildCanvas(child);
}

int Cy_ContainerCanvas::BringChildToPrev(Cy_Canvas* child)
{
    const int i = GetChildWindowPos(child);
    if (i < 0)
        return 0;
    int first, last;
    ZoneBounds(ZoneOf(i), first, last);
    return i > first ? MoveChild(i, i - 1) : 0;
}

int Cy_ContainerCanvas::BringChildToNext(Cy_Canvas* child)
{
    const int i = GetChildWindowPos(child);
    if (i < 0)
        return 0;
    int first, last;
    ZoneBounds(ZoneOf(i), first, last);
    return i < last ? MoveChild(i, i + 1) : 0;
}

int Cy_ContainerCanvas::BringChildToBack(Cy_Canvas* child)
{
    const int i = GetChildWindowPos(child);
    if (i < 0)
        return 0;
    int first, last;
    ZoneBounds(ZoneOf(i), first, last);
    return i > first ? MoveChild(i, first) : 0;
}

int Cy_ContainerCanvas::BringChildToFront(Cy_Canvas* child)
{
    const int i = GetChildWindowPos(child);
    if (i < 0)
        return 0;
    int first, last;
    ZoneBounds(ZoneOf(i), first, last);
    return i < last ? MoveChild(i, last) : 0;
}

// A destination part of the list that is empty gives index -1; the child
// then becomes the only member of its new zone at index 0.
static int ClampTarget(int index) { return index < 0 ? 0 : index; }

int Cy_ContainerCanvas::BringChildToTopMost(Cy_Canvas* child)
{
    const int i = GetChildWindowPos(child);
    if (i < 0)
        return 0;
    const int n = GetChildCount();
    const int c = m_ncChildCount;
    const int target = ClampTarget(n - c - 1);
    switch (ZoneOf(i)) {
    case Zone::TopMost: return i == target ? 0 : MoveChild(i, target);
    case Zone::Normal: {
        const int moved = MoveChild(i, target);
        if (moved == 1)
            ++m_tmChildCount;
        return moved;
    }
    case Zone::NonClient: {
        --m_ncChildCount;
        const int moved = MoveChild(i, target);
        if (moved == 1)
            ++m_tmChildCount;
        return moved;
    }
    }
    return 0;
}

int Cy_ContainerCanvas::BringChildToNonClient(Cy_Canvas* child)
{
    const int i = GetChildWindowPos(child);
    if (i < 0)
        return 0;
    const int n = GetChildCount();
    const Zone zone = ZoneOf(i);
    if (zone == Zone::NonClient)
        return i == n - 1 ? 0 : MoveChild(i, n - 1);
    if (zone == Zone::TopMost)
        --m_tmChildCount;
    const int moved = MoveChild(i, n - 1);
    if (moved == 1)
        ++m_ncChildCount;
    return moved;
}

int Cy_ContainerCanvas::BringChildToClient(Cy_Canvas* child)
{
    const int i = GetChildWindowPos(child);
    if (i < 0)
        return 0;
    const int target = ClampTarget(GetChildCount() - m_ncChildCount - m_tmChildCount - 1);
    switch (ZoneOf(i)) {
    case Zone::TopMost: --m_tmChildCount; break;
    case Zone::NonClient: --m_ncChildCount; break;
    case Zone::Normal: break;
    }
    return MoveChild(i, target);
}

// --- non-client margins -------------------------------------------------------------------

int Cy_ContainerCanvas::GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom) const
{
    const int32_t* cached = m_ncSize;
    // One test of the four signs: every canvas of a paint asks often.
    if ((cached[0] | cached[1] | cached[2] | cached[3]) >= 0) {
        leftTop = Cy_Size(cached[0], cached[1]);
        rightBottom = Cy_Size(cached[2], cached[3]);
        return 1;
    }
    int32_t measured[4] = {0, 0, 0, 0};
    // The component's handler may let this canvas go; the measure is
    // stored before it is freed.
    Cy_ObjectPtrT<Cy_Canvas> keep(GetRefCount() > 0 ? const_cast<Cy_ContainerCanvas*>(this) : nullptr);
    if (m_attachedObject) {
        NoteMarginMeasure();
        const_cast<Cy_ContainerCanvas*>(this)->SendNotify(1672, reinterpret_cast<intptr_t>(measured));
    }
    leftTop = Cy_Size(measured[0], measured[1]);
    rightBottom = Cy_Size(measured[2], measured[3]);
    // -1 asks to measure once and keep; -9 measures on every request.
    if (cached[0] >= -1 && cached[1] >= -1 && cached[2] >= -1 && cached[3] >= -1) {
        int32_t* store = const_cast<int32_t*>(cached);
        for (int k = 0; k < 4; ++k)
            store[k] = measured[k];
    }
    return 1;
}

bool Cy_ContainerCanvas::KeptMargins(Cy_Size& leftTop) const
{
    const int32_t* kept = m_ncSize;
    if ((kept[0] | kept[1] | kept[2] | kept[3]) >= 0) {
        leftTop = Cy_Size(kept[0], kept[1]);
        return true;
    }
    // Without a component the measure answers nothing and asks nobody.
    if (!m_attachedObject) {
        leftTop = Cy_Size();
        return true;
    }
    return false;
}

void Cy_ContainerCanvas::ResetNCSize(int keep)
{
    for (int i = 0; i < GetChildCount(); ++i)
        if (Cy_Canvas* child = GetChildCanvas(i))
            child->ResetNCSize(keep);
    Cy_Canvas::ResetNCSize(keep);
}

// --- scrolling and scale -------------------------------------------------------------------

int Cy_ContainerCanvas::GetHScrollPos() const { return m_hScrollPos; }
int Cy_ContainerCanvas::GetVScrollPos() const { return m_vScrollPos; }

void Cy_ContainerCanvas::SetHScrollPos(int pos)
{
    ForgetWholeInvalidMarks();
    // The children's places in root-window terms move with the scroll.
    if (pos != m_hScrollPos)
        NoteBoundsChange();
    m_hScrollPos = pos;
    OnHScrollPos(pos);
}

void Cy_ContainerCanvas::SetVScrollPos(int pos)
{
    ForgetWholeInvalidMarks();
    // The children's places in root-window terms move with the scroll.
    if (pos != m_vScrollPos)
        NoteBoundsChange();
    m_vScrollPos = pos;
    OnVScrollPos(pos);
}

void Cy_ContainerCanvas::OnHScrollPos(int pos)
{
    if (m_attachedObject && (m_status & CY_CANVAS_CREATEFLAG12))
        SendNotify(1684, pos);
    const int clientCount = GetChildCount() - m_ncChildCount;
    for (int i = 0; i < clientCount; ++i)
        if (Cy_Canvas* child = GetChildCanvas(i))
            child->OnHScrollPos(pos);
}

void Cy_ContainerCanvas::OnVScrollPos(int pos)
{
    if (m_attachedObject && (m_status & CY_CANVAS_CREATEFLAG12))
        SendNotify(1685, pos);
    const int clientCount = GetChildCount() - m_ncChildCount;
    for (int i = 0; i < clientCount; ++i)
        if (Cy_Canvas* child = GetChildCanvas(i))
            child->OnVScrollPos(pos);
}

int Cy_ContainerCanvas::GetHScrollPosRootWindow() const
{
    Cy_Size size;
    GetScrollPosRootWindow(size);
    return size.cx;
}

int Cy_ContainerCanvas::GetVScrollPosRootWindow() const
{
    Cy_Size size;
    GetScrollPosRootWindow(size);
    return size.cy;
}

void Cy_ContainerCanvas::GetScrollPosRootWindow(Cy_Size& size) const
{
    const Cy_ContainerCanvas* top = nullptr;
    for (const Cy_ContainerCanvas* a = GetContainerParent(); a; a = a->GetContainerParent()) {
        size.cx -= a->m_hScrollPos;
        size.cy -= a->m_vScrollPos;
        top = a;
    }
    if (top) {
        size.cx += top->m_rootCanvasOffset.x;
        size.cy += top->m_rootCanvasOffset.y;
    }
}

double Cy_ContainerCanvas::GetScaleFactor() const { return m_scaleFactor; }

const std::vector<Cy_ContainerCanvas::ChildBound>& Cy_ContainerCanvas::RemakeChildBounds() const
{
    const uint64_t era = BoundsEra();
    const int n = GetChildCount();
    try {
        m_childBounds.resize(size_t(std::max(n, 0)));
    } catch (const std::bad_alloc&) {
        // Without the copy every walk measures each child in full.
        m_childBounds.clear();
        m_childBoundsEra = 0;
        return m_childBounds;
    }
    for (int i = 0; i < n; ++i) {
        const Cy_Canvas* child = GetChildCanvas(i);
        ChildBound& bound = m_childBounds[size_t(i)];
        bound.rect = child ? child->GetCanvasRect() : Cy_Rect();
        bound.plain = child && !child->GetTransform() && child->GetScaleFactor() == 1.0;
        bound.nonClient = child && child->IsNCChild();
        bound.paintsInside = bound.plain && child->ContainerCanvas() && !child->GetCanvasEffectProp() &&
                             !child->GetAnimationEvent();
    }
    m_childBoundsEra = era;
    return m_childBounds;
}

const Cy_CanvasChildGrid& Cy_ContainerCanvas::RemakeChildGrid() const
{
    const std::vector<ChildBound>& bounds = ChildBounds();
    const uint64_t era = BoundsEra();
    if (m_childBoundsEra != era) {
        // No copy of the bounds stands: nothing to file.
        m_childGrid.Clear();
        m_childGridEra = 0;
        return m_childGrid;
    }
    m_childGrid.Build(bounds);
    m_childGridEra = era;
    return m_childGrid;
}

bool Cy_ContainerCanvas::GetChildAnchor(ChildAnchor& out) const
{
    // The walk to the root adds, for a child of the root canvas, the
    // root's offset (and for a client child its margins less its scroll);
    // for a child of any other container, that container's own place in
    // root-window terms, when its parent is the container it sits in.
    int64_t x = 0, y = 0;
    if (!m_parent) {
        x = m_rootCanvasOffset.x;
        y = m_rootCanvasOffset.y;
        out.plain = !(m_transform && !m_transform->IsUnitMatrix()) && GetScaleFactor() == 1.0;
    } else if (VisitStands(m_visit) && m_parent->ContainerCanvas()) {
        x = m_visit.root.left;
        y = m_visit.root.top;
        out.plain = true;
    } else {
        return false;
    }
    Cy_Size margins;
    if (!KeptMargins(margins))
        return false;
    out.nonClientX = x;
    out.nonClientY = y;
    out.clientX = x + margins.cx - int64_t(GetHScrollPos());
    out.clientY = y + margins.cy - int64_t(GetVScrollPos());
    return true;
}

void Cy_ContainerCanvas::SetPaintVisitRect(const Cy_Rect& root)
{
    m_handedVisit = {true, BoundsEra(), MarginEra(), root};
}

void Cy_ContainerCanvas::SetScaleFactor(double factor)
{
    ForgetWholeInvalidMarks();
    NoteBoundsChange();
    m_scaleFactor = factor;
}

// --- hit testing and focus --------------------------------------------------------------

namespace {

// Whether a canvas held by the hit test is still part of a tree: created,
// and held by something besides the test (a canvas never counted is
// nobody's to free).
bool StillInTree(const Cy_Canvas* canvas, bool counted)
{
    return canvas->IsCreated() && (!counted || canvas->GetRefCount() > 1);
}

}  // namespace

Cy_Canvas* Cy_ContainerCanvas::HitTestCanvases(Cy_Point point, int)
{
    // Measuring margins runs component handlers, which may destroy canvases
    // of this tree and let them go: the container is held while it is
    // tested, and one that was destroyed or let go meanwhile is never
    // handed back.
    const bool counted = GetRefCount() > 0;
    Cy_ObjectPtrT<Cy_Canvas> self(counted ? this : nullptr);
    const int where = PtInCanvas(point, CY_COORD_ROOTWINDOW);
    if ((where != 1 && where != 3) || !StillInTree(this, counted))
        return nullptr;
    const int n = GetChildCount();
    const int c = m_ncChildCount;
    const int first = where == 1 ? n - c - 1 : n - 1;
    const int last = where == 1 ? 0 : n - c;
    // Children the point misses by their bounds are passed over unmeasured.
    Cy_CanvasChildBounds bounds(*this);
    for (int i = std::min(first, GetChildCount() - 1); i >= last; i = std::min(i - 1, GetChildCount() - 1)) {
        i = bounds.LastCandidate(i, last, point);
        if (i < last)
            break;
        if (bounds.Misses(i, point))
            continue;
        Cy_Canvas* child = GetChildCanvas(i);
        if (!child || !child->IsCreated() ||
            (child->GetStatus() & (CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED | CY_CANVAS_NOEVENT)))
            continue;
        if (Cy_Canvas* hit = child->HitTestCanvases(point, 1))
            return hit;
        if (!StillInTree(this, counted))
            return nullptr;
        bounds.Forget();
    }
    return StillInTree(this, counted) ? this : nullptr;
}

Cy_Canvas* Cy_ContainerCanvas::SearchFocusedWindow()
{
    const Cy_CanvasOwner* owner = GetCanvasOwner();
    if ((owner && owner->KeepsFocusOnContainer()) || GetChildCount() == 0)
        return this;
    if (m_lastFocusedChild && m_lastFocusedChild->CanAcceptFocus())
        return m_lastFocusedChild->SearchFocusedWindow();
    Cy_Canvas* best = nullptr;
    int bestOrder = INT_MAX;
    for (int i = 0; i < GetChildCount(); ++i) {
        Cy_Canvas* child = GetChildCanvas(i);
        if (!child || !child->CanAcceptFocus() || child->IsNCChild())
            continue;
        const Cy_CanvasOwner* childOwner = child->GetCanvasOwner();
        if (!childOwner || !childOwner->StopsTab())
            continue;
        if (!best || child->GetTabOrder() < bestOrder) {
            best = child;
            bestOrder = child->GetTabOrder();
        }
    }
    return best ? best->SearchFocusedWindow() : this;
}
