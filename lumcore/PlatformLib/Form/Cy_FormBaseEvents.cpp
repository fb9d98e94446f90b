// The script side of a form's own events: the property rows read and write
// them, and an event attribute on the definition's Form element ties the
// script function it names. The form's Script element is compiled and its
// functions registered on the form before the Form element's attributes
// are read, so an attribute finds a function of the form's own script.
//
// What a value written to an event property does:
//   1. a script function becomes the event's only script handler, owned by
//      the object the function was defined on;
//   2. a text names a function, looked up on the form and then its parents
//      (as an attribute is), and that function is written as in 1;
//   3. null or an empty text removes the event's script handlers;
//   4. anything else, and a name that finds no function, answers
//      "function expected" and leaves the handlers as they were.
// Native handlers (the form's own wiring) are never touched by a write.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <string>

namespace {

// "Function expected", the engine's answer to a handler that is none.
constexpr int32_t kFunctionExpected = int32_t(0x85000102u);

// Bounds the walk up the parents, so that a loop in the links ends.
constexpr int kMaxParentSteps = 1024;

Cy_JFunctionObject* AsScriptFunction(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                           : nullptr;
}

// The script function called name on from or the nearest parent that has
// one, and in owner the object it was found on; null when none has.
Cy_JFunctionObject* FindScriptFunction(Cy_Object* from, const Cy_XString& name, Cy_Object*& owner)
{
    Cy_Object* object = from;
    for (int steps = 0; object && steps < kMaxParentSteps; ++steps) {
        Cy_Variant found;
        if (object->GetVariable(name, found, 0) >= 0)
            if (Cy_JFunctionObject* function = AsScriptFunction(found)) {
                owner = object;
                return function;
            }
        Cy_Object* parent = object->GetParentObject();
        if (parent == object)
            break;
        object = parent;
    }
    return nullptr;
}

}  // namespace

int32_t Cy_FormBase::ReadFormEvent(const char* name, Cy_Variant& out)
{
    out.SetObject(GetFormEvent(name, 1), 0);
    return 0;
}

int32_t Cy_FormBase::WriteFormEvent(const char* name, const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    const bool isText = given.GetTag() == CY_VT_STRING;
    if (given.IsNull() || (isText && given.ToString().IsEmpty())) {
        if (Cy_EventObject* event = GetFormEvent(name, 0))
            (void)event->ClearScriptHandlers();
        return 0;
    }
    // The function is found before anything changes: a write that fails
    // keeps the handlers the event had.
    Cy_Object* owner = nullptr;
    Cy_JFunctionObject* function = AsScriptFunction(given);
    if (function)
        owner = function->GetParentObject();
    else if (isText)
        function = FindScriptFunction(this, given.ToString(), owner);
    if (!function)
        return kFunctionExpected;
    Cy_EventObject* event = GetFormEvent(name, 1);
    if (!event)
        return CY_E_INTERNAL;
    (void)event->ClearScriptHandlers();
    return event->AddHandler(owner ? owner : this, function) >= 0 ? 0 : CY_E_INTERNAL;
}

int32_t Cy_FormBase::LoadPropertyItem(const char* name, const char* value)
{
    const _MAP_OBJPROP_INFO* row = name ? FindObjPropInfo(name) : nullptr;
    if (!row || !(row->info.flags & CY_PROPFLAG_EVENT))
        return Cy_Component::LoadPropertyItem(name, value);
    const Cy_XString functionName(value ? value : "");
    Cy_Object* owner = nullptr;
    if (!functionName.IsEmpty() && FindScriptFunction(this, functionName, owner))
        return Cy_Component::LoadPropertyItem(name, value);
    // A designed form runs no script: its attributes name functions that
    // are not loaded.
    if (IsDesign())
        return CY_OK;
    // The form loads on without the handler; the author learns which
    // attribute named what.
    const std::string text = std::string(m_url.GetString() ? m_url.GetString() : "") + ": " + name + "=\"" +
                             (value ? value : "") + "\" names no script function";
    OnSystemErrorMsg(this, 1, kFunctionExpected, kSourceFile, 0, Cy_XString(text.c_str(), int(text.size())));
    return CY_OK;
}
