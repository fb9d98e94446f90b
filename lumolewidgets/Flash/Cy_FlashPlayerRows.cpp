// The Flash player's 60 property rows and 53 method rows, in the order the
// design tools list them, and the class maps built from them on first use.
// The maps hold these rows only (no base's rows are merged): a name outside
// them reaches the control by name (the wrapped layer's lookups).
//
// The help texts are kept as the design tools have always shown them,
// misspellings included ("Scalemode Peoperty", "Playing Property,",
// "bringToFornt()"); forms saved by those tools and their help pages match
// on them.
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"

#include "lumolewidgets/Flash/Cy_FlashKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

namespace {

using cy_widget_style_rows::EventRow;
using cy_widget_style_rows::Row;

using Flash = Cy_FlashPlayer;
using Ax = Cy_AxComponent;
using Base = Cy_Component;

// Design-tool groups of the rows.
enum : int32_t {
    kState = 1,
    kPlace = 3,
    kStyle = 5,
    kScript = 8,
    kIdentity = 19,
};

constexpr uint32_t kStyle8 = 0x8;
constexpr uint32_t kStyleHidden = 0x10000008;

// A row of a style value: the instance's virtual get_<name>/set_<name>.
#define CY_FLASH_STYLE_ROW(name, support, flags, typeName, kind, help) \
    Row<&Base::get_##name, &Base::set_##name>(#name, flags, kind, typeName, "", kStyle, help, support)
// A row of the player's own over IShockwaveFlash.
#define CY_FLASH_OWN_ROW(name, support, flags, kind, defaultText, help, ...) \
    Row<&Flash::get_##name, &Flash::set_##name>(#name, flags, kind, "", defaultText, kScript, help, support __VA_OPT__(, ) __VA_ARGS__)

}  // namespace

template <>
struct Cy_ScriptTable<Cy_FlashPlayer> {
    static const std::array<_MAP_OBJPROP_INFO, 60> properties;
    static const std::array<_MAP_OBJMETHOD_INFO, 53> methods;
};

