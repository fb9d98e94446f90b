// The window's event table and its script timers.
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_Window.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumrt {
namespace {

// Checks the event table and the script timers of a window through fake function handles: small
// integers cast to Cy_ScriptFunction, which the tests compare but never run. The table tests need
// no window. The timer tests share a fixture that replaces the script hooks with recorders, so a
// call or a disposal shows up as the handle's integer in a static vector.
Cy_ScriptFunction Fn(intptr_t n) { return reinterpret_cast<Cy_ScriptFunction>(n); }

TEST(Cy_EventHandler, SixHandlersGrowToElevenAndShrinkAtOne)
{
    Cy_EventHandler table;
    const char16_t* names[] = {u"onclick", u"onresize", u"onmove", u"onkeydown", u"onkeyup", u"onchar"};
    for (int i = 0; i < 6; ++i) {
        table.SetHandle(Cy_XString(names[i]), Fn(i + 1));
        // The sixth entry triggers the growth: five names still fit 5 buckets, the sixth moves the
        // table to 11.
        EXPECT_EQ(table.BucketCount(), i < 5 ? 5 : 11);
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(table.FromHandle(Cy_XString(names[i])), Fn(i + 1));
    for (int i = 5; i >= 1; --i) {
        table.RemoveHandle(Cy_XString(names[i]));
        // Shrinking lags behind growth: counts 5 down to 2 keep 11 buckets, and only the removal
        // that leaves one entry returns to 5.
        EXPECT_EQ(table.BucketCount(), table.Count() >= 2 ? 11 : 5) << table.Count() << " entries";
    }
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.FromHandle(Cy_XString(u"onclick")), Fn(1));
}

TEST(Cy_EventHandler, FirstRegistrationStaysAndCaseMatters)
{
    Cy_EventHandler table;
    table.SetHandle(Cy_XString(u"onclick"), Fn(1));
    // A second registration under a taken name is ignored; the name must be removed before another
    // function can take it.
    table.SetHandle(Cy_XString(u"onclick"), Fn(2));
    EXPECT_EQ(table.FromHandle(Cy_XString(u"onclick")), Fn(1));
    EXPECT_EQ(table.FromHandle(Cy_XString(u"onClick")), nullptr);
    EXPECT_EQ(table.FromHandle(Cy_XString(u"onunknown")), nullptr);
    table.RemoveHandle(Cy_XString(u"onclick"));
    table.SetHandle(Cy_XString(u"onclick"), Fn(3));
    EXPECT_EQ(table.FromHandle(Cy_XString(u"onclick")), Fn(3));
    EXPECT_EQ(table.Count(), 1);
}

class Cy_CallbackTimerTest : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        testwin::HeadlessWindows::SetUp();
        s_calls.clear();
        s_disposed.clear();
        // The hooks take lambdas without captures, so the recorders can reach only static vectors,
        // which must be cleared before each test.
        CyScriptHooks().call = [](Cy_ScriptFunction fn, int, const intptr_t*) -> intptr_t {
            s_calls.push_back(reinterpret_cast<intptr_t>(fn));
            return 0;
        };
        CyScriptHooks().dispose = [](Cy_ScriptFunction fn) { s_disposed.push_back(reinterpret_cast<intptr_t>(fn)); };
        window = testwin::Held(new Cy_Window);
        ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 20, 20, nullptr, 1), 1);
    }
    void TearDown() override
    {
        window->Destroy();
        window->Release();
        Cy_PreRenderManager::GetManager()->Stop();
        // Reset only after Destroy, which disposes the functions of timers still set through these
        // hooks.
        CyScriptHooks() = {};
        testwin::HeadlessWindows::TearDown();
    }
    static inline std::vector<intptr_t> s_calls;
    static inline std::vector<intptr_t> s_disposed;
    Cy_Window* window = nullptr;
};

TEST_F(Cy_CallbackTimerTest, IdsDifferAndKillAnswersOneAlways)
{
    const uint32_t a = window->SetTimer(50, Fn(11));
    const uint32_t b = window->SetTimer(50, Fn(12));
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(window->FindTimer(a), nullptr);
    EXPECT_EQ(window->FindTimer(a)->active, 1);
    // An id not obtained from SetTimer also answers 1, so the result does not tell whether a timer
    // existed.
    EXPECT_EQ(window->KillTimer(0xFFFF0), 1);
    EXPECT_EQ(window->KillTimer(a), 1);
    EXPECT_EQ(window->FindTimer(a), nullptr);
    EXPECT_EQ(s_disposed, (std::vector<intptr_t>{11}));  // the killed timer's function
    EXPECT_EQ(window->KillTimer(a), 1);
}

TEST_F(Cy_CallbackTimerTest, ATickCallsTheFunctionAndAfterAKillOnlyQueuesARefresh)
{
    const uint32_t id = window->SetTimer(50, Fn(21));
    window->refreshPending = 0;
    // Calling the procedure directly delivers the tick without waiting 50 ms or pumping messages.
    Cy_Window::TimerProc(window->hwnd, WM_TIMER, id, 0);
    EXPECT_EQ(s_calls, (std::vector<intptr_t>{21}));
    EXPECT_EQ(window->refreshPending.load(), 1);

    window->KillTimer(id);
    window->refreshPending = 0;
    // A tick for a killed id finds no function to call, yet still sets refreshPending.
    Cy_Window::TimerProc(window->hwnd, WM_TIMER, id, 0);
    EXPECT_EQ(s_calls.size(), 1u);
    EXPECT_EQ(window->refreshPending.load(), 1);
}

TEST_F(Cy_CallbackTimerTest, DestroyClearsTheTable)
{
    window->SetTimer(50, Fn(31));
    window->SetTimer(50, Fn(32));
    // TearDown calls Destroy again, so a repeated Destroy has to be harmless.
    window->Destroy();
    EXPECT_EQ(window->timers.Count(), 0);
    EXPECT_EQ(s_disposed.size(), 2u);
}

}  // namespace
}  // namespace lumrt
