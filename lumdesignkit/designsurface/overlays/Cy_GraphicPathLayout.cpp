// Cy_GraphicPathLayout: the point editor of a graphic-path component: the
// trackers of its commands and of the current curve's handles, the mouse,
// keys and menu commands that change them, the edit's undo list, and the
// surface's GraphicpathEdit and CanGraphicpathEdit.
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include <algorithm>

namespace graphicpathlayout {

// Null answers false, so the results of Next and Previous can be passed in unchecked.
bool IsLineOrCurve(const Cy_GraphicPathTracker* t)
{
    return t && (t->GetKind() == CYGPTRCK_LINETO || t->GetKind() == CYGPTRCK_CURVETO);
}

// A range test: it relies on the handle kinds having consecutive values from CYGPTRCK_HANDLE to
// CYGPTRCK_HANDLE2.
bool IsAnyHandle(const Cy_GraphicPathTracker* t)
{
    return t && t->GetKind() >= CYGPTRCK_HANDLE && t->GetKind() <= CYGPTRCK_HANDLE2;
}

Cy_XString TextOf(const Cy_Variant& value)
{
    return value.GetTag() == CY_VT_EMPTY ? Cy_XString() : value.ToString();
}

}  // namespace graphicpathlayout

using graphicpathlayout::IsAnyHandle;
using graphicpathlayout::IsLineOrCurve;

Cy_GraphicPathLayout::Cy_GraphicPathLayout() : Cy_PIDLayout(CY_PIDLAYOUT_GRAPHICPATH, 1) {}

Cy_GraphicPathLayout::~Cy_GraphicPathLayout() = default;

// Draws nothing behind the components: the markers are in front.
void Cy_GraphicPathLayout::DrawBack(Cy_Painter&) {}

// --- trackers ---------------------------------------------------------------------

int Cy_GraphicPathLayout::IndexOf(const Cy_GraphicPathTracker* tracker) const
{
    for (size_t i = 0; i < m_trackers.size(); ++i)
        if (m_trackers[i].Get() == tracker)
            return int(i);
    // With -1 for a tracker outside the list, Next starts at the front while Previous finds
    // nothing.
    return -1;
}

// Null starts the search at the end, so Previous(nullptr, 0) is the last command of the path.
// Handles are in the same list but are no commands and are stepped over. With skipClose, closes
// are too, which gives the command whose point a following segment starts from.
Cy_GraphicPathTracker* Cy_GraphicPathLayout::Previous(const Cy_GraphicPathTracker* tracker, int skipClose) const
{
    int i = tracker ? IndexOf(tracker) - 1 : int(m_trackers.size()) - 1;
    for (; i >= 0; --i) {
        Cy_GraphicPathTracker* t = m_trackers[size_t(i)].Get();
        if (!IsAnyHandle(t) && !(skipClose && t->GetKind() == CYGPTRCK_CLOSE))
            return t;
    }
    return nullptr;
}

// The mirror of Previous: null starts at the front and gives the first command.
Cy_GraphicPathTracker* Cy_GraphicPathLayout::Next(const Cy_GraphicPathTracker* tracker, int skipClose) const
{
    for (size_t i = size_t(tracker ? IndexOf(tracker) + 1 : 0); i < m_trackers.size(); ++i) {
        Cy_GraphicPathTracker* t = m_trackers[i].Get();
        if (!IsAnyHandle(t) && !(skipClose && t->GetKind() == CYGPTRCK_CLOSE))
            return t;
    }
    return nullptr;
}

// Links each command to the one before it, past any handles between. It must run again whenever
// commands were added or removed, since the links are plain pointers into the list.
void Cy_GraphicPathLayout::Relink()
{
    const Cy_GraphicPathTracker* previous = nullptr;
    for (const auto& tracker : m_trackers) {
        if (IsAnyHandle(tracker.Get()))
            continue;
        tracker->SetPrevious(previous);
        previous = tracker.Get();
    }
}

