// A platform global for the form's closing, navigation and window-like
// members: its platform window is the one the test made, and it stands in
// for the communication layer by recording every transaction it is asked
// for and answering with what the test set (its result, and the error
// record a refused transaction leaves). Given a script scope, its names
// include the script's own globals, as a real host's do.
#pragma once

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <string>
#include <vector>

class Cy_TestFormApplication : public Cy_PlatformGlobal {
public:
    struct Call {
        std::string texts;  // the six texts, "|"-separated
        int async;
        int32_t dataType;
        int compress;
    };

    Cy_Window* GetEngineWindow() const override { return window; }
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        return scope ? scope->GetVariable(name, out, flags) : Cy_PlatformGlobal::GetVariable(name, out, flags);
    }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        const int own = Cy_PlatformGlobal::GetObjectByName(name, holder, info, relation);
        return own == CY_NOT_FOUND && scope ? scope->GetObjectByName(name, holder, info, relation) : own;
    }
    int32_t Transaction(Cy_FormBase*, const Cy_XString& serviceId, const Cy_XString& url,
                        const Cy_XString& inDatasets, const Cy_XString& outDatasets, const Cy_XString& argument,
                        const Cy_XString& callback, int async, int32_t dataType, int compress) override
    {
        std::string texts;
        for (const Cy_XString* text : {&serviceId, &url, &inDatasets, &outDatasets, &argument, &callback})
            texts += std::string(texts.empty() ? "" : "|") + text->GetString();
        calls.push_back({texts, async, dataType, compress});
        return answer;
    }
    int32_t ReservedMethod(int kind, int flag, void* data, void* out) override
    {
        if (kind != 1 || !out)
            return Cy_PlatformGlobal::ReservedMethod(kind, flag, data, out);
        *static_cast<Cy_TransactionErrorRecord*>(out) = error;
        return 0;
    }

    Cy_Window* window = nullptr;  // not counted
    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
    int32_t answer = 0;
    Cy_TransactionErrorRecord error;
    std::vector<Call> calls;
};
