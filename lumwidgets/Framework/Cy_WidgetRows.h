// Row builders for the member tables of the library's classes whose
// behaviour comes later: what the rows name now is the vocabulary (names,
// signature texts, extras, support codes, flags), the keyword and unit
// tables, and the handlers the platform and base libraries already have.
//
// 1. A row whose handler is the class's own stays without one until the
//    class's behaviour lands; calling it answers 0x85000002, reading or
//    writing it answers as a property without that accessor.
// 2. An imported getter that is not declared const is reached through
//    CyRead, which reads through it unchanged (Cy_ScriptRows.h); a const
//    one, and every setter, goes into the row as it is.
// 3. A class may merge its property table and its method table with two
//    different bases (a tab page's methods stand over the Div's, a dialog's
//    methods over the component's while its properties extend its parent
//    dialog's): CY_IMPLEMENT_MEMBER_MAPS_ON names both.
// 4. CyMapBases names two bases where CY_IMPLEMENT_MEMBER_MAPS takes one,
//    and CyCompletedPropRow is a property row with its handlers as they
//    are and its keyword or unit table.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <type_traits>

namespace cy_widget_rows {

template <auto Getter>
constexpr CY_PROP_GETTER GetterOf()
{
    using G = std::remove_cv_t<decltype(Getter)>;
    if constexpr (std::is_same_v<G, std::nullptr_t>)
        return nullptr;
    else if constexpr (requires { static_cast<CY_PROP_GETTER>(Getter); })
        return static_cast<CY_PROP_GETTER>(Getter);
    else
        return CyRead<Getter>;
}

template <auto Setter>
constexpr CY_PROP_SETTER SetterOf()
{
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Setter)>, std::nullptr_t>)
        return nullptr;
    else
        return static_cast<CY_PROP_SETTER>(Setter);
}

}  // namespace cy_widget_rows

// A property row completed with what the platform or base library gives:
// its getter and setter (either may be nullptr, the row's own that comes
// later) and its keyword or unit table (or null).
template <auto Getter = nullptr, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyImportedPropRow(const char* name, const void* valueTable = nullptr)
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = 1;
    row.info.getter.byValue = cy_widget_rows::GetterOf<Getter>();
    row.info.setter.byValue = cy_widget_rows::SetterOf<Setter>();
    row.info.propertyId = -1;
    row.info.typeName = "";
    row.info.valueTable = valueTable;
    row.info.defaultText = "";
    row.info.helpText = "";
    row.info.category = 8;
    return row;
}

// A method row whose handler is the class's own and comes with its
// behaviour; the call form is 1 already.
constexpr _MAP_OBJMETHOD_INFO CyOwnMethodRow(const char* name, const char* signature, int32_t extra1,
                                             int32_t extra2, int32_t support, uint32_t flags)
{
    return CyMethodRow<static_cast<CY_METHOD_HANDLER>(nullptr)>(name, signature, extra1, extra2, support, flags);
}

// The maps of Class from its tables, the property rows merged with
// PropBase's map and the method rows with MethodBase's.
#define CY_IMPLEMENT_MEMBER_MAPS_ON(Class, PropBase, MethodBase, propRows, methodRows)                    \
    const Cy_ObjectMapPtr& Class::GetPropertyMapList()                                                   \
    {                                                                                                    \
        static Cy_MemberMapSlot slot;                                                                    \
        return slot.Build(std::span<const _MAP_OBJPROP_INFO>(propRows), &PropBase::GetPropertyMapList);  \
    }                                                                                                    \
    const Cy_ObjectMapPtr& Class::GetMethodMapList()                                                     \
    {                                                                                                    \
        static Cy_MemberMapSlot slot;                                                                    \
        return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(methodRows), &MethodBase::GetMethodMapList); \
    }                                                                                                    \
    int Class::GetObjPropMapCount() const { return CyObjMapCount(GetPropertyMapList()); }               \
    const Cy_ObjectMapPtr& Class::GetObjPropertyMap() const { return GetPropertyMapList(); }             \
    _MAP_OBJPROP_INFO* Class::GetObjPropInfo(int index) const                                           \
    {                                                                                                    \
        return CyObjMapPropAt(GetPropertyMapList(), index);                                              \
    }                                                                                                    \
    _MAP_OBJPROP_INFO* Class::FindObjPropInfo(const char* name) const                                   \
    {                                                                                                    \
        return CyObjMapFindProp(GetPropertyMapList(), name);                                             \
    }                                                                                                    \
    int Class::GetObjMethodMapCount() const { return CyObjMapCount(GetMethodMapList()); }               \
    const Cy_ObjectMapPtr& Class::GetObjMethodMap() const { return GetMethodMapList(); }                 \
    _MAP_OBJMETHOD_INFO* Class::GetObjMethodInfo(int index) const                                       \
    {                                                                                                    \
        return CyObjMapMethodAt(GetMethodMapList(), index);                                              \
    }                                                                                                    \
    _MAP_OBJMETHOD_INFO* Class::FindObjMethodInfo(const char* name) const                               \
    {                                                                                                    \
        return CyObjMapFindMethod(GetMethodMapList(), name);                                             \
    }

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