const std::array<_MAP_OBJPROP_INFO, 60> Cy_ScriptTable<Cy_FlashPlayer>::properties = {
    CY_FLASH_OWN_ROW(movie, 1, 0x11, 11, "", "Movie Property"),
    CY_FLASH_OWN_ROW(readstate, 0, 0x40, 1, "", "Readstate Property"),
    CY_FLASH_OWN_ROW(totalframe, 0, 0x40, 1, "", "Totalframe Property"),
    CY_FLASH_OWN_ROW(framenum, 0, 0x0, 0, "", "Framenum Property"),
    CY_FLASH_OWN_ROW(playing, 1, 0x0, 2, "false", "Playing Property,"),
    CY_FLASH_OWN_ROW(quality, 1, 0x0, 21, "high", "Quality Property", &g_Enum_Quality),
    CY_FLASH_OWN_ROW(scalemode, 1, 0x0, 21, "showall", "Scalemode Peoperty", &g_Enum_Scalemode),
    CY_FLASH_OWN_ROW(loop, 1, 0x0, 2, "false", "Loop Property"),
    CY_FLASH_OWN_ROW(alignmode, 0, 0x0, 21, "", "Alignmode Peoperty", &g_Enum_Alignmode),
    CY_FLASH_OWN_ROW(backgroundcolor, 0, 0x0, 9, "", "Backgroundcolor Peoperty"),
    CY_FLASH_OWN_ROW(WMode, 0, 0x80, 1, "Transparent", "WMode Property"),
    Row<&Base::get_text, &Base::set_text>("text", 0x0, 28, "", "", kIdentity, "Text Property", 0),
    Row<&Base::get_position1>("position1", 0x4c0, 21, "", "absolute", kPlace, "Position Property", 1,
                              &g_Enum_PositionType),
    Row<&Base::get_position, &Base::set_position>("position", 0x0, 21, "", "absolute", kPlace, "Position Property", 1,
                                                  &g_Enum_PositionType),
    Row<&Base::get_left, &Base::set_left>("left", 0x0, 0, "", "", kPlace, "Left Property", 1, &g_Unit_Position2Type),
    Row<&Base::get_top, &Base::set_top>("top", 0x0, 0, "", "", kPlace, "Top Property", 1, &g_Unit_Position2Type),
    Row<&Base::get_right, &Base::set_right>("right", 0x0, 0, "", "", kPlace, "Right Property", 1,
                                            &g_Unit_Position2Type),
    Row<&Base::get_bottom, &Base::set_bottom>("bottom", 0x0, 0, "", "", kPlace, "Bottom Property", 1,
                                              &g_Unit_Position2Type),
    Row<&Base::get_width, &Base::set_width>("width", 0x0, 0, "", "", kPlace, "Width Property", 1,
                                            &g_Unit_Position2Type),
    Row<&Base::get_height, &Base::set_height>("height", 0x0, 0, "", "", kPlace, "Height Property", 1,
                                              &g_Unit_Position2Type),
    Row<&Base::get_position2, &Base::set_position2>("position2", 0x480, 100, "", "-1", kPlace, "Position2 Property",
                                                    1),
    Row<&Base::get_positiontype, &Base::set_positiontype>("positiontype", 0x481, 21, "Enum", "position", kPlace,
                                                          "PositionType Property", 1, &g_Enum_PositionUsingType),
    Row<&Base::get_positionstep, &Base::set_positionstep>("positionstep", 0x0, 0, "", "0", kPlace,
                                                          "PositionStep Property", 1, &g_Unit_PositionStep),
    Row<&Base::get_parent>("parent", 0x20, 100, "", "", kIdentity, "Parent Property", 1),
    Row<&Base::get_anchor, &Base::set_anchor>("anchor", 0x80, 34, "Anchor", "left top", kPlace, "anchor Property", 0,
                                              &g_Enum_AnchorSubChild),
    Row<&Base::get_taborder, &Base::set_taborder>("taborder", 0x0, 0, "", "-9999", kState, "Taborder Property", 0),
    Row<&Base::get_tabstop, &Base::set_tabstop>("tabstop", 0x0, 2, "", "TRUE", kState, "TabStop Property", 0),
    Row<&Base::get_enableevent, &Base::set_enableevent>("enableevent", 0x0, 2, "", "true", kState,
                                                        "(m_pControl) Property", 0),
    Row<&Base::get_cssclass, &Base::set_cssclass>("cssclass", 0x0, 26, "", "", kIdentity, "Class Property", 0),
    Row<&Base::get_style, &Base::set_style>("style", 0x0, 100, "", "", kIdentity, "Style Property", 1),
    Row<&Ax::get_name, &Ax::set_name>("name", 0x20, 1, "", "", kScript, "Name Property", 0),
    Row<&Ax::HostRead<&Cy_AxHost::get_codebase>, &Ax::HostWrite<&Cy_AxHost::set_codebase>>(
        "codebase", 0x100, 1, "", "", kState, "codebase Property", 1),
    Row<&Ax::get_adjustalpha, &Ax::set_adjustalpha>("adjustalpha", 0x0, 2, "", "false", kState,
                                                    "alphaadjust Property", 0, ""),
    Row<&Base::get_enable, &Ax::set_enable>("enable", 0x0, 2, "", "true", kState, "Enable Property", 0),
    Row<&Base::get_visible, &Ax::set_visible>("visible", 0x0, 2, "", "true", kState, "Visible Property", 1),
    CY_FLASH_STYLE_ROW(align, 0, kStyle8, "Align", 100, "Align Property"),
    CY_FLASH_STYLE_ROW(background, 0, kStyle8, "Background", 100, "Background Property"),
    CY_FLASH_STYLE_ROW(blur, 0, kStyleHidden, "Blur", 100, "Blur Property"),
    CY_FLASH_STYLE_ROW(border, 1, kStyle8, "Border", 100, "Border Property"),
    CY_FLASH_STYLE_ROW(bordertype, 1, kStyle8, "BorderType", 100, "BorderType Property"),
    CY_FLASH_STYLE_ROW(color, 0, kStyle8, "Color", 9, "Color Property"),
    Row<&Base::get_cursor, &Base::set_cursor>("cursor", kStyleHidden, 21, "Enum", "auto", kStyle, "Cursor Property", 2,
                                              &g_Enum_CursorType),
    CY_FLASH_STYLE_ROW(font, 0, kStyle8, "Font", 8, "Font Property"),
    CY_FLASH_STYLE_ROW(hideeffect, 0, kStyleHidden, "EffectTrigger", 111, "hideEffect Property"),
    CY_FLASH_STYLE_ROW(glow, 0, kStyle8, "Glow", 100, "Glow Property"),
    CY_FLASH_STYLE_ROW(gradation, 0, kStyle8, "Gradations", 100, "Gradation Property"),
    CY_FLASH_STYLE_ROW(margin, 0, kStyle8, "Margin", 100, "Margin Property"),
    CY_FLASH_STYLE_ROW(moveeffect, 0, kStyleHidden, "EffectTrigger", 111, "moveEffect Property"),
    CY_FLASH_STYLE_ROW(mouseentereffect, 0, kStyleHidden, "EffectTrigger", 111, "mouseEnterEffect Property"),
    CY_FLASH_STYLE_ROW(mouseleaveeffect, 0, kStyleHidden, "EffectTrigger", 111, "mouseLeaveEffect Property"),
    Row<&Base::get_opacity, &Base::set_opacity>("opacity", kStyle8, 0, "Scalar", "100", kStyle, "Opacity Property", 2,
                                                &g_Unit_Opacity),
    CY_FLASH_STYLE_ROW(padding, 0, kStyle8, "Padding", 100, "Padding Property"),
    CY_FLASH_STYLE_ROW(shadow, 2, kStyle8, "Shadow", 100, "Shadow Property"),
    CY_FLASH_STYLE_ROW(showeffect, 0, kStyleHidden, "EffectTrigger", 111, "showEffect Property"),
    CY_FLASH_STYLE_ROW(transformation, 0, kStyleHidden, "Transformation", 100, "Transformation Property"),
    EventRow<&Base::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 1),
    EventRow<&Base::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 1),
    EventRow<&Flash::fscommand, "fscommand">("fscommand(obj:Object,e:lumetra.FlashFSCommandEventInfo)", 1),
    EventRow<&Flash::onprogress, "onprogress">("onprogress(obj:Object,e:lumetra.FlashProgressEventInfo)", 1),
    EventRow<&Flash::onreadystatechange, "onreadystatechange">(
        "onreadystatechange(obj:Object,e:lumetra.FlashReadyStateChangeEventInfo)", 1),
};

