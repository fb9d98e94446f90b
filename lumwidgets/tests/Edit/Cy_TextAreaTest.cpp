// The text area's script surface and value: its rows as the design tools
// read them, the natives with their argument rules and result codes,
// keyword properties, and the value bound to a column of a real form
// dataset (null, typing, a refusing column, focus loss, a cell change).
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "tests/Edit/TextAreaScene.h"

#include "lumwidgets/TextEdit/Cy_SelectEventInfo.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_textarea_test;

namespace {

// The value lies above the int32_t maximum, so the cast makes it a negative number; kBadArgument
// fits and stays positive. A caller that tested only for codes below zero would miss the second.
constexpr int32_t kBadArgumentCount = static_cast<int32_t>(0x8500012b);
constexpr int32_t kBadArgument = 0x5000003;

// Flattens a result to text so one string comparison covers type and content. Empty, null and the
// empty string stay distinct as "EMPTY", "NULL" and "". The order matters: the two markers and the
// boolean are settled before ToString sees the value. Only a boolean of exactly 1 reads "true".
std::string Result(const Cy_Variant& result)
{
    const Cy_Variant& v = result.Deref();
    if (v.IsEmpty())
        return "EMPTY";
    if (v.IsNull())
        return "NULL";
    if (v.GetTag() == CY_VT_BOOLEAN)
        return v.ToBoolean() == 1 ? "true" : "false";
    return Std(v.ToString());
}

}  // namespace

// --- rows -------------------------------------------------------------------------------------------

TEST(TextAreaRows, FiftyPropertiesAndFourteenMethodsWithTheirHandlers)
{
    // The order is part of the test: entry i must be row i of the map, so a row added or moved in
    // the middle fails every name after it.
    const char* const properties[] = {
        "taborder", "tabstop", "value", "text", "scrollbars", "useime", "imemode", "wordwrap", "inputmode",
        "inputfilter", "inputtype", "useinputpanel", "displaynulltext", "readonly", "lengthunit", "maxlength",
        "autoselect", "autoskip", "acceptstab", "acceptsenter", "usecontrolkey", "caretcolor", "selectcolor",
        "selectbackground", "compositecolor", "tabindentsize", "focusborder", "linespace", "usecontextmenu",
        "updatebindingvalue", "undotype", "onsetfocus", "onkillfocus", "onrbuttondown", "onrbuttonup",
        "onmousewheel", "onkeydown", "onkeyup", "oneditclick", "onenterdown", "onchar", "canchange",
        "cancharchange", "ontextchange", "ontextchanged", "onchanged", "oneditdblclick", "onhscroll", "onvscroll",
        "oncontextmenu"};
    const Cy_ObjectMapPtr& map = Cy_TextArea::GetPropertyMapList();
    for (int i = 0; i < int(std::size(properties)); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        // Fatal, because the next checks dereference the row; a map that is too short ends the
        // test here with the missing index.
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, properties[i]);
        EXPECT_NE(row->info.getter.byValue, nullptr) << properties[i];
    }
    // After the fifty, the container's own rows.
    EXPECT_EQ(CyObjMapPropAt(map, 50), CyObjMapFindProp(Cy_ContainerNcComponent::GetPropertyMapList(),
                                                       CyObjMapPropAt(map, 50)->item.name));
    // The lookup by name must find the area's own row in the same map that was just walked by
    // index.
    const _MAP_OBJPROP_INFO* value = CyObjMapFindProp(map, "value");
    EXPECT_EQ(value->info.typeCode, 28);
    const _MAP_OBJPROP_INFO* enter = CyObjMapFindProp(map, "acceptsenter");
    EXPECT_EQ(enter->info.flags, 0x2080u);
    EXPECT_STREQ(enter->info.defaultText, "true");
    // Only bit 0x80 is checked here, so the row's other flags may change freely, while
    // acceptsenter above must match its whole flag word.
    EXPECT_EQ(CyObjMapFindProp(map, "onenterdown")->info.flags & 0x80u, 0x80u);
    // The loop above required a getter on this row too, so text can be read by a script but not
    // assigned through the map.
    EXPECT_EQ(CyObjMapFindProp(map, "text")->info.setter.byValue, nullptr);
    EXPECT_STREQ(CyObjMapFindProp(map, "selectbackground")->info.defaultText, "#00000080");

    const char* const methods[] = {"setFocus",        "getCaretPos",     "setCaretPos", "getSelect",  "setSelect",
                                   "getSelectedText", "setSelectedText", "isAboveSelected", "getLength", "find",
                                   "replace",         "insertText",      "deleteText",  "updateToDataset"};
    const Cy_ObjectMapPtr& natives = Cy_TextArea::GetMethodMapList();
    for (int i = 0; i < int(std::size(methods)); ++i) {
        const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(natives, i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, methods[i]);
        EXPECT_NE(row->info.handler.byValue, nullptr) << methods[i];
    }
    // An area outside any form is enough here: the status and pseudo tables are asked for without
    // a window.
    Cy_ObjectPtrT<Cy_TextArea> area(new Cy_TextArea);
    EXPECT_EQ(area->GetObjStatusMapCount(), 4);
    EXPECT_EQ(area->GetObjPseudoMapCount(), 5);
    ASSERT_NE(area->FindObjPseudoInfo("readonly"), nullptr);
    EXPECT_EQ(area->FindObjPseudoInfo("readonly")->pseudoValue, 20);
}

