// A scene for the main frame: the platform global with the library's
// classes registered from its own table and a main frame made by class
// name from a MainFrame element, as the application object makes it, with
// its canvas and, when asked, its window.
#pragma once

#include "tests/Frame/BarsScene.h"

#include "lumwidgets/Frame/Cy_MainFrame.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <gtest/gtest.h>

#include <string>

namespace lum_mainframe_test {

class MainFrameScene : public lum_bars_test::BarsScene {
protected:
    void TearDown() override
    {
        if (m_main) {
            m_main->Destroy();
            m_main->SetParentObject(nullptr);
            m_main = nullptr;
        }
        lum_bars_test::BarsScene::TearDown();
    }

    // The frame made from the element's text and created; no canvas yet.
    Cy_MainFrame* Make(const std::string& element)
    {
        m_doc = new Cy_XmlDoc();
        EXPECT_TRUE(m_doc->LoadXML(element.c_str(), int(element.size())));
        Cy_ObjectPtr made(m_global->CreateClassInstance("MainFrame"));
        m_main = dynamic_cast<Cy_MainFrame*>(made.Get());
        EXPECT_NE(m_main.Get(), nullptr);
        if (!m_main)
            return nullptr;
        Cy_XmlNode node(m_doc->GetRootNode());
        Cy_Variant argument;
        argument.SetObject(m_global, 0);
        EXPECT_EQ(m_main->RunOnCreate(nullptr, &node, &argument, 1), 0);
        return m_main.Get();
    }

    // Made, with its canvas and created, laid out at rect (no window).
    Cy_MainFrame* MakeShown(const std::string& element, const Cy_Rect& rect, Cy_Canvas* parent = nullptr)
    {
        Cy_MainFrame* frame = Make(element);
        if (!frame)
            return nullptr;
        frame->position->SetValueRect(rect);
        EXPECT_NE(frame->CreateComponentCanvas(frame, parent, nullptr), nullptr);
        frame->statusFlags = CY_COMPONENT_CREATING;
        (void)frame->RunOnCreated();
        frame->statusFlags = CY_COMPONENT_CREATED;
        frame->Cy_Component::MovePosition(rect);
        (void)frame->OnRecalcLayout();
        return frame;
    }

    // Made with its own window at rect.
    Cy_MainFrame* MakeWindowed(const std::string& element, const Cy_Rect& rect)
    {
        Cy_MainFrame* frame = Make(element);
        if (!frame)
            return nullptr;
        frame->position->SetValueRect(rect);
        frame->statusFlags = CY_COMPONENT_CREATING;
        EXPECT_NE(frame->CreateFormWindow(WS_VISIBLE | WS_POPUP, rect.left, rect.top, int(rect.Width()),
                                          int(rect.Height()), nullptr),
                  nullptr);
        frame->statusFlags = CY_COMPONENT_CREATED;
        (void)frame->OnMovePosition(rect);
        (void)frame->OnRecalcLayout();
        return frame;
    }

    static Cy_Rect RectOf(Cy_Component* component)
    {
        return component && component->position ? component->position->GetRect() : Cy_Rect();
    }

    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_ObjectPtrT<Cy_MainFrame> m_main;
};

}  // namespace lum_mainframe_test
