// A script owner for the graphic value tests: the platform library's
// script classes are visible to its scripts by their script names, the
// value of the last expression is handed back, and every warning or error
// the engine reports is kept by its code.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <string>
#include <vector>

class GraphicScriptHost : public Cy_JObjectObject {
public:
    GraphicScriptHost();
    ~GraphicScriptHost() override;

    const char* GetTypeName() const override { return "GraphicScriptHost"; }
    Cy_Object* GetGlobalObject() const override { return m_global.Get(); }
    void OnScriptErrorV(int code, const char*, int, const Cy_XString&, const Cy_Variant&, int) override;
    void OnScriptErrorVV(int code, const char*, int, const Cy_XString&, const Cy_Variant&, const Cy_Variant&,
                         int) override;

    // Compiles and runs text; the compile or run code. result takes the
    // value of the last expression statement.
    int32_t Run(const std::string& text, Cy_Variant& result);
    // Runs text and answers the last expression as text ("<code 0x...>"
    // when the run failed).
    std::string Eval(const std::string& text);

    // The class registered under a script name.
    Cy_ClassObjectBase* ClassObject(const char* name) const;
    // The platform global whose classes the scripts see.
    Cy_PlatformGlobal& Platform() const { return *m_platform; }

    std::vector<int32_t> reports;

private:
    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_platform;
    Cy_ObjectPtrT<Cy_JGlobalObject> m_global;
};