// Stored properties and their keywords; nothing reaches a context before
// there is one.
TEST(TextAreaRows, KeywordPropertiesBeforeCreation)
{
    Cy_ObjectPtrT<Cy_TextArea> area(new Cy_TextArea);
    struct Case {
        const char* name;
        const char* written;
        const char* read;
        int32_t code;
    };
    // One area takes the cases in order, so each starts from what the last one left. An unknown
    // wordwrap after "both" reads "none", and an unknown undotype after "word" reads "char": both
    // fall back instead of keeping the old value. The inputfilter "digits" is refused with a code
    // and still reads "digit,space" from the case before it, so those two must stay together. The
    // negative maxlength is taken as 0 without an error.
    const Case cases[] = {
        {"wordwrap", "english", "english", 0},  {"wordwrap", "word", "word", 0},
        {"wordwrap", "both", "both", 0},        {"wordwrap", "lines", "none", 0},
        {"wordwrap", "char", "char", 0},        {"undotype", "word", "word", 0},
        {"undotype", "sentence", "char", 0},    {"scrollbars", "fixedboth", "fixedboth", 0},
        {"scrollbars", "sideways", "", 0},      {"inputfilter", "digit,space", "digit,space", 0},
        {"inputfilter", "digits", "digit,space", kBadArgument},
        {"maxlength", "-3", "0", 0},            {"acceptsenter", "false", "false", 0},
        {"usecontrolkey", "false", "false", 0}, {"readonly", "true", "true", 0},
    };
    // The defaults have to be read before the loop, which overwrites both acceptsenter and
    // scrollbars.
    Cy_Variant read;
    ASSERT_EQ(area->GetProperty(Cy_XString("acceptsenter"), read), 0);
    EXPECT_EQ(Result(read), "true");
    ASSERT_EQ(area->GetProperty(Cy_XString("scrollbars"), read), 0);
    EXPECT_EQ(Result(read), "autoboth");
    for (const Case& c : cases) {
        EXPECT_EQ(area->SetProperty(Cy_XString(c.name), Cy_Variant(Cy_XString(c.written))), c.code)
            << c.name << "=" << c.written;
        ASSERT_EQ(area->GetProperty(Cy_XString(c.name), read), 0);
        EXPECT_EQ(Result(read), c.read) << c.name << "=" << c.written;
    }
    // Every native but setFocus answers 0 and leaves its result alone.
    for (const char* method : {"getCaretPos", "setCaretPos", "setSelect", "getLength", "deleteText", "updateToDataset"}) {
        // Filled beforehand so that a native that writes an empty or null result can be told from
        // one that writes nothing.
        Cy_Variant result(Cy_XString("untouched"));
        EXPECT_EQ(area->CallMethod(Cy_XString(method), nullptr, 0, result), 0) << method;
        EXPECT_EQ(Result(result), "untouched") << method;
    }
    // The answer is 1 although nothing is stored: without an edit context the text stays empty, so
    // the return value alone doesn't prove that a text was taken.
    EXPECT_EQ(area->SetValue(Cy_Variant(Cy_XString("x")), 1), 1);
    EXPECT_EQ(area->GetText().GetLength(), 0);
    EXPECT_EQ(area->GetDlgCode(), 0x4002);
}

