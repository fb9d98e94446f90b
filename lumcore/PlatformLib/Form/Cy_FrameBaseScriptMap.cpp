// The script tables of a frame: 76 property rows, 26 method rows (the last
// nine the component's event-handler methods), four status rows. Unlike a
// form, a frame merges its rows over the object's maps only, so these rows
// are a frame's whole script surface; derived frames merge their own over
// them.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <mutex>
#include <type_traits>

namespace {

enum : int32_t {
    kGroupState = 0x1,
    kGroupText = 0x2,
    kGroupPosition = 0x3,
    kGroupStyle = 0x5,
    kGroupEvent = 0x6,
    kGroupScript = 0x8,
    kGroupBars = 0x14,
};

constexpr int32_t kEventTypeCode = 37;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, const char* editor, int32_t typeCode, CyRowValueTable table,
                                const char* defaultText, uint32_t flags, int32_t level, int32_t group,
                                const char* help)
{
    // Rows that name their work (Cy_ScriptRows.h) are called as they are.
    _MAP_OBJPROP_INFO row{};
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Getter)>, CY_PROP_GETTER>)
        row = CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, group);
    else
        row = CyPropRow<&Cy_FrameBase::FrameGet<Getter>, Setter>(name, -1, flags, help, defaultText, group);
    row.info.designFlag = level;
    row.info.typeCode = typeCode;
    row.info.typeName = editor;
    row.info.valueTable = table.For(editor);
    return row;
}

template <auto Getter>
constexpr _MAP_OBJPROP_INFO EventRow(const char* name, int32_t level, const char* signature)
{
    return Row<Getter>(name, "", kEventTypeCode, nullptr, "", 0x1000, level, kGroupEvent, signature);
}

#define CY_FRAME_ROW(name, editor, type, table, def, flags, level, group, help)                                 \
    Row<&Cy_FrameBase::get_##name, &Cy_FrameBase::set_##name>(#name, editor, type, table, def, flags, level, group, \
                                                              help)
#define CY_FRAME_READ_ROW(name, type, flags, level, group, help) \
    Row<&Cy_FrameBase::get_##name>(#name, "", type, nullptr, "", flags, level, group, help)

