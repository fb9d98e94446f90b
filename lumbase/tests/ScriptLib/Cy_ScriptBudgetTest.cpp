// The step budget as native code meets it: the scope that bounds the runs a
// native loop starts (an expression per row) and charges them to the
// budget around it, nested in budgeted runs, in unbudgeted ones and in
// other scopes.
#include "Cy_ScriptTestHost.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Host = Cy_ObjectPtrT<ScriptTestHost>;

// What is left of the thread's budget; none when it has none.
std::optional<int64_t> Left()
{
    int64_t left = 0;
    if (!CyScriptStepsLeft(left))
        return std::nullopt;
    return left;
}

// The steps a run of the text costs, measured under a large budget.
int64_t CostOf(ScriptTestHost& host, const std::string& text)
{
    constexpr int64_t kLarge = 1000000;
    Cy_Variant result;
    CyScriptSetStepBudget(kLarge);
    EXPECT_EQ(host.Run(text, result), 0) << text;
    const int64_t cost = kLarge - Left().value_or(0);
    CyScriptSetStepBudget(0);
    return cost;
}

class ScriptStepScope : public ::testing::Test {
protected:
    void TearDown() override { CyScriptSetStepBudget(0); }
    Host host{new ScriptTestHost};
};

}  // namespace

TEST_F(ScriptStepScope, ChargesTheBudgetAroundItAndLeavesItInForce)
{
    const std::string endless = "while (true) {}";
    const std::string small = "var s = 0; for (var i = 0; i < 10; i++) s += i; s;";
    const int64_t smallCost = CostOf(*host, small);
    ASSERT_GT(smallCost, 10);
    struct Case {
        const char* name;
        int64_t outer;  // the thread's budget before the scope; 0: none
        int64_t scope;
        const std::string& text;
        int32_t code;
        std::optional<int64_t> left;  // afterwards; none: unbudgeted
    };
    const Case cases[] = {
        // Without a budget around, the scope bounds its runs and ends
        // unbudgeted again.
        {"endless, no budget", 0, 3000, endless, CY_SCRIPT_STOP, std::nullopt},
        {"small, no budget", 0, 3000, small, 0, std::nullopt},
        // Inside a budget the runs take from it: all of it when the scope
        // allows more than is left, the scope's share otherwise; the
        // budget stays, spent or not. A stopped run overdraws by the one
        // operation it was stopped at.
        {"endless, smaller budget", 5000, 1000000, endless, CY_SCRIPT_STOP, int64_t(-1)},
        {"endless, larger budget", 5000, 300, endless, CY_SCRIPT_STOP, int64_t(5000 - 301)},
        {"small, larger budget", 5000, 1000000, small, 0, 5000 - smallCost},
        // A spent budget runs nothing more.
        {"small, spent budget", 1, 1000000, small, CY_SCRIPT_STOP, int64_t(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CyScriptSetStepBudget(c.outer);
        if (c.outer == 1)
            ASSERT_FALSE(CyScriptChargeSteps(1));
        Cy_Variant result;
        int32_t code;
        {
            const CyScriptStepScope scope(c.scope);
            code = host->Run(c.text, result);
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Left(), c.left);
        CyScriptSetStepBudget(0);
    }
}

// A statement storing a call's result costs a step for each of its
// operations, whichever operation makes the store: three more than the call
// alone in a function, twice that in global code (which the class pass
// walks first); a budget that runs out before the store stops the run.
TEST_F(ScriptStepScope, AStoredCallsResultIsChargedItsStore)
{
    struct Wrap {
        const char* text;
        int64_t more;  // the three stores' steps
    };
    for (const Wrap& wrap : {Wrap{"%s", 18}, Wrap{"function t() { %s }\nt();", 9}}) {
        auto text = [&wrap](const char* body) {
            std::string out = wrap.text;
            out.replace(out.find("%s"), 2, body);
            return std::string("function f() { return 1; }\nvar x = 0;\n") + out;
        };
        SCOPED_TRACE(wrap.text);
        const int64_t alone = CostOf(*host, text("f(); f(); f();"));
        const int64_t stored = CostOf(*host, text("x = f(); x = f(); x = f();"));
        EXPECT_EQ(stored - alone, wrap.more);
    }
    const std::string text = "function f() { return 1; }\nvar x = 0;\nx = f();";
    const int64_t cost = CostOf(*host, text);
    for (int64_t budget = 1; budget <= cost; ++budget) {
        Host fresh(new ScriptTestHost);
        Cy_Variant result;
        CyScriptSetStepBudget(budget);
        const int32_t code = fresh->Run(text, result);
        CyScriptSetStepBudget(0);
        EXPECT_EQ(code, budget < cost ? CY_SCRIPT_STOP : 0) << budget;
        result = Cy_Variant();
        fresh->Destroy();
    }
}

TEST_F(ScriptStepScope, NestedScopesChargeEachOther)
{
    CyScriptSetStepBudget(10000);
    Cy_Variant result;
    {
        const CyScriptStepScope outer(4000);
        {
            const CyScriptStepScope inner(1000);
            EXPECT_EQ(host->Run("while (true) {}", result), CY_SCRIPT_STOP);
        }
        EXPECT_EQ(Left(), int64_t(4000 - 1001));
        // The outer scope's runs have what the inner one left them.
        EXPECT_EQ(host->Run("while (true) {}", result), CY_SCRIPT_STOP);
        EXPECT_EQ(Left(), int64_t(-1));
    }
    EXPECT_EQ(Left(), int64_t(10000 - 4000 - 1));
}

TEST_F(ScriptStepScope, ABudgetedRunThatEvaluatesAnExpressionStaysBudgeted)
{
    // evaluate() runs an expression the way a component reads one: in a
    // scope of its own, from native code called by the running script.
    Cy_ObjectPtrT<Cy_ScriptModule> expression(new Cy_ScriptModule);
    expression->SetScriptInfo(Cy_XString("expr"), Cy_XString("6 * 7"), 0);
    ASSERT_EQ(expression->ParseScript(host.Get()), 0);
    ScriptTestHost* owner = host.Get();
    Cy_ObjectPtrT<Cy_JFunctionObject> evaluate(new Cy_JFunctionObject(
        host.Get(), [&expression, owner](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant& out) {
            const CyScriptStepScope scope(1000000);
            return expression->ExecuteScript(owner, owner, nullptr, nullptr, 0, out, CYEXPR_EXEC_NORMAL);
        }));
    Cy_Variant held;
    held.SetObjectValue(evaluate, 0);
    host->AddVariable(Cy_XString("evaluate"), held, 0);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var n = 0, got = 0;", result), 0);
    CyScriptSetStepBudget(5000);
    EXPECT_EQ(host->Run("got = evaluate();\nfor (var i = 0; i < 100000; i++) n++;\n", result), CY_SCRIPT_STOP);
    CyScriptSetStepBudget(0);
    ASSERT_EQ(host->Run("got * 1000000 + n", result), 0);
    EXPECT_GT(result.ToDouble(), 42e6);
    EXPECT_LT(result.ToDouble(), 42e6 + 5000);
    host->Destroy();
}

// A search goes over its text: a budgeted run pays for a megabyte as it
// pays for building one, and a search that fits its budget answers.
TEST_F(ScriptStepScope, TextSearchesSpendTheBudgetByTheirTextsSize)
{
    Cy_Variant result;
    ASSERT_EQ(host->Run("var t = 'a';\nfor (var i = 0; i < 20; i++) t += t;\n"
                        "var needle = 'a';\nfor (var i = 0; i < 17; i++) needle += needle;\n"
                        "needle = needle.substr(1) + 'b';\n",
                        result),
              0);
    struct Case {
        const char* search;
        int64_t budget;
        int32_t code;
    } const cases[] = {
        {"t.lastIndexOf(needle)", 500, CY_SCRIPT_STOP},
        {"t.indexOf(needle)", 500, CY_SCRIPT_STOP},
        {"t.lastIndexOf('b', 600000)", 500, CY_SCRIPT_STOP},
        {"t.lastIndexOf(needle)", 5000, 0},
        {"t.indexOf(needle)", 5000, 0},
        {"t.lastIndexOf('ab')", 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        CyScriptSetStepBudget(c.budget);
        EXPECT_EQ(host->Run(c.search, result), c.code);
        CyScriptSetStepBudget(0);
        if (c.code == 0)
            EXPECT_EQ(result.ToInt32(), -1);
    }
    host->Destroy();
}

// Every builder of a text asks the one limit before the text grows: the
// escaping functions (three bytes a byte at most) and a replacement that
// repeats the text around its match as much as the concatenations do. The
// limit is lowered to 1 MiB to show it without building 256 MiB.
TEST_F(ScriptStepScope, EveryTextBuilderStopsAtTheOneTextLimit)
{
    const size_t engine = CyScriptSetTextLimit(size_t(1) << 20);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var t = ' ';\nfor (var i = 0; i < 19; i++) t += t;\nvar u = t + 'x';\n", result), 0);
    struct Case {
        const char* build;
        int32_t code;
    } const cases[] = {
        {"encodeURIComponent(t)", CY_E_INTERNAL},
        {"encodeURI(t)", CY_E_INTERNAL},
        {"escape(t)", CY_E_INTERNAL},
        {"u.replace(/x/, '$`$`$`')", CY_E_INTERNAL},
        {"t.replace(/ /, \"$'$'\")", CY_E_INTERNAL},
        {"t.replace(' ', t)", CY_E_INTERNAL},
        {"u.replace(/x/, '$`')", 0},
        {"escape(t.substr(0, 1000))", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        EXPECT_EQ(host->Run(c.build, result), c.code);
    }
    CyScriptSetTextLimit(engine);
    host->Destroy();
}
