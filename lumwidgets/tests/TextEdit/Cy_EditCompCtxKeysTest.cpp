// The edit component context's keyboard road: the events a typed character
// fires and their order, a handler's veto and its changed text, the key
// table with the caret and selection each key leaves, the deletes at the
// text's ends, undo's oncharend, autoskip after the character that fills
// the maximum, the pasted tab, and a handler that destroys the owner in
// the middle of typing.
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// "chartext pretext>posttext" of a character or text-change info (the
// changed info has no chartext).
template <class Info>
std::string TextsOf(Info& info)
{
    // Slot 0 stays a default variant when Info has no get_chartext, so such an info still prints
    // through the same three-slot format.
    Cy_Variant values[3];
    // The requires test is decided at compile time and the call is dropped for an info without the
    // getter, so one template serves all four info types.
    if constexpr (requires { info.get_chartext(values[0]); })
        (void)info.get_chartext(values[0]);
    (void)info.get_pretext(values[1]);
    (void)info.get_posttext(values[2]);
    Cy_XString texts[3];
    for (int i = 0; i < 3; ++i)
        values[i].ToString(texts[i]);
    return Std(texts[0]) + " " + Std(texts[1]) + ">" + Std(texts[2]);
}

// Handlers receive their info as a plain Cy_Object, so the type is found here by trying the four
// casts. A null pointer or another type fails them all and reads "?".
std::string TextsOf(Cy_Object* info)
{
    if (auto* typed = dynamic_cast<Cy_CharEventInfo*>(info))
        return TextsOf(*typed);
    if (auto* asked = dynamic_cast<Cy_CanCharEventInfo*>(info))
        return TextsOf(*asked);
    if (auto* change = dynamic_cast<Cy_TextChangeEventInfo*>(info))
        return TextsOf(*change);
    if (auto* changed = dynamic_cast<Cy_TextChangedEventInfo*>(info))
        return TextsOf(*changed);
    return "?";
}

// Each test works on one component and one recorder of its events. Properties that must hold from
// the binding on are set first, then Start binds and focuses, then the test acts and compares log,
// text and selection.
class Cy_EditCompCtxKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp);
        events = std::make_unique<Cy_EditEventRecorder>(*comp);
    }
    void TearDown() override
    {
        // A handler may have released the component during the test, and a component never bound
        // may have no context, so both are checked. The focus is given up while both still exist,
        // before the recorder goes.
        if (comp && comp->Context())
            (void)comp->Context()->OnKillFocus(nullptr);
        events.reset();
    }

    // Nothing is checked here: use it only after Bind and while comp still holds the component.
    // The tests that destroy the owner keep a raw context pointer instead.
    Cy_EditCompCtx& Ctx() { return *comp->Context(); }
    // Bound, focused, the log empty.
    void Start(uint32_t kind, const char* text)
    {
        // Without wrapping only the CR LF in the text breaks a line, which the line positions in
        // the key table count on.
        if (kind == CY_EDITKIND_TEXTAREA)
            Set(Cy_EditProp::WordWrap, CY_WORDWRAP_NONE);
        comp->Bind(kind, Cy_Variant(Cy_XString(text)));
        (void)Ctx().OnSetFocus(nullptr);
        // Focus entry can fire events of its own, such as onselectchanged under autoselect;
        // dropping them lets a test compare the log from its first action.
        events->log.clear();
    }
    void Key(int virtualKey, int modifiers = 0, int reserved = 0)
    {
        CY_WINMSG_KEY_ARG key = KeyMessage(virtualKey, modifiers, reserved);
        (void)Ctx().OnKeyDown(&key);
    }
    void Set(Cy_EditProp which, int value) { comp->Set(which, Cy_Variant(int32_t(value))); }
    int CharEnds() { return int(std::count(events->log.begin(), events->log.end(), "oncharend")); }
    // Display text and value text are read apart because they can differ: a running composition,
    // for one, shows in the display before the value has it.
    std::string Shown() { return Std(Ctx().GetDisplayText()); }
    std::string Value() { return Std(Ctx().GetValueText()); }
    void Select(int anchor, int end)
    {
        Ctx().SetSelect(anchor, end);
    }
    // Anchor, end and caret, in that order, as byte offsets: the three-byte character in
    // "a\xea\xb0\x80z" reaches from 1 to 4. The end lies before the anchor after a selection made
    // leftwards.
    std::tuple<int, int, int> Selection()
    {
        int three[3] = {};
        Ctx().GetSelect(three);
        return {three[0], three[1], three[2]};
    }

    // A handler can empty this pointer in the middle of a call, so code running after such a
    // handler must test it first.
    Cy_ObjectPtrT<Cy_TestEditComp> comp;
    std::unique_ptr<Cy_EditEventRecorder> events;
};

