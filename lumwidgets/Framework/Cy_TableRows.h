// Rows that many classes of the library write the same way, for their
// script tables:
//
// - the property rows a component takes from the component base as they
//   are (taborder, tabstop, text, expr, displaytext, enableevent,
//   dropformat, bindgestureset), as one row each;
// - KeywordRow and UnitRow: a property of the class's own whose values are
//   the keywords (or units) of a table; its accessors come with the class's
//   behaviour, so until then the row has none: reads and writes are
//   refused, and the name never turns into a variable of the object;
// - Cy_MapBases: for a class whose property rows merge with another base
//   map than its method rows (a list box's properties are a scrolling
//   container's, its methods a component's).
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <cstdint>
#include <type_traits>

// The base maps of a class whose property rows and method rows merge with
// different bases; it goes where CY_IMPLEMENT_MEMBER_MAPS takes the base.
template <class PropertyBase, class MethodBase>
struct Cy_MapBases {
    static const Cy_ObjectMapPtr& GetPropertyMapList() { return PropertyBase::GetPropertyMapList(); }
    static const Cy_ObjectMapPtr& GetMethodMapList() { return MethodBase::GetMethodMapList(); }
};

namespace cy_table_rows {

// Design-tool groups of the rows below.
enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryStyle = 5,
};
// Style rows carry 8 for the design tools; an enumeration's type code.
constexpr uint32_t kStyleFlag = 0x8;
constexpr int32_t kEnumTypeCode = 21;

// A property row with its design description: the support code, the type
// code and name, and the keyword or unit table.
constexpr _MAP_OBJPROP_INFO Described(_MAP_OBJPROP_INFO row, int32_t support, int32_t typeCode,
                                      const char* typeName, const void* values)
{
    row.info.designFlag = support;
    row.info.typeCode = typeCode;
    row.info.typeName = typeName;
    row.info.valueTable = values;
    return row;
}

// A row over a component accessor pair; Setter null for a read-only row.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO ComponentRow(const char* name, uint32_t flags, const char* help, const char* defaultText,
                                         int32_t category)
{
    if constexpr (std::is_null_pointer_v<decltype(Setter)>)
        return CyPropRow<CyRead<Getter>>(name, -1, flags | CY_PROPFLAG_READONLY, help, defaultText, category);
    else
        return CyPropRow<CyRead<Getter>, CyWrite<Setter>>(name, -1, flags, help, defaultText, category);
}

inline constexpr _MAP_OBJPROP_INFO kTabOrderRow = Described(
    ComponentRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, "TabOrder Property", "-9999",
                                                                           kCategoryState),
    1, 0, "", nullptr);
inline constexpr _MAP_OBJPROP_INFO kTabStopRow = Described(
    ComponentRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, "TabStop Property", "true",
                                                                         kCategoryState),
    1, 2, "", nullptr);
inline constexpr _MAP_OBJPROP_INFO kTextRow = Described(
    ComponentRow<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, "Text Property", "", kCategoryText), 1,
    28, "", nullptr);
inline constexpr _MAP_OBJPROP_INFO kExprRow = Described(
    ComponentRow<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr", 0, "Expr Property", "", kCategoryText), 1,
    1, "Expr", nullptr);
inline constexpr _MAP_OBJPROP_INFO kDisplayTextRow = Described(
    ComponentRow<&Cy_Component::get_displaytext>("displaytext", 0x20, "DisplayText Property", "", kCategoryText), 1,
    28, "", nullptr);
inline constexpr _MAP_OBJPROP_INFO kEnableEventRow = Described(
    ComponentRow<&Cy_Component::get_enableevent, &Cy_Component::set_enableevent>(
        "enableevent", 0, "EnableEvent Property", "true", kCategoryState),
    1, 2, "", nullptr);
inline constexpr _MAP_OBJPROP_INFO kDropFormatRow = Described(
    ComponentRow<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>("dropformat", 0, "DropFormat Property",
                                                                               "", kCategoryState),
    0, kEnumTypeCode, "Enum", &g_Enum_DropFormatType);
inline constexpr _MAP_OBJPROP_INFO kBindGestureSetRow = Described(
    ComponentRow<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>(
        "bindgestureset", 0, "BindGestureSet Property", "", kCategoryState),
    0, 0, "", nullptr);

// A property of the class's own over a keyword table (see the top).
constexpr _MAP_OBJPROP_INFO KeywordRow(const char* name, const void* keywords, const char* defaultText,
                                       const char* help, uint32_t flags = 0, int32_t category = kCategoryState)
{
    return Described(CyPropRow<nullptr, nullptr>(name, -1, flags, help, defaultText, category), 0, kEnumTypeCode,
                     "Enum", keywords);
}

// A property of the class's own measured in the units of a unit table.
constexpr _MAP_OBJPROP_INFO UnitRow(const char* name, const void* units, const char* defaultText, const char* help,
                                    uint32_t flags = 0, int32_t category = kCategoryState)
{
    return Described(CyPropRow<nullptr, nullptr>(name, -1, flags, help, defaultText, category), 0, 0, "Scalar",
                     units);
}

}  // namespace cy_table_rows