// --- natives ---------------------------------------------------------------------------------------

class TextAreaNatives : public TextAreaScene {
protected:
    void SetUp() override
    {
        TextAreaScene::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be asked
        // for here before the area is built.
        if (IsSkipped())
            return;
        BuildArea();
    }

    // Calls a native on the area and returns its result as text. Without a code pointer a nonzero
    // answer fails the test at once; with one, the caller receives the answer and must check it,
    // which is how the refused calls are tested.
    std::string Run(const char* method, std::vector<Cy_Variant> args, int32_t* code = nullptr)
    {
        Cy_Variant result;
        const int32_t answer = Call(*area, method, std::move(args), result);
        if (code)
            *code = answer;
        else
            EXPECT_EQ(answer, 0) << method;
        return Result(result);
    }
};

TEST_F(TextAreaNatives, SelectionCaretFindReplaceInsertAndDelete)
{
    // The focus comes first because getCaretPos answers -1 without it, and the steps read caret
    // positions.
    Focus(area);
    Set("value", "axbX\r\ncd");
    struct Step {
        const char* method;
        std::vector<Cy_Variant> args;
        std::string result;
        int32_t code;
        std::string text;  // after the step
    };
    using V = Cy_Variant;
    // The steps share one text, each going on from the last. CR and LF count as one position each:
    // "axbX\r\ncd" is 8 long and "cd" starts at 6. Position -1 is the end for setCaretPos, while
    // -2 is refused. Searching ignores case, so "x" from 2 finds the X at 3, and replace without a
    // second argument removes both. A lone LF in an inserted text becomes CR LF. A selection's end
    // is exclusive: 0 to 2 is ">a". setSelectedText returns the text it replaced and does nothing
    // on an empty selection. deleteText with only a start cuts to the end.
    const Step steps[] = {
        {"setSelect", {}, "true", 0, "axbX\r\ncd"},
        {"getSelect", {}, "0,8", 0, "axbX\r\ncd"},
        {"setSelect", {V(int32_t(-2))}, "false", 0, "axbX\r\ncd"},
        {"setSelect", {V(int32_t(1)), V(int32_t(-2))}, "false", 0, "axbX\r\ncd"},
        {"setCaretPos", {V(int32_t(-1))}, "true", 0, "axbX\r\ncd"},
        {"getCaretPos", {}, "8", 0, "axbX\r\ncd"},
        {"setCaretPos", {}, "true", 0, "axbX\r\ncd"},
        {"getCaretPos", {}, "0", 0, "axbX\r\ncd"},
        {"setCaretPos", {V(int32_t(-2))}, "false", 0, "axbX\r\ncd"},
        {"find", {V(Cy_XString("CD"))}, "6", 0, "axbX\r\ncd"},
        {"find", {V(Cy_XString("zz"))}, "-1", 0, "axbX\r\ncd"},
        {"find", {V(Cy_XString("x")), V(int32_t(-1))}, "-1", kBadArgument, "axbX\r\ncd"},
        {"find", {V(Cy_XString("x")), V(int32_t(2))}, "3", 0, "axbX\r\ncd"},
        {"find", {}, "-1", kBadArgumentCount, "axbX\r\ncd"},
        {"replace", {V(Cy_XString("x"))}, "ab\r\ncd", 0, "ab\r\ncd"},
        {"replace", {}, "EMPTY", kBadArgumentCount, "ab\r\ncd"},
        {"replace", {V(Cy_XString("b")), V(Cy_XString("1\n2"))}, "a1\r\n2\r\ncd", 0, "a1\r\n2\r\ncd"},
        {"insertText", {V(Cy_XString("e\nf"))}, "true", 0, "a1\r\n2\r\ncde\r\nf"},
        {"insertText", {V(Cy_XString(">")), V(int32_t(0))}, "true", 0, ">a1\r\n2\r\ncde\r\nf"},
        {"insertText", {}, "EMPTY", kBadArgumentCount, ">a1\r\n2\r\ncde\r\nf"},
        {"setSelectedText", {}, "EMPTY", kBadArgumentCount, ">a1\r\n2\r\ncde\r\nf"},
        {"setSelect", {V(int32_t(0)), V(int32_t(2))}, "true", 0, ">a1\r\n2\r\ncde\r\nf"},
        {"getSelectedText", {}, ">a", 0, ">a1\r\n2\r\ncde\r\nf"},
        {"setSelectedText", {V(Cy_XString("z"))}, ">a", 0, "z1\r\n2\r\ncde\r\nf"},
        {"setSelect", {V(int32_t(0)), V(int32_t(0))}, "true", 0, "z1\r\n2\r\ncde\r\nf"},
        {"setSelectedText", {V(Cy_XString("q"))}, "", 0, "z1\r\n2\r\ncde\r\nf"},
        {"getLength", {}, "13", 0, "z1\r\n2\r\ncde\r\nf"},
        {"deleteText", {V(int32_t(0)), V(int32_t(0))}, "EMPTY", 0, "z1\r\n2\r\ncde\r\nf"},
        {"deleteText", {V(int32_t(2))}, "EMPTY", 0, "z1"},
        {"deleteText", {}, "EMPTY", 0, ""},
    };
    for (const Step& step : steps) {
        int32_t code = 0;
        EXPECT_EQ(Run(step.method, step.args, &code), step.result) << step.method;
        EXPECT_EQ(code, step.code) << step.method;
        // Compared after refused and reading calls as well, which proves that they leave the text
        // alone.
        EXPECT_EQ(Shown(), step.text) << step.method;
    }
}

