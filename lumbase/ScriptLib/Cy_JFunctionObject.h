// Cy_JFunctionObject: the value of every callable thing of the script
// language - functions compiled from script text, native methods of built-in
// objects (kind 1, a method row), native functions (kind 2, a function row or
// a host callable) and property accessors (getter, setter, both).
//
// What every caller relies on:
//
//   1. The type name "JFunctionObject" and its type code (IsInstanceOf).
//   2. CallMethod(context, this object, caller, arguments, count, result):
//      0 with the function's return value in result, or an engine result
//      code that was already reported to the context's script-error hooks.
//      A null this object means the function's owner. The function keeps
//      itself alive for the call and records caller for its duration.
//   3. GetParentObject: the owner (the object the function was defined on),
//      a plain pointer; null allowed.
//
// A compiled declaration is a template (kind 0 with its body module); the
// callable values are copies of it (FromObject) sharing the body, the
// parameter names and the local-variable template by counted references.
// The template holds the locals of the activation running directly in it;
// nested activations of the same function run on a fresh copy swapped in by
// the interpreter (running flag).
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <functional>
#include <vector>

class Cy_ScriptModule;

// A static native function of a constructor (String.fromCharCode and the
// like): entry point taking the this object.
using CY_NATIVE_FUNCTION = int32_t (*)(Cy_Object* thisObject, const Cy_Variant* args, int argc, Cy_Variant& result);

struct _MAP_NATIVEFUNC_INFO {
    int32_t marker;  // 15
    const char* name;
    CY_NATIVE_FUNCTION entry;
    int32_t argCount;
    const char* helpText;
};

enum : int32_t {
    CY_JFUNC_SCRIPT = 0,
    CY_JFUNC_NATIVE_METHOD = 1,
    CY_JFUNC_NATIVE_FUNCTION = 2,
    CY_JFUNC_GETTER = 3,
    CY_JFUNC_SETTER = 4,
    CY_JFUNC_ACCESSOR = 5,
};

