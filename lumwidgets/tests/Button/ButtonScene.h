// A scene for button tests: an engine window on the window layer's back
// end holding a form built from a definition whose "Button" elements are
// the library's buttons, placed on canvases as a frame places them, with
// input injected through the headless layer; listeners that note the
// events they hear; and the small images the painting tests show.
#pragma once

#include "lumwidgets/Button/Cy_Button.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "platform/module/Module.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <cstring>
#include <string>
#include <vector>

namespace lum_button_test {

// One event as a listener heard it: the event's name, the code, point and
// canvas of the message record its info points at (code 0 without one).
struct Heard {
    std::string event;
    uint32_t code = 0;
    int x = 0, y = 0;
    Cy_Canvas* canvas = nullptr;
};

// A native handler of one event of a component, noting into a shared log.
class Listener : public Cy_Object {
public:
    Listener(std::string event, std::vector<Heard>* log) : m_event(std::move(event)), m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        Heard heard{m_event};
        auto* message = dynamic_cast<Cy_WinMsgEventInfo*>(info);
        if (const CY_WINDOW_MESSAGE_ARGUMENT* record = message ? message->GetMessageArgument() : nullptr) {
            heard.code = record->code;
            heard.canvas = record->target;
            if (record->size >= sizeof(CY_WINMSG_MOUSE_ARG)) {
                heard.x = static_cast<const CY_WINMSG_MOUSE_ARG*>(record)->x;
                heard.y = static_cast<const CY_WINMSG_MOUSE_ARG*>(record)->y;
            }
        }
        m_log->push_back(heard);
        return 0;
    }

private:
    std::string m_event;
    std::vector<Heard>* m_log;
};

// An effect that notes the steps the button plays it through.
class EffectProbe : public Cy_Animation {
public:
    explicit EffectProbe(std::vector<std::string>* log) : m_log(log) {}
    int32_t DoBeginTransition(Cy_Object*) override { return Note("begin"); }
    int32_t DoEndTransition(Cy_Object*) override { return Note("end"); }
    int32_t DoRun(Cy_Object*) override { return Note("run"); }

private:
    int32_t Note(const char* step)
    {
        m_log->push_back(step);
        return 0;
    }
    std::vector<std::string>* m_log;
};

// An image of width × height whose pixels the function gives (0xAARRGGBB
// by x and y), ready for a picture to show.
template <class Pixel>
Cy_ImagePtr MakeImage(int width, int height, Pixel pixel)
{
    std::vector<unsigned char> bytes(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = pixel(x, y);
            unsigned char* at = &bytes[(size_t(y) * width + x) * 4];
            at[0] = uint8_t(argb), at[1] = uint8_t(argb >> 8), at[2] = uint8_t(argb >> 16), at[3] = uint8_t(argb >> 24);
        }
    Cy_ImagePtr image(new Cy_Image);
    // Named, as a loaded image is: a picture of an unnamed one counts as
    // none.
    image->SetImageURL(Cy_XString("memory:test-image"));
    image->SetImageIdx(Cy_ImageLoader::LoadRawBitmapData(bytes.data(), width, height, 1));
    image->GetImageItem()->SetStatus(1);
    return image;
}

class ButtonScene : public cy_paint_test::PaintScene {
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

    // A window of the size holding the form of the definition's layout,
    // its buttons on canvases of their own, completed as a frame completes
    // the form it shows; the window painted once. objects and binds, when
    // given, are the form's Objects and Bind sections, script the text of
    // its Script section.
    void Build(int width, int height, const std::string& layout, const std::string& objects = "",
               const std::string& binds = "", const std::string& script = "")
    {
        root = MakeWindow(width, height, 0xFFF4F1EA);
        root->SetFocusAcceptable(1);
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\">" +
                                       (objects.empty() ? "" : "<Objects>" + objects + "</Objects>") + "<Layout>" +
                                       layout + "</Layout>" + (binds.empty() ? "" : "<Bind>" + binds + "</Bind>") +
                                       (script.empty() ? ""
                                                       : "<Script type=\"vexlang4.0\"><![CDATA[" + script +
                                                             "]]></Script>") +
                                       "</Form></FDL>";
        Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        // The library as the module agent finds it, its classes registered
        // from its own table.
        m_library = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(m_global->RegisterModuleClasses(m_library), 0);
        ASSERT_NE(classes.Find("Button"), nullptr);
        m_formClass->SetOwningManager(&classes);
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/buttons.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        const Cy_Rect all(0, 0, width, height);
        ASSERT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0,
                                     form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#f4f1ea")));
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* button = static_cast<Cy_Component*>(form->GetComponentObject(i));
            ASSERT_NE(button->CreateComponentCanvas(button, form->GetComponentCanvas(), form.Get()), nullptr);
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        PaintAll();
    }

    // Runs the thread's messages as the window's own loop does: each is
    // offered to the canvases' pre-translation (where forms take Enter and
    // Tab) before it is dispatched.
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

    Cy_Button* Button(const char* id) { return Get<Cy_Button>(id); }
    template <class Component>
    Component* Get(const char* id)
    {
        return dynamic_cast<Component*>(form->GetComponentObject(Cy_XString(id)));
    }

    // Notes the named events of the component into log.
    void Listen(Cy_Component* button, std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            Cy_Variant value;
            ASSERT_EQ(button->GetProperty(Cy_XString(event), value), 0) << event;
            auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(object, nullptr) << event;
            listeners.emplace_back(new Listener(event, &log));
            object->AddHandler(listeners.back().Get(), CyEventHandler(&Listener::Handle));
        }
    }

    // The names of the events heard, in order.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const Heard& heard : log)
            names.push_back(heard.event);
        return names;
    }

    // The centre of the component's canvas in window coordinates.
    static Cy_Point Centre(Cy_Component* button)
    {
        const Cy_Rect rect = button->GetRect();
        return Cy_Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<Cy_FormBase> form;
    std::vector<Heard> log;
    std::vector<Cy_ObjectPtrT<Listener>> listeners;

private:
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    plat::ModuleHandle m_library = nullptr;
};

}  // namespace lum_button_test
