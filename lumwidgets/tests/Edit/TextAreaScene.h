// A scene for text area tests: a form holding a text area ("area") in a
// monospaced font, so that every character is one known width, and an
// edit after it ("other") and one before it in the tab order ("third", the
// last) to take the focus, built from a definition with the
// library loaded by name; typing through the headless window layer and
// listeners that note the events the text area fires.
#pragma once

#include "lumwidgets/Edit/Cy_TextArea.h"

#include "tests/Edit/EditScene.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lum_textarea_test {

using namespace lum_edit_test;

// The text area's attributes every scene starts from; a test adds its own.
constexpr char kFont[] = R"(font="11 DejaVu Sans Mono" color="#1a202c" background="#ffffff")"
                         R"( border="1px solid #4a5568" padding="2")";

class TextAreaScene : public ButtonScene {
protected:
    // The text area of the attributes given (beside kFont) at 10,10 and
    // width × height, with the two edits below it.
    void BuildArea(const std::string& attributes = "", int width = 200, int height = 80,
                   const std::string& objects = "", const std::string& binds = "")
    {
        const std::string layout = R"(<TextArea id="area" left="10" top="10" width=")" + std::to_string(width) +
                                   R"(" height=")" + std::to_string(height) + "\" " + kFont + " " + attributes +
                                   "/>" + R"(<Edit id="other" left="10" top=")" + std::to_string(20 + height) +
                                   R"(" width="100" height="24"/>)" + R"(<Edit id="third" left="120" top=")" +
                                   std::to_string(20 + height) + R"(" width="60" height="24"/>)";
        Build(width + 40, height + 60, layout, objects, binds);
        area = Get<Cy_TextArea>("area");
        other = Get<Cy_Edit>("other");
        third = Get<Cy_Edit>("third");
        ASSERT_NE(area, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(area->GetEditContext(), nullptr);
        context = area->GetEditContext();
    }

    void Focus(Cy_Component* component)
    {
        (void)component->SetFocus();
        Pump();
    }

    void Type(const std::u16string& text)
    {
        for (char16_t c : text) {
            plat::headless::Characters(std::u16string(1, c));
            Pump();
        }
    }

    void Press(UINT key)
    {
        plat::headless::KeyDown(key);
        Pump();
        plat::headless::KeyUp(key);
        Pump();
    }

    // key pressed while modifier is held.
    void PressWith(UINT modifier, UINT key)
    {
        plat::headless::KeyDown(modifier);
        Pump();
        Press(key);
        plat::headless::KeyUp(modifier);
        Pump();
    }

    TextListener* On(const char* event, int answer = 1)
    {
        Cy_Variant value;
        EXPECT_EQ(area->GetProperty(Cy_XString(event), value), 0) << event;
        auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        EXPECT_NE(object, nullptr) << event;
        m_listeners.emplace_back(new TextListener(event, &notes, answer));
        if (object)
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&TextListener::Handle));
        return m_listeners.back().Get();
    }

    void Set(const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(area->SetProperty(Cy_XString(name), value), 0) << name;
        Pump();
    }
    void Set(const char* name, const char* text) { Set(name, Cy_Variant(Cy_XString(text))); }

    std::string Shown() { return Std(area->GetText()); }

    // The display lines as the context laid them out.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < context->GetLineCount(); ++i)
            lines.push_back(Std(context->GetLineString(i)));
        return lines;
    }

    // One character's advance in the scene's font, measured as a line of
    // ten; the text area is left empty.
    int CharWidth()
    {
        Set("value", "mmmmmmmmmm");
        const int width = context->GetLineWidth(0) / 10;
        Set("value", "");
        return width;
    }

    Cy_ScrollEventInfo BarInfo(Cy_ScrollBar* bar)
    {
        Cy_ScrollEventInfo info;
        if (bar)
            (void)bar->GetScrollInfo(info);
        return info;
    }

    Cy_TextArea* area = nullptr;
    Cy_Edit* other = nullptr;
    Cy_Edit* third = nullptr;
    Cy_EditCompCtx* context = nullptr;
    std::vector<std::string> notes;

private:
    std::vector<Cy_ObjectPtrT<TextListener>> m_listeners;
};

}  // namespace lum_textarea_test
