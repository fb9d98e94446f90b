// The plug-in component's script tables, 32 properties and 36 methods in
// the order the tools list them, and the class maps built from them on
// first use. The maps hold these rows alone: the component publishes none
// of Cy_Component's other members (no style rows, no events of its own).
// Rows whose work is the host core's reach it through the component's
// HostGetter/HostSetter/HostMethod adapters.
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

namespace {

using P = Cy_PluginComponent;

// Every row is shown at design level 1.
constexpr CyRowLook Look(const char* help, int32_t editType, uint32_t flags, int32_t group,
                         const char* defaultText = "", const char* typeName = "")
{
    return {.help = help, .defaultText = defaultText, .flags = flags, .category = group, .support = 1,
            .typeCode = editType, .editor = typeName};
}

// A text of the component's own: edit type 1, group 1.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO TextRow(const char* name, uint32_t flags, const char* help)
{
    return CyImportedPropRow<Getter, Setter>(name, nullptr, Look(help, 1, flags, 1));
}

// A flag of the component's own: edit type 2, group 1, "false".
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO FlagRow(const char* name, uint32_t flags, const char* help)
{
    return CyImportedPropRow<Getter, Setter>(name, nullptr, Look(help, 2, flags, 1, "false"));
}

// An edge of the position: edit type 0, group 3, the position units.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO EdgeRow(const char* name, const char* help)
{
    return CyImportedPropRow<Getter, Setter>(name, &g_Unit_Position2Type, Look(help, 0, 0, 3));
}

const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyImportedPropRow<&Cy_Component::get_parent>("parent", nullptr, Look("Parent Property", 100, 0x20, 19)),
    CyImportedPropRow<&Cy_Component::get_position, &Cy_Component::set_position>(
        "position", &g_Enum_PositionType, Look("Position Property", 21, 0, 3, "absolute")),
    EdgeRow<&Cy_Component::get_left, &Cy_Component::set_left>("left", "Left Property"),
    EdgeRow<&Cy_Component::get_top, &Cy_Component::set_top>("top", "Top Property"),
    EdgeRow<&Cy_Component::get_right, &Cy_Component::set_right>("right", "Right Property"),
    EdgeRow<&Cy_Component::get_bottom, &Cy_Component::set_bottom>("bottom", "Bottom Property"),
    EdgeRow<&Cy_Component::get_width, &Cy_Component::set_width>("width", "Width Property"),
    EdgeRow<&Cy_Component::get_height, &Cy_Component::set_height>("height", "Height Property"),
    CyImportedPropRow<&Cy_Component::get_enableevent, &Cy_Component::set_enableevent>(
        "enableevent", nullptr, Look("EnableEvent Property", 2, 0, 1, "TRUE")),
    CyImportedPropRow<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>(
        "positionstep", &g_Unit_PositionStep, Look("PositionStep Property", 0, 0, 3, "0")),
    CyImportedPropRow<&Cy_Component::get_name, &Cy_Component::set_name>("name", nullptr,
                                                                       Look("Name Property", 1, 0x20, 8)),
    CyImportedPropRow<&Cy_Component::get_enable, &P::set_enable>("enable", nullptr,
                                                               Look("Enable Property", 2, 0, 1, "true")),
    CyImportedPropRow<&Cy_Component::get_visible, &P::set_visible>("visible", nullptr,
                                                                 Look("Visible Property", 2, 0, 1, "true")),
    TextRow<&P::get_archive, &P::set_archive>("archive", 0x100, "archive Property"),
    TextRow<&P::HostGetter<&Cy_AxHost::get_codebase>, &P::HostSetter<&Cy_AxHost::set_codebase>>(
        "codebase", 0x100, "codebase Property"),
    TextRow<&P::get_code, &P::set_code>("code", 0x100, "code Property"),
    CyImportedPropRow<&P::get_classid, &P::set_classid>("classid", nullptr, Look("classid Property", 29, 0x100, 1)),
    FlagRow<&P::get_popupstyle, &P::set_popupstyle>("popupstyle", 0x100, "popupstyle Property"),
    FlagRow<&P::get_adjustalpha, &P::set_adjustalpha>("adjustalpha", 0, "alphaadjust Property"),
    FlagRow<&P::get_windowed, &P::set_windowed>("windowed", 0, "windowed Property"),
    TextRow<&P::get_mimetype, &P::set_mimetype>("mimetype", 0, "mimetype Property"),
    TextRow<&P::get_pluginname, &P::set_pluginname>("pluginname", 0, "pluginname Property"),
    TextRow<&P::get_pluginsrc, &P::set_pluginsrc>("pluginsrc", 0, "pluginsrc Property"),
    TextRow<&P::get_pluginpage, &P::set_pluginpage>("pluginpage", 0, "pluginpage Property"),
    FlagRow<&P::get_usepersistdata, &P::set_usepersistdata>("usepersistdata", 0x100, "usepersistdata Property"),
    CyImportedPropRow<&P::HostGetter<&Cy_AxHost::get_contents>, &P::HostSetter<&Cy_AxHost::set_contents>>(
        "contents", nullptr, Look("contents Property", 121, 0, 2)),
    CyImportedPropRow<&Cy_Component::get_position2, &Cy_Component::set_position2>(
        "position2", nullptr, Look("Position2 Property", 100, 0x480, 3, "-1")),
    CyImportedPropRow<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>(
        "positiontype", &g_Enum_PositionUsingType, Look("PositionType Property", 21, 0x481, 3, "position", "Enum")),
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>(
        "taborder", nullptr, Look("TabOrder Property", 0, 0, 1, "-9999")),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>(
        "tabstop", nullptr, Look("TabStop Property", 2, 0, 1, "true")),
    CyImportedPropRow<&Cy_VisualObject::get_accessibility, &Cy_VisualObject::set_accessibility>(
        "accessibility", nullptr, Look("Accesibility Property", 100, 0x8, 5, "", "Accessibility")),
    CyImportedPropRow<&Cy_Component::get_position1>("position1", nullptr,
                                                   Look("Position Property", 100, 0x4c0, 3, "-1")),
});

