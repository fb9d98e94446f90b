// The rows every wrapped component's tables share, built over the ActiveX
// component's kit (lumolehost/Host/Cy_AxComponentRows.h, whose Join and
// edge rows they use): the place rows, the style rows, the focus events,
// the z-order, event-handler and pixel/offset method families. A table
// joins its own rows and these blocks (Join) in the
// order the design tools list them, so it names only what is its own and
// the cells that differ between the controls (the small word of a family).
#pragma once

#include "lumolehost/Host/Cy_AxComponentRows.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace cy_ax_wrapped_rows {

// "left" to "positionstep": where the component stands, the same in each.
constexpr std::array<_MAP_OBJPROP_INFO, 9> PlaceRows()
{
    using cy_widget_style_rows::Row;
    using Base = Cy_Component;
    using cy_ax_rows::kPlace;
    return cy_ax_rows::Join(cy_ax_rows::EdgeRows(), std::array<_MAP_OBJPROP_INFO, 3> {
        Row<&Base::get_position2, &Base::set_position2>("position2", 0x480, 100, "", "-1", kPlace,
                                                        "Position2 Property", 1),
        Row<&Base::get_positiontype, &Base::set_positiontype>("positiontype", 0x481, 21, "Enum", "position", kPlace,
                                                              "PositionType Property", 1, &g_Enum_PositionUsingType),
        Row<&Base::get_positionstep, &Base::set_positionstep>("positionstep", 0x0, 0, "", "0", kPlace,
                                                              "PositionStep Property", 1, &g_Unit_PositionStep),
    });
}

// The small words of the style rows that are not 0 in every control, and
// where "hideeffect" stands (the Flash player lists it after "font", the
// others after "gradation").
struct StyleWords {
    int32_t border = 0;
    int32_t borderType = 0;
    int32_t cursor = 0;
    int32_t opacity = 0;
    int32_t padding = 0;
    int32_t shadow = 0;
    bool hideEffectAfterFont = false;
};

// "align" to "transformation", the style values in the style category.
constexpr std::array<_MAP_OBJPROP_INFO, 20> StyleRows(StyleWords words)
{
    using cy_widget_style_rows::Row;
    using cy_ax_rows::kStyle;
    using cy_ax_rows::kStyleHidden;
    using cy_ax_rows::kStylePlain;
    using Base = Cy_Component;
    std::array<_MAP_OBJPROP_INFO, 20> rows = {
        CY_AX_STYLE_ROW(align, kStylePlain, "Align", 100, 0, "Align Property"),
        CY_AX_STYLE_ROW(background, kStylePlain, "Background", 100, 0, "Background Property"),
        CY_AX_STYLE_ROW(blur, kStyleHidden, "Blur", 100, 0, "Blur Property"),
        CY_AX_STYLE_ROW(border, kStylePlain, "Border", 100, words.border, "Border Property"),
        CY_AX_STYLE_ROW(bordertype, kStylePlain, "BorderType", 100, words.borderType, "BorderType Property"),
        CY_AX_STYLE_ROW(color, kStylePlain, "Color", 9, 0, "Color Property"),
        Row<&Base::get_cursor, &Base::set_cursor>("cursor", kStyleHidden, 21, "Enum", "auto", kStyle,
                                                  "Cursor Property", words.cursor, &g_Enum_CursorType),
        CY_AX_STYLE_ROW(font, kStylePlain, "Font", 8, 0, "Font Property"),
        CY_AX_STYLE_ROW(glow, kStylePlain, "Glow", 100, 0, "Glow Property"),
        CY_AX_STYLE_ROW(gradation, kStylePlain, "Gradations", 100, 0, "Gradation Property"),
        CY_AX_STYLE_ROW(hideeffect, kStyleHidden, "EffectTrigger", 111, 0, "hideEffect Property"),
        CY_AX_STYLE_ROW(margin, kStylePlain, "Margin", 100, 0, "Margin Property"),
        CY_AX_STYLE_ROW(moveeffect, kStyleHidden, "EffectTrigger", 111, 0, "moveEffect Property"),
        CY_AX_STYLE_ROW(mouseentereffect, kStyleHidden, "EffectTrigger", 111, 0, "mouseEnterEffect Property"),
        CY_AX_STYLE_ROW(mouseleaveeffect, kStyleHidden, "EffectTrigger", 111, 0, "mouseLeaveEffect Property"),
        Row<&Base::get_opacity, &Base::set_opacity>("opacity", kStylePlain, 0, "Scalar", "100", kStyle,
                                                    "Opacity Property", words.opacity, &g_Unit_Opacity),
        CY_AX_STYLE_ROW(padding, kStylePlain, "Padding", 100, words.padding, "Padding Property"),
        CY_AX_STYLE_ROW(shadow, kStylePlain, "Shadow", 100, words.shadow, "Shadow Property"),
        CY_AX_STYLE_ROW(showeffect, kStyleHidden, "EffectTrigger", 111, 0, "showEffect Property"),
        CY_AX_STYLE_ROW(transformation, kStyleHidden, "Transformation", 100, 0, "Transformation Property"),
    };
    // "font" is row 7, "hideeffect" row 10.
    if (words.hideEffectAfterFont)
        std::rotate(rows.begin() + 8, rows.begin() + 10, rows.begin() + 11);
    return rows;
}