// --- events of typing -----------------------------------------------------------------------

TEST_F(Cy_EditCompCtxKeysTest, TypedCharactersFireTheirEventsInOrder)
{
    Start(CY_EDITKIND_EDIT, "");
    EXPECT_EQ(TypeText(Ctx(), "ab"), 1);
    // Each typed character gets a full round of its own here. A single message with two
    // characters, like the "xy" further down, has one ontextchange and one ontextchanged around a
    // cancharchange and onchar pair for each character.
    EXPECT_EQ(events->Joined(), "ontextchange:a cancharchange:a onchar:a ontextchanged "
                                "ontextchange:b cancharchange:b onchar:b ontextchanged");
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(Value(), "ab");
    EXPECT_EQ(comp->valueNotices, 2);
}

TEST_F(Cy_EditCompCtxKeysTest, TheTextsEachEventShows)
{
    Start(CY_EDITKIND_EDIT, "ab");
    Ctx().SetCaretPos(1);
    std::vector<std::string> seen;
    // The casts below are unchecked, so the event's name must decide the info's type; the events
    // not named here are left alone.
    events->act = [&](const std::string& name, Cy_Object* info) {
        Cy_Variant pre, post;
        if (name == "ontextchange") {
            (void)static_cast<Cy_TextChangeEventInfo*>(info)->get_pretext(pre);
            (void)static_cast<Cy_TextChangeEventInfo*>(info)->get_posttext(post);
        } else if (name == "ontextchanged") {
            (void)static_cast<Cy_TextChangedEventInfo*>(info)->get_pretext(pre);
            (void)static_cast<Cy_TextChangedEventInfo*>(info)->get_posttext(post);
        } else {
            return;
        }
        Cy_XString a, b;
        pre.ToString(a);
        post.ToString(b);
        seen.push_back(name + " " + Std(a) + ">" + Std(b));
    };
    (void)TypeText(Ctx(), "x");
    // Both events show the same pair. Before the insertion posttext is already the text to come,
    // and after it pretext is still the old text: "x" at position 1 turns "ab" into "axb".
    EXPECT_EQ(seen, (std::vector<std::string>{"ontextchange ab>axb", "ontextchanged ab>axb"}));
}

// A script may keep an info past its event: it goes on reading the texts
// it was fired with, a handler's replacement among them, and that
// replacement still reaches the edit.
TEST_F(Cy_EditCompCtxKeysTest, KeptInfosReadTheTextsTheyWereFiredWith)
{
    Start(CY_EDITKIND_EDIT, "ab");
    Ctx().SetCaretPos(1);
    std::map<std::string, Cy_ObjectPtrT<Cy_Object>> kept;
    std::map<std::string, std::string> seen;
    // The replacement is set before the texts are read, so what is noted for onchar already starts
    // with "y" and not with the typed "x".
    events->act = [&](const std::string& name, Cy_Object* info) {
        if (name == "onchar")
            (void)static_cast<Cy_CharEventInfo*>(info)->set_chartext(Cy_Variant(Cy_XString("y")));
        // The smart pointer holds on to the info after the handler returns, which is what a script
        // does by storing it in a variable.
        kept[name] = Cy_ObjectPtrT<Cy_Object>(info);
        seen[name] = TextsOf(info);
    };
    (void)TypeText(Ctx(), "x");
    // The handler must be gone before more is typed, or the next events would overwrite both the
    // kept infos and the texts they are compared with.
    events->act = nullptr;
    EXPECT_EQ(Value(), "ayb");
    EXPECT_EQ(seen["onchar"].substr(0, 2), "y ");
    // A failed ASSERT leaves only this lambda, not the test; the trace names the event it failed
    // on.
    const auto expectKept = [&] {
        for (const char* name : {"ontextchange", "cancharchange", "onchar", "ontextchanged"}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(kept[name]);
            EXPECT_EQ(TextsOf(kept[name].Get()), seen[name]);
        }
    };
    expectKept();
    // A later firing fills new records; the kept infos keep theirs.
    (void)TypeText(Ctx(), "z");
    expectKept();
}