const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    CY_FRAME_ROW(name, "", 1, nullptr, "", 0x20, 1, kGroupScript, "Name Property"),
    CY_FRAME_ROW(enable, "", 2, nullptr, "true", 0x0, 1, kGroupState, "Enable Property"),
    CY_FRAME_ROW(enableredraw, "", 2, nullptr, "true", 0x20, 1, kGroupState, "Redraw Property"),
    CY_FRAME_ROW(enableevent, "", 2, nullptr, "true", 0x0, 1, kGroupState, "FireEvent Property"),
    CY_FRAME_ROW(position, "", 21, &g_Enum_PositionType, "absolute", 0x0, 1, kGroupPosition, "Position Property"),
    CY_FRAME_ROW(left, "", 0, &g_Unit_Position2Type, "", 0x0, 1, kGroupPosition, "Left Property"),
    CY_FRAME_ROW(top, "", 0, &g_Unit_Position2Type, "", 0x0, 1, kGroupPosition, "Top Property"),
    CY_FRAME_ROW(right, "", 0, &g_Unit_Position2Type, "", 0x0, 1, kGroupPosition, "Right Property"),
    CY_FRAME_ROW(bottom, "", 0, &g_Unit_Position2Type, "", 0x0, 1, kGroupPosition, "Bottom Property"),
    CY_FRAME_ROW(width, "", 0, &g_Unit_Position2Type, "", 0x0, 1, kGroupPosition, "Width Property"),
    CY_FRAME_ROW(height, "", 0, &g_Unit_Position2Type, "", 0x0, 1, kGroupPosition, "Height Property"),
    CY_FRAME_ROW(zorder, "", 0, nullptr, "", 0x0, 0, kGroupPosition, "Z-Order Property"),
    CY_FRAME_ROW(anchor, "Anchor", 100, nullptr, "left top", 0x80, 0, kGroupPosition, "anchor Property"),
    CY_FRAME_ROW(position2, "", 100, nullptr, "", 0x80, 1, kGroupPosition, "Position2 Property"),
    CY_FRAME_ROW(positiontype, "Enum", 21, nullptr, "position", 0x80, 1, kGroupPosition, "PositionType Property"),
    CY_FRAME_ROW(openstatus, "", 21, &g_Enum_OpenStatus, "normal", 0x0, 1, kGroupPosition, "openstatus Property"),
    CY_FRAME_ROW(showeffect, "", 102, nullptr, "", 0x2080, 0, 0x7, "showEffect Property"),
    CY_FRAME_ROW(hideeffect, "", 103, nullptr, "", 0x2080, 0, 0x7, "hideEffect Property"),
    CY_FRAME_READ_ROW(canvas, 100, 0x60, 0, kGroupScript, "Canvas Property"),
    CY_FRAME_READ_ROW(currentstyle, 100, 0x60, 1, kGroupScript, "CurrentStyle Property"),
    CY_FRAME_ROW(style, "", 100, nullptr, "", 0x0, 1, kGroupScript, "Style Property"),
    CY_FRAME_ROW(accessibility, "Accessibility", 100, nullptr, "", 0x8, 1, kGroupStyle, "Accessibility Property"),
    CY_FRAME_ROW(background, "Background", 100, nullptr, "", 0x18, 2, kGroupStyle, "Background Property"),
    CY_FRAME_ROW(border, "Border", 100, nullptr, "", 0x18, 1, kGroupStyle, "Border Property"),
    CY_FRAME_ROW(color, "Color", 9, nullptr, "", 0x18, 1, kGroupStyle, "Color Property"),
    CY_FRAME_ROW(padding, "Padding", 100, nullptr, "", 0x18, 1, kGroupStyle, "Padding Property"),
    CY_FRAME_ROW(bordertype, "BorderType", 100, nullptr, "", 0x18, 2, kGroupStyle, "BorderType Property"),
    CY_FRAME_ROW(align, "Align", 100, nullptr, "", 0x18, 1, kGroupStyle, "Align Property"),
    CY_FRAME_ROW(font, "Font", 100, nullptr, "", 0x18, 1, kGroupStyle, "Font Property"),
    CY_FRAME_ROW(text, "", 1, nullptr, "", 0x0, 1, kGroupText, "Text Property"),
    CY_FRAME_ROW(tooltiptype, "Enum", 21, &g_Enum_TooltipType, "default", 0x1, 1, kGroupState,
                 "TooltipType Property"),
    CY_FRAME_ROW(cursor, "Cursor", 100, nullptr, "", 0x18, 1, kGroupStyle, "Cursor Property"),
    CY_FRAME_ROW(opacity, "Opacity", 0, &g_Unit_Opacity, "100", 0x8, 2, kGroupStyle, "Opacity Property"),
    CY_FRAME_ROW(shadow, "Shadow", 0, &g_Unit_Shadow, "", 0x88, 2, kGroupStyle, "Shadow Property"),
    CY_FRAME_ROW(blur, "Blur", 0, &g_Unit_Blur, "", 0x88, 0, kGroupStyle, "Blur Property"),
    CY_FRAME_ROW(glow, "Glow", 0, &g_Unit_Glow, "", 0x88, 0, kGroupStyle, "Glow Property"),
    CY_FRAME_ROW(gradation, "Gradations", 100, nullptr, "", 0x8, 1, kGroupStyle, "Gradation Property"),
    CY_FRAME_ROW(transformation, "Transformation", 100, nullptr, "", 0x88, 0, kGroupStyle,
                 "Transformation Property"),
    CY_FRAME_READ_ROW(frames, 100, 0x20, 1, kGroupScript, "frames Property"),
    Row<&Cy_FrameBase::get_frames>("all", "", 100, nullptr, "", 0x20, 1, kGroupScript, "all Property"),
    CY_FRAME_READ_ROW(parent, 100, 0x20, 0, kGroupScript, "parent Property"),
    CY_FRAME_READ_ROW(titlebar, 100, 0x4020, 1, kGroupBars, "titlebar Property"),
    CY_FRAME_READ_ROW(statusbar, 100, 0x4020, 1, kGroupBars, "statusbar Property"),
    CY_FRAME_ROW(visible, "", 2, nullptr, "true", 0x0, 1, kGroupState, "Visible Property"),
    CY_FRAME_ROW(showtitlebar, "", 2, nullptr, "", 0x0, 1, kGroupScript, "showtitlebar Property"),
    CY_FRAME_ROW(showtitleicon, "", 2, nullptr, "true", 0x0, 1, kGroupScript, "showtitleicon Property"),
    CY_FRAME_ROW(showstatusbar, "", 2, nullptr, "", 0x0, 1, kGroupScript, "showstatusbar Property"),
    CY_FRAME_ROW(titlebarheight, "Scalar", 0, &g_Unit_Size, "", 0x8, 1, kGroupStyle, "titlebarheight Property"),
    CY_FRAME_ROW(statusbarheight, "Scalar", 0, &g_Unit_Size, "", 0x8, 1, kGroupStyle, "statusbarheight Property"),
    CY_FRAME_ROW(titletext, "", 1, nullptr, "", 0x0, 1, kGroupText, "titletext Property"),
    CY_FRAME_ROW(statustext, "", 1, nullptr, "", 0x0, 1, kGroupText, "statustext Property"),
    CY_FRAME_ROW(margin, "Margin", 100, nullptr, "", 0x18, 0, kGroupStyle, "Margin Property"),
    CY_FRAME_ROW(icon, "icon", 7, nullptr, "", 0x8, 1, kGroupStyle, "icon Property"),
    CY_FRAME_ROW(showcascadetitletext, "", 2, nullptr, "true", 0x0, 1, kGroupText, "showcascadetitletext Property"),
    CY_FRAME_ROW(showcascadestatustext, "", 2, nullptr, "true", 0x0, 1, kGroupText,
                 "showcascadestatustext Property"),
    CY_FRAME_ROW(topmost, "", 2, nullptr, "false", 0x0, 1, kGroupText, "topmost Property"),
    CY_FRAME_ROW(dragmovetype, "", 21, &g_Enum_DragMoveType, "normal", 0x80, 1, kGroupScript,
                 "dragmovetype Property"),
    CY_FRAME_ROW(hotkey, "HotKey", 36, nullptr, "", 0x2000, 1, kGroupState, "HotKey Property"),
    CY_FRAME_ROW(openstatuseffect, "EffectTrigger", 111, nullptr, "", 0x8, 0, kGroupStyle,
                 "openstatuseffect Property"),
    CY_FRAME_ROW(moveeffect, "EffectTrigger", 111, nullptr, "", 0x8, 0, kGroupStyle, "moveeffect Property"),
    CY_FRAME_ROW(showzoomcombo, "Boolean", 2, nullptr, "false", 0x88, 1, kGroupStyle, "showzoomcombo Property"),
    CY_FRAME_ROW(minimizewidth, "Scalar", 0, &g_Unit_Size, "", 0x8, 1, kGroupStyle, "minimizewidth Property"),
    CY_FRAME_ROW(minimizeheight, "Scalar", 0, &g_Unit_Size, "", 0x8, 1, kGroupStyle, "minimizeheight Property"),
    EventRow<&Cy_FrameBase::get_onclose>("onclose", 1, "onclose(obj:Object,e:lumetra.CloseEventInfo)"),
    EventRow<&Cy_FrameBase::get_onbeforeclose>("onbeforeclose", 1,
                                               "onbeforeclose(obj:Object,e:lumetra.CloseEventInfo)"),
    EventRow<&Cy_FrameBase::get_onsyscommand>("onsyscommand", 1,
                                              "onsyscommand(obj:Object,e:lumetra.SysCommandEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onsize, "onsize">>("onsize", 1, "onsize(obj:Object,e:lumetra.SizeEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onmove, "onmove">>("onmove", 1, "onmove(obj:Object,e:lumetra.MoveEventInfo)"),
    EventRow<&Cy_FrameBase::get_onactivate>("onactivate", 1, "onactivate(obj:Object,e:lumetra.ActivateEventInfo)"),
    EventRow<&Cy_FrameBase::get_ondeactivate>("ondeactivate", 1,
                                              "ondeactivate(obj:Object,e:lumetra.ActivateEventInfo)"),
    EventRow<&Cy_FrameBase::get_onorientationchange>(
        "onorientationchange", 1, "onorientationchange (obj:Object,e:lumetra.OrientationChangeEventInfo)"),
    EventRow<&Cy_FrameBase::get_ondevicebuttondown>("ondevicebuttondown", 0,
                                                    "ondevicebuttondown(obj:Object,e:lumetra.DeviceButtonEventInfo)"),
    EventRow<&Cy_FrameBase::get_ondevicebuttonup>("ondevicebuttonup", 0,
                                                  "ondevicebuttonup(obj:Object,e:lumetra.DeviceButtonEventInfo)"),
    EventRow<&Cy_FrameBase::get_ondevicebuttonpush>("ondevicebuttonpush", 0,
                                                    "ondevicebuttonpush(obj:Object,e:lumetra.DeviceButtonEventInfo)"),
    EventRow<&Cy_FrameBase::get_canlayoutchange>("canlayoutchange", 0,
                                                 "canlayoutchange(obj:Object,e:lumetra.LayoutChangeEventInfo)"),
    EventRow<&Cy_FrameBase::get_onlayoutchanged>("onlayoutchanged", 0,
                                                 "onlayoutchanged(obj:Object,e:lumetra.LayoutChangeEventInfo)"),
});

