// The canvas walks the window-message infos share.
#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

// Whether the component attached to canvas is a part another component made
// for itself (a sub-control); a canvas without a component is no part.
bool IsInnerPart(const Cy_Canvas* canvas)
{
    Cy_Object* attached = canvas->GetAttachedObject();
    if (!attached || !attached->IsInstanceOf(Cy_Component::_TypeCode()))
        return false;
    const Cy_Object* owner = static_cast<Cy_Component*>(attached)->GetCreateObject();
    return owner && owner != attached;
}

}  // namespace

namespace lum::inforecord {

Cy_Object* OuterAttachedObject(Cy_Canvas* canvas)
{
    if (!canvas)
        return nullptr;
    while (IsInnerPart(canvas)) {
        Cy_Canvas* parent = canvas->GetParent();
        Cy_ContainerCanvas* container = parent ? parent->ContainerCanvas() : nullptr;
        if (!container || container == canvas)
            break;
        canvas = container;
    }
    return canvas->GetAttachedObject();
}

Cy_Component* ComponentOfCanvas(Cy_Canvas* canvas)
{
    if (!canvas || !canvas->IsInstanceOf(Cy_Canvas::_TypeCode()))
        return nullptr;
    return canvas->GetComponent();
}

}  // namespace lum::inforecord
