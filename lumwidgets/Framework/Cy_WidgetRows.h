// The row builders every class of the library writes its script tables
// with. Many classes publish behaviour that comes later; what their rows
// name now is the vocabulary (names, signature texts, extras, support
// codes, flags), the keyword and unit tables, and the handlers the platform
// and base libraries already have.
//
// 1. A row whose handler is the class's own stays without one until the
//    class's behaviour lands: calling it answers 0x85000002; reading or
//    writing it answers as a property without that accessor (reads are
//    refused, writes find no member, and the name never turns into a
//    variable of the object).
// 2. An imported getter that is not declared const is reached through
//    CyRead, which reads through it unchanged (Cy_ScriptRows.h); a const
//    one, and every setter, goes into the row as it is, the platform
//    library's own address.
// 3. A class may merge its property table and its method table with two
//    different bases (a list box's properties are a scrolling container's,
//    its methods a component's): CyMapBases names both where
//    CY_IMPLEMENT_MEMBER_MAPS takes the base.
// 4. What the design tools read of a property row beyond its name and
//    handlers (help and default texts, flags, group, support level, type
//    code and editor) is a CyRowLook; a row without one shows none.
// 5. The styled rows, event rows and the two macros that paste a
//    property's accessor names (CY_ACCESSOR_ROW, CY_GETTER_ROW) are the
//    base of this kit, Common/Cy_WidgetStyleRows.h, which the grid's and
//    the chart's tables use as well; the status and pseudo-class rows come
//    from lumcore (Cy_StateRows.h). No class defines a row macro of its own.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include <cstdint>
#include <type_traits>

// The base maps of a class whose property rows and method rows merge with
// different bases.
template <class PropertyBase, class MethodBase>
struct CyMapBases {
    static const Cy_ObjectMapPtr& GetPropertyMapList() { return PropertyBase::GetPropertyMapList(); }
    static const Cy_ObjectMapPtr& GetMethodMapList() { return MethodBase::GetMethodMapList(); }
};

// What the design tools read of a property row (see the top).
struct CyRowLook {
    const char* help = "";
    const char* defaultText = "";
    uint32_t flags = 0;
    int32_t category = 8;
    int32_t support = 0;
    int32_t typeCode = 0;
    const char* editor = "";
};

namespace cy_widget_rows {

// Design-tool groups and the style rows' flag.
enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryStyle = 5,
};
constexpr uint32_t kStyleFlag = 0x8;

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
constexpr _MAP_OBJPROP_INFO CyImportedPropRow(const char* name, CyRowValueTable values = nullptr,
                                              const CyRowLook& look = {})
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = 1;
    row.info.getter.byValue = cy_widget_rows::GetterOf<Getter>();
    row.info.setter.byValue = cy_widget_rows::SetterOf<Setter>();
    row.info.propertyId = -1;
    row.info.designFlag = look.support;
    row.info.flags = look.flags;
    row.info.typeName = look.editor;
    row.info.typeCode = look.typeCode;
    row.info.valueTable = values.For(look.editor);
    row.info.defaultText = look.defaultText;
    row.info.helpText = look.help;
    row.info.category = look.category;
    return row;
}

// A frame's property row: as imported, and without a keyword or unit
// table of its own shown and typed as text, since a frame's properties
// (its texts, ids, urls and lists) are no numbers to the design tools.
template <auto Getter = nullptr, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyFramePropRow(const char* name, CyRowValueTable values = nullptr)
{
    return CyImportedPropRow<Getter, Setter>(name, values,
                                             values.For(nullptr) == nullptr ? CyRowLook{.typeCode = 1} : CyRowLook{});
}
template <auto Getter = nullptr, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyFramePropRow(const char* name, CyRowValueTable values, const CyRowLook& look)
{
    return CyImportedPropRow<Getter, Setter>(name, values, look);
}

// A property of the class's own over a keyword or unit table; its
// accessors come with the class's behaviour.
constexpr _MAP_OBJPROP_INFO CyOwnPropRow(const char* name, CyRowValueTable values, const CyRowLook& look = {})
{
    return CyImportedPropRow(name, values, look);
}