const std::array<_MAP_OBJMETHOD_INFO, 53> Cy_ScriptTable<Cy_FlashPlayer>::methods = {
    CyMethodRow<&Flash::method_play>("play", "Play()", 0, 0, 0, 0x0),
    CyMethodRow<&Flash::method_stop>("stop", "Stop()", 0, 0, 0, 0x0),
    CyMethodRow<&Flash::method_back>("back", "Back()", 0, 0, 0, 0x0),
    CyMethodRow<&Flash::method_forward>("forward", "Forward()", 0, 0, 0, 0x0),
    CyMethodRow<&Flash::method_rewind>("rewind", "Rewind()", 0, 0, 0, 0x0),
    CyMethodRow<&Flash::method_setzoomrect>("setzoomrect", "SetZoomRect(nLeft,nTop,nRight,nBottom)", 0, 4, 0, 0x0),
    CyMethodRow<&Flash::method_zoom>("zoom", "Zoom(nFactor)", 0, 1, 0, 0x0),
    CyMethodRow<&Flash::method_pan>("pan", "Pan(nX,nY,nMode)", 0, 3, 0, 0x0),
    CyMethodRow<&Base::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0x0),
    CyMethodRow<&Base::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0x0),
    CyMethodRow<&Base::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0x0),
    CyMethodRow<&Base::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0x0),
    CyMethodRow<&Base::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, 1, 0x0),
    CyMethodRow<&Base::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, 1, 0x0),
    CyMethodRow<&Base::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0x0),
    CyMethodRow<&Base::method_redraw>("redraw", "redraw()", 0, 0, 0, 0x0),
    CyMethodRow<&Base::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0x0),
    CyMethodRow<&Base::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 0, 0x0),
    CyMethodRow<&Base::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0),
    CyMethodRow<&Base::method_destroy>("destroy", "destroy()", 0, 0, 1, 0x0),
    CyMethodRow<&Base::method_show>("show", "show()", 1, 0, 1, 0x0),
    CyMethodRow<&Base::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0,
                                           0x0),
    CyMethodRow<&Base::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])", 0, 3,
                                           1, 0x0),
    CyMethodRow<&Base::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 1, 0x0),
    CyMethodRow<&Flash::method_fireeventfromsendmessage>("fireeventfromsendmessage", "fireeventfromsendmessage()", 0,
                                                         0, 0, 0x80),
    CyMethodRow<&Base::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
    CyMethodRow<&Base::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2, 1,
                                               0x0),
    CyMethodRow<&Base::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2, 1,
                                               0x0),
    CyMethodRow<&Base::method_removeEventHandler>("removeEventHandler", "removeEventHandler(evt_id, func, target)", 1,
                                                  2, 1, 0x0),
    CyMethodRow<&Base::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)", 1, 2, 1,
                                                0x0),
    CyMethodRow<&Base::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1, 0x0),
    CyMethodRow<&Base::method_addEventHandlerLookup>("addEventHandlerLookup",
                                                     "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Base::method_setEventHandlerLookup>("setEventHandlerLookup",
                                                     "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Base::method_removeEventHandlerLookup>(
        "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
    CyMethodRow<&Base::method_findEventHandlerLookup>("findEventHandlerLookup",
                                                      "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0x0),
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

const Cy_ObjectMapPtr& Cy_FlashPlayer::GetPropertyMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_FlashPlayer>::properties), nullptr);
}

const Cy_ObjectMapPtr& Cy_FlashPlayer::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(Cy_ScriptTable<Cy_FlashPlayer>::methods), nullptr);
}