static_assert(kPropertyRows.size() == 32);

const auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0),
    CyMethodRow<&P::HostMethod<&Cy_AxHost::method_getProperty>>("getProperty", "getProperty(prop)", 0, 1, 1, 0),
    CyMethodRow<&P::HostMethod<&Cy_AxHost::method_setProperty>>("setProperty", "setProperty(prop, value)", 0, 2, 1,
                                                                0),
    CyMethodRow<&P::HostMethod<&Cy_AxHost::method_callMethod>>("callMethod", "callMethod(method, param)", 0, 2, 1, 0),
    CyMethodRow<&P::method_install>("install", "install()", 0, 0, 1, 0),
    CyMethodRow<&P::HostMethod<&Cy_AxHost::method_isInstalled>>("isInstalled", "isInstalled()", 0, 0, 1, 0),
    CyMethodRow<&P::HostMethod<&Cy_AxHost::method_show>>("show", "show()", 0, 0, 1, 0),
    CyMethodRow<&P::HostMethod<&Cy_AxHost::method_isLoaded>>("isLoaded", "isLoaded()", 0, 0, 1, 0),
    CyMethodRow<&P::method_setParam>("setParam", "setParam()", 0, 0, 1, 0),
    CyMethodRow<&P::method_getParam>("getParam", "getParam()", 0, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0),
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0,
                                                  1, 1, 0),
    CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0,
                                                  1, 1, 0),
    CyMethodRow<&Cy_Component::method_getPixelLeft>("getPixelLeft", "getPixelLeft()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getPixelTop>("getPixelTop", "getPixelTop()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getPixelRight>("getPixelRight", "getPixelRight()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getPixelBottom>("getPixelBottom", "getPixelBottom()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getPixelWidth>("getPixelWidth", "getPixelWidth()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getPixelHeight>("getPixelHeight", "getPixelHeight()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getOffsetLeft>("getOffsetLeft", "getOffsetLeft()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getOffsetTop>("getOffsetTop", "getOffsetTop()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getOffsetRight>("getOffsetRight", "getOffsetRight()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getOffsetBottom>("getOffsetBottom", "getOffsetBottom()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getOffsetWidth>("getOffsetWidth", "getOffsetWidth()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_getOffsetHeight>("getOffsetHeight", "getOffsetHeight()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_setOffsetLeft>("setOffsetLeft", "setOffsetLeft(val)", 1, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_setOffsetTop>("setOffsetTop", "setOffsetTop(val)", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_setOffsetRight>("setOffsetRight", "setOffsetRight(val)", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_setOffsetBottom>("setOffsetBottom", "setOffsetBottom(val)", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_setOffsetWidth>("setOffsetWidth", "setOffsetWidth(val)", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_setOffsetHeight>("setOffsetHeight", "setOffsetHeight(val)", 1, 0, 1, 0),
});

static_assert(kMethodRows.size() == 36);

}  // namespace

const Cy_ObjectMapPtr& Cy_PluginComponent::GetPropertyMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(kPropertyRows), nullptr);
}

const Cy_ObjectMapPtr& Cy_PluginComponent::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kMethodRows), nullptr);
}
