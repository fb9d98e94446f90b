// The single-line edit: its rows and stored properties, and on the
// headless window layer in a form: the events of typed text, Enter,
// Backspace and Tab, the input filters, input types and maximum lengths
// over typed text, the length units, and the script natives.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "tests/Button/ButtonScene.h"

#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

std::string Read(Cy_Object& object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), value), 0) << name;
    const Cy_Variant& v = value.Deref();
    if (v.IsNull())
        return "NULL";
    if (v.GetTag() == CY_VT_BOOLEAN)
        return v.ToBoolean() == 1 ? "true" : "false";
    return Std(v.ToString());
}

int32_t Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
{
    return object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
}

// A handler that notes its event with the texts of the info it gets and
// answers what the test says.
class TextListener : public Cy_Object {
public:
    TextListener(std::string event, std::vector<std::string>* log, int answer)
        : m_event(std::move(event)), m_log(log), m_answer(answer)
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
        return m_answer;
    }
    std::function<void(Cy_Object*)> act;

private:
    std::string m_event;
    std::vector<std::string>* m_log;
    int m_answer;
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

}  // namespace

// --- rows and stored properties -------------------------------------------------------------

TEST(EditRows, OwnRowsInTheirOrderAndTheirLook)
{
    Cy_ObjectPtr made(Cy_Edit::GetClassObject()->CreateInstanceObject());
    auto* edit = dynamic_cast<Cy_Edit*>(made.Get());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsInstanceOf(Cy_Component::_TypeCode()));
    EXPECT_STREQ(Cy_Edit::GetClassObject()->GetTypeName(), "Cy_EditClassObject");
    const std::vector<std::string> properties = {
        "taborder",      "tabstop",       "value",          "text",          "useime",
        "imemode",       "password",      "inputmode",      "inputfilter",   "inputtype",
        "useinputpanel", "displaynulltext", "readonly",     "lengthunit",    "maxlength",
        "autoselect",    "autoskip",      "usecontextmenu", "updatebindingvalue", "acceptstab",
        "acceptsenter",  "focusborder",   "caretcolor",     "selectcolor",   "selectbackground",
        "compositecolor", "tabindentsize", "onsetfocus",    "onkillfocus",   "onrbuttondown",
        "onrbuttonup",   "onkeydown",     "onkeyup",        "oneditclick",   "onenterdown",
        "oncharend",     "onchar",        "canchange",      "cancharchange", "ontextchange",
        "ontextchanged", "onchanged",     "oneditdblclick", "oncontextmenu"};
    ASSERT_EQ(properties.size(), 44u);
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = edit->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    struct Look {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        const char* defaultText;
        int32_t category;
        const void* table;
    };
    const Look looks[] = {
        {"text", 0x40, 1, "", 2, nullptr},
        {"useime", 0x2000, 21, "global", 8, &g_Enum_UseImeType},
        {"inputfilter", 0x1, 35, "none", 8, &g_Enum_InputFilterType},
        {"inputtype", 0x1, 35, "normal", 8, &g_Enum_InputType},
        {"lengthunit", 0x2000, 21, "utf16", 8, &g_Enum_LengthUnit},
        {"updatebindingvalue", 0x2000, 21, "default", 8, &g_Enum_UpdateBindingValue},
        {"acceptstab", 0x2080, 2, "false", 1, nullptr},
        {"focusborder", 0x88, 100, "", 5, nullptr},
        {"caretcolor", 0x8, 9, "#00000080", 5, nullptr},
        {"compositecolor", 0x8, 9, "#ffffff80", 5, nullptr},
        {"tabindentsize", 0x8, 0, "4", 5, &g_Unit_CharSize},
        {"onenterdown", 0x1080, 37, "", 6, nullptr},
        {"oncharend", 0x1080, 37, "", 6, nullptr},
        {"onchanged", 0x1000, 37, "", 6, nullptr},
    };
    for (const Look& look : looks) {
        const _MAP_OBJPROP_INFO* row = edit->FindObjPropInfo(look.name);
        ASSERT_NE(row, nullptr) << look.name;
        EXPECT_EQ(row->info.flags, look.flags) << look.name;
        EXPECT_EQ(row->info.typeCode, look.typeCode) << look.name;
        EXPECT_STREQ(row->info.defaultText, look.defaultText) << look.name;
        EXPECT_EQ(row->info.category, look.category) << look.name;
        EXPECT_EQ(row->info.valueTable, look.table) << look.name;
    }
    EXPECT_STREQ(edit->FindObjPropInfo("onchanged")->info.helpText, "onchanged(obj:Object,e:lumetra.ChangeEventInfo)");

    const char* methods[] = {"setFocus",        "getCaretPos",     "setCaretPos",     "getSelect",
                             "setSelect",       "getSelectedText", "setSelectedText", "isAboveSelected",
                             "getLength",       "updateToDataset"};
    for (int i = 0; i < 10; ++i)
        EXPECT_STREQ(edit->GetObjMethodInfo(i)->item.name, methods[i]) << i;
    EXPECT_EQ(edit->GetObjStatusMapCount(), 4);
    EXPECT_EQ(edit->GetObjPseudoMapCount(), 5);
    const std::pair<const char*, int> status[] = {{"focused", 12}, {"mouseover", 17}, {"disabled", 2}};
    for (const auto& [name, code] : status) {
        ASSERT_NE(edit->FindObjStatusInfo(name), nullptr) << name;
        EXPECT_EQ(edit->FindObjStatusInfo(name)->statusValue, code) << name;
        EXPECT_EQ(edit->FindObjPseudoInfo(name)->pseudoValue, code) << name;
    }
    EXPECT_EQ(edit->FindObjStatusInfo("readonly"), nullptr);
    EXPECT_EQ(edit->FindObjPseudoInfo("readonly")->pseudoValue, 20);
}