TEST_F(TextAreaNatives, CaretIsUnknownWithoutTheFocusOrWhileReadOnly)
{
    Set("value", "abc");
    EXPECT_EQ(Run("getCaretPos", {}), "-1");
    Focus(area);
    EXPECT_EQ(Run("getCaretPos", {}), "0");
    // The area still has the focus here, so read-only alone is enough to make the caret position
    // unknown.
    Set("readonly", Cy_Variant(true));
    EXPECT_EQ(Run("getCaretPos", {}), "-1");
}

// --- the value bound to a dataset -----------------------------------------------------------------

class TextAreaBinding : public TextAreaScene {
protected:
    void SetUp() override
    {
        TextAreaScene::SetUp();
        if (IsSkipped())
            return;
        BuildArea();
        ds = new Cy_NormalDataset();
        // The bind item below names the dataset by this id, so the name, the key in the form's
        // object list and datasetid must agree.
        ds->SetName("ds");
        ASSERT_GE(ds->AddColumn(Cy_XString("memo"), CY_COLTYPE_STRING, 400, 0), 0);
        // Two rows: the first keeps its cell unset, so tests start on a null value, and the second
        // holds text to move to.
        ASSERT_GE(ds->AppendRow(0), 0);
        ASSERT_GE(ds->AppendRow(0), 0);
        ASSERT_GE(ds->SetColumn(1, 0, Cy_Variant(Cy_XString("second\r\nrow"))), 0);
        // Back to the first row before binding, so the area starts on the null cell.
        ds->SetRowPosition(0, 0);
        ASSERT_GE(form->GetObjectList().SetAt("ds", ds.Get()), 0);
        const std::string bind =
            R"(<Bind><BindItem id="b1" compid="area" propid="value" datasetid="ds" columnid="memo"/></Bind>)";
        m_bind = new Cy_XmlDoc();
        ASSERT_TRUE(m_bind->LoadXML(bind.c_str(), int(bind.size())));
        Cy_XmlNode root(m_bind->GetRootNode());
        ASSERT_EQ(form->LoadBindItems(&root), 0);
    }

