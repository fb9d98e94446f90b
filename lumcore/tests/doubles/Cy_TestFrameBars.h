// Stand-ins for the component library's "TitleBar", "StatusBar" and
// "CoverForm" classes, which frames create by class name: forms that
// record the arguments they were created with, the properties a frame sets
// on them and the script methods it calls, place themselves from their
// creation arguments and make a canvas in the frame's non-client area.
// Cy_TestFrameBarClass registers one of them under its class name.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include "lumbase/value/Cy_Variant.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Cy_TestFrameBar : public Cy_FormBase {
public:
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        properties[name.GetString()] = value.ToString().GetString();
        return 0;
    }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        auto it = properties.find(name.GetString());
        if (it == properties.end())
            return -1;
        out.Set(Cy_XString(it->second.c_str()));
        return 0;
    }
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        std::string call = std::string(name.GetString()) + "(";
        for (int i = 0; i < argc; ++i)
            call += (i ? "," : "") + std::string(args[i].ToString().GetString());
        calls.push_back(call + ")");
        if (answer)
            result = answer(name.GetString(), args, argc);
        return 0;
    }
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override
    {
        if (CreateCanvas(object, parentCanvas, owner, position->GetRect(), CY_CANVASPOS_NONCLIENT,
                         GetCanvasCreateFlag()) != 0)
            return nullptr;
        return canvas.Get();
    }
    // Without a platform global of its own a bar works in its frame's.
    Cy_PlatformGlobal* GetPlatformGlobal() override
    {
        auto* owner = frame && frame->IsInstanceOf(Cy_FormBase::_TypeCode()) ? static_cast<Cy_FormBase*>(frame) : nullptr;
        return owner ? owner->GetPlatformGlobal() : nullptr;
    }
    int32_t GetCreateArg(int index) const { return index < int(created.size()) ? created[size_t(index)] : -1; }
    std::string Property(const char* name) const
    {
        auto it = properties.find(name);
        return it == properties.end() ? std::string() : it->second;
    }

    std::vector<int32_t> created;  // the integer creation arguments
    Cy_Object* frame = nullptr;
    Cy_Object* createdWith = nullptr;  // the last creation argument that is an object besides the frame
    std::map<std::string, std::string> properties;
    std::vector<std::string> calls;
    std::function<Cy_Variant(const std::string&, const Cy_Variant*, int)> answer;
    int failCreate = 0;

protected:
    int32_t OnCreate(Cy_Object*, Cy_XmlNode*, const Cy_Variant* args, int argc) override
    {
        if (failCreate)
            return -1;
        frame = argc > 0 ? args[0].ToObject() : nullptr;
        for (int i = 1; i < argc; ++i) {
            if (Cy_Object* object = args[i].ToObject())
                createdWith = object;
            else
                created.push_back(args[i].ToInt32());
        }
        if (created.size() == 4)
            position->SetValueRect(
                Cy_Rect(created[0], created[1], created[0] + created[2], created[1] + created[3]));
        return 0;
    }
};

// A class of the registry whose instances are bar doubles; the test reads
// the instances it made.
class Cy_TestFrameBarClass : public Cy_ClassObject {
public:
    explicit Cy_TestFrameBarClass(const char* name) { SetClassName(name); }
    Cy_Object* CreateInstanceObject() const override
    {
        auto* bar = new Cy_TestFrameBar();
        bar->failCreate = failCreate;
        made.push_back(bar);
        return bar;
    }
    int32_t CreateComponentInstance(Cy_Object*, Cy_Object*, Cy_Object*, Cy_Object*) override { return 0; }
    Cy_TestFrameBar* Last() const { return made.empty() ? nullptr : made.back(); }

    mutable std::vector<Cy_TestFrameBar*> made;  // not counted
    int failCreate = 0;
};