// How the tools show a property over keywords (an enumeration, type code
// 21) and over units (a scalar); a style property is listed with the
// styles.
constexpr CyRowLook CyKeywordLook(const char* help, const char* defaultText = "")
{
    return {.help = help, .defaultText = defaultText, .category = cy_widget_rows::kCategoryState, .typeCode = 21,
            .editor = "Enum"};
}
constexpr CyRowLook CyUnitLook(const char* help, const char* defaultText = "")
{
    return {.help = help, .defaultText = defaultText, .category = cy_widget_rows::kCategoryState, .editor = "Scalar"};
}
// A property the design tools list and the generator writes, with no
// further look of its own.
// It is shown and typed as text: the frames' rows that use it hold a
// boolean or a list such as "352,*", not a number.
inline constexpr CyRowLook CyDesignedLook{.support = 1, .typeCode = 1};
constexpr CyRowLook CyStyleLook(CyRowLook look)
{
    look.flags |= cy_widget_rows::kStyleFlag;
    look.category = cy_widget_rows::kCategoryStyle;
    return look;
}

// A method row whose handler is the class's own and comes with its
// behaviour; the call form is 1 already.
constexpr _MAP_OBJMETHOD_INFO CyOwnMethodRow(const char* name, const char* signature, int32_t extra1,
                                             int32_t extra2, int32_t support, uint32_t flags)
{
    return CyMethodRow<static_cast<CY_METHOD_HANDLER>(nullptr)>(name, signature, extra1, extra2, support, flags);
}

// A constant a class object publishes (a mode, an option bit): read-only,
// type code 0, its name as its description.
template <int32_t Value>
int32_t CyReadConstant(const Cy_Object&, Cy_Variant& out)
{
    out.Set(Value);
    return 0;
}

template <int32_t Value>
constexpr _MAP_OBJPROP_INFO CyConstantRow(const char* name)
{
    return CyReadOnly(CyPropRow<&Cy_Object::GetThrough<&CyReadConstant<Value>>>(name, 0, 0, name, "", 8));
}

// The component's properties that many classes take as they are, shown as
// the component shows them.
namespace cy_widget_rows {

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO ComponentRow(const char* name, CyRowLook look, CyRowValueTable values = nullptr)
{
    if constexpr (std::is_null_pointer_v<decltype(Setter)>)
        look.flags |= CY_PROPFLAG_READONLY;
    return CyImportedPropRow<Getter, Setter>(name, values, look);
}

inline constexpr _MAP_OBJPROP_INFO kTabOrderRow =
    ComponentRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>(
        "taborder", {.help = "TabOrder Property", .defaultText = "-9999", .category = kCategoryState, .support = 1});
inline constexpr _MAP_OBJPROP_INFO kTabStopRow = ComponentRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>(
    "tabstop",
    {.help = "TabStop Property", .defaultText = "true", .category = kCategoryState, .support = 1, .typeCode = 2});
inline constexpr _MAP_OBJPROP_INFO kTextRow = ComponentRow<&Cy_Component::get_text, &Cy_Component::set_text>(
    "text", {.help = "Text Property", .category = kCategoryText, .support = 1, .typeCode = 28});
inline constexpr _MAP_OBJPROP_INFO kExprRow = ComponentRow<&Cy_Component::get_expr, &Cy_Component::set_expr>(
    "expr", {.help = "Expr Property", .category = kCategoryText, .support = 1, .typeCode = 1, .editor = "Expr"});
inline constexpr _MAP_OBJPROP_INFO kDisplayTextRow = ComponentRow<&Cy_Component::get_displaytext>(
    "displaytext",
    {.help = "DisplayText Property", .flags = 0x20, .category = kCategoryText, .support = 1, .typeCode = 28});
inline constexpr _MAP_OBJPROP_INFO kEnableEventRow =
    ComponentRow<&Cy_Component::get_enableevent, &Cy_Component::set_enableevent>(
        "enableevent",
        {.help = "EnableEvent Property", .defaultText = "true", .category = kCategoryState, .support = 1,
         .typeCode = 2});
inline constexpr _MAP_OBJPROP_INFO kDropFormatRow =
    ComponentRow<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>(
        "dropformat", {.help = "DropFormat Property", .category = kCategoryState, .typeCode = 21, .editor = "Enum"},
        &g_Enum_DropFormatType);
inline constexpr _MAP_OBJPROP_INFO kBindGestureSetRow =
    ComponentRow<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>(
        "bindgestureset", {.help = "BindGestureSet Property", .category = kCategoryState});

}  // namespace cy_widget_rows
