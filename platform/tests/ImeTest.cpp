// Input contexts and the scripted IME: which context a window uses, the
// messages a composition sends in Windows' order (a result coming back as
// WM_IME_CHAR and then WM_CHAR), what the composition strings read back
// (also attributes that do not fit the text), the echo of the program's
// own composition changes, notifications of changed modes, and the Korean
// layout's Hanja escape.
#include "platform/window/Imm.h"

#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using wintest::Log;
using wintest::Msg;

namespace {

const std::set<UINT> kImeMessages = {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION,
                                     WM_IME_NOTIFY, WM_IME_CHAR, WM_CHAR};

std::u16string CompString(HIMC himc, DWORD index)
{
    LONG bytes = ImmGetCompositionStringW(himc, index, nullptr, 0);
    std::u16string out(size_t(bytes > 0 ? bytes / 2 : 0), u'\0');
    if (bytes > 0)
        ImmGetCompositionStringW(himc, index, out.data(), DWORD(bytes));
    return out;
}

std::vector<BYTE> Attributes(HIMC himc)
{
    LONG bytes = ImmGetCompositionStringW(himc, GCS_COMPATTR, nullptr, 0);
    std::vector<BYTE> out(size_t(bytes > 0 ? bytes : 0));
    if (bytes > 0)
        ImmGetCompositionStringW(himc, GCS_COMPATTR, out.data(), DWORD(bytes));
    return out;
}

class ImeTest : public wintest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plat::headless::ResetServices();
        hwnd = wintest::Top(10, 10, 200, 100);
        ASSERT_TRUE(hwnd);
        himc = ImmGetContext(hwnd);
        ASSERT_TRUE(himc);
        ImmSetOpenStatus(himc, TRUE);
        Log().Take();
    }
    void TearDown() override
    {
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }

    HWND hwnd = nullptr;
    HIMC himc = nullptr;
};

}  // namespace

TEST_F(ImeTest, WindowsShareTheirThreadsContextUntilGivenAnother)
{
    HWND other = wintest::Top(300, 10, 50, 50);
    EXPECT_EQ(ImmGetContext(other), himc);

    HIMC own = ImmCreateContext();
    EXPECT_EQ(ImmAssociateContext(other, own), himc);
    EXPECT_EQ(ImmGetContext(other), own);
    EXPECT_EQ(ImmAssociateContext(other, nullptr), own);
    EXPECT_EQ(ImmGetContext(other), nullptr);
    EXPECT_FALSE(plat::headless::ImeCompose(other, "x"));  // no context, no IME
    EXPECT_TRUE(ImmAssociateContextEx(other, nullptr, IACE_DEFAULT));
    EXPECT_EQ(ImmGetContext(other), himc);

    // A destroyed context leaves its windows without one; the thread's
    // default cannot be destroyed; a handle is never valid twice.
    ImmAssociateContext(other, own);
    EXPECT_TRUE(ImmDestroyContext(own));
    EXPECT_EQ(ImmGetContext(other), nullptr);
    EXPECT_FALSE(ImmDestroyContext(own));
    EXPECT_FALSE(ImmGetOpenStatus(own));
    EXPECT_EQ(ImmGetCompositionStringW(own, GCS_COMPSTR, nullptr, 0), IMM_ERROR_GENERAL);
    EXPECT_FALSE(ImmDestroyContext(himc));

    // IACE_CHILDREN reaches every descendant.
    HWND child = wintest::Child(other, 0, 0, 10, 10);
    HWND grandchild = wintest::Child(child, 0, 0, 5, 5);
    HIMC shared = ImmCreateContext();
    EXPECT_TRUE(ImmAssociateContextEx(other, shared, IACE_CHILDREN));
    EXPECT_EQ(ImmGetContext(grandchild), shared);
    EXPECT_EQ(ImmGetContext(hwnd), himc);
}

// The one look a focus change takes answers what the separate calls
// answer: the layout, whether the window uses a context, and the state of
// the context asked about (which need not be the window's).
TEST_F(ImeTest, TheFocusLookAnswersAsTheSeparateCallsDo)
{
    HWND other = wintest::Top(300, 10, 50, 50);
    HIMC own = ImmCreateContext();
    ASSERT_TRUE(ImmSetOpenStatus(own, TRUE));
    ASSERT_TRUE(ImmSetConversionStatus(own, IME_CMODE_HANGUL | IME_CMODE_FULLSHAPE, IME_SMODE_NONE));
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04120412)));
    (void)ImmAssociateContext(other, nullptr);
    const HWND gone = wintest::Top(400, 10, 20, 20);
    ASSERT_TRUE(DestroyWindow(gone));

    const struct {
        const char* what;
        HWND hwnd;
        HIMC himc;
        bool answered;
    } rows[] = {{"a window with its thread's context", hwnd, own, true},
                {"a window given none", other, own, true},
                {"a window that is gone", gone, own, false},
                {"no window, a bad context", nullptr, reinterpret_cast<HIMC>(uintptr_t(0x7ff0)), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        plat::ImeFocusState state;
        EXPECT_EQ(plat::GetImeFocusState(row.hwnd, row.himc, &state), row.answered);
        EXPECT_EQ(state.layout, GetKeyboardLayout(0));
        EXPECT_EQ(state.windowHasContext, row.answered && ImmGetContext(row.hwnd) != nullptr);
        DWORD conversion = 0, sentence = 0;
        const bool found = ImmGetConversionStatus(row.himc, &conversion, &sentence) != FALSE;
        EXPECT_EQ(state.contextFound, found);
        EXPECT_EQ(state.open, found ? ImmGetOpenStatus(row.himc) : FALSE);
        EXPECT_EQ(state.conversion, conversion);
        EXPECT_EQ(state.sentence, sentence);
    }
    EXPECT_FALSE(plat::GetImeFocusState(hwnd, own, nullptr));
    ASSERT_TRUE(ImmDestroyContext(own));
}

