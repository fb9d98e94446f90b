// The ActiveX component's 51 property rows, in the order the design tools
// list them, and the class property map built from them on first use.
//
// The map holds these rows only: it is not merged with the component's
// base rows. A name outside the table is therefore no member of the
// component, and the script bridge hands it to the control (before the
// control exists, to the argument list): a control's own "text" or
// "value" reaches the control, not the component. The base's rows the
// component keeps are those listed here, with the accessors of
// Cy_Component. A later row of a name replaces an earlier one.
//
// Rows over the host core's members reach them through the component
// class's adapters (HostRead, HostWrite, HostReadFlag and the others in
// Cy_AxComponent.h), so every handler is a member of a Cy_Object class.
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolehost/Host/Cy_AxComponentRows.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "platform/sync/CriticalSection.h"

#include <array>
#include <atomic>

namespace {

using cy_widget_style_rows::EventRow;
using cy_widget_style_rows::Row;

using Ax = Cy_AxComponent;
using Base = Cy_Component;

using namespace cy_ax_rows;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_AxComponent> {
    static const std::array<_MAP_OBJPROP_INFO, 51> properties;
};

const std::array<_MAP_OBJPROP_INFO, 51> Cy_ScriptTable<Cy_AxComponent>::properties = Join(
    std::array<_MAP_OBJPROP_INFO, 4> {
        Row<&Base::get_name, &Base::set_name>("name", 0x20, 1, "", "", kScript, "Name Property", 1),
        Row<&Base::get_enable, &Ax::set_enable>("enable", 0, 2, "", "true", kState, "Enable Property", 0),
        Row<&Base::get_visible, &Ax::set_visible>("visible", 0, 2, "", "true", kState, "Visible Property", 1),
        Row<&Base::get_position, &Base::set_position>("position", 0, 21, "", "absolute", kPlace, "Position Property", 1,
                                                      &g_Enum_PositionType),
    },
    EdgeRows(),
    std::array<_MAP_OBJPROP_INFO, 41> {
        Row<&Base::get_position1>("position1", 0x4c0, 100, "", "-1", kPlace, "Position Property", 1),
        Row<&Ax::HostRead<&Cy_AxHost::get_codebase>, &Ax::HostWrite<&Cy_AxHost::set_codebase>>(
            "codebase", 0x100, 1, "", "", kState, "codebase Property", 1),
        Row<&Ax::HostRead<&Cy_AxHost::get_contents>, &Ax::HostWrite<&Cy_AxHost::set_contents>>(
            "contents", 0, 121, "", "", kText, "contents Property", 1),
        Row<&Ax::HostReadFlag<&Cy_AxHost::m_bUsePersistData>, &Ax::HostWriteFlag<&Cy_AxHost::m_bUsePersistData>>(
            "usepersistdata", 0x100, 2, "", "false", kState, "usepersistdata Property", 0, ""),
        Row<&Ax::get_progid, &Ax::set_progid>("progid", 0x100, 29, "", "", kState, "progid Property", 1, ""),
        Row<&Ax::HostReadFlag<&Cy_AxHost::m_bPopupStyle>, &Ax::HostWriteFlag<&Cy_AxHost::m_bPopupStyle>>(
            "popupstyle", 0x100, 2, "", "false", kState, "popupstyle Property", 0, ""),
        Row<&Ax::get_adjustalpha, &Ax::set_adjustalpha>("adjustalpha", 0, 2, "", "false", kState, "alphaadjust Property",
                                                        0, ""),
        Row<&Ax::HostReadFlag<&Cy_AxHost::m_bWindowed>, &Ax::HostWriteFlag<&Cy_AxHost::m_bWindowed>>(
            "windowed", 0, 2, "", "false", kState, "windowed Property", 1, ""),
        Row<&Ax::HostReadText<&Cy_AxHost::m_strPluginSrc>, &Ax::HostWriteText<&Cy_AxHost::m_strPluginSrc>>(
            "pluginsrc", 0, 1, "", "", kState, "pluginsrc Property", 1, ""),
        Row<&Ax::HostReadText<&Cy_AxHost::m_strPluginMimeType>, &Ax::HostWriteText<&Cy_AxHost::m_strPluginMimeType>>(
            "pluginmimetype", 0, 1, "", "", kState, "pluginmimetype Property", 1, ""),
        Row<&Ax::HostReadText<&Cy_AxHost::m_strPluginPage>, &Ax::HostWriteText<&Cy_AxHost::m_strPluginPage>>(
            "pluginpage", 0, 1, "", "", kState, "pluginpage Property", 1, ""),
        Row<&Base::get_position2, &Base::set_position2>("position2", 0x480, 100, "", "-1", kPlace, "Position2 Property",
                                                        1),
        Row<&Base::get_positiontype, &Base::set_positiontype>("positiontype", 0x481, 21, "Enum", "position", kPlace,
                                                              "PositionType Property", 1, &g_Enum_PositionUsingType),
        Row<&Base::get_parent>("parent", 0x20, 100, "", "", kIdentity, "Parent Property", 1),
        Row<&Base::get_anchor, &Base::set_anchor>("anchor", 0x2080, 34, "Anchor", "left top", kPlace, "anchor Property",
                                                  1, &g_Enum_AnchorSubChild),
        Row<&Base::get_positionstep, &Base::set_positionstep>("positionstep", 0, 0, "", "0", kPlace,
                                                              "PositionStep Property", 1, &g_Unit_PositionStep),
        Row<&Base::get_style, &Base::set_style>("style", 0, 100, "", "", kIdentity, "Style Property", 0),
        CY_AX_STYLE_ROW(align, kStylePlain, "Align", 100, 0, "Align Property"),
        CY_AX_STYLE_ROW(background, kStylePlain, "Background", 100, 0, "Background Property"),
        CY_AX_STYLE_ROW(blur, kStylePlain, "Blur", 100, 0, "Blur Property"),
        CY_AX_STYLE_ROW(border, kStylePlain, "Border", 100, 1, "Border Property"),
        CY_AX_STYLE_ROW(bordertype, kStylePlain, "BorderType", 100, 1, "BorderType Property"),
        CY_AX_STYLE_ROW(color, kStylePlain, "Color", 9, 0, "Color Property"),
        Row<&Base::get_cursor, &Base::set_cursor>("cursor", kStyleHidden, 21, "Enum", "auto", kStyle, "Cursor Property", 2,
                                                  &g_Enum_CursorType),
        CY_AX_STYLE_ROW(glow, kStylePlain, "Glow", 100, 0, "Glow Property"),
        CY_AX_STYLE_ROW(gradation, kStylePlain, "Gradations", 100, 0, "Gradation Property"),
        CY_AX_STYLE_ROW(font, kStylePlain, "Font", 8, 0, "Font Property"),
        CY_AX_STYLE_ROW(hideeffect, kStyleHidden, "EffectTrigger", 111, 0, "hideEffect Property"),
        CY_AX_STYLE_ROW(margin, kStylePlain, "Margin", 100, 0, "Margin Property"),
        CY_AX_STYLE_ROW(moveeffect, kStyleHidden, "EffectTrigger", 111, 0, "moveEffect Property"),
        CY_AX_STYLE_ROW(mouseentereffect, kStyleHidden, "EffectTrigger", 111, 0, "mouseEnterEffect Property"),
        CY_AX_STYLE_ROW(mouseleaveeffect, kStyleHidden, "EffectTrigger", 111, 0, "mouseLeaveEffect Property"),
        Row<&Base::get_opacity, &Base::set_opacity>("opacity", kStylePlain, 0, "Scalar", "100", kStyle,
                                                    "Opacity Property", 2, &g_Unit_Opacity),
        CY_AX_STYLE_ROW(padding, kStylePlain, "Padding", 100, 0, "Padding Property"),
        CY_AX_STYLE_ROW(shadow, kStylePlain, "Shadow", 100, 2, "Shadow Property"),
        CY_AX_STYLE_ROW(showeffect, kStyleHidden, "EffectTrigger", 111, 0, "showEffect Property"),
        CY_AX_STYLE_ROW(transformation, kStyleHidden, "Transformation", 100, 0, "Transformation Property"),
        Row<&Base::get_taborder, &Base::set_taborder>("taborder", 0, 0, "", "-9999", kState, "TabOrder Property", 1),
        Row<&Base::get_tabstop, &Base::set_tabstop>("tabstop", 0, 2, "", "true", kState, "TabStop Property", 1),
        EventRow<&Base::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 1),
        EventRow<&Base::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 1),
    });

// The class map: the rows above under their names, in table order, a
// later row of a name replacing an earlier one's. Built once, under its
// own lock.
const Cy_ObjectMapPtr& Cy_AxComponent::GetPropertyMapList()
{
    static plat::CriticalSection section;
    static Cy_ObjectMapPtr map;
    static std::atomic<bool> built{false};
    if (built.load(std::memory_order_acquire))
        return map;
    plat::CriticalSectionLock hold(section);
    if (!map) {
        Cy_ObjectMapPtr made(new Cy_ObjectMapObject);
        if (!made)
            return map;
        for (const _MAP_OBJPROP_INFO& row : Cy_ScriptTable<Cy_AxComponent>::properties) {
            const int index = made->AddRow(&row.item);
            if (index == -1) {
                if (auto** slot = made->Lookup(row.item.name))
                    *slot = &row.item;
            } else if (index < 0) {
                return map;
            }
        }
        made->MarkFinal();
        map = made;
        built.store(true, std::memory_order_release);
    }
    return map;
}
