// The row every chart event info publishes its properties with: read-only (a
// getter, no setter), no attribute flags, default "0", no help text, group
// 8; only the axis info's axisid is shown at design time.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

namespace cy_chart_info {

// Script type codes of the rows.
enum : int32_t { kInteger = 0, kText = 1, kBoolean = 2, kAnyValue = 5 };

template <CY_PROP_GETTER Getter>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, int32_t designFlag = 0)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter>(name, 0, 0, "", "0", 8);
    row.info.typeCode = typeCode;
    row.info.designFlag = designFlag;
    return row;
}

// The getter of a variant field: a copy of it.
template <class Info, Cy_Variant Info::*Field>
int32_t CopyVariant(const Cy_Object& info, Cy_Variant& out)
{
    out = static_cast<const Info&>(info).*Field;
    return 0;
}

template <class Info, Cy_Variant Info::*Field>
inline constexpr CY_PROP_GETTER kReadVariant = &Cy_Object::GetThrough<&CopyVariant<Info, Field>>;

}  // namespace cy_chart_info
