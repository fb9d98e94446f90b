// The public read of the shared global variables: a copy taken through the
// context's own exchange (under its lock), handed on as texts so that the
// caller holds no variable of the context.
#include "lumcore/PlatformLib/AppServices/Cy_SharedVariables.h"

#include "lumcore/PlatformLib/AppServices/Cy_HttpSettings.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"

#include "lumbase/value/Cy_VariantArray.h"

std::vector<Cy_SharedVariable> CyReadSharedVariables(Cy_PlatformGlobal* global)
{
    std::vector<Cy_SharedVariable> out;
    Cy_HttpSettings* settings = Cy_HttpSettingsOf(global);
    Cy_GlobalVariableContext* context = settings ? settings->GetGlobalVariableContext() : nullptr;
    if (!context)
        return out;
    Cy_VariableArray list;
    const int32_t count = context->CopyFromSharedVariableList(list);
    for (int32_t i = 0; i < count; ++i)
        if (const Cy_Variable* variable = list.GetAt(i); variable && !variable->name.IsEmpty())
            out.push_back({variable->name, variable->value.Deref().ToString()});
    return out;
}
