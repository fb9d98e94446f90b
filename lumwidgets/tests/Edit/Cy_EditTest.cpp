// The single-line edit: its rows and stored properties, and on the
// headless window layer in a form: the events of typed text, Enter,
// Backspace and Tab, the input filters, input types and maximum lengths
// over typed text, the length units, the script natives, the context
// menu, compositions, password and read-only, the IME state the edit
// asks of its window and keeps across focus changes, the mouse and a drag.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "tests/Edit/EditScene.h"

#include "lumwidgets/Edit/Cy_EditClickEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "platform/window/Clipboard.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lum_edit_test;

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
        {"useime", 0x2000, 21, "global", 8, &g_Enum_UseImeType.style},
        {"inputfilter", 0x1, 35, "none", 8, &g_Enum_InputFilterType},
        {"inputtype", 0x1, 35, "normal", 8, &g_Enum_InputType},
        {"lengthunit", 0x2000, 21, "utf16", 8, &g_Enum_LengthUnit.style},
        {"updatebindingvalue", 0x2000, 21, "default", 8, &g_Enum_UpdateBindingValue.style},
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

// --- natives and the context menu -------------------------------------------------------------

TEST_F(EditTest, NativesMoveTheCaretAndTheSelection)
{
    (void)edit->SetValue(Cy_Variant(Cy_XString("hello")), 0);
    Focus(edit);
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        const char* result;
        int start, end;
    };
    const Case cases[] = {
        {"setCaretPos", {}, "true", 0, 0},
        {"setCaretPos", {Cy_Variant(int32_t(3))}, "true", 3, 3},
        {"setCaretPos", {Cy_Variant(int32_t(-2))}, "false", 3, 3},
        {"setCaretPos", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2))}, "false", 3, 3},
        {"setSelect", {}, "true", 0, 5},
        {"setSelect", {Cy_Variant(int32_t(-5))}, "true", 5, 5},
        {"setSelect", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(3))}, "true", 1, 3},
        {"setSelect", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(-2))}, "false", 1, 3},
    };
    for (const Case& c : cases) {
        Cy_Variant result;
        ASSERT_EQ(Call(*edit, c.method, c.args, result), 0) << c.method;
        EXPECT_EQ(result.ToBoolean() == 1 ? "true" : "false", std::string(c.result)) << c.method << c.args.size();
        int start = 0, end = 0, caret = 0;
        edit->GetSelect(start, end, caret);
        EXPECT_EQ(start, c.start) << c.method << c.args.size();
        EXPECT_EQ(end, c.end) << c.method << c.args.size();
    }
    Cy_Variant result;
    ASSERT_EQ(Call(*edit, "getSelectedText", {}, result), 0);
    EXPECT_EQ(Std(result.ToString()), "el");
    ASSERT_EQ(Call(*edit, "setSelectedText", {Cy_Variant(Cy_XString("ip"))}, result), 0);
    EXPECT_EQ(Std(result.ToString()), "el");
    EXPECT_EQ(Shown(), "hiplo");
    // Without a selection nothing changes.
    ASSERT_EQ(Call(*edit, "setCaretPos", {Cy_Variant(int32_t(0))}, result), 0);
    ASSERT_EQ(Call(*edit, "setSelectedText", {Cy_Variant(Cy_XString("x"))}, result), 0);
    EXPECT_EQ(Std(result.ToString()), "");
    EXPECT_EQ(Shown(), "hiplo");
    ASSERT_EQ(Call(*edit, "getCaretPos", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
}

TEST_F(EditTest, TheContextMenuListsItsEntriesAndRunsTheEnabledOnes)
{
    (void)edit->SetValue(Cy_Variant(Cy_XString("hello")), 0);
    Focus(edit);
    (void)OpenClipboard(nullptr);
    (void)EmptyClipboard();
    (void)CloseClipboard();
    auto menu = [this] {
        std::vector<Cy_CodeStr> list;
        EXPECT_EQ(edit->GetPopupMenuCommandList(list), 0);
        std::string joined;
        for (const Cy_CodeStr& entry : list)
            joined += std::to_string(entry.code) + " " + Std(entry.text) + ";";
        return joined;
    };
    EXPECT_EQ(menu(), "10 Cut;20 Copy;30 Paste;40 Delete;100 -;111 SelectAll;");
    Cy_XString selectAll("111");
    EXPECT_EQ(edit->SetPopupMenuCommand(selectAll), 0);
    EXPECT_EQ(menu(), "11 Cut;21 Copy;30 Paste;41 Delete;100 -;111 SelectAll;");
    // A disabled entry does nothing.
    Cy_XString disabledPaste("30");
    EXPECT_EQ(edit->SetPopupMenuCommand(disabledPaste), 0);
    EXPECT_EQ(Shown(), "hello");
    Cy_XString cut("11");
    EXPECT_EQ(edit->SetPopupMenuCommand(cut), 0);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(menu(), "10 Cut;20 Copy;31 Paste;40 Delete;100 -;111 SelectAll;");
    Cy_XString paste("31");
    EXPECT_EQ(edit->SetPopupMenuCommand(paste), 0);
    EXPECT_EQ(Shown(), "hello");

    // A password is neither cut nor copied, even when asked by code.
    ASSERT_EQ(edit->SetProperty(Cy_XString("password"), Cy_Variant(true)), 0);
    EXPECT_EQ(edit->SetPopupMenuCommand(selectAll), 0);
    EXPECT_EQ(menu(), "10 Cut;20 Copy;31 Paste;41 Delete;100 -;111 SelectAll;");
    EXPECT_EQ(edit->SetPopupMenuCommand(cut), 0);
    EXPECT_EQ(Read(*edit, "value"), "hello");
}

TEST_F(EditTest, APasteIsCutToTheMaximumLength)
{
    ASSERT_EQ(edit->SetProperty(Cy_XString("maxlength"), Cy_Variant(int32_t(3))), 0);
    Focus(edit);
    Cy_XString digits("12345");
    ASSERT_EQ(Cy_Window::CySetClipBoardData(13, &digits), 1);
    Cy_XString paste("31");
    EXPECT_EQ(edit->SetPopupMenuCommand(paste), 0);
    EXPECT_EQ(Shown(), "123");
}

// --- compositions, password and read-only ----------------------------------------------------

TEST_F(EditTest, AFinishedCompositionGoesInCharacterByCharacter)
{
    Focus(edit);
    // The second of three characters is refused; the other two go in.
    int heard = 0;
    TextListener* can = On("cancharchange");
    can->act = [&heard, can](Cy_Object*) { can->answer = ++heard == 2 ? 0 : 1; };
    (void)On("oncharend");
    EXPECT_GT(Compose(*edit, "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4", 0x0412), 0);
    EXPECT_EQ(Shown(), "\xea\xb0\x80\xeb\x8b\xa4");
    EXPECT_EQ(notes.back(), "oncharend");

    // A composition's committed text goes through the input type as
    // typed text does.
    can->act = nullptr;
    can->answer = 1;
    ASSERT_EQ(edit->SetProperty(Cy_XString("inputtype"), Cy_Variant(Cy_XString("digit"))), 0);
    (void)edit->SetValue(Cy_Variant(Cy_XString("")), 0);
    (void)Compose(*edit, "a1", 0x0409);
    EXPECT_EQ(Shown(), "1");
}

TEST_F(EditTest, PasswordAndReadOnly)
{
    ASSERT_EQ(edit->SetProperty(Cy_XString("password"), Cy_Variant(true)), 0);
    Focus(edit);
    Type(u"ab\uAC00");
    EXPECT_EQ(Read(*edit, "value"), "ab\xea\xb0\x80");
    // Accessibility clients hear one "*" a character, never the text.
    EXPECT_EQ(Std(edit->GetAccessibleValue(0)), "***");
    EXPECT_EQ(edit->GetAccessibleState(0) & 0x20000000, 0x20000000);

    ASSERT_EQ(edit->SetProperty(Cy_XString("readonly"), Cy_Variant(true)), 0);
    EXPECT_EQ(edit->readonlyStatus, 132);
    EXPECT_EQ(edit->GetAccessibleState(0) & 0x40, 0x40);
    Type(u"c");
    EXPECT_EQ(Read(*edit, "value"), "ab\xea\xb0\x80");
    Cy_Variant result;
    ASSERT_EQ(Call(*edit, "getCaretPos", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    ASSERT_EQ(edit->SetProperty(Cy_XString("readonly"), Cy_Variant(false)), 0);
    EXPECT_EQ(edit->readonlyStatus, 131);
}

// --- the IME state --------------------------------------------------------------------------------

namespace {

constexpr DWORD kNoRoman = ~DWORD(IME_CMODE_ROMAN);

class EditImeTest : public EditTest {
protected:
    void TearDown() override
    {
        plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04090409)));
        EditTest::TearDown();
    }
    HWND Hwnd() { return Window()->GetWindowHandle(); }
    // What the IME of the window holds now; has is false when the window
    // has no input context (the IME was taken away).
    plat::ImeContextState Ime(bool& has)
    {
        plat::ImeContextState state;
        HIMC imc = ImmGetContext(Hwnd());
        has = imc != nullptr;
        if (imc) {
            EXPECT_TRUE(plat::GetImeContextState(imc, &state));
            ImmReleaseContext(Hwnd(), imc);
        }
        return state;
    }
    void Set(const char* name, const Cy_Variant& value)
    {
        ASSERT_EQ(edit->SetProperty(Cy_XString(name), value), 0) << name;
    }
    Cy_Edit* Other() { return Get<Cy_Edit>("other"); }
};

}  // namespace