TEST_F(ImeTest, CompositionMessagesComeInWindowsOrder)
{
    ASSERT_TRUE(plat::headless::ImeCompose(hwnd, "\xEA\xB0\x80"));  // U+AC00
    EXPECT_EQ(Log().Take(kImeMessages), (std::vector<Msg>{
                                            {hwnd, WM_IME_STARTCOMPOSITION, 0, 0},
                                            {hwnd, WM_IME_COMPOSITION, 0xAC00, 0x1B9},
                                        }));
    EXPECT_EQ(CompString(himc, GCS_COMPSTR), u"\uAC00");

    // A two-unit result: DefWindowProcW sends it back unit by unit as
    // WM_IME_CHAR, each of which posts a WM_CHAR.
    ASSERT_TRUE(plat::headless::ImeCommit(hwnd, "\xEA\xB0\x80\xEB\x82\x98"));  // U+AC00 U+B098
    EXPECT_EQ(Log().Take(kImeMessages), (std::vector<Msg>{
                                            {hwnd, WM_IME_COMPOSITION, 0xB098, GCS_RESULTREADSTR | GCS_RESULTSTR},
                                            {hwnd, WM_IME_CHAR, 0xAC00, 1},
                                            {hwnd, WM_IME_CHAR, 0xB098, 1},
                                            {hwnd, WM_IME_ENDCOMPOSITION, 0, 0},
                                        }));
    EXPECT_EQ(CompString(himc, GCS_RESULTSTR), u"\uAC00\uB098");
    EXPECT_EQ(CompString(himc, GCS_COMPSTR), u"");
    wintest::Pump();
    EXPECT_EQ(Log().Take({WM_CHAR}),
              (std::vector<Msg>{{hwnd, WM_CHAR, 0xAC00, 1}, {hwnd, WM_CHAR, 0xB098, 1}}));

    // One syllable done while the next starts: one message carries both,
    // and the composition goes on. The next start drops the old result.
    ASSERT_TRUE(plat::headless::ImeCommit(hwnd, "a", "b"));
    EXPECT_EQ(Log().Take({WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}),
              (std::vector<Msg>{{hwnd, WM_IME_STARTCOMPOSITION, 0, 0},
                                {hwnd, WM_IME_COMPOSITION, 'a', 0x1B9 | GCS_RESULTREADSTR | GCS_RESULTSTR}}));
    EXPECT_EQ(CompString(himc, GCS_COMPSTR), u"b");
    ASSERT_TRUE(plat::headless::ImeCompose(hwnd, ""));
    EXPECT_EQ(Log().Take(kImeMessages), (std::vector<Msg>{{hwnd, WM_IME_COMPOSITION, 0, 0x1B9},
                                                          {hwnd, WM_IME_ENDCOMPOSITION, 0, 0}}));
}

TEST_F(ImeTest, CompositionStringsReadBackAsTheImeGaveThem)
{
    // Attributes that do not fit the text and a cursor out of range are
    // handed on as they are; reads stay within the caller's buffer.
    ASSERT_TRUE(plat::headless::ImeCompose(hwnd, "abc", std::vector<BYTE>{ATTR_INPUT, ATTR_TARGET_CONVERTED}, 7));
    EXPECT_EQ(Attributes(himc), (std::vector<BYTE>{ATTR_INPUT, ATTR_TARGET_CONVERTED}));
    EXPECT_EQ(ImmGetCompositionStringW(himc, GCS_CURSORPOS, nullptr, 0), 7);
    EXPECT_EQ(ImmGetCompositionStringW(himc, GCS_COMPSTR, nullptr, 0), 6);
    char16_t small[2] = {u'-', u'-'};
    EXPECT_EQ(ImmGetCompositionStringW(himc, GCS_COMPSTR, small, 3), 3);
    EXPECT_EQ(small[0], u'a');
    EXPECT_EQ(ImmGetCompositionStringW(himc, GCS_COMPSTR, nullptr, 4), IMM_ERROR_GENERAL);
    EXPECT_EQ(ImmGetCompositionStringW(himc, 0x4000, nullptr, 0), IMM_ERROR_GENERAL);

    // Only attributes and cursor change: the message says just that.
    Log().Take();
    ASSERT_TRUE(plat::headless::ImeChangeAttributes(hwnd, {ATTR_TARGET_NOTCONVERTED}, 1));
    EXPECT_EQ(Log().Take(kImeMessages),
              (std::vector<Msg>{{hwnd, WM_IME_COMPOSITION, 0, GCS_COMPATTR | GCS_CURSORPOS}}));
    EXPECT_EQ(CompString(himc, GCS_COMPSTR), u"abc");

    // Invalid UTF-8 becomes '?'; the engine's 3-byte surrogates pass as
    // lone units.
    ASSERT_TRUE(plat::headless::ImeCompose(hwnd, "x\xFFy\xED\xA0\x80"));
    EXPECT_EQ(CompString(himc, GCS_COMPSTR), std::u16string(u"x?y") + char16_t(0xD800));
}

