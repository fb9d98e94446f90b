// The script tables every component shares: the 79 property rows, the 51
// method rows (the last 29 filled in when the library loads), the status and
// pseudo tables, and the natives behind the rows that read or write the
// component's own fields. Component libraries merge their own rows over these
// and point rows of the same names at the same natives.
//
// Rows whose work belongs to the geometry, visibility, input, painting and
// effect code keep their place here with natives that only hold or hand out
// the value; that code fills in the rest.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <array>
#include <type_traits>
#include <mutex>

namespace {

// Property groups of the rows.
enum : int32_t {
    kGroupState = 0x1,
    kGroupPosition = 0x3,
    kGroupStyle = 0x5,
    kGroupEvent = 0x6,
    kGroupScript = 0x8,
    kGroupIdentity = 0x13,
};

constexpr int32_t kEventTypeCode = 37;

// One property row: level is the design level the tools show the row at.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, uint32_t flags, int32_t level, int32_t group,
                                const char* help, const char* defaultText = "", const char* editor = "",
                                CyRowValueTable valueTable = nullptr)
{
    // Rows that name their work (Cy_ScriptRows.h) are called as they are.
    _MAP_OBJPROP_INFO row{};
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Getter)>, CY_PROP_GETTER>)
        row = CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, group);
    else
        row = CyPropRow<&Cy_Component::ScriptGet<Getter>, Setter>(name, -1, flags, help, defaultText, group);
    row.info.designFlag = level;
    row.info.typeCode = typeCode;
    row.info.typeName = editor;
    row.info.valueTable = valueTable.For(editor);
    return row;
}

template <auto Getter>
constexpr _MAP_OBJPROP_INFO EventRow(const char* name, uint32_t flags, int32_t level, const char* signature)
{
    return Row<Getter>(name, kEventTypeCode, flags, level, kGroupEvent, signature);
}

#define CY_STYLE_ROW(name, editor, type, flags, level, help) \
    Row<&Cy_Component::get_##name, &Cy_Component::set_##name>(#name, type, flags, level, kGroupStyle, help, "", editor)

// The edges of the second position form, in pixels or percent.
#define CY_EDGE_ROW(name, help)                                                                               \
    Row<&Cy_Component::get_##name, &Cy_Component::set_##name>(#name, 0, 0x0, 1, kGroupPosition, help, "", "", \
                                                              &g_Unit_Position2Type)