void Cy_GraphicPathLayout::LoadTrackers()
{
    Cy_Variant data;
    (void)m_pComponent->GetProperty(Cy_XString("data"), data);
    // Data that is not a path object is passed on as a null path.
    Cy_Object* object = data.GetObjectRaw();
    const Cy_PathData* path =
        object && object->IsInstanceOf(Cy_PathData::_TypeCode()) ? static_cast<Cy_PathData*>(object) : nullptr;
    if (!LoadPathTrackers(path, this, m_trackers) && m_pPIDFormBase)
        m_pPIDFormBase->SetFocusFormLayout();
    // Reads the last tracker unchecked, so the list must hold at least one here. The removing
    // methods keep to this by never deleting the origin.
    m_pCurrent = m_trackers.back().Get();
    m_pDragged = nullptr;
    // The null first argument gets past the "nothing changed" test in UpdateHandles, so handles
    // are made even though the current tracker is already set.
    UpdateHandles(nullptr, m_pCurrent);
}

void Cy_GraphicPathLayout::RemoveHandles()
{
    // The current and dragged trackers are plain pointers, and the erase below may free what they
    // point to. The selection therefore falls back to the handle's segment, and a drag of a handle
    // ends.
    if (IsAnyHandle(m_pCurrent))
        m_pCurrent = m_pCurrent->GetParent();
    if (IsAnyHandle(m_pDragged))
        m_pDragged = nullptr;
    m_trackers.erase(std::remove_if(m_trackers.begin(), m_trackers.end(),
                                    [](const auto& t) { return IsAnyHandle(t.Get()); }),
                     m_trackers.end());
}

// A current line or curve gets its two handles at the front, the second
// one first.
void Cy_GraphicPathLayout::UpdateHandles(Cy_GraphicPathTracker* from, Cy_GraphicPathTracker* to)
{
    // Nothing to do when the selection stays, or when it goes to a handle: the handles in the list
    // belong to its segment and must survive. A null from always rebuilds.
    if ((from == to && from) || IsAnyHandle(to))
        return;
    RemoveHandles();
    if (!IsLineOrCurve(to))
        return;
    const Cy_GraphicPathTracker* start = Previous(to, 1);
    const Cy_ObjectPtrT<Cy_GraphicPathTracker> first(to->MakeHandleFor(0, start));
    const Cy_ObjectPtrT<Cy_GraphicPathTracker> second(to->MakeHandleFor(1, start));
    // Both inserts go to the front, so the list reads second handle, first handle, then the
    // commands. Commands are thus drawn over handles, and their indices shift by two while handles
    // are shown.
    m_trackers.insert(m_trackers.begin(), first);
    m_trackers.insert(m_trackers.begin(), second);
}

// Turns the trackers into text and hands it to the component, which makes a change visible. It
// adds no undo entry; callers that want one call AddToUndo afterwards, because that stores the
// text produced here.
void Cy_GraphicPathLayout::RebuildPathText()
{
    Relink();
    m_strCurrent = PrintPathText(m_trackers);
    (void)m_pComponent->SetProperty(Cy_XString("data"), Cy_Variant(m_strCurrent));
    if (m_pPIDFormBase)
        m_pPIDFormBase->InvalidateForm();
}

void Cy_GraphicPathLayout::AddToUndo()
{
    // Cuts off the entries that could have been redone. With three entries and position 0, one is
    // kept, the new one becomes the second and the position is 1. From the empty state, position
    // -1 keeps none and the new entry gets position 0.
    m_undo.resize(size_t(m_nUndoPos + 1));
    m_undo.push_back(m_strCurrent);
    ++m_nUndoPos;
}

int Cy_GraphicPathLayout::CanUndo(int redo) const
{
    if (m_undo.empty())
        return 0;
    // Entry 0 is the text the edit began with, so there is nothing to undo at position 0.
    return redo ? m_nUndoPos < int(m_undo.size()) - 1 : m_nUndoPos > 0;
}

