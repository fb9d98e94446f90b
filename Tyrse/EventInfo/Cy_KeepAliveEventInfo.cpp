// Cy_KeepAliveEventInfo's class object and its one read-only row, merged
// with the event info's.
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_KeepAliveEventInfo, Cy_EventInfo, 1)

namespace {

constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyDescribed(CyPropRow<&Cy_KeepAliveEventInfo::get_type>("type", -1, 0, "type", "0", 8),
                {.level = 0, .typeCode = 0}),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_KeepAliveEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_KeepAliveEventInfo::get_type(Cy_Variant& out) const
{
    out.Set(type);
    return 0;
}
