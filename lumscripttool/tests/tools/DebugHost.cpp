// A script process for the debug channel's tests: it runs one script under
// the engine's end of the channel, so that a test plays the IDE against the
// real engine in another process.
//
//   lumscripttool_debughost <channel id> <script name> <script text>
//
// It prints "enabled <0|1>" once the start probe is through, then
// "run <code>" and "total <value of the script's variable total>"; it exits
// 0 when it ran under the debugger, 2 when the channel did not open and 3
// when the probe failed.
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdio>
#include <cstring>

namespace {

// The script's owner: its variables live here, with a global object for the
// built-in names.
class HostOwner : public Cy_JObjectObject {
public:
    HostOwner() { m_global = new Cy_JGlobalObject; }
    Cy_Object* GetGlobalObject() const override { return m_global.Get(); }
    void Release()
    {
        OnDestroy();
        if (m_global) {
            m_global->Destroy();
            m_global.Release();
        }
    }

private:
    Cy_ObjectPtrT<Cy_JGlobalObject> m_global;
};

int32_t Run(Cy_Object* owner, const char* name, const char* text, Cy_Variant& total)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString(name), text, int(std::strlen(text)), 0, 0);
    int32_t code = module->ParseScript(owner);
    if (code == 0)
        code = module->RegisterLocalVariables(owner);
    if (code == 0)
        code = module->ExecuteClassScript(owner);
    Cy_Variant result;
    if (code == 0)
        code = module->ExecuteScript(owner, owner, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
    owner->GetVariable(Cy_XString("total"), total, 0);
    module->ClearLocalVariables();
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <channel id> <script name> <script text>\n", argv[0]);
        return 1;
    }
    Cy_ScriptDebugContextImpl context;
    if (context.InitializeNames(Cy_XString(argv[1])) != 1)
        return 2;
    const int enabled = context.IsDebugEnable();
    std::printf("enabled %d\n", enabled);
    std::fflush(stdout);
    if (!enabled)
        return 3;
    int32_t code = 0;
    Cy_XString total;
    {
        Cy_ScriptObjectTracker tracker;
        tracker.Install();
        Cy_ObjectPtrT<HostOwner> owner(new HostOwner);
        Cy_ScriptDebugContext::SetDebugContext(&context);
        Cy_Variant value;
        code = Run(owner.Get(), argv[2], argv[3], value);
        Cy_ScriptDebugContext::SetDebugContext(nullptr);
        total = value.ToString();
        value.Clear();
        owner->Release();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        tracker.DestroyAll();
        tracker.Uninstall();
    }
    std::printf("run %d\ntotal %s\n", int(code), total.GetString());
    std::fflush(stdout);
    context.Finalize();
    return 0;
}