TEST_F(ImeTest, TheProgramsCompositionChangesAreEchoed)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<UINT> messages;
        std::u16string composition;
    };
    const std::u16string text = u"ab";
    const Case cases[] = {
        {"set while idle: start and change", [&] {
             ImmSetCompositionStringW(himc, SCS_SETSTR, const_cast<char16_t*>(text.data()), 4, nullptr, 0);
         },
         {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION}, u"ab"},
        {"set again: the change only", [&] {
             ImmSetCompositionStringW(himc, SCS_SETSTR, const_cast<char16_t*>(text.data()), 3, nullptr, 0);
         },
         {WM_IME_COMPOSITION}, u"a"},
        {"cancel: the composition just ends", [&] { ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_CANCEL, 0); },
         {WM_IME_ENDCOMPOSITION}, u""},
        {"cancel with nothing composed: nothing", [&] { ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_CANCEL, 0); },
         {}, u""},
        {"set empty: a change to nothing, bracketed", [&] {
             ImmSetCompositionStringW(himc, SCS_SETSTR, nullptr, 0, nullptr, 0);
         },
         {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}, u""},
        {"complete: committed as a result", [&] {
             plat::headless::ImeCompose(hwnd, "z");
             Log().Take();
             ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
         },
         {WM_IME_COMPOSITION, WM_IME_CHAR, WM_IME_ENDCOMPOSITION}, u""},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(Log().Numbers(kImeMessages), c.messages) << c.what;
        EXPECT_EQ(CompString(himc, GCS_COMPSTR), c.composition) << c.what;
    }
    EXPECT_EQ(CompString(himc, GCS_RESULTSTR), u"z");
}

TEST_F(ImeTest, ChangedModesAreNotifiedAndClosedImesTakeNoTyping)
{
    EXPECT_TRUE(ImmSetConversionStatus(himc, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, IME_SMODE_NONE));
    EXPECT_TRUE(ImmSetConversionStatus(himc, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, IME_SMODE_NONE));
    EXPECT_TRUE(ImmSetOpenStatus(himc, FALSE));
    EXPECT_EQ(Log().Take({WM_IME_NOTIFY}), (std::vector<Msg>{{hwnd, WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0},
                                                             {hwnd, WM_IME_NOTIFY, IMN_SETSENTENCEMODE, 0},
                                                             {hwnd, WM_IME_NOTIFY, IMN_SETOPENSTATUS, 0}}));
    DWORD conversion = 0, sentence = 99;
    EXPECT_TRUE(ImmGetConversionStatus(himc, &conversion, &sentence));
    EXPECT_EQ(conversion, DWORD(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE));
    EXPECT_EQ(sentence, DWORD(IME_SMODE_NONE));

    EXPECT_FALSE(plat::headless::ImeCompose(hwnd, "x"));
    EXPECT_FALSE(plat::headless::ImeCommit(hwnd, "x"));
    EXPECT_EQ(Log().Numbers(kImeMessages), std::vector<UINT>{});

    // The user switching modes is notified the same way.
    EXPECT_TRUE(plat::headless::ImeSetConversion(hwnd, 0));
    EXPECT_TRUE(plat::headless::ImeSetOpen(hwnd, true));
    EXPECT_EQ(Log().Take({WM_IME_NOTIFY}), (std::vector<Msg>{{hwnd, WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0},
                                                             {hwnd, WM_IME_NOTIFY, IMN_SETOPENSTATUS, 0}}));
    EXPECT_TRUE(ImmGetOpenStatus(himc));
}

TEST_F(ImeTest, HanjaEscapeAnswersForAnOpenKoreanIme)
{
    char16_t text[] = u"\uD55C";
    plat::headless::SetImeHanjaAnswer(1);
    EXPECT_EQ(ImmEscapeW(GetKeyboardLayout(0), himc, IME_ESC_HANJA_MODE, text), 0);  // US layout

    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04120412)));
    EXPECT_EQ(LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0))), 0x412);
    EXPECT_EQ(ImmEscapeW(GetKeyboardLayout(0), himc, IME_ESC_HANJA_MODE, text), 1);
    ImmSetOpenStatus(himc, FALSE);
    EXPECT_EQ(ImmEscapeW(GetKeyboardLayout(0), himc, IME_ESC_HANJA_MODE, text), 0);
}
