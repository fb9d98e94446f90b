// Cy_ResizeLayout: the fixed-resize flags of a container's children,
// toggled by clicks and written on completion.
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_EditContainer.h"

// Toggles a fixed-size flag on the children of one container, working on copies in m_entries until
// the edit ends. Gaining the focus makes StartResizeEdit fill the list, clicks change only the
// copies, and EndCompleteEdit writes them to the form while EndCancelEdit drops them. Losing the
// focus also completes, so completion can follow an edit that has already ended and relies on
// Clear having emptied the list. Entries and pointer are kept in base space and turned into window
// pixels only for drawing.
CY_IMPLEMENT_TYPE(Cy_ResizeLayout, Cy_PIDLayout, "ResizeLayout")

Cy_ResizeLayout::Cy_ResizeLayout() : Cy_PIDLayout(CY_PIDLAYOUT_RESIZE, 1) {}

Cy_ResizeLayout::~Cy_ResizeLayout() = default;

const char* Cy_ResizeLayout::GetTypeName() const
{
    return _TypeName();
}

// The marker is asked of the host once, when an edit first needs it; the
// host keeps the picture.
Cy_ImageLoadInfoList* Cy_ResizeLayout::Marker()
{
    // The separate flag records that the question was put, so a host that answers null is not
    // asked again on every paint.
    if (!m_bMarkerAsked && m_pPIDFormBase) {
        m_bMarkerAsked = 1;
        m_pMarker = m_pPIDFormBase->LoadMFCResourceImage(kMarkerPicture);
    }
    return m_pMarker;
}

void Cy_ResizeLayout::DrawBack(Cy_Painter& painter)
{
    // Marker() does more than test here: it also loads the m_pMarker that the loop draws.
    if (!m_bFocus || !m_pPIDFormBase || !Marker())
        return;
    for (const Entry& entry : m_entries) {
        if (entry.fixed != 1)
            continue;
        const Cy_Rect at = Window(entry.rect);
        // A 16 pixel square inside the top-right corner: a child with right 200 and top 50 gets it
        // from (184, 50) to (200, 66).
        painter.DrawImage(Cy_Rect(at.right - 16, at.top, at.right, at.top + 16), m_pMarker, 0, 0, 0);
    }
}

void Cy_ResizeLayout::DrawLayout(Cy_Painter& painter)
{
    if (!m_bFocus || !m_pPIDFormBase || m_nHover < 0 || m_nHover >= int(m_entries.size()))
        return;
    Cy_Pen pen(Cy_Colorref(0, 0, 0));
    pen.SetWidth(2);
    painter.DrawRectangle(pen, Window(m_entries[size_t(m_nHover)].rect));
}

void Cy_ResizeLayout::DrawFront(Cy_Painter& painter)
{
    if (!m_bFocus || !m_pPIDFormBase || !Marker())
        return;
    // The conversion takes rectangles, so the pointer goes through as one without size. The
    // picture starts 20 pixels to its right, for example from 120 to 136 with the pointer at 100,
    // and so stays clear of the pointer position.
    const Cy_Rect at = Window(Cy_Rect(m_ptMouse.x, m_ptMouse.y, m_ptMouse.x, m_ptMouse.y));
    painter.DrawImage(Cy_Rect(at.left + 20, at.top, at.left + 36, at.top + 16), m_pMarker, 0, 0, 0);
}

// While focused the overlay claims its whole rectangle and not just the children, so a click
// beside a child comes here too and changes nothing.
int Cy_ResizeLayout::ValidPosOn(Cy_Point& point)
{
    return m_bFocus && editcontainer::Contains(m_rcLayout, point);
}

int Cy_ResizeLayout::HitTestEntry(Cy_Point point) const
{
    // Walks from the end because the list starts with the top-most child: if entries 0 and 2 both
    // hold the point, the answer is 2, which lets a child be reached under one that covers it.
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        if (editcontainer::Contains(m_entries[size_t(i)].rect, point))
            return i;
    }
    return -1;
}

void Cy_ResizeLayout::OnMouseMove(Cy_Point point)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    // The entries' rectangles are in base space, so the point must be converted before the hit
    // test. It is stored that way too, and DrawFront converts it back.
    m_pPIDFormBase->ConvertToBasePoint(point, 1, 1);
    m_ptMouse = point;
    m_nHover = HitTestEntry(point);
    InvalidateLayout(0, 1, 1, 1);
}