const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&Cy_Component::get_name, &Cy_Component::set_name>("name", 1, 0x20, 1, kGroupIdentity, "Name Property"),
    Row<&Cy_Component::get_cssclass, &Cy_Component::set_cssclass>("cssclass", 26, 0x0, 1, kGroupIdentity,
                                                                  "Class Property"),
    Row<&Cy_Component::get_parent>("parent", 100, 0x20, 1, kGroupIdentity, "Parent Property"),
    Row<&Cy_Component::get_enable, &Cy_Component::set_enable>("enable", 2, 0x0, 1, kGroupState, "Enable Property",
                                                              "true"),
    Row<&Cy_Component::get_visible, &Cy_Component::set_visible>("visible", 2, 0x0, 1, kGroupState, "Visible Property",
                                                                "true"),
    Row<&Cy_Component::get_enableredraw, &Cy_Component::set_enableredraw>("enableredraw", 2, 0x20, 0, kGroupState,
                                                                          "Redraw Property", "true"),
    Row<&Cy_Component::get_enableevent, &Cy_Component::set_enableevent>("enableevent", 2, 0x0, 1, kGroupState,
                                                                        "FireEvent Property", "true"),
    Row<&Cy_Component::get_transparenthittest, &Cy_Component::set_transparenthittest>(
        "transparenthittest", 2, 0x0, 0, kGroupState, "TransparentHittest Property", "false"),
    Row<&Cy_Component::get_usebitmapcache, &Cy_Component::set_usebitmapcache>("usebitmapcache", 2, 0x0, 0, kGroupState,
                                                                              "UseBitmapCache Property", "false"),
    Row<&Cy_Component::get_position, &Cy_Component::set_position>(
        "position", 21, 0x0, 1, kGroupPosition, "Position Property", "absolute", "", &g_Enum_PositionType),
    CY_EDGE_ROW(left, "Left Property"),
    CY_EDGE_ROW(top, "Top Property"),
    CY_EDGE_ROW(right, "Right Property"),
    CY_EDGE_ROW(bottom, "Bottom Property"),
    CY_EDGE_ROW(width, "Width Property"),
    CY_EDGE_ROW(height, "Height Property"),
    Row<&Cy_Component::get_position1>("position1", 100, 0x4c0, 1, kGroupPosition, "Position Property", "-1"),
    Row<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2", 100, 0x480, 1, kGroupPosition,
                                                                    "Position2 Property", "-1"),
    Row<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>("positiontype", 21, 0x481, 1, kGroupPosition,
                                                                          "PositionType Property", "position", "Enum",
                                                                          &g_Enum_PositionUsingType),
    Row<&Cy_Component::get_anchor, &Cy_Component::set_anchor>(
        "anchor", 34, 0x2480, 1, kGroupPosition, "anchor Property", "default", "Anchor", &g_Enum_AnchorSubChild),
    Row<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>("bindgestureset", 116, 0x2000, 0,
                                                                              kGroupScript, "bindgestureset Property"),
    Row<&Cy_Component::get_tooltiptype, &Cy_Component::set_tooltiptype>(
        "tooltiptype", 21, 0x1, 2, kGroupState, "TooltipType Property", "default", "Enum", &g_Enum_TooltipType),
    Row<&Cy_Component::get_tooltiptext, &Cy_Component::set_tooltiptext>("tooltiptext", 28, 0x0, 1, kGroupState,
                                                                        "TooltipText Property", "", "Text"),
    Row<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>(
        "dropformat", 35, 0x1, 0, kGroupState, "DropFormat Property", "", "Enum", &g_Enum_DropFormatType),
    Row<&Cy_Component::get_hotkey, &Cy_Component::set_hotkey>("hotkey", 36, 0x2000, 1, kGroupState, "HotKey Property",
                                                              "", "HotKey"),
    Row<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>(
        "positionstep", 0, 0x0, 1, kGroupPosition, "PositionStep Property", "0", "", &g_Unit_PositionStep),
    Row<&Cy_Component::get_canvas>("canvas", 100, 0x60, 0, kGroupIdentity, "Canvas Property"),
    Row<&Cy_Component::get_currentstyle>("currentstyle", 100, 0x60, 1, kGroupIdentity, "CurrentStyle Property"),
    Row<&Cy_Component::get_style, &Cy_Component::set_style>("style", 100, 0x0, 1, kGroupIdentity, "Style Property"),
    CY_STYLE_ROW(background, "Background", 100, 0x18, 2, "Background Property"),
    CY_STYLE_ROW(border, "Border", 100, 0x18, 1, "Border Property"),
    CY_STYLE_ROW(color, "Color", 9, 0x18, 1, "Color Property"),
    CY_STYLE_ROW(margin, "Margin", 100, 0x18, 0, "Margin Property"),
    CY_STYLE_ROW(padding, "Padding", 100, 0x18, 1, "Padding Property"),
    CY_STYLE_ROW(bordertype, "BorderType", 100, 0x18, 2, "BorderType Property"),
    CY_STYLE_ROW(align, "Align", 100, 0x18, 1, "Align Property"),
    CY_STYLE_ROW(font, "Font", 8, 0x18, 1, "Font Property"),
    Row<&Cy_Component::get_cursor, &Cy_Component::set_cursor>("cursor", 21, 0x18, 1, kGroupStyle, "Cursor Property",
                                                              "auto", "Enum", &g_Enum_CursorType),
    Row<&Cy_Component::get_opacity, &Cy_Component::set_opacity>("opacity", 0, 0x8, 2, kGroupStyle, "Opacity Property",
                                                                "100", "Scalar", &g_Unit_Opacity),
    CY_STYLE_ROW(shadow, "Shadow", 100, 0x8, 2, "Shadow Property"),
    CY_STYLE_ROW(blur, "Blur", 100, 0x8, 0, "Blur Property"),
    CY_STYLE_ROW(glow, "Glow", 100, 0x8, 0, "Glow Property"),
    CY_STYLE_ROW(gradation, "Gradations", 100, 0x8, 1, "Gradation Property"),
    CY_STYLE_ROW(transformation, "Transformation", 100, 0x8, 0, "Transformation Property"),
    CY_STYLE_ROW(showeffect, "EffectTrigger", 111, 0x8, 0, "showEffect Property"),
    CY_STYLE_ROW(hideeffect, "EffectTrigger", 111, 0x8, 0, "hideEffect Property"),
    CY_STYLE_ROW(moveeffect, "EffectTrigger", 111, 0x8, 0, "moveEffect Property"),
    CY_STYLE_ROW(mouseentereffect, "EffectTrigger", 111, 0x8, 0, "mouseEnterEffect Property"),
    CY_STYLE_ROW(mouseleaveeffect, "EffectTrigger", 111, 0x8, 0, "mouseLeaveEffect Property"),
    EventRow<CyReadEvent<&Cy_Component::onsize, "onsize">>("onsize", 0x1000, 1,
                                                           "onsize(obj:Object,e:lumetra.SizeEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onmove, "onmove">>("onmove", 0x1000, 1,
                                                           "onmove(obj:Object,e:lumetra.MoveEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onmouseenter, "onmouseenter">>(
        "onmouseenter", 0x1000, 1, "onmouseenter(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onmousemove, "onmousemove">>(
        "onmousemove", 0x1000, 1, "onmousemove(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onmouseleave, "onmouseleave">>(
        "onmouseleave", 0x1000, 1, "onmouseleave(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onmousehover, "onmousehover">>(
        "onmousehover", 0x1080, 0, "onmousehover(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onmousepush, "onmousepush">>(
        "onmousepush", 0x1080, 0, "onmousepush(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onlbuttondown, "onlbuttondown">>(
        "onlbuttondown", 0x1000, 1, "onlbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onlbuttonup, "onlbuttonup">>(
        "onlbuttonup", 0x1000, 1, "onlbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ondrag, "ondrag">>("ondrag", 0x1000, 1,
                                                           "ondrag(obj:Object,e:lumetra.DragEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ondragenter, "ondragenter">>("ondragenter", 0x1000, 1,
                                                                     "ondragenter(obj:Object,e:lumetra.DragEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ondragmove, "ondragmove">>("ondragmove", 0x1000, 1,
                                                                   "ondragmove(obj:Object,e:lumetra.DragEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ondragleave, "ondragleave">>("ondragleave", 0x1000, 1,
                                                                     "ondragleave(obj:Object,e:lumetra.DragEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ondrop, "ondrop">>("ondrop", 0x1000, 1,
                                                           "ondrop(obj:Object,e:lumetra.DragEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ontouchstart, "ontouchstart">>(
        "ontouchstart", 0x1000, 1, "ontouchstart(obj:Object,e:lumetra.TouchEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ontouchmove, "ontouchmove">>(
        "ontouchmove", 0x1000, 1, "ontouchmove(obj:Object,e:lumetra.TouchEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::ontouchend, "ontouchend">>("ontouchend", 0x1000, 1,
                                                                   "ontouchend(obj:Object,e:lumetra.TouchEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onpinch, "onpinch">>("onpinch", 0x1000, 1,
                                                             "onpinch(obj:Object,e:lumetra.PinchEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onpinchstart, "onpinchstart">>(
        "onpinchstart", 0x1000, 1, "onpinchstart(obj:Object,e:lumetra.PinchEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onpinchend, "onpinchend">>("onpinchend", 0x1000, 1,
                                                                   "onpinchend(obj:Object,e:lumetra.PinchEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onflingstart, "onflingstart">>(
        "onflingstart", 0x1000, 1, "onflingstart(obj:Object,e:lumetra.FlingEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onfling, "onfling">>("onfling", 0x1000, 1,
                                                             "onfling(obj:Object,e:lumetra.FlingEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onflingend, "onflingend">>("onflingend", 0x1000, 1,
                                                                   "onflingend(obj:Object,e:lumetra.FlingEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onlongpress, "onlongpress">>(
        "onlongpress", 0x1000, 1, "onlongpress(obj:Object,e:lumetra.LongPressEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onslide, "onslide">>("onslide", 0x1000, 1,
                                                             "onslide(obj:Object,e:lumetra.SlideEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onslidestart, "onslidestart">>(
        "onslidestart", 0x1000, 1, "onslidestart(obj:Object,e:lumetra.SlideEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onslideend, "onslideend">>("onslideend", 0x1000, 1,
                                                                   "onslideend(obj:Object,e:lumetra.SlideEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::onzoom, "onzoom">>("onzoom", 0x1080, 1,
                                                           "onzoom(obj:Object,e:lumetra.ZoomEventInfo)"),
    EventRow<CyReadEvent<&Cy_Component::oncontextmenu, "oncontextmenu">>(
        "oncontextmenu", 0x1080, 1, "oncontextmenu(obj:Object,e:lumetra.ContextEventInfo)"),
    Row<&Cy_Component::get_ondraw, &Cy_Component::set_ondraw>("ondraw", 100, 0x10020, 0, kGroupScript,
                                                              "ondraw override method", "", "ondraw"),
});

