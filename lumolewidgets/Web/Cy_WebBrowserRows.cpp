// The web browser's 53 property rows and 56 method rows, in the order the
// design tools list them, and the class maps built from them on first use.
// The maps hold these rows only (no base's rows are merged): a name outside
// them reaches the control by name (the wrapped layer's lookups). Once the
// control's class is loaded, its three events take the places of the rows
// "onerror", "onloadcompleted" and "onusernotify" in the instance map.
//
// The help texts are kept as the design tools have always shown them,
// misspellings included ("Accesibility Property", "bringToFornt()").
#include "lumolewidgets/Web/Cy_WebBrowser.h"

#include "lumolewidgets/Web/Cy_WebKeywords.h"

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

using Web = Cy_WebBrowser;
using Ax = Cy_AxComponent;
using Base = Cy_Component;

using namespace cy_ax_rows;
using namespace cy_ax_wrapped_rows;

}  // namespace

// Describes the browser to scripts and design tools as two constant tables, each row binding a
// script name to its accessors or method as template arguments. The targets come from several
// layers: Cy_Component for the general members, Cy_AxComponent or Cy_AxHost where the hosted
// control takes part, and Cy_WebBrowser for its own. Join puts the rows written out here and the
// shared row groups into one table, so the order of its arguments is the order of the listing. The
// two map functions at the end each hand one table to a static slot, whose map serves the class
// and not a single browser.
template <> struct Cy_ScriptTable<Cy_WebBrowser> {
    // The size is part of the type, so a row added or dropped, also inside a shared group, changes
    // the number here and at the definition. Of the 53, 3 + 15 + 4 = 22 are written out, which
    // leaves 31 for PlaceRows, StyleRows and FocusEventRows.
    static const std::array<_MAP_OBJPROP_INFO, 53> properties;
    // Counted the same way: 7 + 16 = 23 rows are written out, which leaves 33 for ZOrderRows,
    // EventHandlerRows and PixelOffsetRows.
    static const std::array<_MAP_OBJMETHOD_INFO, 56> methods;
};

// Rows with a single accessor (position1, parent, document) name no setter. enable and visible
// read through Cy_Component but write through Cy_AxComponent, so a change passes the ActiveX
// layer; codebase uses Cy_AxHost both ways. The three browser events must keep the spelling of
// g_Enum_EventWeb, because class loading replaces the rows under those names. Their order here is
// not that table's numbering: "onerror" is 0 there but comes second here.
const std::array<_MAP_OBJPROP_INFO, 53> Cy_ScriptTable<Cy_WebBrowser>::properties = Join(
    std::array<_MAP_OBJPROP_INFO, 3> {
        Row<&Base::get_text, &Base::set_text>("text", 0x0, 28, "", "", kIdentity, "Text Property", 0),
        Row<&Base::get_position1>(
            "position1", 0x4c0, 21, "", "absolute", kPlace, "Position Property", 1, &g_Enum_PositionType),
        Row<&Base::get_position, &Base::set_position>(
            "position", 0x0, 21, "", "absolute", kPlace, "Position Property", 1, &g_Enum_PositionType),
    },
    PlaceRows(),
    std::array<_MAP_OBJPROP_INFO, 15> {
        Row<&Base::get_parent>("parent", 0x20, 100, "", "", kIdentity, "Parent Property", 1),
        Row<&Base::get_anchor, &Base::set_anchor>(
            "anchor", 0x80, 34, "Anchor", "left top", kPlace, "anchor Property", 1, &g_Enum_AnchorSubChild),
        Row<&Base::get_taborder, &Base::set_taborder>("taborder", 0x0, 0, "", "-9999", kState, "Taborder Property", 1),
        Row<&Base::get_tabstop, &Base::set_tabstop>("tabstop", 0x0, 2, "", "TRUE", kState, "TabStop Property", 1),
        Row<&Base::get_enableevent, &Base::set_enableevent>(
            "enableevent", 0x0, 2, "", "true", kState, "(m_pControl) Property", 0),
        Row<&Base::get_cssclass, &Base::set_cssclass>("cssclass", 0x0, 26, "", "", kIdentity, "Class Property", 1),
        Row<&Base::get_style, &Base::set_style>("style", 0x0, 100, "", "", kIdentity, "Style Property", 1),
        Row<&Web::get_url, &Web::set_url>("url", 0x0, 1, "", "http://", kScript, "URL Property", 1),
        Row<&Ax::get_name, &Ax::set_name>("name", 0x20, 1, "", "", kScript, "Name Property", 0),
        Row<&Ax::HostRead<&Cy_AxHost::get_codebase>, &Ax::HostWrite<&Cy_AxHost::set_codebase>>(
            "codebase", 0x100, 1, "", "", kState, "codebase Property", 0),
        Row<&Ax::get_adjustalpha, &Ax::set_adjustalpha>(
            "adjustalpha", 0x0, 2, "", "false", kState, "alphaadjust Property", 0, ""),
        Row<&Base::get_enable, &Ax::set_enable>("enable", 0x0, 2, "", "true", kState, "Enable Property", 1),
        Row<&Base::get_visible, &Ax::set_visible>("visible", 0x0, 2, "", "true", kState, "Visible Property", 1),
        Row<&Web::get_document>("document", 0x40, 100, "", "", kScript, "Document Property", 1),
        Row<&Web::get_cookiesynctype, &Web::set_cookiesynctype>(
            "cookiesynctype", 0x0, 21, "Enum", "none", kScript, "CookieSyncType Property", 1, &g_Enum_CookieSyncType),
    },
    StyleRows({.border = 1, .cursor = 2, .opacity = 2, .padding = 1, .shadow = 2}),
    FocusEventRows(),
    std::array<_MAP_OBJPROP_INFO, 4> {
        EventRow<&Web::onloadcompleted, "onloadcompleted">("onloadcompleted(obj:Object,e:lumetra.WebLoadCompEventInfo)", 1),
        EventRow<&Web::onerror, "onerror">("onerror(obj:Object,e:lumetra.WebErrorEventInfo)", 1),
        EventRow<&Web::onusernotify, "onusernotify">("onusernotify(obj:Object,e:lumetra.WebTitleChangeEventInfo)", 1),
        Row<&Web::get_accessibilityrow, &Web::set_accessibilityrow>(
            "accessibility", 0x8, 100, "Accessibility", "", kStyle, "Accesibility Property", 1),
    });

