// A host owner for script tests: keeps the script's variables (a plain
// script object), owns a global object, prints through a native `print`
// method, records every script-error report and keeps the pending error the
// way form owners do (an error object for engine errors, the thrown value
// for `throw`, nothing for code 0).
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <map>
#include <string>
#include <vector>

class ScriptTestHost : public Cy_JObjectObject {
    CY_DECLARE_MEMBER_MAPS()
public:
    struct ErrorReport {
        int code;
        std::string file;
        int line;
        std::string errorClass;
        std::string first;  // the name or thrown value, for reports that carry one
        int outsideTry;
    };

    ScriptTestHost();
    ~ScriptTestHost() override;

    // A host is no plain script object: scripts treat it as a form.
    const char* GetTypeName() const override { return "ScriptTestHost"; }
    Cy_Object* GetGlobalObject() const override { return m_global.Get(); }
    // Variables first, then the native members (print), as a form answers.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& text, const Cy_Variant& arg,
                        int flags) override;
    void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& text, const Cy_Variant& first,
                         const Cy_Variant& second, int flags) override;
    // Recorded with the detailed error's arguments, comma-joined, as first.
    void OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& text, const Cy_VariantArray& args,
                         int flags) override;

    int32_t method_print(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Asks the running script to stop (the stop result 16).
    int32_t method_stop(const Cy_Variant* args, int argc, Cy_Variant& result);
    // failWithInfo(code, value, args...): fails (or warns) with code, leaving
    // a detailed error that carries value and the remaining arguments.
    int32_t method_failWithInfo(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The include hook: a module registered under the name (as an object),
    // else the text registered under it.
    int32_t method_includeScript(const Cy_Variant* args, int argc, Cy_Variant& result);

    std::map<std::string, Cy_ObjectPtrT<Cy_ScriptModule>> includeModules;
    std::map<std::string, std::string> includeTexts;

    // Compiles text, registers its declarations and runs it; the compile
    // code, else the run code.
    int32_t Run(const std::string& text, Cy_Variant& result, const char* name = "test.vex", int lineOffset = 0);

    // The tracker of the script objects made while the host lives.
    const Cy_ScriptObjectTracker* Tracker() const { return &m_tracker; }

    std::vector<std::string> printed;
    std::vector<ErrorReport> reports;
    // Whether the hook keeps thrown values and error objects (true) or only
    // codes, as the base object does (false).
    bool keepValues = true;

private:
    void Keep(int code, const Cy_XString& errorClass, const std::vector<Cy_FmtArg>& args, const Cy_Variant& thrown);
    // Every script object made while the host lives is torn down with it.
    Cy_ScriptObjectTracker m_tracker;
    Cy_ObjectPtrT<Cy_JGlobalObject> m_global;
    std::vector<Cy_ObjectPtrT<Cy_ScriptModule>> m_modules;
};
