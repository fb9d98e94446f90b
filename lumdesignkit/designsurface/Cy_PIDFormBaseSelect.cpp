// The selection of the design surface: its tracker list (the last mark is
// the main selection), the queries on it, the Tab walk over the components,
// the hit tests of points against components and marks, the input mode,
// and the drawing of the marks.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

#include <algorithm>
#include <vector>

namespace {

// The components of a container canvas in canvas order, each container
// before its own components.
void CollectVisualComponents(Cy_Canvas* container, std::vector<Cy_Object*>& out)
{
    for (int i = 0; container && i < container->GetChildCount(); ++i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        if (!child)
            continue;
        if (Cy_Object* object = child->GetAttachedObject();
            object && std::find(out.begin(), out.end(), object) == out.end())
            out.push_back(object);
        CollectVisualComponents(child, out);
    }
}

// A part another component made for itself (a Div's scroll bar): never
// a stop of the Tab walk.
bool IsPartOfComponent(const Cy_Object* object)
{
    if (!object->IsInstanceOf(Cy_Component::_TypeCode()))
        return false;
    const auto* component = static_cast<const Cy_Component*>(object);
    return component->GetCreateObject() != nullptr || component->IsControl();
}

}  // namespace

// --- the tracker list ---------------------------------------------------------------------

int Cy_PIDFormBase::AddTracker(int type, Cy_PIDLayout* layout, Cy_Object* component, int keep)
{
    auto tracker = Cy_ObjectPtrT<Cy_Tracker>::Fresh(new Cy_Tracker());
    if (!tracker->SetTracker(type, layout, component, this))
        return 0;
    if (!keep)
        (void)ClearTracker(nullptr);
    // Kept marks look the same but the one that was the main selection:
    // only it and the new mark are repainted (Select All adds hundreds).
    Cy_Tracker* formerMain = keep ? GetMainTracker() : nullptr;
    (void)m_trackerList.Add(tracker.Get());
    NoteTrackerAdded(tracker.Get());
    if (formerMain) {
        const Cy_Rect area = formerMain->GetInvalidateRect();
        InvalidateFormRect(&area);
    }
    const Cy_Rect area = tracker->GetInvalidateRect();
    InvalidateFormRect(&area);
    return 1;
}

