// The row the list box's three event infos write their read-only
// properties with: read through a const getter, no setter, shown in group
// 8, with the numbers 1, 0, 0, 0, 1, 0, 0 behind the accessors.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <cstdint>

namespace cy_listbox_rows {

template <auto Getter>
constexpr _MAP_OBJPROP_INFO InfoRow(const char* name, const char* defaultText, int32_t typeCode)
{
    _MAP_OBJPROP_INFO row = CyPropRow<CyRead<Getter>>(name, 0, CY_PROPFLAG_READONLY, "", defaultText, 8);
    row.info.designFlag = 1;
    row.info.typeCode = typeCode;
    return row;
}

}  // namespace cy_listbox_rows