int Cy_GraphicPathLayout::doUndo(int redo)
{
    if (!m_pComponent || !CanUndo(redo))
        return 0;
    m_nUndoPos += redo ? 1 : -1;
    m_strCurrent = m_undo[size_t(m_nUndoPos)];
    (void)m_pComponent->SetProperty(Cy_XString("data"), Cy_Variant(m_strCurrent));
    // The trackers are made anew from the component's data after the text was set, so earlier
    // tracker pointers are no longer valid and the last command becomes the current one.
    m_trackers.clear();
    LoadTrackers();
    Relink();
    if (m_pPIDFormBase)
        m_pPIDFormBase->InvalidateForm();
    return 1;
}

// --- starting and ending ---------------------------------------------------------

void Cy_GraphicPathLayout::StartEdit()
{
    m_bEditing = 1;
    if (!m_pPIDFormBase)
        return;
    Cy_Object* component = m_pPIDFormBase->GetMainSelectedComp();
    // On refusal m_pComponent stays unset; GraphicpathEdit reads that as "no edit" and does not
    // move the focus to this overlay.
    if (!component || m_pPIDFormBase->IsGraphicpathComp(component) != 1) {
        m_pPIDFormBase->SetFocusFormLayout();
        return;
    }
    m_pComponent = component;
    Cy_Variant value;
    (void)component->GetProperty(Cy_XString("transformation"), value);
    // The transformation is kept and then blanked for the length of the edit, because ToComponent
    // only subtracts the component's corner and takes no account of a transformation. Finish puts
    // it back in both outcomes.
    m_strSavedTransform = graphicpathlayout::TextOf(value);
    (void)component->SetProperty(Cy_XString("transformation"), Cy_Variant(Cy_XString("")));
    LoadTrackers();
    Cy_Variant data;
    (void)component->GetProperty(Cy_XString("data"), data);
    // Must be read before RebuildPathText writes its own form of the text, so that a cancel gives
    // back exactly what was there.
    m_strStart = graphicpathlayout::TextOf(data);
    RebuildPathText();
    // Starts an empty history whose first entry is the text just written, the floor that undo
    // can't pass.
    m_nUndoPos = -1;
    m_undo.clear();
    AddToUndo();
}

void Cy_GraphicPathLayout::Finish(int complete)
{
    m_bEditing = 0;
    // A call without a running edit stops here.
    if (!m_pComponent)
        return;
    if (complete) {
        // A curve whose handles never moved is written as a line.
        for (const auto& t : m_trackers) {
            if (t->GetKind() != CYGPTRCK_CURVETO || t->GetC1X() != 0 || t->GetC1Y() != 0)
                continue;
            // Control values count from the segment's start. From (10, 10) to (30, 20), a second
            // value of (20, 10) lies on the end point, and with the first at 0 the curve is
            // straight. A second value of 0 is taken as straight too.
            const Cy_GraphicPathTracker* start = Previous(t.Get(), 1);
            const double sx = start ? start->GetX() : 0, sy = start ? start->GetY() : 0;
            if ((t->GetC2X() == 0 && t->GetC2Y() == 0) ||
                (t->GetC2X() == t->GetX() - sx && t->GetC2Y() == t->GetY() - sy))
                t->SetKind(CYGPTRCK_LINETO);
        }
        RemoveHandles();
        RebuildPathText();
    }
    m_trackers.clear();
    m_pDragged = m_pCurrent = nullptr;
    Cy_Object* component = m_pComponent;
    (void)component->SetProperty(Cy_XString("transformation"), Cy_Variant(m_strSavedTransform));
    if (!complete)
        (void)component->SetProperty(Cy_XString("data"), Cy_Variant(m_strStart));
    // Cleared before the focus is moved below, so if that change ends the edit again, the second
    // call returns at the check at the top.
    m_pComponent = nullptr;
    m_undo.clear();
    m_nUndoPos = -1;
    if (!m_pPIDFormBase)
        return;
    // Only a completed edit is reported as a property change with an undo point for the form; a
    // cancelled one has restored the starting text.
    if (complete) {
        (void)m_pPIDFormBase->OnUpdateProperty(Cy_XString("data"), Cy_XString(""));
        (void)m_pPIDFormBase->OnUndoPoint();
    }
    if (!m_pPIDFormBase->IsFocusFormLayout())
        m_pPIDFormBase->SetFocusFormLayout();
    m_pPIDFormBase->InvalidateForm();
}

