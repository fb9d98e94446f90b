// Writing the stored "readonly" of a component.
#include "lumwidgets/Common/Cy_WidgetReadonly.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

// Compares the requested flag with the stored one and, only when they differ, updates the value
// and then the status pair before calling the hook, so that the hook sees the new state.
constexpr int kNotReadonly = 131;

}  // namespace

int CyWriteReadonly(Cy_Component& component, Cy_Variant& held, const Cy_Variant& value)
{
    const int on = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (on == CyReadonlyFlag(held))
        return 0;
    held.SetBoolean(on);
    component.previousReadonlyStatus = component.readonlyStatus;
    component.readonlyStatus = static_cast<int16_t>(on ? int(CY_STATUS_READONLY) : kNotReadonly);
    component.onchange_readonly(nullptr);
    return 1;
}
