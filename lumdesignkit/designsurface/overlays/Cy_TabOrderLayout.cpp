// Cy_TabOrderLayout: the clicks that set a container's tab order, the
// badges that show it and the write-back of the numbers as texts.
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_EditContainer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

// Collects the children of one container as numbered entries, lets clicks and keys renumber them
// and writes the result to their "taborder" property. Gaining the focus runs StartEdit, which
// fills m_entries; losing it runs EndCompleteEdit, which writes the entries and empties the list.
// The list is kept from the highest number to the lowest, and Click, CompactNumbers and hit
// testing depend on that order. Entries hold base rectangles, which drawing and invalidation turn
// into window pixels. The last function belongs to the surface and paints its badges without using
// these entries.
CY_IMPLEMENT_TYPE(Cy_TabOrderLayout, Cy_PIDLayout, "TabOrderLayout")

namespace tabOrderLayout {

Cy_Pen MakePen(Cy_Colorref colour, int width)
{
    Cy_Pen pen(colour);
    pen.SetWidth(width);
    pen.SetAntiAliasing(1);
    return pen;
}

// The length counts a minus sign, so -5 gives 2. The 16 bytes hold the 11 characters of the
// longest 32-bit int and the terminator.
int Digits(int number)
{
    char text[16];
    return std::snprintf(text, sizeof text, "%d", number);
}

Cy_XString Text(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    return Cy_XString(text);
}

// An empty operand is ignored, so a union that starts from an empty rectangle is not stretched to
// that rectangle's corner.
Cy_Rect Unite(Cy_Rect a, const Cy_Rect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    a.left = std::min(a.left, b.left);
    a.top = std::min(a.top, b.top);
    a.right = std::max(a.right, b.right);
    a.bottom = std::max(a.bottom, b.bottom);
    return a;
}

}  // namespace tabOrderLayout

Cy_TabOrderLayout::Cy_TabOrderLayout()
    : Cy_PIDLayout(CY_PIDLAYOUT_TABORDER, 1),
      m_penInfoBox(tabOrderLayout::MakePen(Cy_Colorref(35, 31, 32), 1)),
      m_brushInfoBox(Cy_Colorref(88, 89, 91)),
      m_penNormal(tabOrderLayout::MakePen(Cy_Colorref(158, 11, 15), 2)),
      m_brushNormal(Cy_Colorref(158, 11, 15)),
      m_penInfoMark(tabOrderLayout::MakePen(Cy_Colorref(135, 136, 138), 1)),
      m_brushInfoMark(Cy_Colorref(57, 57, 60)),
      m_penCurrent(tabOrderLayout::MakePen(Cy_Colorref(252, 176, 64), 2)),
      m_brushCurrent(Cy_Colorref(252, 176, 64))
{
}

Cy_TabOrderLayout::~Cy_TabOrderLayout() = default;

const char* Cy_TabOrderLayout::GetTypeName() const
{
    return _TypeName();
}

// --- the edit ---------------------------------------------------------------------------

int Cy_TabOrderLayout::StartEdit(Cy_Object* component)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface)
        return 0;
    surface->SaveTabOrderView();
    m_nHot = -1;
    m_nNext = 0;
    // Emptied before the checks below, so a start that fails leaves no entries of an earlier edit
    // to be written back.
    m_entries.clear();
    Cy_ContainerCanvas* container = editcontainer::FindEditContainer(surface, component);
    Cy_Object* owner = container ? container->GetAttachedObject() : nullptr;
    if (!owner)
        return 0;
    editcontainer::SelectAlone(surface, owner);
    const std::vector<Cy_Object*> children = editcontainer::CollectChildComponents(container);
    if (children.empty())
        return 0;
    const bool nested = surface->GetSuperObject() != nullptr;
    // Children are taken from last to first because the list runs from high to low. Children A, B,
    // C that all hold 0 are listed as C, B, A and end up as 2, 1, 0, so ties follow the child
    // order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Cy_Object* child = *it;
        Cy_Variant value;
        if (!child->FindObjPropInfo("taborder") || child->GetProperty(Cy_XString("taborder"), value) != 0)
            continue;
        // On a surface that has a super object, a component whose base form is another form stays
        // out of the edit.
        if (auto* asComponent = CyObjectAs<Cy_Component>(child); nested && asComponent &&
                                                                  asComponent->GetBaseForm() != surface)
            continue;
        m_entries.push_back(Cy_TabOrderEntry{value.Deref().ToInt32(),
                                             surface->GetRectRoot(child, CYGETRECT_ROOT, CYGETSTEPRECT_OWN), child});
    }
    SortEntries();
    ResolveDuplicateNumbers();
    Repaint();
    return 1;
}

