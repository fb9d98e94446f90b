// Cy_KeepAliveEventInfo's class object and its one read-only row.
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_KeepAliveEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_KeepAliveEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_KeepAliveEventInfo::get_type(Cy_Variant& out) const
{
    return 0;
}
