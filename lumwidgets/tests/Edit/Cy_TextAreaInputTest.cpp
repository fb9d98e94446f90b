// The text area under typing in a form: Enter and its onenterdown, what
// Tab, Shift+Tab and Ctrl+Tab do by "acceptstab" and "usecontrolkey",
// undo by character or by word with its fifty steps, the events of a
// typed character, and the context menu.
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "tests/Edit/TextAreaScene.h"

#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_textarea_test;

namespace {

// Puts the text area under test and two neighbours in one form, so that a key which moves the
// focus can be told from one which types.
class TextAreaInput : public TextAreaScene {
protected:
    void SetUp() override
    {
        TextAreaScene::SetUp();
        if (IsSkipped())
            return;
        BuildArea();
    }

    // Which of the three holds the focus.
    std::string Focused()
    {
        // Compares each component's canvas with the one holding the focus. The result "none"
        // covers the case where the focus is on none of the three.
        for (auto [component, name] : {std::pair<Cy_Component*, const char*>{area, "area"},
                                       {other, "other"},
                                       {third, "third"}})
            if (component->GetComponentCanvas() == component->GetFocus())
                return name;
        return "none";
    }
};

}  // namespace

TEST_F(TextAreaInput, EnterBreaksTheLineUnlessOnenterdownSaysNo)
{
    Focus(area);
    // The answer works the other way round from cancharchange: 0 lets the line break in and 1
    // suppresses it.
    TextListener* enter = On("onenterdown", 0);
    (void)On("onkeydown");
    Press(VK_RETURN);
    // A line break is stored as the two characters CR and LF, and it opens a second display line
    // even with nothing typed on it.
    EXPECT_EQ(Shown(), "\r\n");
    EXPECT_EQ(context->GetLineCount(), 2);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown:13", "onenterdown:13"}));
    // acceptsenter changes nothing here.
    Set("acceptsenter", Cy_Variant(false));
    Type(u"a");
    Press(VK_RETURN);
    EXPECT_EQ(Shown(), "\r\na\r\n");
    EXPECT_EQ(context->GetLineCount(), 3);
    // With the answer now 1 the same key leaves the text as it was, at three lines.
    enter->answer = 1;
    Press(VK_RETURN);
    EXPECT_EQ(Shown(), "\r\na\r\n");
    EXPECT_EQ(area->GetDlgCode(), 0x4002);
}

