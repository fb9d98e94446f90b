// The property rows the socket event infos share: each publishes its
// fields as read-write script properties, numbers with the default text
// "0" and texts with none, without descriptions.
#pragma once

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/object/Cy_TypedInvoke.h"

#include <cstdint>

template <auto Member>
constexpr _MAP_OBJPROP_INFO CySocketNumberRow(const char* name)
{
    return CyDescribed(CyMemberPropRow<Member>(name, -1, 0, "", "0"), {.level = 0, .typeCode = 0});
}

template <auto Member>
constexpr _MAP_OBJPROP_INFO CySocketTextRow(const char* name)
{
    return CyDescribed(CyMemberPropRow<Member>(name, -1, 0, "", ""), {.level = 0, .typeCode = 1});
}
