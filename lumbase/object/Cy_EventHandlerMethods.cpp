// The event-handler script methods (see Cy_EventHandlerMethods.h): finding
// the event a script names, the function it gives or names, and the
// registration on the event's handler list.
#include "lumbase/object/Cy_EventHandlerMethods.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "object/Cy_ScriptFunctions_p.h"

namespace {

// Turns the arguments of a script's registration call into an event, a function and the object the
// handler runs on, then passes the three to the event's own methods. CyEventHandlerMethod has
// ReadHandlerCall fill a HandlerCall and picks the operation by verb, while
// CyClearEventHandlerMethod needs the event alone. The struct holds plain pointers and takes no
// references. An event or function that cannot be resolved is an ordinary answer in result, and
// only missing arguments give an error code.
struct HandlerCall {
    Cy_EventObject* event = nullptr;
    Cy_JFunctionObject* function = nullptr;
    Cy_Object* target = nullptr;
};

Cy_JFunctionObject* ScriptFunction(const Cy_Variant& value)
{
    return CyAsScriptFunction(value.Deref().ToObject());
}

Cy_EventObject* EventOf(Cy_Object& owner, const Cy_Variant& id)
{
    const Cy_XString name = id.ToString();
    const _MAP_OBJPROP_INFO* row = owner.FindObjPropInfo(name.GetString());
    // The row is checked before the property is read, so a name that is no event never runs a
    // getter here.
    if (!row || !(row->info.flags & CY_PROPFLAG_EVENT))
        return nullptr;
    Cy_Variant value;
    if (owner.GetProperty(name, value) != CY_OK)
        return nullptr;
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_EventObject::_TypeCode()) ? static_cast<Cy_EventObject*>(object)
                                                                       : nullptr;
}

// Fills call from (evt_id, func or funcstr, [target]); false when the event
// or the function is not there.
bool ReadHandlerCall(Cy_Object& owner, Cy_Object* lookupOwner, bool byName, const Cy_Variant* args, int argc,
                     HandlerCall& call)
{
    call.event = EventOf(owner, args[0]);
    if (!call.event)
        return false;
    call.target = argc > 2 ? args[2].Deref().ToObject() : nullptr;
    if (byName) {
        const Cy_XString name = args[1].ToString();
        // The target comes first, so its own function wins over one of the same name in
        // lookupOwner. A variable that holds something other than a function does not end the
        // search.
        Cy_Object* owners[] = {call.target, lookupOwner};
        for (Cy_Object* candidate : owners) {
            Cy_Variant value;
            if (candidate && candidate->GetVariable(name, value, 0) == CY_OK &&
                (call.function = ScriptFunction(value)))
                break;
        }
    } else {
        call.function = ScriptFunction(args[1]);
    }
    if (!call.function)
        return false;
    if (!call.target)
        call.target = CyScriptFunctionObject(call.function)->GetParentObject();
    if (!call.target)
        call.target = &owner;
    return true;
}

}  // namespace

int32_t CyEventHandlerMethod(Cy_Object& owner, Cy_Object* lookupOwner, Cy_EventHandlerVerb verb, bool byName,
                             const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    HandlerCall call;
    // Preset for a call that resolves nothing: 0 reads as "none removed", while the other verbs
    // answer an index, where 0 would be a real handler.
    int32_t answer = verb == Cy_EventHandlerVerb::Remove ? 0 : -1;
    if (ReadHandlerCall(owner, lookupOwner, byName, args, argc, call)) {
        switch (verb) {
        case Cy_EventHandlerVerb::Add:
            // The index counts all records of the event, native ones included. With one native
            // handler in front, the first script handler answers 1, not 0.
            answer = call.event->AddHandler(call.target, call.function);
            break;
        case Cy_EventHandlerVerb::Set:
            answer = call.event->SetHandler(call.target, call.function);
            break;
        case Cy_EventHandlerVerb::Remove:
            answer = call.event->RemoveHandler(call.target, call.function);
            break;
        case Cy_EventHandlerVerb::Find:
            answer = call.event->GetHandlers().FindHandler(call.target, call.function);
            break;
        }
    }
    result.Set(answer);
    return CY_OK;
}

int32_t CyClearEventHandlerMethod(Cy_Object& owner, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_EventObject* event = EventOf(owner, args[0]);
    result.Set(int32_t(event ? event->ClearScriptHandlers() : 0));
    return CY_OK;
}