#undef CY_STYLE_ROW
#undef CY_EDGE_ROW

static_assert(kPropertyRows.size() == 79);

// The default drawing routines take the painter and answer a long: their
// rows carry the argument list (1 argument, long result, an object).
template <auto Routine>
constexpr _MAP_OBJMETHOD_INFO DrawRow(const char* name, const char* help)
{
    _MAP_OBJMETHOD_INFO row = CyTypedMethodRow<Routine>(name, help, 1001, 1, 1, 0x10000);
    row.info.argInfo.resultType = CY_ARG_LONG;
    return row;
}

constexpr int kMethodRowCount = 51;
constexpr int kStaticMethodRows = 22;

// The first 22 rows are constant; the table has room for the 29 that
// FillLateMethodRows adds when the library loads.
_MAP_OBJMETHOD_INFO g_methodRows[kMethodRowCount] = {
    CyMethodRow<&Cy_Component::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0,
                                                   5, 1, 0x10000),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0),
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0,
                                                  1, 1, 0),
    CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0,
                                                  1, 1, 0),
    CyMethodRow<&Cy_Component::method_saveToImage>("saveToImage",
                                                   "saveToImage(strFilePath, strImageType[,nQuality])", 0, 3, 1, 0),
    CyMethodRow<&Cy_Component::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0),
    CyMethodRow<&Cy_Component::method_redraw>("redraw", "redraw()", 0, 0, 0, 0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0),
    DrawRow<&Cy_Component::DefaultDraw>("DefaultDraw", "DefaultDraw(Painter)"),
    DrawRow<&Cy_Component::DefaultDrawNC>("DefaultDrawNC", "DefaultDrawNC(Painter)"),
    DrawRow<&Cy_Component::DefaultSetRegion>("DefaultSetRegion", "DefaultSetRegion(Painter)"),
    DrawRow<&Cy_Component::DefaultSetNCRegion>("DefaultSetNCRegion", "DefaultSetNCRegion(Painter)"),
    CyMethodRow<&Cy_Component::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1,
                                                       2, 1, 0),
    CyMethodRow<&Cy_Component::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1,
                                                       2, 1, 0),
};