void Cy_GraphicPathLayout::EndCompleteEdit()
{
    Finish(1);
}

void Cy_GraphicPathLayout::EndCancelEdit()
{
    Finish(0);
}

// --- changes ----------------------------------------------------------------------

Cy_GraphicPathTracker* Cy_GraphicPathLayout::Append(int kind, Cy_Point at, Cy_Point c1, Cy_Point c2)
{
    // Moves the selection from a handle to its segment before the list changes. The new command
    // then goes to the end of the path, wherever the selection was.
    RemoveHandles();
    const Cy_ObjectPtrT<Cy_GraphicPathTracker> tracker(new Cy_GraphicPathTracker(this));
    (void)tracker->InitFromValues(kind, at.x, at.y, c1.x, c1.y, c2.x, c2.y, Previous(nullptr, 0));
    m_trackers.push_back(tracker);
    // Called while m_pCurrent still names the old selection, so the change is seen and the new
    // segment gets its handles. The returned pointer is owned by the list.
    UpdateHandles(m_pCurrent, tracker.Get());
    m_pCurrent = tracker.Get();
    return tracker.Get();
}

// The point comes from the right click that opened the menu, kept in m_ptMenu and converted to the
// component's coordinates. The other menu commands that add a point use it the same way.
void Cy_GraphicPathLayout::AddMoveTo()
{
    if (!m_pComponent)
        return;
    (void)Append(CYGPTRCK_MOVETO, ToComponent(m_ptMenu), Cy_Point(), Cy_Point());
    RebuildPathText();
    AddToUndo();
}

void Cy_GraphicPathLayout::AddLineTo()
{
    if (!m_pComponent)
        return;
    (void)Append(CYGPTRCK_LINETO, ToComponent(m_ptMenu), Cy_Point(), Cy_Point());
    RebuildPathText();
    AddToUndo();
}

// Begins as a line, because UpdateHandles gives a line the same two handles as a curve.
void Cy_GraphicPathLayout::AddCurveTo()
{
    AddLineTo();
}

void Cy_GraphicPathLayout::AddArc(int rx, int ry, int rotation, int large, int sweep)
{
    if (!m_pComponent)
        return;
    Cy_GraphicPathTracker* arc = Append(CYGPTRCK_ARC, ToComponent(m_ptMenu), Cy_Point(), Cy_Point());
    // The arc's values are set after Append but before the text is built, so the text and the undo
    // entry hold the finished arc.
    arc->SetArc(rx, ry, rotation, large, sweep);
    RebuildPathText();
    AddToUndo();
}

// Needs room for five values and writes none of them when it answers 0. Fractions are cut off: a
// radius of 12.7 is given as 12.
int Cy_GraphicPathLayout::GetArcProperties(int* values) const
{
    if (!m_pCurrent || m_pCurrent->GetKind() != CYGPTRCK_ARC)
        return 0;
    values[0] = int(m_pCurrent->GetRadiusX());
    values[1] = int(m_pCurrent->GetRadiusY());
    values[2] = int(m_pCurrent->GetRotation());
    values[3] = m_pCurrent->IsLargeArc();
    values[4] = m_pCurrent->IsSweep();
    return 1;
}

void Cy_GraphicPathLayout::SetArcProperties(int rx, int ry, int rotation, int large, int sweep)
{
    if (!m_pComponent || !m_pCurrent || m_pCurrent->GetKind() != CYGPTRCK_ARC)
        return;
    m_pCurrent->SetArc(rx, ry, rotation, large, sweep);
    RebuildPathText();
    AddToUndo();
}

