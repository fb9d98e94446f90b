// A component module standing in for the widget library on the application
// road: a main frame that loads the form its "formurl" names as it is made
// and shows it, the form class with its event attributes, the dataset class,
// and an edit whose "value" follows a bound column. The type definition names each as a BIN
// component of this module.
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <cstring>

namespace {

// The library's form names its events in its own script tables; this one
// takes a definition's event attributes directly: the attribute names a
// script function of the form, which handles the form event of that name.
class RoadForm : public Cy_FormBase {
public:
    int32_t LoadPropertyItem(const char* name, const char* value) override
    {
        Cy_EventObject* event = name && std::strncmp(name, "on", 2) == 0 ? GetFormEvent(name, 1) : nullptr;
        if (!event)
            return Cy_FormBase::LoadPropertyItem(name, value);
        Cy_Variant found;
        if (GetVariable(Cy_XString(value ? value : ""), found, 0) < 0)
            return 0;
        Cy_Object* function = found.Deref().ToObject();
        if (function && function->IsInstanceOf(Cy_JFunctionObject::_TypeCode()))
            (void)event->AddHandler(this, static_cast<Cy_JFunctionObject*>(function));
        return 0;
    }
};

class RoadMainFrame : public Cy_FrameBase {
public:
    // A form handed over is shown and completed: its onload runs here.
    int32_t SetMainForm(Cy_FormBase* form) override
    {
        if (!form || form == m_main.Get())
            return 0;
        m_main = form;
        (void)form->RunOnCreated();
        return 0;
    }
    Cy_FormBase* GetMainForm() override { return m_main.Get(); }

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override
    {
        const int32_t result = Cy_FrameBase::OnCreate(parent, node, args, argc);
        if (node && !node->IsNull()) {
            if (const char* id = node->GetAttrStr("id"))
                SetName(id);
            // The frame takes its form from its node as it is made.
            if (const char* url = node->GetAttrStr("formurl"); url && result == 0)
                (void)LoadMainForm(Cy_XString(url));
        }
        return result;
    }
    void OnDestroy() override
    {
        if (m_main) {
            if (Cy_PlatformGlobal* global = GetPlatformGlobal())
                (void)global->DelBaseForm(m_main.Get());
            m_main->Destroy();
            m_main.Release();
        }
        Cy_FrameBase::OnDestroy();
    }

private:
    Cy_ObjectPtrT<Cy_FormBase> m_main;
};

template <class Made>
class RoadClass : public Cy_ClassObject {
public:
    explicit RoadClass(const char* name) { SetClassName(name); }
    Cy_Object* CreateInstanceObject() const override
    {
        auto* made = new Made();
        made->SetClassObjectBase(this);
        return made;
    }
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new RoadClass<Made>(GetClassName());
        clone->FromObject(this);
        return clone;
    }
};

// The module's own class objects; the agent registers clones of them.
template <class Made>
Cy_ClassObjectBase* Prototype(const char* name)
{
    static const Cy_ObjectPtrT<RoadClass<Made>> made(new RoadClass<Made>(name));
    return made.Get();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) Cy_ClassObjectBase* CreateClassObject(const char* name)
{
    if (!name)
        return nullptr;
    if (std::strcmp(name, "MainFrame") == 0)
        return Prototype<RoadMainFrame>("MainFrame");
    if (std::strcmp(name, "Form") == 0)
        return Prototype<RoadForm>("Form");
    if (std::strcmp(name, "Dataset") == 0)
        return Prototype<Cy_NormalDataset>("Dataset");
    if (std::strcmp(name, "Edit") == 0)
        return Prototype<Cy_TestLoadEdit>("Edit");
    return nullptr;
}