template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO LateRow(const char* name, const char* help, int32_t count)
{
    return CyMethodRow<Handler>(name, help, 1, count, 1, 0);
}

void FillLateMethodRows()
{
    static const _MAP_OBJMETHOD_INFO late[] = {
        LateRow<&Cy_Component::method_removeEventHandler>("removeEventHandler",
                                                          "removeEventHandler(evt_id, func, target)", 2),
        LateRow<&Cy_Component::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)",
                                                        2),
        LateRow<&Cy_Component::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 2),
        LateRow<&Cy_Component::method_addEventHandlerLookup>("addEventHandlerLookup",
                                                             "addEventHandlerLookup(evt_id, funcstr, target)", 2),
        LateRow<&Cy_Component::method_setEventHandlerLookup>("setEventHandlerLookup",
                                                             "setEventHandlerLookup(evt_id, funcstr, target)", 2),
        LateRow<&Cy_Component::method_removeEventHandlerLookup>(
            "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 2),
        LateRow<&Cy_Component::method_findEventHandlerLookup>("findEventHandlerLookup",
                                                              "findEventHandlerLookup(evt_id, funcstr, target)", 2),
        LateRow<&Cy_Component::method_getPixelLeft>("getPixelLeft", "getPixelLeft()", 0),
        LateRow<&Cy_Component::method_getPixelTop>("getPixelTop", "getPixelTop()", 0),
        LateRow<&Cy_Component::method_getPixelRight>("getPixelRight", "getPixelRight()", 0),
        LateRow<&Cy_Component::method_getPixelBottom>("getPixelBottom", "getPixelBottom()", 0),
        LateRow<&Cy_Component::method_getPixelWidth>("getPixelWidth", "getPixelWidth()", 0),
        LateRow<&Cy_Component::method_getPixelHeight>("getPixelHeight", "getPixelHeight()", 0),
        LateRow<&Cy_Component::method_getOffsetLeft>("getOffsetLeft", "getOffsetLeft()", 0),
        LateRow<&Cy_Component::method_getOffsetTop>("getOffsetTop", "getOffsetTop()", 0),
        LateRow<&Cy_Component::method_getOffsetRight>("getOffsetRight", "getOffsetRight()", 0),
        LateRow<&Cy_Component::method_getOffsetBottom>("getOffsetBottom", "getOffsetBottom()", 0),
        LateRow<&Cy_Component::method_getOffsetWidth>("getOffsetWidth", "getOffsetWidth()", 0),
        LateRow<&Cy_Component::method_getOffsetHeight>("getOffsetHeight", "getOffsetHeight()", 0),
        LateRow<&Cy_Component::method_setOffsetLeft>("setOffsetLeft", "setOffsetLeft(val)", 1),
        LateRow<&Cy_Component::method_setOffsetTop>("setOffsetTop", "setOffsetTop(val)", 0),
        LateRow<&Cy_Component::method_setOffsetRight>("setOffsetRight", "setOffsetRight(val)", 0),
        LateRow<&Cy_Component::method_setOffsetBottom>("setOffsetBottom", "setOffsetBottom(val)", 0),
        LateRow<&Cy_Component::method_setOffsetWidth>("setOffsetWidth", "setOffsetWidth(val)", 0),
        LateRow<&Cy_Component::method_setOffsetHeight>("setOffsetHeight", "setOffsetHeight(val)", 0),
        LateRow<&Cy_Component::method_getCurrentPseudo>("getCurrentPseudo", "getCurrentPseudo()", 0),
        LateRow<&Cy_Component::method_setCurrentPseudo>("setCurrentPseudo", "setCurrentPseudo(strPseudo)", 0),
        LateRow<&Cy_Component::method_getStyleValue>("getStyleValue", "getStyleValue(strStylePropID, strPseudo)", 0),
        LateRow<&Cy_Component::method_setStyleValue>("setStyleValue",
                                                     "setStyleValue(strStylePropID, strPseudo, strStyleValue)", 0),
    };
    static_assert(std::size(late) == kMethodRowCount - kStaticMethodRows);
    for (size_t i = 0; i < std::size(late); ++i)
        g_methodRows[kStaticMethodRows + i] = late[i];
}

