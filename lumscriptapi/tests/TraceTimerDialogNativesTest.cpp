// The trace, timer, dialog and script family through script, headless:
// message boxes with their captions, icons and answers, flashing, timers
// on the virtual clock, printing only controls, the global object's
// properties, extension modules and the error message table without an
// application, and the trace's doubled percent signs.
#include "LumetraFixture.h"

#include "lumengine/comm/Cy_Error.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinFlash.h"

namespace lumrt {
namespace {

class TraceTimerDialogNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
        hwnd = Cy_WindowHandleManager::Find(std::stoi(window))->hwnd;
    }
    void TearDown() override
    {
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }

    std::string window;
    HWND hwnd = nullptr;
};

TEST_F(TraceTimerDialogNativesTest, MessageBoxesTakeCaptionIconAndAnswer)
{
    const struct {
        const char* call;
        int answer;
        const char* result;
        const char16_t* caption;
        UINT type;
        bool owned;
    } rows[] = {
        {"__alert($, 'hi', 'Title', 'Warning')", IDOK, "undefined", u"Title", MB_OK, true},
        {"__alert($, 'hi', 'Title', 'warning')", IDOK, "undefined", u"Title", MB_OK | MB_ICONWARNING, true},
        {"__alert($, 'hi', undefined, 'error')", IDOK, "undefined", u"lumetra platform", MB_ICONERROR, true},
        {"__alert($, 'hi', 'T')", IDOK, "undefined", u"T", MB_OK, true},
        {"__confirm($, 'go?', 'Q', 'question')", IDOK, "true", u"Q", MB_OKCANCEL | MB_ICONQUESTION, true},
        {"__confirm($, 'go?', 'Q', 'question')", IDCANCEL, "false", u"Q", MB_OKCANCEL | MB_ICONQUESTION, true},
        {"__confirm(987654, 'go?')", IDOK, "true", u"lumetra platform", MB_OKCANCEL, false},
    };
    for (const auto& row : rows) {
        plat::headless::ResetServices();
        plat::headless::AnswerMessageBox(row.answer);
        std::string call = std::string("String(lumetra.") + row.call + ")";
        if (const size_t at = call.find('$'); at != std::string::npos)
            call.replace(at, 1, window);
        EXPECT_EQ(row.result, Js(call)) << row.call;
        const auto shown = plat::headless::MessageBoxesShown();
        ASSERT_EQ(1u, shown.size()) << row.call;
        EXPECT_EQ(row.caption, shown[0].caption) << row.call;
        EXPECT_EQ(row.type, shown[0].type & (MB_TYPEMASK | MB_ICONMASK)) << row.call;
        EXPECT_EQ(row.owned, shown[0].owner != nullptr) << row.call;
    }
}

TEST_F(TraceTimerDialogNativesTest, FlashingModes)
{
    FLASHWINFO info{};
    EXPECT_EQ("undefined", Js("lumetra.__flashWindow(" + window + ", 'COUNT', 0)"));
    ASSERT_TRUE(plat::headless::GetFlashState(hwnd, &info));
    EXPECT_EQ(DWORD(FLASHW_ALL), info.dwFlags);
    EXPECT_EQ(1u, info.uCount);
    EXPECT_EQ(1000u, info.dwTimeout);
    EXPECT_EQ("undefined", Js("lumetra.__flashWindow(" + window + ", 'Timer', 0, 0)"));
    ASSERT_TRUE(plat::headless::GetFlashState(hwnd, &info));
    EXPECT_EQ(DWORD(FLASHW_ALL | FLASHW_TIMER), info.dwFlags);
    EXPECT_EQ("false", Js("lumetra.__flashWindow(" + window + ", 'blink', 3, 100)"));
    ASSERT_TRUE(plat::headless::GetFlashState(hwnd, &info));
    EXPECT_EQ(DWORD(FLASHW_ALL | FLASHW_TIMER), info.dwFlags);
    EXPECT_EQ("undefined", Js("lumetra.__flashWindow(987654, 'stop')"));
}

TEST_F(TraceTimerDialogNativesTest, TimersFireOnTheVirtualClock)
{
    Js("var ticks = 0; function tick() { ++ticks; }");
    const std::string id = Js("lumetra.__setSystemTimer(" + window + ", tick, 50)");
    ASSERT_NE("0", id);
    ASSERT_NE("undefined", id);
    for (int i = 0; i < 3; ++i) {
        plat::headless::AdvanceClock(50);
        Pump();
    }
    EXPECT_EQ("3", Js("ticks"));
    EXPECT_EQ("true", Js("lumetra.__clearSystemTimer(" + window + ", " + id + ")"));
    EXPECT_EQ("false", Js("lumetra.__clearSystemTimer(" + window + ", " + id + ")"));
    plat::headless::AdvanceClock(200);
    Pump();
    EXPECT_EQ("3", Js("ticks"));
    // No function: no timer; no window: undefined.
    EXPECT_EQ("0", Js("lumetra.__setSystemTimer(" + window + ", 'tick()', 10)"));
    EXPECT_EQ("undefined", Js("String(lumetra.__setSystemTimer(987654, tick, 10))"));
    EXPECT_EQ("false", Js("lumetra.__clearSystemTimer(987654, 1)"));
}

TEST_F(TraceTimerDialogNativesTest, PrintingTakesOnlyControls)
{
    const std::string text = Js("lumetra.__createTextElementHandle({}, " + window + ", 0, 0, 20, 20)");
    EXPECT_EQ("false", Js("lumetra.__print(" + text + ", 0)"));
    EXPECT_EQ("false", Js("lumetra.__print(987654)"));
    Js("lumetra.__destroyElementHandle(0, " + text + ")");
}

TEST_F(TraceTimerDialogNativesTest, ScriptGlobalsModulesAndMessages)
{
    Js("lumetra.__appendGlobalScript('answer', 42)");
    EXPECT_EQ("42", Js("answer"));
    Js("lumetra.__removeGlobalScript('answer')");
    EXPECT_EQ("undefined", Js("typeof answer"));
    // Without an application nothing runs or loads; a missing object is
    // the script's TypeError.
    EXPECT_EQ("undefined", Js("String(lumetra.__executeScript('1 + 1', 'x.js'))"));
    EXPECT_EQ("false", Js("lumetra.__addExtensionModule({}, '/tmp/evil.so')"));
    EXPECT_EQ("TypeError", Js("try { lumetra.__addExtensionModule(undefined, 'm'); 'none' } catch (e) { e.name }"));
    EXPECT_EQ("undefined", Js("lumetra.__clearExtensionModule()"));
    EXPECT_EQ("undefined", Js("lumetra.__trace('a % b')"));
    Js("lumetra.__setBrowserErrorMsg('lumetra_test_code', 'Broken: %1')");
    EXPECT_EQ(Cy_XString(u"Broken: %1"), Cy_Error::GetMsg(Cy_XString(u"lumetra_test_code"), 0));
    EXPECT_EQ(Cy_XString(u"50%% of 100%%"), CyTraceText(Cy_XString(u"50% of 100%")));
    EXPECT_EQ(Cy_XString(u"plain"), CyTraceText(Cy_XString(u"plain")));
}

}  // namespace
}  // namespace lumrt
