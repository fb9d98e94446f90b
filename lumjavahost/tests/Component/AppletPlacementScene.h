// A scene for the applet window's placement: an engine window holding a
// form, optionally inside frames, with containers and applet components
// placed on it by code. Each applet component gets its canvas and its
// applet window the way a running form makes them; no virtual machine is
// started. The window layer's back end is the headless one unless the
// environment picks another.
#pragma once

#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "platform/window/WinGdi.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <string>
#include <vector>

namespace applet_place_test {

class AppletPlacementScene : public cy_paint_test::PaintScene {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 160;
    static constexpr uint32_t kBackground = 0xFFF4F1EA;

    void TearDown() override
    {
        for (auto& applet : m_applets) {
            applet->DestroyAppletWindow();
            if (applet->canvas)
                (void)applet->canvas->Destroy();
            applet->SetParentObject(nullptr);
        }
        m_applets.clear();
        for (auto& component : m_plain)
            if (component->canvas)
                component->canvas->AttachObject(nullptr);
        m_plain.clear();
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        for (auto& frame : m_frames)
            frame->Destroy();
        m_frames.clear();
        cy_paint_test::PaintScene::TearDown();
    }

    // The window and the form filling it.
    void BuildForm(const char* url = "file:///tmp/app/placement.xfdl")
    {
        root = MakeWindow(kWidth, kHeight, kBackground);
        MakeForm(root, Cy_Rect(0, 0, kWidth, kHeight), url);
    }

    void MakeForm(Cy_Canvas* parent, const Cy_Rect& at, const char* url = "file:///tmp/app/placement.xfdl")
    {
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\"><Layout></Layout></Form></FDL>";
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString(url));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        ASSERT_EQ(form->CreateCanvas(nullptr, parent, nullptr, at, 0, form->GetCanvasCreateFlag()), 0);
    }

    // A plain container component at rect of parent's client area.
    cy_paint_test::PaintComponent* Container(Cy_Component& parent, const Cy_Rect& rect, uint32_t fill)
    {
        auto* component = new cy_paint_test::PaintComponent();
        m_plain.emplace_back(component);
        component->fill = fill;
        component->SetParentObject(&parent);
        component->SetBaseFormObject(form.Get());
        component->canvas = new Cy_ContainerCanvas();
        (void)component->canvas->Create(component, parent.canvas->ContainerCanvas(), nullptr, rect, 0, 0);
        return component;
    }

    // An applet component at rect of parent's client area, with its canvas
    // and (window set) its applet window.
    Cy_AppletComp* Place(Cy_Component& parent, const Cy_Rect& rect, bool popup = false, bool window = true)
    {
        Cy_ObjectPtrT<Cy_AppletComp> applet(new Cy_AppletComp());
        m_applets.push_back(applet);
        applet->SetParentObject(&parent);
        applet->SetName("applet");
        const auto text = [](int64_t value) { return Cy_Variant(Cy_XString(std::to_string(value).c_str())); };
        (void)applet->set_left(text(rect.left));
        (void)applet->set_top(text(rect.top));
        (void)applet->set_width(text(rect.Width()));
        (void)applet->set_height(text(rect.Height()));
        (void)applet->ResetPositionByPosition2();
        (void)applet->set_popupstyle(Cy_Variant(popup));
        EXPECT_NE(applet->CreateComponentCanvas(applet.Get(), parent.canvas.Get(), form.Get()), nullptr);
        if (window)
            EXPECT_EQ(applet->CreateAppletWindow(), 1);
        return applet.Get();
    }

    // A frame at rect of parent, owned by owner.
    Cy_FrameBase* MakeFrame(Cy_Canvas* parent, const Cy_Rect& rect, Cy_FrameBase* owner)
    {
        auto* frame = new Cy_FrameBase();
        m_frames.emplace_back(frame);
        frame->SetPlatformGlobal(m_global);
        frame->canvas = new Cy_ContainerCanvas();
        (void)frame->canvas->Create(frame, parent, nullptr, rect, 0, 0);
        if (owner) {
            frame->SetOwnerFrame(owner);
            (void)owner->AddFrame(("frame" + std::to_string(m_frames.size())).c_str(), frame, -1);
        }
        return frame;
    }

    static HWND HandleOf(Cy_AppletComp* applet) { return applet->GetAppletWindowHandle(); }

    // The applet window's place in its parent's client area (on the
    // screen for a popup).
    static Cy_Rect PlaceOf(Cy_AppletComp* applet)
    {
        RECT at{};
        (void)GetWindowRect(HandleOf(applet), &at);
        POINT corner{at.left, at.top};
        const bool child = (GetWindowLongW(HandleOf(applet), GWL_STYLE) & WS_CHILD) != 0;
        if (HWND parent = GetParent(HandleOf(applet)); parent && child)
            (void)ScreenToClient(parent, &corner);
        return Cy_Rect(corner.x, corner.y, corner.x + (at.right - at.left), corner.y + (at.bottom - at.top));
    }

    // The box of the applet window's region, and whether it is that box.
    static Cy_Rect RegionBox(Cy_AppletComp* applet, bool* simple = nullptr)
    {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        RECT box{};
        const int kind = GetWindowRgn(HandleOf(applet), region);
        (void)GetRgnBox(region, &box);
        (void)DeleteObject(region);
        if (simple)
            *simple = kind == SIMPLEREGION;
        return Cy_Rect(box.left, box.top, box.right, box.bottom);
    }

    static bool RegionHas(Cy_AppletComp* applet, int x, int y)
    {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        const bool has = GetWindowRgn(HandleOf(applet), region) != RGN_ERROR && PtInRegion(region, x, y);
        (void)DeleteObject(region);
        return has;
    }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    std::vector<Cy_ObjectPtrT<Cy_AppletComp>> m_applets;
    std::vector<Cy_ObjectPtrT<Cy_Component>> m_plain;
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> m_frames;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

}  // namespace applet_place_test
