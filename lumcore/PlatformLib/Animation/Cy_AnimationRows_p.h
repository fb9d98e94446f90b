// Member rows shared by the animation classes: every property row is a
// design-time property without a default text, and every event row is a
// read-only handler slot of category 6.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_TypedInvoke.h"

#include <cstdint>

template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO CyAnimationPropRow(const char* name, uint32_t flags, int32_t valueType,
                                               const char* helpText, int32_t propertyId = 101, int32_t category = 8)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, propertyId, flags, helpText, "", category);
    row.info.valueType = valueType;
    row.info.designFlag = 1;
    return row;
}

template <auto Getter>
constexpr _MAP_OBJPROP_INFO CyAnimationEventRow(const char* name, const char* helpText)
{
    return CyAnimationPropRow<Getter, nullptr>(name, CY_PROPFLAG_EVENT, 25, helpText, -1, 6);
}
