// Member rows of the event classes: every property row is a design-time
// property of category 8 with the default text "0".
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

namespace lum::eventrows {

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO PropRow(const char* name, uint32_t flags, int32_t typeCode)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, flags, "", "0", 8);
    row.info.designFlag = 1;
    row.info.typeCode = typeCode;
    return row;
}

}  // namespace lum::eventrows
