// Cy_ErrEventInfo's class object and its three read-only rows, merged with
// the event info's. The rows have getters only: a script reads what the
// push object wrote when it raised "onerror" and cannot change it.
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_ErrEventInfo, Cy_EventInfo, 1)

namespace {

// A read-only row of group 8 whose description is its name.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO ErrRow(const char* name, int32_t typeCode, const char* defaultText)
{
    return CyDescribed(CyPropRow<Getter>(name, -1, 0, name, defaultText, 8), {.level = 0, .typeCode = typeCode});
}

constexpr _MAP_OBJPROP_INFO kRows[] = {
    ErrRow<&Cy_ErrEventInfo::get_url>("url", 1, ""),
    ErrRow<&Cy_ErrEventInfo::get_errorcode>("errorcode", 0, "0"),
    ErrRow<&Cy_ErrEventInfo::get_errormsg>("errormsg", 1, ""),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ErrEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_ErrEventInfo::get_url(Cy_Variant& out) const
{
    out.Set(url);
    return 0;
}

int32_t Cy_ErrEventInfo::get_errorcode(Cy_Variant& out) const
{
    out.Set(errorcode);
    return 0;
}

int32_t Cy_ErrEventInfo::get_errormsg(Cy_Variant& out) const
{
    out.Set(errormsg);
    return 0;
}
