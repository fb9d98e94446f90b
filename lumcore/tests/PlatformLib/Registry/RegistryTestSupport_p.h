// A platform global whose type definition and module agent the registry
// tests script, and a name space that records what is published to it.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RecordingNameSpace : public Cy_ClassNameSpace {
public:
    void AddClassInfo(const char* name, Cy_ClassObjectBase* classObject) override
    {
        published.emplace_back(name, classObject);
    }
    std::vector<std::pair<std::string, Cy_ClassObjectBase*>> published;
};

class ScriptedGlobal : public Cy_PlatformGlobal {
public:
    using ModuleFn = std::function<Cy_ClassObjectBase*(const std::string& typeDefinition, const std::string& name)>;

    Cy_XString FindComponentClassName(const Cy_XString& typeDefinition, const Cy_XString& id) override
    {
        auto found = components.find({typeDefinition.GetString(), id.GetString()});
        return found == components.end() ? Cy_XString() : Cy_XString(found->second.c_str());
    }
    Cy_ClassObjectBase* GetModuleClassObject(const Cy_XString& typeDefinition, const Cy_XString& name) override
    {
        return module ? module(typeDefinition.GetString(), name.GetString()) : nullptr;
    }

    // {type definition, component id} → class name.
    std::map<std::pair<std::string, std::string>, std::string> components;
    ModuleFn module;
};