TEST_F(Cy_EditCompCtxKeysTest, CanCharChangeFalseInsertsNothing)
{
    Start(CY_EDITKIND_EDIT, "ab");
    Ctx().SetCaretPos(1);
    // The veto comes after ontextchange has fired, so that event is still in the log, while onchar
    // and ontextchanged do not follow and the caret stays at 1.
    events->answers["cancharchange"] = 0;
    (void)TypeText(Ctx(), "x");
    EXPECT_EQ(events->Joined(), "ontextchange:x cancharchange:x");
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(Selection(), std::make_tuple(1, 1, 1));
}

TEST_F(Cy_EditCompCtxKeysTest, TextChangeVetoAndOnCharRefusal)
{
    Start(CY_EDITKIND_EDIT, "ab");
    events->answers["ontextchange"] = 0;
    // A veto at ontextchange answers 0 and ends the round before any event for the single
    // character.
    EXPECT_EQ(TypeText(Ctx(), "x"), 0);
    EXPECT_EQ(events->Joined(), "ontextchange:x");
    EXPECT_EQ(Shown(), "ab");

    // The answers stay in force until cleared; with the old veto left in, onchar would not be
    // reached.
    events->answers.clear();
    events->answers["onchar"] = 0;
    events->log.clear();
    (void)TypeText(Ctx(), "x");
    EXPECT_EQ(events->Joined(), "ontextchange:x cancharchange:x onchar:x");
    EXPECT_EQ(Shown(), "ab");
}

TEST_F(Cy_EditCompCtxKeysTest, TextChangeHandlerReplacesTheTextFiltered)
{
    Set(Cy_EditProp::InputMode, 1);  // upper
    Start(CY_EDITKIND_EDIT, "");
    events->act = [](const std::string& name, Cy_Object* info) {
        if (name == "ontextchange")
            (void)static_cast<Cy_TextChangeEventInfo*>(info)->set_chartext(Cy_Variant(Cy_XString("xy")));
    };
    (void)TypeText(Ctx(), "a");
    EXPECT_EQ(Shown(), "XY");
    // The input mode works twice: on the typed "a" before ontextchange sees it as "A", and on the
    // handler's "xy", which goes in as "XY". Each character of the replacement then has its own
    // cancharchange and onchar.
    EXPECT_EQ(events->Joined(), "ontextchange:A cancharchange:X onchar:X cancharchange:Y onchar:Y ontextchanged");
}

// --- the key table ------------------------------------------------------------------------

struct KeyRow {
    const char* name;
    uint32_t kind;
    const char* text;
    int anchor, end;  // the selection before
    // Virtual key codes, as the rows' names show: 35 end, 36 home, 37 to 40 left, up, right and
    // down, 8 backspace, 46 delete.
    int key, modifiers;
    // Expected of both the display text and the value text.
    const char* textAfter;
    int anchorAfter, endAfter;  // the caret is the end
};

constexpr int kCtrl = CY_KEY_CTRL;
constexpr int kShift = CY_KEY_SHIFT;

