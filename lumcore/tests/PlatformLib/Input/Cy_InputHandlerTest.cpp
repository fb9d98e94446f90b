// Keyboard and IME input through the whole road: the scripted headless IME
// or injected keys, the engine window, its input handler and a component
// that answers the character-change records.
#include "lumcore/PlatformLib/Input/Cy_InputHandler.h"

#include "lumcore/PlatformLib/Input/Cy_CanvasIme.h"
#include "lumcore/PlatformLib/Input/Cy_InputController.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

const HKL kKorean = reinterpret_cast<HKL>(uintptr_t(0x04120412));
const HKL kJapanese = reinterpret_cast<HKL>(uintptr_t(0x04110411));

// What the component saw of one character-change record.
struct Change {
    uint32_t code;
    std::string previous;
    std::string result;
    std::string next;
    int32_t targetStart, targetEnd, cursor;
};

class Cy_InputHandlerTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        plat::headless::ResetServices();
        m_window = MakeWindow("root", 0, 0, 300, 200);
        m_hwnd = m_window->GetWindowHandle();
        m_field = AddCanvas("field", m_window->GetAttachedCanvas(), Cy_Rect(10, 10, 110, 40), false);
        ComponentOf(m_field)->onMessage = [this](CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) {
            Answer(record, handled);
        };
    }

    void TearDown() override
    {
        WindowScene::TearDown();
        plat::headless::ResetServices();
    }

    // Focuses the field as a text input (IME input enabled) with the IME
    // open, and forgets what that logged.
    void FocusTextInput()
    {
        Controller(m_field)->SetInputEnabled(1);
        m_field->SetFocus(1);
        Pump();
        ASSERT_TRUE(plat::headless::ImeSetOpen(m_hwnd, true));
        Forget();
    }

    static Cy_InputController* Controller(Cy_Canvas* canvas) { return canvas->GetInputController(); }

    void Forget()
    {
        m_log.clear();
        changes.clear();
        chars.clear();
    }

    plat::ImeContextState Ime()
    {
        plat::ImeContextState state;
        HIMC imc = ImmGetContext(m_hwnd);
        EXPECT_TRUE(plat::GetImeContextState(imc, &state));
        ImmReleaseContext(m_hwnd, imc);
        return state;
    }

    void Answer(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
    {
        if (record->code == CYWM_CARETPOS && answerCaretPos) {
            auto* pair = reinterpret_cast<int32_t*>(record->lParam);
            pair[0] = 40;
            pair[1] = 25;
            handled = 1;
        } else if (record->code == CYWM_CARETCHAR && !caretChar.empty()) {
            *reinterpret_cast<Cy_XString*>(record->lParam) = caretChar.c_str();
            handled = 1;
        } else if (record->code == CYWM_CHAR && record->size == sizeof(CY_WINMSG_CHAR_ARG)) {
            chars.push_back(static_cast<CY_WINMSG_CHAR_ARG*>(record)->text->GetString());
        } else if ((record->code == CYWM_CHARCHANGE || record->code == CYWM_CHARCHANGEEND) &&
                   record->size == sizeof(CY_WINMSG_CHARCHANGE_ARG)) {
            auto* change = static_cast<CY_WINMSG_CHARCHANGE_ARG*>(record);
            changes.push_back({record->code, change->previousComposition->GetString(), change->resultText->GetString(),
                               change->newComposition->GetString(), change->targetStart, change->targetEnd,
                               change->cursor});
            if (reply)
                reply(change);
        }
    }

    Cy_Window* m_window = nullptr;
    HWND m_hwnd = nullptr;
    Cy_Canvas* m_field = nullptr;
    std::vector<Change> changes;
    std::vector<std::string> chars;
    // The component's answer to a character change; none leaves the reply
    // as it came (accepting).
    std::function<void(CY_WINMSG_CHARCHANGE_ARG*)> reply;
    // The character at the caret the component reports; none when empty.
    std::string caretChar;
    // Whether the component reports its caret at (40, 25).
    bool answerCaretPos = false;
};

}  // namespace

