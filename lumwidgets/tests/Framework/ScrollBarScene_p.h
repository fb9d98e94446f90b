// A scene for the scroll bar tests on the headless window layer: an engine
// window at the screen's origin (so screen, window and root coordinates
// agree) whose root container belongs to a form, bars placed in it as the
// form places a component, and a recorder of every "onscroll" a bar
// fires, as "type pos" lines. The bars and their sub-controls find the
// application (focus, capture, timers) through the form, as they do in a
// loaded application.
#pragma once

#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cy_scrollbar_test {

// Notes each firing as "type pos" (and the code, for the tests that ask).
class ScrollRecorder : public Cy_Object {
public:
    int32_t Heard(const Cy_Object*, Cy_Object* info)
    {
        auto* scroll = dynamic_cast<Cy_ScrollEventInfo*>(info);
        if (!scroll)
            return 0;
        events.push_back(std::string(scroll->type ? scroll->type : "?") + " " + std::to_string(scroll->pos));
        codes.push_back(scroll->code);
        return 0;
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        codes.clear();
        return taken;
    }
    std::vector<std::string> events;
    std::vector<int32_t> codes;
};

// A form that counts as its components' base form without being loaded
// from a definition.
class SceneForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
};

class ScrollBarScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        global = new Cy_PlatformGlobal();
        rootComponent = new SceneForm();
        rootComponent->SetPlatformGlobal(global.Get());
        root = new Cy_ContainerCanvas();
        root->Create(rootComponent.Get(), nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0, CY_CANVAS_FOCUSACCEPT);
        window = new Cy_Window();
        window->AttachCanvas(root.Get(), 0);
        ASSERT_EQ(window->Create(0x10000000 | 0x80000000, 0, 0, kWidth, kHeight, nullptr), 1);
        Pump();
    }
    void TearDown() override
    {
        for (auto& bar : bars) {
            if (Cy_EventObject* event = OnScroll(bar.Get()))
                event->RemoveHandler(recorder.Get());
            bar->DestroyCanvas();
            bar->OnDestroy();
        }
        bars.clear();
        window->Destroy();
        Pump();
        window->DetachCanvas();
        root->AttachObject(nullptr);
        window.Release();
        root.Release();
        rootComponent.Release();
        global.Release();
        plat::headless::Reset();
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    static Cy_EventObject* OnScroll(Cy_ScrollBar* bar)
    {
        Cy_Variant value;
        if (bar->GetProperty(Cy_XString("onscroll"), value) != 0)
            return nullptr;
        return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    }

    // A bar at rect of the window, made by its class as a form makes it,
    // with the range given and the recorder on its "onscroll".
    Cy_ScrollBar* Place(const Cy_Rect& rect, int32_t direction, int32_t min, int32_t max, int32_t pos,
                        int32_t view = 10, bool listen = true)
    {
        Cy_ObjectPtr made(Cy_ScrollBar::GetClassObject()->CreateInstanceObject());
        auto* bar = static_cast<Cy_ScrollBar*>(made.Get());
        bars.emplace_back(bar);
        bar->SetPlatformGlobal(global.Get());
        (void)bar->SetDirection(direction);
        (void)bar->OnCreate(rootComponent.Get(), nullptr, nullptr, 0);
        EXPECT_EQ(bar->CreateCanvas(bar, root.Get(), nullptr, rect, 0, 0x3000004), 0);
        (void)bar->OnCreated();
        // Placed where the form would put it.
        (void)bar->MovePosition(rect);
        Cy_ObjectPtrT<Cy_ScrollEventInfo> range(new Cy_ScrollEventInfo());
        bar->GetScrollInfo(*range);
        range->min = min;
        range->max = max;
        range->pos = pos;
        range->view = view;
        range->enabled = 1;
        bar->SetScrollInfo(*range);
        (void)bar->RecalcLayout(4);
        if (listen)
            OnScroll(bar)->AddHandler(recorder.Get(), CyEventHandler(&ScrollRecorder::Heard));
        Pump();
        recorder->Take();
        return bar;
    }

    // A sub-control's rectangle in the bar's client coordinates.
    static Cy_Rect PartRect(Cy_Component* part)
    {
        Cy_Rect rect;
        if (part && part->GetComponentCanvas())
            (void)part->GetComponentCanvas()->GetCanvasRect(rect, CY_COORD_PARENT);
        return rect;
    }

    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global;
    Cy_ObjectPtrT<SceneForm> rootComponent;
    Cy_ObjectPtrT<Cy_ContainerCanvas> root;
    Cy_ObjectPtrT<Cy_Window> window;
    std::vector<Cy_ObjectPtrT<Cy_ScrollBar>> bars;
    Cy_ObjectPtrT<ScrollRecorder> recorder = new ScrollRecorder();
};

}  // namespace cy_scrollbar_test