void Cy_TabOrderLayout::SortEntries()
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        for (size_t k = i + 1; k < m_entries.size(); ++k)
            if (m_entries[i].number < m_entries[k].number)
                std::swap(m_entries[i], m_entries[k]);
}

// Of two equal entries the earlier one is raised, which keeps the descending order without a new
// sort. Raising can create a tie with the entry before it, hence the repeated passes: 0, 0, 0
// becomes 1, 1, 0 and then 2, 1, 0.
void Cy_TabOrderLayout::ResolveDuplicateNumbers()
{
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < m_entries.size(); ++i)
            for (size_t k = i + 1; k < m_entries.size(); ++k)
                if (m_entries[i].number == m_entries[k].number) {
                    ++m_entries[i].number;
                    again = true;
                }
    }
}

// The clicked entry takes m_nNext, and the entry that held this number moves one step towards the
// number the clicked one gave up, pushing on its neighbours while they collide. From A3 B2 C1 D0
// with next 0, a click on A gives B3 C2 D1 A0; with next 3, a click on D gives D3 A2 B1 C0. A gap
// stops the run: in 30, 20, 10, 0 with next 0, a click on the first entry changes only one other
// number, the last, to 1.
void Cy_TabOrderLayout::Click(int j)
{
    const int c = m_nNext;
    m_entries[size_t(j)].number = c;
    int i = int(m_entries.size()) - 1;
    for (; i >= 0; --i)
        if (i != j && m_entries[size_t(i)].number == c)
            break;
    // The list descends, so a holder behind j means that the clicked entry had the larger number,
    // and the run moves up; a holder before j is the opposite case. With no holder i is -1 and
    // nothing shifts.
    if (i > j) {
        ++m_entries[size_t(i)].number;
        for (; i - 1 >= 0 && m_entries[size_t(i - 1)].number == m_entries[size_t(i)].number; --i)
            ++m_entries[size_t(i - 1)].number;
    } else if (i >= 0 && i < j) {
        --m_entries[size_t(i)].number;
        for (; i + 1 < int(m_entries.size()) && m_entries[size_t(i + 1)].number == m_entries[size_t(i)].number; ++i)
            --m_entries[size_t(i + 1)].number;
    }
    m_nNext = c + 1;
    // Sorting moves the entries, so an index taken before it may name another component
    // afterwards. The next mouse move finds the hot entry again.
    m_nHot = -1;
    SortEntries();
    Repaint();
}

// Opens gaps for later clicks: 0, 1, 2 becomes 0, 10, 20 and then 0, 100, 200. A third call brings
// the factor to 1000 and leaves the numbers alone. m_nNext is not scaled.
void Cy_TabOrderLayout::SpreadNumbers()
{
    m_nFactor *= 10;
    if (m_nFactor >= 1 && m_nFactor <= 100)
        for (Cy_TabOrderEntry& entry : m_entries)
            entry.number *= 10;
}

// Walks from the smallest number up, so the order is kept: 200, 40, 7 becomes 2, 1, 0. Resetting
// the factor allows spreading again.
void Cy_TabOrderLayout::CompactNumbers()
{
    int number = 0;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        it->number = number++;
    m_nFactor = 1;
}