// Positions are byte offsets. In "ab\r\ncd" the second line starts at 4, so down from 1, one
// character into its line, lands on 5. In "abcd\r\nx" the second line runs from 6 to 7, so down
// from 3 stops at its end, 7. CR LF is crossed or deleted as one step, 4 to 2. Plain left over the
// selection 1 to 4 goes to 3, one before its end, and not to its start.
const KeyRow kKeyRows[] = {
    {"backspace", CY_EDITKIND_EDIT, "abc def", 3, 3, 8, 0, "ab def", 2, 2},
    {"backspace over a selection", CY_EDITKIND_EDIT, "abc def", 1, 5, 8, 0, "aef", 1, 1},
    {"delete", CY_EDITKIND_EDIT, "abc def", 3, 3, 46, 0, "abcdef", 3, 3},
    {"delete a wide character", CY_EDITKIND_EDIT, "a\xea\xb0\x80z", 1, 1, 46, 0, "az", 1, 1},
    {"backspace a CR LF at once", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 4, 4, 8, 0, "abcd", 2, 2},
    {"left", CY_EDITKIND_EDIT, "abc def", 3, 3, 37, 0, "abc def", 2, 2},
    {"left collapses a selection", CY_EDITKIND_EDIT, "abc def", 1, 4, 37, 0, "abc def", 3, 3},
    {"left at the start", CY_EDITKIND_EDIT, "abc", 0, 0, 37, 0, "abc", 0, 0},
    {"left over a wide character", CY_EDITKIND_EDIT, "a\xea\xb0\x80", 4, 4, 37, 0, "a\xea\xb0\x80", 1, 1},
    {"shift left extends", CY_EDITKIND_EDIT, "abc def", 3, 3, 37, kShift, "abc def", 3, 2},
    {"ctrl left to the word start", CY_EDITKIND_EDIT, "abc def", 6, 6, 37, kCtrl, "abc def", 4, 4},
    {"ctrl left over the blanks", CY_EDITKIND_EDIT, "abc  def", 5, 5, 37, kCtrl, "abc  def", 0, 0},
    {"ctrl left over CR LF one step", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 4, 4, 37, kCtrl, "ab\r\ncd", 2, 2},
    {"right", CY_EDITKIND_EDIT, "abc", 1, 1, 39, 0, "abc", 2, 2},
    {"right at the end", CY_EDITKIND_EDIT, "abc", 3, 3, 39, 0, "abc", 3, 3},
    {"right over CR LF", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 2, 2, 39, 0, "ab\r\ncd", 4, 4},
    {"ctrl right to the next word", CY_EDITKIND_EDIT, "abc def", 1, 1, 39, kCtrl, "abc def", 4, 4},
    {"ctrl shift right", CY_EDITKIND_EDIT, "abc def", 0, 0, 39, kCtrl | kShift, "abc def", 0, 4},
    {"home", CY_EDITKIND_EDIT, "abc def", 5, 5, 36, 0, "abc def", 0, 0},
    {"home of the second line", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 5, 5, 36, 0, "ab\r\ncd", 4, 4},
    {"ctrl home", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 5, 5, 36, kCtrl, "ab\r\ncd", 0, 0},
    {"end", CY_EDITKIND_EDIT, "abc def", 1, 1, 35, 0, "abc def", 7, 7},
    {"shift end", CY_EDITKIND_EDIT, "abc def", 1, 1, 35, kShift, "abc def", 1, 7},
    {"end of the first line", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 0, 0, 35, 0, "ab\r\ncd", 2, 2},
    {"ctrl end", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 0, 0, 35, kCtrl, "ab\r\ncd", 6, 6},
    {"up in an edit does nothing", CY_EDITKIND_EDIT, "abc", 2, 2, 38, 0, "abc", 2, 2},
    {"down in an edit does nothing", CY_EDITKIND_EDIT, "abc", 2, 2, 40, 0, "abc", 2, 2},
    {"up keeps the x", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 5, 5, 38, 0, "ab\r\ncd", 1, 1},
    {"down keeps the x", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 1, 1, 40, 0, "ab\r\ncd", 5, 5},
    {"down to a shorter line", CY_EDITKIND_TEXTAREA, "abcd\r\nx", 3, 3, 40, 0, "abcd\r\nx", 7, 7},
    {"up on the first line", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 1, 1, 38, 0, "ab\r\ncd", 1, 1},
    {"shift down", CY_EDITKIND_TEXTAREA, "ab\r\ncd", 1, 1, 40, kShift, "ab\r\ncd", 1, 5},
    {"ctrl a", CY_EDITKIND_EDIT, "abc def", 2, 2, 65, kCtrl, "abc def", 0, 7},
    {"a without ctrl is no key here", CY_EDITKIND_EDIT, "abc", 2, 2, 65, 0, "abc", 2, 2},
    {"ctrl c keeps the text", CY_EDITKIND_EDIT, "abc", 0, 2, 67, kCtrl, "abc", 0, 2},
    {"ctrl x removes the selection", CY_EDITKIND_EDIT, "abc def", 1, 4, 88, kCtrl, "adef", 1, 1},
    {"conversion key selects the character", CY_EDITKIND_EDIT, "abc", 1, 1, 25, 0, "abc", 1, 1},
};

