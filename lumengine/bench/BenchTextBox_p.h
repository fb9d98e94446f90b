// The native engine's text box the form benches build their forms of: a
// component drawing its "text" in DejaVu Sans 10 pixels over its client
// area, the class object that makes it, a colour as a definition's
// "#rrggbb", and a white form of such boxes in a popup window of its own.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace lum_bench {

class TextBox : public Cy_Component
{
public:
    int32_t OnDrawClient(Cy_Object* object) override
    {
        // The base class draws first, so the text lands on top; a nonzero result from it is passed
        // on and no text is drawn.
        const int32_t drawn = Cy_Component::OnDrawClient(object);
        if (drawn != 0)
            return drawn;
        Cy_Rect client;
        GetClientCoord(client, CY_COORD_CLIENT);
        Cy_Variant text;
        // A box whose "text" can't be read stays without text and still reports 0.
        if (GetVariable(Cy_XString("text"), text, 0) == 0)
            static_cast<Cy_Painter*>(object)->CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -10, 16},
                                                          Cy_Colorref::FromValue(0xFF1A202C), client,
                                                          text.Deref().ToString(), 0, 0, 0);
        return 0;
    }
};

class TextBoxClass : public Cy_ClassObject
{
public:
    TextBoxClass() { SetClassName("TextBox"); }
    Cy_Object* CreateInstanceObject() const override
    {
        auto* made = new TextBox();
        made->SetClassObjectBase(this);
        return made;
    }
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new TextBoxClass();
        clone->FromObject(this);
        return clone;
    }
};

inline std::string Hex(uint32_t argb)
{
    // Room for '#', six digits and the terminator. The mask below drops the alpha byte, without
    // which eight digits would be cut short: 0xFF8296AA gives "#8296aa".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", argb & 0xFFFFFF);
    return text;
}

// The form of a definition's text boxes ("<TextBox .../>" lines), white,
// width x height, every component on its own canvas, shown in a popup
// window. What fails goes to fail with the count it concerns.
struct TextBoxForm
{
    // Members are destroyed in reverse order: the window pointer goes first and this one last,
    // after the form and the class objects tied to it.
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<TextBoxClass> boxClass = new TextBoxClass();
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;

    // The steps run on after fail returns, so fail has to end the program, as ControlPaintBench's
    // does. It gets -1 where no count applies.
    void Build(const std::string& boxes, int count, int width, int height, void (*fail)(const char*, int))
    {
        if (global->InitClassRegistry() != 0)
            fail("class registry", -1);
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        // The name has to match the tag in the definition and be registered before LoadUrl builds
        // the boxes. Success is 1 here, not 0.
        if (classes.AddClassObject("TextBox", boxClass.Get()) != 1)
            fail("class registration", -1);
        formClass->SetOwningManager(&classes);
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/boxes.xfdl"));
        if (form->RunOnCreate(nullptr, nullptr, nullptr, 0) != 0)
            fail("form creation", -1);
        // The boxes go in as raw markup, so the caller has to escape attribute values itself.
        const std::string text =
            "<FDL version=\"2.0\"><Form id=\"boxes\"><Layout>\n" + boxes + "</Layout></Form></FDL>\n";
        doc = new Cy_XmlDoc();
        // LoadUrl runs only once the text has parsed.
        if (!doc->LoadXML(text.c_str(), int(text.size())) || form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            fail("form build", -1);
        // Catches boxes lost from the definition; fail is given the number found, not the number
        // wanted.
        if (form->GetComponentObjectCount() != count)
            fail("component count", form->GetComponentObjectCount());
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff")));
        const Cy_Rect all(0, 0, width, height);
        // The form's canvas comes before the loop because each box's canvas is created with it as
        // an argument.
        if (form->CreateCanvas(nullptr, nullptr, nullptr, all, 0, form->GetCanvasCreateFlag()) != 0)
            fail("form canvas", -1);
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* box = static_cast<Cy_Component*>(form->GetComponentObject(i));
            // The rectangle comes from the definition: box 51 of ControlPaintBench is written
            // there with left 26 and top 21.
            if (box->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, box->position->GetRect(), 0,
                                  box->GetCanvasCreateFlag()) != 0)
                fail("component canvas", -1);
        }
        (void)form->RunOnCreated();
        // The qualified name calls Cy_Component's own version, bypassing any override in the form
        // class.
        form->Cy_Component::MovePosition(all);
        window = new Cy_Window();
        // Attached before Create, since WS_VISIBLE shows the window at once and its first messages
        // should find the canvas.
        window->AttachCanvas(form->GetComponentCanvas(), 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, width, height, nullptr) != 1)
            fail("window", -1);
        Pump();
    }
    void Pump()
    {
        MSG msg{};
        // PeekMessageW returns zero on an empty queue, so this drains what is pending, including
        // messages posted during dispatch, and never waits for more.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
};

}  // namespace lum_bench
