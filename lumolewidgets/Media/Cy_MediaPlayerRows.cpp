// The media player's 57 property rows and 32 method rows, in the order the
// design tools list them, and the class maps built from them on first use.
// The maps hold these rows only: a name outside them reaches the control
// by name (the wrapped layer's lookups). The rows of the player's script
// events ("onplaystatuschanged" and the others) are no static rows: the
// class load adds them to the instance map from the control's type
// information.
#include "lumolewidgets/Media/Cy_MediaPlayer.h"

#include "lumolewidgets/Media/Cy_MediaKeywords.h"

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

using Media = Cy_MediaPlayer;
using Ax = Cy_AxComponent;
using Base = Cy_Component;

using namespace cy_ax_rows;
using namespace cy_ax_wrapped_rows;

// A row of the player's own, in the script group.
#define CY_MEDIA_OWN_ROW(name, flags, kind, defaultText, help, ...) \
    Row<&Media::get_##name, &Media::set_##name>(#name, flags, kind, "", defaultText, kScript, help, 0 __VA_OPT__(, ) __VA_ARGS__)

}  // namespace

// Binds each script name of the player to the functions that serve it and publishes the result as
// two class maps. The specialisation declares the two constant tables, which are joined from rows
// written out here and groups shared with other components. The player's own rows lead to the
// accessors and methods of Cy_MediaPlayer, the others to its base classes or the control host.
// GetPropertyMapList and GetMethodMapList turn the tables into maps, and the virtual
// ClassPropertyMap and ClassMethodMap hand those on.
template <>
struct Cy_ScriptTable<Cy_MediaPlayer> {
    // The sizes are part of the types, so adding or removing a row means changing the count here
    // and in the definition below.
    static const std::array<_MAP_OBJPROP_INFO, 57> properties;
    static const std::array<_MAP_OBJMETHOD_INFO, 32> methods;
};

// The members of an explicit specialisation are defined without "template <>". The 26 rows written
// out here leave 31 of the 57 to PlaceRows, StyleRows and FocusEventRows. CY_MEDIA_OWN_ROW makes
// the script name and both accessor names from one word: mute gives "mute", get_mute and set_mute,
// so the spelling "volumn" has to agree in all three. The defaults of startmode, screenmode, mute
// and rewindmode repeat the texts the constructor gives their members, and should be changed
// together with them.
const std::array<_MAP_OBJPROP_INFO, 57> Cy_ScriptTable<Cy_MediaPlayer>::properties = Join(
    std::array<_MAP_OBJPROP_INFO, 2> {
        Row<&Base::get_text, &Base::set_text>("text", 0x0, 28, "", "", kIdentity, "Text Property", 0),
        Row<&Base::get_position1>("position1", 0x4c0, 21, "", "absolute", kPlace, "Position Property", 1,
                                  &g_Enum_PositionType),
    },
    PlaceRows(),
    std::array<_MAP_OBJPROP_INFO, 24> {
        Row<&Base::get_parent>("parent", 0x20, 100, "", "", kIdentity, "Parent Property", 1),
        Row<&Base::get_anchor, &Base::set_anchor>("anchor", 0x80, 34, "Anchor", "left top", kPlace, "anchor Property", 0,
                                                  &g_Enum_AnchorSubChild),
        Row<&Base::get_taborder, &Base::set_taborder>("taborder", 0x0, 0, "", "-9999", kState, "Taborder Property", 0),
        Row<&Base::get_tabstop, &Base::set_tabstop>("tabstop", 0x0, 2, "", "TRUE", kState, "TabStop Property", 0),
        Row<&Base::get_enableevent, &Base::set_enableevent>("enableevent", 0x0, 2, "", "true", kState,
                                                            "(m_pControl) Property", 0),
        Row<&Base::get_cssclass, &Base::set_cssclass>("cssclass", 0x0, 26, "", "", kIdentity, "Class Property", 0),
        Row<&Base::get_style, &Base::set_style>("style", 0x0, 100, "", "", kIdentity, "Style Property", 0),
        Row<&Ax::HostRead<&Cy_AxHost::get_codebase>, &Ax::HostWrite<&Cy_AxHost::set_codebase>>(
            "codebase", 0x100, 1, "", "", kState, "codebase Property", 0),
        Row<&Ax::get_adjustalpha, &Ax::set_adjustalpha>("adjustalpha", 0x0, 2, "", "false", kState,
                                                        "alphaadjust Property", 0, ""),
        Row<&Base::get_enable, &Ax::set_enable>("enable", 0x0, 2, "", "true", kState, "Enable Property", 0),
        Row<&Base::get_visible, &Ax::set_visible>("visible", 0x0, 2, "", "true", kState, "Visible Property", 0),
        Row<&Ax::get_name, &Ax::set_name>("name", 0x20, 1, "", "", kScript, "Name Property", 0),
        CY_MEDIA_OWN_ROW(windowlessVideo, 0x80, 2, "true", "windowlessVideo Property"),
        CY_MEDIA_OWN_ROW(startmode, 0x11, 2, "false", "Start Mode Property"),
        CY_MEDIA_OWN_ROW(screenmode, 0x11, 21, "none", "ScreenMode Property", &g_Enum_EventUIMode),
        CY_MEDIA_OWN_ROW(aspectratio, 0x40, 1, "", "Aspectratio Property"),
        CY_MEDIA_OWN_ROW(size, 0x40, 1, "", "Size Property"),
        CY_MEDIA_OWN_ROW(duration, 0x40, 1, "", "Duration Property"),
        CY_MEDIA_OWN_ROW(currenttime, 0x11, 1, "", "Current Time Property"),
        CY_MEDIA_OWN_ROW(mute, 0x11, 2, "false", "Mute Property"),
        CY_MEDIA_OWN_ROW(volumn, 0x11, 1, "", "Volumn Property"),
        CY_MEDIA_OWN_ROW(rewindmode, 0x11, 2, "true", "Rewind Mode Property"),
        CY_MEDIA_OWN_ROW(status, 0x40, 1, "", "Status Property"),
        CY_MEDIA_OWN_ROW(url, 0x11, 1, "", "URL Property"),
    },
    StyleRows({}),
    FocusEventRows());

