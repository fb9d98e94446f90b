// The bound column's cell and forced enable the value components share.
#include "lumwidgets/Common/Cy_ValueBinding.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdata/Cy_Dataset.h"

namespace cy_value_binding {

Cy_Variant BoundCell(Cy_Object* dataset, int row, int column)
{
    Cy_Variant cell;
    if (dataset && dataset->IsInstanceOf(Cy_Dataset::_TypeCode()))
        (void)static_cast<Cy_Dataset*>(dataset)->GetColumn(row, column, cell, -1);
    return cell;
}

void ForceEnable(Cy_Component& component, int force, const Cy_XString& propertyName)
{
    if (propertyName != "value")
        return;
    component.enableGate = force;
    // The parents' answer is force itself, or 0 under a disabled parent.
    (void)component.SetEnable(component.IsParentEnabled(force));
}

}  // namespace cy_value_binding
