// The ActiveX component's script methods, in table order, and the class
// method map built from them on first use. The map holds these rows only:
// what script calls beyond them goes to the control by name (CallMethod).
//
// The host core's operations reach a row through the component's
// HostMethod adapter (HostRow, Cy_AxComponentRows.h); the rows of the
// component's own behaviour and of its event-handler lists take
// Cy_Component's handlers, as a component is no event-sink object.
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolehost/Host/Cy_AxComponentRows.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

namespace {

using cy_ax_rows::HostRow;

constexpr auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    HostRow<&Cy_AxHost::method_createObject>("createObject", "createObject(strProgID)", 0, 3, 0, 0),
    CyMethodRow<&Cy_Component::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])",
                                                   0, 5, 0, 0),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0),
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 0, 1, 0),
    HostRow<&Cy_AxHost::method_show>("show", "show()", 1, 0, 1, 0),
    HostRow<&Cy_AxHost::method_callMethod>("callMethod", "callMethod(strmethod, arg1)", 1, 0, 1, 0),
    HostRow<&Cy_AxHost::method_getProperty>("getProperty", "getProperty()", 1, 0, 1, 0),
    HostRow<&Cy_AxHost::method_setProperty>("setProperty", "setProperty()", 1, 0, 1, 0),
    HostRow<&Cy_AxHost::method_setHandler>("setHandler", "setHandler()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_addHandler>("addHandler", "addHandler()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_removeHandler>("removeHandler", "removeHandler()", 1, 0, 0, 0),
    HostRow<&Cy_AxHost::method_getclassobjfromurl>("getclassobjfromurl", "getclassobjfromurl()", 0, 0, 0, 128),
    HostRow<&Cy_AxHost::method_reload>("reload", "reload()", 0, 0, 0, 128),
    HostRow<&Cy_AxHost::method_fireeventfromsendmessage>("fireeventfromsendmessage", "fireeventfromsendmessage()",
                                                         0, 0, 0, 128),
    HostRow<&Cy_AxHost::method_refreshBitmap>("refreshBitmap", "refreshBitmap()", 0, 0, 0, 0),
    CyMethodRow<&Cy_Component::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])",
                                                   0, 3, 0, 0),
    CyMethodRow<&Cy_Component::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 0, 0),
    HostRow<&Cy_AxHost::method_isInstalled>("isInstalled", "isInstalled()", 0, 1, 0, 0),
    HostRow<&Cy_AxHost::method_install>("install", "install()", 0, 1, 0, 0),
    HostRow<&Cy_AxHost::method_isLoaded>("isLoaded", "isLoaded()", 0, 0, 1, 0),
    HostRow<&Cy_AxHost::method_stopdoublebuffering>("stopdoublebuffering", "stopdoublebuffering()", 0, 0, 0, 128),
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 0, 0),
    CyMethodRow<&Cy_Component::method_addEventHandler>("addEventHandler", "addEventHandler(evt_id, func, target)", 1,
                                                       2, 1, 0),
    CyMethodRow<&Cy_Component::method_setEventHandler>("setEventHandler", "setEventHandler(evt_id, func, target)", 1,
                                                       2, 1, 0),
    CyMethodRow<&Cy_Component::method_removeEventHandler>("removeEventHandler",
                                                          "removeEventHandler(evt_id, func, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_Component::method_findEventHandler>("findEventHandler", "findEventHandler(evt_id, func, target)",
                                                        1, 2, 1, 0),
    CyMethodRow<&Cy_Component::method_clearEventHandler>("clearEventHandler", "clearEventHandler(evt_id)", 1, 2, 1,
                                                         0),
    CyMethodRow<&Cy_Component::method_addEventHandlerLookup>(
        "addEventHandlerLookup", "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_Component::method_setEventHandlerLookup>(
        "setEventHandlerLookup", "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_Component::method_removeEventHandlerLookup>(
        "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
    CyMethodRow<&Cy_Component::method_findEventHandlerLookup>(
        "findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2, 1, 0),
});

}  // namespace

const Cy_ObjectMapPtr& Cy_AxComponent::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kMethodRows), nullptr);
}