// What the setters store before the edit is live, and what the natives
// answer then.
TEST(EditRows, StoredPropertiesAndNativesBeforeCreation)
{
    Cy_ObjectPtr made(Cy_Edit::GetClassObject()->CreateInstanceObject());
    auto* edit = dynamic_cast<Cy_Edit*>(made.Get());
    ASSERT_NE(edit, nullptr);
    struct Case {
        const char* property;
        const char* given;
        int32_t result;
        const char* read;
    };
    const Case cases[] = {
        {"inputfilter", "digit,space", 0, "digit,space"},
        {"inputfilter", "digit,bogus", 0x5000003, "digit,space"},
        {"inputfilter", "none", 0, "none"},
        {"inputtype", "full,number", 0, "number,full"},
        {"inputtype", "wide", 0x5000003, "number,full"},
        {"useime", "local,keep", 0, "local,keep"},
        {"useime", "nonsense", 0, "global"},
        {"imemode", "hangul,full", 0, "hangul,full"},
        {"lengthunit", "ascii", 0, "ascii"},
        {"maxlength", "-3", 0, "0"},
        {"maxlength", "7", 0, "7"},
        {"readonly", "true", 0, "true"},
        {"usecontextmenu", "false", 0, "false"},
        {"updatebindingvalue", "nosetvalue", 0, "nosetvalue"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edit->SetProperty(Cy_XString(c.property), Cy_Variant(Cy_XString(c.given))), c.result)
            << c.property << "=" << c.given;
        EXPECT_EQ(Read(*edit, c.property), c.read) << c.property << "=" << c.given;
    }
    // The defaults of the flags that are not set.
    EXPECT_EQ(Read(*edit, "useinputpanel"), "true");
    EXPECT_EQ(Read(*edit, "autoselect"), "false");

    // The grid's flag word: mode 1, filter 0x200, type 0x1000.
    edit->SetInputFlag(0x1201);
    EXPECT_EQ(Read(*edit, "inputmode"), "upper");
    EXPECT_EQ(Read(*edit, "inputfilter"), "digit");
    EXPECT_EQ(Read(*edit, "inputtype"), "number");

    // Not live: the value reads back, the text is the null string, every
    // native answers 0 and leaves its result alone.
    ASSERT_EQ(edit->SetProperty(Cy_XString("value"), Cy_Variant(int32_t(5))), 0);
    EXPECT_EQ(Read(*edit, "value"), "5");
    EXPECT_EQ(Read(*edit, "text"), "");
    for (const char* method : {"getCaretPos", "setCaretPos", "getSelect", "setSelect", "getSelectedText",
                               "isAboveSelected", "getLength", "updateToDataset"}) {
        Cy_Variant result(Cy_XString("untouched"));
        EXPECT_EQ(Call(*edit, method, {}, result), 0) << method;
        EXPECT_EQ(Std(result.ToString()), "untouched") << method;
    }
    Cy_Variant result;
    EXPECT_EQ(Call(*edit, "setSelectedText", {}, result), int32_t(0x8500012b));
    std::vector<Cy_CodeStr> menu;
    EXPECT_EQ(edit->GetPopupMenuCommandList(menu), -1);
    EXPECT_TRUE(menu.empty());
    EXPECT_EQ(edit->NotifyBindColumn(Cy_XString("text"), nullptr, 0, 0, 0), -1);
}

