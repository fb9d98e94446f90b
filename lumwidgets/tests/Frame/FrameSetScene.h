// A scene for frame sets: the platform global with the library's classes
// registered from its own table, and a set made by class name from its
// definition element, as a main frame makes its content, given its canvas
// (inside a window of the scene when asked), created and laid out.
#pragma once

#include "tests/Frame/BarsScene.h"

#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lum_frameset_test {

class FrameSetScene : public lum_bars_test::BarsScene {
protected:
    void TearDown() override
    {
        for (auto it = m_sets.rbegin(); it != m_sets.rend(); ++it) {
            (*it)->Destroy();
            (*it)->SetParentObject(nullptr);
        }
        m_sets.clear();
        lum_bars_test::BarsScene::TearDown();
    }

    // The set of the element's class, made and laid out at rect.
    Cy_FrameSet* Make(const std::string& element, const Cy_Rect& rect, Cy_Canvas* parent = nullptr)
    {
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        EXPECT_TRUE(doc->LoadXML(element.c_str(), int(element.size())));
        Cy_XmlNode node(doc->GetRootNode());
        Cy_ObjectPtr made(m_global->CreateClassInstance(node.GetName()));
        Cy_ObjectPtrT<Cy_FrameSet> set(dynamic_cast<Cy_FrameSet*>(made.Get()));
        EXPECT_NE(set.Get(), nullptr) << element;
        if (!set)
            return nullptr;
        m_docs.push_back(doc);
        Cy_Variant argument;
        argument.SetObject(m_global, 0);
        set->position->SetValueRect(rect);
        EXPECT_EQ(set->RunOnCreate(nullptr, &node, &argument, 1), 0);
        set->position->SetValueRect(rect);
        EXPECT_NE(set->CreateComponentCanvas(set.Get(), parent, nullptr), nullptr);
        set->statusFlags = CY_COMPONENT_CREATING;
        (void)set->RunOnCreated();
        set->Cy_Component::MovePosition(rect);
        (void)set->OnRecalcLayout();
        m_sets.push_back(set);
        return set.Get();
    }

public:
    static Cy_FrameBase* Child(Cy_FrameSet* set, const char* name)
    {
        Cy_Object* child = set->GetFrames()->LookupObject(name);
        return dynamic_cast<Cy_FrameBase*>(child);
    }
    static Cy_Rect RectOf(Cy_Component* component)
    {
        return component && component->position ? component->position->GetRect() : Cy_Rect();
    }
    static std::vector<std::string> Names(Cy_FrameSet* set)
    {
        std::vector<std::string> names;
        for (Cy_FrameBase* child : set->Children())
            names.emplace_back(child->GetName() ? child->GetName() : "");
        return names;
    }
    static std::string Read(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
        (void)object->GetProperty(Cy_XString(name), value);
        return value.ToString().GetString();
    }
    static void Write(Cy_Object* object, const char* name, const char* value)
    {
        EXPECT_EQ(object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    static int32_t Run(Cy_Object* object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return object->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    // The element of a set of count child frames named c0, c1, ...
    static std::string SetOf(const char* tag, int count, const std::string& attributes = "",
                             const std::string& childAttributes = "")
    {
        std::string text = std::string("<") + tag + " " + attributes + ">";
        for (int i = 0; i < count; ++i)
            text += "<ChildFrame id=\"c" + std::to_string(i) + "\" " + childAttributes + "/>";
        return text + "</" + tag + ">";
    }

protected:
    std::vector<Cy_ObjectPtrT<Cy_XmlDoc>> m_docs;
    std::vector<Cy_ObjectPtrT<Cy_FrameSet>> m_sets;
};

}  // namespace lum_frameset_test