void Cy_GraphicPathLayout::AddClose()
{
    if (!m_pComponent)
        return;
    (void)Append(CYGPTRCK_CLOSE, Cy_Point(), Cy_Point(), Cy_Point());
    RebuildPathText();
    AddToUndo();
}

// The point moves; a line or curve takes its second handle along, a close
// the command before it, and the next curve's second control value stays
// where it was.
void Cy_GraphicPathLayout::MoveTracker(Cy_GraphicPathTracker* t, double dx, double dy)
{
    if (!t || t->GetKind() == CYGPTRCK_ORIGIN)
        return;
    t->OffsetTracker(dx, dy);
    if (IsLineOrCurve(t)) {
        for (const auto& h : m_trackers)
            if (h->GetKind() == CYGPTRCK_HANDLE2 && h->GetParent() == t)
                h->OffsetTracker(dx, dy);
    }
    if (t->GetKind() == CYGPTRCK_CLOSE) {
        // A close stands for the command before it, so that one moves along. Its second control
        // value grows by the same step, because the end moved while the start it counts from did
        // not.
        if (Cy_GraphicPathTracker* before = Previous(t, 0)) {
            before->OffsetTracker(dx, dy);
            if (IsLineOrCurve(before))
                before->SetControl(1, before->GetC2X() + dx, before->GetC2Y() + dy);
        }
    }
    // Handles stand at the front of the list, so for a dragged handle this finds the origin and
    // nothing below applies.
    Cy_GraphicPathTracker* next = Next(t, 0);
    if (next && next->GetKind() == CYGPTRCK_CLOSE) {
        next->OffsetTracker(dx, dy);
        next = Next(next, 1);
    }
    // The value counts from the point that just moved, so the step is taken off. With the start at
    // 10 and a value of 20 the control lies at 30; after a move by 5 it is 15 + 15, still 30.
    if (next && next->GetKind() == CYGPTRCK_CURVETO)
        next->SetControl(1, next->GetC2X() - dx, next->GetC2Y() - dy);
}

void Cy_GraphicPathLayout::RemoveTracker(Cy_GraphicPathTracker* t)
{
    if (IsAnyHandle(t))
        t = t->GetParent();
    if (!t || t->GetKind() == CYGPTRCK_ORIGIN)
        return;
    const bool wasCurrent = t == m_pCurrent || (IsAnyHandle(m_pCurrent) && m_pCurrent->GetParent() == t);
    RemoveHandles();
    const Cy_GraphicPathTracker* before = Previous(t, 1);
    const double px = before ? before->GetX() : 0, py = before ? before->GetY() : 0;
    // The next segment will start from the command before t, so its second control value is
    // counted from there. With t at 50, the one before at 10 and a value of 20, the control lies
    // at 70; the new value is 60, and 10 + 60 is 70 again.
    if (Cy_GraphicPathTracker* next = Next(t, 1); IsLineOrCurve(next))
        next->SetControl(1, next->GetC2X() + t->GetX() - px, next->GetC2Y() + t->GetY() - py);
    // A close right after t is placed beside the new last point, 8 right and 8 up: for a point at
    // (10, 20) it goes to (18, 12).
    if (Cy_GraphicPathTracker* after = Next(t, 0); after && after->GetKind() == CYGPTRCK_CLOSE)
        after->OffsetTracker(px + 8 - after->GetX(), py - 8 - after->GetY());
    // Taken after RemoveHandles, which shifts the positions.
    const int index = IndexOf(t);
    if (t == m_pDragged)
        m_pDragged = nullptr;
    m_trackers.erase(m_trackers.begin() + index);
    Relink();
    if (wasCurrent) {
        // The command that moved into the gap becomes current, or the new last one: after removing
        // index 3 of four trackers, min(3, 2) picks index 2. The origin is never removed, so one
        // is left.
        m_pCurrent = m_trackers[size_t(std::min(index, int(m_trackers.size()) - 1))].Get();
        UpdateHandles(nullptr, m_pCurrent);
    }
}

