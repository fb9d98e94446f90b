// The script function value: calling compiled bodies, native rows and host
// callables, `new`, its script members (length, caller, arguments, apply,
// call) and the making of callable values from compiled declarations.
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"
#include "object/Cy_ScriptFunctions_p.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>
#include <vector>

namespace {

// Whether scope has a variable of that name. The engine's own global object
// answers from its member table with the name's hash worked out once by the
// caller (`new` asks for the same two names every time); a scope whose
// class registered a scope test answers through it; any other scope
// answers through GetVariable.
bool ScopeHas(const Cy_Object* scope, const Cy_XString& name, uint32_t hash)
{
    if (scope->GetTypeName() == Cy_JGlobalObject::_TypeName())
        return static_cast<const Cy_JGlobalObject*>(scope)->GetMembers().LookupHashed(name.GetString(), hash);
    if (const CyScriptScopeVariableTest test = CyScriptScopeVariableTestOf(typeid(*scope)))
        if (const int answer = test(*scope, name.GetString(), hash); answer >= 0)
            return answer == 1;
    Cy_Variant value;
    return scope->GetVariable(name, value, 1) == CY_OK;
}

// The names `new` looks up on every run, each hashed once.
struct NewNames {
    const CyScriptNames& names = CyScriptCommonNames();
    uint32_t functionHash = Cy_VariableArrayObject::HashOf(names.function.GetString());
    uint32_t objectHash = Cy_VariableArrayObject::HashOf(names.object.GetString());
    uint32_t prototypeHash = Cy_VariableArrayObject::HashOf(names.prototype.GetString());
};

// The scope `new` makes its object in: the first of scope and the scopes
// above it that has a Function variable, when that one has an Object
// variable too; null otherwise.
const Cy_Object* ConstructionScope(const Cy_Object* scope, const NewNames& hashed)
{
    const CyScriptNames& names = hashed.names;
    for (int depth = 0; scope && depth <= 65; ++depth) {
        // The engine's own global is told by its type record first.
        if (&typeid(*scope) == &typeid(Cy_JGlobalObject) || scope->GetTypeName() == Cy_JGlobalObject::_TypeName()) {
            // The engine's own global answers both from its member table.
            const Cy_VariableArray& members = static_cast<const Cy_JGlobalObject*>(scope)->GetMembers();
            if (members.LookupHashed(names.function.GetString(), hashed.functionHash))
                return members.LookupHashed(names.object.GetString(), hashed.objectHash) ? scope : nullptr;
        } else if (ScopeHas(scope, names.function, hashed.functionHash)) {
            return ScopeHas(scope, names.object, hashed.objectHash) ? scope : nullptr;
        }
        const Cy_Object* next = scope->GetGlobalObject();
        scope = next == scope ? nullptr : next;
    }
    return nullptr;
}

constexpr _MAP_OBJPROP_INFO kFunctionProperties[] = {
    CyPropRow<&Cy_JFunctionObject::get_length, &Cy_JFunctionObject::set_ignored>("length", 101),
    CyPropRow<&Cy_JFunctionObject::get_caller, &Cy_JFunctionObject::set_ignored>("caller", 102, 0x2000),
    CyPropRow<&Cy_JFunctionObject::get_arguments, &Cy_JFunctionObject::set_ignored>("arguments", 103, 0x2000),
};

constexpr _MAP_OBJMETHOD_INFO kFunctionMethods[] = {
    CyMethodRow<&Cy_JFunctionObject::method_apply>("apply", "apply([objThis[,objArgArray]])", 1001, 1),
    CyMethodRow<&Cy_JFunctionObject::method_call>("call", "call([objThis([, varArgN])*)", 1002, 1),
    CyMethodRow<&Cy_JObjectObject::method_toLocaleString>("toLocaleString", "toLocaleString([locale])", 1003, 0),
    CyMethodRow<&Cy_JObjectObject::method_toString>("toString", "toString([nRadix])", 1004, 0),
    CyMethodRow<&Cy_JObjectObject::method_valueOf>("valueOf", "valueOf()", 1005, 0),
};

bool IsParseErrorCode(int32_t code)
{
    switch (code) {
    case CY_E_SCRIPT_OBJECT_EXPECTED:
    case CY_E_SCRIPT_BAD_TOKEN:
    case CY_E_SCRIPT_NOT_ACCESSIBLE:
    case CY_E_SCRIPT_UNDEFINED:
    case CY_E_SCRIPT_CONST_REDECLARED:
        return true;
    default:
        return false;
    }
}

// Tells the context about a body that failed to compile (the compile has
// left its Cy_ParseErrorObject as the last managed error).
void ReportCompileFailure(Cy_Object* context, int32_t code, int fallbackLine)
{
    const Cy_Variant error = CyLastManagedErrorValue();
    Cy_Object* object = error.Deref().GetTag() == CY_VT_OBJECT ? error.Deref().GetObjectRaw() : nullptr;
    const int32_t pending = CyLastManagedError();
    if (object && object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode())) {
        auto* parse = static_cast<Cy_ParseErrorObject*>(object);
        const Cy_Variant line(int32_t(parse->m_line));
        if (IsParseErrorCode(code))
            context->OnScriptErrorVV(pending, parse->m_fileName.GetString(), parse->m_line, Cy_XString("TypeError"),
                                     Cy_Variant(parse->m_token), line, 1);
        else
            context->OnScriptErrorV(pending, parse->m_fileName.GetString(), parse->m_line, Cy_XString("TypeError"),
                                    line, 1);
        return;
    }
    context->OnScriptErrorV(pending, "..\\ScriptLib\\Cy_JFunctionObject", fallbackLine, Cy_XString(),
                            Cy_Variant(int32_t(0)), 1);
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_JFunctionObject, Cy_JObjectObject, "JFunctionObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JFunctionObject, Cy_Object, kFunctionProperties, kFunctionMethods)

void Cy_JFunctionObject::RunStamp::Renew()
{
    static std::atomic<uint64_t> s_next{1};
    value = s_next.fetch_add(1, std::memory_order_relaxed);
}

Cy_JFunctionObject::Cy_JFunctionObject() = default;

Cy_JFunctionObject::Cy_JFunctionObject(Cy_Object* owner, Body body)
    : m_kind(CY_JFUNC_NATIVE_FUNCTION), m_hostBody(std::move(body)), m_owner(owner)
{
}

Cy_JFunctionObject::~Cy_JFunctionObject() { OnDestroy(); }

const char* Cy_JFunctionObject::GetTypeName() const { return _TypeName(); }

void Cy_JFunctionObject::OnDestroy()
{
    m_mainBody.Release();
    m_mainLocals.Release();
    m_setterBody.Release();
    m_setterLocals.Release();
    m_standInThis.Release();
    m_enclosingRuns.clear();
    Cy_JObjectObject::OnDestroy();
}

void Cy_JFunctionObject::FromObject(const Cy_Object* source)
{
    if (!source || source == this || !source->IsInstanceOf(_TypeCode()))
        return;
    m_runStamp.Renew();
    const auto* other = static_cast<const Cy_JFunctionObject*>(source);
    m_kind = other->m_kind;
    m_name = other->m_name;
    m_mainBody = other->m_mainBody;
    m_mainParams = other->m_mainParams;
    m_mainLocals = other->m_mainLocals;
    m_setterBody = other->m_setterBody;
    m_setterParams = other->m_setterParams;
    m_setterLocals = other->m_setterLocals;
    m_nativeMethod = other->m_nativeMethod;
    m_nativeFunction = other->m_nativeFunction;
    m_nativeClass = other->m_nativeClass;
    m_standInThis = other->m_standInThis;
    m_namedByNativeRow = other->m_namedByNativeRow;
    m_hostBody = other->m_hostBody;
    m_owner = other->m_owner;
    m_enclosing = other->m_enclosing;
    m_enclosingRuns = other->m_enclosingRuns;
    m_caller = other->m_caller;
    m_prototype = other->m_prototype;
}

int Cy_JFunctionObject::ConvToValue(Cy_Variant& out) const
{
    out.SetObjectValue(this, 0);
    return 1;
}

int Cy_JFunctionObject::ConvToNumber(Cy_Variant& out) const
{
    out = std::numeric_limits<double>::quiet_NaN();
    return 1;
}

int Cy_JFunctionObject::ConvToString(Cy_XString& out) const
{
    if (m_kind != CY_JFUNC_SCRIPT) {
        out = "function ";
        out += m_name;
        out += "() {\n\t[native code]\n}";
        return 1;
    }
    if (!m_mainBody) {
        out = "";
        return 1;
    }
    out = "function ";
    out += m_name;
    out += "(";
    for (int i = 0; i < m_mainParams.GetCount(); ++i) {
        if (i)
            out += ",";
        out += m_mainParams.GetAt(i);
    }
    out += ") {[script code]}";
    return 1;
}

int Cy_JFunctionObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                        CY_OBJECT_RELATION relation) const
{
    if (!HasCurrentArguments() && name == "arguments") {
        info.any = nullptr;
        return CY_NOT_FOUND;
    }
    return Cy_JObjectObject::GetObjectByName(name, holder, info, relation);
}