// A password edit, a read-only one and "none" hold the IME off: a Korean
// IME stays, switched off; any other leaves the window while the edit has
// the focus. Else the edit's (useime, imemode) decide.
TEST_F(EditImeTest, FocusAppliesTheStateThePropertiesAskFor)
{
    const struct {
        const char* useime;
        const char* imemode;
        bool password, readonly, korean;
        bool context;
        BOOL open;
        DWORD conversion;
    } rows[] = {
        {"local", "hangul", false, false, false, true, TRUE, IME_CMODE_HANGUL},
        {"local", "alpha,full", false, false, false, true, TRUE, IME_CMODE_FULLSHAPE},
        {"local,keep", "katakana", false, false, false, true, TRUE, IME_CMODE_NATIVE | IME_CMODE_KATAKANA},
        {"local", "hangul", true, false, false, false, FALSE, 0},
        {"local", "hangul", false, true, false, false, FALSE, 0},
        {"none", "none", false, false, false, false, FALSE, 0},
        {"local", "hangul", true, false, true, true, FALSE, 0},
        {"local", "hangul", false, true, true, true, FALSE, 0},
        {"local", "hangul", false, false, true, true, TRUE, IME_CMODE_HANGUL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.useime) + "/" + row.imemode + (row.password ? " password" : "") +
                     (row.readonly ? " readonly" : "") + (row.korean ? " korean" : ""));
        plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(row.korean ? 0x04120412 : 0x04090409)));
        Set("useime", Cy_Variant(Cy_XString(row.useime)));
        Set("imemode", Cy_Variant(Cy_XString(row.imemode)));
        Set("password", Cy_Variant(row.password));
        Set("readonly", Cy_Variant(row.readonly));
        Focus(edit);
        bool has = false;
        const plat::ImeContextState ime = Ime(has);
        EXPECT_EQ(has, row.context);
        if (has && row.context) {
            EXPECT_EQ(ime.open, row.open);
            EXPECT_EQ(ime.conversion & kNoRoman, row.conversion);
        }
        Focus(Other());
        bool back = false;
        (void)Ime(back);
        EXPECT_TRUE(back) << "the next edit has an IME again";
    }
}

