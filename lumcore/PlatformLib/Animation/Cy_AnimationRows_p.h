// Member rows shared by the animation classes: every property row is a
// design-time property without a default text, and every event row is a
// read-only handler slot of category 6. Beside the script type each row
// carries the design tools' edit type: a text row (script type 1) edits as
// text, a keyword row as an enumeration over its keyword table, an event
// as a handler; a script type from 0x64 on is the edit type itself (a value
// object, an item collection 0x6c, an interpolation 0x6d, a target
// component 0x6e); the rest edit as numbers.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_TypedInvoke.h"

#include <cstdint>

// The design tools' edit types the animation rows use.
inline constexpr int32_t kCyAnimationEditText = 1;
inline constexpr int32_t kCyAnimationEditKeyword = 21;
inline constexpr int32_t kCyAnimationEditEvent = 37;
inline constexpr int32_t kCyAnimationEditValueObject = 100;
inline constexpr int32_t kCyAnimationEditCollection = 108;

// The script type of an event row.
inline constexpr int32_t kCyAnimationEventType = 25;

constexpr int32_t CyAnimationEditType(int32_t valueType)
{
    if (valueType == 1)
        return kCyAnimationEditText;
    if (valueType == kCyAnimationEventType)
        return kCyAnimationEditEvent;
    return valueType >= kCyAnimationEditValueObject ? valueType : 0;
}

template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO CyAnimationPropRow(const char* name, uint32_t flags, int32_t valueType,
                                               const char* helpText, int32_t propertyId = 101, int32_t category = 8)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, propertyId, flags, helpText, "", category);
    row.info.valueType = valueType;
    row.info.typeCode = CyAnimationEditType(valueType);
    row.info.designFlag = 1;
    return row;
}

// A property whose values are the keywords of a table (script type 15).
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO CyAnimationKeywordRow(const char* name, const Cy_EnumInfo& keywords,
                                                  const char* helpText)
{
    _MAP_OBJPROP_INFO row = CyAnimationPropRow<Getter, Setter>(name, 0, 15, helpText);
    row.info.typeCode = kCyAnimationEditKeyword;
    row.info.valueTable = &keywords;
    return row;
}

template <auto Getter>
constexpr _MAP_OBJPROP_INFO CyAnimationEventRow(const char* name, const char* helpText)
{
    return CyAnimationPropRow<Getter, nullptr>(name, CY_PROPFLAG_EVENT, kCyAnimationEventType, helpText, -1, 6);
}