TEST(TextInputProps, LengthUnits)
{
    // One Hangul syllable (three bytes) and a.
    const Cy_XString text("\xea\xb0\x80" "a");
    EXPECT_EQ(Cy_TextInputProps::LengthInUnit(text, 0), 2);
    EXPECT_EQ(Cy_TextInputProps::LengthInUnit(text, 1), 4);
    EXPECT_EQ(Cy_TextInputProps::LengthInUnit(text, 2), 3);
}

// --- typed text ---------------------------------------------------------------------------------

TEST_F(EditTest, TypedTextEnterBackspaceAndTabGiveTheirEvents)
{
    Focus(edit);
    ASSERT_TRUE(edit->IsFocused());
    ListenToAll();
    Press('A');
    EXPECT_EQ(Shown(), "a");
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown:65", "ontextchange:a", "cancharchange:a", "onchar:a",
                                               "ontextchanged", "oncharend", "onkeyup:65"}));
    notes.clear();
    Press(VK_RETURN);
    EXPECT_EQ(Shown(), "a");
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown:13", "onenterdown:13", "onkeyup:13"}));
    notes.clear();
    Press(VK_TAB);
    EXPECT_EQ(Shown(), "a");
    notes.clear();
    Press(VK_BACK);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown:8", "ontextchange:", "oncharend", "ontextchanged",
                                               "onkeyup:8"}));
    // At the start nothing is left to delete: no text events.
    notes.clear();
    Press(VK_BACK);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown:8", "onkeyup:8"}));
}

TEST_F(EditTest, RefusalsAndARewrittenCharacter)
{
    Focus(edit);
    (void)On("ontextchange", 0);
    (void)On("cancharchange");
    (void)On("onchar");
    Type(u"ab");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(notes, (std::vector<std::string>{"ontextchange:a", "ontextchange:b"}));
    notes.clear();

    // A fresh edit: the other one, with a handler that rewrites the text
    // it is told of; the rewritten text goes through the filter again.
    edit = Get<Cy_Edit>("other");
    ASSERT_EQ(edit->SetProperty(Cy_XString("inputtype"), Cy_Variant(Cy_XString("digit"))), 0);
    Focus(edit);
    TextListener* rewrite = On("ontextchange");
    rewrite->act = [](Cy_Object* info) {
        if (auto* typed = dynamic_cast<Cy_TextChangeEventInfo*>(info))
            (void)typed->set_chartext(Cy_Variant(Cy_XString("x7")));
    };
    Type(u"1");
    EXPECT_EQ(Shown(), "7");
}