// What the user switched the IME to is kept across focus loss by
// "local,keep" only; "local" starts from its imemode each time.
TEST_F(EditImeTest, FocusLossSavesAndFocusGainRestoresTheContext)
{
    const struct {
        const char* useime;
        DWORD conversion;
    } rows[] = {
        {"local,keep", IME_CMODE_HANGUL | IME_CMODE_FULLSHAPE},
        {"local", IME_CMODE_HANGUL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.useime);
        Set("useime", Cy_Variant(Cy_XString(row.useime)));
        Set("imemode", Cy_Variant(Cy_XString("hangul")));
        Focus(edit);
        ASSERT_TRUE(plat::headless::ImeSetConversion(Hwnd(), IME_CMODE_HANGUL | IME_CMODE_FULLSHAPE));
        Focus(Other());
        ASSERT_TRUE(plat::headless::ImeSetConversion(Hwnd(), IME_CMODE_ALPHANUMERIC));
        Focus(edit);
        bool has = false;
        const plat::ImeContextState ime = Ime(has);
        ASSERT_TRUE(has);
        EXPECT_TRUE(ime.open);
        EXPECT_EQ(ime.conversion & kNoRoman, row.conversion);
        Focus(Other());
    }
}

// A focused edit that becomes read-only or a password edit holds the IME
// off at once, and gives it back when that ends.
TEST_F(EditImeTest, ReadOnlyAndPasswordChangeTheStateWhileFocused)
{
    Set("useime", Cy_Variant(Cy_XString("local")));
    Set("imemode", Cy_Variant(Cy_XString("hangul")));
    Focus(edit);
    for (const char* name : {"readonly", "password"}) {
        SCOPED_TRACE(name);
        bool has = false;
        Set(name, Cy_Variant(true));
        (void)Ime(has);
        EXPECT_FALSE(has);
        Set(name, Cy_Variant(false));
        const plat::ImeContextState ime = Ime(has);
        ASSERT_TRUE(has);
        EXPECT_TRUE(ime.open);
        EXPECT_EQ(ime.conversion & kNoRoman, DWORD(IME_CMODE_HANGUL));
    }
}