// A typed character is offered as a change, then delivered as the
// component's answer says; with Ctrl, Alt or the mode-change key down only
// Ctrl+Enter's line feed passes.
TEST_F(Cy_InputHandlerTest, TypedCharacters)
{
    FocusTextInput();
    const struct {
        const char* name;
        std::vector<UINT> held;
        UINT key;
        std::function<void(CY_WINMSG_CHARCHANGE_ARG*)> answer;
        size_t changes;
        std::vector<std::string> delivered;
    } rows[] = {
        {"plain", {}, 'A', nullptr, 1, {"a"}},
        {"rejected", {}, 'A', [](CY_WINMSG_CHARCHANGE_ARG* c) { c->reply = 0; }, 1, {}},
        {"rewritten", {}, 'A', [](CY_WINMSG_CHARCHANGE_ARG* c) { *c->resultText = "xy"; }, 1, {"x", "y"}},
        {"ctrl letter", {VK_CONTROL}, 'A', nullptr, 0, {}},
        {"ctrl enter", {VK_CONTROL}, VK_RETURN, nullptr, 1, {"\n"}},
        {"alt letter", {VK_MENU}, 'A', nullptr, 0, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        reply = row.answer;
        for (UINT key : row.held)
            plat::headless::KeyDown(key);
        plat::headless::KeyDown(row.key);
        plat::headless::KeyUp(row.key);
        for (UINT key : row.held)
            plat::headless::KeyUp(key);
        Pump();
        EXPECT_EQ(changes.size(), row.changes);
        if (!changes.empty()) {
            EXPECT_EQ(changes[0].code, uint32_t(CYWM_CHARCHANGE));
            EXPECT_EQ(changes[0].previous, "");
            EXPECT_EQ(changes[0].next, "");
        }
        EXPECT_EQ(chars, row.delivered);
        Forget();
    }
    // The mode-change key is read from the key state like Ctrl and Alt.
    plat::headless::KeyDown(VK_MODECHANGE);
    Pump();
    SendMessageW(m_hwnd, WM_CHAR, 'q', 0);
    EXPECT_TRUE(changes.empty());
    plat::headless::KeyUp(VK_MODECHANGE);
    Pump();
}

// A component answering a typed character with a new composition starts
// one in the IME; the IME's echo of it is not offered again.
TEST_F(Cy_InputHandlerTest, TypedCharacterCanStartAComposition)
{
    FocusTextInput();
    reply = [](CY_WINMSG_CHARCHANGE_ARG* c) {
        *c->resultText = "";
        *c->newComposition = "k";
    };
    SendMessageW(m_hwnd, WM_CHAR, 'k', 0);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(chars.empty());
    EXPECT_EQ(Ime().composition, u"k");
    const CY_IME_CHARINFO& info = Controller(m_field)->GetCharInfo();
    EXPECT_EQ(info.composing, 1);
    EXPECT_STREQ(info.composition.GetString(), "k");
    EXPECT_EQ(info.ignoreNext, 0);  // the echo came and was swallowed
}

// A result of two UTF-16 units (a character beyond the BMP) reaches the
// component as two characters, each unit on its own, in order.
TEST_F(Cy_InputHandlerTest, TwoUnitResultGivesTwoCharactersInOrder)
{
    FocusTextInput();
    ASSERT_TRUE(plat::headless::ImeCommit(m_hwnd, "\xF0\x9F\x98\x80"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].result, "\xED\xA0\xBD\xED\xB8\x80");
    const std::vector<std::string> units = {"\xED\xA0\xBD", "\xED\xB8\x80"};
    EXPECT_EQ(chars, units);
    EXPECT_EQ(Only({CYWM_CHARCHANGE, CYWM_CHAR}),
              (std::vector<LogEntry>{{"field", CYWM_CHARCHANGE}, {"field", CYWM_CHAR}, {"field", CYWM_CHAR}}));
}

// The composition part: the record carries the target clause and cursor
// as the IME gave them; attribute and cursor changes alone dispatch
// nothing.
TEST_F(Cy_InputHandlerTest, CompositionUpdatesAndAttributes)
{
    FocusTextInput();
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "abc", std::vector<BYTE>{ATTR_INPUT, ATTR_TARGET_CONVERTED,
                                                                            ATTR_TARGET_CONVERTED, ATTR_CONVERTED},
                                           7));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].previous, "");
    EXPECT_EQ(changes[0].next, "abc");
    EXPECT_EQ(changes[0].targetStart, 1);
    EXPECT_EQ(changes[0].targetEnd, 3);
    EXPECT_EQ(changes[0].cursor, 7);  // out of the text, passed on as given

    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "abd"));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].previous, "abc");
    EXPECT_EQ(changes[1].targetStart, 3);  // no target clause
    EXPECT_EQ(changes[1].targetEnd, 3);

    Forget();
    ASSERT_TRUE(plat::headless::ImeChangeAttributes(m_hwnd, {ATTR_TARGET_CONVERTED}, 1));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(CodesOf("field").empty());
}

