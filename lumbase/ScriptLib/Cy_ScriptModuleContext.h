// Cy_ScriptModuleContext: the home of one script a host loads by name (an
// application's global script, an included file). It owns the compiled
// module, keeps variables that belong to the context rather than to any
// object, and names the owner that receives the script's errors and answers
// for its global lookups.
//
// Lookup order is part of the contract: GetObjectByName prefers the native
// members of the context over its variables; GetVariable and SetVariable
// prefer the variables and fall back to Cy_Object's behaviour.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_ScriptModuleContext : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ScriptModuleContext() = default;
    ~Cy_ScriptModuleContext() override;

    const char* GetTypeName() const override;
    int IsContext() const override { return 1; }

    // Replaces the module by a new one compiled from text for the owner; the
    // parse result (the module stays even when it did not compile).
    int32_t LoadScript(const Cy_XString& name, const Cy_XString& text, int type);

    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    // Adds or replaces; the low byte of flags is the entry's flag byte (bit 0
    // not enumerable, bit 1 not deletable).
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    Cy_Object* GetGlobalObject() const override { return m_globalObject; }

    // Errors go to the owner; without one they are dropped.
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& kind, const Cy_Variant& arg,
                        int outsideTry) override;
    void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& kind, const Cy_Variant& first,
                         const Cy_Variant& second, int outsideTry) override;
    void OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& kind, const Cy_VariantArray& args,
                         int outsideTry) override;

    // Set by the creator right after construction; the owner outlives the
    // context and is not counted.
    void SetGlobalObject(Cy_Object* owner) { m_globalObject = owner; }
    void SetContextName(const Cy_XString& name) { m_name = name; }
    const Cy_XString& GetContextName() const { return m_name; }
    Cy_ScriptModule* GetModule() const { return m_module.Get(); }

private:
    Cy_XString m_name;
    Cy_ObjectPtrT<Cy_ScriptModule> m_module;
    Cy_Object* m_globalObject = nullptr;
    Cy_VariableArray m_variables;
};
