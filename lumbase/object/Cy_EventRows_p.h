// Member rows of the event classes: every property row is a design-time
// property of category 8 with the default text "0".
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_TypedInvoke.h"

#include <cstdint>

namespace lum::eventrows {

constexpr _MAP_OBJPROP_INFO DesignRow(_MAP_OBJPROP_INFO row, int32_t typeCode)
{
    row.info.designFlag = 1;
    row.info.typeCode = typeCode;
    return row;
}

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO PropRow(const char* name, uint32_t flags, int32_t typeCode)
{
    return DesignRow(CyPropRow<Getter, Setter>(name, 0, flags, "", "0", 8), typeCode);
}

// The same for a property bound to a data member.
template <auto Member, CyMemberAccess Access = CyMemberAccess::ReadWrite>
constexpr _MAP_OBJPROP_INFO MemberPropRow(const char* name, uint32_t flags, int32_t typeCode)
{
    return DesignRow(CyMemberPropRow<Member, Access>(name, 0, flags, "", "0", 8), typeCode);
}

}  // namespace lum::eventrows
