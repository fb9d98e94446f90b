// The host core's other roads to the control: its OLE verbs (the
// designer's command list), the ambient properties a style change passes
// on, and the road of a control event to script.
//
// A control event reaches script through the application's platform
// window: FireEvent sends it message 0x0F01 with the component and an event
// info, and the window's handler calls the component's script method
// "fireeventfromsendmessage", which fires the component's event object of
// that name. The message is sent, not posted, so the handlers have run
// (and may have changed by-reference arguments) when FireEvent returns to
// the control's event sink.
#include "Host/Cy_AxHostBridge_p.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include <cstring>
#include <strings.h>

namespace {

// The platform window's message that runs a control event's handlers.
constexpr UINT kFireEventMessage = 0x0F01;

}  // namespace

// --- the control's verbs ---------------------------------------------------------------

int Cy_AxHost::HostGetCommandList(std::vector<Cy_CodeStr>& list)
{
    list.clear();
    return -1;
}

int Cy_AxHost::HostSetCommand(int32_t) { return -1; }

// --- ambient properties ---------------------------------------------------------------------

int32_t Cy_AxHost::HostAmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value)
{
    // The ambient dispatch ids of the styles a control takes from its host.
    static constexpr struct {
        const char* style;
        DISPID id;
    } kAmbient[] = {{"background", -701}, {"color", -704}, {"font", -703}};
    const char* style = name.GetString() ? name.GetString() : "";
    for (const auto& ambient : kAmbient)
        if (strcasecmp(style, ambient.style) == 0) {
            (void)m_AxClass->SetProperty(ambient.id, nullptr, 0, value);
            break;
        }
    return 0;
}

// --- control events ---------------------------------------------------------------------------

int Cy_AxHost::HostIsHandledEvent(int32_t dispid, const Cy_XString& name)
{
    if (!cy_axhost::HasEntries(m_mapInstProp) || !cy_axhost::FindControlEvent(m_arAxEvent, name.GetString()))
        return 0;
    const int count = m_mapInstProp->GetCount();
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJITEM_INFO* item = m_mapInstProp->GetRow(i);
        if (item && item->kind == cy_axhost::kEventRowKind &&
            reinterpret_cast<const _MAP_OBJPROP_INFO*>(item)->info.propertyId == dispid)
            return 1;
    }
    return 0;
}

int32_t Cy_AxHost::HostFireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result)
{
    Cy_Component& owner = Owner();
    // Events fired while the form is still being made reach nobody.
    if (!(owner.statusFlags & CY_COMPONENT_CREATED) || !cy_axhost::FindControlEvent(m_arAxEvent, name.GetString()))
        return 0;
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(owner.GetPlatformGlobal());
    Cy_Window* platformWindow = windows ? windows->GetEngineWindow() : nullptr;
    if (!platformWindow)
        return 0;
    Cy_ObjectPtrT<Cy_AxEventInfoObject> info(new Cy_AxEventInfoObject(name, args));
    if (!info)
        return 0;
    Cy_ObjectPtr hold(&owner);
    Cy_Variant message[2];
    message[0].SetObjectValue(&owner, 0);
    message[1].SetObjectValue(info.Get(), 0);
    (void)platformWindow->SendWindowMessage(kFireEventMessage, 2, message, &result);
    return 0;
}