class Cy_JFunctionObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // A host callable (kind 2 without a row): owner is the calling context
    // and thisObject the resolved `this`.
    using Body = std::function<int32_t(Cy_Object* owner, Cy_Object* thisObject, const Cy_Variant* args, int argc,
                                       Cy_Variant& result)>;

    Cy_JFunctionObject();
    Cy_JFunctionObject(Cy_Object* owner, Body body);
    ~Cy_JFunctionObject() override;

    const char* GetTypeName() const override;
    // Kind, name, bodies, parameters, templates, native entry, owner,
    // enclosing function, caller and prototype link of another function.
    void FromObject(const Cy_Object* source) override;
    int ConvToValue(Cy_Variant& out) const override;
    int ConvToNumber(Cy_Variant& out) const override;
    int ConvToString(Cy_XString& out) const override;
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    Cy_Object* GetParentObject() const override { return m_owner; }
    void SetParentObject(const Cy_Object*) override {}

    // The member call by name: that of a script object.
    using Cy_JObjectObject::CallMethod;
    // Runs the function (see the header comment).
    int32_t CallMethod(Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller, const Cy_Variant* args, int count,
                       Cy_Variant& result);
    // Runs the setter body with the value as its one argument.
    int32_t CallMethod2(Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller, const Cy_Variant* args,
                        int count, Cy_Variant& result);
    // `new`: a script object linked to this function's prototype, built by
    // the body; the new object (or the script object the body returned).
    // The caller keeps the function counted until it returns. argsSpent:
    // args are the caller's own copies, dropped once new is done, so a
    // parameter may take a text or object out of its argument.
    int32_t ConstructObject(Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller, const Cy_Variant* args,
                            int count, Cy_Variant& result, bool argsSpent = false);

    // A call's `this` must publish the very row, or be an instance of
    // ownerType: the class of the prototype or object that publishes it.
    int32_t SetNativeMethod(const _MAP_OBJMETHOD_INFO* row, const char* ownerType = nullptr);
    // For a native method whose handler reads nothing of its `this` (Math's
    // functions): an object of the row's class that the handler runs on
    // when the call's `this` is of another class, which is otherwise
    // refused. It must hold no member that leads back to this function.
    void SetStandInThis(Cy_Object* standIn) { m_standInThis = standIn; }
    int32_t SetNativeFunction(const _MAP_NATIVEFUNC_INFO* row);
    // 1 the main template, 2 the setter template. False, with no locals
    // table, when memory runs out.
    [[nodiscard]] bool MakeExecutionContext(int which);

    // --- fields -------------------------------------------------------------
    int32_t GetFunctionKind() const { return m_kind; }
    void SetFunctionKind(int32_t kind) { m_kind = kind; }
    const Cy_XString& GetFunctionName() const { return m_name; }
    void SetFunctionName(const Cy_XString& name)
    {
        m_name = name;
        m_namedByNativeRow = false;
    }
    // Whether the name is still the text of the native method's row it was
    // given with the row (SetNativeMethod): a caller may name the method by
    // the row's static text instead of holding the function for its name.
    bool NamedByNativeMethodRow() const { return m_namedByNativeRow; }
    Cy_ScriptModule* GetMainBody() const { return m_mainBody.Get(); }
    void SetMainBody(Cy_ScriptModule* body);
    Cy_XStrArray& GetMainParams() { return m_mainParams; }
    const Cy_XStrArray& GetMainParams() const { return m_mainParams; }
    Cy_VariableArray& GetMainLocals() { return m_mainLocals; }
    Cy_ScriptModule* GetSetterBody() const { return m_setterBody.Get(); }
    void SetSetterBody(Cy_ScriptModule* body);
    Cy_XStrArray& GetSetterParams() { return m_setterParams; }
    Cy_VariableArray& GetSetterLocals() { return m_setterLocals; }
    // Which half a run of body binds: 2 (the setter's) when body is the
    // setter body alone, else 1 (the main one); and that half's variables.
    int BodyOf(const Cy_ScriptModule* body) const
    {
        return GetSetterBody() == body && GetMainBody() != body ? 2 : 1;
    }
    Cy_VariableArray& GetLocalsOf(int which) { return which == 2 ? m_setterLocals : m_mainLocals; }
    // Moves the main half (body, parameters, template) into the setter half.
    void MoveMainToSetter();
    // Takes the other function's setter half (or main half, for a getter).
    void TakeSetterPart(Cy_JFunctionObject& other);
    void TakeGetterPart(Cy_JFunctionObject& other);

    const _MAP_OBJMETHOD_INFO* GetNativeMethod() const { return m_nativeMethod; }
    // The native method's row when thisObject is of the class that
    // publishes it (told by the class's type code, CallMethod's first
    // test): the row's handler may then run on thisObject at once, as
    // CallMethod would run it. Null otherwise; CallMethod decides then.
    const _MAP_OBJMETHOD_INFO* NativeMethodOn(const Cy_Object& thisObject) const
    {
        return m_kind == CY_JFUNC_NATIVE_METHOD && m_nativeMethod && m_nativeClass &&
                       thisObject.IsInstanceOf(reinterpret_cast<uintptr_t>(m_nativeClass))
                   ? m_nativeMethod
                   : nullptr;
    }
    const _MAP_NATIVEFUNC_INFO* GetNativeFunction() const { return m_nativeFunction; }
    Cy_Object* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }
    Cy_JFunctionObject* GetEnclosingFunction() const { return m_enclosing; }
    void SetEnclosingFunction(Cy_JFunctionObject* enclosing) { m_enclosing = enclosing; }
    // The runs this function was made in, nearest first: the variables of
    // the enclosing function's run that made it, then those that run's own
    // function was made in, and so on out, each with its body. Held, so that
    // they stay this function's after those runs (and their functions) are
    // gone and the enclosing function's next run binds a table of its own.
    struct EnclosingRun {
        Cy_VariableArray locals;
        Cy_ObjectPtrT<Cy_ScriptModule> body;
    };
    int GetEnclosingRunCount() const { return int(m_enclosingRuns.size()); }
    EnclosingRun& GetEnclosingRun(int k) { return m_enclosingRuns[size_t(k)]; }
    // Records the run of enclosing (its variables: locals) this function is
    // made in, and the runs enclosing was made in beyond it; with either
    // null, none.
    void SetEnclosingRuns(const Cy_VariableArray* locals, const Cy_JFunctionObject* enclosing);
    // Whether locals is the table of the run this function was made in.
    bool MadeInRunOf(const Cy_VariableArrayObject* locals) const
    {
        return !m_enclosingRuns.empty() && m_enclosingRuns.front().locals.Get() == locals;
    }
    // A number no other function object of the process has had: what a run
    // found out about this function's tables is remembered under it.
    uint64_t GetRunStamp() const { return m_runStamp.value; }
    int32_t GetRunning() const { return m_running; }
    void SetRunning(int32_t running) { m_running = running; }
    Cy_Object* GetCaller() const { return m_caller; }
    void SetCaller(Cy_Object* caller) { m_caller = caller; }
    // The running call's arguments object. A call may leave it to be made
    // when it is first asked for: make(call) makes it then.
    using ArgumentsMaker = Cy_Object* (*)(void* call);
    Cy_Object* GetCurrentArguments() const
    {
        if (!m_currentArgs && m_argumentsMaker) {
            const ArgumentsMaker make = m_argumentsMaker;
            m_argumentsMaker = nullptr;
            m_currentArgs = make(m_argumentsCall);
        }
        return m_currentArgs;
    }
    bool HasCurrentArguments() const { return m_currentArgs || m_argumentsMaker; }
    void SetCurrentArguments(Cy_Object* arguments)
    {
        m_currentArgs = arguments;
        m_argumentsMaker = nullptr;
        m_argumentsCall = nullptr;
    }
    void SetPendingArguments(ArgumentsMaker make, void* call)
    {
        m_currentArgs = nullptr;
        m_argumentsMaker = make;
        m_argumentsCall = call;
    }
    // The call whose arguments are still to be made, or null.
    void* GetPendingArgumentsCall() const { return m_argumentsMaker ? m_argumentsCall : nullptr; }
    void SetBody(Body body) { m_hostBody = std::move(body); }

    // --- script members ----------------------------------------------------
    int32_t get_length(Cy_Variant& out) const;
    int32_t get_caller(Cy_Variant& out) const;
    int32_t get_arguments(Cy_Variant& out) const;
    int32_t set_ignored(const Cy_Variant& value);
    int32_t method_apply(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_call(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    int32_t RunBody(Cy_ScriptModule* body, int which, Cy_Object* context, Cy_Object* thisObject, Cy_Object* caller,
                    const Cy_Variant* args, int count, Cy_Variant& result);
    // Whether the new object's own member of a local's name, set by the
    // body, stays as it is: it holds a value, or the same null or undefined
    // as the local with no attribute (which the local would give it again).
    static bool KeepsOwnMember(const Cy_Variable& own, const Cy_Variant& value)
    {
        const Cy_Variant& held = own.value.Deref();
        return !held.IsEmptyOrNull() ||
               (own.value.GetTag() == held.GetTag() && held.GetTag() == value.GetTag() && own.value.GetVarAttrib() == 0);
    }
    // ConstructObject's member for a local the body left unset on the new
    // object (own: the object's own member of that name, when it has one).
    void MakeMemberOfLocal(Cy_JObjectObject& created, const Cy_Variable& local, const Cy_Variable* own,
                           Cy_Object* context, Cy_Object* scope);

    int32_t m_kind = CY_JFUNC_SCRIPT;
    Cy_XString m_name;
    Cy_ObjectPtrT<Cy_ScriptModule> m_mainBody;
    Cy_XStrArray m_mainParams;
    Cy_VariableArray m_mainLocals;
    Cy_ObjectPtrT<Cy_ScriptModule> m_setterBody;
    Cy_XStrArray m_setterParams;
    Cy_VariableArray m_setterLocals;
    const _MAP_OBJMETHOD_INFO* m_nativeMethod = nullptr;
    const _MAP_NATIVEFUNC_INFO* m_nativeFunction = nullptr;
    const char* m_nativeClass = nullptr;  // static type name text
    Cy_ObjectPtr m_standInThis;
    bool m_namedByNativeRow = false;
    Body m_hostBody;
    Cy_Object* m_owner = nullptr;               // not counted
    Cy_JFunctionObject* m_enclosing = nullptr;  // not counted
    std::vector<EnclosingRun> m_enclosingRuns;
    int32_t m_running = 0;
    Cy_Object* m_caller = nullptr;       // not counted
    mutable Cy_Object* m_currentArgs = nullptr;  // not counted
    mutable ArgumentsMaker m_argumentsMaker = nullptr;
    mutable void* m_argumentsCall = nullptr;
    // Taken afresh by every object, copies included, and again whenever
    // its bodies change.
    struct RunStamp {
        RunStamp() { Renew(); }
        RunStamp(const RunStamp&) { Renew(); }
        RunStamp& operator=(const RunStamp&) { return *this; }
        void Renew();
        uint64_t value = 0;
    };
    RunStamp m_runStamp;
};

// Makes a callable value of a compiled declaration for owner (copy,
// execution contexts, a fresh prototype object whose constructor is the
// declaration, linked to the global Function). Null when memory runs out.
// globalObject may be null (then no prototype links are made).
// enclosingLocals: the variables of enclosing's run the value is made in,
// which the value keeps (GetEnclosingLocals).
Cy_JFunctionObject* CyMakeFunctionValue(const Cy_JFunctionObject& declaration, Cy_Object* owner,
                                        Cy_JFunctionObject* enclosing, Cy_Object* runBase,
                                        Cy_Object* globalObject, const Cy_VariableArray* enclosingLocals = nullptr);