TEST_F(Cy_EditCompCtxKeysTest, KeyTable)
{
    // The same component is bound anew for each row, so a row must bring its own text and
    // selection and rely on nothing from the row before.
    for (const KeyRow& row : kKeyRows) {
        SCOPED_TRACE(row.name);
        comp->SetClientRect(Cy_Rect(0, 0, 400, 100));
        Start(row.kind, row.text);
        // The selection is set after Start, because binding and focusing come first and would
        // otherwise have the last word on the caret.
        Select(row.anchor, row.end);
        Key(row.key, row.modifiers);
        EXPECT_EQ(Shown(), row.textAfter);
        EXPECT_EQ(Value(), row.textAfter);
        EXPECT_EQ(Selection(), std::make_tuple(row.anchorAfter, row.endAfter, row.endAfter));
    }
}

TEST_F(Cy_EditCompCtxKeysTest, ConversionKeyAskedSelectsTheCharacterToConvert)
{
    Start(CY_EDITKIND_EDIT, "a\xea\xb0\x80z");
    Select(1, 1);
    // The last argument makes the difference to the table's row for key 25: with 0 the selection
    // stays as it was, with 1 the whole character after the caret, bytes 1 to 4, is selected.
    Key(25, 0, 1);
    EXPECT_EQ(Selection(), std::make_tuple(1, 4, 4));
    // The resume flag stays up from the key until the end message, which lowers it and collapses
    // the selection to its end at 4.
    EXPECT_EQ(Ctx().GetCompositeContext().resume, 1);
    CY_WINMSG_CHARCHANGE_END_ARG end;
    (void)Ctx().OnCharChangeEnd(&end);
    EXPECT_EQ(Ctx().GetCompositeContext().resume, 0);
    EXPECT_EQ(Selection(), std::make_tuple(4, 4, 4));
}

TEST_F(Cy_EditCompCtxKeysTest, ShiftMovesTellTheSelection)
{
    Start(CY_EDITKIND_EDIT, "abc");
    Key(39, kShift);
    Key(37, kShift);  // back to an empty selection: no notice
    Key(65, kCtrl);
    // Three keys, two notices: the first selects 0 to 1, the second empties the selection again,
    // and the third selects 0 to 3.
    EXPECT_EQ(events->Joined(), "onselectchanged onselectchanged");
}

TEST_F(Cy_EditCompCtxKeysTest, InsertKeyTogglesOverwrite)
{
    Start(CY_EDITKIND_EDIT, "abc");
    Key(45);
    EXPECT_EQ(Ctx().GetInsertMode(), 0);
    Ctx().SetCaretPos(1);
    (void)TypeText(Ctx(), "x");
    // In overwrite mode "x" takes the place of the "b" after the caret; inserting would have given
    // "axbc".
    EXPECT_EQ(Value(), "axc");
    Key(45);
    EXPECT_EQ(Ctx().GetInsertMode(), 1);
}