void Cy_JFunctionObject::SetMainBody(Cy_ScriptModule* body)
{
    m_mainBody = body;
    m_runStamp.Renew();
}

void Cy_JFunctionObject::SetSetterBody(Cy_ScriptModule* body)
{
    m_setterBody = body;
    m_runStamp.Renew();
}

void Cy_JFunctionObject::MoveMainToSetter()
{
    m_runStamp.Renew();
    m_setterBody = m_mainBody;
    m_setterParams = m_mainParams;
    m_setterLocals = m_mainLocals;
    m_mainBody.Release();
    m_mainParams.Release();
    m_mainLocals.Release();
}

void Cy_JFunctionObject::TakeSetterPart(Cy_JFunctionObject& other)
{
    m_runStamp.Renew();
    m_setterBody = other.m_setterBody;
    m_setterParams = other.m_setterParams;
    m_setterLocals = other.m_setterLocals;
}

void Cy_JFunctionObject::TakeGetterPart(Cy_JFunctionObject& other)
{
    m_runStamp.Renew();
    m_mainBody = other.m_mainBody;
    m_mainParams = other.m_mainParams;
    m_mainLocals = other.m_mainLocals;
}

int32_t Cy_JFunctionObject::SetNativeMethod(const _MAP_OBJMETHOD_INFO* row, const char* ownerType)
{
    m_nativeClass = ownerType;
    m_standInThis.Release();
    m_mainBody.Release();
    m_setterBody.Release();
    m_kind = CY_JFUNC_NATIVE_METHOD;
    m_nativeMethod = row;
    m_name = row ? row->item.name : "";
    m_namedByNativeRow = row != nullptr;
    return CY_OK;
}

