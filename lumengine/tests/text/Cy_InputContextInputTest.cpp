// The edit model's input: key, character, command and mouse streams with
// the events they fire and the text, caret and selection they leave; the
// IME's compositions through the window's input context; focus, the blink
// thread and the system caret.
#include "tests/text/InputContextFixture.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/Caret.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace lumrt {
namespace {

using testedit::EditBench;
using testedit::FixedModel;
using testedit::Text;

FixedModel* g_routed = nullptr;

// The window's procedure hands every message to the model, as the input
// node does for the focused model.
LRESULT RouteToModel(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    if (g_routed) {
        MSG m{hwnd, msg, w, l, 0, {}};
        if (msg >= WM_IME_STARTCOMPOSITION && msg <= WM_IME_COMPOSITION)
            return g_routed->PreTranslateMessage(m);
    }
    return DefWindowProcW(hwnd, msg, w, l);
}

class Cy_InputContextInput : public EditBench {
protected:
    void SetUp() override
    {
        EditBench::SetUp();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = RouteToModel;
        wc.lpszClassName = u"LumEditInputTest";
        RegisterClassExW(&wc);
        window.hwnd = CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                      nullptr, nullptr, nullptr);
        ASSERT_NE(window.hwnd, nullptr);
    }
    void TearDown() override
    {
        g_routed = nullptr;
        Cy_Caret::Shutdown();
        if (window.hwnd)
            DestroyWindow(window.hwnd);
        window.hwnd = nullptr;
        EditBench::TearDown();
    }
    static void Hold(UINT key, bool down) { down ? plat::headless::KeyDown(key) : plat::headless::KeyUp(key); }
    static LPARAM At(int x, int y) { return LPARAM((y & 0xFFFF) << 16 | (x & 0xFFFF)); }
};

// One step of a stream: a key (down, with modifiers held), a character, a
// command id, or a mouse message at a point.
struct Step {
    enum Kind { Key, Char, Command, LDown, LUp, LDouble, Move, RUp } kind;
    WPARAM code = 0;
    bool ctrl = false;
    bool shift = false;
    int x = 0;
    int y = 0;
};

