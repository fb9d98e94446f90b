// What components and forms rely on of the script engine, checked against
// the engine itself: compiling and running a module for an owner, the parse
// error left behind, error objects, property accessors called the way
// components call them, dotted paths in an expression scope, and the
// result that stops a running script.
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/object/Cy_ObjectLoad.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

// A native object whose method stop() answers the stop result and whose
// mark() counts its calls.
class Probe : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t method_mark(const Cy_Variant*, int, Cy_Variant&)
    {
        ++marks;
        return 0;
    }
    int32_t method_stop(const Cy_Variant*, int, Cy_Variant&) { return CY_SCRIPT_STOP; }
    int marks = 0;
};

constexpr _MAP_OBJMETHOD_INFO kProbeMethods[] = {
    CyMethodRow<&Probe::method_mark>("mark", "mark()"),
    CyMethodRow<&Probe::method_stop>("stop", "stop()"),
};

// The owner the modules are compiled for and run in: its variables are the
// script's, and it keeps every error code the engine reports.
class Host : public Cy_JObjectObject {
public:
    Host()
    {
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        m_global = new Cy_JGlobalObject;
    }
    ~Host() override
    {
        for (auto& module : m_modules)
            module->ClearLocalVariables();
        m_modules.clear();
        OnDestroy();
        m_global->Destroy();
        m_global.Release();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    }

    const char* GetTypeName() const override { return "ServicesHost"; }
    Cy_Object* GetGlobalObject() const override { return m_global.Get(); }
    void OnScriptErrorV(int code, const char*, int, const Cy_XString&, const Cy_Variant&, int) override
    {
        reports.push_back(code);
    }
    void OnScriptErrorVV(int code, const char*, int, const Cy_XString&, const Cy_Variant&, const Cy_Variant&,
                         int) override
    {
        reports.push_back(code);
    }

    // The road a form takes with its script; the first failing step's code.
    int32_t Run(const std::string& text, Cy_Variant& result, Cy_ScriptModule** made = nullptr)
    {
        Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
        m_modules.push_back(module);
        if (made)
            *made = module.Get();
        module->SetScriptInfo(Cy_XString("main.xfdl"), text.c_str(), int(text.size()), 0, 0);
        if (const int32_t code = module->ParseScript(this))
            return code;
        if (const int32_t code = module->RegisterLocalVariables(this))
            return code;
        if (const int32_t code = module->ExecuteClassScript(this))
            return code;
        return module->ExecuteScript(this, this, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
    }

    std::vector<int> reports;

private:
    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    Cy_ObjectPtrT<Cy_JGlobalObject> m_global;
    std::vector<Cy_ObjectPtrT<Cy_ScriptModule>> m_modules;
};

Cy_JFunctionObject* LocalFunction(Cy_ScriptModule* module, const char* name)
{
    Cy_VariableArray& locals = module->GetLocalVariables();
    for (int i = 0; i < locals.GetCount(); ++i)
        if (std::strcmp(locals.GetAt(i)->name.GetString(), name) == 0)
            return static_cast<Cy_JFunctionObject*>(locals.GetAt(i)->value.ToObject());
    return nullptr;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Probe, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), kProbeMethods)

TEST(Cy_ScriptServices, AModuleCompilesRegistersAndRunsForItsOwner)
{
    Cy_ObjectPtrT<Host> host(new Host);
    Cy_Variant result;
    Cy_ScriptModule* module = nullptr;
    ASSERT_EQ(host->Run("var x = 6;\nfunction twice(v) { return v * 2; }\nx * 7", result, &module), 0);
    EXPECT_TRUE(module->IsCompiled());
    EXPECT_EQ(result.ToInt32(), 42);
    // The declarations became the owner's.
    Cy_Variant x;
    EXPECT_EQ(host->GetVariable(Cy_XString("x"), x, 0), 0);
    EXPECT_EQ(x.ToInt32(), 6);
    EXPECT_LT(module->RegisterLocalVariables(nullptr), 0);
    EXPECT_EQ(Cy_ScriptModule::GetTypeNo("vexlang4.0"), 0);
    host->Destroy();
}

TEST(Cy_ScriptServices, ASyntaxErrorLeavesAParseErrorAsTheLastError)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    const char text[] = "var a = 1;\nvar b = (2;";
    module->SetScriptInfo(Cy_XString("form.xfdl"), text, int(sizeof text - 1), 0, 0);
    EXPECT_LT(module->ParseScript(nullptr), 0);
    EXPECT_FALSE(module->IsCompiled());
    const Cy_Variant error = CyLastManagedErrorValue();
    Cy_Object* object = error.ToObject();
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()), 1);
    const auto* parse = static_cast<const Cy_ParseErrorObject*>(object);
    EXPECT_STREQ(parse->m_fileName.GetString(), "form.xfdl");
    EXPECT_EQ(parse->m_line, 2);
    EXPECT_LT(parse->m_code, 0);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