// A name listed here is answered by its row and no longer reaches the control by name. That is
// what the callMethod, getProperty and setProperty rows do: all three are bound to method_nothing.
// show is the browser's own method, while move and resize are Cy_Component's, and refreshBitmap
// goes to Cy_AxHost through HostRow.
const std::array<_MAP_OBJMETHOD_INFO, 56> Cy_ScriptTable<Cy_WebBrowser>::methods = Join(
    std::array<_MAP_OBJMETHOD_INFO, 7> {
        CyMethodRow<&Web::method_goback>("goback", "goback()", 0, 0, 0, 0x0),
        CyMethodRow<&Web::method_goforward>("goforward", "goforward()", 0, 0, 0, 0x0),
        CyMethodRow<&Web::method_cangoback>("cangoback", "cangoback()", 1, 0, 0, 0x0),
        CyMethodRow<&Web::method_cangoforward>("cangoforward", "cangoforward()", 1, 0, 0, 0x0),
        CyMethodRow<&Web::method_reload>("reload", "reload()", 0, 0, 1, 0x0),
        CyMethodRow<&Web::method_stoploading>("stoploading", "stoploading()", 0, 0, 0, 0x0),
        CyMethodRow<&Web::method_go>("go", "go(url, postdata, header)", 0, 3, 0, 0x0),
    },
    ZOrderRows(1),
    std::array<_MAP_OBJMETHOD_INFO, 16> {
        CyMethodRow<&Base::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0x0),
        CyMethodRow<&Base::method_redraw>("redraw", "redraw()", 0, 0, 0, 0x0),
        CyMethodRow<&Base::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0x0),
        CyMethodRow<&Base::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0x0),
        CyMethodRow<&Base::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0),
        CyMethodRow<&Base::method_destroy>("destroy", "destroy()", 0, 0, 1, 0x0),
        CyMethodRow<&Web::method_show>("show", "show()", 1, 0, 1, 0x0),
        CyMethodRow<&Base::method_constructor>(
            "constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0),
        CyMethodRow<&Base::method_saveToImage>(
            "saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])", 0, 3, 0, 0x0),
        CyMethodRow<&Base::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 0, 0x0),
        HostRow<&Cy_AxHost::method_refreshBitmap>("refreshBitmap", "refreshBitmap()", 0, 0, 0, 0x0),
        CyMethodRow<&Web::method_fireeventfromsendmessage>(
            "fireeventfromsendmessage", "fireeventfromsendmessage()", 0, 0, 0, 0x80),
        CyMethodRow<&Base::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0x0),
        CyMethodRow<&Web::method_nothing>("callMethod", "callMethod()", 1, 0, 1, 0x0),
        CyMethodRow<&Web::method_nothing>("getProperty", "getProperty()", 1, 0, 1, 0x0),
        CyMethodRow<&Web::method_nothing>("setProperty", "setProperty()", 1, 0, 1, 0x0),
    },
    EventHandlerRows(),
    PixelOffsetRows());

const Cy_ObjectMapPtr& Cy_WebBrowser::GetPropertyMapList()
{
    // Being static to the function, the slot is made at the first call and then lives on, so the
    // returned reference outlasts the call.
    static Cy_MemberMapSlot slot;
    // Null stands where a base's map would go, so a Cy_Component property needs its own row in the
    // table to be found here.
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(Cy_ScriptTable<Cy_WebBrowser>::properties), nullptr);
}

const Cy_ObjectMapPtr& Cy_WebBrowser::GetMethodMapList()
{
    // A slot of its own, apart from the one for properties, since each slot holds one map.
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(Cy_ScriptTable<Cy_WebBrowser>::methods), nullptr);
}
