// How the components write their styled property rows: every row has the call
// form 1; the support code, type code, editor and keyword or unit table go
// where the design tools read them. A getter that is not a row getter
// already (a native of the class or of the component) is read through
// CyRead, unchanged.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"

#include <cstdint>
#include <type_traits>

namespace cy_widget_style_rows {

enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryStyle = 5,
    kCategoryEvent = 6,
    kCategoryBehaviour = 8,
};
constexpr uint32_t kStyleRow = 0x8;
constexpr int32_t kEventType = 37;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                const char* defaultText, int32_t category, const char* help, int32_t support,
                                CyRowValueTable values = nullptr)
{
    _MAP_OBJPROP_INFO row{};
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Getter)>, CY_PROP_GETTER>)
        row = CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, category);
    else
        row = CyPropRow<CyRead<Getter>, Setter>(name, -1, flags, help, defaultText, category);
    row.info.designFlag = support;
    row.info.typeCode = typeCode;
    row.info.typeName = typeName;
    row.info.valueTable = values.For(typeName);
    return row;
}

// The rows of a class whose native getters answer through its own
// ScriptGet (as the class's script getters do) rather than through CyRead:
// a getter that is a row getter already goes into the row as it is.
template <class Owner>
struct OwnerRows {
    template <auto Getter, auto Setter = nullptr>
    static constexpr _MAP_OBJPROP_INFO Row(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                           const char* defaultText, int32_t category, const char* help,
                                           int32_t support, CyRowValueTable values = nullptr, int32_t propertyId = -1)
    {
        _MAP_OBJPROP_INFO row{};
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(Getter)>, CY_PROP_GETTER>)
            row = CyPropRow<Getter, Setter>(name, propertyId, flags, help, defaultText, category);
        else
            row = CyPropRow<&Owner::template ScriptGet<Getter>, Setter>(name, propertyId, flags, help, defaultText,
                                                                        category);
        row.info.designFlag = support;
        row.info.typeCode = typeCode;
        row.info.typeName = typeName;
        row.info.valueTable = values.For(typeName);
        return row;
    }
};

// A style property: flagged as one and listed with the styles.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO StylePropertyRow(const char* name, int32_t typeCode, const char* typeName,
                                             const char* defaultText, const char* help, int32_t support,
                                             CyRowValueTable values = nullptr)
{
    return Row<Getter, Setter>(name, kStyleRow, typeCode, typeName, defaultText, kCategoryStyle, help, support,
                               values);
}

// An event property: its event object made and named on first read. A
// row may carry flags beside the event flag (a drag row's, a hidden
// row's) and the type of its event info for the design tools.
template <auto Slot, CyName Name>
constexpr _MAP_OBJPROP_INFO EventRow(const char* signature, int32_t support = 1, uint32_t flags = 0,
                                     const char* infoType = "")
{
    return Row<CyReadEvent<Slot, Name>>(Name.text, CY_PROPFLAG_EVENT | flags, kEventType, infoType, "", kCategoryEvent,
                                        signature, support);
}

}  // namespace cy_widget_style_rows

// The row a builder (Row, StylePropertyRow, CyImportedPropRow or a class's
// own) makes of the property `name` whose accessors are Class's get_<name>
// and set_<name> (CY_GETTER_ROW: a getter only), with the row's other
// fields after the name. The one place a table pastes accessor names, so
// that no class keeps a row macro of its own.
#define CY_ACCESSOR_ROW(Builder, Class, name, ...) \
    Builder<&Class::get_##name, &Class::set_##name>(#name __VA_OPT__(, ) __VA_ARGS__)
#define CY_GETTER_ROW(Builder, Class, name, ...) Builder<&Class::get_##name>(#name __VA_OPT__(, ) __VA_ARGS__)
