// The edit modes the host's toolbar switches on the surface: the resize
// flags and the tab order (each a toggle of its overlay's focus), and the
// tab numbers a new component is given.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumwidgets/Tab/Cy_Tab.h"

#include <set>

namespace pidmodes {

// Gives the overlay the input when the form has it, takes it back when the
// overlay has it.
int Toggle(Cy_PIDFormBase& surface, Cy_LayoutControl* stack, Cy_PIDLayout* layout)
{
    if (!layout || !stack)
        return 0;
    if (surface.IsFocusFormLayout()) {
        stack->SetFocus(layout);
        return 1;
    }
    // The form's own focus is tested first, so this branch is the way back out of the mode. When
    // some third overlay has the input, neither branch runs and 0 reports that nothing was
    // switched.
    if (layout->IsLayoutFocus()) {
        surface.SetFocusFormLayout();
        return 1;
    }
    return 0;
}

// Calls visit with the "taborder" of each visible child of container but
// excluded; false for a container nothing may be inserted into.
template <class Visit>
bool ForEachTaborder(Cy_PIDFormBase& surface, Cy_Object* container, Cy_Object* excluded, Visit visit)
{
    // The surface itself is accepted without asking CanInsertInto; a null container is refused
    // before anything is read from it.
    if (!container || (container != &surface && !surface.CanInsertInto(container)))
        return false;
    Cy_Variant value;
    for (int i = 0; i < container->GetChildCount(); ++i) {
        Cy_Object* child = container->GetChild(i);
        if (!child || child == excluded || !IsVisibleObject(child))
            continue;
        // A child whose number can't be read, or is null, is left out rather than counted as 0, so
        // it neither takes a number nor raises the maximum.
        if (child->GetProperty(Cy_XString("taborder"), value) != 0 || value.IsNull())
            continue;
        visit(value.Deref().ToInt32());
    }
    return true;
}

}  // namespace pidmodes

int Cy_PIDFormBase::IsResizing() const { return m_pResizeLayout ? m_pResizeLayout->IsEditing() : 0; }

int Cy_PIDFormBase::ResizeEdit()
{
    return pidmodes::Toggle(*this, m_pLayoutControl.Get(), m_pResizeLayout.Get());
}

int Cy_PIDFormBase::TaborderEdit()
{
    return pidmodes::Toggle(*this, m_pLayoutControl.Get(), m_pTabOrderLayout.Get());
}

int Cy_PIDFormBase::CanTaborderEdit()
{
    auto* container = CyObjectAs<Cy_ContainerCanvas>(GetCanvas(this));
    if (!m_pTabOrderLayout || !container)
        return 0;
    // One child canvas that is not hidden, has its create flag 12 clear and has an object attached
    // is enough to offer the mode.
    for (int i = 0; i < container->GetChildCount(); ++i) {
        const Cy_Canvas* child = container->GetChildCanvas(i);
        if (child && !(child->GetStatus() & CY_CANVAS_HIDDEN) && !child->GetCreateFlag12() &&
            child->GetAttachedObject())
            return 1;
    }
    return 0;
}

void Cy_PIDFormBase::SetTabOrderSizeUp()
{
    if (m_pTabOrderLayout)
        m_pTabOrderLayout->SpreadNumbers();
}

void Cy_PIDFormBase::SetTabOrderSizeDown()
{
    if (m_pTabOrderLayout)
        m_pTabOrderLayout->CompactNumbers();
}

// Returns the highest number in use: children numbered 0, 3 and 2 give 3. The result -1 stands
// both for a refused container and for one without numbered children.
int Cy_PIDFormBase::GetLastTaborder(Cy_Object* container, Cy_Object* excluded)
{
    int last = -1;
    const bool usable = pidmodes::ForEachTaborder(*this, container, excluded,
                                                  [&](int number) { last = number > last ? number : last; });
    return usable ? last : -1;
}

// Returns the first unused number from start upwards, so gaps are filled: with 0, 1 and 3 taken,
// start 0 gives 2 and start 3 gives 4. A refused container gives -1.
int Cy_PIDFormBase::GetNextTaborder(Cy_Object* container, Cy_Object* excluded, int start)
{
    std::set<int> taken;
    if (!pidmodes::ForEachTaborder(*this, container, excluded, [&](int number) { taken.insert(number); }))
        return -1;
    int next = start;
    while (taken.count(next))
        ++next;
    return next;
}

void Cy_PIDFormBase::RemoveOverlayObject(Cy_Object* object)
{
    if (object && object->GetParentObject())
        RemoveObject(object, object->GetParentObject());
}

int Cy_PIDFormBase::SubEdit(Cy_Object* component)
{
    if (!component)
        return 0;
    // A tab is replaced by its child at the current tab index. That child may be null, which is
    // why component is tested a second time below.
    if (auto* tab = CyObjectAs<Cy_Tab>(component))
        component = tab->GetChild(tab->GetTabIndex());
    // When the sub-edit can't begin, the form gets the focus back. The method still returns 1
    // then; 0 is kept for a null component.
    if (!component || !m_pSubEditLayout || !m_pSubEditLayout->BeginSubEdit(component))
        SetFocusFormLayout();
    return 1;
}

void Cy_PIDFormBase::SetSubEdit()
{
    if (m_pLayoutControl)
        m_pLayoutControl->SetFocus(m_pSubEditLayout.Get());
}

// Without a sub-edit overlay every object counts as in scope, so callers need no separate test.
int Cy_PIDFormBase::IsInSubEditScope(const Cy_Object* object) const
{
    return m_pSubEditLayout ? m_pSubEditLayout->IsInSubEditScope(object) : 1;
}