void Cy_TabOrderLayout::EndCompleteEdit()
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface)
        return;
    Cy_Object* remembered = surface->GetSelectedComp(0);
    (void)surface->ClearTracker(nullptr);
    // The loop runs over a copy, so a call that leads back into this overlay and empties m_entries
    // cannot break the iteration.
    const std::vector<Cy_TabOrderEntry> entries = m_entries;
    for (const Cy_TabOrderEntry& entry : entries) {
        const Cy_Variant value{tabOrderLayout::Text(entry.number)};
        // Only components that accepted their number are tracked, and they are still tracked when
        // the property update and the undo point are issued. The former selection must come back
        // after that, not before.
        if (entry.component->SetProperty(Cy_XString("taborder"), value) == 0)
            (void)surface->AddTracker(CYTRCK_COMPONENT, nullptr, entry.component, 1);
    }
    (void)surface->OnUpdateSelection();
    (void)surface->OnUpdateProperty(Cy_XString("taborder"), Cy_XString(""));
    (void)surface->OnUndoPoint();
    (void)surface->ClearTracker(nullptr);
    if (remembered)
        (void)surface->AddTracker(CYTRCK_COMPONENT, nullptr, remembered, 1);
    else
        surface->SelectForm();
    (void)surface->OnUpdateSelection();
    m_nHot = -1;
    m_entries.clear();
    surface->RestoreTabOrderView();
}

void Cy_TabOrderLayout::EndCancelEdit()
{
    m_nHot = -1;
    m_entries.clear();
    if (m_pPIDFormBase)
        m_pPIDFormBase->RestoreTabOrderView();
}

void Cy_TabOrderLayout::SetLayoutFocus(int focused)
{
    Cy_PIDLayout::SetLayoutFocus(focused);
    if (!m_pPIDFormBase)
        return;
    if (!focused)
        EndCompleteEdit();
    else if (!StartEdit(m_pPIDFormBase->GetMainSelectedComp()))
        m_pPIDFormBase->SetFocusFormLayout();
}

// --- input ------------------------------------------------------------------------------

int Cy_TabOrderLayout::ValidPosOn(Cy_Point& point)
{
    return m_bFocus && editcontainer::Contains(m_rcLayout, point);
}

// A mark sticks out over the top left corner of its component, so the marks get their own pass
// before the rectangles. DrawLayout paints the last entry on top, which is why the search starts
// there. For a two-digit number at left 100, top 50 the mark takes x 90 to 109 and y 40 to 52.
int Cy_TabOrderLayout::HitTestEntry(Cy_Point point) const
{
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        const Cy_Rect& r = m_entries[size_t(i)].rect;
        const int n = tabOrderLayout::Digits(m_entries[size_t(i)].number);
        if (point.x >= r.left - 10 && point.x < r.left + 5 * n && point.y >= r.top - 10 && point.y < r.top + 3)
            return i;
    }
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        if (editcontainer::Contains(m_entries[size_t(i)].rect, point))
            return i;
    }
    return -1;
}

void Cy_TabOrderLayout::OnMouseMove(Cy_Point point)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    m_pPIDFormBase->ConvertToBasePoint(point, 1, 1);
    m_ptMouse = point;
    m_nHot = HitTestEntry(point);
    // The back flag is 0 because moving the mouse changes no number; only the hot rectangle and
    // the info box need a repaint.
    InvalidateLayout(0, 1, 1, 1);
}

void Cy_TabOrderLayout::OnLButtonDown(Cy_Point point)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    m_pPIDFormBase->ConvertToBasePoint(point, 1, 1);
    m_ptClick = point;
    if (const int hit = HitTestEntry(point); hit >= 0)
        Click(hit);
}

void Cy_TabOrderLayout::OnRButtonDown(Cy_Point&)
{
    if (m_pPIDFormBase)
        (void)m_pPIDFormBase->OnPopupMenu(CY_PIDLAYOUT_TABORDER, 1);
}