int Cy_PIDFormBase::DeleteTracker(Cy_Object* component)
{
    for (int i = 0; component && i < GetTrackerCount(); ++i) {
        Cy_Tracker* tracker = GetTracker(i);
        if (tracker->GetComponent() != component)
            continue;
        const Cy_Rect area = tracker->GetInvalidateRect();
        InvalidateFormRect(&area);
        if (m_pPressedTracker == tracker)
            m_pPressedTracker = nullptr;
        NoteTrackerRemoving(tracker);
        (void)m_trackerList.Get()->RemoveAt(i, 1);
        if (GetTrackerCount() == 0)
            (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
        return 1;
    }
    return 0;
}

int Cy_PIDFormBase::ClearTracker(Cy_Tracker* tracker)
{
    if (!tracker) {
        m_pPressedTracker = nullptr;
        m_trackerList = Cy_ObjectArray();
        NoteTrackerListEmpty();
        InvalidateForm();
        return 1;
    }
    for (int i = 0; i < GetTrackerCount(); ++i)
        if (GetTracker(i) == tracker) {
            if (m_pPressedTracker == tracker)
                m_pPressedTracker = nullptr;
            NoteTrackerRemoving(tracker);
            (void)m_trackerList.Get()->RemoveAt(i, 1);
            return 1;
        }
    return 0;
}

void Cy_PIDFormBase::ResetTracker() { UpdateTrackerPosition(); }

int Cy_PIDFormBase::GetTrackerCount() const { return m_trackerList.GetCount(); }

Cy_Tracker* Cy_PIDFormBase::GetTracker(int index) const
{
    return CyObjectAs<Cy_Tracker>(m_trackerList.GetAt(index));
}

Cy_Tracker* Cy_PIDFormBase::GetMainTracker() const { return GetTracker(GetTrackerCount() - 1); }

void Cy_PIDFormBase::UpdateTrackerPosition()
{
    for (int i = 0; i < GetTrackerCount(); ++i)
        if (Cy_Tracker* tracker = GetTracker(i))
            (void)tracker->UpdateTrackerPosition();
}

void Cy_PIDFormBase::TrackerIndex::Append(Cy_Tracker* tracker)
{
    Cy_Object* component = tracker ? tracker->GetComponent() : nullptr;
    if (!component) {
        ++bare;
        return;
    }
    Entry& entry = marks[component];
    if (entry.count++ == 0)
        entry.first = tracker;
}

const Cy_PIDFormBase::TrackerIndex& Cy_PIDFormBase::Trackers() const
{
    TrackerIndex& index = m_trackerIndex;
    if (index.taken)
        return index;
    index.marks.clear();
    index.bare = 0;
    for (int i = 0; i < GetTrackerCount(); ++i)
        index.Append(GetTracker(i));
    index.taken = true;
    return index;
}

void Cy_PIDFormBase::NoteTrackerAdded(Cy_Tracker* tracker)
{
    if (m_trackerIndex.taken)
        m_trackerIndex.Append(tracker);
}

void Cy_PIDFormBase::NoteTrackerRemoving(Cy_Tracker* tracker)
{
    TrackerIndex& index = m_trackerIndex;
    if (!index.taken)
        return;
    Cy_Object* component = tracker ? tracker->GetComponent() : nullptr;
    if (!component) {
        --index.bare;
        return;
    }
    const auto found = index.marks.find(component);
    if (found == index.marks.end())
        index.taken = false;
    else if (--found->second.count == 0)
        index.marks.erase(found);
    else if (found->second.first == tracker)
        index.taken = false;  // which of its other marks comes first, the list says
}

void Cy_PIDFormBase::NoteTrackerListEmpty()
{
    m_trackerIndex.marks.clear();
    m_trackerIndex.bare = 0;
    m_trackerIndex.taken = true;
}

Cy_Tracker* Cy_PIDFormBase::FindTracker(const Cy_Object* component) const
{
    if (!component)
        return nullptr;
    const TrackerIndex& index = Trackers();
    const auto found = index.marks.find(component);
    return found == index.marks.end() ? nullptr : found->second.first;
}

int Cy_PIDFormBase::UpdateTrackersOf(Cy_Object* component)
{
    Cy_Tracker* only = nullptr;
    if (component) {
        const TrackerIndex& index = Trackers();
        const auto found = index.marks.find(component);
        if (found == index.marks.end())
            return 0;
        if (found->second.count == 1)
            only = found->second.first;
    }
    if (only)
        return only->UpdateTrackerComponent(component);
    int updated = 0;
    for (int i = 0; component && i < GetTrackerCount(); ++i)
        if (Cy_Tracker* tracker = GetTracker(i); tracker && tracker->GetComponent() == component)
            updated = tracker->UpdateTrackerComponent(component) || updated;
    return updated;
}

// --- selected components ------------------------------------------------------------------

Cy_Object* Cy_PIDFormBase::GetSelectedComp(int index) const
{
    // Without marks of no component the n-th mark holds the n-th component.
    if (Trackers().bare == 0) {
        Cy_Tracker* tracker = index >= 0 && index < GetTrackerCount() ? GetTracker(index) : nullptr;
        return tracker ? tracker->GetComponent() : nullptr;
    }
    for (int i = 0, seen = 0; i < GetTrackerCount(); ++i) {
        Cy_Tracker* tracker = GetTracker(i);
        if (!tracker || !tracker->GetComponent())
            continue;
        if (seen++ == index)
            return tracker->GetComponent();
    }
    return nullptr;
}

int Cy_PIDFormBase::GetSelectedCompCount() const
{
    return GetTrackerCount() - Trackers().bare;
}

Cy_Object* Cy_PIDFormBase::GetMainSelectedComp() const
{
    Cy_Tracker* main = GetMainTracker();
    return main && main->GetTrackerType() != CYTRCK_FORM ? main->GetComponent() : nullptr;
}

int Cy_PIDFormBase::IsSelectedComp(const Cy_Object* component) const { return FindTracker(component) ? 1 : 0; }

int Cy_PIDFormBase::IsMainSelectedComp(const Cy_Object* component) const
{
    return component && GetMainSelectedComp() == component ? 1 : 0;
}

int Cy_PIDFormBase::ChangeSelectionToMainComponent(Cy_Object* component)
{
    for (int i = 0; component && i < GetTrackerCount(); ++i) {
        Cy_ObjectPtrT<Cy_Tracker> tracker(GetTracker(i));
        if (tracker->GetComponent() != component)
            continue;
        const Cy_Rect oldMain = GetMainTracker()->GetInvalidateRect();
        NoteTrackerRemoving(tracker.Get());
        (void)m_trackerList.Get()->RemoveAt(i, 1);
        (void)m_trackerList.Add(tracker.Get());
        NoteTrackerAdded(tracker.Get());
        const Cy_Rect moved = tracker->GetInvalidateRect();
        InvalidateFormRect(&oldMain);
        InvalidateFormRect(&moved);
        return 1;
    }
    return 0;
}

int Cy_PIDFormBase::IsCompExistInTrackerList(const char* typeName) const
{
    for (int i = 0; Cy_Object* component = GetSelectedComp(i); ++i)
        if (component->IsInstanceOf(typeName))
            return 1;
    return 0;
}

void Cy_PIDFormBase::SelectForm()
{
    (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
    (void)OnUpdateSelection();
}

// Tab: the ring of every component in canvas order and the form; the walk
// steps over the form (and, during a sub-edit, over what lies outside the
// open container), stopping after one full turn when nothing qualifies.
void Cy_PIDFormBase::SelectNextComponent(int backward)
{
    Cy_Tracker* first = GetTracker(0);
    if (!first)
        return;
    std::vector<Cy_Object*> ring;
    GetAllVisualComponents(ring);
    if (ring.empty())
        return;
    const int size = int(ring.size()) + 1;  // the last place stands for the form
    Cy_Object* current = first->GetTrackerType() == CYTRCK_FORM ? nullptr : first->GetComponent();
    int at = current ? int(std::find(ring.begin(), ring.end(), current) - ring.begin()) : size - 1;
    if (at >= size)
        at = 0;
    Cy_Object* container = IsSubEdit() ? m_pSubEditLayout->GetSubEditObject() : nullptr;
    for (int step = 0; step < size; ++step) {
        at = (at + (backward ? size - 1 : 1)) % size;
        Cy_Object* next = at < size - 1 ? ring[at] : nullptr;
        if (next)
            (void)AddTracker(CYTRCK_COMPONENT, nullptr, next, 0);
        else
            (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
        if (next && !IsPartOfComponent(next) && (!container || IsInsideContainer(next, container))) {
            (void)OnUpdateSelection();
            InvalidateForm();
            return;
        }
    }
}

void Cy_PIDFormBase::GetAllVisualComponents(std::vector<Cy_Object*>& out) const
{
    CollectVisualComponents(GetComponentCanvas(), out);
}

int Cy_PIDFormBase::IsInsideContainer(const Cy_Object* object, const Cy_Object* container)
{
    for (const Cy_Object* at = object; at; at = at->GetParentObject())
        if (at == container)
            return at != object;
    return 0;
}

// --- hit tests -----------------------------------------------------------------------------

Cy_Object* Cy_PIDFormBase::HitTest(Cy_Point point)
{
    if (!m_pFormWnd)
        return nullptr;
    ConvertToBasePoint(point, 1, 1);
    Cy_Canvas* canvas = m_pFormWnd->CallHitTestCanvases(point, 0);
    Cy_Object* hit = canvas ? canvas->GetAttachedObject() : nullptr;
    if (hit == this && IsSubEdit())
        return m_pSubEditLayout->GetSubEditObject();
    return hit;
}

_CYTRCKNODE Cy_PIDFormBase::HitTestTracker(const Cy_Point& point, Cy_Tracker*& tracker)
{
    tracker = nullptr;
    for (int i = GetTrackerCount() - 1; i >= 0; --i)
        if (const _CYTRCKNODE node = GetTracker(i)->HitTest(point); node >= CYTRCKNODE_LEFTTOP) {
            tracker = GetTracker(i);
            return node;
        }
    for (int i = GetTrackerCount() - 1; i >= 0; --i)
        if (GetTracker(i)->HitTest(point) == CYTRCKNODE_BODY) {
            tracker = GetTracker(i);
            return CYTRCKNODE_BODY;
        }
    return CYTRCKNODE_NONE;
}

int Cy_PIDFormBase::CanHandleTracker(Cy_Tracker* tracker, _CYTRCKNODE node)
{
    if (!tracker)
        return 0;
    if (tracker->GetComponent())
        return 1;
    return node == CYTRCKNODE_RIGHTBOTTOM || node == CYTRCKNODE_RIGHT || node == CYTRCKNODE_BOTTOM ? 1 : 0;
}

void Cy_PIDFormBase::SetInputMode(_CYPIDINPUTMODE mode, Cy_XString className, Cy_XString id)
{
    m_nInputMode = mode;
    m_strInsertClassName = className;
    m_strInsertID = id;
}

// --- drawing -------------------------------------------------------------------------------

// Every mark in list order; the main selection last, in mode 1 (2 while
// the invisible objects have the focus).
long Cy_PIDFormBase::OnDrawTracker(Cy_Painter& painter)
{
    const int count = GetTrackerCount();
    for (int i = 0; i < count; ++i)
        GetTracker(i)->DrawTracker(painter, i < count - 1 ? 0 : (IsFocusInvLayout() ? 2 : 1));
    return 0;
}
