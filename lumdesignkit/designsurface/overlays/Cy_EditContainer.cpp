// The edit container of the resize and tab-order overlays.
#include "lumdesignkit/designsurface/overlays/Cy_EditContainer.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumwidgets/Tab/Cy_Tab.h"

#include <algorithm>

namespace editcontainer {

namespace {

// An object that is not a component never counts as a part, so it is listed in its own right. A
// component is a part when it has a create object or reports itself as a control.
bool IsPartOfAnother(const Cy_Object* object)
{
    if (!object || !object->IsInstanceOf(Cy_Component::_TypeCode()))
        return false;
    const auto* component = static_cast<const Cy_Component*>(object);
    return (component->GetCreateObject() != nullptr || component->IsControl());
}

}  // namespace

std::vector<Cy_Object*> CollectChildComponents(Cy_Canvas* container)
{
    std::vector<Cy_Object*> out;
    if (!container)
        return out;
    const Cy_Object* own = container->GetAttachedObject();
    for (int i = 0; i < container->GetChildCount(); ++i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        if (!child || (child->GetStatus() & CY_CANVAS_HIDDEN) || child->IsNCChild() || child->GetCreateFlag12())
            continue;
        Cy_Object* object = child->GetAttachedObject();
        if (!object || object == own || IsPartOfAnother(object))
            continue;
        // Should several child canvases carry the same object, the first one decides its place, so
        // the result follows the order of the canvases.
        if (std::find(out.begin(), out.end(), object) == out.end())
            out.push_back(object);
    }
    return out;
}

Cy_ContainerCanvas* FindEditContainer(Cy_PIDFormBase* surface, Cy_Object* start)
{
    Cy_Canvas* chosen = nullptr;
    // A parent chain is short; the bound keeps a malformed one from looping.
    for (int step = 0; start && step < 256; ++step, start = start->GetParentObject()) {
        if (!start->IsInstanceOf(Cy_FormBase::_TypeCode()))
            continue;
        Cy_Canvas* canvas = Cy_PIDFormBase::GetCanvas(start);
        // A Tab ends the climb even with nothing to list. If its canvas is no container canvas,
        // the surface is used below, not the Tab's parents.
        if (start->IsInstanceOf(Cy_Tab::_TypeCode())) {
            chosen = canvas;
            break;
        }
        // A form with a loaded URL, or one with no children to list, is passed over and the climb
        // goes on: an edit started on an empty container works in the one around it.
        if (!static_cast<Cy_FormBase*>(start)->IsUrlLoaded() && CyObjectAs<Cy_ContainerCanvas>(canvas) &&
            !CollectChildComponents(canvas).empty()) {
            chosen = canvas;
            break;
        }
    }
    if (auto* container = CyObjectAs<Cy_ContainerCanvas>(chosen))
        return container;
    return surface ? CyObjectAs<Cy_ContainerCanvas>(Cy_PIDFormBase::GetCanvas(surface)) : nullptr;
}

bool Contains(const Cy_Rect& rect, const Cy_Point& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

Cy_Rect ToWindow(Cy_PIDFormBase* surface, Cy_Rect rect)
{
    surface->ConvertToBaseRect(rect, 0, 1);
    return rect;
}

void SelectAlone(Cy_PIDFormBase* surface, Cy_Object* container)
{
    (void)surface->ClearTracker(nullptr);
    // The old marks are already cleared here, so the container becomes the only one. The host is
    // told last and sees the finished selection.
    if (container == surface)
        surface->SelectForm();
    else
        (void)surface->AddTracker(CYTRCK_COMPONENT, nullptr, container, 1);
    (void)surface->OnUpdateSelection();
}

}  // namespace editcontainer