// Reply 0 puts the IME back to the last composition the component
// accepted; a negative reply drops the composition.
TEST_F(Cy_InputHandlerTest, RejectedAndCancelledCompositions)
{
    FocusTextInput();
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "a"));
    reply = [](CY_WINMSG_CHARCHANGE_ARG* c) { c->reply = 0; };
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "ab"));
    EXPECT_EQ(Ime().composition, u"a");
    EXPECT_STREQ(Controller(m_field)->GetCharInfo().composition.GetString(), "a");
    EXPECT_EQ(changes.size(), 2u);  // the IME's echo was swallowed

    reply = [](CY_WINMSG_CHARCHANGE_ARG* c) { c->reply = -1; };
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "ax"));
    EXPECT_EQ(Ime().composition, u"");
    const CY_IME_CHARINFO& info = Controller(m_field)->GetCharInfo();
    EXPECT_EQ(info.composing, 0);
    EXPECT_TRUE(info.composition.IsEmpty());
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_TRUE(chars.empty());
}

// A component may rewrite a proposed composition: the IME takes the
// component's text.
TEST_F(Cy_InputHandlerTest, ComponentRewritesTheComposition)
{
    FocusTextInput();
    reply = [](CY_WINMSG_CHARCHANGE_ARG* c) { *c->newComposition = "AB"; };
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "ab"));
    EXPECT_EQ(Ime().composition, u"AB");
    EXPECT_STREQ(Controller(m_field)->GetCharInfo().composition.GetString(), "AB");
    EXPECT_EQ(changes.size(), 1u);
}

// One syllable committed while the next one starts: the committed text is
// delivered once, and the composition goes on.
TEST_F(Cy_InputHandlerTest, ResultWithContinuingComposition)
{
    FocusTextInput();
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "\xEA\xB0\x80"));  // 가
    Forget();
    ASSERT_TRUE(plat::headless::ImeCommit(m_hwnd, "\xEA\xB0\x80", "\xEB\x82\x98"));  // 가, then 나
    EXPECT_EQ(chars, std::vector<std::string>{"\xEA\xB0\x80"});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].previous, "\xEA\xB0\x80");
    EXPECT_EQ(changes[0].result, "\xEA\xB0\x80");
    EXPECT_EQ(changes[0].next, "\xEB\x82\x98");
    EXPECT_STREQ(Controller(m_field)->GetCharInfo().composition.GetString(), "\xEB\x82\x98");

    // Committing it by moving the focus away delivers the rest.
    Cy_Canvas* other = AddCanvas("other", m_window->GetAttachedCanvas(), Cy_Rect(10, 50, 110, 80), false);
    Forget();
    other->SetFocus(1);
    Pump();
    EXPECT_EQ(chars, std::vector<std::string>{"\xEB\x82\x98"});
    EXPECT_EQ(Controller(m_field)->GetCharInfo().composing, 0);
}

