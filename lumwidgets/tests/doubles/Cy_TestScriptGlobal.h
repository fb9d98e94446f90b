// A platform global whose names include a script's own globals, for tests
// that run a form's script in a real script scope: the form reaches
// "undefined", Math and the script's functions through it.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"

class Cy_TestScriptGlobal : public Cy_PlatformGlobal {
public:
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        return scope ? scope->GetVariable(name, out, flags) : -1;
    }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        const int own = Cy_PlatformGlobal::GetObjectByName(name, holder, info, relation);
        return own == CY_NOT_FOUND && scope ? scope->GetObjectByName(name, holder, info, relation) : own;
    }
    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
};
