// Compiles and runs arbitrary script text on a host owner, hunting for
// crashes, overflows of the native stack, use of freed values, leaks
// (objects a run keeps alive after its host is gone) and undefined
// behaviour in the interpreter and the built-in objects. A budget of
// operations ends endless loops with the stop result. Whatever the text:
//   1. the compile answers 0 or a negative code;
//   2. each run answers 0, a negative code or the stop result;
//   3. the module runs twice, as forms run their compiled scripts again, so
//      whatever a run leaves in the shared operation list meets the next;
//   4. a function the script left in `f` is then called from native code,
//      as event handlers are, with and without arguments: 0 or a code.
// The host also offers a few texts to `include`, one of them including
// itself.
#include "lumbase/error/Cy_LastError.h"
#include "Cy_ScriptTestHost.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Enough for a few thousand loop turns, small enough to keep runs fast.
constexpr int64_t kStepBudget = 20000;

bool IsRunResult(int32_t code) { return code <= 0 || code == CY_SCRIPT_STOP; }

// Calls the script's `f`, if it is a function, the way native callers do.
void CallHandler(ScriptTestHost& host)
{
    Cy_Variant value;
    if (host.GetVariable(Cy_XString("f"), value, 0) != 0)
        return;
    auto* function = dynamic_cast<Cy_JFunctionObject*>(value.Deref().GetObjectRaw());
    if (!function)
        return;
    Cy_ObjectPtr held(function);
    Cy_Variant args[2];
    args[0].Set(int32_t(1));
    args[1].Set(Cy_XString("x"));
    for (int count : {2, 0}) {
        CyScriptSetStepBudget(kStepBudget);
        Cy_Variant result;
        const int32_t code = function->CallMethod(&host, nullptr, nullptr, args, count, result);
        if (!IsRunResult(code))
            abort();
        (void)result.ToString();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    {
        Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
        host->includeTexts["lib.vex"] = "function twice(x) { return x * 2; }\nvar libValue = 7;";
        host->includeTexts["self.vex"] = "include \"self.vex\";\nvar selfValue;";
        host->includeTexts["ping.vex"] = "include \"pong.vex\";";
        host->includeTexts["pong.vex"] = "include \"ping.vex\";";
        host->includeTexts["bad.vex"] = "var = ;";

        Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
        module->SetScriptInfo(Cy_XString("fuzz.vex"), text, int(size), 0, 0);
        int32_t code = module->ParseScript(host.Get());
        if (code > 0)
            abort();
        if (code == 0) {
            code = module->RegisterLocalVariables(host.Get());
            if (code > 0)
                abort();
        }
        if (code == 0) {
            for (int pass = 0; pass < 2; ++pass) {
                CyScriptSetStepBudget(kStepBudget);
                Cy_Variant result;
                code = module->ExecuteScript(host.Get(), host.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
                if (!IsRunResult(code))
                    abort();
                // What scripts hand back must convert to text as hosts print it.
                (void)result.ToString();
            }
            CallHandler(*host);
        }
        CyScriptSetStepBudget(0);
        // Script values may point back at the host: drop them before it.
        module->ClearLocalVariables();
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    return 0;
}
