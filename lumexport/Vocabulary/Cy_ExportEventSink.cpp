// The event-handler methods of the library's non-visual objects, in the
// rules Cy_ExportEventSink.h gives.
#include "lumexport/Vocabulary/Cy_ExportEventSink.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_XString.h"

namespace {

// Too few arguments, as every script method of the family answers.
constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012b);

// Gives the script function held in value, or null for anything else. The class name is tested
// before the static_cast, because that cast checks nothing itself.
Cy_JFunctionObject* ScriptFunction(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf("JFunctionObject") ? static_cast<Cy_JFunctionObject*>(object) : nullptr;
}

// The function that args[1] gives: the value itself, or by name a
// variable of the target, else of the owner's parent.
Cy_JFunctionObject* FunctionOf(const Cy_ExportEventSink& owner, const Cy_Variant& given, Cy_Object* target,
                               bool byName)
{
    if (!byName)
        return ScriptFunction(given);
    const Cy_XString name = given.ToString();
    // The target is searched before the owner's parent. A null holder, a failed lookup or a
    // variable that is no function moves on to the next holder, so a plain value of that name on
    // the target does not hide the parent's function.
    for (const Cy_Object* holder : {static_cast<const Cy_Object*>(target),
                                    static_cast<const Cy_Object*>(owner.GetParentObject())}) {
        // Declared inside the loop so that nothing read from the first holder is left over for the
        // second.
        Cy_Variant value;
        if (!holder || holder->GetVariable(name, value, 0) != CY_OK)
            continue;
        if (Cy_JFunctionObject* function = ScriptFunction(value))
            return function;
    }
    return nullptr;
}

}  // namespace

// The row's event flag is tested before the property is read, so naming an ordinary property gives
// null without running its getter. An unknown name or a failed read gives null too.
Cy_EventObject* Cy_ExportEventSink::FindEvent(const Cy_Variant& id)
{
    const Cy_XString name = id.ToString();
    const _MAP_OBJPROP_INFO* row = FindObjPropInfo(name.GetString());
    if (!row || !(row->info.flags & CY_PROPFLAG_EVENT))
        return nullptr;
    Cy_Variant value;
    if (GetProperty(name, value) != CY_OK)
        return nullptr;
    return CyObjectAs<Cy_EventObject>(value.Deref().ToObject());
}

int32_t Cy_ExportEventSink::HandlerMethod(Verb verb, bool byName, const Cy_Variant* args, int argc,
                                          Cy_Variant& result)
{
    if (argc < 2 || !args)
        return kArgumentCount;
    // The answer when the event or function is not found. Remove reports 0 for nothing removed;
    // the other verbs answer an index, where 0 is a real position, so they need -1.
    int32_t answer = verb == Verb::Remove ? 0 : -1;
    Cy_EventObject* event = FindEvent(args[0]);
    Cy_Object* target = argc > 2 ? args[2].Deref().ToObject() : nullptr;
    Cy_JFunctionObject* function = event ? FunctionOf(*this, args[1], target, byName) : nullptr;
    if (function) {
        // Filled in only after FunctionOf has run, so a Lookup form searches just the target the
        // caller gave. All four verbs share this default: a handler added without a target is
        // looked for under the same one when it is removed or found.
        if (!target)
            target = function->GetParentObject();
        if (!target)
            target = this;
        switch (verb) {
        case Verb::Add:
            answer = event->AddHandler(target, function);
            break;
        case Verb::Set:
            answer = event->SetHandler(target, function);
            break;
        case Verb::Remove:
            answer = event->RemoveHandler(target, function);
            break;
        case Verb::Find:
            answer = event->GetHandlers().FindHandler(target, function);
            break;
        }
    }
    // An unknown event or function still counts as a successful call: addEventHandler with a name
    // that is no event sets -1 in result and returns 0.
    result.Set(answer);
    return 0;
}

int32_t Cy_ExportEventSink::method_addEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Add, false, args, argc, result);
}

int32_t Cy_ExportEventSink::method_setEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Set, false, args, argc, result);
}

int32_t Cy_ExportEventSink::method_removeEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Remove, false, args, argc, result);
}

int32_t Cy_ExportEventSink::method_findEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Find, false, args, argc, result);
}

// With byName true, args[1] is turned into text and searched for as a variable; the plain form
// takes args[1] as the function itself.
int32_t Cy_ExportEventSink::method_addEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Add, true, args, argc, result);
}

int32_t Cy_ExportEventSink::method_setEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Set, true, args, argc, result);
}

int32_t Cy_ExportEventSink::method_removeEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Remove, true, args, argc, result);
}

int32_t Cy_ExportEventSink::method_findEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return HandlerMethod(Verb::Find, true, args, argc, result);
}

// Needs only the event id, so it checks for one argument and bypasses HandlerMethod, which insists
// on two. An unknown event sets 0.
int32_t Cy_ExportEventSink::method_clearEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return kArgumentCount;
    Cy_EventObject* event = FindEvent(args[0]);
    result.Set(int32_t(event ? event->ClearScriptHandlers() : 0));
    return 0;
}