void Cy_TabOrderLayout::OnKeyDown(unsigned int& key)
{
    // 33 and 34 are Page Up and Page Down, 37 to 40 the arrows left, up, right and down. Counting
    // down stops at 0: Left turns 25 into 15, but 7 into 0.
    switch (key) {
    case 13:
    case 27:
        // The entries must be gone before the focus moves. SetLayoutFocus(0) runs EndCompleteEdit,
        // which after Escape would otherwise write the very numbers being discarded.
        if (key == 13)
            EndCompleteEdit();
        else
            EndCancelEdit();
        if (m_pPIDFormBase)
            m_pPIDFormBase->SetFocusFormLayout();
        return;
    case 33: SpreadNumbers(); break;
    case 34: CompactNumbers(); break;
    case 37: m_nNext = m_nNext <= 10 ? 0 : m_nNext - 10; break;
    case 38: ++m_nNext; break;
    case 39: m_nNext += 10; break;
    case 40:
        if (m_nNext > 0)
            --m_nNext;
        break;
    default: return;
    }
    Repaint();
}

// --- drawing ----------------------------------------------------------------------------

Cy_ImageLoadInfoList* Cy_TabOrderLayout::Picture(int index)
{
    // The pictures are requested once, at the first use with a surface. One that came back null
    // stays null, so the callers check before drawing.
    if (!m_bPicturesAsked && m_pPIDFormBase) {
        m_bPicturesAsked = 1;
        const int ids[4] = {kInfoLabelPicture, kNormalDigitsPicture, kCurrentDigitsPicture, kInfoDigitsPicture};
        for (int i = 0; i < 4; ++i)
            m_pictures[i] = m_pPIDFormBase->LoadMFCResourceImage(ids[i]);
    }
    return m_pictures[index];
}

int Cy_TabOrderLayout::EntryHasCanvas(int index) const
{
    // The range check lets callers pass m_nHot while it is -1.
    return index >= 0 && index < int(m_entries.size()) && Cy_PIDFormBase::GetCanvas(m_entries[size_t(index)].component);
}

void Cy_TabOrderLayout::DrawNumberMark(Cy_Painter& painter, int x, int y, int number, int kind)
{
    const int n = tabOrderLayout::Digits(number);
    // The box widens by 7 pixels per digit: 12 at (100, 50) gives left 89, top 39, right 115 and
    // bottom 54, with the digits starting at (95, 43).
    const Cy_Rect box(x - 11, y - 11, x + 1 + 7 * n, y + 4);
    if (kind == 1) {
        painter.FillRectangle(m_brushInfoMark, box);
        painter.DrawRectangleInset(m_penInfoMark, box);
    } else {
        painter.FillRoundRect(kind == 2 ? m_brushCurrent : m_brushNormal, box, 3, 3, 15);
        painter.DrawRoundRectInset(kind == 2 ? m_penCurrent : m_penNormal, box, 3, 3, 15);
    }
    Cy_ImageLoadInfoList* digits = Picture(kind == 1 ? 3 : kind == 2 ? 2 : 1);
    Cy_Point at(box.left + 6, box.top + 4);
    if (digits)
        (void)Cy_PIDFormBase::DrawTextW(painter, at, tabOrderLayout::Text(number), 0, 7, 7, digits);
}

void Cy_TabOrderLayout::DrawBack(Cy_Painter& painter)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].number != m_nNext)
            continue;
        if (EntryHasCanvas(int(i))) {
            const Cy_Rect at = Window(m_entries[i].rect);
            const double saved = painter.BeginOpacity(30);
            painter.FillRectangle(m_brushCurrent, at);
            painter.EndOpacity(saved);
            painter.DrawRectangle(m_penCurrent, at);
        }
        break;
    }
    if (EntryHasCanvas(m_nHot)) {
        const Cy_Rect at = Window(m_entries[size_t(m_nHot)].rect);
        const double saved = painter.BeginOpacity(30);
        painter.FillRectangle(m_brushNormal, at);
        painter.EndOpacity(saved);
        painter.DrawRectangle(m_penNormal, at);
    }
}

void Cy_TabOrderLayout::DrawLayout(Cy_Painter& painter)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    for (const Cy_TabOrderEntry& entry : m_entries) {
        const Cy_Rect at = Window(entry.rect);
        DrawNumberMark(painter, at.left, at.top, entry.number, entry.number == m_nNext ? 2 : 0);
    }
}

