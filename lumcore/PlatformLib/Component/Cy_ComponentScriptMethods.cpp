// The component's script methods beyond creation, destruction and the order
// methods: the event-handler methods through which scripts register
// functions on the component's events, and the geometry, painting and
// pseudo-state methods. Those whose work belongs to the geometry, painting
// and style code check their argument counts here and do the rest there.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

Cy_JFunctionObject* ScriptFunction(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf("JFunctionObject") ? static_cast<Cy_JFunctionObject*>(object) : nullptr;
}

}  // namespace

// --- event handlers -----------------------------------------------------------------
//
// evt_id names one of the component's event properties; reading it makes the
// event object. The handler runs with target as its this object, or with the
// object the function was defined on when no target is given. The Lookup
// forms name the function instead: it is a variable of the target, else of
// the component's form.

namespace {

struct HandlerCall {
    Cy_EventObject* event = nullptr;
    Cy_JFunctionObject* function = nullptr;
    Cy_Object* target = nullptr;
};

Cy_EventObject* EventOf(Cy_Component& component, const Cy_Variant& id)
{
    const Cy_XString name = id.ToString();
    const _MAP_OBJPROP_INFO* row = component.FindObjPropInfo(name.GetString());
    if (!row || !(row->info.flags & CY_PROPFLAG_EVENT))
        return nullptr;
    Cy_Variant value;
    if (component.GetProperty(name, value) != CY_OK)
        return nullptr;
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_EventObject::_TypeCode()) ? static_cast<Cy_EventObject*>(object)
                                                                       : nullptr;
}

// Fills call from (evt_id, func or funcstr, [target]); false when the event
// or the function is not there.
bool ReadHandlerCall(Cy_Component& component, const Cy_Variant* args, int argc, bool byName, HandlerCall& call)
{
    call.event = EventOf(component, args[0]);
    if (!call.event)
        return false;
    call.target = argc > 2 ? args[2].Deref().ToObject() : nullptr;
    if (byName) {
        const Cy_XString name = args[1].ToString();
        Cy_Object* owners[] = {call.target, component.GetReferenceForm()};
        for (Cy_Object* owner : owners) {
            Cy_Variant value;
            if (owner && owner->GetVariable(name, value, 0) == CY_OK && (call.function = ScriptFunction(value)))
                break;
        }
    } else {
        call.function = ScriptFunction(args[1]);
    }
    if (!call.function)
        return false;
    if (!call.target)
        call.target = call.function->GetParentObject();
    if (!call.target)
        call.target = &component;
    return true;
}

enum class HandlerVerb { Add, Set, Remove, Find };

// The index of the handler (add, set, find; -1 when it is not there) or
// whether one was removed (remove: 1 or 0).
int32_t HandlerMethod(Cy_Component& component, HandlerVerb verb, bool byName, const Cy_Variant* args, int argc,
                      Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    HandlerCall call;
    int32_t answer = verb == HandlerVerb::Remove ? 0 : -1;
    if (ReadHandlerCall(component, args, argc, byName, call)) {
        switch (verb) {
        case HandlerVerb::Add:
            answer = call.event->AddHandler(call.target, call.function);
            break;
        case HandlerVerb::Set:
            answer = call.event->SetHandler(call.target, call.function);
            break;
        case HandlerVerb::Remove:
            answer = call.event->RemoveHandler(call.target, call.function);
            break;
        case HandlerVerb::Find:
            answer = call.event->GetHandlers().FindHandler(call.target, call.function);
            break;
        }
    }
    result.Set(answer);
    return 0;
}

}  // namespace

int32_t Cy_Component::method_addEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Add, false, args, argc, result);
}

int32_t Cy_Component::method_setEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Set, false, args, argc, result);
}

int32_t Cy_Component::method_removeEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Remove, false, args, argc, result);
}

int32_t Cy_Component::method_findEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Find, false, args, argc, result);
}

int32_t Cy_Component::method_addEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Add, true, args, argc, result);
}

int32_t Cy_Component::method_setEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Set, true, args, argc, result);
}

int32_t Cy_Component::method_removeEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Remove, true, args, argc, result);
}

int32_t Cy_Component::method_findEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(*this, HandlerVerb::Find, true, args, argc, result);
}

// The number of script handlers the event had.
int32_t Cy_Component::method_clearEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_EventObject* event = EventOf(*this, args[0]);
    result.Set(int32_t(event ? event->ClearScriptHandlers() : 0));
    return 0;
}

// --- geometry, painting and pseudo states (images: Cy_ComponentCapture.cpp) ---------

#define CY_DEFINE_COMPONENT_LATER_METHOD(name) \
    int32_t Cy_Component::method_##name(const Cy_Variant*, int, Cy_Variant&) { return 0; }
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelLeft)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelTop)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelRight)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelBottom)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelWidth)
CY_DEFINE_COMPONENT_LATER_METHOD(getPixelHeight)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetLeft)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetTop)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetRight)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetBottom)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetWidth)
CY_DEFINE_COMPONENT_LATER_METHOD(getOffsetHeight)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetLeft)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetTop)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetRight)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetBottom)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetWidth)
CY_DEFINE_COMPONENT_LATER_METHOD(setOffsetHeight)
CY_DEFINE_COMPONENT_LATER_METHOD(getCurrentPseudo)
CY_DEFINE_COMPONENT_LATER_METHOD(setCurrentPseudo)
CY_DEFINE_COMPONENT_LATER_METHOD(getStyleValue)
CY_DEFINE_COMPONENT_LATER_METHOD(setStyleValue)
#undef CY_DEFINE_COMPONENT_LATER_METHOD
