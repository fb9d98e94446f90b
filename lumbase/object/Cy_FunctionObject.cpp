// Function slots: bindings, the call rules and the script members.
#include "lumbase/object/Cy_FunctionObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "object/Cy_ScriptFunctions_p.h"

namespace {

// Keeps one callback binding per slot, native or script, and calls it on request. Native and
// script setters store through Bind, which overwrites the record and advances an era counter
// shared by all slots. A call reads the record through GetBinding, answers -1 if nothing usable is
// there, and otherwise runs the member function or hands the script function to RunScript.
// JudgeNative and RunScript then turn the raw answer into the caller's form, where stopOnFalse
// selects between veto reporting and plain values.
constexpr _MAP_OBJMETHOD_INFO kFunctionMethods[] = {
    CyMethodRow<&Cy_FunctionObject::method_callMethod>("callMethod", "fireEvent(obj,obj)", 1, 2),
    CyMethodRow<&Cy_FunctionObject::method_setHandler>("setHandler", "setHandler(funcObj)", 3, 1),
    CyMethodRow<&Cy_FunctionObject::method_clearHandler>("clearHandler", "removeHandler(funcObj)", 4, 1),
};

constexpr int32_t kNoAnswer = -2;
constexpr int32_t kVeto = -1;

// A native answer: with stopOnFalse a veto (0) or 1; without, the answer
// unless it is 0 or no answer.
int32_t JudgeNative(int32_t r, int stopOnFalse)
{
    // Only an exact 0 vetoes, so -2 becomes 1 here. Without stopOnFalse, -2 becomes 0 and 5 stays
    // 5.
    if (stopOnFalse)
        return r == 0 ? kVeto : 1;
    return r != 0 && r != kNoAnswer ? r : 0;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_FunctionObject, Cy_Object, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FunctionObject, Cy_Object, {}, kFunctionMethods)
CY_IMPLEMENT_ARRAY_TYPE(Cy_FunctionObjectArrayObject, "FunctionObjectArray")

std::atomic<uint64_t> CyFunctionBindings::era{1};

namespace {

void NoteBindingChange()
{
    // The increment publishes the writes made before it to a reader that loads the new era with
    // acquire, so a binding must be changed first and noted afterwards.
    CyFunctionBindings::era.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace

// A new slot may stand where a freed one stood.
Cy_FunctionObject::Cy_FunctionObject()
{
    NoteBindingChange();
}

Cy_FunctionObject::~Cy_FunctionObject()
{
    // Clearing also advances the era, so a caller that remembered this slot's binding stops
    // relying on it once the slot is gone.
    ClearHandler();
    m_name.Release();
    m_classObject.Release();
}

const char* Cy_FunctionObject::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_FunctionObject::GetName() const
{
    return m_name.GetString();
}

void Cy_FunctionObject::SetName(const char* name)
{
    m_name = name;
}

Cy_ClassObjectBase* Cy_FunctionObject::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_FunctionObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

// --- bindings ------------------------------------------------------------------------

int32_t Cy_FunctionObject::Bind(const Cy_FunctionBinding& binding)
{
    // The whole record is replaced, so no pointer of an earlier kind survives beside the new one.
    m_binding = binding;
    m_bound = true;
    NoteBindingChange();
    return CY_OK;
}

int32_t Cy_FunctionObject::SetMemberHandler(Cy_Object* object, CY_FUNC_HANDLER_A1 member)
{
    // The initializer follows the field order kind, object, memberA1, memberA2, function; pointers
    // the kind does not use stay null.
    return Bind({CY_FUNC_MEMBER_A1, object, member, nullptr, nullptr});
}

int32_t Cy_FunctionObject::SetMemberHandler(Cy_Object* object, CY_FUNC_HANDLER_A2 member)
{
    return Bind({CY_FUNC_MEMBER_A2, object, nullptr, member, nullptr});
}

int32_t Cy_FunctionObject::SetScriptHandler(Cy_Object* owner, Cy_JFunctionObject* function)
{
    // A null function also drops the binding that was there before. A null owner is accepted, but
    // calls through the slot then answer -1.
    if (!function) {
        ClearHandler();
        return -1;
    }
    return Bind({CY_FUNC_SCRIPT, owner, nullptr, nullptr, function});
}

void Cy_FunctionObject::ClearHandler()
{
    // The era moves even when the slot was already empty.
    m_bound = false;
    m_binding = Cy_FunctionBinding{};
    NoteBindingChange();
}

// --- calls ----------------------------------------------------------------------------

int32_t Cy_FunctionObject::CallMemberHandler_A1(Cy_Object* argument, int stopOnFalse) const
{
    const Cy_FunctionBinding* b = GetBinding();
    // A binding of another kind is refused with -1, whereas CallMethod_A1 gives a neutral answer
    // for a two-argument member. With stopOnFalse, -1 may also be a veto.
    if (!b || b->kind != CY_FUNC_MEMBER_A1 || !b->object || !b->memberA1)
        return -1;
    return JudgeNative((b->object->*b->memberA1)(argument), stopOnFalse);
}

int32_t Cy_FunctionObject::CallMemberHandler_A2(Cy_Object* first, Cy_Object* second, int stopOnFalse) const
{
    const Cy_FunctionBinding* b = GetBinding();
    if (!b || b->kind != CY_FUNC_MEMBER_A2 || !b->object || !b->memberA2)
        return -1;
    return JudgeNative((b->object->*b->memberA2)(first, second), stopOnFalse);
}

int32_t Cy_FunctionObject::RunScript(Cy_Object* thisObject, bool ownerAsThis, const Cy_Variant* args, int argc,
                                     int stopOnFalse) const
{
    // Copied: the script may rebind or clear this slot while it runs.
    const Cy_FunctionBinding binding = m_binding;

    // Scripts run in a context: the binding's object when it is one, else
    // the first context up its run-base chain.
    Cy_Object* owner = binding.object;
    // If the walk finds no context, owner stays the binding's own object and the script runs with
    // that.
    if (!owner->IsContext()) {
        Cy_Object* base = owner->GetRunBaseObject();
        // An object that is its own base ends the walk at once through the test below; a longer
        // loop, such as two objects naming each other, ends at the step limit.
        for (int steps = 0; base && steps < 1024; ++steps) {
            if (base->IsContext()) {
                owner = base;
                break;
            }
            Cy_Object* next = base->GetRunBaseObject();
            if (next == base)
                break;
            base = next;
        }
    }

    Cy_Variant result;
    // With ownerAsThis, the script's this is the context found above, which may differ from the
    // binding's object.
    const int32_t code = CyCallScriptFunction(binding.function, owner, ownerAsThis ? owner : thisObject, nullptr, args,
                                              argc, result);
    // A failed call overwrites the last managed error with 0 and the null variant. With
    // stopOnFalse it then answers 1, so a failing script does not veto; a script that returns
    // false gives -1.
    if (code != 0)
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    // A function without a return leaves null: no veto, as no answer.
    if (stopOnFalse)
        return code == 0 && !result.IsEmptyOrNull() && result.ToBoolean() == 0 ? kVeto : 1;
    if (code == 0)
        return result.ToInt32(0, 0);
    // Without stopOnFalse a failure code reaches the caller unchanged, except that -2 becomes 0.
    return code != kNoAnswer ? code : 0;
}

int32_t Cy_FunctionObject::InvokeScriptHandler_A1(Cy_Object* thisObject, Cy_Object* argument, int stopOnFalse)
{
    const Cy_FunctionBinding* b = GetBinding();
    // RunScript uses the owner and the function without testing them, so both must be checked
    // before it is called.
    if (!b || b->kind != CY_FUNC_SCRIPT || !b->object || !b->function)
        return -1;
    Cy_Variant args[1];
    args[0].SetObjectValue(argument, 0);
    return RunScript(thisObject, false, args, 1, stopOnFalse);
}

int32_t Cy_FunctionObject::InvokeScriptHandler_A2(Cy_Object* thisObject, Cy_Object* first, Cy_Object* second,
                                                  int stopOnFalse)
{
    const Cy_FunctionBinding* b = GetBinding();
    if (!b || b->kind != CY_FUNC_SCRIPT || !b->object || !b->function)
        return -1;
    Cy_Variant args[2];
    args[0].SetObjectValue(first, 0);
    args[1].SetObjectValue(second, 0);
    // The caller's thisObject becomes the script's this; the owner only determines the context the
    // script runs in.
    return RunScript(thisObject, false, args, 2, stopOnFalse);
}

int32_t Cy_FunctionObject::CallMethod_A1(Cy_Object* argument, int stopOnFalse) const
{
    const Cy_FunctionBinding* b = GetBinding();
    if (!b || !b->object)
        return -1;
    switch (b->kind) {
    case CY_FUNC_MEMBER_A1: {
        if (!b->memberA1)
            return -1;
        return JudgeNative((b->object->*b->memberA1)(argument), stopOnFalse);
    }
    case CY_FUNC_SCRIPT: {
        if (!b->function)
            return -1;
        Cy_Variant args[1];
        args[0].SetObjectValue(argument, 0);
        // The null thisObject is ignored because ownerAsThis is set.
        return RunScript(nullptr, true, args, 1, stopOnFalse);
    }
    case CY_FUNC_MEMBER_A2:
        // The bound member needs two arguments and this call has one, so it is not run. The answer
        // is the one JudgeNative gives for -2: 1 with stopOnFalse, 0 without.
        return b->memberA2 ? (stopOnFalse ? 1 : 0) : -1;
    default:
        return -1;
    }
}

int32_t Cy_FunctionObject::CallMethod_A2(Cy_Object* first, Cy_Object* second, int stopOnFalse) const
{
    const Cy_FunctionBinding* b = GetBinding();
    if (!b || !b->object)
        return -1;
    switch (b->kind) {
    case CY_FUNC_MEMBER_A2: {
        if (!b->memberA2)
            return -1;
        return JudgeNative((b->object->*b->memberA2)(first, second), stopOnFalse);
    }
    case CY_FUNC_SCRIPT: {
        if (!b->function)
            return -1;
        Cy_Variant args[2];
        args[0].SetObjectValue(first, 0);
        args[1].SetObjectValue(second, 0);
        return RunScript(nullptr, true, args, 2, stopOnFalse);
    }
    case CY_FUNC_MEMBER_A1:
        // Mirrors CallMethod_A1: a one-argument member is skipped rather than called with the
        // second object dropped.
        return b->memberA1 ? (stopOnFalse ? 1 : 0) : -1;
    default:
        return -1;
    }
}

// --- script members -------------------------------------------------------------------------

int32_t Cy_FunctionObject::method_callMethod(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The last argument is the stopOnFalse flag and the ones before it are passed on, so three
    // arguments (a, b, true) run CallMethod_A2 on a and b. Any other count calls nothing and
    // leaves result as it was, still returning CY_OK.
    if (argc == 2)
        result.Set(CallMethod_A1(args[0].ToObject(), args[1].ToBoolean()));
    else if (argc == 3)
        result.Set(CallMethod_A2(args[0].ToObject(), args[1].ToObject(), args[2].ToBoolean()));
    return CY_OK;
}

int32_t Cy_FunctionObject::method_setHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Preset so that an argument that is not a script function reports -1; the present binding is
    // then kept.
    result.Set(int32_t(-1));
    if (argc < 1)
        return -1;
    Cy_Object* object = args[0].ToObject();
    // The function's parent becomes the binding's object, from which RunScript later looks for a
    // context.
    if (Cy_JFunctionObject* function = CyAsScriptFunction(object))
        result.Set(SetScriptHandler(object->GetParentObject(), function));
    return CY_OK;
}

int32_t Cy_FunctionObject::method_clearHandler(const Cy_Variant*, int, Cy_Variant&)
{
    ClearHandler();
    return CY_OK;
}