TEST(Cy_ScriptServices, ErrorObjectsDescribeTheError)
{
    Cy_ObjectPtrT<Host> host(new Host);
    Cy_JErrorObject* error = Cy_ScriptModule::CreateErrorObject(host.Get(), int32_t(0x80010022u),
                                                                Cy_XString("Error"), Cy_XString("not loaded"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetNumber(), int32_t(0x80010022u));
    EXPECT_STREQ(error->GetMessage().GetString(), "not loaded");
    EXPECT_STREQ(error->GetErrorName().GetString(), "Error");
    error->Release();  // the caller's reference
    host->Destroy();
}

TEST(Cy_ScriptServices, AccessorsRunAsComponentsCallThem)
{
    Cy_ObjectPtrT<Host> host(new Host);
    Cy_Variant ignored;
    Cy_ScriptModule* module = nullptr;
    ASSERT_EQ(host->Run("function get both() { return this.v; }\n"
                        "function set both(x) { this.v = x * 2; }\n"
                        "function get readOnly() { return 'r'; }\n"
                        "function set writeOnly(x) { this.w = x; }\n",
                        ignored, &module),
              0);
    Cy_JFunctionObject* both = LocalFunction(module, "both");
    Cy_JFunctionObject* readOnly = LocalFunction(module, "readOnly");
    Cy_JFunctionObject* writeOnly = LocalFunction(module, "writeOnly");
    ASSERT_TRUE(both && readOnly && writeOnly);
    EXPECT_EQ(readOnly->GetFunctionKind(), CY_JFUNC_GETTER);
    EXPECT_EQ(writeOnly->GetFunctionKind(), CY_JFUNC_SETTER);
    EXPECT_EQ(both->GetFunctionKind(), CY_JFUNC_ACCESSOR);

    // A component's property: read with no arguments, written with the value
    // as the one argument, the component as this.
    Cy_ObjectPtrT<Cy_JObjectObject> component(new Cy_JObjectObject);
    Cy_Variant value(int32_t(21));
    Cy_Variant result;
    EXPECT_EQ(both->CallMethod2(host.Get(), component.Get(), nullptr, &value, 1, result), 0);
    EXPECT_EQ(both->CallMethod(host.Get(), component.Get(), nullptr, nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 42);
    EXPECT_EQ(readOnly->CallMethod(host.Get(), component.Get(), nullptr, nullptr, 0, result), 0);
    EXPECT_STREQ(result.ToString().GetString(), "r");
    EXPECT_NE(readOnly->CallMethod2(host.Get(), component.Get(), nullptr, &value, 1, result), 0);
    EXPECT_EQ(writeOnly->CallMethod2(host.Get(), component.Get(), nullptr, &value, 1, result), 0);
    Cy_Variant written;
    component->GetVariable(Cy_XString("w"), written, 0);
    EXPECT_EQ(written.ToInt32(), 21);
    component->Destroy();
    host->Destroy();
}

TEST(Cy_ScriptServices, DottedPathsResolveInAnExpressionScope)
{
    Cy_ObjectPtrT<Cy_JObjectObject> form(new Cy_JObjectObject);
    Cy_ObjectPtrT<Cy_JObjectObject> dataset(new Cy_JObjectObject);
    Cy_Variant held;
    held.SetObject(dataset.Get(), 0);
    form->AddVariable(Cy_XString("ds_main"), held);

    Cy_ObjectPtrT<Cy_ExprObject> scope(new Cy_ExprObject);
    EXPECT_EQ(scope->AddProperty(Cy_XString("form"), form.Get()), 0);
    EXPECT_EQ(scope->AddProperty(Cy_XString("form"), form.Get()), -1);
    Cy_Variant found;
    EXPECT_EQ(GetDecendantProperty(scope.Get(), Cy_XString("form.ds_main"), found), 0);
    EXPECT_EQ(found.ToObject(), dataset.Get());
    Cy_Variant none;
    EXPECT_NE(GetDecendantProperty(scope.Get(), Cy_XString("form..ds_main"), none), 0);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    form->Destroy();
    dataset->Destroy();
}

TEST(Cy_ScriptServices, TheStopResultEndsTheRunningScriptAtOnce)
{
    Cy_ObjectPtrT<Host> host(new Host);
    Cy_ObjectPtrT<Probe> probe(new Probe);
    Cy_Variant value;
    value.SetObject(probe.Get(), 0);
    host->AddVariable(Cy_XString("probe"), value);
    Cy_Variant result;
    EXPECT_EQ(host->Run("function f() { probe.mark(); probe.stop(); probe.mark(); }\nf();\nprobe.mark();", result),
              CY_SCRIPT_STOP);
    EXPECT_EQ(probe->marks, 1);
    EXPECT_TRUE(host->reports.empty());
    host->Destroy();
}