#undef CY_FRAME_ROW
#undef CY_FRAME_READ_ROW

const auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_FrameBase::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])",
                                                   0, 0, 0, 0),
    CyMethodRow<&Cy_FrameBase::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 0, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_show>("show", "show()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_addChild>("addChild", "addChild(strChildID,objFrame)", 0, 0, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_insertChild>("insertChild", "insertChild(nIdx, strChildID, objFrame)", 0, 0, 1,
                                                   0),
    CyMethodRow<&Cy_FrameBase::method_removeChild>("removeChild", "removeChild(strChildID)", 0, 0, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_destroy>("destroy", "destroy()", 0, 1, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_getOwnerFrame>("getOwnerFrame", "getOwnerFrame()", 0, 1, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 0, 0),
    CyMethodRow<&Cy_FrameBase::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])",
                                                   0, 3, 0, 0),
    CyMethodRow<&Cy_FrameBase::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0),
    CyMethodRow<&Cy_FrameBase::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0),
    CyMethodRow<&Cy_FrameBase::method_lookup>("lookup", "lookup(strObjectID | strFunctioinID)", 0, 0, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1,
                                                       2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1,
                                                       2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_removeEventHandler>("removeEventHandler",
                                                          "removeEventHandler(evt_id, func, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)",
                                                        1, 2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1,
                                                         0),
    CyMethodRow<&Cy_FrameBase::method_addEventHandlerLookup>(
        "addEventHandlerLookup", "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_setEventHandlerLookup>(
        "setEventHandlerLookup", "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_removeEventHandlerLookup>(
        "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_findEventHandlerLookup>(
        "findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
});

_MAP_OBJSTATUS_INFO g_frameStatusRows[] = {
    {{CY_MAP_STATUS, "focused"}, 88003, 12, 1, "focus"},
    {{CY_MAP_STATUS, "mouseover"}, 88007, 17, 1, "mouseover"},
    {{CY_MAP_STATUS, "selected"}, 88004, 14, 1, "select"},
    {{CY_MAP_STATUS, "disabled"}, 88001, 2, 1, "disable"},
    {},
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FrameBase, Cy_Object, kPropertyRows, kMethodRows)

CY_IMPLEMENT_STATUS_MAP(Cy_FrameBase, g_frameStatusRows)

#define CY_DEFINE_FRAME_FORM_EVENT(name)                      \
    int32_t Cy_FrameBase::get_##name(Cy_Variant& out)         \
    {                                                         \
        out.SetObject(GetFormEvent(#name, 1), 0);             \
        return 0;                                             \
    }
CY_FRAME_FORM_EVENTS(CY_DEFINE_FRAME_FORM_EVENT)
#undef CY_DEFINE_FRAME_FORM_EVENT
