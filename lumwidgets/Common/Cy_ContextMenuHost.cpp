// Finding the form that opens a component's context menu
// (Cy_ContextMenuHost.h).
#include "lumwidgets/Common/Cy_ContextMenuHost.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

void CyOpenContextMenu(Cy_Component& component, Cy_Point point)
{
    Cy_Object* base = component.GetBaseForm();
    if (!base || !base->IsDerivedFrom(Cy_FormBase::_TypeCode()))
        return;
    Cy_Object* opener = base;
    if (Cy_FrameBase* frame = static_cast<Cy_FormBase*>(base)->GetOwnerFrame(1))
        if (Cy_FormBase* main = frame->GetMainForm())
            opener = main;
    auto* host = dynamic_cast<Cy_ContextMenuHost*>(opener);
    if (!host)
        return;
    const Cy_ObjectPtr hold(opener);
    (void)host->OpenContextMenu(&component, point);
}
