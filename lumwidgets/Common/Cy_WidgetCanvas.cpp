// Making the container canvas the components share: the focusable one,
// or one with the flags a component gives.
#include "lumwidgets/Common/Cy_WidgetCanvas.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

// A component that stands for itself has no owner.
Cy_Object* MadeFor(const Cy_Component& component, Cy_Object* owner)
{
    return owner == &component ? nullptr : owner;
}

}  // namespace

Cy_Canvas* CyCreateOwnCanvas(Cy_Component& component, Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form,
                             int flags)
{
    component.SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (component.CreateCanvas(owner, container, MadeFor(component, owner), component.GetRect(), 0, flags) != 0)
        return nullptr;
    return component.canvas.Get();
}

Cy_Canvas* CyCreateFocusCanvas(Cy_Component& component, Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form,
                               Cy_InnerControlCanvas inner)
{
    const bool marked = MadeFor(component, owner) && inner == Cy_InnerControlCanvas::Marked;
    const int flags = component.GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT | (marked ? int(CY_CANVAS_SUBWINDOW) : 0);
    return CyCreateOwnCanvas(component, owner, parentCanvas, form, flags);
}