TEST_F(Cy_InputContextInput, KeyStreamsAndTheirEvents)
{
    struct Row {
        const char* what;
        const char16_t* value;
        int multiline, password, readOnly;
        int32_t caret;
        std::vector<std::pair<std::u16string, intptr_t>> answers;
        std::vector<Step> steps;
        const char16_t* valueAfter;
        int32_t selStart, selEnd;
        std::vector<std::u16string> events;
    } rows[] = {
        {"enter in one line", u"ab", 0, 0, 0, 2, {}, {{Step::Char, '\r'}}, u"ab", 2, 2, {u"onkeypress"}},
        {"enter in lines", u"ab", 1, 0, 0, 1, {}, {{Step::Char, '\r'}}, u"a\nb", 2, 2, {u"onkeypress", u"oninput"}},
        {"typing", u"ab", 0, 0, 0, 1, {}, {{Step::Char, 'x'}}, u"axb", 2, 2, {u"onkeypress", u"oninput"}},
        {"keypress false", u"ab", 0, 0, 0, 1, {{u"onkeypress", 0}}, {{Step::Char, 'x'}}, u"ab", 1, 1, {u"onkeypress"}},
        {"backspace", u"ab", 0, 0, 0, 2, {}, {{Step::Key, VK_BACK}}, u"a", 1, 1, {u"onkeydown"}},
        {"delete", u"ab", 0, 0, 0, 0, {}, {{Step::Key, VK_DELETE}}, u"b", 0, 0, {u"onkeydown"}},
        {"shift right selects", u"abc", 0, 0, 0, 0, {}, {{Step::Key, VK_RIGHT, false, true}, {Step::Key, VK_RIGHT, false, true}},
         u"abc", 0, 2, {u"onkeydown", u"onselect", u"onkeydown", u"onselect"}},
        {"ctrl+a", u"abc", 0, 0, 0, 1, {}, {{Step::Key, 'A', true}}, u"abc", 0, 3, {u"onkeydown"}},
        {"ctrl+c password", u"abc", 0, 1, 0, 0, {}, {{Step::Key, 'A', true}, {Step::Key, 'C', true}}, u"abc", 0, 3,
         {u"onkeydown", u"onkeydown"}},
        {"ctrl+v password", u"ab", 0, 1, 0, 2, {}, {{Step::Key, 'V', true}}, u"abclip", 6, 6,
         {u"onkeydown", u"onpaste", u"oninput"}},
        {"ctrl+x", u"abc", 0, 0, 0, 0, {}, {{Step::Key, 'A', true}, {Step::Key, 'X', true}}, u"", 0, 0,
         {u"onkeydown", u"onkeydown", u"oncut", u"oninput"}},
        {"read-only arrows", u"abc", 0, 0, 1, 0, {}, {{Step::Key, VK_RIGHT}, {Step::Key, VK_RIGHT, false, true}},
         u"abc", 1, 2, {u"onkeydown", u"onkeydown", u"onselect"}},
        {"read-only ctrl+x copies", u"abc", 0, 0, 1, 0, {}, {{Step::Key, 'A', true}, {Step::Key, 'X', true}}, u"abc",
         0, 3, {u"onkeydown", u"onkeydown", u"oncut"}},
        {"read-only typing", u"abc", 0, 0, 1, 0, {}, {{Step::Char, 'x'}}, u"abc", 0, 0, {u"onkeypress"}},
        {"keydown false stops", u"ab", 0, 0, 0, 2, {{u"onkeydown", 0}}, {{Step::Key, VK_BACK}}, u"ab", 2, 2,
         {u"onkeydown"}},
        {"keydown true acts", u"ab", 0, 0, 0, 2, {{u"onkeydown", 1}}, {{Step::Key, VK_BACK}}, u"a", 1, 1,
         {u"onkeydown"}},
        {"home end", u"ab\ncd", 1, 0, 0, 4, {}, {{Step::Key, VK_HOME}, {Step::Key, VK_END, false, true}}, u"ab\ncd",
         3, 5, {u"onkeydown", u"onkeydown", u"onselect"}},
        {"ctrl+end", u"ab\ncd", 1, 0, 0, 0, {}, {{Step::Key, VK_END, true}}, u"ab\ncd", 5, 5, {u"onkeydown"}},
        {"up keeps x", u"abc\nabc", 1, 0, 0, 6, {}, {{Step::Key, VK_UP}}, u"abc\nabc", 2, 2, {u"onkeydown"}},
        {"down at the last line", u"abc\nabc", 1, 0, 0, 6, {}, {{Step::Key, VK_DOWN}}, u"abc\nabc", 6, 6,
         {u"onkeydown"}},
        {"command copy", u"abc", 0, 0, 0, 0, {}, {{Step::Key, 'A', true}, {Step::Command, 40005}}, u"abc", 0, 3,
         {u"onkeydown", u"oncopy"}},
        {"command cut", u"abc", 0, 0, 0, 0, {}, {{Step::Command, 40008}, {Step::Command, 40004}}, u"", 0, 0,
         {u"oncut", u"oninput"}},
        {"command paste", u"", 0, 0, 0, 0, {}, {{Step::Command, 40006}}, u"clip", 4, 4, {u"onpaste", u"oninput"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(Cy_SystemUtil::SetClipboard(1, Cy_XString(u"clip")), 0);
        FixedModel m;
        Prepare(m, 200, 100, row.multiline);
        m.SetPassword(row.password);
        m.SetValue(Cy_XString(row.value), 0);
        m.SetReadOnly(row.readOnly);
        m.SetSelect(row.caret, row.caret);
        m.answers = row.answers;
        m.events.clear();
        for (const Step& s : row.steps) {
            Hold(VK_CONTROL, s.ctrl);
            Hold(VK_SHIFT, s.shift);
            MSG msg{window.hwnd, 0, s.code, 0, 0, {}};
            msg.message = s.kind == Step::Key ? WM_KEYDOWN : s.kind == Step::Char ? WM_CHAR : WM_COMMAND;
            m.PreTranslateMessage(msg);
            Hold(VK_CONTROL, false);
            Hold(VK_SHIFT, false);
        }
        EXPECT_EQ(Text(m.GetValue()), row.valueAfter);
        int32_t s = -1, e = -1;
        m.GetSelect(s, e);
        EXPECT_EQ(s, row.selStart);
        EXPECT_EQ(e, row.selEnd);
        EXPECT_EQ(m.Names(), row.events);
        Cy_XString clip;
        Cy_SystemUtil::GetClipboard(1, clip);
        // Only the copying rows change the clipboard, and never in a
        // password model.
        const bool copied = std::string(row.what).find("ctrl+x") != std::string::npos ||
                            std::string(row.what) == "command copy" || std::string(row.what) == "command cut";
        EXPECT_EQ(Text(clip), copied ? row.value : u"clip");
    }
}

TEST_F(Cy_InputContextInput, OverwriteAndInsertKey)
{
    FixedModel m;
    Prepare(m);
    m.SetValue(Cy_XString(u"abc"), 0);
    m.SetSelect(0, 0);
    MSG insert{window.hwnd, WM_KEYDOWN, VK_INSERT, 0, 0, {}};
    m.PreTranslateMessage(insert);
    EXPECT_EQ(m.GetInsertMode(), 0);
    MSG x{window.hwnd, WM_CHAR, 'x', 0, 0, {}};
    m.PreTranslateMessage(x);
    EXPECT_EQ(Text(m.GetValue()), u"xbc");
    EXPECT_EQ(m.GetCaretPos(), 1);
    m.SetReadOnly(1);
    m.PreTranslateMessage(insert);
    EXPECT_EQ(m.GetInsertMode(), 0);  // read-only: Insert does not toggle
}

TEST_F(Cy_InputContextInput, ControlCharactersAreNeverText)
{
    // Ctrl+C, Ctrl+V and Ctrl+A come back as 3, 22 and 1 once translated,
    // often after Ctrl is up again; none of them, nor any other control
    // character but Enter, reaches the value.
    FixedModel m;
    Prepare(m);
    m.SetValue(Cy_XString(u"ab"), 0);
    m.SetSelect(2, 2);
    for (WPARAM code : {WPARAM(1), WPARAM(3), WPARAM(22), WPARAM(0x1F), WPARAM(0)}) {
        MSG c{window.hwnd, WM_CHAR, code, 0, 0, {}};
        m.PreTranslateMessage(c);
    }
    EXPECT_EQ(Text(m.GetValue()), u"ab");
    MSG space{window.hwnd, WM_CHAR, ' ', 0, 0, {}};
    m.PreTranslateMessage(space);
    EXPECT_EQ(Text(m.GetValue()), u"ab ");
}

TEST_F(Cy_InputContextInput, MouseSelectsAndTheMenuNeedsAHandler)
{
    FixedModel m;
    Prepare(m, 200, 100, 1);
    m.SetValue(Cy_XString(u"one two,three"), 0);
    const int y = m.GetLineRects()[0].top + 2;
    m.events.clear();
    // Press at 'n', drag with the button down, release after 'w'.
    MSG down{window.hwnd, WM_LBUTTONDOWN, 0, At(12, y), 0, {}};
    m.PreTranslateMessage(down);
    EXPECT_EQ(m.GetCaretPos(), 1);
    plat::headless::MouseDown(0, 0);
    MSG move{window.hwnd, WM_MOUSEMOVE, 0, At(55, y), 0, {}};
    m.PreTranslateMessage(move);
    plat::headless::MouseUp(0, 0);
    MSG up{window.hwnd, WM_LBUTTONUP, 0, At(55, y), 0, {}};
    m.PreTranslateMessage(up);
    int32_t s, e;
    m.GetSelect(s, e);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(e, 5);
    // A double click selects the word, stopping at the comma.
    MSG dbl{window.hwnd, WM_LBUTTONDBLCLK, 0, At(95, y), 0, {}};
    m.PreTranslateMessage(dbl);
    MSG up2{window.hwnd, WM_LBUTTONUP, 0, At(95, y), 0, {}};
    m.PreTranslateMessage(up2);
    m.GetSelect(s, e);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(e, 13);
    // The mouse events carry the button name, the modifiers and both points.
    ASSERT_FALSE(m.events.empty());
    EXPECT_EQ(m.events[0].name, u"onlbuttondown");
    EXPECT_EQ(m.events[0].text, u"none");
    EXPECT_EQ(m.events[0].args.size(), 8u);
    EXPECT_EQ(m.events[0].args[4], 12);

    MSG rup{window.hwnd, WM_RBUTTONUP, 0, At(5, y), 0, {}};
    m.events.clear();
    m.PreTranslateMessage(rup);
    EXPECT_EQ(m.Names(), (std::vector<std::u16string>{u"onrbuttonup", u"oncontextmenu"}));
    EXPECT_EQ(m.GetEditMenuRequests(), 0);
    m.answers = {{u"oncontextmenu", 0}};
    m.PreTranslateMessage(rup);
    EXPECT_EQ(m.GetEditMenuRequests(), 0);
    m.answers = {{u"oncontextmenu", 1}};
    m.PreTranslateMessage(rup);
    EXPECT_EQ(m.GetEditMenuRequests(), 1);
    EXPECT_EQ(m.GetEditMenuDisabled(), 0u);
    m.SetPassword(1);
    m.PreTranslateMessage(rup);
    EXPECT_EQ(m.GetEditMenuDisabled(), 3u);
    m.SetPassword(0);

    // With a platform global the window's edit menu shows at the pointer,
    // and "Copy" picked there reaches the clipboard through the command.
    const int32_t hadGlobal = CyWindowInputSettings().platformGlobal;
    CyWindowInputSettings().platformGlobal = 1;
    const size_t before = plat::headless::PopupMenusShown().size();
    ASSERT_EQ(Cy_SystemUtil::SetClipboard(1, Cy_XString(u"clip")), 0);
    m.SetSelect(0, 5);
    plat::headless::MouseMove(40, 30);
    plat::headless::PickPopupMenuItem(40005);
    m.PreTranslateMessage(rup);
    CyWindowInputSettings().platformGlobal = hadGlobal;
    const auto shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back().owner, window.hwnd);
    EXPECT_EQ(shown.back().x, 40);
    EXPECT_EQ(shown.back().y, 30);
    EXPECT_EQ(shown.back().picked, 40005u);
    MSG command{};
    ASSERT_TRUE(PeekMessageW(&command, window.hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    m.events.clear();
    m.PreTranslateMessage(command);
    EXPECT_EQ(m.Names(), std::vector<std::u16string>{u"oncopy"});
    Cy_XString clip;
    Cy_SystemUtil::GetClipboard(1, clip);
    EXPECT_EQ(Text(clip), Text(m.GetValue()).substr(0, 5));
    plat::headless::ResetServices();  // the record of the menu shown
    // Disabled: only the move is handled.
    m.SetEnable(0);
    m.events.clear();
    m.PreTranslateMessage(down);
    m.PreTranslateMessage(move);
    EXPECT_EQ(m.Names(), std::vector<std::u16string>{u"onmousemove"});
}

TEST_F(Cy_InputContextInput, CompositionThroughTheInputContext)
{
    FixedModel m;
    g_routed = &m;
    Prepare(m, 200, 100);
    m.SetValue(Cy_XString(u"ab"), 0);
    m.SetSelect(1, 1);
    m.SetFocus();
    m.events.clear();
    ASSERT_TRUE(plat::headless::ImeSetOpen(window.hwnd, true));
    ASSERT_TRUE(plat::headless::ImeCompose(window.hwnd, "\xe3\x85\x8e"));  // ㅎ
    EXPECT_EQ(Text(m.GetValue()), u"a\u314Eb");
    EXPECT_EQ(m.GetComposition().composing, 1);
    EXPECT_EQ(m.GetComposition().start, 1);
    EXPECT_EQ(m.GetComposition().end, 2);
    ASSERT_TRUE(plat::headless::ImeCompose(window.hwnd, "\xed\x95\x9c"));  // 한 replaces it
    EXPECT_EQ(Text(m.GetValue()), u"a\uD55Cb");
    EXPECT_EQ(m.GetCaretRect().bottom - m.GetCaretRect().top, 1);  // the bar under the composition
    ASSERT_TRUE(plat::headless::ImeCommit(window.hwnd, "\xed\x95\x9c"));
    EXPECT_EQ(Text(m.GetValue()), u"a\uD55Cb");
    EXPECT_EQ(m.GetComposition().composing, 0);
    EXPECT_EQ(m.GetCaretPos(), 2);
    std::vector<std::u16string> names = m.Names();
    EXPECT_EQ(names, (std::vector<std::u16string>{u"oncompositionstart", u"oncompositionupdate", u"oninput",
                                                  u"oncompositionupdate", u"oninput", u"oncompositionend",
                                                  u"oninput", u"oncompositionend"}));
    // A composition running at blur is kept as it stands, once.
    ASSERT_TRUE(plat::headless::ImeCompose(window.hwnd, "x"));
    m.events.clear();
    m.KillFocus();
    EXPECT_EQ(Text(m.GetValue()), u"a\uD55Cxb");
    ASSERT_GE(m.events.size(), 2u);
    EXPECT_EQ(m.events[0].name, u"oncompositionend");
    EXPECT_EQ(m.events[0].text, u"x");
    EXPECT_EQ(m.events[1].name, u"oninput");
}

TEST_F(Cy_InputContextInput, ImeSettingsOnFocusAndBlur)
{
    Cy_PlatformGlobal app;
    auto state = [&](HIMC* himc = nullptr) {
        plat::ImeContextState s;
        HIMC c = ImmGetContext(window.hwnd);
        if (himc)
            *himc = c;
        if (c) {
            plat::GetImeContextState(c, &s);
            ImmReleaseContext(window.hwnd, c);
        }
        return s;
    };
    // "direct": closed, native conversion.
    {
        FixedModel m;
        Prepare(m);
        m.GetImeController().SetApplication(&app);
        m.SetIme(Cy_XString(u"local"), Cy_XString(u"direct"));
        m.SetFocus();
        EXPECT_FALSE(state().open);
        EXPECT_EQ(state().conversion & 0xF, DWORD(IME_CMODE_NATIVE));
        m.KillFocus();
    }
    // "local" forgets the user's change at blur, "local,keep" keeps it.
    for (const char16_t* use : {u"local", u"local,keep"}) {
        FixedModel m;
        Prepare(m);
        m.GetImeController().SetApplication(&app);
        m.SetIme(Cy_XString(use), Cy_XString(u"hangul"));
        m.SetFocus();
        EXPECT_TRUE(state().open);
        plat::headless::ImeSetConversion(window.hwnd, 0);
        m.KillFocus();
        m.SetFocus();
        EXPECT_EQ(state().conversion & 1, std::u16string(use) == u"local" ? 1u : 0u) << Cy_XString(use).ToUtf8String();
        m.KillFocus();
        Cy_XString text;
        EXPECT_EQ(m.GetImeUse(text), std::u16string(use) == u"local" ? 1 : 2);
        EXPECT_EQ(Text(text), use);
    }
    // "global" models share the user's state through the application.
    {
        FixedModel a, b;
        Prepare(a);
        Prepare(b);
        a.GetImeController().SetApplication(&app);
        b.GetImeController().SetApplication(&app);
        a.SetIme(Cy_XString(u"global"), Cy_XString(u"none"));
        b.SetIme(Cy_XString(u"global"), Cy_XString(u"none"));
        a.SetFocus();
        plat::headless::ImeSetOpen(window.hwnd, true);
        plat::headless::ImeSetConversion(window.hwnd, IME_CMODE_NATIVE);
        a.KillFocus();
        plat::headless::ImeSetOpen(window.hwnd, false);
        b.SetFocus();
        EXPECT_TRUE(state().open);
        EXPECT_EQ(app.m_imeState[Cy_ImeContext::kSharedConversion], int32_t(IME_CMODE_NATIVE));
        b.KillFocus();
    }
    // Read-only on a Korean layout: closed on focus, reopened at blur; on
    // another layout the window loses its context on focus.
    for (uintptr_t layout : {uintptr_t(0x04120412), uintptr_t(0x04090409)}) {
        plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(layout));
        FixedModel m;
        Prepare(m);
        m.GetImeController().SetApplication(&app);
        m.SetReadOnly(1);
        plat::headless::ImeSetOpen(window.hwnd, true);
        m.SetFocus();
        HIMC himc = nullptr;
        const plat::ImeContextState focused = state(&himc);
        if (layout == 0x04120412) {
            ASSERT_NE(himc, nullptr);
            EXPECT_FALSE(focused.open);
            EXPECT_EQ(app.m_imeState[Cy_ImeContext::kSharedNotify], 1);
            m.KillFocus();
            EXPECT_TRUE(state().open);
        } else {
            EXPECT_EQ(himc, nullptr);
            m.KillFocus();
        }
        ImmAssociateContextEx(window.hwnd, nullptr, IACE_DEFAULT);
    }
}

TEST_F(Cy_InputContextInput, OneBlinkThreadAndOnlyTheFocusedModelBlinks)
{
    Cy_PreRenderManager::GetManager()->Init();
    ASSERT_EQ(Cy_PreRenderManager::GetManager()->Start(), 0);
    FixedModel a, b;
    Prepare(a);
    Prepare(b);
    a.GetCaret().SetBlinkRate(5);
    b.GetCaret().SetBlinkRate(5);
    a.SetFocus();
    auto waitToggles = [&](int atLeast) { return node.WaitForToggles(atLeast); };
    EXPECT_TRUE(waitToggles(3));
    EXPECT_EQ(Cy_Caret::IsEqualInputContext(&a), 1);
    a.KillFocus();
    b.SetFocus();
    EXPECT_EQ(Cy_Caret::IsEqualInputContext(&a), 0);
    EXPECT_EQ(Cy_Caret::IsEqualInputContext(&b), 1);
    EXPECT_EQ(a.GetCaret().IsVisible(), 0);
    const int before = node.Toggles();
    EXPECT_TRUE(waitToggles(before + 3));
    // The system caret follows the focused model.
    plat::CaretState caret;
    ASSERT_TRUE(plat::GetThreadCaret(GetCurrentThreadId(), &caret));
    EXPECT_EQ(caret.window, window.hwnd);
    // An interval of 0 leaves the caret as the last toggle left it. The
    // blink thread usually ends the wait it is in with one more toggle, but
    // not when the change lands between its toggle and its reading of the
    // interval, and a toggle may be on its way to the scene: let those land
    // (the old interval is far shorter than a settling step) before
    // watching for more.
    b.GetCaret().SetBlinkRate(0);
    int settled = node.Toggles();
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (node.Toggles() == settled)
            break;
        settled = node.Toggles();
    }
    const int visible = b.GetCaret().IsVisible();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(node.Toggles(), settled);
    EXPECT_EQ(b.GetCaret().IsVisible(), visible);
    b.KillFocus();
    EXPECT_FALSE(plat::GetThreadCaret(GetCurrentThreadId(), nullptr));
}

// The focused model places the system caret in window coordinates by its
// node's chain of parents on the script thread, while the pre-render
// thread links and unlinks nodes under the scene's lock. The thread
// sanitizer's run of this test is the check that the walk takes the lock.
TEST_F(Cy_InputContextInput, TheSystemCaretIsPlacedWhileAnotherThreadLinksTheNode)
{
    FixedModel m;
    Prepare(m);
    m.SetValue(Cy_XString(u"abcdef"), 0);
    m.SetFocus();
    Cy_SGContainerNode parent;
    std::atomic<bool> stop{false};
    std::atomic<int> passes{0};
    std::thread linker([&] {
        while (!stop.load()) {
            plat::CriticalSectionLock hold(window.scene.GetLock());
            node.SetParent(passes.fetch_add(1) % 2 ? &parent : nullptr);
        }
    });
    while (passes.load() == 0)
        std::this_thread::yield();
    for (int i = 0; i < 50; ++i)
        m.SetCaretPos(i % 6);
    const int seen = passes.load();
    while (passes.load() < seen + 2)
        std::this_thread::yield();
    stop.store(true);
    linker.join();
    node.SetParent(nullptr);
    plat::CaretState caret;
    ASSERT_TRUE(plat::GetThreadCaret(GetCurrentThreadId(), &caret));
    EXPECT_EQ(caret.window, window.hwnd);
    m.KillFocus();
}

}  // namespace
}  // namespace lumrt