TEST_F(TextAreaInput, TabShiftTabAndCtrlTabByAcceptsTab)
{
    struct Case {
        const char* acceptstab;
        const char* usecontrolkey;
        UINT modifier;  // 0: none
        std::string text;
        std::string focused;
    };
    // With acceptstab off, Tab moves the focus and Ctrl+Tab types a tab; with it on, the two
    // change places. Turning usecontrolkey off makes Ctrl+Tab do nothing in either case. Shift
    // reverses the direction of a focus move, so "third" is reached instead of "other".
    const Case cases[] = {
        {"false", "true", 0, "", "other"},
        {"false", "true", VK_SHIFT, "", "third"},
        {"false", "true", VK_CONTROL, "\t", "area"},
        {"true", "true", 0, "\t", "area"},
        {"true", "true", VK_CONTROL, "", "other"},
        {"true", "true", VK_CONTROL | 0x100, "", "third"},  // Ctrl+Shift+Tab
        {"false", "false", VK_CONTROL, "", "area"},
        {"true", "false", VK_CONTROL, "", "area"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("acceptstab ") + c.acceptstab + ", usecontrolkey " + c.usecontrolkey +
                                 ", modifier " + std::to_string(c.modifier);
        // Text and focus are left changed by the row before, so both are set again; the focus
        // check is an ASSERT because a Tab sent to another component would say nothing about the
        // text area.
        Set("value", "");
        Set("acceptstab", c.acceptstab);
        Set("usecontrolkey", c.usecontrolkey);
        Focus(area);
        ASSERT_EQ(Focused(), "area") << name;
        // The 0x100 bit lies above the range of virtual key codes, so this marker cannot be
        // mistaken for a key. Shift is held by hand around the call because PressWith takes a
        // single modifier.
        if (c.modifier == (VK_CONTROL | 0x100)) {
            plat::headless::KeyDown(VK_SHIFT);
            PressWith(VK_CONTROL, VK_TAB);
            plat::headless::KeyUp(VK_SHIFT);
            Pump();
        } else if (c.modifier) {
            PressWith(c.modifier, VK_TAB);
        } else {
            Press(VK_TAB);
        }
        EXPECT_EQ(Shown(), c.text) << name;
        EXPECT_EQ(Focused(), c.focused) << name;
    }
}

// Inside a host the key does what the character would, once: Ctrl+Tab
// types one tab, a plain Tab moves the focus once or types one tab.
TEST_F(TextAreaInput, InsideAHostEachTabActsOnce)
{
    // The body uses no ASSERT, so a failed check still reaches the line at the end that switches
    // host mode off again.
    m_global->SetHostMode(1);
    struct Case {
        const char* acceptstab;
        UINT modifier;
        std::string text;
        std::string focused;
    };
    // The outcomes are those of the matching rows outside a host. A key handled both as a key
    // press and as a character would show two tabs, or the focus on "third".
    const Case cases[] = {
        {"false", VK_CONTROL, "\t", "area"},
        {"false", 0, "", "other"},
        {"true", 0, "\t", "area"},
        {"true", VK_CONTROL, "", "other"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("acceptstab ") + c.acceptstab + ", modifier " + std::to_string(c.modifier);
        Set("value", "");
        Set("acceptstab", c.acceptstab);
        Focus(area);
        if (c.modifier)
            PressWith(c.modifier, VK_TAB);
        else
            Press(VK_TAB);
        EXPECT_EQ(Shown(), c.text) << name;
        EXPECT_EQ(Focused(), c.focused) << name;
    }
    m_global->SetHostMode(0);
}

TEST_F(TextAreaInput, UndoByWordAndByCharacter)
{
    Focus(area);
    Set("undotype", "word");
    Type(u"ab cd");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        PressWith(VK_CONTROL, 'Z');
        seen.push_back(Shown());
    }
    // A space is a step of its own beside the words, so "ab cd" goes back to "ab ", then "ab",
    // then empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"ab ", "ab", ""}));
    // Ctrl+Y brings back the step undone last.
    PressWith(VK_CONTROL, 'Y');
    // The last undo removed "ab" and left nothing, so redoing one step brings back "ab" and not
    // the full text.
    EXPECT_EQ(Shown(), "ab");

    // Starts the second half from an empty text; four typed characters then take exactly four
    // undos to remove.
    Set("value", "");
    Set("undotype", "char");
    Type(u"ab c");
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        PressWith(VK_CONTROL, 'Z');
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ab ", "ab", "a", ""}));
}

TEST_F(TextAreaInput, AFiftyFirstStepDropsTheOldest)
{
    Focus(area);
    std::u16string typed;
    // The letters repeat after z, giving 51 single characters.
    for (int i = 0; i < 51; ++i)
        typed += char16_t(u'a' + i % 26);
    Type(typed);
    // More presses than there are steps: the ten beyond the fifty have nothing to undo and must
    // leave the text alone. 51 typed less 50 undone leaves the first "a".
    for (int i = 0; i < 60; ++i)
        PressWith(VK_CONTROL, 'Z');
    // Fifty steps undone; the first character's step was dropped.
    EXPECT_EQ(Shown(), "a");
}

TEST_F(TextAreaInput, ATypedCharacterGivesItsEventsWithoutCharEnd)
{
    Focus(area);
    for (const char* event : {"onkeydown", "onkeyup", "ontextchange", "cancharchange", "onchar", "ontextchanged"})
        (void)On(event);
    Press('A');
    EXPECT_EQ(Shown(), "a");
    // The order is part of the contract: ontextchange comes before cancharchange, ontextchanged
    // follows once the character is in, and the key-up closes the sequence.
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown:65", "ontextchange:a", "cancharchange:a", "onchar:a",
                                               "ontextchanged", "onkeyup:65"}));
    // A refused character is not typed.
    notes.clear();
    (void)On("cancharchange", 0);
    // The new cancharchange handler joins the one attached earlier, and its single 0 is enough to
    // keep the character out.
    Press('B');
    EXPECT_EQ(Shown(), "a");
}

