// The window's script functions over the real isolate: event-table and
// timer functions called in their context with the window's values, their
// answers, and their handles given back on and off the script thread.
#include "lumengine/window/Cy_ScriptFunctionV8.h"

#include "lumengine/window/Cy_CallbackTimer.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <thread>

namespace lumrt {
namespace {

// Each test starts with the V8 hooks installed and no released handles waiting, so the counts the
// tests read from DrainReleased come from their own handles.
class Cy_ScriptFunctionV8Test : public ScriptTest {
protected:
    void SetUp() override
    {
        // The base fixture goes up first and, in TearDown, down last, so the hooks are installed
        // and cleared inside its lifetime.
        ScriptTest::SetUp();
        plat::headless::Reset();
        CyInstallV8ScriptHooks();
        // Handles left over from earlier work are drained here; otherwise they would add to the 0
        // and 1 expected below.
        Cy_ScriptEngine::DrainReleased();
    }
    void TearDown() override
    {
        CyScriptHooks() = {};
        plat::headless::Reset();
        ScriptTest::TearDown();
    }

    // The handle wraps the script's completion value, so a text must end in the expression wanted:
    // a function stands in parentheses, and an object made with var is named again at the end. A
    // failed compile is reported by EXPECT, since ASSERT cannot be used in a function that returns
    // a value.
    Cy_ScriptFunction Make(const char16_t* text)
    {
        v8::Local<v8::Value> value;
        EXPECT_EQ(Cy_ScriptUtil::CompileAndRun(Cy_XString(u"f.js"), Cy_XString(text), nullptr, value), 0);
        return CyMakeScriptFunction(value);
    }
};

TEST_F(Cy_ScriptFunctionV8Test, CallsPassTheWindowsValuesAndAnswerAnInteger)
{
    Cy_ScriptFunction object = Make(u"var target = {name: 'w'}; target");
    Cy_ScriptFunction fn = Make(u"(function (o, n) { seen = [o === target, n]; return n * 2; })");
    // Both arguments travel as plain integers, yet the function must receive the first as the
    // object behind the handle and the second as the number 21, which it doubles to 42.
    const intptr_t argv[2] = {reinterpret_cast<intptr_t>(object), 21};
    EXPECT_EQ(CyCallScriptFunction(fn, 2, argv), 42);
    EXPECT_EQ(Run(u"seen.join()"), "true,21");

    struct Row { const char16_t* text; intptr_t answer; } rows[] = {
        {u"(function () { throw new Error('no'); })", 0},  // caught, not the window's
        {u"(function () { return true; })", 1},
        {u"(function () {})", 0},
        {u"({notAFunction: 1})", 0},
    };
    for (const Row& row : rows) {
        Cy_ScriptFunction f = Make(row.text);
        EXPECT_EQ(CyCallScriptFunction(f, 0, nullptr), row.answer);
        CyDisposeScriptFunction(f);
        EXPECT_EQ(f, nullptr);
    }
    // Off the script thread a call touches nothing and answers 0.
    intptr_t answer = -1;
    // The answer starts at -1, so the 0 read after the join can only have been written by the
    // call.
    std::thread([&] { answer = CyCallScriptFunction(fn, 2, argv); }).join();
    EXPECT_EQ(answer, 0);
    CyDisposeScriptFunction(fn);
    CyDisposeScriptFunction(object);
    // Handles disposed on the script thread leave nothing waiting in the queue.
    EXPECT_EQ(Cy_ScriptEngine::DrainReleased(), 0);
}

TEST_F(Cy_ScriptFunctionV8Test, EventsPassTypedArgumentsToTheirReceiverAndReadTheAnswer)
{
    Cy_ScriptFunction object = Make(u"var w = {}; w");
    // The function reads the global answer when it is called, so one handle serves all the rows;
    // each row sets the global first.
    Cy_ScriptFunction fn = Make(
        u"(function (a, b, c, d, e) { seen = [this === w, a === w, b === null, c, d, typeof e, e]; "
        u"return answer; })");
    // The element pointer is expected in script as null. The text's 7 is its length in characters.
    const Cy_EventArg args[] = {Cy_EventArg::Handle(object), Cy_EventArg::Element(reinterpret_cast<void*>(16)),
                                Cy_EventArg::Bool(true), Cy_EventArg::Int(-7), Cy_EventArg::Text(u"lbutton", 7)};
    // Only a real false sets isFalse; undefined and 0 do not. For [640, '480', 9] the count is 3,
    // the string converts to 480, and the first two numbers are checked.
    struct Row { const char16_t* answer; int32_t isFalse, isArray, count, first, second; } rows[] = {
        {u"answer = false", 1, 0, 0, 0, 0},
        {u"answer = undefined", 0, 0, 0, 0, 0},
        {u"answer = 0", 0, 0, 0, 0, 0},
        {u"answer = [640, '480', 9]", 0, 1, 3, 640, 480},
        {u"answer = []", 0, 1, 0, 0, 0},
    };
    for (const Row& row : rows) {
        Run(row.answer);
        const Cy_EventResult result = CyCallScriptEvent(fn, object, 5, args);
        EXPECT_EQ(Run(u"seen.join()"), "true,true,true,true,-7,string,lbutton");
        EXPECT_EQ(result.isFalse, row.isFalse);
        EXPECT_EQ(result.isArray, row.isArray);
        EXPECT_EQ(result.arrayCount, row.count);
        EXPECT_EQ(result.array[0], row.first);
        EXPECT_EQ(result.array[1], row.second);
    }
    // No receiver: the context's global object.
    Cy_ScriptFunction global = Make(u"(function () { onGlobal = this === globalThis; })");
    CyCallScriptEvent(global, nullptr, 0, nullptr);
    EXPECT_EQ(Run(u"onGlobal"), "true");
    CyDisposeScriptFunction(global);
    CyDisposeScriptFunction(fn);
    CyDisposeScriptFunction(object);
}

TEST_F(Cy_ScriptFunctionV8Test, CloseCallsOncloseWithTheScriptObjectAndDisposesBoth)
{
    auto* window = testwin::Held(new Cy_Window);
    ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 20, 20, nullptr, 0), 1);
    window->scriptObject = Make(u"var me = {}; me");
    // The comparison with me proves the script object was still alive when onclose ran, although
    // the window's handle is null afterwards.
    Cy_ScriptFunction onclose = Make(u"(function (o) { closedWithMe = o === me; })");
    window->GetEventHandler()->SetHandle(Cy_XString(u"onclose"), onclose);
    window->CloseWindow();
    EXPECT_EQ(Run(u"closedWithMe"), "true");
    EXPECT_EQ(window->scriptObject, nullptr);
    EXPECT_FALSE(CyScriptFunctionValue(onclose).IsEmpty());  // the table never disposes
    CyDisposeScriptFunction(onclose);
    window->Destroy();
    window->Release();
}