void Cy_GraphicPathLayout::RemoveCurrent()
{
    if (!m_pComponent || !m_pCurrent || m_pCurrent->GetKind() == CYGPTRCK_ORIGIN)
        return;
    RemoveTracker(m_pCurrent);
    RebuildPathText();
    AddToUndo();
}

void Cy_GraphicPathLayout::RemoveAll()
{
    if (!m_pComponent)
        return;
    // With the handles gone the first entry is the origin, the one that resize(1) keeps.
    RemoveHandles();
    if (m_trackers.size() <= 1)
        return;
    m_trackers.resize(1);
    m_pCurrent = m_trackers.front().Get();
    m_pDragged = nullptr;
    RebuildPathText();
    AddToUndo();
}

void Cy_GraphicPathLayout::ResetControlPoint(int which)
{
    if (!m_pComponent)
        return;
    for (const auto& h : m_trackers) {
        // With which at 1 only the selected handle is reset, otherwise every handle in the list.
        // The second handle goes to the segment's end and the first to its start, which
        // straightens the segment.
        if (!IsAnyHandle(h.Get()) || (which == 1 && h.Get() != m_pCurrent))
            continue;
        Cy_GraphicPathTracker* segment = h->GetParent();
        const Cy_GraphicPathTracker* start = Previous(segment, 1);
        const double sx = start ? start->GetX() : 0, sy = start ? start->GetY() : 0;
        if (h->GetKind() == CYGPTRCK_HANDLE2)
            h->OffsetTracker(segment->GetX() - h->GetX(), segment->GetY() - h->GetY());
        else
            h->OffsetTracker(sx - h->GetX(), sy - h->GetY());
    }
    RebuildPathText();
    AddToUndo();
}

int Cy_GraphicPathLayout::GetCurrentTrackerType() const
{
    return m_pCurrent ? m_pCurrent->GetKind() : -1;
}

// True just while handles are in the list, that is, while a line, a curve or one of its handles is
// selected.
int Cy_GraphicPathLayout::IsControlPointAvailable() const
{
    for (const auto& t : m_trackers)
        if (t->GetKind() == CYGPTRCK_HANDLE1)
            return 1;
    return 0;
}

// --- input ------------------------------------------------------------------------