int32_t Cy_JFunctionObject::SetNativeFunction(const _MAP_NATIVEFUNC_INFO* row)
{
    m_mainBody.Release();
    m_setterBody.Release();
    m_kind = CY_JFUNC_NATIVE_FUNCTION;
    m_nativeFunction = row;
    m_name = row ? row->name : "";
    m_namedByNativeRow = false;
    return CY_OK;
}

bool Cy_JFunctionObject::MakeExecutionContext(int which)
{
    Cy_ScriptModule* body = which == 1 ? m_mainBody.Get() : which == 2 ? m_setterBody.Get() : nullptr;
    if (which != 1 && which != 2)
        return true;
    Cy_VariableArray& locals = which == 1 ? m_mainLocals : m_setterLocals;
    locals.Release();
    m_runStamp.Renew();
    if (!body)
        return true;
    const Cy_VariableArray& declared = body->GetLocalVariables();
    for (int i = 0; i < declared.GetCount(); ++i)
        if (locals.SetShared(declared.GetAt(i)->name, Cy_Variant::_CyNullVariant) < 0) {
            locals.Release();
            return false;
        }
    return true;
}

// --- calling ---------------------------------------------------------------------------------

int32_t Cy_JFunctionObject::RunBody(Cy_ScriptModule* body, int which, Cy_Object* context, Cy_Object* thisObject,
                                    Cy_Object* caller, const Cy_Variant* args, int count, Cy_Variant& result)
{
    // The body is the function's own (held through the caller's hold on
    // the function) and ExecuteScript holds it, the context and `this` for
    // the run: no extra counts here.
    if (!body->IsCompiled()) {
        Cy_ScriptHold heldBody(body);
        const int32_t code = body->Compile(nullptr, -2, 0);
        if (code != 0) {
            if (context) {
                Cy_ScriptHold heldContext(context);
                ReportCompileFailure(context, code, which == 1 ? 192 : 264);
            }
            return code;
        }
        if (!MakeExecutionContext(which))
            return CY_E_INTERNAL;
    } else if (!(which == 1 ? m_mainLocals : m_setterLocals).Get() && body->GetLocalVariableCount() > 0) {
        if (!MakeExecutionContext(which))
            return CY_E_INTERNAL;
    }
    m_caller = caller;
    // A context is needed to run; a function called from native code without
    // one runs in its owner.
    Cy_Object* runContext = context ? context : m_owner;
    const int32_t code = body->ExecuteScript(runContext, thisObject, this, args, count, result, CYEXPR_EXEC_NORMAL);
    if (code != CY_SCRIPT_STOP || which == 2)
        m_caller = nullptr;
    return code;
}