// The method table, complete: the late rows go in before anyone reads it,
// whichever comes first, the library's load or the first request.
std::span<const _MAP_OBJMETHOD_INFO> MethodRows()
{
    static std::once_flag filled;
    std::call_once(filled, FillLateMethodRows);
    return std::span<const _MAP_OBJMETHOD_INFO>(g_methodRows);
}

[[maybe_unused]] const bool g_methodRowsFilled = !MethodRows().empty();

_MAP_OBJSTATUS_INFO g_statusRows[] = {
    {{CY_MAP_STATUS, "enabled"}, 0x157c1, 1, 1, "enable status"},
    {{CY_MAP_STATUS, "disabled"}, 0x157c1, 2, 1, "disable status"},
    {{CY_MAP_STATUS, "focused"}, 0x157c3, 12, 1, "focus status"},
    {{CY_MAP_STATUS, "unfocused"}, 0x157c3, 13, 1, "unfocus status"},
    {},
};

_MAP_OBJPSEUDO_INFO g_pseudoRows[] = {
    {{CY_MAP_STATUS, "disabled"}, 0, 2, 0, ""},
    {{CY_MAP_STATUS, "focused"}, 0, 12, 0, ""},
    {{CY_MAP_STATUS, "mouseover"}, 0, 17, 0, ""},
    {{CY_MAP_STATUS, "selected"}, 0, 14, 0, ""},
    {},
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Component, Cy_VisualObject, kPropertyRows, MethodRows())