// Keys typed with a Japanese layout go in as typed: neither "upper" nor
// the input type changes them.
TEST_F(EditImeTest, AJapaneseLayoutTypesAsItIs)
{
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04110411)));
    Set("inputmode", Cy_Variant(Cy_XString("upper")));
    Set("inputtype", Cy_Variant(Cy_XString("digit")));
    Focus(edit);
    Type(u"a1");
    EXPECT_EQ(Shown(), "a1");
}

// Through the input method: a composition shows and deletes nothing, a
// Backspace during it leaves the text alone, and moving the focus on
// commits it.
TEST_F(EditImeTest, ACompositionThroughTheImeIsCommittedByFocusLoss)
{
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04120412)));
    Set("useime", Cy_Variant(Cy_XString("local")));
    Set("imemode", Cy_Variant(Cy_XString("hangul")));
    (void)edit->SetValue(Cy_Variant(Cy_XString("ab")), 0);
    Focus(edit);
    (void)edit->SetCaretPos(2);
    ASSERT_TRUE(plat::headless::ImeCompose(Hwnd(), "\xe3\x85\x8e"));  // the jamo h
    Pump();
    ASSERT_TRUE(plat::headless::ImeCompose(Hwnd(), "\xed\x95\x98"));  // ha
    Pump();
    EXPECT_EQ(Shown(), "ab\xed\x95\x98");
    Press(VK_BACK);
    EXPECT_EQ(Shown(), "ab\xed\x95\x98");
    EXPECT_EQ(Read(*edit, "value"), "ab");
    Focus(Other());
    EXPECT_EQ(Read(*edit, "value"), "ab\xed\x95\x98");
    EXPECT_EQ(Shown(), "ab\xed\x95\x98");
}

// A composition the controller no longer knows of (a Backspace went past
// the input method as a character) is still running when the focus moves
// on: it is committed into the edit it was typed in, never into the one
// that takes the focus.
TEST_F(EditImeTest, ACompositionLeftRunningStaysInItsEditWhenTheFocusMovesOn)
{
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04120412)));
    Set("useime", Cy_Variant(Cy_XString("local")));
    Focus(Other());
    ASSERT_TRUE(plat::headless::ImeSetOpen(Hwnd(), true));
    ASSERT_TRUE(plat::headless::ImeCompose(Hwnd(), "\xed\x95\x98"));  // ha
    Pump();
    Press(VK_BACK);
    Focus(edit);
    EXPECT_EQ(Read(*Other(), "value"), "\xed\x95\x98");
    EXPECT_EQ(Std(Other()->GetText()), "\xed\x95\x98");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Read(*edit, "value"), "NULL");
}

// --- the mouse ------------------------------------------------------------------------------------

TEST_F(EditTest, AClickPlacesTheCaretAndTellsWhereADoubleClickSelectsAWord)
{
    (void)edit->SetValue(Cy_Variant(Cy_XString("one two")), 0);
    auto caretOf = [this](const char* event) {
        TextListener* listener = On(event);
        listener->act = [this, event](Cy_Object* info) {
            if (auto* click = dynamic_cast<Cy_EditClickEventInfo*>(info))
                notes.back() = std::string(event) + "@" + std::to_string(click->caretpos);
        };
    };
    caretOf("oneditclick");
    caretOf("oneditdblclick");
    const Cy_Rect box = edit->GetRect();
    // Past the end of the text: the caret goes to its end.
    const Cy_Point end(box.right - 4, (box.top + box.bottom) / 2);
    plat::headless::AdvanceClock(1000);
    plat::headless::MouseMove(end.x, end.y);
    plat::headless::Click(end.x, end.y);
    Pump();
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(notes, (std::vector<std::string>{"oneditclick@7"}));
    EXPECT_EQ(edit->pushStatus, Cy_Edit::kReleased);
    EXPECT_EQ(edit->hoverStatus, Cy_Edit::kHoverInside);

    // At the start of the text, twice quickly: the first word.
    notes.clear();
    const Cy_Point start(box.left + 4, end.y);
    plat::headless::AdvanceClock(1000);
    plat::headless::MouseMove(start.x, start.y);
    plat::headless::Click(start.x, start.y);
    plat::headless::Click(start.x, start.y);
    Pump();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), "oneditclick@0");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "oneditdblclick@3"), notes.end())
        << ::testing::PrintToString(notes);
    Cy_Variant selected;
    ASSERT_EQ(Call(*edit, "getSelectedText", {}, selected), 0);
    EXPECT_EQ(Std(selected.ToString()), "one");

    // The pointer leaves: hover 81.
    plat::headless::MouseMove(box.left + 4, box.bottom + 20);
    Pump();
    EXPECT_EQ(edit->hoverStatus, Cy_Edit::kHoverOutside);
}