// The focus events, after the style rows.
constexpr std::array<_MAP_OBJPROP_INFO, 2> FocusEventRows()
{
    using cy_widget_style_rows::EventRow;
    using Base = Cy_Component;
    return {
        EventRow<&Base::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 1),
        EventRow<&Base::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 1),
    };
}

// "sendToNext" to "moveToPrev"; the small word c is the control's.
constexpr std::array<_MAP_OBJMETHOD_INFO, 6> ZOrderRows(int32_t c)
{
    using Base = Cy_Component;
    return {
        CyMethodRow<&Base::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, c, 0x0),
        CyMethodRow<&Base::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, c, 0x0),
        CyMethodRow<&Base::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, c, 0x0),
        // The help text is the one the design tools have always shown.
        CyMethodRow<&Base::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, c, 0x0),
        CyMethodRow<&Base::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, c,
                                              0x0),
        CyMethodRow<&Base::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, c,
                                              0x0),
    };
}

// "addEventHandler" to "findEventHandlerLookup", the same in each.
constexpr std::array<_MAP_OBJMETHOD_INFO, 9> EventHandlerRows()
{
    using Base = Cy_Component;
    return {
        CyMethodRow<&Base::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2,
                                                   1, 0x0),
        CyMethodRow<&Base::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2,
                                                   1, 0x0),
        CyMethodRow<&Base::method_removeEventHandler>("removeEventHandler",
                                                      "removeEventHandler(evt_id, func, target)", 1, 2, 1, 0x0),
        CyMethodRow<&Base::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)", 1,
                                                    2, 1, 0x0),
        CyMethodRow<&Base::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1, 0x0),
        CyMethodRow<&Base::method_addEventHandlerLookup>(
            "addEventHandlerLookup", "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
        CyMethodRow<&Base::method_setEventHandlerLookup>(
            "setEventHandlerLookup", "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
        CyMethodRow<&Base::method_removeEventHandlerLookup>(
            "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
        CyMethodRow<&Base::method_findEventHandlerLookup>(
            "findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    };
}

// The getPixel, getOffset and setOffset families; "setOffsetLeft" alone
// has always counted one argument.
constexpr std::array<_MAP_OBJMETHOD_INFO, 18> PixelOffsetRows()
{
    using Base = Cy_Component;
    return {
        CyMethodRow<&Base::method_getPixelLeft>("getPixelLeft", "getPixelLeft()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getPixelTop>("getPixelTop", "getPixelTop()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getPixelRight>("getPixelRight", "getPixelRight()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getPixelBottom>("getPixelBottom", "getPixelBottom()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getPixelWidth>("getPixelWidth", "getPixelWidth()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getPixelHeight>("getPixelHeight", "getPixelHeight()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getOffsetLeft>("getOffsetLeft", "getOffsetLeft()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getOffsetTop>("getOffsetTop", "getOffsetTop()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getOffsetRight>("getOffsetRight", "getOffsetRight()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getOffsetBottom>("getOffsetBottom", "getOffsetBottom()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getOffsetWidth>("getOffsetWidth", "getOffsetWidth()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_getOffsetHeight>("getOffsetHeight", "getOffsetHeight()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_setOffsetLeft>("setOffsetLeft", "setOffsetLeft(val)", 1, 1, 1, 0x0),
        CyMethodRow<&Base::method_setOffsetTop>("setOffsetTop", "setOffsetTop(val)", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_setOffsetRight>("setOffsetRight", "setOffsetRight(val)", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_setOffsetBottom>("setOffsetBottom", "setOffsetBottom(val)", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_setOffsetWidth>("setOffsetWidth", "setOffsetWidth(val)", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_setOffsetHeight>("setOffsetHeight", "setOffsetHeight(val)", 1, 0, 1, 0x0),
    };
}

}  // namespace cy_ax_wrapped_rows