int32_t Cy_JFunctionObject::CallMethod(Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                                       const Cy_Variant* args, int count, Cy_Variant& result)
{
    if (count < 0 || !args)
        count = 0;
    switch (m_kind) {
    case CY_JFUNC_NATIVE_METHOD: {
        if (!thisObject || !m_nativeMethod)
            return CY_E_SCRIPT_FUNCTION_EXPECTED;
        // A method row belongs to one class: a `this` of another class (a
        // borrowed prototype method called on a foreign object) must not run
        // the handler on the wrong type.
        // Maps merge a base class's rows by address, so publishing the very
        // row means the handler's class is among this object's classes. The
        // class is asked first: its chain is shorter to walk than the map's
        // search by the method's name, and a class's name text is its code,
        // so the chain is walked by address before it is walked by text.
        const bool fits = (m_nativeClass && (thisObject->IsInstanceOf(reinterpret_cast<uintptr_t>(m_nativeClass)) ||
                                             thisObject->IsInstanceOf(m_nativeClass))) ||
                          thisObject->FindObjMethodInfo(m_nativeMethod->item.name) == m_nativeMethod;
        if (!fits) {
            if (!m_standInThis) {
                // A method that works on any script object does so here, on
                // the object's members; the others refuse it.
                const auto generic = Cy_JArrayObject::GenericFormOf(m_nativeMethod);
                if (generic && thisObject->IsInstanceOf(Cy_JObjectObject::_TypeCode()))
                    return generic(*static_cast<Cy_JObjectObject*>(thisObject), args, count, result);
                return CY_E_SCRIPT_WRONG_THIS;
            }
            thisObject = m_standInThis.Get();
        }
        return thisObject->InvokeMethod(const_cast<_OBJECTMETHODINFO*>(&m_nativeMethod->info), args, count, result);
    }
    case CY_JFUNC_NATIVE_FUNCTION: {
        Cy_ScriptHold self(this);
        if (m_nativeFunction)
            return m_nativeFunction->entry(thisObject, args, count, result);
        if (!m_hostBody)
            return CY_OK;
        Cy_Object* const previous = m_caller;
        m_caller = caller;
        const Body body = m_hostBody;
        const int32_t code = body(context, thisObject ? thisObject : m_owner, args, count, result);
        m_caller = previous;
        return code;
    }
    default:
        break;
    }
    if (!m_mainBody)
        return CY_OK;  // the Function prototype, or a setter-only accessor: nothing to run
    // A compiled body runs as a script's own call of it would, without the
    // layers below.
    if (int32_t code = 0; CyScriptCallFromNative(*this, context, thisObject, caller, args, count, result, code))
        return code;
    Cy_ScriptHold self(this);
    return RunBody(m_mainBody, 1, context, thisObject ? thisObject : m_owner, caller, args, count, result);
}

int32_t Cy_JFunctionObject::CallMethod2(Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                                        const Cy_Variant* args, int count, Cy_Variant& result)
{
    if (m_kind != CY_JFUNC_SETTER && m_kind != CY_JFUNC_ACCESSOR)
        return CY_E_READONLY_PROPERTY;
    if (!m_setterBody)
        return CY_E_READONLY_PROPERTY;
    if (count < 0 || !args)
        count = 0;
    Cy_ScriptHold self(this);
    return RunBody(m_setterBody, 2, context, thisObject ? thisObject : context, caller, args, count, result);
}

