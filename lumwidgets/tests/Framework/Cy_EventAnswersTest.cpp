// What a script handler's answer means to a component, through a real form
// script: a "can" event is a question, and an answer that
// is a value converting to false (false, 0, the empty text) refuses the
// change; true, undefined and null let it go ahead. A function that ends
// without a return leaves null, so a handler that only looks on never
// refuses by accident. An "on" event is told after
// the fact: no answer undoes the change or keeps a later handler from
// hearing it.
#include "lumwidgets/Tab/Cy_Tab.h"

#include "tests/Button/ButtonScene.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "tests/doubles/Cy_TestScriptGlobal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lum_button_test;

using ScriptGlobal = Cy_TestScriptGlobal;

// Each handler notes that it ran and gives the answer chosen for its
// event; a second handler of each event notes that the firing reached it.
constexpr char kScript[] = R"(
var canPick = "true";
var onPick = "true";
var heard = "";
function choose(can, on) { canPick = can; onPick = on; heard = ""; }
function told() { return heard; }
function answer(pick) {
    if (pick == "true") return true;
    if (pick == "false") return false;
    if (pick == "null") return null;
    if (pick == "undefined") return undefined;
    if (pick == "0") return 0;
    if (pick == "empty") return "";
}
function tab_canchange(obj, e) {
    heard += "can;";
    if (canPick != "no return")
        return answer(canPick);
}
function tab_onchanged(obj, e) {
    heard += "on;";
    if (onPick != "no return")
        return answer(onPick);
}
function after_canchange(obj, e) { heard += "can2;"; return true; }
function after_onchanged(obj, e) { heard += "on2;"; }
function listen() {
    tab.addEventHandler("canchange", after_canchange, this);
    tab.addEventHandler("onchanged", after_onchanged, this);
}
function step() { tab.tabindex = tab.tabindex == 0 ? 1 : 0; }
)";

class EventAnswers : public ButtonScene {
protected:
    void SetUp() override
    {
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        auto* global = new ScriptGlobal();
        global->scope = new Cy_JGlobalObject();
        global->AddRef();
        m_global->Release();
        m_global = global;
        m_scriptGlobal = global;
        Build(200, 120,
              R"(<Tab id="tab" left="10" top="10" width="180" height="100")"
              R"( canchange="tab_canchange" onchanged="tab_onchanged">)"
              R"(<Tabpages><Tabpage id="one" text="One"/><Tabpage id="two" text="Two"/></Tabpages></Tab>)",
              "", "", kScript);
        tab = Get<Cy_Tab>("tab");
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(Call("listen"), "");
    }
    void TearDown() override
    {
        // The form goes first: its script holds names of the scope.
        if (form) {
            CyTestTearDownForm(*form);
            form->Destroy();
            form = nullptr;
        }
        if (m_scriptGlobal)
            m_scriptGlobal->scope.Release();
        ButtonScene::TearDown();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    }

    std::string Call(const char* function, const Cy_Variant* args = nullptr, int count = 0)
    {
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString(function), args, count, result), 0) << function;
        return result.Deref().IsEmptyOrNull() ? "" : result.Deref().ToString().GetString();
    }

    // Steps the tab to its other page with the can and on handlers
    // answering as chosen; whether the page changed and what the handlers
    // heard.
    std::string StepAnswering(const char* can, const char* on)
    {
        const int before = tab->GetTabIndex();
        const Cy_Variant chosen[2] = {Cy_Variant(Cy_XString(can)), Cy_Variant(Cy_XString(on))};
        (void)Call("choose", chosen, 2);
        (void)Call("step");
        return std::string(tab->GetTabIndex() != before ? "changed " : "kept ") + Call("told");
    }

    Cy_Tab* tab = nullptr;

private:
    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    ScriptGlobal* m_scriptGlobal = nullptr;
};

TEST_F(EventAnswers, CanEventsRefuseOnFalseValuesOnEventsNeverUndo)
{
    const struct {
        const char* answer;
        const char* asCan;
    } cases[] = {
        {"true", "changed can;can2;on;on2;"},
        {"undefined", "changed can;can2;on;on2;"},
        // A refusal also ends the firing before the next handler.
        {"false", "kept can;"},
        {"0", "kept can;"},
        {"empty", "kept can;"},
        {"null", "changed can;can2;on;on2;"},
        {"no return", "changed can;can2;on;on2;"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer);
        EXPECT_EQ(StepAnswering(row.answer, "true"), row.asCan);
        // The on event is told after the change: whatever it answers, the
        // change stands and every handler hears it.
        EXPECT_EQ(StepAnswering("true", row.answer), "changed can;can2;on;on2;");
    }
}

}  // namespace
