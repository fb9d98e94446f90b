// Cy_ErrEventInfo's class object and its three read-only rows.
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_ErrEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ErrEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_ErrEventInfo::get_url(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_ErrEventInfo::get_errorcode(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_ErrEventInfo::get_errormsg(Cy_Variant& out) const
{
    return 0;
}