TEST_F(Cy_EditCompCtxKeysTest, DeletesAtTheEndsFireNothing)
{
    Start(CY_EDITKIND_EDIT, "ab");
    Ctx().SetCaretPos(0);
    Key(8);
    Ctx().SetCaretPos(2);
    Key(46);
    EXPECT_EQ(events->Joined(), "");
    EXPECT_EQ(Shown(), "ab");
    // The caret is still at 2, so the key that did nothing at the start of the text now has the
    // "b" before it to delete.
    Key(8);
    // A delete has no character to offer: ontextchange carries an empty text, and oncharend stands
    // where typing has cancharchange and onchar.
    EXPECT_EQ(events->Joined(), "ontextchange: oncharend ontextchanged");
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Cy_EditCompCtxKeysTest, ReadOnlyTakesNoKeysAndNoCharacters)
{
    Set(Cy_EditProp::ReadOnly, 1);
    Start(CY_EDITKIND_EDIT, "ab");
    Ctx().SetCaretPos(1);
    // The answer is -1, as for a held mouse button, and not the 0 of an ontextchange veto; no
    // event is fired at all.
    EXPECT_EQ(TypeText(Ctx(), "x"), -1);
    Key(8);
    Key(90, kCtrl);
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(events->Joined(), "");
}

TEST_F(Cy_EditCompCtxKeysTest, UndoAndRedoFireCharEndOnAnEditOnly)
{
    for (const uint32_t kind : {CY_EDITKIND_EDIT, CY_EDITKIND_TEXTAREA}) {
        SCOPED_TRACE(kind);
        Start(kind, "");
        (void)TypeText(Ctx(), "ab");
        // The typing's events are dropped so that the count below covers the undo and the redo
        // alone.
        events->log.clear();
        Key(90, kCtrl);
        // One undo takes back one typed character, not the whole "ab".
        EXPECT_EQ(Shown(), "a");
        Key(89, kCtrl);
        EXPECT_EQ(Shown(), "ab");
        // An edit fires one oncharend for the undo and one for the redo; a text area fires none
        // for either.
        EXPECT_EQ(CharEnds(), kind == CY_EDITKIND_EDIT ? 2 : 0);
        events->log.clear();
        Key(89, kCtrl);  // nothing to redo: no change, no event
        EXPECT_EQ(events->Joined(), "");
    }
}

