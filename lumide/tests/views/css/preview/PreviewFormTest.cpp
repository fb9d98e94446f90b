// The preview form on a design-time engine global with the widgets
// registered, in a 294 x 191 window, fed the delivered template: which
// instances each selection makes, keeps or removes, where they sit, what
// the template's definitions set, and what a left click does.
#include "lumide/views/css/preview/CKestrelixPreviewForm.h"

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

namespace PreviewFormTest_ns {

HWND MakeParent()
{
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
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_XmlNode root;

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
        for (_xmlNode* at = Child("PreCreateObject").GetFirstChild(); at; at = Cy_XmlNode(at).GetNext()) {
            Cy_XmlNode element(at);
            form->AddPreCreateObject(Cy_XString(element.GetName()), Cy_XString(element.GetAttrStr("id")), element);
        }
    }
    void TearDown() override
    {
        if (form) {
            form->ClearComponents();
            form->Destroy();
            form = nullptr;
        }
        doc = nullptr;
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
        std::ifstream in(LUM_CSS_PREVIEW_TEMPLATE, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        doc = Cy_ObjectPtrT<Cy_XmlDoc>::Fresh(new Cy_XmlDoc());
        if (!doc->LoadXML(bytes.c_str(), static_cast<int>(bytes.size())))
            return false;
        root = Cy_XmlNode(doc->GetRootNode());
        return !root.IsNull();
    }
    Cy_XmlNode Child(const char* name) const { return Cy_XmlNode(root.GetChild(name, 0)); }
    Cy_XmlNode Entry(const char* id) const
    {
        for (_xmlNode* at = Child("Components").GetFirstChild(); at; at = Cy_XmlNode(at).GetNext()) {
            Cy_XmlNode entry(at);
            const char* entryId = entry.GetAttrStr("id");
            if (entryId && std::strcmp(entryId, id) == 0)
                return entry;
        }
        return Cy_XmlNode();
    }
    void Show(const char* type, int disabled = 0) { form->ShowComponent(Cy_XString(type), disabled, Entry(type)); }
    static std::string Text(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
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

TEST_F(PreviewForm, ButtonInstancesSitAtTheTemplateSizeAndAreKept)
{
    Show("Button");
    Cy_Object* display = form->GetDisplayInstance();
    Cy_Object* property = form->GetPropertyInstance();
    ASSERT_TRUE(display && property);
    EXPECT_STREQ("ButtonD", display->GetName());
    EXPECT_STREQ("ButtonP", property->GetName());
    EXPECT_EQ(Cy_Rect(81, 67, 213, 124), RectOf(display));
    EXPECT_EQ(Cy_Rect(81, 67, 213, 124), RectOf(property));
    EXPECT_EQ("Button", Text(display, "text"));
    EXPECT_EQ("true", Text(display, "visible"));
    EXPECT_EQ("false", Text(property, "visible"));
    EXPECT_EQ(display, form->GetChildObject("ButtonD"));
    Show("Button");
    EXPECT_EQ(display, form->GetDisplayInstance());
    EXPECT_EQ(property, form->GetPropertyInstance());
}

TEST_F(PreviewForm, AnotherTypeReplacesTheInstances)
{
    Show("Button");
    Show("Combo");
    EXPECT_EQ(nullptr, form->GetChildObject("ButtonD"));
    EXPECT_EQ(nullptr, form->GetChildObject("ButtonP"));
    ASSERT_TRUE(form->GetDisplayInstance());
    EXPECT_STREQ("ComboD", form->GetDisplayInstance()->GetName());
    // The design-mode flag is back after the run-mode creation.
    EXPECT_EQ(1, global->IsDesignMode());
    // Div has no definition: the template's 80 % x 80 %.
    Show("Div");
    EXPECT_EQ(Cy_Rect(30, 19, 265, 171), RectOf(form->GetDisplayInstance()));
}

TEST_F(PreviewForm, UnknownTypesAndMissingEntries)
{
    Show("NoSuchType");
    EXPECT_EQ(nullptr, form->GetDisplayInstance());
    // No entry: the default rectangle, 48 inside every edge.
    form->ShowComponent(Cy_XString("Button"), 0, Cy_XmlNode());
    EXPECT_EQ(Cy_Rect(48, 48, 246, 143), RectOf(form->GetDisplayInstance()));
    form->ClearComponents();
    EXPECT_EQ(nullptr, form->GetDisplayInstance());
    EXPECT_EQ(nullptr, form->GetChildObject("ButtonD"));
    Show("Button");
    EXPECT_TRUE(form->GetDisplayInstance());
}

TEST_F(PreviewForm, DisabledFlagFollowsTheCheckBox)
{
    Show("Button", 1);
    auto* display = CyObjectAs<Cy_Component>(form->GetDisplayInstance());
    ASSERT_TRUE(display);
    EXPECT_EQ(0, display->IsEnabled());
    form->SetDisplayDisabled(0);
    EXPECT_EQ(1, display->IsEnabled());
}

// The preview's pixels after the queue is served: BGRA at (x, y).
struct Pixel {
    int b, g, r;
};

static void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

static Pixel PixelAt(HWND window, int x, int y)
{
    Pump();
    plat::headless::Image image;
    if (!plat::headless::GetWindowImage(window, &image) || x >= image.width || y >= image.height)
        return {-1, -1, -1};
    const uint8_t* at = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return {at[0], at[1], at[2]};
}

static bool Near(Pixel a, Pixel b, int tolerance = 0)
{
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.r - b.r) <= tolerance;
}

TEST_F(PreviewForm, StyleReachesThePixels)
{
    const HWND window = form->GetFormWindow()->GetWindowHandle();
    const Pixel formDefault = PixelAt(window, 20, 20);
    Show("Button");
    ASSERT_EQ(0, form->GetDisplayInstance()->SetProperty(Cy_XString("style"),
                                                          Cy_Variant(Cy_XString("background:#ff0000;"))));
    Pixel p = PixelAt(window, 84, 70);
    EXPECT_TRUE(Near({0, 0, 255}, p)) << p.b << "," << p.g << "," << p.r;
    EXPECT_TRUE(Near(formDefault, PixelAt(window, 20, 20)));
    ASSERT_EQ(0, form->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("background:#00ff00;"))));
    EXPECT_TRUE(Near({0, 255, 0}, PixelAt(window, 20, 20)));
    p = PixelAt(window, 84, 70);
    EXPECT_TRUE(Near({0, 0, 255}, p)) << p.b << "," << p.g << "," << p.r;
}