// A drag carries the selected text; a password edit's selection is never
// dragged.
TEST_F(EditTest, ADragCarriesTheSelectionButNeverAPassword)
{
    (void)edit->SetValue(Cy_Variant(Cy_XString("drag me")), 0);
    Focus(edit);
    edit->SetSelect(0, 4, -1);
    (void)On("ondrag", 1);
    for (const bool password : {false, true}) {
        ASSERT_EQ(edit->SetProperty(Cy_XString("password"), Cy_Variant(password)), 0);
        notes.clear();
        Cy_Variant data(Cy_XString("stale"));
        CY_WINMSG_DRAG_ARG drag;
        drag.size = sizeof drag;
        drag.target = edit->GetComponentCanvas();
        drag.x = edit->GetRect().left + 4;
        drag.y = edit->GetRect().top + 4;
        drag.dragData = &data;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&drag));
        (void)edit->OnDrag(edit->GetComponentCanvas(), info.Get());
        if (password) {
            EXPECT_TRUE(notes.empty());
            EXPECT_TRUE(data.IsNull());
            EXPECT_EQ(drag.dragSource, nullptr);
        } else {
            EXPECT_EQ(notes, (std::vector<std::string>{"ondrag"}));
            EXPECT_EQ(Std(data.ToString()), "drag");
        }
    }
}

// The role reads static text while keys navigate the text, editable text
// again once the focus has gone; a password never reaches the name.
TEST_F(EditTest, AccessibleRoleAndNameOfAPassword)
{
    ASSERT_EQ(edit->SetProperty(Cy_XString("password"), Cy_Variant(true)), 0);
    Focus(edit);
    EXPECT_EQ(edit->GetAccessibleRole(0), 42);
    Type(u"secret");
    Press(VK_LEFT);
    EXPECT_EQ(edit->GetAccessibleRole(0), 41);
    EXPECT_EQ(Std(edit->GetAccessibleValue(0)), "******");
    EXPECT_EQ(Std(edit->GetAccessibleName(0)).find("secret"), std::string::npos);
    Focus(Get<Cy_Edit>("other"));
    EXPECT_EQ(edit->GetAccessibleRole(0), 42);
}

// On a touch device a press takes no focus; the tap's release gives the
// edit's context the focus.
TEST_F(EditTest, ATapOnATouchDeviceFocusesOnRelease)
{
    struct TouchDevice {
        TouchDevice() { Cy_ParsedCmd::SetMobileDevice(1); }
        ~TouchDevice() { Cy_ParsedCmd::SetMobileDevice(0); }
    } touch;
    const Cy_Rect box = edit->GetRect();
    const Cy_Point at(box.left + 20, (box.top + box.bottom) / 2);
    plat::headless::MouseMove(at.x, at.y);
    plat::headless::MouseDown(at.x, at.y);
    Pump();
    EXPECT_EQ(edit->GetEditContext()->HasFocus(), 0);
    plat::headless::MouseUp(at.x, at.y);
    Pump();
    EXPECT_EQ(edit->GetEditContext()->HasFocus(), 1);
}

namespace {

// The blink thread asks the caret's owner through its virtual members: a
// focused edit that goes gives the caret up while its context is still
// whole, before anything holding the context lets it be destroyed.
TEST_F(EditTest, ADestroyedEditGivesTheCaretUpBeforeItsContextGoes)
{
    Focus(edit);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(edit->GetEditContext());
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->GetCaret().IsEqualEditComp(context.Get()), 1);
    Cy_Variant result;
    ASSERT_EQ(edit->CallMethod(Cy_XString("destroy"), nullptr, 0, result), 0);
    EXPECT_EQ(context->GetCaret().IsEqualEditComp(context.Get()), 0);
}

}  // namespace
