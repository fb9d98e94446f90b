// The road of a control event to script in the wrapped components. The
// hosting core's event sink asks IsHandledEvent and calls FireEvent with
// the event's arguments by parameter name; FireEvent makes the event info
// of the class the event maps to and sends it with the component to the
// application's platform window (engine message 0x0F01, synchronously), whose
// handler calls "fireeventfromsendmessage" with the info; that fires the
// event object of the info's id. Script handlers thus run inside the
// window's handling of the message, and FireEvent returns after them.
#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"
#include "lumolewidgets/Base/Cy_AxWrappedEventInfo.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstring>
#include <string>

Cy_XString Cy_AxWrappedComponent::ScriptEventName(const Cy_XString& controlEventName)
{
    // ASCII letters only: the names of type libraries are plain ASCII, and
    // other bytes (a UTF-8 name's) stay as they are.
    std::string lowered(controlEventName.GetString() ? controlEventName.GetString() : "",
                        size_t(controlEventName.GetLength()));
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    return Cy_XString(lowered.c_str(), int(lowered.size()));
}

const Cy_AxWrappedEvent* Cy_AxWrappedComponent::SurfacedEvent(const Cy_AxWrappedClass& wrapped,
                                                               const Cy_XString& controlEventName)
{
    const Cy_XString lowered = ScriptEventName(controlEventName);
    for (const Cy_AxWrappedEvent& event : wrapped.events)
        if (lowered == (event.controlName ? event.controlName : event.name))
            return &event;
    return nullptr;
}

const Cy_AxWrappedEvent* Cy_AxWrappedComponent::SurfacedEvent(const Cy_XString& controlEventName) const
{
    return SurfacedEvent(WrappedClass(), controlEventName);
}

int Cy_AxWrappedComponent::IsHandledEvent(int32_t dispid, const Cy_XString& name)
{
    return HasControlEventRow(dispid) ? IsAxEventRegistered(ScriptEventName(name)) : 0;
}

int32_t Cy_AxWrappedComponent::FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result)
{
    const Cy_AxWrappedEvent* surfaced = SurfacedEvent(name);
    if (!surfaced || !surfaced->makeInfo || !FindControlEvent(surfaced->name))
        return 0;
    const Cy_XString scriptName(surfaced->name);
    // The message holds the component while it travels: one nobody counts
    // would be let go at its end.
    if (GetRefCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_EventInfo> info(surfaced->makeInfo(scriptName, args));
    if (!info)
        return 0;
    Cy_Window* platformWindow = PlatformWindow();
    // Without a platform window the info is made and dropped: no script runs.
    if (!platformWindow)
        return 0;
    SendEventMessage(*platformWindow, *info, result);
    return 0;
}

int32_t Cy_AxWrappedComponent::method_fireeventfromsendmessage(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc != 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    const Cy_XString text = args[0].Deref().ToString();
    const char* shown = text.GetString() ? text.GetString() : "";
    for (const Cy_AxWrappedEvent& event : WrappedClass().events) {
        if (!event.infoClassName || !std::strstr(shown, event.infoClassName))
            continue;
        // The first info class the text names decides: the argument must be
        // an instance of it, else nothing fires.
        Cy_Object* object = args[0].Deref().ToObject();
        if (!object || !event.infoTypeCode || !object->IsInstanceOf(event.infoTypeCode()))
            return 0;
        const auto* info = dynamic_cast<const Cy_AxWrappedEventInfo*>(object);
        if (!info)
            return 0;
        Cy_ObjectPtr keep(object);
        if (Cy_EventObject* fired = FindControlEvent(info->GetEventIdText().GetString())) {
            Cy_ObjectPtr hold(fired);
            (void)fired->FireEvent(this, object, 0);
        }
        return 0;
    }
    return 0;
}

int32_t Cy_AxWrappedComponent::GetControlEvent(const char* name, Cy_Variant& out) const
{
    if (!m_arAxEvent)
        return 0;
    if (Cy_EventObject* event = FindControlEvent(name))
        out.SetObjectValue(event, 0);
    return 0;
}
