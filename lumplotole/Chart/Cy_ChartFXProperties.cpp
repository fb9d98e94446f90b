// The ChartFX component's 45 property rows, in the order the design tools
// list them, and the instance property map built from them on first use.
//
// The rows are the ActiveX component's of the same names, with their
// descriptions, less the focus, tab and parent rows and every event row,
// and with the design words (x32) and flags the chart lists its own
// properties with. As on the ActiveX component, a name outside the table
// goes to the control through the script bridge.
#include "lumplotole/Chart/Cy_ChartFX.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include <array>
#include <span>
#include <tuple>

namespace {

using cy_widget_style_rows::Row;

using Ax = Cy_AxComponent;
using Base = Cy_Component;
using Chart = Cy_ChartFX;

// Design-tool categories of the rows.
enum : int32_t {
    kState = 1,
    kText = 2,
    kPlace = 3,
    kStyle = 5,
    kScript = 8,
    kIdentity = 19,
};

// The flags of the style rows the chart lists in the designer's style
// group, and of those it keeps with the plain style rows.
constexpr uint32_t kStyleListed = 0x18;
constexpr uint32_t kStylePlain = 0x8;

// A style value row: the instance's virtual get_<name>/set_<name>.
#define CY_CHART_STYLE_ROW(name, flags, typeName, editType, x32, help) \
    Row<&Base::get_##name, &Base::set_##name>(#name, flags, editType, typeName, "", kStyle, help, x32)

// The three plug-in texts of the chart's own.
#define CY_CHART_TEXT_ROW(name, member, help)                                                                 \
    Row<&Chart::ChartReadText<&Chart::member>, &Chart::ChartWriteText<&Chart::member>>(name, 0, 1, "", "",   \
                                                                                        kState, help, 0, "")

const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&Base::get_name, &Base::set_name>("name", 0x20, 1, "", "", kScript, "Name Property", 1),
    Row<&Base::get_enable, &Ax::set_enable>("enable", 0, 2, "", "true", kState, "Enable Property", 1),
    Row<&Base::get_visible, &Chart::set_visible>("visible", 0, 2, "", "true", kState, "Visible Property", 1),
    Row<&Base::get_position, &Base::set_position>("position", 0, 21, "", "absolute", kPlace, "Position Property", 1,
                                                  &g_Enum_PositionType),
    Row<&Base::get_left, &Base::set_left>("left", 0, 0, "", "", kPlace, "Left Property", 1, &g_Unit_Position2Type),
    Row<&Base::get_top, &Base::set_top>("top", 0, 0, "", "", kPlace, "Top Property", 1, &g_Unit_Position2Type),
    Row<&Base::get_right, &Base::set_right>("right", 0, 0, "", "", kPlace, "Right Property", 1,
                                            &g_Unit_Position2Type),
    Row<&Base::get_bottom, &Base::set_bottom>("bottom", 0, 0, "", "", kPlace, "Bottom Property", 1,
                                              &g_Unit_Position2Type),
    Row<&Base::get_width, &Base::set_width>("width", 0, 0, "", "", kPlace, "Width Property", 1,
                                            &g_Unit_Position2Type),
    Row<&Base::get_height, &Base::set_height>("height", 0, 0, "", "", kPlace, "Height Property", 1,
                                              &g_Unit_Position2Type),
    Row<&Ax::HostRead<&Cy_AxHost::get_codebase>, &Chart::set_codebase>("codebase", 0x100, 1, "", "", kState,
                                                                       "codebase Property", 0),
    Row<&Ax::HostRead<&Cy_AxHost::get_contents>, &Ax::HostWrite<&Cy_AxHost::set_contents>>(
        "contents", 0, 121, "", "", kText, "contents Property", 0),
    Row<&Ax::HostReadFlag<&Cy_AxHost::m_bUsePersistData>, &Ax::HostWriteFlag<&Cy_AxHost::m_bUsePersistData>>(
        "usepersistdata", 0x100, 2, "", "false", kState, "usepersistdata Property", 0, ""),
    Row<&Ax::get_progid, &Chart::set_progid>("progid", 0x100, 29, "", "", kState, "progid Property", 1, ""),
    Row<&Ax::HostReadFlag<&Cy_AxHost::m_bPopupStyle>, &Ax::HostWriteFlag<&Cy_AxHost::m_bPopupStyle>>(
        "popupstyle", 0x100, 2, "", "false", kState, "popupstyle Property", 0, ""),
    Row<&Ax::get_adjustalpha, &Ax::set_adjustalpha>("adjustalpha", 0, 2, "", "false", kState, "alphaadjust Property",
                                                    0, ""),
    Row<&Ax::HostReadFlag<&Cy_AxHost::m_bWindowed>, &Ax::HostWriteFlag<&Cy_AxHost::m_bWindowed>>(
        "windowed", 0, 2, "", "false", kState, "windowed Property", 0, ""),
    CY_CHART_TEXT_ROW("pluginsrc", m_strChartPluginSrc, "pluginsrc Property"),
    CY_CHART_TEXT_ROW("pluginmimetype", m_strChartPluginMimeType, "pluginmimetype Property"),
    CY_CHART_TEXT_ROW("pluginpage", m_strChartPluginPage, "pluginpage Property"),
    Row<&Base::get_position2, &Base::set_position2>("position2", 0x480, 100, "", "-1", kPlace, "Position2 Property",
                                                    1),
    Row<&Base::get_positiontype, &Base::set_positiontype>("positiontype", 0x481, 21, "Enum", "position", kPlace,
                                                          "PositionType Property", 1, &g_Enum_PositionUsingType),
    Row<&Base::get_positionstep, &Base::set_positionstep>("positionstep", 0, 0, "", "0", kPlace,
                                                          "PositionStep Property", 1, &g_Unit_PositionStep),
    Row<&Base::get_anchor, &Base::set_anchor>("anchor", 0x80, 34, "Anchor", "left top", kPlace, "anchor Property", 1,
                                              &g_Enum_AnchorSubChild),
    Row<&Base::get_style, &Base::set_style>("style", 0, 100, "", "", kIdentity, "Style Property", 0),
    CY_CHART_STYLE_ROW(background, kStyleListed, "Background", 100, 0, "Background Property"),
    CY_CHART_STYLE_ROW(border, kStyleListed, "Border", 100, 0, "Border Property"),
    CY_CHART_STYLE_ROW(color, kStyleListed, "Color", 9, 0, "Color Property"),
    CY_CHART_STYLE_ROW(margin, kStyleListed, "Margin", 100, 0, "Margin Property"),
    CY_CHART_STYLE_ROW(padding, kStyleListed, "Padding", 100, 0, "Padding Property"),
    CY_CHART_STYLE_ROW(bordertype, kStyleListed, "BorderType", 100, 0, "BorderType Property"),
    CY_CHART_STYLE_ROW(align, kStyleListed, "Align", 100, 0, "Align Property"),
    CY_CHART_STYLE_ROW(font, kStyleListed, "Font", 8, 0, "Font Property"),
    Row<&Base::get_cursor, &Base::set_cursor>("cursor", kStyleListed, 21, "Enum", "auto", kStyle, "Cursor Property", 1,
                                              &g_Enum_CursorType),
    Row<&Base::get_opacity, &Base::set_opacity>("opacity", kStylePlain, 0, "Scalar", "100", kStyle,
                                                "Opacity Property", 2, &g_Unit_Opacity),
    CY_CHART_STYLE_ROW(shadow, kStylePlain, "Shadow", 100, 2, "Shadow Property"),
    CY_CHART_STYLE_ROW(blur, kStylePlain, "Blur", 100, 0, "Blur Property"),
    CY_CHART_STYLE_ROW(glow, kStylePlain, "Glow", 100, 0, "Glow Property"),
    CY_CHART_STYLE_ROW(gradation, kStylePlain, "Gradations", 100, 0, "Gradation Property"),
    CY_CHART_STYLE_ROW(transformation, kStylePlain, "Transformation", 100, 0, "Transformation Property"),
    CY_CHART_STYLE_ROW(showeffect, kStylePlain, "EffectTrigger", 111, 0, "showEffect Property"),
    CY_CHART_STYLE_ROW(hideeffect, kStylePlain, "EffectTrigger", 111, 0, "hideEffect Property"),
    CY_CHART_STYLE_ROW(moveeffect, kStylePlain, "EffectTrigger", 111, 0, "moveEffect Property"),
    CY_CHART_STYLE_ROW(mouseentereffect, kStylePlain, "EffectTrigger", 111, 0, "mouseEnterEffect Property"),
    CY_CHART_STYLE_ROW(mouseleaveeffect, kStylePlain, "EffectTrigger", 111, 0, "mouseLeaveEffect Property"),
});
static_assert(std::tuple_size_v<decltype(kPropertyRows)> == 45);

}  // namespace

// Built once, on first use, under the slot's own lock.
const Cy_ObjectMapPtr& Cy_ChartFX::GetChartPropertyMap()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(kPropertyRows), nullptr);
}