Cy_Point Cy_GraphicPathLayout::Corner() const
{
    const Cy_Rect r = m_pPIDFormBase->GetRectRoot(m_pComponent, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    return Cy_Point(r.left, r.top);
}

Cy_Point Cy_GraphicPathLayout::ToComponent(Cy_Point window) const
{
    if (!m_pPIDFormBase)
        return window;
    m_pPIDFormBase->ConvertToBasePoint(window, 1, 1);
    // Both points are in base coordinates by now: a base x of 130 with the corner at 100 gives 30.
    const Cy_Point corner = Corner();
    return Cy_Point(window.x - corner.x, window.y - corner.y);
}

Cy_GraphicPathTracker* Cy_GraphicPathLayout::HitTest(Cy_Point point, int handlesFirst) const
{
    if (!m_pComponent || !m_pPIDFormBase)
        return nullptr;
    const Cy_Point corner = Corner();
    // The first pass looks at handles alone and is run only on request; the second looks at every
    // tracker. Both go backwards through the drawing order, so the marker on top wins.
    for (int pass = handlesFirst ? 0 : 1; pass < 2; ++pass)
        for (auto it = m_trackers.rbegin(); it != m_trackers.rend(); ++it) {
            if (pass == 0 && !IsAnyHandle(it->Get()))
                continue;
            if ((*it)->HitTrackerBox(m_pPIDFormBase, corner, point.x, point.y))
                return it->Get();
        }
    return nullptr;
}

int Cy_GraphicPathLayout::ValidPosOn(Cy_Point& point)
{
    // With the focus any position counts, because a press on empty space adds a point.
    return m_bFocus ? 1 : HitTest(point, 0) != nullptr;
}

// A press on empty space (or with Shift) adds a straight curve to the
// point and drags its second handle, so that one gesture adds a point and
// shapes its curve.
void Cy_GraphicPathLayout::OnLButtonDown(Cy_Point point)
{
    if (!m_bFocus || !m_pComponent)
        return;
    m_strBeforeDrag = m_strCurrent;
    // Key 18 is Alt: it lets a handle be taken that lies under a command's marker, as the handles
    // of a straight segment do.
    Cy_GraphicPathTracker* hit = HitTest(point, m_pPIDFormBase->IsKeyPressed(18));
    if (!hit || m_pPIDFormBase->IsKeyPressed(16)) {
        RemoveHandles();
        const Cy_GraphicPathTracker* start = Previous(nullptr, 1);
        const Cy_Point p = ToComponent(point);
        // Counted from the start of the segment, this puts the second control on the new end: from
        // (10, 10) with a press at (40, 30) it is (30, 20).
        const Cy_Point c2(p.x - int(start ? start->GetX() : 0), p.y - int(start ? start->GetY() : 0));
        Cy_GraphicPathTracker* curve = Append(CYGPTRCK_CURVETO, p, Cy_Point(), c2);
        hit = nullptr;
        // Append has already made the new curve's handles; the second one is picked for the drag.
        for (const auto& h : m_trackers)
            if (h->GetKind() == CYGPTRCK_HANDLE2 && h->GetParent() == curve)
                hit = h.Get();
        if (!hit)
            hit = curve;
    }
    UpdateHandles(m_pCurrent, hit);
    m_pCurrent = m_pDragged = hit;
    m_bDrag = 1;
    m_ptLast = point;
    RebuildPathText();
}

void Cy_GraphicPathLayout::OnMouseMove(Cy_Point point)
{
    if (m_bDrag && m_pDragged && m_pPIDFormBase) {
        // Mouse steps are window pixels and are divided by the zoom: 10 pixels at zoom 2 move the
        // tracker by 5.
        const double zoom = m_pPIDFormBase->GetZoomFactor();
        const double dx = (point.x - m_ptLast.x) / zoom, dy = (point.y - m_ptLast.y) / zoom;
        MoveTracker(m_pDragged, dx, dy);
        if (m_pDragged->IsHandle()) {
            // Key 162 is the left Ctrl and moves the other handle the opposite way; 16 is Shift
            // and moves it the same way. With both held, or neither, the other handle stays.
            const int mirrored = m_pPIDFormBase->IsKeyPressed(162) && !m_pPIDFormBase->IsKeyPressed(16);
            const int parallel = m_pPIDFormBase->IsKeyPressed(16) && !m_pPIDFormBase->IsKeyPressed(162);
            for (const auto& other : m_trackers)
                if (other->IsHandle() && other.Get() != m_pDragged && other->GetParent() == m_pDragged->GetParent()) {
                    if (mirrored)
                        other->OffsetTracker(-dx, -dy);
                    else if (parallel)
                        other->OffsetTracker(dx, dy);
                }
        }
        RebuildPathText();
    }
    // Updated on every move, so each step is measured from the last position and not from the
    // press.
    m_ptLast = point;
}

void Cy_GraphicPathLayout::OnLButtonUp(Cy_Point)
{
    if (!m_pComponent)
        return;
    RebuildPathText();
    m_pDragged = nullptr;
    m_bDrag = 0;
    // A whole drag gives one undo entry, and a click that changed nothing gives none.
    if (!(m_strCurrent == m_strBeforeDrag))
        AddToUndo();
}

void Cy_GraphicPathLayout::OnLButtonDblClk(Cy_Point& point)
{
    if (!m_bFocus || !m_pComponent)
        return;
    // A double click on the last command ends the edit. On empty space its first press has just
    // added that command. Commands are tested ahead of the handles here, so a handle on the same
    // spot does not get in the way.
    if (HitTest(point, 0) == Previous(nullptr, 0))
        EndCompleteEdit();
}

void Cy_GraphicPathLayout::OnRButtonDown(Cy_Point& point)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    // Kept before the menu opens, because its commands place their points here.
    m_ptMenu = point;
    (void)m_pPIDFormBase->OnPopupMenu(CY_PIDLAYOUT_GRAPHICPATH, 1);
}

