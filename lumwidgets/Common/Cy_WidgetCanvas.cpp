// Making the focusable container canvas the components share.
#include "lumwidgets/Common/Cy_WidgetCanvas.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

Cy_Canvas* CyCreateFocusCanvas(Cy_Component& component, Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form,
                               Cy_InnerControlCanvas inner)
{
    component.SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    // A component that stands for itself has no owner.
    Cy_Object* madeFor = owner == &component ? nullptr : owner;
    const int marked = madeFor && inner == Cy_InnerControlCanvas::Marked ? int(CY_CANVAS_SUBWINDOW) : 0;
    const int flags = component.GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT | marked;
    if (component.CreateCanvas(owner, container, madeFor, component.GetRect(), 0, flags) != 0)
        return nullptr;
    return component.canvas.Get();
}
