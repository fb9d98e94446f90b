// The preview form on a design-time engine global with the widgets
// registered, in a 294 x 191 window of a headless parent, fed the
// delivered template; and the pixels of its window.
#pragma once

#include "lumide/views/css/preview/CKestrelixPreviewForm.h"
#include "lumide/views/css/preview/PreviewTemplate.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace csspreviewtest {


// These helpers build the scene that preview tests run in and read back what it painted. The
// fixture starts the engine, loads the widget module, creates the form inside a plain parent
// window and passes it the template's pre-create objects. A test then calls Show, which looks up
// the template entry of that type and hands both to the form. PixelAt serves the message queue
// before reading the window image, and Near compares the colour it returns. Teardown takes the
// scene apart from the form outwards.
inline HWND MakeParent()
{
    // The static runs the registration once per process, because registering the same class name
    // again fails and later fixtures would get no parent.
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"CssPreviewTestParent";
        return RegisterClassExW(&wc) != 0;
    }();
    return registered ? CreateWindowExW(0, u"CssPreviewTestParent", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                        nullptr, nullptr, nullptr, nullptr)
                      : nullptr;
}

struct PreviewForm : ::testing::Test {
    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle widgets = nullptr;
    HWND parent = nullptr;
    Cy_ObjectPtrT<CKestrelixPreviewForm> form;
    lumide::css::PreviewTemplate templ;

    // A failed ASSERT leaves this method at once, so the members not yet reached stay null;
    // TearDown tests each one for that reason.
    void SetUp() override
    {
        plat::headless::Reset();
        Cy_PlatformApp::SetDesignMode(1);
        global = new Cy_PlatformGlobal();
        global->AddRef();
        global->SetDesignMode(1);
        ASSERT_EQ(0, global->InitClassRegistry());
        widgets = plat::LoadModule("lumwidgets");
        ASSERT_TRUE(widgets);
        ASSERT_EQ(0, global->RegisterModuleClasses(widgets));
        parent = MakeParent();
        ASSERT_TRUE(parent);
        form = Cy_ObjectPtrT<CKestrelixPreviewForm>::Fresh(new CKestrelixPreviewForm());
        form->SetPlatformGlobal(global);
        form->SetDesignModeGlobal(global);
        ASSERT_EQ(1, form->CreatePreviewWindow(parent, Cy_Rect(0, 0, 294, 191)));
        ASSERT_TRUE(LoadTemplate());
        for (_xmlNode* at = templ.GetPreCreateObjects().GetFirstChild(); at; at = Cy_XmlNode(at).GetNext()) {
            Cy_XmlNode element(at);
            form->AddPreCreateObject(Cy_XString(element.GetName()), Cy_XString(element.GetAttrStr("id")), element);
        }
    }
    void TearDown() override
    {
        // The form goes while its parent, the engine and the widget module still exist. The module
        // is freed last of these because it supplies the classes registered with the engine.
        if (form) {
            form->ClearComponents();
            form->Destroy();
            form = nullptr;
        }
        if (parent)
            DestroyWindow(parent);
        if (global) {
            global->Close();
            global->Release();
        }
        if (widgets)
            plat::FreeModule(widgets);
        Cy_PlatformApp::ClearDesignMode();
        plat::headless::Reset();
    }
    bool LoadTemplate()
    {
        // A file that cannot be opened leaves the text empty, which LoadText refuses, so SetUp
        // stops at its assertion.
        std::ifstream in(LUM_CSS_PREVIEW_TEMPLATE, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return templ.LoadText(text.str());
    }
    Cy_XmlNode Entry(const char* id) const { return templ.FindComponent(Cy_XString(id)); }
    void Show(const char* type, int disabled = 0) { form->ShowComponent(Cy_XString(type), disabled, Entry(type)); }
    static std::string Text(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
        // The marker keeps a null object or a failed read apart from a property whose text is
        // empty.
        if (!object || object->GetProperty(Cy_XString(name), value) != 0)
            return "<none>";
        return value.Deref().ToString().GetString();
    }
    static Cy_Rect RectOf(Cy_Object* object)
    {
        auto* component = CyObjectAs<Cy_Component>(object);
        return component ? component->GetRect() : Cy_Rect();
    }
};

// The preview's pixels after the queue is served: BGRA at (x, y).
struct Pixel {
    int b, g, r;
};

inline void Pump()
{
    MSG msg{};
    // The loop also serves messages that handlers post while it runs, and ends only when the queue
    // is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline Pixel PixelAt(HWND window, int x, int y)
{
    Pump();
    plat::headless::Image image;
    // No colour byte is negative, so with tolerance 0 this result matches no real pixel.
    if (!plat::headless::GetWindowImage(window, &image) || x >= image.width || y >= image.height)
        return {-1, -1, -1};
    // Rows follow each other without padding, four bytes a pixel: in an image 294 wide, (20, 20)
    // starts at byte (20 * 294 + 20) * 4 = 23600.
    const uint8_t* at = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return {at[0], at[1], at[2]};
}

inline bool Near(Pixel a, Pixel b, int tolerance = 0)
{
    // The tolerance holds for each channel separately: red 255 against 250 passes with 5 and fails
    // with 4.
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.r - b.r) <= tolerance;
}

}  // namespace csspreviewtest