void Cy_GraphicPathLayout::OnKeyDown(unsigned int& key)
{
    if (!m_bFocus || !m_pComponent)
        return;
    switch (key) {
    case 9: {
        if (m_bDrag)
            return;
        // A handle stands at the front of the list, so stepping from it would restart the path;
        // its segment is the place to step from.
        Cy_GraphicPathTracker* from = IsAnyHandle(m_pCurrent) ? m_pCurrent->GetParent() : m_pCurrent;
        Cy_GraphicPathTracker* to = m_pPIDFormBase->IsKeyPressed(16) ? Previous(from, 0) : Next(from, 0);
        // Past either end the selection wraps round to the other one.
        if (!to)
            to = m_pPIDFormBase->IsKeyPressed(16) ? Previous(nullptr, 0) : Next(nullptr, 0);
        UpdateHandles(m_pCurrent, to);
        m_pCurrent = to;
        m_pPIDFormBase->InvalidateForm();
        return;
    }
    case 13:
        EndCompleteEdit();
        return;
    case 27:
        EndCancelEdit();
        return;
    case 37: case 38: case 39: case 40: {
        if (m_bDrag)
            return;
        // Arrow keys move by one unit of the component, whatever the zoom, and each press is its
        // own undo entry.
        const int dx = key == 37 ? -1 : key == 39 ? 1 : 0, dy = key == 38 ? -1 : key == 40 ? 1 : 0;
        MoveTracker(m_pCurrent, dx, dy);
        RebuildPathText();
        AddToUndo();
        return;
    }
    case 46:
        // Shift with Delete clears the path down to its origin; Delete alone removes the selected
        // command.
        if (m_pPIDFormBase->IsKeyPressed(16))
            RemoveAll();
        else
            RemoveCurrent();
        return;
    default:
        return;
    }
}

void Cy_GraphicPathLayout::DrawFront(Cy_Painter& painter)
{
    if (!m_bFocus || !m_pComponent || !m_pPIDFormBase)
        return;
    const Cy_Point corner = Corner();
    const Cy_GraphicPathTracker* selected = m_pCurrent ? m_pCurrent : m_trackers.empty() ? nullptr
                                                                                       : m_trackers.back().Get();
    // Drawn in list order, which HitTest reverses; the two must stay matched.
    for (const auto& t : m_trackers)
        t->DrawTrackerMarker(painter, m_pPIDFormBase, corner, t.Get() == selected);
}

// --- the surface's members of the path edit ---------------------------------------

int Cy_PIDFormBase::CanGraphicpathEdit()
{
    return m_pGraphicPathLayout && GetSelectedCompCount() == 1 &&
           IsGraphicpathComp(GetMainSelectedComp()) == 1 && !m_pGraphicPathLayout->IsLayoutFocus();
}

void Cy_PIDFormBase::GraphicpathEdit()
{
    if (!m_pGraphicPathLayout || !m_pLayoutControl)
        return;
    // Works as a switch: a call during an edit completes it.
    if (m_pGraphicPathLayout->IsLayoutFocus()) {
        m_pGraphicPathLayout->EndCompleteEdit();
        return;
    }
    if (!IsFocusFormLayout())
        return;
    // The focus moves only after StartEdit has accepted a component, since DrawFront and most of
    // the input need both.
    m_pGraphicPathLayout->StartEdit();
    if (m_pGraphicPathLayout->GetComponent())
        m_pLayoutControl->SetFocus(m_pGraphicPathLayout.Get());
}
