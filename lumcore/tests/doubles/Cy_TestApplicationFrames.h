// Stand-ins for the top-level classes of the component library that the
// application object builds from the "Layout" of a definition: a main
// frame and a tray icon, each named by its element's "id". A tray whose
// element says fail="1" refuses to be created. Register files both with a
// platform global's registry under "MainFrame" and "Tray".
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

#include <string>

class Cy_TestMainFrame : public Cy_FrameBase {
public:
    int created = 0;

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override
    {
        const int32_t result = Cy_FrameBase::OnCreate(parent, node, args, argc);
        if (node && !node->IsNull())
            if (const char* id = node->GetAttrStr("id"))
                SetName(id);
        return result;
    }
    int32_t OnCreated() override
    {
        ++created;
        return 0;
    }
};

class Cy_TestTray : public Cy_Object {
public:
    const char* GetTypeName() const override { return "Tray"; }
    const char* GetName() const override { return id.c_str(); }
    void SetName(const char* name) override { id = name ? name : ""; }

    std::string id;
    int created = 0;
    int destroyed = 0;

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int) override
    {
        SetParentObject(parent);
        if (!node || node->IsNull())
            return -1;
        if (const char* name = node->GetAttrStr("id"))
            id = name;
        const char* fail = node->GetAttrStr("fail");
        return fail && std::string(fail) == "1" ? -1 : 0;
    }
    int32_t OnCreated() override
    {
        ++created;
        return 0;
    }
    void OnDestroy() override { ++destroyed; }
};

template <class Made>
class Cy_TestApplicationClass : public Cy_ClassObject {
public:
    explicit Cy_TestApplicationClass(const char* name) { SetClassName(name); }
    Cy_Object* CreateInstanceObject() const override { return new Made(); }
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new Cy_TestApplicationClass<Made>(GetClassName());
        clone->FromObject(this);
        return clone;
    }
};

struct Cy_TestApplicationClasses {
    Cy_ObjectPtrT<Cy_TestApplicationClass<Cy_TestMainFrame>> mainFrame =
        new Cy_TestApplicationClass<Cy_TestMainFrame>("MainFrame");
    Cy_ObjectPtrT<Cy_TestApplicationClass<Cy_TestTray>> tray = new Cy_TestApplicationClass<Cy_TestTray>("Tray");

    // False when a name was taken already.
    bool Register(Cy_PlatformGlobal* global)
    {
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        return classes.AddClassObject("MainFrame", mainFrame.Get()) == 1 &&
               classes.AddClassObject("Tray", tray.Get()) == 1;
    }
};