int32_t Cy_JFunctionObject::ConstructObject(Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                                            const Cy_Variant* args, int count, Cy_Variant& result, bool argsSpent)
{
    Cy_Object* scope = context ? context->GetGlobalObject() : nullptr;
    if (!scope)
        return CY_E_INTERNAL;
    if (m_kind == CY_JFUNC_NATIVE_METHOD) {
        const int32_t code = CallMethod(context, thisObject, caller, args, count, result);
        if (code != 0)
            return code;
        const Cy_Variant native(result);
        return scope->CallMethod(CyScriptCommonNames().object, &native, 1, result);
    }
    if (m_kind == CY_JFUNC_NATIVE_FUNCTION)
        return CY_E_INTERNAL;
    // Only whether the two constructors are there counts: a reference
    // answers that without counting the constructor up and down.
    static const NewNames hashed;
    scope = const_cast<Cy_Object*>(ConstructionScope(scope, hashed));
    if (!scope)
        return CY_E_INTERNAL;

    // Nothing else has the object before the body runs: its first count
    // needs no locked step.
    Cy_ObjectPtrT<Cy_JObjectObject> created = Cy_ObjectPtrT<Cy_JObjectObject>::Fresh(Cy_JObjectObject::MakePlain());
    if (!created)
        return CY_E_INTERNAL;
    // The prototype is the function's own "prototype" member (the name
    // hashed once), as the general link reads it; a function without one
    // takes the long road through its chain.
    if (const Cy_Variable* own = m_members.LookupHashed(hashed.names.prototype.GetString(), hashed.prototypeHash)) {
        const Cy_Variant& value = own->value.Deref();
        Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
        if (object && (&typeid(*object) == &typeid(Cy_JObjectObject) ||
                       object->GetTypeName() == Cy_JObjectObject::_TypeName() ||
                       object->IsInstanceOf(Cy_JObjectObject::_TypeCode())))
            created->SetPrototype(static_cast<Cy_JObjectObject*>(object));
    } else {
        created->LinkPrototype(this);
    }
    // A nested run (the function is already running) has its own locals,
    // handed over as it ends; the outermost run's are the function's.
    Cy_VariableArray nestedLocals;
    const int32_t code =
        GetRunning()
            ? CyScriptCallCompiledAgain(*this, context, created, caller, args, count, result, nestedLocals, argsSpent)
            : CyScriptCallCompiled(*this, context, created, caller, args, count, result, argsSpent);
    const Cy_VariableArray& locals = nestedLocals.Get() ? nestedLocals : m_mainLocals;
    // Once new is done with the locals (it makes members of them), what they
    // hold goes as at the end of a plain call: only after the outermost run,
    // and only when nothing made in the body or by eval in it reads them.
    const bool localsEnd = !GetRunning() && m_mainBody && m_mainBody->LocalsEndWithRun();
    if (code != 0) {
        // The object goes with the last count on it: the body may have
        // stored `this` somewhere before it failed, and what it stored must
        // keep its members and prototype.
        if (localsEnd)
            CyScriptLetGoOfLocals(m_mainLocals);
        return code;
    }
    // Locals and inner functions the body left unset on `this` become members
    // (each looked up with the hash its local entry keeps). Making members
    // adds nothing to the locals, so their table and count are read once.
    // Locals that end with the run let go of what they hold as soon as new
    // is done with each.
    Cy_VariableArrayObject* const localTable = locals.Get();
    const int localCount = localTable ? localTable->GetCount() : 0;
    const bool endEach = localsEnd && localTable == m_mainLocals.Get();
    for (int i = 0; i < localCount; ++i) {
        Cy_Variable* local = localTable->GetPtrAt(i);
        if (local->name.GetString()[0] == CY_SCRIPT_HIDDEN_LOCAL_MARK) {
            if (endEach)
                CyScriptLetGoOfLocal(local->value);
            continue;
        }
        const uint32_t hash = localTable->GetHashAt(i);
        // A body that stores its parameters on `this` in their order made the
        // members at the locals' own indexes: the member there is asked first
        // (names in a list are unique, so a match is the one lookup finds).
        const Cy_VariableArray& members = created->GetMembers();
        const Cy_Variable* own = members.GetHashAt(i) == hash ? members.GetAt(i) : nullptr;
        if (!own || (own->name.GetString() != local->name.GetString() &&
                     std::strcmp(own->name.GetString(), local->name.GetString()) != 0))
            own = members.LookupHashed(local->name.GetString(), hash);
        if (!own || !KeepsOwnMember(*own, local->value.Deref()))
            MakeMemberOfLocal(*created, *local, own, context, scope);
        if (endEach)
            CyScriptLetGoOfLocal(local->value);
    }
    const Cy_Variant& returned = result.Deref();
    Cy_Object* object = returned.GetTag() == CY_VT_OBJECT ? returned.GetObjectRaw() : nullptr;
    if (!(object && object->IsInstanceOf(Cy_JObjectObject::_TypeCode())))
        result.SetObjectValueHanded(created.Detach(), CY_VT_OBJECT);
    if (localsEnd && !endEach)
        CyScriptLetGoOfLocals(m_mainLocals);
    return CY_OK;
}

