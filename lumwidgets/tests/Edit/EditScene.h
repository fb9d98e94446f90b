// A scene for edit tests: a form of two edits ("edit" and "other") built
// from a definition with the library loaded by name, typing and key
// presses through the headless window layer, finished compositions as
// the input handler hands them over, and listeners that note the events
// an edit fires with the texts of their infos.
#pragma once

#include "lumwidgets/Edit/Cy_Edit.h"

#include "tests/Button/ButtonScene.h"

#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lum_edit_test {

using namespace lum_button_test;

inline std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

inline std::string Read(Cy_Object& object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), value), 0) << name;
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return "NULL";
    if (v.GetTag() == CY_VT_BOOLEAN)
        return v.ToBoolean() == 1 ? "true" : "false";
    return Std(v.ToString());
}

inline int32_t Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
{
    return object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
}

// A handler that notes its event with the texts of the info it gets and
// answers what the test says.
class TextListener : public Cy_Object {
public:
    TextListener(std::string event, std::vector<std::string>* log, int answer)
        : answer(answer), m_event(std::move(event)), m_log(log)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        Cy_Variant text;
        int32_t read = -1;
        if (auto* change = dynamic_cast<Cy_TextChangeEventInfo*>(info))
            read = change->get_chartext(text);
        else if (auto* typed = dynamic_cast<Cy_CharEventInfo*>(info))
            read = typed->get_chartext(text);
        else if (auto* can = dynamic_cast<Cy_CanCharEventInfo*>(info))
            read = can->get_chartext(text);
        if (read == 0)
            note += ":" + Std(text.ToString());
        if (auto* key = dynamic_cast<Cy_KeyEventInfo*>(info)) {
            Cy_Variant code;
            if (key->get_keycode(code) == 0)
                note += ":" + std::to_string(code.ToInt32());
        }
        m_log->push_back(note);
        if (act)
            act(info);
        return answer;
    }
    std::function<void(Cy_Object*)> act;
    int answer;

private:
    std::string m_event;
    std::vector<std::string>* m_log;
};

constexpr char kEdits[] = R"(<Edit id="edit" left="10" top="10" width="200" height="24"/>)"
                          R"(<Edit id="other" left="10" top="50" width="200" height="24"/>)";

class EditTest : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(240, 90, kEdits);
        edit = Get<Cy_Edit>("edit");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(edit->GetEditContext(), nullptr);
    }

    void Focus(Cy_Component* component)
    {
        (void)component->SetFocus();
        Pump();
    }

    // Each character as a key press that types it.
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

    TextListener* On(const char* event, int answer = 1)
    {
        Cy_Variant value;
        EXPECT_EQ(edit->GetProperty(Cy_XString(event), value), 0) << event;
        auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        EXPECT_NE(object, nullptr) << event;
        m_listeners.emplace_back(new TextListener(event, &notes, answer));
        if (object)
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&TextListener::Handle));
        return m_listeners.back().Get();
    }

    void ListenToAll()
    {
        for (const char* event : {"onkeydown", "onkeyup", "onenterdown", "ontextchange", "cancharchange", "onchar",
                                  "ontextchanged", "oncharend"})
            (void)On(event);
    }

    std::string Shown() { return Std(edit->GetText()); }

    Cy_Edit* edit = nullptr;
    std::vector<std::string> notes;

private:
    std::vector<Cy_ObjectPtrT<TextListener>> m_listeners;
};

// A finished composition as the input handler hands it to the edit.
inline int32_t Compose(Cy_Edit& edit, const char* committed, uint16_t language)
{
    Cy_XString result(committed), previous, next;
    CY_WINMSG_CHARCHANGE_ARG change;
    change.size = sizeof change;
    change.code = CYWM_CHARCHANGE;
    change.target = edit.GetComponentCanvas();
    change.keyboardLanguage = language;
    change.resultText = &result;
    change.previousComposition = &previous;
    change.newComposition = &next;
    change.reply = 1;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&change));
    edit.OnCharChange(edit.GetComponentCanvas(), info.Get());
    return change.reply;
}

}  // namespace lum_edit_test
