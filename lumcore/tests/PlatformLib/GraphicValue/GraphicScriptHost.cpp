// The graphic value tests' script owner (see the header).
#include "GraphicScriptHost.h"

#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <cstdio>

namespace {

// Gives the tests a small script environment: the constructor sets up the globals and makes each
// listed class a script variable, Run executes one text as a module, and Eval turns the outcome
// into a string. The host passes itself to each module, so variables last from one run to the
// next, and the error callbacks collect codes in reports.
constexpr const char* kScriptClasses[] = {"Color", "Point", "Rect",      "Size",    "Font",
                                          "Brush", "Pen",   "Gradation", "Painter", "Interpolation"};

}  // namespace

GraphicScriptHost::GraphicScriptHost()
{
    // The former tracker is kept so that the destructor can put it back.
    m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
    m_global = new Cy_JGlobalObject;
    m_platform = new Cy_PlatformGlobal;
    if (m_platform->InitClassRegistry() != 0)
        return;
    // A name the registry does not know is skipped without an error.
    for (const char* name : kScriptClasses)
        if (Cy_ClassObjectBase* classObject = ClassObject(name)) {
            Cy_Variant value;
            value.SetObject(classObject, 0);
            AddVariable(Cy_XString(name), value);
        }
}

// The order matters: the globals go first, the last error drops its value, and the tracked objects
// are destroyed while this tracker is still current. Only then does the former tracker return and
// the platform close.
GraphicScriptHost::~GraphicScriptHost()
{
    OnDestroy();
    m_global->Destroy();
    m_global.Release();
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    m_tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    m_platform->Close();
}

Cy_ClassObjectBase* GraphicScriptHost::ClassObject(const char* name) const
{
    return m_platform->GetClassObjectManager().Find(name);
}

void GraphicScriptHost::OnScriptErrorV(int code, const char*, int, const Cy_XString&, const Cy_Variant&, int)
{
    reports.push_back(code);
    // Resetting the last error keeps a reported code from lingering into later calls.
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

void GraphicScriptHost::OnScriptErrorVV(int code, const char*, int, const Cy_XString&, const Cy_Variant&,
                                        const Cy_Variant&, int)
{
    reports.push_back(code);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

// Each step runs only if the one before gave 0, and the first failing code is returned. The local
// variables are cleared either way.
int32_t GraphicScriptHost::Run(const std::string& text, Cy_Variant& result)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("graphic.vex"), text.c_str(), int(text.size()), 0, 0);
    int32_t code = module->ParseScript(this);
    if (code == 0)
        code = module->RegisterLocalVariables(this);
    if (code == 0)
        code = module->ExecuteScript(this, this, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
    module->ClearLocalVariables();
    return code;
}

std::string GraphicScriptHost::Eval(const std::string& text)
{
    Cy_Variant result;
    const int32_t code = Run(text, result);
    if (code != 0) {
        char failed[32];
        // The cast prints a negative code as its plain bit pattern, for example 0x8500012b.
        std::snprintf(failed, sizeof failed, "<code 0x%08x>", unsigned(code));
        return failed;
    }
    return result.ToString().GetString();
}