TEST_F(PreviewForm, TextColourDrawsInsideTheButtonOnly)
{
    const HWND window = form->GetFormWindow()->GetWindowHandle();
    Show("Button");
    // Without a theme the engine has no default font: the sheet names one.
    ASSERT_EQ(0, form->GetDisplayInstance()->SetProperty(
                     Cy_XString("style"), Cy_Variant(Cy_XString("color:#ff00ff;font:10 DejaVu Sans;"))));
    Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(window, &image));
    int inside = 0, outside = 0;
    const Cy_Rect button = form->GetInstanceRect();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* at = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
            if (at[0] == 255 && at[1] == 0 && at[2] == 255)
                ++(x >= button.left && x < button.right && y >= button.top && y < button.bottom ? inside : outside);
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(0, outside);
}

TEST_F(PreviewForm, ClickOutsideTheButtonFocusesThePreview)
{
    const HWND window = form->GetFormWindow()->GetWindowHandle();
    Show("Button");
    auto* display = CyObjectAs<Cy_Component>(form->GetDisplayInstance());
    ASSERT_TRUE(display);
    Pump();
    // x = 213 is the right edge, outside; the state comes back as it was.
    for (int x : {20, 213}) {
        SetFocus(nullptr);
        ASSERT_TRUE(plat::headless::Click(x, 70));
        Pump();
        EXPECT_EQ(window, GetFocus()) << x;
        EXPECT_EQ(1, display->IsEnabled()) << x;
    }
    form->SetDisplayDisabled(1);
    SetFocus(nullptr);
    ASSERT_TRUE(plat::headless::Click(100, 90));
    Pump();
    EXPECT_EQ(window, GetFocus());
    EXPECT_EQ(0, display->IsEnabled());
}

}  // namespace PreviewFormTest_ns
