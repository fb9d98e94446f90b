// The rows of a constant class: a class object whose read-only integer
// properties name fixed codes (VirtualKey.escape, DeviceButton.HOME).
// Each row reads one entry of the class's table through the class object's
// GetConstant<Index>, has category 8 and its own name as its help text.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

struct Cy_NamedConstant {
    const char* name;
    int32_t code;
};

namespace cy_constants {

template <class ClassObject, size_t Count, size_t... Index>
constexpr std::array<_MAP_OBJPROP_INFO, Count> Rows(const Cy_NamedConstant (&table)[Count],
                                                    std::index_sequence<Index...>)
{
    return {CyPropRow<&ClassObject::template GetConstant<Index>>(table[Index].name, -1, 0, table[Index].name)...};
}

}  // namespace cy_constants

// The class object's property rows, one per entry of table, in its order.
template <class ClassObject, size_t Count>
constexpr std::array<_MAP_OBJPROP_INFO, Count> CyConstantRows(const Cy_NamedConstant (&table)[Count])
{
    return cy_constants::Rows<ClassObject>(table, std::make_index_sequence<Count>());
}