void Cy_TabOrderLayout::DrawInfoBox(Cy_Painter& painter)
{
    const Cy_Rect mouse = Window(Cy_Rect(m_ptMouse.x, m_ptMouse.y, m_ptMouse.x, m_ptMouse.y));
    const int n = tabOrderLayout::Digits(m_nNext);
    // With the mouse at window point (200, 100) and 12 as the next number, the box runs from 210
    // to 293 across and from 110 to 130 down.
    const Cy_Rect box(mouse.left + 10, mouse.top + 10, mouse.left + 79 + 7 * n, mouse.top + 30);
    painter.FillRectangle(m_brushInfoBox, box);
    painter.DrawRectangle(m_penInfoBox, box);
    if (Cy_ImageLoadInfoList* label = Picture(0))
        painter.DrawImage(Cy_Rect(box.left + 2, box.top + 3, box.left + 50, box.top + 17), label, 0, 0, 0);
    DrawNumberMark(painter, box.left + 65, box.top + 13, m_nNext, 1);
}

void Cy_TabOrderLayout::DrawFront(Cy_Painter& painter)
{
    if (m_bFocus && m_pPIDFormBase)
        DrawInfoBox(painter);
}

// The stored area is where the item was last drawn. Without invalidating it as well, a moved item
// would leave its old picture behind. The caller has to make sure that there is a surface.
void Cy_TabOrderLayout::Invalidate(Cy_Rect& stored, const Cy_Rect& now)
{
    if (!stored.IsEmpty())
        m_pPIDFormBase->InvalidateFormRect(&stored);
    if (!now.IsEmpty())
        m_pPIDFormBase->InvalidateFormRect(&now);
    stored = now;
}

void Cy_TabOrderLayout::InvalidateLayout(int back, int layout, int front, int repaint)
{
    Cy_PIDLayout::InvalidateLayout(back, layout, front, repaint);
    if (!repaint || !m_pPIDFormBase)
        return;
    // Here back stands for the marks, layout for the hot rectangle and front for the info box.
    // When there are no entries or no hot entry, the new area is empty and only the stored one is
    // refreshed.
    if (back) {
        Cy_Rect marks;
        for (const Cy_TabOrderEntry& entry : m_entries) {
            const Cy_Rect at = Window(entry.rect);
            const int n = tabOrderLayout::Digits(entry.number);
            marks = tabOrderLayout::Unite(marks, Cy_Rect(at.left - 12, at.top - 12, at.left + 2 + 5 * n, at.top + 5));
        }
        Invalidate(m_rcMarks, marks);
    }
    if (layout)
        Invalidate(m_rcHot, EntryHasCanvas(m_nHot) ? Window(m_entries[size_t(m_nHot)].rect) : Cy_Rect());
    if (front) {
        const int n = tabOrderLayout::Digits(m_nNext);
        const Cy_Rect at = Window(Cy_Rect(m_ptMouse.x, m_ptMouse.y, m_ptMouse.x + 5 * n + 80, m_ptMouse.y + 20));
        Invalidate(m_rcInfo, Cy_Rect(at.left + 8, at.top + 8, at.left + 5 * n + 92, at.top + 32));
    }
}

// --- the surface's tab-order view -------------------------------------------------------

long Cy_PIDFormBase::OnDrawTabOrderView(Cy_Painter& painter)
{
    if (!IsShowTabOrderView())
        return 0;
    std::vector<Cy_Object*> components;
    GetAllVisualComponents(components);
    // The walk ends at the first null component. p counts the components skipped for want of a
    // readable number too, so it is a position in the surface's list and not a count of badges.
    for (size_t p = 0; p < components.size() && components[p]; ++p) {
        Cy_Variant value;
        if (components[p]->GetProperty(Cy_XString("taborder"), value) != 0)
            continue;
        Cy_Rect at = GetRectRoot(components[p], CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        ConvertToBaseRect(at, 0, 1);
        const int v = value.Deref().ToInt32();
        DrawTabOrderBadge(painter, at.left, at.top, at.right, at.bottom, v, int(p), 0);
        DrawTabOrderBadge(painter, at.left, at.top, at.right, at.bottom, v, int(p), 1);
    }
    return 0;
}