// After a backup and restore of the composition, the IME's echo of the
// restored text is swallowed.
TEST_F(Cy_InputHandlerTest, RestoredCompositionEchoIsSwallowed)
{
    FocusTextInput();
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "ka"));
    Cy_InputController* controller = Controller(m_field);
    controller->BackupImeCharInfo(m_field);
    ASSERT_TRUE(plat::headless::ImeCompose(m_hwnd, "kat"));
    Forget();
    controller->RestoreImeCharInfo(m_field);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Ime().composition, u"ka");
    EXPECT_STREQ(controller->GetCharInfo().composition.GetString(), "ka");
}

// Candidates open at the component's caret and, once closed, the
// composition window goes out of sight; a component without a caret
// leaves the windows where they are.
TEST_F(Cy_InputHandlerTest, CandidateWindowFollowsTheCaret)
{
    FocusTextInput();
    SendMessageW(m_hwnd, WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
    EXPECT_EQ(Ime().compositionForm.dwStyle, 0u);

    answerCaretPos = true;
    SendMessageW(m_hwnd, WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
    plat::ImeContextState state = Ime();
    EXPECT_EQ(state.compositionForm.dwStyle, DWORD(CFS_POINT));
    EXPECT_EQ(state.compositionForm.ptCurrentPos.x, 40);
    EXPECT_EQ(state.compositionForm.ptCurrentPos.y, 25);
    EXPECT_EQ(state.candidateForm.dwIndex, 0u);
    EXPECT_EQ(state.candidateForm.dwStyle, DWORD(CFS_CANDIDATEPOS));
    EXPECT_EQ(state.candidateForm.ptCurrentPos.x, 40);
    EXPECT_EQ(state.candidateForm.ptCurrentPos.y, 25);

    SendMessageW(m_hwnd, WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 0);
    state = Ime();
    EXPECT_EQ(state.compositionForm.dwStyle, DWORD(CFS_RECT));
    EXPECT_EQ(state.compositionForm.ptCurrentPos.x, 0);
    EXPECT_EQ(state.compositionForm.rcArea.left, 2000);
    EXPECT_EQ(state.compositionForm.rcArea.bottom, 2000);
}

// The Hanja key converts the character at the caret; committing that same
// character then ends the conversion with 2053 and nothing is typed.
TEST_F(Cy_InputHandlerTest, HanjaKey)
{
    plat::headless::SetKeyboardLayout(kKorean);
    FocusTextInput();
    Cy_InputHandler* handler = m_window->GetInputHandler();
    caretChar = "\xED\x95\x9C";  // 한
    SendMessageW(m_hwnd, WM_IME_KEYDOWN, VK_HANJA, 0);
    EXPECT_EQ(handler->GetHanjaFlag(), 0);  // the IME declined

    plat::headless::SetImeHanjaAnswer(1);
    SendMessageW(m_hwnd, WM_IME_KEYDOWN, VK_HANJA, 0);
    EXPECT_EQ(handler->GetHanjaFlag(), 1);
    EXPECT_STREQ(Controller(m_field)->GetCharInfo().composition.GetString(), "\xED\x95\x9C");

    Forget();
    ASSERT_TRUE(plat::headless::ImeCommit(m_hwnd, "\xED\x95\x9C"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].code, uint32_t(CYWM_CHARCHANGEEND));
    EXPECT_TRUE(chars.empty());
}

// Focus applies the canvas's IME policy. A canvas that takes no IME input
// detaches a Japanese IME from the window; a text input focused afterwards
// gives the window its own context with its IME mode.
// The filter's answer for each kind of message: keys and most IME notices
// go on to the components, a composition start and a context change stop
// here (the latter asking for the candidate window), and an engine code
// the filter does not know goes on whatever its number.
TEST_F(Cy_InputHandlerTest, FilterAnswersByMessage)
{
    struct Case {
        const char* name;
        UINT message;
        uint32_t code;
        LPARAM lParam;
        int answer;
        LPARAM lParamAfter;
    };
    const Case cases[] = {
        {"key down", WM_KEYDOWN, 0, 0, 1, 0},
        {"system key up", WM_SYSKEYUP, 0, 0, 1, 0},
        {"language change", WM_INPUTLANGCHANGE, 0, 0, 1, 0},
        {"composition end", WM_IME_ENDCOMPOSITION, 0, 0, 1, 0},
        {"dead character", WM_DEADCHAR, 0, 0, 1, 0},
        {"composition start", WM_IME_STARTCOMPOSITION, 0, 0, 0, 0},
        {"context change", WM_IME_SETCONTEXT, 0, 0, 0, LPARAM(ISC_SHOWUICANDIDATEWINDOW)},
        {"IME character without a target", WM_IME_CHAR, 0, 0, 0, 0},
        {"paint", WM_PAINT, 0, 0, 1, 0},
        {"engine code of its own", 0, 1700, 0, 1, 0},
        {"focus code in a bare record", 0, CYWM_SETFOCUS, 0, 1, 0},
    };
    Cy_ObjectPtrT<Cy_InputHandler> handler(new Cy_InputHandler);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.message = c.message;
        record.code = c.code;
        record.lParam = c.lParam;
        EXPECT_EQ(handler->IsInputMessage(m_hwnd, &record), c.answer);
        EXPECT_EQ(record.lParam, c.lParamAfter);
    }
    EXPECT_EQ(handler->IsInputMessage(m_hwnd, nullptr), 1);

    // The held-off IME's switch-off closes the window's IME, and goes on.
    FocusTextInput();
    ASSERT_EQ(Ime().open, TRUE);
    CY_WINDOW_MESSAGE_ARGUMENT off;
    off.code = 1554;
    EXPECT_EQ(handler->IsInputMessage(m_hwnd, &off), 1);
    EXPECT_EQ(Ime().open, FALSE);
}

TEST_F(Cy_InputHandlerTest, FocusDetachesAndReattachesTheIme)
{
    plat::headless::SetKeyboardLayout(kJapanese);
    Cy_Canvas* input = AddCanvas("input", m_window->GetAttachedCanvas(), Cy_Rect(10, 50, 110, 80), false);
    m_field->SetFocus(1);
    Pump();
    EXPECT_EQ(ImmGetContext(m_hwnd), nullptr);
    EXPECT_EQ(m_global->GetImeState().heldOff, 1);

    Cy_InputController* controller = Controller(input);
    controller->SetInputEnabled(1);
    controller->ChangeImeContext(CY_USEIME_LOCAL, 6);  // katakana
    input->SetFocus(1);
    Pump();
    EXPECT_EQ(m_global->GetImeState().heldOff, 0);
    EXPECT_EQ(ImmGetContext(m_hwnd), controller->GetImc());
    plat::ImeContextState state = Ime();
    EXPECT_EQ(state.open, TRUE);
    EXPECT_EQ(state.conversion, DWORD(IME_CMODE_NATIVE | IME_CMODE_KATAKANA));
    EXPECT_EQ(state.sentence, DWORD(IME_SMODE_AUTOMATIC));

    // A new policy on the focused input applies at once, keeping the
    // user's roman bit; on an unfocused input it is only kept.
    ASSERT_TRUE(plat::headless::ImeSetConversion(m_hwnd, IME_CMODE_NATIVE | IME_CMODE_ROMAN));
    controller->ChangeImeContext(CY_USEIME_LOCAL, 2);
    EXPECT_EQ(Ime().conversion, DWORD(IME_CMODE_ROMAN));
    Cy_InputController* field = Controller(m_field);
    field->SetInputEnabled(1);
    field->ChangeImeContext(CY_USEIME_LOCAL, 4);
    EXPECT_EQ(Ime().conversion, DWORD(IME_CMODE_ROMAN));
    EXPECT_EQ(field->GetConversionMode(), DWORD(IME_CMODE_HANGUL));
}

// Focus moving between canvases without IME input leaves the window without
// an IME all along; each canvas still takes its own context's state, as it
// does when the window had one to take away.
TEST_F(Cy_InputHandlerTest, FocusBetweenCanvasesWithoutImeKeepsTheImeAway)
{
    plat::headless::SetKeyboardLayout(kJapanese);
    Cy_Canvas* label = AddCanvas("label", m_window->GetAttachedCanvas(), Cy_Rect(10, 50, 110, 80), false);
    Cy_InputController* field = Controller(m_field);
    ASSERT_TRUE(ImmSetOpenStatus(field->GetImc(), TRUE));
    ASSERT_TRUE(ImmSetConversionStatus(field->GetImc(), IME_CMODE_NATIVE | IME_CMODE_KATAKANA, IME_SMODE_NONE));
    label->SetFocus(1);
    Pump();
    ASSERT_EQ(ImmGetContext(m_hwnd), nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_field->SetFocus(1);
        Pump();
        EXPECT_EQ(ImmGetContext(m_hwnd), nullptr);
        EXPECT_EQ(m_global->GetImeState().heldOff, 1);
        EXPECT_EQ(field->GetOpenStatus(), TRUE);
        EXPECT_EQ(field->GetConversionMode(), DWORD(IME_CMODE_NATIVE | IME_CMODE_KATAKANA));
        EXPECT_EQ(field->GetSentenceMode(), DWORD(IME_SMODE_NONE));
        label->SetFocus(1);
        Pump();
        EXPECT_EQ(ImmGetContext(m_hwnd), nullptr);
        EXPECT_EQ(m_global->GetImeState().heldOff, 1);
    }
    // A text input given focus then gets its own context back.
    Cy_InputController* text = Controller(label);
    text->SetInputEnabled(1);
    text->ChangeImeContext(CY_USEIME_LOCAL, 2);
    m_field->SetFocus(1);
    Pump();
    label->SetFocus(1);
    Pump();
    EXPECT_EQ(ImmGetContext(m_hwnd), text->GetImc());
    EXPECT_EQ(Ime().open, TRUE);
    EXPECT_EQ(m_global->GetImeState().heldOff, 0);
}

// A Korean IME is switched off, not detached, while a canvas without IME
// input has focus; switching it to Hangul then is undone through the
// posted 1554, and focus out turns it back on with the saved mode.
TEST_F(Cy_InputHandlerTest, KoreanImeHeldOff)
{
    plat::headless::SetKeyboardLayout(kKorean);
    ASSERT_TRUE(plat::headless::ImeSetOpen(m_hwnd, true));
    ASSERT_TRUE(plat::headless::ImeSetConversion(m_hwnd, IME_CMODE_HANGUL | IME_CMODE_FULLSHAPE));
    m_field->SetFocus(1);
    Pump();
    plat::ImeContextState state = Ime();
    EXPECT_EQ(state.open, FALSE);
    EXPECT_EQ(state.conversion, 0u);
    EXPECT_EQ(m_global->GetImeState().heldOff, 1);

    m_log.clear();
    ASSERT_TRUE(plat::headless::ImeSetConversion(m_hwnd, IME_CMODE_HANGUL | IME_CMODE_ROMAN));
    Pump();
    EXPECT_EQ(Only({1554}), (std::vector<LogEntry>{{"root", 1554}}));
    EXPECT_EQ(Ime().conversion, 0u);

    // Focus out (as a text input's focus loss does it) turns it back on.
    Controller(m_field)->SaveImeContext(nullptr);
    state = Ime();
    EXPECT_EQ(state.open, TRUE);
    EXPECT_EQ(state.conversion, DWORD(IME_CMODE_HANGUL | IME_CMODE_FULLSHAPE));
    EXPECT_EQ(m_global->GetImeState().heldOff, 0);
}

// Inputs in "global" mode share the IME state through the application:
// the state left in one is applied when the next one gets focus.
TEST_F(Cy_InputHandlerTest, GlobalModeSharesTheState)
{
    Cy_Canvas* other = AddCanvas("other", m_window->GetAttachedCanvas(), Cy_Rect(10, 50, 110, 80), false);
    Cy_Canvas* local = AddCanvas("local", m_window->GetAttachedCanvas(), Cy_Rect(10, 90, 110, 120), false);
    Controller(local)->SetInputEnabled(1);
    Controller(local)->ChangeImeContext(CY_USEIME_LOCAL, 0);
    Controller(other)->SetInputEnabled(1);
    FocusTextInput();
    ASSERT_TRUE(plat::headless::ImeSetConversion(m_hwnd, IME_CMODE_NATIVE | IME_CMODE_KATAKANA));
    local->SetFocus(1);
    Pump();
    EXPECT_EQ(Ime().open, FALSE);
    other->SetFocus(1);
    Pump();
    plat::ImeContextState state = Ime();
    EXPECT_EQ(state.open, TRUE);
    EXPECT_EQ(state.conversion, DWORD(IME_CMODE_NATIVE | IME_CMODE_KATAKANA));
}

// Every engine window of an application takes the shared context in turn;
// it lives while its holder does, whatever order the windows die in.
TEST_F(Cy_InputHandlerTest, SharedContextAcrossWindows)
{
    const Cy_ImeGlobalState& ime = m_global->GetImeState();
    HIMC shared = ime.sharedContext;
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(ImmGetContext(m_hwnd), shared);
    Cy_Window* second = MakeWindow("second", 400, 0, 100, 100);
    EXPECT_EQ(ImmGetContext(second->GetWindowHandle()), shared);
    EXPECT_NE(ImmGetContext(m_hwnd), shared);
    EXPECT_EQ(ime.sharedRefCount, 1);

    m_window->Destroy();
    Pump();
    EXPECT_EQ(ime.sharedContext, shared);
    EXPECT_EQ(ImmGetContext(second->GetWindowHandle()), shared);
    second->Destroy();
    Pump();
    EXPECT_EQ(ime.sharedRefCount, 0);
    EXPECT_EQ(ime.sharedContext, nullptr);
    EXPECT_FALSE(plat::GetImeContextState(shared, nullptr));
}

// A component's requests reach its canvas's controller: the modes and the
// input-enabled flag it keeps, and focus in applying them; a null canvas
// is told nothing.
TEST_F(Cy_InputHandlerTest, CanvasRequestsReachTheController)
{
    for (int (*request)(Cy_Canvas*) : {CyImeLoadContext, CyImeSaveContext, CyImeEndComposite, CyImeClearComposite,
                                       CyImeBackupCharInfo, CyImeRestoreCharInfo})
        EXPECT_EQ(request(nullptr), 0);
    EXPECT_EQ(CyImeChangeContext(nullptr, 1, 4), 0);
    EXPECT_EQ(CyImeSetInputEnabled(nullptr, 1), 0);

    Cy_InputController* controller = Controller(m_field);
    EXPECT_EQ(CyImeSetInputEnabled(m_field, 7), 1);
    EXPECT_EQ(controller->GetInputEnabled(), 1);
    EXPECT_EQ(CyImeChangeContext(m_field, 1, 4), 1);
    EXPECT_EQ(controller->GetUseImeMode(), 1u);
    EXPECT_EQ(controller->GetImeMode(), 4u);
    EXPECT_EQ(CyImeLoadContext(m_field), 1);
    plat::ImeContextState state = Ime();
    EXPECT_EQ(state.open, TRUE);
    EXPECT_EQ(state.conversion & ~DWORD(IME_CMODE_ROMAN), DWORD(IME_CMODE_HANGUL));
    EXPECT_EQ(controller->IsRestored(), 1);
    EXPECT_EQ(CyImeSaveContext(m_field), 1);
    EXPECT_EQ(controller->IsRestored(), 0);
}
