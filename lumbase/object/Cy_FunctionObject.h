// Cy_FunctionObject: an overridable callback slot.
//
// A component creates one slot per routine that scripts may override
// (drawing, for example), binds its own member function to it and calls the
// routine through the slot. A script may replace the binding by a script
// function ("setHandler") or empty the slot ("clearHandler"); an empty slot
// answers -1 to every call.
//
// Answers follow the firing rules of events: -2 means no answer, and a call
// with stopOnFalse set reports a false answer (a veto) as -1 and anything
// else as 1.
//
//   binding kind 1   member function (Cy_Object* argument)
//   binding kind 2   member function (Cy_Object* first, Cy_Object* second)
//   binding kind 3   script function; the binding's object is its parent
//
// Neither pointer of a binding is counted: the slot's owner keeps its member
// functions' object alive, the script module its functions.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <atomic>
#include <cstdint>

class Cy_JFunctionObject;

using CY_FUNC_HANDLER_A1 = int32_t (Cy_Object::*)(Cy_Object* argument);
using CY_FUNC_HANDLER_A2 = int32_t (Cy_Object::*)(Cy_Object* first, Cy_Object* second);

enum : int32_t {
    CY_FUNC_MEMBER_A1 = 1,
    CY_FUNC_MEMBER_A2 = 2,
    CY_FUNC_SCRIPT = 3,
};

// The binding record, kept inside the slot: every component binds several
// slots at construction, and a block apiece would double their allocations.
struct Cy_FunctionBinding {
    int32_t kind;
    Cy_Object* object;
    CY_FUNC_HANDLER_A1 memberA1;
    CY_FUNC_HANDLER_A2 memberA2;
    Cy_JFunctionObject* function;
};

// The era of the slots' bindings: it moves on whenever any slot is made,
// bound or emptied, so that a caller that found a slot bound to a routine
// of its own may call that routine directly while the era stands, without
// reading the slot again.
namespace CyFunctionBindings {
extern std::atomic<uint64_t> era;
}  // namespace CyFunctionBindings

inline uint64_t CyFunctionBindingEra()
{
    return CyFunctionBindings::era.load(std::memory_order_acquire);
}

class Cy_FunctionObject : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_FunctionObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_FunctionObject();
    ~Cy_FunctionObject() override;

    const char* GetTypeName() const override;
    const char* GetName() const override;  // "" when unset
    void SetName(const char* name) override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // The owner's native binding, replacing the present one.
    // 0 always.
    int32_t SetMemberHandler(Cy_Object* object, CY_FUNC_HANDLER_A1 member);
    int32_t SetMemberHandler(Cy_Object* object, CY_FUNC_HANDLER_A2 member);
    template <class T>
    int32_t SetMemberHandler(T* object, int32_t (T::*member)(Cy_Object*))
    {
        return SetMemberHandler(static_cast<Cy_Object*>(object), static_cast<CY_FUNC_HANDLER_A1>(member));
    }
    template <class T>
    int32_t SetMemberHandler(T* object, int32_t (T::*member)(Cy_Object*, Cy_Object*))
    {
        return SetMemberHandler(static_cast<Cy_Object*>(object), static_cast<CY_FUNC_HANDLER_A2>(member));
    }
    // Binds a script function with owner as its object: 0; with a null
    // function the slot is left empty and -1 returned.
    int32_t SetScriptHandler(Cy_Object* owner, Cy_JFunctionObject* function);
    // Empties the slot.
    void ClearHandler();
    // The binding, or null for an empty slot.
    const Cy_FunctionBinding* GetBinding() const { return m_bound ? &m_binding : nullptr; }

    // Native calls: -1 unless the binding is native of that arity.
    int32_t CallMemberHandler_A1(Cy_Object* argument, int stopOnFalse) const;
    int32_t CallMemberHandler_A2(Cy_Object* first, Cy_Object* second, int stopOnFalse) const;
    // Script calls: -1 unless a script function is bound. The owner is the
    // binding's object, or the first context on its run-base chain.
    int32_t InvokeScriptHandler_A1(Cy_Object* thisObject, Cy_Object* argument, int stopOnFalse);
    int32_t InvokeScriptHandler_A2(Cy_Object* thisObject, Cy_Object* first, Cy_Object* second, int stopOnFalse);
    // Either kind: the native binding of that arity, or the script function
    // with its owner as `this`; a native binding of the other arity is not
    // called and answers 1 with stopOnFalse, 0 without.
    int32_t CallMethod_A1(Cy_Object* argument, int stopOnFalse) const;
    int32_t CallMethod_A2(Cy_Object* first, Cy_Object* second, int stopOnFalse) const;

    // --- script members -------------------------------------------------------
    int32_t method_callMethod(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearHandler(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    int32_t Bind(const Cy_FunctionBinding& binding);
    // Runs the bound script function on args, with thisObject as `this`
    // (the owner when ownerAsThis), and judges its answer.
    int32_t RunScript(Cy_Object* thisObject, bool ownerAsThis, const Cy_Variant* args, int argc,
                      int stopOnFalse) const;

    Cy_ClassObjectBasePtr m_classObject;
    Cy_FunctionBinding m_binding{};
    bool m_bound = false;
    Cy_XString m_name;
};

// An array of function slots; no members beyond its type name here.
class Cy_FunctionObjectArrayObject : public Cy_ArrayObjectT<Cy_ObjectPtr, Cy_ObjectPtrArrayT<Cy_Object>> {
    CY_DECLARE_ARRAY_TYPE()
};