    // Reads the cell from the dataset itself, not through the area, so a text merely shown isn't
    // mistaken for one written. An empty string comes back as "" and only an empty or null cell as
    // "NULL".
    std::string Cell(int row = 0)
    {
        Cy_Variant cell;
        (void)ds->GetColumn(row, 0, cell);
        return cell.IsEmptyOrNull() ? "NULL" : Std(cell.ToString());
    }

    Cy_ObjectPtrT<Cy_NormalDataset> ds;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_bind;
};

TEST_F(TextAreaBinding, NullTypingEnterAndFocusLossWriteTheCell)
{
    // Null is kept apart from an empty text: value passes it on, while text reads as an empty
    // string.
    EXPECT_EQ(Read(*area, "value"), "NULL");
    EXPECT_EQ(Read(*area, "text"), "");
    TextListener* changed = On("onchanged");
    // Replaces the note the listener has just made, so that note must exist before act runs. If
    // the info is of another type the plain "onchanged" stays and the comparison below fails.
    changed->act = [this](Cy_Object* info) {
        if (auto* select = dynamic_cast<Cy_SelectEventInfo*>(info))
            notes.back() = "onchanged:" + Std(select->value);
    };
    Focus(area);
    Type(u"ab");
    Press(VK_RETURN);
    Type(u"c");
    // Typing, Enter included, never writes the column by itself.
    EXPECT_EQ(Cell(), "NULL");
    // While the focus is held the value runs ahead of the cell: it already has the typed text,
    // with Enter as CR LF, and the cell is still null.
    EXPECT_EQ(Read(*area, "value"), "ab\r\nc");
    Focus(other);
    EXPECT_EQ(Cell(), "ab\r\nc");
    // The info carries the selection: none after typing.
    EXPECT_EQ(notes, (std::vector<std::string>{"onchanged:"}));
    // A row change shows the row's value and writes nothing.
    ds->SetRowPosition(1, 0);
    Pump();
    EXPECT_EQ(Shown(), "second\r\nrow");
    EXPECT_EQ(Cell(0), "ab\r\nc");
    // Only value is bound, so a notice for another property is answered with -1.
    EXPECT_EQ(area->NotifyBindColumn(Cy_XString("text"), ds.Get(), 0, 0, 0), -1);
}

TEST_F(TextAreaBinding, AScriptEditWithoutTheFocusWritesAtOnce)
{
    // No Focus call in this test: each edit therefore goes straight to the cell instead of waiting
    // for the focus to leave.
    Set("value", "one");
    EXPECT_EQ(Cell(), "one");
    Cy_Variant result;
    ASSERT_EQ(Call(*area, "insertText", {Cy_Variant(Cy_XString("\ntwo"))}, result), 0);
    EXPECT_EQ(Cell(), "one\r\ntwo");
    ASSERT_EQ(Call(*area, "replace", {Cy_Variant(Cy_XString("O"))}, result), 0);
    // With case ignored and no replacement given, the o of "one" and the o of "two" both go; the
    // line break between them stays.
    EXPECT_EQ(Cell(), "ne\r\ntw");
    ASSERT_EQ(Call(*area, "deleteText", {}, result), 0);
    // Deleting everything writes an empty string, not null; Cell would return "NULL" for that.
    EXPECT_EQ(Cell(), "");
}