// --- status and pseudo tables ------------------------------------------------------

CY_IMPLEMENT_STATUS_MAP(Cy_Component, g_statusRows)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Component, g_pseudoRows)

// --- serialised style text ---------------------------------------------------------------
//
// The own style's values, one group per state of the pseudo table in its
// sorted order: the normal state (the table's nameless row) bare, every
// other state wrapped as " :state{...}". A state's own value is looked up by
// its pseudo index, so that every state of the table is written under its
// own name.

int32_t Cy_Component::SerializeXML_StyleProperties(Cy_XmlNode* node)
{
    if (!node)
        return -1;
    if (!GetStyleObject())
        return 0;
    const _MAP_OBJPSEUDO_INFO* pseudos = GetObjPseudoMap();
    const int pseudoCount = GetObjPseudoMapCount();
    const int propertyCount = GetObjPropMapCount();
    Cy_XString total;
    for (int p = 0; p < pseudoCount; ++p) {
        const int pseudo = pseudos[p].pseudoValue;
        Cy_XString group;
        for (int i = 0; i < propertyCount; ++i) {
            const _MAP_OBJPROP_INFO* row = GetObjPropInfo(i);
            if (!row || !(row->info.flags & 0x8) || (row->info.flags & 0xe0))
                continue;
            Cy_Variant value;
            GetStyleSetValue(Cy_XString(row->item.name), pseudo, value);
            const Cy_Variant& held = value.Deref();
            if (held.IsEmpty() || held.IsNull())
                continue;
            if (const Cy_Object* object = held.ToObject(); object && object->ChkDefault())
                continue;
            const Cy_XString text = held.ToString();
            if (text.GetLength() == 0)
                continue;
            group += row->item.name;
            group += ":";
            group += text;
            group += ";";
        }
        if (group.GetLength() == 0)
            continue;
        if (pseudo == 0) {
            total += group;
        } else {
            Cy_XString wrapped;
            wrapped.Format(" :%s{%s}", Cy_CSSObject::GetPseudoString(pseudo).GetString(), group.GetString());
            total += wrapped;
        }
    }
    if (total.GetLength() > 0)
        node->AddAttrStr("style", total.GetString());
    return 0;
}