TEST_F(TextAreaInput, TheContextMenuEnablesByTheSelection)
{
    Focus(area);
    Set("value", "abc");
    std::vector<Cy_CodeStr> menu;
    ASSERT_EQ(area->GetPopupMenuCommandList(menu), 0);
    std::vector<int32_t> codes;
    for (const Cy_CodeStr& entry : menu)
        codes.push_back(entry.code);
    EXPECT_EQ(codes[0], 10);
    EXPECT_EQ(codes[4], 100);
    EXPECT_EQ(codes[5], 111);
    // Commands are passed back as the text of their code. 111 selects the whole text, which
    // changes the first entry's code from 10 to 11; 41 then deletes the selection.
    Cy_XString selectAll("111");
    EXPECT_EQ(area->SetPopupMenuCommand(selectAll), 0);
    // Emptied before the second call so that the positions read below cannot refer to entries of
    // the first list.
    menu.clear();
    ASSERT_EQ(area->GetPopupMenuCommandList(menu), 0);
    EXPECT_EQ(menu[0].code, 11);
    EXPECT_EQ(menu[1].code, 21);
    EXPECT_EQ(menu[3].code, 41);
    Cy_XString remove("41");
    EXPECT_EQ(area->SetPopupMenuCommand(remove), 0);
    EXPECT_EQ(Shown(), "");
}

// --- the IME ------------------------------------------------------------------------------------

namespace {

// Masks the roman bit out of a conversion mode, so the comparison looks at the script and width
// bits whatever that bit says.
constexpr DWORD kNoRoman = ~DWORD(IME_CMODE_ROMAN);

// Adds the means to look at the window's IME context and to feed in a finished composition without
// a real input method.
class TextAreaIme : public TextAreaInput {
protected:
    void TearDown() override
    {
        plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04090409)));
        TextAreaInput::TearDown();
    }
    HWND Hwnd() { return Window()->GetWindowHandle(); }
    // Reports through has whether the window has an IME context at all. Without one the returned
    // state is just the default, so callers must test has first. The context is released again
    // before returning.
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
    // A finished composition as the input handler hands it over.
    int32_t Compose(const char* committed, uint16_t language)
    {
        // The message record holds pointers to these strings, so they must stay alive until the
        // handler has returned. Both composition strings are left empty, since nothing is being
        // composed any more.
        Cy_XString result(committed), previous, next;
        CY_WINMSG_CHARCHANGE_ARG change;
        change.size = sizeof change;
        change.code = CYWM_CHARCHANGE;
        change.target = area->GetComponentCanvas();
        change.keyboardLanguage = language;
        change.resultText = &result;
        change.previousComposition = &previous;
        change.newComposition = &next;
        // Starts as accepted; the handler can change it, and the caller reads it as the verdict.
        change.reply = 1;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&change));
        area->OnCharChange(area->GetComponentCanvas(), info.Get());
        return change.reply;
    }
};

}  // namespace