// The 17 rows written out here leave 15 of the 32 to ZOrderRows and EventHandlerRows. The first
// five act on the player through its controls or settings, while print to setFocus are served by
// Cy_Component, with one exception: fireeventfromsendmessage names the player's own method, which
// passes the call to Cy_AxWrappedComponent.
const std::array<_MAP_OBJMETHOD_INFO, 32> Cy_ScriptTable<Cy_MediaPlayer>::methods = Join(
    std::array<_MAP_OBJMETHOD_INFO, 5> {
        CyMethodRow<&Media::method_play>("play", "play()", 0, 0, 0, 0x0),
        CyMethodRow<&Media::method_stop>("stop", "stop()", 0, 0, 0, 0x0),
        CyMethodRow<&Media::method_pause>("pause", "pause()", 0, 0, 0, 0x0),
        CyMethodRow<&Media::method_rewind>("rewind", "rewind()", 0, 0, 0, 0x0),
        CyMethodRow<&Media::method_togglemute>("togglemute", "togglemute()", 0, 0, 0, 0x0),
    },
    ZOrderRows(0),
    std::array<_MAP_OBJMETHOD_INFO, 12> {
        CyMethodRow<&Base::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0x0),
        CyMethodRow<&Base::method_redraw>("redraw", "redraw()", 0, 0, 0, 0x0),
        CyMethodRow<&Base::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 0, 0x0),
        CyMethodRow<&Base::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 0, 0x0),
        CyMethodRow<&Base::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x0),
        CyMethodRow<&Base::method_destroy>("destroy", "destroy()", 0, 0, 0, 0x0),
        CyMethodRow<&Base::method_show>("show", "show()", 1, 0, 0, 0x0),
        CyMethodRow<&Base::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0,
                                               0x0),
        CyMethodRow<&Base::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])", 0, 3,
                                               0, 0x0),
        CyMethodRow<&Base::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 0, 0x0),
        CyMethodRow<&Media::method_fireeventfromsendmessage>("fireeventfromsendmessage", "fireeventfromsendmessage()", 0,
                                                             0, 0, 0x80),
        CyMethodRow<&Base::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
    },
    EventHandlerRows());

// Static, so it works without an instance; ClassPropertyMap returns the same map for each player.
const Cy_ObjectMapPtr& Cy_MediaPlayer::GetPropertyMapList()
{
    // A function-local static is constructed on the first call, and C++ makes that construction
    // happen once even when threads arrive together. It lasts to the end of the process, so the
    // reference returned stays valid after the call.
    static Cy_MemberMapSlot slot;
    // The span only views the table, which has static storage and so outlives the call.
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_MediaPlayer>::properties), nullptr);
}

// The method counterpart of GetPropertyMapList, reached through ClassMethodMap.
const Cy_ObjectMapPtr& Cy_MediaPlayer::GetMethodMapList()
{
    // A slot of its own: sharing one with the property map would mix two tables of different row
    // types.
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(Cy_ScriptTable<Cy_MediaPlayer>::methods), nullptr);
}