TEST_F(Cy_EditCompCtxKeysTest, MouseHeldAndRefusedImeIgnoreCharacters)
{
    Start(CY_EDITKIND_EDIT, "");
    Ctx().SetMouseHeld(1);
    EXPECT_EQ(TypeText(Ctx(), "a"), -1);
    Ctx().SetMouseHeld(0);
    Ctx().AcceptImeEvent(0);
    // Refused input answers 0 here, where the held button above answered -1; neither fires an
    // event.
    EXPECT_EQ(TypeText(Ctx(), "a"), 0);
    Ctx().AcceptImeEvent(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(events->Joined(), "");
}

// --- autoskip and the pasted tab ---------------------------------------------------------

TEST_F(Cy_EditCompCtxKeysTest, AutoskipAfterTheCharacterThatFillsTheMaximum)
{
    Set(Cy_EditProp::MaxLength, 3);
    Set(Cy_EditProp::AutoSkip, 1);
    Start(CY_EDITKIND_EDIT, "");
    (void)TypeText(Ctx(), "ab");
    // Two of three characters are in, so the focus has no reason to move yet; the "c" below makes
    // it three and brings the first skip.
    EXPECT_EQ(comp->parent->skips, 0);
    (void)TypeText(Ctx(), "c");
    EXPECT_EQ(comp->parent->skips, 1);
    // Already full: nothing goes in, and the focus moves on all the same.
    (void)TypeText(Ctx(), "d");
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(comp->parent->skips, 2);
}

TEST_F(Cy_EditCompCtxKeysTest, NoAutoskipWithoutTheProperty)
{
    Set(Cy_EditProp::MaxLength, 2);
    Start(CY_EDITKIND_EDIT, "");
    (void)TypeText(Ctx(), "abc");
    // The maximum holds without autoskip too: the "c" is dropped and the focus stays.
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(comp->parent->skips, 0);
}

// A tab moves the focus on as a typed character does: once the maximum is
// reached, not while room is left.
TEST_F(Cy_EditCompCtxKeysTest, PasteTabSkipsWhenTheMaximumIsReached)
{
    Set(Cy_EditProp::MaxLength, 3);
    Set(Cy_EditProp::AutoSkip, 1);
    Start(CY_EDITKIND_EDIT, "a");
    // A position of -1 puts the caret at the text's end, so the tabs follow the "a".
    Ctx().SetCaretPos(-1);
    EXPECT_EQ(Ctx().PasteTab(), 1);
    EXPECT_EQ(Value(), "a\t");
    // The first tab makes two characters of three and leaves room; the second fills the maximum
    // and skips.
    EXPECT_EQ(comp->parent->skips, 0);
    // A pasted tab is told like a delete or a paste, with oncharend in place of the cancharchange
    // and onchar pair.
    EXPECT_EQ(events->Joined(), "ontextchange:\t oncharend ontextchanged");
    EXPECT_EQ(Ctx().PasteTab(), 1);
    EXPECT_EQ(Value(), "a\t\t");
    EXPECT_EQ(comp->parent->skips, 1);
}

TEST_F(Cy_EditCompCtxKeysTest, PasteTabRefusedOrFiltered)
{
    Start(CY_EDITKIND_EDIT, "ab");
    events->answers["ontextchange"] = 0;
    EXPECT_EQ(Ctx().PasteTab(), 0);
    EXPECT_EQ(Shown(), "ab");
    // With the veto lifted, the second refusal can come from the input filter alone.
    events->answers.clear();
    Set(Cy_EditProp::InputFilter, 0x800);  // space: blanks and tabs
    EXPECT_EQ(Ctx().PasteTab(), 0);
    EXPECT_EQ(Shown(), "ab");
}

TEST_F(Cy_EditCompCtxKeysTest, DeleteSelectionEvents)
{
    Start(CY_EDITKIND_EDIT, "abcd");
    // This call fires nothing either: the log compared at the end holds the events of a single
    // delete.
    EXPECT_EQ(Ctx().OnDelete(), 0);  // no selection
    Select(1, 3);
    EXPECT_EQ(Ctx().OnDelete(), 1);
    EXPECT_EQ(Shown(), "ad");
    EXPECT_EQ(events->Joined(), "ontextchange: oncharend ontextchanged");
}

// --- focus entry ---------------------------------------------------------------------------

TEST_F(Cy_EditCompCtxKeysTest, FocusEntryBacksUpAndAutoselects)
{
    Set(Cy_EditProp::AutoSelect, 1);
    comp->Bind(CY_EDITKIND_EDIT, Cy_Variant(int32_t(42)));
    comp->Set(Cy_EditProp::Value, Cy_Variant(int32_t(7)));  // changed by a binding meanwhile
    comp->imeRequests.clear();
    (void)Ctx().OnSetFocus(nullptr);
    EXPECT_EQ(Ctx().HasFocus(), 1);
    // The backup is taken from the owner's value at focus time, 7, and not from the 42 that was
    // bound. The display still shows the two characters of "42", which is why the selection below
    // ends at 2.
    EXPECT_EQ(Ctx().GetBackupValue().ToInt32(), 7);
    EXPECT_EQ(Selection(), std::make_tuple(0, 2, 2));
    EXPECT_EQ(Ctx().IsAutoSelected(), 1);
    EXPECT_EQ(events->Joined(), "onselectchanged");
    EXPECT_EQ(comp->imeRequests, std::vector<Cy_EditImeRequest>{Cy_EditImeRequest::LoadContext});

    // Already focused: only the IME state is loaded again.
    Select(1, 1);
    comp->Set(Cy_EditProp::Value, Cy_Variant(int32_t(8)));
    (void)Ctx().OnSetFocus(nullptr);
    // The value 8 set meanwhile is not backed up, since a second focus call on a focused edit
    // leaves backup and selection alone.
    EXPECT_EQ(Ctx().GetBackupValue().ToInt32(), 7);
    EXPECT_EQ(Selection(), std::make_tuple(1, 1, 1));
    EXPECT_EQ(comp->imeRequests.size(), 2u);
}

TEST_F(Cy_EditCompCtxKeysTest, ReadOnlyFocusEntryTakesNoCaret)
{
    Set(Cy_EditProp::ReadOnly, 1);
    Start(CY_EDITKIND_EDIT, "ab");
    EXPECT_EQ(Ctx().HasFocus(), 1);
    // A read-only edit has the focus but does not own the caret, so scripts asking for a position
    // get -1.
    EXPECT_EQ(Ctx().GetCaret().IsEqualEditComp(&Ctx()), 0);
    EXPECT_EQ(Ctx().Method_GetCaretPos(), -1);
}

// --- the owner destroyed by a handler ---------------------------------------------------------

// The test holds neither the component nor its context: a handler lets the
// last holder go. The road stops and touches nothing freed (the sanitizer
// would tell); the context goes once the handler's road is over.
TEST_F(Cy_EditCompCtxKeysTest, HandlerThatDestroysTheOwnerStopsTheRoad)
{
    // Each row names the event whose handler lets the owner go and the log expected up to and
    // including that event; nothing may be fired after it.
    const std::pair<const char*, const char*> rows[] = {
        {"ontextchange", "ontextchange:xy"},
        {"cancharchange", "ontextchange:xy cancharchange:x"},
        {"onchar", "ontextchange:xy cancharchange:x onchar:x"},
        {"ontextchanged", "ontextchange:xy cancharchange:x onchar:x cancharchange:y onchar:y ontextchanged"},
    };
    for (const auto& [destroyer, heard] : rows) {
        SCOPED_TRACE(destroyer);
        // The row before has destroyed its component, so each row needs a new one, with a recorder
        // attached to it.
        comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp);
        events = std::make_unique<Cy_EditEventRecorder>(*comp);
        Start(CY_EDITKIND_EDIT, "ab");
        // Taken before the message is sent, because comp is empty once the handler has run and
        // Ctx() would go through it.
        Cy_EditCompCtx* context = comp->Context();
        const std::string name = destroyer;
        events->act = [&](const std::string& fired, Cy_Object*) {
            if (fired == name)
                comp.Release();
        };
        Cy_TestCharChange change("xy");
        // The answer is -1 in every row, even when ontextchanged destroys the owner and both
        // characters have had their events.
        EXPECT_EQ(context->OnCharChange(&change.message), -1);
        EXPECT_FALSE(comp);
        // The recorder outlives the component, so its log can still be read here.
        EXPECT_EQ(events->Joined(), heard);
        events.reset();
    }
}

TEST_F(Cy_EditCompCtxKeysTest, HandlerThatDestroysTheOwnerDuringAKey)
{
    Start(CY_EDITKIND_EDIT, "ab");
    // The caret must stand behind a character: a backspace at the start fires nothing, and the
    // handler would never run.
    Ctx().SetCaretPos(-1);
    Cy_EditCompCtx* context = comp->Context();
    events->act = [&](const std::string& name, Cy_Object*) {
        if (name == "ontextchange")
            comp.Release();
    };
    CY_WINMSG_KEY_ARG key = KeyMessage(8);
    // The key still answers 1, unlike the -1 of a character message cut short in the same way.
    EXPECT_EQ(context->OnKeyDown(&key), 1);
    EXPECT_FALSE(comp);
    // The road ends at ontextchange; the oncharend and ontextchanged that close a normal backspace
    // are not fired.
    EXPECT_EQ(events->Joined(), "ontextchange:");
}

}  // namespace