// The text area answers its context's IME requests as the edit does: its
// (useime, imemode) reach the IME on focus, "readonly" and "none" hold it
// off, and a finished composition is typed in.
TEST_F(TextAreaIme, FocusAppliesTheStateAndCompositionsGoIn)
{
    // A read-only area gets no context even with useime at local, and neither does "none". The
    // conversion column has no meaning in those rows and is not compared.
    const struct {
        const char* useime;
        const char* imemode;
        bool readonly;
        bool context;
        DWORD conversion;
    } rows[] = {
        {"local", "hangul", false, true, IME_CMODE_HANGUL},
        {"local", "alpha,full", false, true, IME_CMODE_FULLSHAPE},
        {"local", "hangul", true, false, 0},
        {"none", "none", false, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.useime) + "/" + row.imemode + (row.readonly ? " readonly" : ""));
        Set("useime", row.useime);
        Set("imemode", row.imemode);
        Set("readonly", Cy_Variant(row.readonly));
        Focus(area);
        bool has = false;
        const plat::ImeContextState ime = Ime(has);
        EXPECT_EQ(has, row.context);
        if (has && row.context) {
            EXPECT_TRUE(ime.open);
            EXPECT_EQ(ime.conversion & kNoRoman, row.conversion);
        }
        // Moves the focus away so that the next row's Focus(area) is a real change of focus, which
        // is when the settings reach the IME.
        Focus(other);
    }
    Set("readonly", Cy_Variant(false));
    Set("useime", "local");
    Focus(area);
    // The composed text contains a CR LF between its two characters, so it must go in unchanged
    // and also split into two display lines.
    EXPECT_GT(Compose("\xea\xb0\x80\r\n\xeb\x82\x98", 0x0412), 0);
    EXPECT_EQ(Shown(), "\xea\xb0\x80\r\n\xeb\x82\x98");
    EXPECT_EQ(context->GetLineCount(), 2);
}

// The IME asks where the caret is: on the display line it stands on.
TEST_F(TextAreaIme, TheCaretPositionTheImeIsToldFollowsTheLine)
{
    Focus(area);
    auto caretY = [this] {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        area->OnCaretPos(area->GetComponentCanvas(), info.Get());
        // The vertical position is in the upper 16 bits of the result. It goes through a signed
        // 16-bit type so that a caret above the origin would come out negative and not as a large
        // number.
        return int(int16_t(uint32_t(record.result) >> 16));
    };
    const int first = caretY();
    Press(VK_RETURN);
    Press(VK_RETURN);
    // Comparing with the first reading leaves out where the area sits in the window: two breaks
    // move the caret down by exactly two line pitches.
    EXPECT_EQ(caretY(), first + 2 * context->GetLinePitch());
}

// --- the mouse -----------------------------------------------------------------------------------

// A click puts the caret where it points, on its display line, and
// oneditclick carries that position; a double click selects the word.
TEST_F(TextAreaInput, AClickFindsTheLineAndADoubleClickTheWord)
{
    const int w = CharWidth();
    const int pitch = context->GetLinePitch();
    Set("value", "abc\r\ndef ghi");
    TextListener* click = On("oneditclick");
    // Adds the caret position carried by the event to the note, so that it can be compared with
    // what getCaretPos says afterwards.
    click->act = [this](Cy_Object* info) {
        Cy_Variant caret;
        (void)info->GetProperty(Cy_XString("caretpos"), caret);
        notes.back() += ":" + Std(caret.Deref().ToString());
    };
    const Cy_Rect box = area->GetRect();
    // Border 1 and padding 2; two characters and a little into the line.
    const int x = box.left + 3 + 2 * w + 1, y = box.top + 3 + pitch + pitch / 2;
    plat::headless::Click(x, y);
    Pump();
    // The click lands after "de" on the second line. The first line counts 3 characters and its CR
    // LF counts 2, so the position is 3 + 2 + 2 = 7.
    EXPECT_EQ(notes, (std::vector<std::string>{"oneditclick:7"}));
    Cy_Variant result;
    ASSERT_EQ(Call(*area, "getCaretPos", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 7);
    // A second click on the same spot pairs with the first into a double click.
    plat::headless::Click(x, y);
    Pump();
    ASSERT_EQ(Call(*area, "getSelectedText", {}, result), 0);
    // Just the first three characters are compared, which leaves open whether the selection also
    // takes in the space after the word.
    EXPECT_EQ(Std(result.ToString()).substr(0, 3), "def");
}