// A refusing column keeps the text shown before the script's value.
class Refuser : public Cy_Object {
public:
    // The answer 0 is what refuses the column change in the test below.
    int32_t Handle(const Cy_Object*, Cy_Object*) { return 0; }
};

TEST_F(TextAreaBinding, ARefusedValueKeepsTheOldText)
{
    // Written before the handler is attached, so that there is an accepted text to fall back to.
    Set("value", "kept");
    ASSERT_EQ(Cell(), "kept");
    Cy_ObjectPtrT<Refuser> refuser(new Refuser);
    Cy_Variant event;
    ASSERT_EQ(ds->GetProperty(Cy_XString("cancolumnchange"), event), 0);
    auto* object = dynamic_cast<Cy_EventObject*>(event.Deref().ToObject());
    ASSERT_NE(object, nullptr);
    object->AddHandler(refuser.Get(), CyEventHandler(&Refuser::Handle));
    Set("value", "lost");
    EXPECT_EQ(Shown(), "kept");
    EXPECT_EQ(Cell(), "kept");
    // The refuser is local while the dataset belongs to the fixture and outlives it, so the
    // handler is taken off while its object still exists.
    object->RemoveHandler(refuser.Get(), CyEventHandler(&Refuser::Handle));
}

TEST_F(TextAreaBinding, ALongMemoWithEnterReachesTheCellWithItsLineBreaks)
{
    Set("wordwrap", "english");
    Focus(area);
    std::u16string memo;
    // Every seventh character is a space, so the text starts "abcdef hijklm " and has places to
    // wrap between words; the letter follows the index, which is why g is passed over.
    for (int i = 0; i < 300; ++i)
        memo += i % 7 == 6 ? u' ' : char16_t(u'a' + i % 26);
    Type(memo);
    Press(VK_RETURN);
    Type(u"end");
    // Wrapped into many display lines, the vertical bar showing.
    EXPECT_GT(context->GetLineCount(), 10);
    EXPECT_TRUE(area->GetVScrollBar()->IsVisible());
    Focus(other);
    std::string expected;
    // The narrowing loses nothing, as the text holds only lower-case letters and spaces.
    for (char16_t c : memo)
        expected += char(c);
    // Exactly one CR LF is expected, from Enter. The breaks made by wrapping belong to the display
    // and must not reach the cell.
    EXPECT_EQ(Cell(), expected + "\r\nend");
}

// --- what the grid calls on its cell editor --------------------------------------------------------

TEST_F(TextAreaNatives, TheGridsOperationsOnALiveEditor)
{
    EXPECT_NE(area->GetEditContext(), nullptr);
    // The flag word: the input mode "upper" (1), the filter "digit"
    // (0x200), the type "number" (0x1000).
    area->SetInputFlag(0x1201);
    // The three properties read back show that one word sets them all: 0x1201 is 0x1000 + 0x200 +
    // 1.
    EXPECT_EQ(Read(*area, "inputmode"), "upper");
    EXPECT_EQ(Read(*area, "inputfilter"), "digit");
    EXPECT_EQ(Read(*area, "inputtype"), "number");
    area->SetInputFlag(0);
    (void)area->set_inputtype(Cy_Variant(Cy_XString("digit")));
    // Mode 1 filters the text as typed text is, its line break kept as
    // CR LF; mode 0 takes it as it is.
    EXPECT_NE(area->SetValue(Cy_XString("a1\nb2"), 1), 0);
    // With the input type "digit" set just before, mode 1 drops the a and the b and turns the LF
    // into CR LF.
    EXPECT_EQ(Shown(), "1\r\n2");
    EXPECT_NE(area->SetValue(Cy_XString("a1b2"), 0), 0);
    EXPECT_EQ(Shown(), "a1b2");
    // The letters survive this read: the argument 1 doesn't filter here as mode 1 does when a
    // value is set.
    EXPECT_EQ(Std(area->GetValue(1).ToString()), "a1b2");
    (void)area->set_maxlength(Cy_Variant(int32_t(3)));
    (void)area->set_readonly(Cy_Variant(false));
    (void)area->set_wordwrap(Cy_Variant(Cy_XString("char")));
    (void)area->set_scrollbars(Cy_Variant(Cy_XString("none")));
    EXPECT_EQ(area->GetScrollType(), 0);
    Focus(area);
    // Given after the focus, since a caret position can't be read back without it.
    EXPECT_EQ(area->SetCaretPos(2), 0);
    EXPECT_EQ(area->GetCaretPos(), 2);
    // Unbound, a write is accepted at once.
    EXPECT_EQ(area->UpdateToDataset(Cy_Variant(Cy_XString("xyz"))), 1);
    EXPECT_EQ(Shown(), "xyz");
}

