// The script tables of a form: the property and method rows a form adds to
// a component's, merged over the component's maps so that a row of the
// same name here wins. Forms of the component libraries merge their own
// rows over these and point rows at the natives declared with them.
//
// The tables are grouped by subject; a group of rows joins at the end of
// its table, so the rows already here keep their places.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <array>

namespace {

// Property groups of the rows.
enum : int32_t {
    kGroupEvent = 0x6,
    kGroupScript = 0x8,
};

constexpr int32_t kObjectTypeCode = 100;
constexpr int32_t kEventTypeCode = 37;
// Collections the form hands out as they are; scripts change them through
// the collections' own members, never by assigning the property.
constexpr uint32_t kCollectionFlags = 0x20;

// A read-only row: help is the description the tools show.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO ReadRow(const char* name, int32_t typeCode, uint32_t flags, int32_t level, int32_t group,
                                    const char* help)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter>(name, -1, flags, help, "", group);
    row.info.designFlag = level;
    row.info.typeCode = typeCode;
    return row;
}

// A read-write row.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO Row(const char* name, uint32_t flags, int32_t level, const char* help,
                                const char* defaultText = "")
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, kGroupScript);
    row.info.designFlag = level;
    return row;
}

// One of the form's own events: reading makes it, writing ties a handler
// (Cy_FormBaseEvents.cpp).
template <CyName Name>
constexpr _MAP_OBJPROP_INFO EventRow(const char* signature)
{
    _MAP_OBJPROP_INFO row = CyPropRow<CyRead<&Cy_FormBase::ReadFormEvent, Name>,
                                      CyWrite<&Cy_FormBase::WriteFormEvent, Name>>(Name.text, -1, CY_PROPFLAG_EVENT,
                                                                                   signature, "", kGroupEvent);
    row.info.designFlag = 1;
    row.info.typeCode = kEventTypeCode;
    return row;
}

// Scripts may read the row but not assign it.
constexpr uint32_t kReadOnlyToScripts = 0x40;
// A style property: style sheets may give its value.
constexpr uint32_t kStyleFlag = 0x08;

const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    // The child collections.
    ReadRow<&Cy_FormBase::get_all>("all", kObjectTypeCode, kCollectionFlags, 1, kGroupScript, "all Property"),
    ReadRow<&Cy_FormBase::get_objects>("objects", kObjectTypeCode, kCollectionFlags, 1, kGroupScript,
                                       "objects Property"),
    ReadRow<&Cy_FormBase::get_components>("components", kObjectTypeCode, kCollectionFlags, 1, kGroupScript,
                                          "components Property"),
    ReadRow<&Cy_FormBase::get_binds>("binds", kObjectTypeCode, kCollectionFlags, 1, kGroupScript, "binds Property"),
    // The form as a window.
    Row<&Cy_FormBase::get_titletext, &Cy_FormBase::set_titletext>("titletext", 0, 1, "titletext Property"),
    Row<&Cy_FormBase::get_statustext, &Cy_FormBase::set_statustext>("statustext", 0, 1, "statustext Property"),
    Row<&Cy_FormBase::get_scrollbars, &Cy_FormBase::set_scrollbars>("scrollbars", 0, 1, "scrollbars Property",
                                                                    "autoboth"),
    // Written by the definition loader only.
    Row<&Cy_FormBase::get_classname, &Cy_FormBase::set_classname>("classname", kReadOnlyToScripts, 1,
                                                                  "classname Property"),
    Row<&Cy_FormBase::get_inheritanceid, &Cy_FormBase::set_inheritanceid>("inheritanceid", 0, 1,
                                                                          "inheritanceid Property"),
    Row<&Cy_FormBase::get_locale, &Cy_FormBase::set_locale>("locale", 0, 1, "locale Property"),
    Row<&Cy_FormBase::get_selectscrollmode, &Cy_FormBase::set_selectscrollmode>(
        "selectscrollmode", 0, 1, "selectscrollmode Property", "default"),
    Row<&Cy_FormBase::get_dragscrolltype, &Cy_FormBase::set_dragscrolltype>("dragscrolltype", 0, 1,
                                                                            "dragscrolltype Property", "both"),
    ReadRow<&Cy_FormBase::get_opener>("opener", kObjectTypeCode, 0, 1, kGroupScript, "opener Property"),
    // Layouts and steps.
    Row<&Cy_FormBase::get_layout, &Cy_FormBase::set_layout>("layout", 0, 1, "layout Property"),
    Row<&Cy_FormBase::get_layoutselecttype, &Cy_FormBase::set_layoutselecttype>(
        "layoutselecttype", 0, 1, "layoutselecttype Property", "inner,width"),
    Row<&Cy_FormBase::get_layoutautofittype, &Cy_FormBase::set_layoutautofittype>(
        "layoutautofittype", 0, 1, "layoutautofittype Property", "none"),
    Row<&Cy_FormBase::LayoutStyleGet<&Cy_FormBase::get_stepshowtype>, &Cy_FormBase::set_stepshowtype>(
        "stepshowtype", kStyleFlag, 1, "stepshowtype Property", "always"),
    Row<&Cy_FormBase::LayoutStyleGet<&Cy_FormBase::get_stepalign>, &Cy_FormBase::set_stepalign>(
        "stepalign", kStyleFlag, 1, "stepalign Property", "center bottom"),
    // The form's own events; the device-button down event has no name
    // here (a frame publishes it).
    EventRow<"oninit">("oninit(obj:Object,e:lumetra.InitEventInfo)"),
    EventRow<"onload">("onload(obj:Object,e:lumetra.LoadEventInfo)"),
    EventRow<"onclose">("onclose(obj:Object,e:lumetra.CloseEventInfo)"),
    EventRow<"onbeforeclose">("onbeforeclose(obj:Object,e:lumetra.CloseEventInfo)"),
    EventRow<"onsyscommand">("onsyscommand(obj:Object,e:lumetra.SysCommandEventInfo)"),
    EventRow<"onhscroll">("onhscroll(obj:Object,e:lumetra.ScrollEventInfo)"),
    EventRow<"onvscroll">("onvscroll(obj:Object,e:lumetra.ScrollEventInfo)"),
    EventRow<"onactivate">("onactivate(obj:Object,e:lumetra.ActivateEventInfo)"),
    EventRow<"ondeactivate">("ondeactivate(obj:Object,e:lumetra.ActivateEventInfo)"),
    EventRow<"onorientationchange">("onorientationchange(obj:Object,e:lumetra.OrientationChangeEventInfo)"),
    EventRow<"ontimer">("ontimer(obj:Object,e:lumetra.TimerEventInfo)"),
    EventRow<"ondragscroll">("ondragscroll(obj:Object,e:lumetra.DragScrollEventInfo)"),
    EventRow<"ondevicebuttonup">("ondevicebuttonup(obj:Object,e:lumetra.DeviceButtonEventInfo)"),
    EventRow<"ondevicebuttonpush">("ondevicebuttonpush(obj:Object,e:lumetra.DeviceButtonEventInfo)"),
    EventRow<"canlayoutchange">("canlayoutchange(obj:Object,e:lumetra.LayoutChangeEventInfo)"),
    EventRow<"onlayoutchanged">("onlayoutchanged(obj:Object,e:lumetra.LayoutChangeEventInfo)"),
    EventRow<"canstepchange">("canstepchange(obj:Object,e:lumetra.StepChangeEventInfo)"),
    EventRow<"onstepchanged">("onstepchanged(obj:Object,e:lumetra.StepChangeEventInfo)"),
});

const auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    // Names of the form's children and script.
    CyMethodRow<&Cy_FormBase::method_isValidObject>("isValidObject", "isValidObject(objTarget)", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_lookup>("lookup", "lookup(name)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_lookupSetter>("lookupSetter", "lookupSetter(name, fnname)", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_lookupFunc>("lookupFunc", "lookupFunc(name)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getLayoutInfo>("getLayoutInfo", "getLayoutInfo(name, name)", 0, 2, 1, 0),
    // Tab order.
    CyMethodRow<&Cy_FormBase::method_getFirstComponent>("getFirstComponent", "getFirstComponent()", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getLastComponent>("getLastComponent", "getLastComponent()", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getNextComponent>(
        "getNextComponent", "getNextComponent(objBaseComponent[,bNoComposite])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getPrevComponent>(
        "getPrevComponent", "getPrevComponent(objBaseComponent[,bNoComposite])", 0, 2, 1, 0),
    // Closing, reloading and going elsewhere.
    CyMethodRow<&Cy_FormBase::method_close>("close", "close([varValue])", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_destroy>("destroy", "destroy()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FormBase::method_reload>("reload", "reload()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FormBase::method_go>("go", "go(strURL[, objArgument])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_transaction>(
        "transaction",
        "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,strCallbackFunc[,bAsync[,nDataType[,"
        "bCompress]]])",
        0, 9, 1, 0),
    // The form as a window.
    CyMethodRow<&Cy_FormBase::method_getFocus>("getFocus", "getFocus()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FormBase::method_setTimer>("setTimer", "setTimer(nEventID,nElapse)", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_killTimer>("killTimer", "killTimer(nEventID)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_sleep>("sleep", "sleep(msec)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_setWaitMessage>("setWaitMessage", "setWaitMessage(strMessage)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_setWaitCursor>("setWaitCursor", "setWaitCursor([bWaitFlag])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getOwnerFrame>("getOwnerFrame", "getOwnerFrame()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 0, 3, 1, 0),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 0, 3, 1, 0),
    CyMethodRow<&Cy_FormBase::method_hasPopupFrame>("hasPopupFrame", "hasPopupFrame()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FormBase::method_setZoom>("setZoom", "setZoom(nPercent)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getZoom>("getZoom", "getZoom()", 0, 0, 1, 0),
    // Steps.
    CyMethodRow<&Cy_FormBase::method_getStepCount>("getStepCount", "getStepCount()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FormBase::method_setStepIndex>("setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getStepIndex>("getStepIndex", "getStepIndex()", 0, 0, 1, 0),
    // Children added and removed while the form runs.
    CyMethodRow<&Cy_FormBase::method_addChild>("addChild", "addChild(strChildID,objChild)", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_insertChild>("insertChild", "insertChild(nIndex,strChildID,objChild)", 0, 3,
                                                  1, 0),
    CyMethodRow<&Cy_FormBase::method_removeChild>("removeChild", "removeChild(strChildID)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getType>("getType", "getType(strType)", 0, 1, 1, 0),
    // The form's own style sheets.
    CyMethodRow<&Cy_FormBase::method_loadStyle>("loadStyle", "loadStyle(strURL[,bClear])", 0, 2, 1, 0),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FormBase, Cy_Component, kPropertyRows, kMethodRows)