void Cy_JFunctionObject::MakeMemberOfLocal(Cy_JObjectObject& created, const Cy_Variable& local,
                                           const Cy_Variable* own, Cy_Object* context, Cy_Object* scope)
{
    const Cy_Variant& value = local.value.Deref();
    if (!own) {
        Cy_Variant present;
        if (created.GetVariable(local.name, present, 1) == CY_OK && !present.IsEmptyOrNull())
            return;
    }
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    if (object && object->IsInstanceOf(_TypeCode())) {
        Cy_ObjectPtrT<Cy_JFunctionObject> made(
            CyMakeFunctionValue(*static_cast<Cy_JFunctionObject*>(object), this, nullptr, context, scope));
        Cy_Variant madeValue;
        madeValue.SetObjectValue(made, 0);
        created.AddVariable(local.name, madeValue, 0);
    } else {
        created.AddVariable(local.name, value, 0);
    }
}

// --- script members -----------------------------------------------------------------------------

int32_t Cy_JFunctionObject::get_length(Cy_Variant& out) const
{
    int32_t length = m_mainParams.GetCount();
    if (m_kind == CY_JFUNC_NATIVE_METHOD)
        length = m_nativeMethod ? m_nativeMethod->info.methodCount : 0;
    else if (m_kind == CY_JFUNC_NATIVE_FUNCTION)
        length = m_nativeFunction ? m_nativeFunction->argCount : 0;
    out.Set(length);
    return CY_OK;
}

int32_t Cy_JFunctionObject::get_caller(Cy_Variant& out) const
{
    if (m_caller)
        out.SetObject(m_caller, 0);
    else
        out.SetNULL();
    return CY_OK;
}

int32_t Cy_JFunctionObject::get_arguments(Cy_Variant& out) const
{
    if (Cy_Object* arguments = GetCurrentArguments())
        out.SetObject(arguments, 0);
    else
        out.Set(Cy_Variant());
    return CY_OK;
}

int32_t Cy_JFunctionObject::set_ignored(const Cy_Variant&) { return CY_OK; }

namespace {

// The `this` that call and apply pass on: the first argument, boxed when it
// is a plain value (self holds the box); null when it gives no object.
Cy_Object* BoxedThis(Cy_Object* context, const Cy_Variant& given, Cy_Variant& self)
{
    CyScriptBoxValue(context, given, self);
    return self.Deref().GetTag() == CY_VT_OBJECT ? self.Deref().GetObjectRaw() : nullptr;
}

}  // namespace

int32_t Cy_JFunctionObject::method_call(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Object* context = GetRunBaseObject();
    if (!context)
        return CY_E_INTERNAL;
    if (!args || argc <= 0)
        return CallMethod(context, context, nullptr, nullptr, 0, result);
    Cy_Variant self;
    Cy_Object* thisObject = BoxedThis(context, args[0], self);
    return CallMethod(context, thisObject, this, argc > 1 ? args + 1 : nullptr, argc - 1, result);
}

int32_t Cy_JFunctionObject::method_apply(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Object* context = GetRunBaseObject();
    if (!context)
        return CY_E_INTERNAL;
    if (!args || argc <= 0)
        return CallMethod(context, context, nullptr, nullptr, 0, result);
    Cy_Variant self;
    Cy_Object* thisObject = BoxedThis(context, args[0], self);
    if (argc == 1)
        return CallMethod(context, thisObject, nullptr, nullptr, 0, result);
    const Cy_Variant& list = args[1].Deref();
    std::vector<Cy_Variant> values;
    if (list.GetTag() == CY_VT_ARRAY) {
        const Cy_VariantArrayObject* array = list.GetArrayRaw();
        for (int i = 0; array && i < array->GetCount(); ++i)
            values.push_back(array->GetAt(i));
    } else if (Cy_Object* object = list.GetTag() == CY_VT_OBJECT ? list.GetObjectRaw() : nullptr;
               object && object->IsInstanceOf("JArrayObject")) {
        Cy_Variant length;
        object->GetProperty(Cy_XString("length"), length);
        for (int i = 0; i < length.ToInt32() && i < CY_SCRIPT_MAX_APPLY_ARGS; ++i) {
            Cy_Variant element;
            if (object->GetVariable(Cy_XString::FromInteger(i), element, 0) != CY_OK)
                element.SetNULL();
            values.push_back(element);
            object->GetProperty(Cy_XString("length"), length);
        }
    } else {
        return CY_E_INTERNAL;
    }
    return CallMethod(context, thisObject, nullptr, values.empty() ? nullptr : values.data(), int(values.size()),
                      result);
}