TEST_F(Cy_ScriptFunctionV8Test, TimerTicksCallTheFunctionAndItsHandleGoesOnTheScriptThread)
{
    // With a painter: its destruction purges the refreshes the ticks queue.
    auto* window = testwin::Held(new Cy_Window);
    ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 20, 20, nullptr, 1), 1);
    // The counter must exist before the first tick, as ++ on an undeclared name throws.
    Run(u"var ticks = 0;");
    // The timer takes the function's handle over, so the test keeps no copy and disposes none.
    const uint32_t id = window->SetTimer(1000, Make(u"(function () { ++ticks; })"));
    ASSERT_NE(id, 0u);
    // Ticks are delivered by calling the procedure directly, so the test never waits for the
    // interval.
    Cy_Window::TimerProc(window->hwnd, 0, id, 0);
    Cy_Window::TimerProc(window->hwnd, 0, id, 0);
    EXPECT_EQ(Run(u"ticks"), "2");
    EXPECT_EQ(window->KillTimer(id), 1);
    EXPECT_EQ(Cy_ScriptEngine::DrainReleased(), 0);  // reset at once here
    // A tick arriving after the kill must find no function to call, so the count stays at 2.
    Cy_Window::TimerProc(window->hwnd, 0, id, 0);
    EXPECT_EQ(Run(u"ticks"), "2");

    // A timer whose last reference goes on another thread only hands its
    // handle back; the script thread resets it.
    Cy_ScriptFunction fn = Make(u"(function () {})");
    Cy_ObjectPtrT<Cy_CallbackTimer> timer(new Cy_CallbackTimer(nullptr, 9, 10, fn));
    std::thread([&] { timer.Reset(); }).join();
    // The value already reads as empty before the drain. The drain then counts exactly this one
    // handle, because the earlier one left the queue at 0.
    EXPECT_TRUE(CyScriptFunctionValue(fn).IsEmpty());
    EXPECT_EQ(Cy_ScriptEngine::DrainReleased(), 1);
    window->Destroy();
    window->Release();
}

}  // namespace
}  // namespace lumrt
