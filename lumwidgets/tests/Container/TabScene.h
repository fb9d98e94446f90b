// A scene for the tab control core: an engine window on the window layer's
// back end holding the test tab control (tests/doubles), whose pages are
// plain child forms with a title each, placed on canvases inside the tab's
// own as a form places its components; input is injected through the
// headless layer. Styles are set inline on the tab.
#pragma once

#include "tests/doubles/Cy_TestTabComponent.h"

#include "lumwidgets/Button/Cy_Button.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <string>
#include <vector>

namespace lum_tab_test {

// A native handler noting the selected index at the time it fires.
class IndexProbe : public Cy_Object {
public:
    IndexProbe(std::string event, Cy_TabComponent* tab, std::vector<std::string>* log)
        : m_event(std::move(event)), m_tab(tab), m_log(log)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object*)
    {
        m_log->push_back(m_event + " " + std::to_string(m_tab->GetTabIndex()));
        return 0;
    }

private:
    std::string m_event;
    Cy_TabComponent* m_tab;
    std::vector<std::string>* m_log;
};

class TabScene : public cy_paint_test::PaintScene {
protected:
    void TearDown() override
    {
        for (Cy_ObjectPtrT<Cy_TestTabComponent>& made : tabs) {
            for (int i = made->GetTabPageCount() - 1; i >= 0; --i)
                if (auto* page = dynamic_cast<Cy_Component*>(made->GetChild(i))) {
                    page->DestroyComponentCanvas(page);
                    page->SetParentObject(nullptr);
                }
            made->DestroyComponentCanvas(made.Get());
            made->SetParentObject(nullptr);
        }
        tabs.clear();
        tab = nullptr;
        probes.clear();
        cy_paint_test::PaintScene::TearDown();
    }

    // A window of width × height with the tab at rect and one page per
    // title; styles (name, text pairs) are set before the pages are laid
    // out; then the tab is completed and the window painted once.
    void Build(int width, int height, const Cy_Rect& rect, const std::vector<std::string>& titles,
               const std::vector<std::pair<std::string, std::string>>& styles = {},
               const std::vector<Cy_Size>& sizes = {})
    {
        root = MakeWindow(width, height, 0xFFF4F1EA);
        root->SetFocusAcceptable(1);
        tab = MakeTab(rect, titles, styles, sizes);
        PaintAll();
    }

    // One more tab in the window, completed; it becomes `tab`.
    Cy_TestTabComponent* MakeTab(const Cy_Rect& rect, const std::vector<std::string>& titles,
                                 const std::vector<std::pair<std::string, std::string>>& styles = {},
                                 const std::vector<Cy_Size>& sizes = {})
    {
        tab = new Cy_TestTabComponent();
        tabs.push_back(tab);
        tab->SetPlatformGlobal(m_global);
        tab->SetName("tab");
        tab->sizes = sizes;
        (void)tab->OnCreate(nullptr, nullptr, nullptr, 0);
        (void)tab->Cy_Component::MovePosition(rect);
        for (const auto& [name, value] : styles)
            EXPECT_EQ(tab->SetProperty(Cy_XString(name.c_str()), Cy_Variant(Cy_XString(value.c_str()))), 0) << name;
        EXPECT_NE(tab->CreateComponentCanvas(tab.Get(), root, nullptr), nullptr);
        for (size_t i = 0; i < titles.size(); ++i)
            AddPage("page" + std::to_string(i), titles[i]);
        (void)tab->RunOnCreated();
        // The form base's completion lays the form out by its (empty)
        // definition; the tab then goes where the scene puts it.
        (void)tab->Cy_Component::MovePosition(rect);
        return tab.Get();
    }

    // A page form with a title, filed as the tab's next child, on a canvas
    // inside the tab's.
    Cy_FormBase* AddPage(const std::string& id, const std::string& title, Cy_FormBase* made = nullptr)
    {
        Cy_ObjectPtrT<Cy_FormBase> page(made ? made : new Cy_FormBase());
        page->SetPlatformGlobal(m_global);
        (void)page->set_titletext(Cy_Variant(Cy_XString(title.c_str())));
        EXPECT_GE(tab->AddChild(id.c_str(), page.Get()), 0);
        page->SetParentObject(tab.Get());
        EXPECT_EQ(page->CreateCanvas(page.Get(), tab->GetComponentCanvas(), nullptr, Cy_Rect(0, 0, 10, 10), 0,
                                     page->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        return page.Get();
    }

    Cy_Component* Page(int index) { return dynamic_cast<Cy_Component*>(tab->GetChild(index)); }
    bool Shown(int index) { return Page(index) && Page(index)->IsVisible(); }

    // Notes the selected index whenever the named events of the tab fire.
    void Probe(std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            Cy_Variant value;
            ASSERT_EQ(tab->GetProperty(Cy_XString(event), value), 0) << event;
            auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(object, nullptr) << event;
            probes.emplace_back(new IndexProbe(event, tab.Get(), &tab->log));
            object->AddHandler(probes.back().Get(), CyEventHandler(&IndexProbe::Handle));
        }
    }

    // A mouse message of code at the tab's client point, aimed at target
    // (the tab's canvas unless given), handed to handler.
    template <class Handler>
    int Mouse(Handler handler, uint32_t code, int x, int y, Cy_Canvas* target = nullptr)
    {
        CY_WINMSG_MOUSE_ARG record;
        record.size = sizeof(record);
        record.code = code;
        record.target = target ? target : tab->GetComponentCanvas();
        const Cy_Point window = tab->Component2Window(Cy_Point(x, y));
        record.x = window.x;
        record.y = window.y;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return (tab.Get()->*handler)(record.target, info.Get());
    }

    // A key-down of key with the modifier bits (CY_KEY_*), aimed at target
    // (the tab's canvas unless given); the record's handled mark in handled.
    int Key(int key, int keys, Cy_Canvas* target = nullptr, int* handled = nullptr)
    {
        CY_WINMSG_KEY_ARG record;
        record.size = sizeof(record);
        record.code = 0;
        record.target = target ? target : tab->GetComponentCanvas();
        record.virtualKey = key;
        record.keys = keys;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        const int result = tab->OnKeyDown(record.target, info.Get());
        if (handled)
            *handled = int(record.result);
        return result;
    }

    Cy_ContainerCanvas* root = nullptr;
    Cy_ObjectPtrT<Cy_TestTabComponent> tab;
    std::vector<Cy_ObjectPtrT<Cy_TestTabComponent>> tabs;
    std::vector<Cy_ObjectPtrT<IndexProbe>> probes;
};

}  // namespace lum_tab_test