// The edge table of the input rules over typed text.
TEST_F(EditTest, FiltersTypesAndMaximumLengths)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> properties;
        std::u16string typed;
        const char* shown;
    };
    const Case cases[] = {
        {{{"inputfilter", "digit,space"}}, u"a 1b", "ab"},
        {{{"inputtype", "digit"}}, u"a1-", "1"},
        {{{"inputtype", "number"}}, u"1,234.5-e", "1,234.5-"},
        {{{"inputfilter", "symbol"}}, u"+a-", "+a-"},
        {{{"inputtype", "full,digit"}}, u"1", ""},
        {{{"inputtype", "full,number"}}, u"1", "1"},
        {{{"inputtype", "full,english"}}, u"a", "a"},
        {{{"inputtype", "full"}}, u"a\uFF21", "\xef\xbc\xa1"},
        {{{"inputtype", "half"}}, u"\uAC00a", "a"},
        {{{"inputmode", "upper"}}, u"a\uAC00", "A\xea\xb0\x80"},
        {{{"maxlength", "3"}, {"lengthunit", "utf8"}}, u"\uAC00\uAC00", "\xea\xb0\x80"},
        {{{"maxlength", "3"}, {"lengthunit", "ascii"}}, u"\uAC00\uAC00a", "\xea\xb0\x80" "a"},
        {{{"maxlength", "3"}, {"lengthunit", "utf16"}}, u"\uAC00\uAC00\uAC00\uAC00", "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80"},
        {{{"maxlength", "0"}}, u"abcdef", "abcdef"},
    };
    for (const Case& c : cases) {
        (void)edit->SetValue(Cy_Variant(Cy_XString("")), 0);
        (void)edit->SetProperty(Cy_XString("inputfilter"), Cy_Variant(Cy_XString("none")));
        (void)edit->SetProperty(Cy_XString("inputtype"), Cy_Variant(Cy_XString("normal")));
        (void)edit->SetProperty(Cy_XString("inputmode"), Cy_Variant(Cy_XString("normal")));
        (void)edit->SetProperty(Cy_XString("lengthunit"), Cy_Variant(Cy_XString("utf16")));
        (void)edit->SetProperty(Cy_XString("maxlength"), Cy_Variant(int32_t(0)));
        for (const auto& [name, value] : c.properties)
            ASSERT_EQ(edit->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
        Focus(edit);
        Type(c.typed);
        EXPECT_EQ(Shown(), c.shown) << c.properties[0].first << "=" << c.properties[0].second;
        Focus(Get<Cy_Edit>("other"));
    }

    // Lowering the maximum or changing the unit never shortens the text.
    (void)edit->SetProperty(Cy_XString("maxlength"), Cy_Variant(int32_t(0)));
    Focus(edit);
    (void)edit->SetValue(Cy_Variant(Cy_XString("12345")), 0);
    ASSERT_EQ(edit->SetProperty(Cy_XString("maxlength"), Cy_Variant(int32_t(3))), 0);
    ASSERT_EQ(edit->SetProperty(Cy_XString("lengthunit"), Cy_Variant(Cy_XString("utf8"))), 0);
    EXPECT_EQ(Shown(), "12345");
}

TEST_F(EditTest, GetLengthCountsInTheUnitNamedOrTheEditsOwn)
{
    (void)edit->SetValue(Cy_Variant(Cy_XString("\xea\xb0\x80" "a")), 0);
    struct Case {
        std::vector<Cy_Variant> args;
        int32_t length;
    };
    const Case cases[] = {
        {{Cy_Variant(Cy_XString("utf8"))}, 4},
        {{Cy_Variant(Cy_XString("ascii"))}, 3},
        {{}, 2},
        {{Cy_Variant(Cy_XString("bytes"))}, 2},
        {{Cy_Variant(Cy_XString("utf8")), Cy_Variant(Cy_XString("x"))}, 2},
    };
    for (const Case& c : cases) {
        Cy_Variant result;
        ASSERT_EQ(Call(*edit, "getLength", c.args, result), 0);
        EXPECT_EQ(result.ToInt32(), c.length) << c.args.size();
    }
}
