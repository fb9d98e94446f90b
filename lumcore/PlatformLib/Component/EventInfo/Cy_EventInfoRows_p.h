// Member rows shared by the event infos. Every property row is a getter
// (and, where writable, setter) row of group 8 with an empty editor-type
// name; the rows differ in their value type code, default text,
// description, the word after the setter (-1 or 0) and the word before the
// flags (1, 0 or 16). No row carries the read-only flag: a property is
// read-only because it has no setter; a few carry 0x80, which hides them
// from enumeration.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

namespace lum::inforows {

// The row flag that keeps a property out of enumeration.
constexpr uint32_t kHidden = 0x80;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, const char* defaultText, const char* helpText,
                                int32_t wordAfterSetter, int32_t wordBeforeFlags = 1, uint32_t flags = 0)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, wordAfterSetter, flags, helpText, defaultText, 8);
    row.info.typeCode = typeCode;
    row.info.designFlag = wordBeforeFlags;
    return row;
}

// stopPropagation() and preventDefault() do nothing and answer 0; the
// firing code never asks whether they were called.
constexpr _MAP_OBJMETHOD_INFO NoOpMethodRow(const char* name, const char* signature)
{
    return CyMethodRow<&Cy_EventInfo::method_reserved>(name, signature, 0, 0, 1, 0);
}

constexpr _MAP_OBJMETHOD_INFO StopPropagationRow()
{
    return NoOpMethodRow("stopPropagation", "stopPropagation()");
}

constexpr _MAP_OBJMETHOD_INFO PreventDefaultRow()
{
    return NoOpMethodRow("preventDefault", "preventDefault()");
}

}  // namespace lum::inforows
