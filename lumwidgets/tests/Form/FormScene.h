// A scene for form tests: an engine window on the window layer's back end
// holding a form of the library's "Form" class built from a definition, as
// a frame builds its main form (its canvas over the window's, its
// components' canvases inside it, completed and laid out), with input
// injected through the headless layer and listeners that note the events
// they hear, with their sender.
#pragma once

#include "lumwidgets/Form/Cy_Form.h"

#include "tests/Button/ButtonScene.h"
#include "tests/Display/DisplayScene.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace lum_form_test {

// Compares what the window shows with tests/<area>/scenes/<name>.png, on
// either back end; a scene that differs is written to <name>-actual.png,
// and every scene to the folder LUM_DISPLAY_SCENE_SAVE names.
inline void ExpectFormScene(const plat::WindowPixels& shown, const std::string& name,
                            const std::string& area = "Form")
{
    lum_display_test::ExpectSceneIn(shown, name, area);
}

// One event as heard: its name and the sender it came with.
struct FormHeard {
    std::string event;
    const Cy_Object* sender = nullptr;
};

class FormListener : public Cy_Object {
public:
    FormListener(std::string event, std::vector<FormHeard>* log, int32_t answer)
        : m_event(std::move(event)), m_log(log), m_answer(answer)
    {
    }
    int32_t Handle(const Cy_Object* sender, Cy_Object*)
    {
        m_log->push_back({m_event, sender});
        return m_answer;
    }

private:
    std::string m_event;
    std::vector<FormHeard>* m_log;
    int32_t m_answer;
};

class FormScene : public cy_paint_test::PaintScene {
protected:
    void TearDown() override
    {
        if (form) {
            CyTestTearDownForm(*form);
            form->Destroy();
            form = nullptr;
        }
        listeners.clear();
        if (m_global)
            m_global->Close();
        cy_paint_test::PaintScene::TearDown();
        if (m_library)
            plat::FreeModule(m_library);
    }

    // A window of the size holding the "main" form of the definition: its
    // Layout element with the attributes and body given, the form element
    // with formAttributes, and the form's other sections (Objects, Bind,
    // Script) when given. The window is painted once.
    void Build(int width, int height, const std::string& body, const std::string& formAttributes = "",
               const std::string& layoutAttributes = "", const std::string& sections = "")
    {
        root = MakeWindow(width, height, 0xFFF4F1EA);
        root->SetFocusAcceptable(1);
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\" " + formAttributes + "><Layout " +
                                       layoutAttributes + ">" + body + "</Layout>" + sections + "</Form></FDL>";
        Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        m_library = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(m_global->RegisterModuleClasses(m_library), 0);
        Cy_ClassObjectBase* formClass = classes.Find("Form");
        ASSERT_NE(formClass, nullptr);
        form = dynamic_cast<Cy_Form*>(formClass->CreateInstanceObject());
        ASSERT_TRUE(form);
        form->SetPlatformGlobal(m_global);
        form->SetUrl(Cy_XString("http://host/app/forms.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        const Cy_Rect all(0, 0, width, height);
        (void)form->Cy_Component::MovePosition(all);
        ASSERT_NE(form->CreateComponentCanvas(form.Get(), root, nullptr), nullptr);
        if (Cy_Canvas* own = form->GetComponentCanvas())
            (void)own->SetFocusAcceptable(1);
        (void)form->RunOnCreated();
        (void)form->Cy_Component::MovePosition(all);
        PaintAll();
    }

    // Runs the thread's messages as the window's own loop does, with the
    // canvases' pre-translation first.
    void PumpAsLoop()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (Window() && Window()->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    template <class Component>
    Component* Get(const char* id, Cy_FormBase* in = nullptr)
    {
        Cy_FormBase* holder = in ? in : form.Get();
        return dynamic_cast<Component*>(holder->GetComponentObject(Cy_XString(id)));
    }

    // Notes the named events of the object into log; handlers answer
    // `answer`.
    void Listen(Cy_Object* object, std::initializer_list<const char*> events, int32_t answer = 0)
    {
        for (const char* event : events) {
            Cy_Variant value;
            ASSERT_EQ(object->GetProperty(Cy_XString(event), value), 0) << event;
            auto* target = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(target, nullptr) << event;
            listeners.emplace_back(new FormListener(event, &log, answer));
            target->AddHandler(listeners.back().Get(), CyEventHandler(&FormListener::Handle));
        }
    }

    // The same for an event slot of a component that its tables do not
    // publish.
    void ListenSlot(Cy_Component* component, Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, const char* event,
                    int32_t answer = 0)
    {
        Cy_EventObject* target = component->RequestEventObject(slot, event);
        ASSERT_NE(target, nullptr) << event;
        listeners.emplace_back(new FormListener(event, &log, answer));
        target->AddHandler(listeners.back().Get(), CyEventHandler(&FormListener::Handle));
    }

    // The same for the form's own events (those of the form base).
    void ListenFormEvent(std::initializer_list<const char*> events, int32_t answer = 0)
    {
        for (const char* event : events) {
            Cy_EventObject* target = form->GetFormEvent(event, 1);
            ASSERT_NE(target, nullptr) << event;
            listeners.emplace_back(new FormListener(event, &log, answer));
            target->AddHandler(listeners.back().Get(), CyEventHandler(&FormListener::Handle));
        }
    }

    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const FormHeard& heard : log)
            names.push_back(heard.event);
        return names;
    }

    // The component's canvas rectangle in window coordinates.
    static Cy_Rect WindowRect(Cy_Component* component)
    {
        Cy_Rect rect;
        (void)component->GetCanvasRect(rect, CY_COORD_ROOTWINDOW);
        return rect;
    }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<Cy_Form> form;
    std::vector<FormHeard> log;
    std::vector<Cy_ObjectPtrT<FormListener>> listeners;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    plat::ModuleHandle m_library = nullptr;
};

}  // namespace lum_form_test