// A script position between the CR and the LF of a break stands after the
// break: no script edit leaves half of one behind.
TEST_F(TextAreaNatives, APositionInsideALineBreakStandsAfterIt)
{
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        std::string text;
    };
    using V = Cy_Variant;
    // In "ab\r\ncd" the CR is at 2, the LF at 3 and the c at 4, so a position of 3 moves to 4. The
    // last case asks for 1 to 3; its end moves to 4, and "b\r\n" goes as a whole, leaving "acd".
    const Case cases[] = {
        {"insertText", {V(Cy_XString("x")), V(int32_t(3))}, "ab\r\nxcd"},
        // The LF alone: both ends stand after the break, nothing goes.
        {"deleteText", {V(int32_t(3)), V(int32_t(1))}, "ab\r\ncd"},
        {"deleteText", {V(int32_t(1)), V(int32_t(2))}, "acd"},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because the positions are worked out for this text.
        Set("value", "ab\r\ncd");
        (void)Run(c.method, c.args);
        EXPECT_EQ(Shown(), c.text) << c.method;
    }
    Set("value", "ab\r\ncd");
    (void)Run("setSelect", {V(int32_t(3)), V(int32_t(5))});
    // The start moves from 3 to 4 and the end stays at 5, which leaves the c alone selected.
    EXPECT_EQ(Run("getSelectedText", {}), "c");
}

// canchange refusing a changed text on focus loss: the text reverts, the
// focus stays, onkillfocus does not fire and the cell is not written.
TEST_F(TextAreaBinding, ARefusingCanchangeKeepsTheFocus)
{
    // Without the focus this is written to the cell at once, so "old" is both the text to revert
    // to and the cell's content.
    Set("value", "old");
    Focus(area);
    (void)On("canchange", 0);
    (void)On("onkillfocus");
    Type(u"x");
    Focus(other);
    // Both events have a listener, so the single note shows that the refusal came first and
    // stopped onkillfocus.
    EXPECT_EQ(notes, (std::vector<std::string>{"canchange"}));
    EXPECT_EQ(Shown(), "old");
    EXPECT_EQ(Cell(), "old");
    EXPECT_EQ(area->GetComponentCanvas(), area->GetFocus());
}

TEST_F(TextAreaNatives, AccessibilityReadsTheRoleAndTheReadOnlyState)
{
    Focus(area);
    EXPECT_EQ(area->GetAccessibleRole(0), 42);
    // A key press that moves the caret changes the role reported, and losing the focus brings the
    // first one back.
    Press(VK_RIGHT);
    EXPECT_EQ(area->GetAccessibleRole(0), 41);
    Focus(other);
    EXPECT_EQ(area->GetAccessibleRole(0), 42);
    // Masked, so that other state bits may vary; checking it clear first proves that readonly is
    // what sets it.
    EXPECT_EQ(area->GetAccessibleState(0) & 0x40, 0);
    Set("readonly", Cy_Variant(true));
    EXPECT_EQ(area->GetAccessibleState(0) & 0x40, 0x40);
}
