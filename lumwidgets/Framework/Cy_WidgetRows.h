// What the classes' script tables are written with beyond the row builders
// of the object model (CyPropRow, CyMethodRow, CyRead):
//
// - CyMapBases: for a class whose property map and method map merge with
//   different classes (a dialog takes its properties from the container
//   base and its methods from the component), the pair of builders that
//   CY_IMPLEMENT_MEMBER_MAPS reads from its Base argument:
//
//     using Cy_AlertMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
//     CY_IMPLEMENT_MEMBER_MAPS(Cy_Alert, Cy_AlertMapBases, kProperties, kMethods)
//
// - CyCompletedPropRow: a property row as far as the library fills it for
//   now, its handlers (the platform library's getters and setters the class
//   takes unchanged, or none yet) and its keyword or unit table.
//
// A method row whose handler is the class's own and not built yet names
// nullptr: calling it answers the engine's internal-error result
// (0x85000002) while the row already shows its signature to the tools.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

template <class PropertyBase, class MethodBase>
struct CyMapBases {
    static const Cy_ObjectMapPtr& GetPropertyMapList() { return PropertyBase::GetPropertyMapList(); }
    static const Cy_ObjectMapPtr& GetMethodMapList() { return MethodBase::GetMethodMapList(); }
};

// Getter is a CY_PROP_GETTER (CyRead<&C::get_x> for a reader that is not
// const) or nullptr; Setter a setter of the class or its base, or nullptr.
template <auto Getter = nullptr, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyCompletedPropRow(const char* name, const void* values = nullptr)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1);
    row.info.valueTable = values;
    return row;
}