void Cy_ResizeLayout::OnLButtonDown(Cy_Point point)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    m_pPIDFormBase->ConvertToBasePoint(point, 1, 1);
    m_ptPress = point;
    const int hit = HitTestEntry(point);
    if (hit < 0)
        return;
    Entry& entry = m_entries[size_t(hit)];
    // Changes the copy only; the form learns of it in EndCompleteEdit. Any value other than 0
    // turns into 0.
    entry.fixed = entry.fixed ? 0 : 1;
    InvalidateLayout(1, 1, 1, 1);
}

void Cy_ResizeLayout::OnRButtonDown(Cy_Point&)
{
    if (m_bFocus && m_pPIDFormBase)
        (void)m_pPIDFormBase->OnPopupMenu(CY_PIDLAYOUT_RESIZE, 1);
}

void Cy_ResizeLayout::OnKeyDown(unsigned int& key)
{
    if (!m_pPIDFormBase || (key != 13 && key != 27))
        return;
    if (key == 13)
        EndCompleteEdit();
    else
        EndCancelEdit();
    // Must come after the edit has ended: losing the focus runs EndCompleteEdit again, and only
    // the emptied list keeps it from writing the flags that Escape has just dropped.
    m_pPIDFormBase->SetFocusFormLayout();
}

void Cy_ResizeLayout::InvalidateLayout(int back, int layout, int front, int repaint)
{
    Cy_PIDLayout::InvalidateLayout(back, layout, front, repaint);
    if (repaint && m_pPIDFormBase)
        m_pPIDFormBase->InvalidateFormRect(&m_rcLayout);
}

void Cy_ResizeLayout::SetLayoutFocus(int focused)
{
    Cy_PIDLayout::SetLayoutFocus(focused);
    if (!m_pPIDFormBase)
        return;
    if (!focused) {
        EndCompleteEdit();
        return;
    }
    // With nothing to edit the focus goes straight back. That loss runs EndCompleteEdit, which
    // also resets the m_bEditing that StartResizeEdit sets before its checks.
    if (!StartResizeEdit(m_pPIDFormBase->GetMainSelectedComp()))
        m_pPIDFormBase->SetFocusFormLayout();
}

// The hover index points into the list, so the two are always reset together.
void Cy_ResizeLayout::Clear()
{
    m_nHover = -1;
    m_entries.clear();
}

int Cy_ResizeLayout::StartResizeEdit(Cy_Object* component)
{
    m_bEditing = 1;
    Clear();
    if (!m_pPIDFormBase)
        return 0;
    Cy_ContainerCanvas* container = editcontainer::FindEditContainer(m_pPIDFormBase, component);
    if (!container)
        return 0;
    Cy_Object* owner = container->GetAttachedObject();
    // The container becomes the only selection, or the form if the canvas has no object.
    // EndCompleteEdit later reads it from there, as no member remembers it.
    editcontainer::SelectAlone(m_pPIDFormBase, owner ? owner : m_pPIDFormBase);
    const std::vector<Cy_Object*> children = editcontainer::CollectChildComponents(container);
    if (children.empty())
        return 0;
    // Reversed to put the top-most child first: children A, B, C are listed as C, B, A. Rectangles
    // and flags are taken once, so a child moved during the edit would still be hit at its old
    // place.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        m_entries.push_back(Entry{*it, m_pPIDFormBase->GetRectRoot(*it, CYGETRECT_ROOT, CYGETSTEPRECT_OWN),
                                  m_pPIDFormBase->GetFixedResize(*it)});
    InvalidateLayout(1, 1, 1, 1);
    return 1;
}

void Cy_ResizeLayout::EndCompleteEdit()
{
    m_bEditing = 0;
    if (m_pPIDFormBase) {
        // The host may drop a component while it hears of the flags, so
        // the list is walked from a copy.
        const std::vector<Entry> entries = m_entries;
        // Every flag is written, including those that were never toggled.
        for (const Entry& entry : entries)
            m_pPIDFormBase->SetFixedResize(entry.component, entry.fixed);
        // Read before ClearTracker, which would take away the selection it comes from; without one
        // the form is selected instead.
        Cy_Object* container = m_pPIDFormBase->GetSelectedComp(0);
        (void)m_pPIDFormBase->ClearTracker(nullptr);
        if (container)
            (void)m_pPIDFormBase->AddTracker(CYTRCK_COMPONENT, nullptr, container, 1);
        else
            m_pPIDFormBase->SelectForm();
        (void)m_pPIDFormBase->OnUpdateSelection();
    }
    Clear();
}

// No flag has reached the form yet, so dropping the copies is the whole undo. The container stays
// selected.
void Cy_ResizeLayout::EndCancelEdit()
{
    m_bEditing = 0;
    Clear();
}