void Cy_JFunctionObject::SetEnclosingRuns(const Cy_VariableArray* locals, const Cy_JFunctionObject* enclosing)
{
    m_enclosingRuns.clear();
    if (!locals || !enclosing)
        return;
    m_enclosingRuns.reserve(enclosing->m_enclosingRuns.size() + 1);
    m_enclosingRuns.push_back({*locals, Cy_ObjectPtrT<Cy_ScriptModule>(enclosing->GetMainBody())});
    m_enclosingRuns.insert(m_enclosingRuns.end(), enclosing->m_enclosingRuns.begin(),
                           enclosing->m_enclosingRuns.end());
}

// --- callable values ------------------------------------------------------------------------------

Cy_JFunctionObject* CyMakeFunctionValue(const Cy_JFunctionObject& declaration, Cy_Object* owner,
                                        Cy_JFunctionObject* enclosing, Cy_Object* runBase, Cy_Object* globalObject,
                                        const Cy_VariableArray* enclosingLocals)
{
    // Handed back with a count of 0, as a constructor leaves every object;
    // nothing below takes a lasting reference on it.
    auto* made = new Cy_JFunctionObject;
    if (!made)
        return nullptr;
    made->FromObject(&declaration);
    made->SetOwner(owner);
    made->SetEnclosingFunction(enclosing);
    made->SetEnclosingRuns(enclosingLocals, enclosing);
    made->SetRunBaseObject(runBase);
    const int32_t kind = made->GetFunctionKind();
    if ((kind != CY_JFUNC_SETTER && !made->MakeExecutionContext(1)) ||
        ((kind == CY_JFUNC_SETTER || kind == CY_JFUNC_ACCESSOR) && !made->MakeExecutionContext(2))) {
        made->Release();  // never held: the count is still 0
        return nullptr;
    }

    Cy_Variant functionCtor, objectCtor, objectProto;
    if (globalObject && globalObject->GetVariable(CyScriptCommonNames().function, functionCtor, 0) == CY_OK &&
        globalObject->GetVariable(CyScriptCommonNames().object, objectCtor, 0) == CY_OK) {
        if (Cy_Object* objectFn = objectCtor.Deref().GetObjectRaw())
            objectFn->GetVariable(CyScriptCommonNames().prototype, objectProto, 0);
        Cy_ObjectPtrT<Cy_JObjectObject> prototype(new Cy_JObjectObject);
        if (prototype) {
            Cy_Object* protoObject = objectProto.Deref().GetObjectRaw();
            if (protoObject && protoObject->IsInstanceOf(Cy_JObjectObject::_TypeCode())) {
                // An ordinary object: it starts with the Object prototype's
                // members and its chain goes on to that prototype, as an
                // object literal's does, so what scripts add there later is
                // seen too. The Object prototype never refers back to it.
                auto* objectPrototype = static_cast<Cy_JObjectObject*>(protoObject);
                prototype->CopyMembersFrom(*objectPrototype);
                prototype->SetPrototype(objectPrototype);
            }
            prototype->SetConstructor(&declaration);
            Cy_Variant value;
            value.SetObjectValue(prototype, 0);
            made->AddVariable(CyScriptCommonNames().prototype, value, 1);
        }
        made->LinkPrototype(functionCtor.Deref().GetObjectRaw());
    }
    return made;
}

// --- the object model's view of functions ---------------------------------------------

Cy_JFunctionObject* CyAsScriptFunction(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                            : nullptr;
}

Cy_Object* CyScriptFunctionObject(Cy_JFunctionObject* function)
{
    return function;
}

int32_t CyCallScriptFunction(Cy_JFunctionObject* function, Cy_Object* context, Cy_Object* thisObject,
                             Cy_Object* caller, const Cy_Variant* args, int count, Cy_Variant& result)
{
    return function->CallMethod(context, thisObject, caller, args, count, result);
}
