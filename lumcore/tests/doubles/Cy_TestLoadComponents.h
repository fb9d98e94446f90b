// Small components for tests of form loading and bind items: a button with
// a text, and an edit whose "value" is its one bindable property (its
// "text" is a plain property). The edit reads a bound column itself when
// told of it, and "typing" hands the typed value to its form the way a
// component's bind event does, then shows what the form handed back.
// Class objects for both register them with a platform global's registry.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumdata/Cy_Dataset.h"

#include <string>
#include <vector>

// Every component made here notes its OnCreated, in order, into one log.
inline std::vector<std::string>& CyTestLoadLog()
{
    static std::vector<std::string> log;
    return log;
}

class Cy_TestLoadComponent : public Cy_Component {
public:
    // Counts the writes of "text" that reach the component by name.
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        if (name == "text")
            ++textSets;
        return Cy_Component::SetProperty(name, value);
    }
    int32_t LoadPropertyItem(const char* name, const char* value) override
    {
        return SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value ? value : "")));
    }
    const char* GetName() const override { return id.c_str(); }
    void SetName(const char* name) override { id = name ? name : ""; }

    // A plain component has no "text" row: the text lives as the variable
    // a definition or a bind item writes by name, or a script assigns.
    Cy_XString Text() const
    {
        Cy_Variant out;
        if (GetProperty(Cy_XString("text"), out) == 0)
            return out.Deref().ToString();
        if (GetVariable(Cy_XString("text"), out, 0) == 0)
            return out.Deref().ToString();
        return Cy_XString();
    }

    std::string id;
    int textSets = 0;
    int created = 0;

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int) override
    {
        SetParentObject(parent);
        if (node && !node->IsNull()) {
            if (const char* name = node->GetAttrStr("id"))
                id = name;
            if (const char* value = node->GetAttrStr("text"))
                SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(value)));
        }
        return 0;
    }
    int32_t OnCreated() override
    {
        ++created;
        CyTestLoadLog().push_back("created " + id);
        return 0;
    }
};

class Cy_TestLoadButton : public Cy_TestLoadComponent {};

class Cy_TestLoadEdit : public Cy_TestLoadComponent {
public:
    Cy_Variant GetBindableProperties() override { return Cy_Variant(Cy_XString("value")); }
    int NotifyBindColumn(Cy_XString propid, Cy_Object* source, int row, int col, int) override
    {
        ++notified;
        if (propid != "value" || !source)
            return 0;
        Cy_Variant cell;
        (void)static_cast<Cy_Dataset*>(source)->GetColumn(row, col, cell, -1);
        value = cell.ToString();
        return 0;
    }
    // What the user typed, as the form stores it; the form's answer.
    int32_t Type(const char* typed)
    {
        Cy_Variant entered{Cy_XString(typed)};
        auto* form = static_cast<Cy_FormBase*>(GetParentObject());
        const int32_t result = form ? form->onchangevalue(this, "value", entered) : 0;
        value = entered.ToString();
        return result;
    }

    Cy_XString value;
    int notified = 0;
};

// A registry class that makes one of the components above.
template <class Component>
class Cy_TestLoadClass : public Cy_ClassObject {
public:
    explicit Cy_TestLoadClass(const char* name) { SetClassName(name); }
    Cy_Object* CreateInstanceObject() const override
    {
        auto* made = new Component();
        made->SetClassObjectBase(this);
        return made;
    }
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new Cy_TestLoadClass<Component>(GetClassName());
        clone->FromObject(this);
        return clone;
    }
};

// The button, edit and dataset classes of a loading test and the form's own
// class: Register files the three with the global's registry and gives the
// form the global, its class and the address its definition came from.
struct Cy_TestLoadClasses {
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestLoadButton>> button =
        new Cy_TestLoadClass<Cy_TestLoadButton>("LoadTestButton");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestLoadEdit>> edit = new Cy_TestLoadClass<Cy_TestLoadEdit>("LoadTestEdit");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_NormalDataset>> dataset = new Cy_TestLoadClass<Cy_NormalDataset>("Dataset");
    Cy_ObjectPtrT<Cy_ClassObject> form = new Cy_ClassObject();

    // False when one of the three names was taken already.
    bool Register(Cy_PlatformGlobal* global, Cy_FormBase* target)
    {
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        if (classes.AddClassObject("LoadTestButton", button.Get()) != 1 ||
            classes.AddClassObject("LoadTestEdit", edit.Get()) != 1 ||
            classes.AddClassObject("Dataset", dataset.Get()) != 1)
            return false;
        form->SetOwningManager(&classes);
        target->SetPlatformGlobal(global);
        target->SetClassObjectBase(form.Get());
        target->SetUrl(Cy_XString("http://host/app/main.xfdl"));
        return true;
    }
};
