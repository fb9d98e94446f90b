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

#include "lumolewidgets/Base/Cy_AxWrappedRows.h"

#include "lumolehost/Host/Cy_AxComponentRows.h"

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

using namespace cy_ax_rows;
using namespace cy_ax_wrapped_rows;

// A row of the player's own over IShockwaveFlash.
#define CY_FLASH_OWN_ROW(name, support, flags, kind, defaultText, help, ...) \
    Row<&Flash::get_##name, &Flash::set_##name>(#name, flags, kind, "", defaultText, kScript, help, support __VA_OPT__(, ) __VA_ARGS__)

}  // namespace

// Joins the player's own rows with shared row groups into two fixed-size tables, one of properties
// and one of methods, and serves them as maps. A property row ties a script name to a getter and
// mostly a setter, along with its kind, default and help text; a method row ties a name to a
// handler. GetPropertyMapList and GetMethodMapList each pass one table to a static slot and return
// what the slot's Build gives. Handlers come from Cy_FlashPlayer, Cy_AxComponent, Cy_AxHost and
// Cy_Component, so a row also settles which class answers for its name.
template <>
struct Cy_ScriptTable<Cy_FlashPlayer> {
    // The size is part of the type, so a row added to or taken from the definition needs the
    // number changed here and there alike.
    static const std::array<_MAP_OBJPROP_INFO, 60> properties;
    // Held apart from the properties because the element type differs and GetMethodMapList builds
    // a map of its own from it.
    static const std::array<_MAP_OBJMETHOD_INFO, 53> methods;
};

// Member of an explicit specialization, so it is defined without "template <>". CY_FLASH_OWN_ROW
// makes both accessor names and the script name from one word: quality gives get_quality,
// set_quality and "quality", so the spelling of WMode must match in all three. The literal groups
// hold 14, 12 and 3 rows; their sizes must follow their rows, since too few rows leave empty ones
// at the end and too many do not compile. position1 and parent name no setter, while readstate and
// totalframe have setters that ignore the value.
const std::array<_MAP_OBJPROP_INFO, 60> Cy_ScriptTable<Cy_FlashPlayer>::properties = Join(
    std::array<_MAP_OBJPROP_INFO, 14> {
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
    },
    PlaceRows(),
    std::array<_MAP_OBJPROP_INFO, 12> {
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
    },
    StyleRows({.border = 1, .borderType = 1, .cursor = 2, .opacity = 2, .shadow = 2, .hideEffectAfterFont = true}),
    FocusEventRows(),
    std::array<_MAP_OBJPROP_INFO, 3> {
        EventRow<&Flash::fscommand, "fscommand">("fscommand(obj:Object,e:lumetra.FlashFSCommandEventInfo)", 1),
        EventRow<&Flash::onprogress, "onprogress">("onprogress(obj:Object,e:lumetra.FlashProgressEventInfo)", 1),
        EventRow<&Flash::onreadystatechange, "onreadystatechange">(
            "onreadystatechange(obj:Object,e:lumetra.FlashReadyStateChangeEventInfo)", 1),
    });

// The second number after the help text is 4 for setzoomrect and 3 for pan, the exact counts that
// method_setzoomrect and method_pan demand through Numbers, so change row and handler together.
// For zoom it is 1, and method_zoom takes the first argument and ignores the rest. The play to pan
// rows and fireeventfromsendmessage lead to the player's own handlers, and the other rows written
// out here go to Cy_Component. The literal groups of 8 and 12 must match their row counts, as in
// the property table.
const std::array<_MAP_OBJMETHOD_INFO, 53> Cy_ScriptTable<Cy_FlashPlayer>::methods = Join(
    std::array<_MAP_OBJMETHOD_INFO, 8> {
        CyMethodRow<&Flash::method_play>("play", "Play()", 0, 0, 0, 0x0),
        CyMethodRow<&Flash::method_stop>("stop", "Stop()", 0, 0, 0, 0x0),
        CyMethodRow<&Flash::method_back>("back", "Back()", 0, 0, 0, 0x0),
        CyMethodRow<&Flash::method_forward>("forward", "Forward()", 0, 0, 0, 0x0),
        CyMethodRow<&Flash::method_rewind>("rewind", "Rewind()", 0, 0, 0, 0x0),
        CyMethodRow<&Flash::method_setzoomrect>("setzoomrect", "SetZoomRect(nLeft,nTop,nRight,nBottom)", 0, 4, 0, 0x0),
        CyMethodRow<&Flash::method_zoom>("zoom", "Zoom(nFactor)", 0, 1, 0, 0x0),
        CyMethodRow<&Flash::method_pan>("pan", "Pan(nX,nY,nMode)", 0, 3, 0, 0x0),
    },
    ZOrderRows(1),
    std::array<_MAP_OBJMETHOD_INFO, 12> {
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
    },
    EventHandlerRows(),
    PixelOffsetRows());

// Returns a reference, so repeated calls do not hand out separate map objects for the caller to
// own.
const Cy_ObjectMapPtr& Cy_FlashPlayer::GetPropertyMapList()
{
    // Static, so the slot outlives the call and later calls come back to the same one.
    static Cy_MemberMapSlot slot;
    // With null beside the rows nothing is merged in, so inherited names such as "enable" or
    // "visible" are found because the table lists them itself. Taking such a row out would remove
    // the name from this map, not uncover a base's row.
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_FlashPlayer>::properties), nullptr);
}

// Works as GetPropertyMapList does, over the table of methods.
const Cy_ObjectMapPtr& Cy_FlashPlayer::GetMethodMapList()
{
    // A separate slot from the one in GetPropertyMapList, although both have the same name, so the
    // two maps never share storage.
    static Cy_MemberMapSlot slot;
    // The span refers to the table without copying it, which holds good because the table is a
    // static member and lasts as long as the program.
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(Cy_ScriptTable<Cy_FlashPlayer>::methods), nullptr);
}
