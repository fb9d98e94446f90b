// Run-side tests of the script engine that need more than a script and its
// printed output: the execution contract, error reports, limits, and the
// native faces of the object, function and global objects.
#include "Cy_ScriptTestHost.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <gtest/gtest.h>

// Every compiler ships the leak sanitizer's header, but its calls link only
// when it runs, which on Linux is whenever the address sanitizer does.
#if defined(__SANITIZE_ADDRESS__)
#define CY_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CY_LEAK_CHECKS 1
#endif
#endif

#if defined(CY_LEAK_CHECKS)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#define CY_LSAN_DISABLE() __lsan_disable()
#define CY_LSAN_ENABLE() __lsan_enable()
#else
#define CY_LSAN_DISABLE()
#define CY_LSAN_ENABLE()
#endif

#include <atomic>
#include <cmath>
#include <pthread.h>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Host = Cy_ObjectPtrT<ScriptTestHost>;

// body leaves its answer in r: run as global code and as the body of a
// function, it must answer expected both times.
void ExpectInGlobalAndFunctionCode(const char* body, const char* expected)
{
    SCOPED_TRACE(body);
    const std::string top = std::string(body) + "\nr;";
    const std::string inFunction = std::string("function t() {\n") + body + "\nreturn r;\n}\nt();";
    for (const std::string& text : {top, inFunction}) {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(text.c_str(), result), 0) << text;
        EXPECT_STREQ(result.ToString().GetString(), expected) << text;
    }
}

// body declares `var n = -1` and a function f(count) whose loop sets n to
// its turn. The loop's first turn sets n at step first and each turn takes
// turn steps: every budget from just before the first turn across two turns
// stops the run where counting each operation says it must.
void ExpectBudgetsStopTheLoopOnTime(const std::string& body, int64_t first, int64_t turn)
{
    for (int64_t budget = first - 1; budget < first + 2 * turn; ++budget) {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        CyScriptSetStepBudget(budget);
        EXPECT_EQ(host->Run(body + "f(1000000);\n", result), CY_SCRIPT_STOP);
        CyScriptSetStepBudget(0);
        ASSERT_EQ(host->Run("n", result), 0);
        EXPECT_EQ(result.ToInt32(), budget < first ? -1 : int((budget - first) / turn)) << "budget " << budget;
    }
}

// The text `seen` reads after script ran out of a budget of steps (the run
// must end as stopped); empty with a failure when it cannot be read.
std::string SeenAfterStop(const std::string& script, int64_t budget, const char* seen)
{
    Host host(new ScriptTestHost);
    Cy_Variant result;
    CyScriptSetStepBudget(budget);
    EXPECT_EQ(host->Run(script.c_str(), result), CY_SCRIPT_STOP) << script << "budget " << budget;
    CyScriptSetStepBudget(0);
    if (host->Run(seen, result) != 0) {
        ADD_FAILURE() << seen << " is not readable after " << script;
        return {};
    }
    return result.ToString().GetString();
}

#if defined(CY_LEAK_CHECKS)
// The blocks a host's run of text allocates, after a run of setUp on the
// same host (counted by the sanitizer's allocation hooks, which stay once
// installed and count only while asked to).
int64_t AllocationsOfRun(const char* setUp, const char* text)
{
    static std::atomic<bool> counting{false};
    static std::atomic<int64_t> allocations{0};
    static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t) {
            if (counting.load(std::memory_order_relaxed))
                allocations.fetch_add(1, std::memory_order_relaxed);
        },
        [](const volatile void*) {});
    EXPECT_NE(installed, 0);
    Host host(new ScriptTestHost);
    Cy_Variant result;
    EXPECT_EQ(host->Run(setUp, result), 0);
    allocations = 0;
    counting = true;
    const int32_t code = host->Run(text, result);
    counting = false;
    EXPECT_EQ(code, 0) << text;
    host->Destroy();
    return allocations.load();
}
#endif

// body's f(3) leaves out holding text: the run gives it and reports nothing.
void ExpectThreeTurnsGive(const std::string& body, const char* text)
{
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run(body + "f(3);\nout;\n", result), 0);
    EXPECT_STREQ(result.ToString().GetString(), text);
    EXPECT_TRUE(host->reports.empty());
}

TEST(ScriptRun, ExecutionContract)
{
    Host host(new ScriptTestHost);
    Cy_Variant result;
    // The value of the last expression statement is the result, INT32 kept.
    ASSERT_EQ(host->Run("1;\n2 + 3\n", result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 5);

    // A null owner fails at once and leaves the result untouched.
    Cy_ScriptModule module;
    module.SetScriptInfo(Cy_XString("m"), Cy_XString("1"), 0);
    ASSERT_EQ(module.ParseScript(host), 0);
    Cy_Variant untouched(int32_t(77));
    EXPECT_EQ(module.ExecuteScript(nullptr, host, nullptr, nullptr, 0, untouched, CYEXPR_EXEC_NORMAL),
              int32_t(0x85000002));
    EXPECT_EQ(untouched.ToInt32(), 77);

    // A module without operations gives null.
    Cy_ScriptModule empty;
    Cy_Variant nothing(int32_t(1));
    EXPECT_EQ(empty.ExecuteScript(host, host, nullptr, nullptr, 0, nothing, CYEXPR_EXEC_NORMAL), 0);
    EXPECT_TRUE(nothing.IsNull());
}

TEST(ScriptRun, RecursionIsLimitedTo513Runs)
{
    // The top-level run takes one frame, so 512 nested calls fill the 513.
    const char* text = "function f(n) { if (n > 1) return f(n - 1); return 0; }\nf(depth);\n";
    struct Case {
        int depth;
        int32_t code;
    };
    for (const Case c : {Case{512, 0}, Case{513, int32_t(0x8500011F)}}) {
        SCOPED_TRACE(c.depth);
        Host host(new ScriptTestHost);
        host->AddVariable(Cy_XString("depth"), Cy_Variant(int32_t(c.depth)), 0);
        Cy_Variant result;
        EXPECT_EQ(host->Run(text, result), c.code);
    }
}

TEST(ScriptRun, ARecursionOnASmallStackEndsAsTooDeep)
{
    // 256 KiB of stack hold fewer nested runs than the 513 frames: the run
    // that would start without its reserve of native stack fails as the
    // 514th would, instead of running the stack out.
    int32_t code = 1;
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    pthread_t thread;
    auto body = [](void* out) -> void* {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        *static_cast<int32_t*>(out) = host->Run("function f(n) { return n > 1 ? f(n - 1) : 0; }\nf(512);\n", result);
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, body, &code), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(code, int32_t(0x8500011F));
}

TEST(ScriptRun, ARunHoldsAtMost65280StackEntries)
{
    // A call's callee and arguments wait on the stack together: 65280
    // entries fit, one more fails. A deep recursion before it leaves the
    // stack limit of each run as it was.
    struct Case {
        int arguments;
        int32_t code;
    };
    for (const Case c : {Case{65279, 0}, Case{65280, int32_t(0x8500011F)}}) {
        SCOPED_TRACE(c.arguments);
        std::string text = "function d(n) { return n > 0 ? 1 + d(n - 1) : 0; }\nvar depth = d(400);\n"
                           "function f() { f.count = arguments.length; return 0; }\nf(";
        for (int k = 0; k < c.arguments; ++k)
            text += k ? ",0" : "0";
        text += ");\nvar total = depth + f.count;\ntotal;\n";
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run(text, result), c.code);
        if (c.code == 0) {
            EXPECT_EQ(result.ToInt32(), c.arguments + 400);
        }
    }
}

TEST(ScriptRun, TheRunLimitIsSharedByEveryThreadOfTheProcess)
{
    // Another thread holds 300 runs (its top level and 299 nested calls)
    // while this one recurses: 513 in all fit, the 514th fails here.
    std::atomic<bool> holding{false}, done{false};
    std::thread other([&] {
        Host host(new ScriptTestHost);
        Cy_ObjectPtrT<Cy_JFunctionObject> hold(
            new Cy_JFunctionObject(host.Get(), [&](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant& out) {
                holding = true;
                while (!done)
                    std::this_thread::yield();
                out.SetNULL();
                return 0;
            }));
        Cy_Variant held;
        held.SetObjectValue(hold, 0);
        host->AddVariable(Cy_XString("hold"), held, 0);
        Cy_Variant result;
        EXPECT_EQ(host->Run("function g(n) { if (n > 1) return g(n - 1); hold(); return 0; }\ng(299);\n", result), 0);
        // A run that failed before it held leaves this thread waiting no longer.
        holding = true;
        host->Destroy();
    });
    while (!holding)
        std::this_thread::yield();
    const char* text = "function f(n) { if (n > 1) return f(n - 1); return 0; }\nf(depth);\n";
    struct Case {
        int depth;
        int32_t code;
    };
    for (const Case c : {Case{212, 0}, Case{213, int32_t(0x8500011F)}}) {
        SCOPED_TRACE(c.depth);
        Host host(new ScriptTestHost);
        host->AddVariable(Cy_XString("depth"), Cy_Variant(int32_t(c.depth)), 0);
        Cy_Variant result;
        EXPECT_EQ(host->Run(text, result), c.code);
        host->Destroy();
    }
    done = true;
    other.join();
    // Its runs given back, this thread has the whole limit again.
    Host host(new ScriptTestHost);
    host->AddVariable(Cy_XString("depth"), Cy_Variant(int32_t(512)), 0);
    Cy_Variant result;
    EXPECT_EQ(host->Run(text, result), 0);
    host->Destroy();
}

TEST(ScriptRun, AnUndefinedNameIsReportedOnceWithNameLineAndTryFlag)
{
    struct Case {
        const char* text;
        int line;
        int outsideTry;
        int32_t code;
    };
    const Case cases[] = {
        {"var a = 1;\n\nb + 1;\n", 13, 1, int32_t(0x85000108)},
        {"try {\n  b;\n} catch (e) { }\n", 12, 0, 0},
        // The second failure (inside finally) is not reported again.
        {"try {\n  b;\n} finally {\n  c;\n}\n", 12, 0, int32_t(0x85000108)},
        // A body entered by a condition that held is on its own line.
        {"function f(n) {\n  for (var i = 0; i < n; i++)\n    if (i == 2)\n      b;\n}\nf(5);\n", 14, 1,
         int32_t(0x85000108)},
        {"function f(n) {\n  var k = 0, m = 3;\n  while (k < n) {\n    k++;\n    if (k >= m)\n      b;\n  }\n}\nf(5);\n",
         16, 1, int32_t(0x85000108)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run(c.text, result, "form.vex", 10), c.code);
        ASSERT_EQ(host->reports.size(), 1u);
        const auto& report = host->reports.front();
        EXPECT_EQ(report.code, int32_t(0x85000108));
        EXPECT_EQ(report.first, "b");
        EXPECT_EQ(report.line, c.line);
        EXPECT_EQ(report.file, "form.vex");
        EXPECT_EQ(report.errorClass, "TypeError");
        EXPECT_EQ(report.outsideTry, c.outsideTry);
    }
}

TEST(ScriptRun, ANativeMethodOnAnotherObjectFailsWhereItIsCalled)
{
    // Called as a function value, as a member of another object, from a
    // function after a call that succeeded at the same site, and through
    // call: the type mismatch is reported once, on the call's line, and
    // names nothing.
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"var f = Date.prototype.getTime;\nf();\n", 12},
        {"var o = { m: Date.prototype.getTime };\n\no.m();\n", 13},
        {"function g(o) {\n  return o.getTime();\n}\ng(new Date(0));\ng({ getTime: Date.prototype.getTime });\n", 12},
        // A method of another class on an object whose class fitted a
        // native method just before.
        {"Math.abs(-1);\nDate.prototype.getTime.call(Math);\n", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run(c.text, result, "form.vex", 10), int32_t(0x85000001));
        ASSERT_EQ(host->reports.size(), 1u);
        const auto& report = host->reports.front();
        EXPECT_EQ(report.code, int32_t(0x85000001));
        EXPECT_EQ(report.first, "");
        EXPECT_EQ(report.line, c.line);
        EXPECT_EQ(report.outsideTry, 1);
    }
}

TEST(ScriptRun, AMethodOfThePrototypeThatIsNoFunctionFailsTheCall)
{
    // Called at once or after arguments; also when the method took itself
    // off the prototype, or replaced itself, before the failure.
    const char* const cases[] = {
        "P.prototype.m = 5;\nvar p = new P();\np.m();\n",
        "P.prototype.m = 5;\nvar p = new P();\np.m(1, 2);\n",
        ("P.prototype.m = function () { delete P.prototype.m; P.prototype.x = 1; return this.n(); };\n"
         "var p = new P();\np.m();\n"),
        "P.prototype.m = function () { P.prototype.m = 1; return this.m(); };\nvar p = new P();\np.m();\n",
        "P.prototype.m = function (a) { P.prototype.m = 1; return this.m(a); };\nvar p = new P();\np.m(1);\n",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        const std::string text = std::string("function P() { this.k = 0; }\n") + c;
        EXPECT_EQ(host->Run(text.c_str(), result, "form.vex"), int32_t(0x85000102));
        ASSERT_EQ(host->reports.size(), 1u);
        EXPECT_EQ(host->reports.front().code, int32_t(0x85000102));
    }
}

TEST(ScriptRun, AMethodCalledAfterItsArgumentsIsTheOneItsChainHoldsThen)
{
    // The arguments replace the inherited method, or make an own one, before
    // the call; a method that is no function by then fails the call, which
    // the report names.
    ExpectInGlobalAndFunctionCode("function P() {} P.prototype.m = function (x) { return 'old' + x; };\n"
                                  "function swap(v) { P.prototype.m = function (x) { return 'new' + x; }; return v; }\n"
                                  "var o = new P(); r = o.m(swap(1));",
                                  "new1");
    ExpectInGlobalAndFunctionCode("function swap(v) { Array.prototype.push = function (x) { return 'mine' + x; }; return v; }\n"
                                  "var a = [1]; r = a.push(swap(2)) + ',' + a.length;",
                                  "mine2,1");
    ExpectInGlobalAndFunctionCode("function P() {} P.prototype.m = function () { return 'proto'; };\n"
                                  "var o = new P();\n"
                                  "function own(v) { o.m = function () { return 'own'; }; return v; }\n"
                                  "r = o.m(own(0));",
                                  "own");
    Host host(new ScriptTestHost);
    Cy_Variant result;
    EXPECT_EQ(host->Run("function P() {} P.prototype.m = function () { return 1; };\n"
                        "function spoil(v) { P.prototype.m = 5; return v; }\n"
                        "var o = new P();\no.m(spoil(0));\n",
                        result, "form.vex"),
              int32_t(0x85000102));
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports.front().first, "");
}

TEST(ScriptRun, ANativeMembersDetailedErrorReachesTheOwnerWithItsArguments)
{
    // A failure outside the catalogue's ranges is told only through its
    // detailed error; a warning answers with the value that error carries.
    {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run("var x = 1;\nfailWithInfo(-7, 0, 'a', 2);\n", result, "form.vex"), -7);
        ASSERT_EQ(host->reports.size(), 1u);
        EXPECT_EQ(host->reports[0].code, -7);
        EXPECT_EQ(host->reports[0].first, "a,2");
        EXPECT_EQ(host->reports[0].line, 2);
        EXPECT_EQ(host->reports[0].errorClass, "NativeError");
        EXPECT_EQ(host->reports[0].outsideTry, 1);
    }
    {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run("var v = failWithInfo(3, 'kept', 'w');\nprint(v);\n", result), 0);
        ASSERT_EQ(host->reports.size(), 1u);
        EXPECT_EQ(host->reports[0].errorClass, "Warning");
        EXPECT_EQ(host->printed, std::vector<std::string>{"kept"});
        EXPECT_EQ(CyLastManagedError(), 0);
    }
    {
        // Without a detailed error a native failure is not reported.
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run("includeScript('none');\n", result), CY_NOT_FOUND);
        EXPECT_TRUE(host->reports.empty());
    }
}

TEST(ScriptRun, AThrownValueReachesCatchOnlyWhenTheOwnerKeepsIt)
{
    Host host(new ScriptTestHost);
    host->keepValues = false;
    Cy_Variant result;
    EXPECT_EQ(host->Run("var got = 1;\ntry { throw 5; } catch (e) { got = e; }\ngot", result), 0);
    EXPECT_TRUE(result.IsEmptyOrNull());
    // An engine error without an error object fails in the catch itself.
    EXPECT_EQ(host->Run("try { nothing; } catch (e) { }", result), int32_t(0x85000002));
}

TEST(ScriptRun, StopResultEndsEveryLevel)
{
    Host host(new ScriptTestHost);
    Cy_Variant result;
    EXPECT_EQ(host->Run("function f() { stop(); print(\"f\"); }\nf();\nprint(\"top\");", result), CY_SCRIPT_STOP);
    EXPECT_TRUE(host->printed.empty());
    EXPECT_TRUE(host->reports.empty());
}

TEST(ScriptRun, AStepBudgetStopsEndlessLoopsAtEveryLevel)
{
    Host host(new ScriptTestHost);
    Cy_Variant result;
    CyScriptSetStepBudget(5000);
    EXPECT_EQ(host->Run("var n = 0;\nwhile (true) n++;\n", result), CY_SCRIPT_STOP);
    // Spent inside a nested call, it ends the caller too.
    CyScriptSetStepBudget(5000);
    EXPECT_EQ(host->Run("function f() { for (;;) {} }\nf();\nprint(\"after\");\n", result), CY_SCRIPT_STOP);
    EXPECT_TRUE(host->printed.empty());
    // Without a budget the same thread runs freely again.
    CyScriptSetStepBudget(0);
    EXPECT_EQ(host->Run("var s = 0;\nfor (var i = 0; i < 20000; i++) s += i;\ns;\n", result), 0);
    EXPECT_EQ(result.ToInt32(), 199990000);
    EXPECT_TRUE(host->reports.empty());
}

TEST(ScriptRun, ABudgetedRunBuildsTextsWithinItsBudgetInAll)
{
    // Each way of building a long text, in a run with a budget of steps: a
    // KiB of text costs a step, so whatever the run keeps alive when the
    // budget ends it stays within two KiB a step (a step's own short text
    // is free). Without the charge each of these reaches tens or hundreds
    // of MiB inside the budget.
    constexpr int64_t kBudget = 4096;
    const char* const texts[] = {
        "t = 'x'; for (;;) t += t;",
        "t = 'x'; for (;;) t = t + t;",
        "t = 'x'; for (;;) t = t + t + 'y';",
        "t = 'x'; for (var k = 0; k < 20; k++) t += t; for (;;) keep.push(t + k++);",
        "t = 'x'.padLeft(50000000, 'y');",
        "t = 'x'; for (var k = 0; k < 19; k++) t += t; for (k = 0; k < 100; k++) keep.push(t); j = keep.join('');",
        "t = 'x'; j = 'y'; for (var k = 0; k < 12; k++) { t += t; j += j; } u = t.replace('x', j);",
        "t = 'x'; for (var k = 0; k < 19; k++) t += t; u = ''.concat(t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t);",
    };
    const char* const measure =
        "function size(v) { if (typeof v == 'string') return v.length; var n = 0;"
        " for (var k = 0; k < v.length; k++) if (v[k] !== t) n += size(v[k]); return n; }\n"
        "size(t) + size(keep) + size(j) + size(u);\n";
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run("var t = '', keep = [], j = '', u = '';", result), 0);
        CyScriptSetStepBudget(kBudget);
        EXPECT_EQ(host->Run(text, result), CY_SCRIPT_STOP);
        CyScriptSetStepBudget(0);
        ASSERT_EQ(host->Run(measure, result), 0);
        EXPECT_LE(result.ToDouble(), double(2 * kBudget * CY_SCRIPT_TEXT_BYTES_PER_STEP));
    }
    // A run without a budget builds its texts as before.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    EXPECT_EQ(host->Run("var t = 'x'; for (var k = 0; k < 23; k++) t += t; t.length", result), 0);
    EXPECT_EQ(result.ToInt32(), 1 << 23);
}

TEST(ScriptRun, ABudgetSetWhileARunGoesOnStopsTheRunsThatStartAfterIt)
{
    Host host(new ScriptTestHost);
    Cy_ObjectPtrT<Cy_JFunctionObject> setBudget(
        new Cy_JFunctionObject(host.Get(), [](Cy_Object*, Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant& out) {
            CyScriptSetStepBudget(argc > 0 ? args[0].ToInt32() : 0);
            out.SetNULL();
            return 0;
        }));
    Cy_Variant held;
    held.SetObjectValue(setBudget, 0);
    host->AddVariable(Cy_XString("setBudget"), held, 0);
    Cy_Variant result;
    // The run that set it goes on; the function it calls next is stopped,
    // and so is the run.
    EXPECT_EQ(host->Run("var n = 0;\nfunction f() { for (;;) {} }\nsetBudget(20);\n"
                        "for (var i = 0; i < 100; i++) n++;\nf();\nprint(\"after\");\n",
                        result),
              CY_SCRIPT_STOP);
    CyScriptSetStepBudget(0);
    EXPECT_TRUE(host->printed.empty());
    ASSERT_EQ(host->Run("n", result), 0);
    EXPECT_EQ(result.ToInt32(), 100);
    // A run that started with a budget stops counting once it is lifted.
    CyScriptSetStepBudget(200);
    EXPECT_EQ(host->Run("var m = 0;\nsetBudget(0);\nfor (var i = 0; i < 1000; i++) m++;\nm;\n", result), 0);
    EXPECT_EQ(result.ToInt32(), 1000);
    host->Destroy();
}

TEST(ScriptRun, TheStepBudgetCountsEveryOperationOfALoop)
{
    // Where a budget ends a loop does not depend on how the interpreter
    // takes the loop's test, steps and sums: each operation is one step.
    const char* const againstLiteral = "var n = -1;\nfunction f() {\n  var s = 0;\n"
                                       "  for (var i = 0; i < 1000000; i++) { s = s + 2; n = i; }\n}\nf();\n";
    const char* const betweenLocals = "var n = -1;\nfunction f() {\n  var s = 0, limit = 1000000;\n"
                                      "  for (var i = 0; i < limit; i++) { s = s + i; n = i; }\n}\nf();\n";
    const char* const stores = "var n = -1;\nfunction f() {\n  var a = [0, 0, 0], k = 0, j = 1;\n"
                               "  for (var i = 0; i < 1000000; i++) { k = 0; k += j; a[k] = 5; a[j] += 2; n = i; }\n}\nf();\n";
    struct Case {
        const char* text;
        int64_t budget;
        int reached;
    };
    for (const Case& c : {Case{againstLiteral, 200, 10}, Case{againstLiteral, 1001, 60},
                          Case{againstLiteral, 5003, 310}, Case{betweenLocals, 200, 8},
                          Case{betweenLocals, 1001, 53}, Case{betweenLocals, 5003, 275},
                          Case{stores, 200, 5}, Case{stores, 1001, 33}, Case{stores, 5010, 176},
                          Case{stores, 5015, 177}, Case{stores, 5030, 177}}) {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        CyScriptSetStepBudget(c.budget);
        EXPECT_EQ(host->Run(c.text, result), CY_SCRIPT_STOP);
        CyScriptSetStepBudget(0);
        ASSERT_EQ(host->Run("n", result), 0);
        EXPECT_EQ(result.ToInt32(), c.reached) << c.text << "budget " << c.budget;
    }
}

TEST(ScriptRun, AStepBudgetNeverStopsAChainHalfwayThroughItsVariable)
{
    // Each turn adds three characters by one chain; a run stopped anywhere
    // leaves t holding whole turns only, as many as n counts or one more.
    for (const char* text : {"var t = '', n = -1;\nfor (var i = 0; i < 1000000; i++) { t = t + 'r' + (i % 10) + ';'; n = i; }\n",
                             "var t = '', n = -1;\nfunction f() {\n  var e = ';';\n"
                             "  for (var i = 0; i < 1000000; i++) { t = t + 'r' + (i % 10) + e; n = i; }\n}\nf();\n"}) {
        for (int64_t budget = 40; budget < 120; ++budget) {
            Host host(new ScriptTestHost);
            Cy_Variant result;
            CyScriptSetStepBudget(budget);
            EXPECT_EQ(host->Run(text, result), CY_SCRIPT_STOP);
            CyScriptSetStepBudget(0);
            Cy_Variant t, n;
            ASSERT_EQ(host->GetVariable(Cy_XString("t"), t, 0), 0);
            ASSERT_EQ(host->GetVariable(Cy_XString("n"), n, 0), 0);
            const std::string got = t.Deref().ToString().GetString();
            const int64_t beyond = int64_t(got.size()) - 3 * (int64_t(n.Deref().ToInt32()) + 1);
            EXPECT_TRUE((beyond == 0 || beyond == 3) && (got.empty() || got.back() == ';'))
                << text << "budget " << budget << ": " << got;
        }
    }
}

TEST(ScriptRun, CodeLongerThanOnePageRunsFromOneBlock)
{
    // A loop whose body spans several pages of operations, jumping back
    // across them on every turn, and the top-level code around it.
    std::string text = "function f(n) {\n  var s = 0, t = 0.5;\n  for (var i = 0; i < n; i++) {\n";
    for (int k = 0; k < 120; ++k)
        text += "    s = s + 1; t = t * 1;\n";
    text += "  }\n  return [s, t];\n}\nvar r = f(3);\nvar q = f(2);\n";
    for (int k = 0; k < 120; ++k)
        text += "r[0] = r[0] + 1;\n";
    text += "var z = r[0] + q[0] + r[1];\nz;\n";
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run(text.c_str(), result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(result.ToDouble(0, 0), 360.0 + 120.0 + 240.0 + 0.5);
    ASSERT_EQ(host->Run("q[0]", result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 240);
    EXPECT_TRUE(host->reports.empty());
}

TEST(ScriptRun, NewMembersStoredThroughThisCostTheStepsOfStoresThroughAVariable)
{
    // A constructor's statements storing into members `this` does not have
    // yet, with a parameter, a variable or a literal as the value, and the
    // same statements through a variable naming the object: each operation
    // is one step, so a budget ends both at the same store of the same
    // object, whichever operation of a statement it runs out at.
    auto script = [](const char* base) {
        const std::string b(base);
        return "var made = {}, n = 0;\nfunction P(a) {\n  var self = this, c = a + 1;\n  made = this;\n  " + b +
               ".a = a; " + b + ".b = 2; " + b + ".c = c; " + b + ".d = 's';\n  n++;\n}\n" +
               "for (var i = 0; i < 100000; i++) new P(i);\n";
    };
    const std::string scripts[] = {script("this"), script("self")};
    const char* const seen = "var s = n + ':'; if (made) for (var k in made) s = s + k + '=' + made[k] + ','; s;";
    for (int64_t budget = 1; budget < 160; ++budget) {
        std::string stopped[2];
        for (int k = 0; k < 2; ++k)
            stopped[k] = SeenAfterStop(scripts[k], budget, seen);
        EXPECT_EQ(stopped[0], stopped[1]) << "budget " << budget;
    }
}

TEST(ScriptRun, ElementTestsAndStoresCostTheSameStepsWhereverTheArrayLives)
{
    // The same tests, stores and counts with the array in a function's
    // variable or in a global one, holding booleans or texts: a budget ends
    // them all at the same turn.
    auto script = [](bool local, const char* items, const char* stored) {
        const std::string array = std::string("[") + items + "]";
        return std::string("var n = -1, ") + (local ? "g = " : "a = ") + array + ";\nfunction f() {\n  var " +
               (local ? "a = " : "g = ") + array + ", k = 0, j = 2;\n  for (var i = 0; i < 1000000; i++) { k = i % 2; " +
               "if (a[k]) n = i; a[1] = " + stored + "; a[j]++; a[2] -= 1; var x = a[k]; }\n}\nf();\n";
    };
    const std::string scripts[] = {script(true, "true, false, 0", "false"), script(false, "true, false, 0", "false"),
                                   script(true, "'x', '', 0", "''"), script(false, "'x', '', 0", "''")};
    for (const int64_t budget : {int64_t(200), int64_t(1001), int64_t(1002), int64_t(1003), int64_t(5003)}) {
        int reached[4] = {};
        for (int k = 0; k < 4; ++k) {
            reached[k] = std::atoi(SeenAfterStop(scripts[k], budget, "n").c_str());
            EXPECT_EQ(reached[k], reached[0]) << scripts[k] << "budget " << budget;
        }
        EXPECT_EQ(reached[0] % 2, 0) << "budget " << budget;
        EXPECT_GT(reached[0], 0) << "budget " << budget;
    }
}

TEST(ScriptRun, NestedElementsCostTheSameStepsWhereverTheArraysLive)
{
    // Rows reached through an index in a variable and elements read into
    // operators: with the matrix and the index in a function's variables
    // or in global ones (both made in either script), a budget ends the
    // loop at the same turn.
    auto script = [](bool local) {
        const std::string made = "[[1, 2], [3, 4.5]], ";
        return "var n = -1, " + std::string(local ? "g = " : "m = ") + made + (local ? "j" : "k") +
               " = 1;\nfunction f() {\n  var s = 0, " + (local ? "m = " : "g = ") + made + (local ? "k" : "j") +
               " = 1;\n  for (var i = 0; i < 1000000; i++) { s = m[k][k] * m[0][k] + s; m[k][0] = s - m[k][1]; n = i; }"
               "\n}\nf();\n";
    };
    const std::string scripts[] = {script(true), script(false)};
    for (const int64_t budget :
         {int64_t(200), int64_t(1001), int64_t(1002), int64_t(1003), int64_t(1004), int64_t(5003)}) {
        int reached[2] = {};
        for (int k = 0; k < 2; ++k) {
            reached[k] = std::atoi(SeenAfterStop(scripts[k], budget, "n").c_str());
        }
        EXPECT_EQ(reached[1], reached[0]) << "budget " << budget;
        EXPECT_GT(reached[0], 0) << "budget " << budget;
    }
}

// A loop f(count) over the global arrays gm and ga whose body marks each
// statement done in n (10 * i, 10 * i + 1, ...); out holds what it left.
// With local true the function reads the arrays, and keeps the names,
// through its own variables; else the names are global variables too,
// whose operations each run by themselves.
std::string ElementLoop(bool local, const std::string& names, const std::string& body, const std::string& out)
{
    return std::string("var n = -1, out = '', gm = [[1, 2.5, 3], [4, 5, 6.5], [7, 8, 9]], ga = [0.5, 2, 4, 1];\n") +
           (local ? "" : "var " + names + ";\n") + "function f(count) {\n" + (local ? "  var " + names + ";\n" : "") +
           "  for (var i = 0; i < count; i++) {\n" + body + "  }\n  out = " + out + ";\n}\n";
}

// Three turns of the loop give expected wherever it reads from, and a budget
// ending anywhere in its first turns leaves the same statement last done and
// the same elements stored. The global variables cost their own steps
// before the loop: the budgets are counted from the one that first finishes
// the loop's first statement.
void ExpectElementLoopsAgree(const std::string& names, const std::string& body, const std::string& out,
                             const char* expected, int64_t span)
{
    for (const bool local : {true, false}) {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(ElementLoop(local, names, body, out) + "f(3);\nout;\n", result), 0);
        EXPECT_STREQ(result.ToString().GetString(), expected) << "local " << local;
        EXPECT_TRUE(host->reports.empty());
    }
    const char* const seen = "n + ';' + ga.join('|') + ';' + gm.join('|')";
    auto stoppedAt = [&](bool local, int64_t budget) -> std::string {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        CyScriptSetStepBudget(budget);
        const int32_t ran = host->Run(ElementLoop(local, names, body, out) + "f(1000000);\n", result);
        CyScriptSetStepBudget(0);
        EXPECT_EQ(ran, CY_SCRIPT_STOP) << "budget " << budget;
        // Before the loop the global arrays may not be made yet.
        return host->Run(seen, result) == 0 ? result.ToString().GetString() : "";
    };
    int64_t first[2] = {};
    for (const bool local : {true, false}) {
        int64_t& budget = first[local];
        for (budget = 50; budget < 400 && stoppedAt(local, budget).rfind("0;", 0) != 0; ++budget) {
        }
        ASSERT_LT(budget, 400) << "local " << local;
    }
    for (int64_t past = 0; past < span; ++past)
        EXPECT_EQ(stoppedAt(true, first[1] + past), stoppedAt(false, first[0] + past)) << "past " << past;
}

TEST(ScriptRun, ElementOperandsKeepTheirValuesAndSteps)
{
    // Number expressions over elements of arrays and of arrays of arrays, at
    // indexes in variables, literals and a variable with a literal added or
    // taken away, declared, stored and assigned into elements; on the last
    // turn an index below 0 names a member of its own, and an element store
    // lands in an array of arrays, beside one that adds an element to a row.
    ExpectElementLoopsAgree("m = gm, a = ga, s = 0, d = 0, z = 0, k = 0, j = 1, h = 0, c = 0",
                            "    a[-1] = 10; k = (i + 1) % 3; n = 10 * i;\n"
                            "    s = s + m[k][j] * a[1] + m[k][k] - a[0] * m[1][k]; n = 10 * i + 1;\n"
                            "    d = a[k + 1] * 2 + m[k][j + 1]; n = 10 * i + 2;\n"
                            "    z += m[2][k] - a[k - 1]; n = 10 * i + 3;\n"
                            "    a[j] = d; a[k] += s; n = 10 * i + 4;\n"
                            "    var e = m[k][j] * m[j][k] + a[2]; n = 10 * i + 5;\n"
                            "    h = m[k][j] * a[3]; m[j][k] = h; c = 3 + i; m[k][c] = s; n = 10 * i + 6;\n",
                            "[s, d, z, e, h, a.join('|'), a[-1], m.join('|')].join(',')",
                            "260.75,25,-13.5,248.25,2.5,261.25|25|238.25|1,10,1,2.5,3,260.75|2.5,5,8,12.5|7,8,9,234.25",
                            320);
}

TEST(ScriptRun, ChainsOfIndexesKeepTheirValuesAndSteps)
{
    // Operands three indexes deep, each index a variable, a literal or a
    // variable with a literal added or taken away; on the second turn a row
    // is replaced under the chain.
    ExpectElementLoopsAgree("c = [gm, [[2, 4], [6, 3]], [ga]], s = 0, d = 0, k = 0, j = 1",
                            "    k = i % 2; n = 10 * i;\n"
                            "    s = s + c[k][j][k] * c[2][0][j + 1] - c[k][0][j - 1]; n = 10 * i + 1;\n"
                            "    d = c[0][k][0] * 2 + c[k][k][k] + c[2][0][k + 2]; n = 10 * i + 2;\n"
                            "    if (i == 1) c[1][1] = [9, 0.25]; s += c[1][j][k]; n = 10 * i + 3;\n",
                            "[s, d, c[1].join('|')].join(',')", "55.25,7,2,4|9,0.25", 200);
}

TEST(ScriptRun, ElementsStoredWholeKeepTheirValuesAndSteps)
{
    // An element or an array's length stored whole into a variable, plain
    // and with compound operators, at indexes in variables, literals and a
    // variable with a literal added; on the last turns the element read is
    // a text, a missing one and an array, which take the operators' own
    // road from then on.
    ExpectElementLoopsAgree("m = gm, a = ga, s = 0, x = 0, y = 0, w = 0, k = 0, j = 1, o = {v: 0}",
                            "    k = i % 3; n = 10 * i;\n"
                            "    x = a[k]; s += m[k][j]; n = 10 * i + 1;\n"
                            "    y = a[k + 1]; w -= a[2]; n = 10 * i + 2;\n"
                            "    o.v = m[j][k]; o.v *= a[3]; n = 10 * i + 3;\n"
                            "    s %= a.length + 6; y += m.length; n = 10 * i + 4;\n"
                            "    if (i == 1) { a[1] = 'z'; m[0][2] = [5]; } x += a[j]; w = m[0][k + 2]; n = 10 * i + 5;\n",
                            "[x, s, y, w, o.v, a.join('|'), m.join('|')].join(',')",
                            "4z,5.5,4,,6.5,0.5|z|4|1,1,2.5,5|4,5,6.5|7,8,9", 300);
}

TEST(ScriptRun, ElementsAtSteppedCountersKeepTheirValuesAndSteps)
{
    // Elements at a counter stepped in the index (`a[k++]`, `a[--k]`) read
    // into stores, operators, declarations and other indexes, and stored
    // into; a missing element, a counter at the top of the whole numbers
    // and one that is no whole number take the operators' own road, each
    // counter stepped once.
    ExpectElementLoopsAgree("m = gm, a = ga, st = [0, 0, 0, 0], sp = 0, pc = 0, x = 0, y = 0, w = 0, u = 0, t = 0, "
                            "big = 2147483647, h = 3 / 2 - 0.5, q = 7",
                            "    pc = i % 2; sp = 0; n = 10 * i;\n"
                            "    st[sp++] = a[pc++]; st[sp++] = a[pc++] * 2; n = 10 * i + 1;\n"
                            "    x = st[--sp] - st[--sp]; y = a[pc--]; n = 10 * i + 2;\n"
                            "    w = m[pc][0] + a[++pc]; st[sp++] += w; n = 10 * i + 3;\n"
                            "    var v = a[h++] + st[st[sp--] > 9 ? 1 : 0]; n = 10 * i + 4;\n"
                            "    u = a[q++] === undefined ? q : -1; t = a[big++] === undefined ? big : -1;\n"
                            "    t = a.length * 2 - pc + t; n = 10 * i + 5;\n"
                            "    st[++sp] = x; ga[pc--] = st[m[0][0]]; st[sp--] = 9; st[sp] += 1; n = 10 * i + 6;\n",
                            "[x, y, w, v, u, t, sp, pc, q, big, h, st.join('|'), a.join('|')].join(',')",
                            "3.5,3.5,7.5,13,10,2147483656,0,1,10,2147483650,4,9|9|0|0,0.5|2|3.5|5", 300);
}

TEST(ScriptRun, LogicalChainsKeepTheirValuesAndSteps)
{
    // Comparisons as the operands of `&&` and `||` and as the conditions of
    // `? :`, of variables, literals and number expressions, the chains kept
    // as values, declared, stored, added and branched on, beside operands that are whole numbers,
    // booleans, an element and a text: each chain gives the operand that
    // decides it, with its tag, and a budget ends the loop at the same
    // operation.
    ExpectElementLoopsAgree("a = ga, s = 0, c = 0, t = 0, u = 0, w = 0, j = 1, k = 0, log = ''",
                            "    k = i % 3; n = 10 * i;\n"
                            "    var b = k >= 1 && k <= 1; n = 10 * i + 1;\n"
                            "    c = (k < 1 || k > 1) && (j >= 0 || k == 7) || k == 1; n = 10 * i + 2;\n"
                            "    if (k >= 1 && j < 5 || k == 0) s = s + 1; n = 10 * i + 3;\n"
                            "    t = j > 0 && k; u = k == 2 || j; n = 10 * i + 4;\n"
                            "    w = k > 0 && a[k] || 'none'; n = 10 * i + 5;\n"
                            "    var x = (96 + k >= 97 && 96 + k <= 122) || (k * 40 >= 65 && k * 40 <= 90) || "
                            "k * 100 >= 192;\n"
                            "    n = 10 * i + 6;\n"
                            "    var y = (k != 1 && s > 1) + (k >= 2 || 0.5); n = 10 * i + 7;\n"
                            "    var z = k < 2 ? (k * 3 > 1 ? 'one' : 0) : j >= 1; n = 10 * i + 8;\n"
                            "    log = log + b + ' ' + c + ' ' + t + ' ' + u + ' ' + w + ' ' + x + ' ' + y + ' ' + z + "
                            "' ' + typeof t + ' ' + typeof u + ';';\n",
                            "log + s",
                            "false true 0 1 none false 0.5 0 number number;true true 1 1 2 true 0.5 one number number;"
                            "false true 2 true 4 true 2 true number boolean;3",
                            300);
    // Chains of number comparisons against the same chains of text
    // comparisons, which take each operation by itself: every operation
    // costs its step either way.
    auto chains = [](const char* args) {
        return std::string("var n = -1;\nfunction f(a, one, two) {\n  for (var i = 0; i < 1000000; i++) {\n"
                           "    var b = a >= one && a <= one || a > two; var c = a < one || a >= two && a != one;\n"
                           "    var d = (a <= two) && (a == one) && !c; var e = a > one ? b : a < two; n = i;\n"
                           "  }\n}\nf(") +
               args + ");\n";
    };
    for (int64_t budget = 60; budget < 140; ++budget)
        EXPECT_EQ(SeenAfterStop(chains("1, 1, 2"), budget, "n"), SeenAfterStop(chains("'b', 'b', 'c'"), budget, "n"))
            << "budget " << budget;
}

TEST(ScriptRun, LengthTestsKeepTheirValuesAndSteps)
{
    // A variable compared with another's length, in loop tests, conditions
    // and kept values: a text's (with a character past U+FFFF, growing), an
    // array's (growing in the loop), an own member named `length` and one
    // read through a getter, which the operations read by themselves.
    ExpectElementLoopsAgree("s = 'x\xc3\xa9', a = [1, 2], o = {length: 3}, g = {get length() { return 2; }}, q = 0, "
                            "r = 0, k = 0, log = ''",
                            "    k = 0; n = 10 * i;\n"
                            "    while (k < s.length) k++; n = 10 * i + 1;\n"
                            "    s = s + '\xf0\x9f\x98\x80'; n = 10 * i + 2;\n"
                            "    for (q = 0; q < a.length; q++) if (a[q] == 2) a.push(5); n = 10 * i + 3;\n"
                            "    r = (k >= o.length) + (k < g.length) + (i > s.length) + (q <= a.length); n = 10 * i + 4;\n"
                            "    if (k > s.length || q != a.length) r = -r; n = 10 * i + 5;\n"
                            "    log = log + k + ' ' + q + ' ' + r + ';';\n",
                            "log + s.length", "2 3 1;4 4 2;6 5 2;8", 300);
}

// A recursion whose every nested call binds its parameters, with fewer and
// more arguments than parameters, numbers, texts, objects and arrays, the
// arguments object written and read inside and through the function from a
// callee. With keep true the body names eval in a branch that never runs:
// its locals then stay after each run, so nested calls bind them through
// the function's own table; else the frame binds them in place (from the
// second recursion on, once each frame has fitted its spare locals to the
// function). n marks the depth reached.
std::string NestedBindings(bool keep)
{
    return std::string("var n = -1, log = [], evil = function (t) { return t; };\n"
                       "function peek() { return walk.arguments.length + ':' + walk.arguments[0]; }\n"
                       "function walk(d, a, b, c) {\n"
                       "  if (d < 0) ") +
           (keep ? "eval" : "evil") +
           "('0');\n"
           "  n = d;\n"
           "  log.push(typeof a + ':' + a + '/' + typeof b + ':' + b + '/' + (c === undefined ? 'u' : c) + '/' +\n"
           "           arguments.length + (arguments.length > 4 ? arguments[4] : '') + '/' + peek());\n"
           "  if (d == 0) return [a, b, c];\n"
           "  if (d % 3 == 0) return walk(d - 1, a + 1, 'x' + b);\n"
           "  if (d % 3 == 1) return walk(d - 1, {v: d}, b, d, 'more');\n"
           "  arguments[1] = b + 0.5;\n"
           "  return walk(d - 1, a, b, [d, c]);\n"
           "}\n"
           // Mutual recursion: at each depth the frame serves ping and
           // pong in turn, whose locals have the same names.
           "function ping(d, s) {\n"
           "  if (d < 0) " +
           (keep ? "eval" : "evil") +
           "('0');\n"
           "  n = d;\n"
           "  return d == 0 ? s : pong(d - 1, s + 'i' + arguments.length);\n"
           "}\n"
           "function pong(d, s) {\n"
           "  if (d < 0) " +
           (keep ? "eval" : "evil") +
           "('0');\n"
           "  n = d;\n"
           "  return d == 0 ? s : ping(d - 1, s + 'o', d);\n"
           "}\n"
           "function both() { return ping(5, '') + '/' + pong(5, '') + '/' + ping(4, 'x'); }\n";
}

TEST(ScriptRun, NestedCallsBindAlikeInPlaceAndThroughTheFunction)
{
    const char* const expected =
        "number:1/number:2/3/4/4:8,number:2.5/number:2/8,3/4/4:7,object:[object Object]/number:2/7/5more/5:6,"
        "string:[object Object]1/string:x2/u/3/3:5,string:x20.5/string:x2/5/4/4:4,"
        "object:[object Object]/string:x2/4/5more/5:3,string:[object Object]1/string:xx2/u/3/3:2,"
        "string:xx20.5/string:xx2/2/4/4:1,object:[object Object]/string:xx2/1/5more/5:0,"
        "i2oi3oi3/oi3oi3o/xi2oi3o;"
        "object:object,string:xx2|number:1";
    const char* const seen = "n + ';' + log.join(',')";
    for (const bool keep : {true, false}) {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(NestedBindings(keep) +
                                "var r;\nfor (var t = 0; t < 3; t++) { log = []; r = walk(8, 1, 2, 3); log.push(both()); }\n"
                                "log.join(',') + ';' + typeof r + ':' + typeof r[0] + ',' + "
                                "typeof r[1] + ':' + r[1] + '|' + typeof r[2] + ':' + r[2];\n",
                            result),
                  0)
            << (host->reports.empty() ? std::string() : std::to_string(host->reports[0].line) + " " + host->reports[0].first);
        EXPECT_STREQ(result.ToString().GetString(), expected) << "keep " << keep;
        EXPECT_TRUE(host->reports.empty());
    }
    // A budget ending anywhere in the recursion leaves the same depth and
    // the same lines written on either road.
    const std::string call = "for (var t = 0; t < 3; t++) { walk(8, 1, 2, 3); log.push(both()); }\n";
    for (int64_t budget = 50; budget < 1300; ++budget)
        EXPECT_EQ(SeenAfterStop(NestedBindings(false) + call, budget, seen),
                  SeenAfterStop(NestedBindings(true) + call, budget, seen))
            << "budget " << budget;
}

TEST(ScriptRun, ElementOperandsKeepTheirTags)
{
    // Whole numbers read from elements and arrays' lengths and worked out
    // stay whole numbers, a double makes the value a double, and a text, a
    // missing element or member leaves the operators their own road (an own
    // member named `length` is read as itself; a text's is its count of
    // positions): the values and tags are those of
    // the same expression over global variables, whose operations each run
    // by themselves.
    struct Row {
        const char* expression;
        const char* text;
    };
    const Row rows[] = {
        {"m[i][j] * 2 + m[0][i]", "8"},          {"m[i][j] + m[i][i] + 0.5", "7.5"},
        {"m[i][2] * m[i][i] - m[0][0]", "5"},     {"row[j] + row[i] * row[i + 1]", "5"},
        {"row[i - 1] - row[i] * 3", "-3"},        {"row[i + 2] * 2 + row[0]", "NaN"},
        {"m[i][j] + m[2][0] + 1", "3x1"},         {"row[j] * 3 + m[0][i] * 2", "4"},
        {"m[1][j] * m[i][1] + m[0][1]", "14"},    {"row[i] * 2147483647 + row[i]", "2147483648"},
        {"row.length * 2 - row[i]", "7"},         {"row.length - 1 + i", "4"},
        {"o.length * 2 - i", "4"},                {"o.size * row.length + i", "NaN"},
        {"w.length * 2 - i", "7"},                {"i + w.length / 8 + v.length", "1.5"},
        {"(i < w.length ? w.length - i : -1) + 0", "3"}, {"v.length < i ? w.length : v.length - 1", "4"},
        // Chains of indexes of any kind and depth.
        {"m[i][j + 1] * m[i - 1][j + 1] + m[i][2]", "9.5"}, {"c[i][j][2] * 2 - c[0][i][j]", "9"},
        {"c[j][j][i] + c[i][j][i + 1] * m[i][0]", "20"},    {"m[2][0] + c[i][0][0]", "x4"},
        {"c[i][j][5] + 1", "NaN"},                          {"c[i][j][i][0] + 1", "NaN"},
    };
    // w holds a character past U+FFFF: two of the text's positions.
    const std::string names = "m = [[1, 2], [3, 4, 1.5], ['x']], row = [0, 1, 5], o = {length: 2.5}, i = 1, j = 0, "
                              "w = 'a\xc3\xb1\xf0\x9f\x98\x80', v = '', c = [[[1, 2], [3]], [[4, 5, 6]]]";
    for (const Row& row : rows) {
        Cy_Variant results[2];
        for (const bool local : {true, false}) {
            Host host(new ScriptTestHost);
            const std::string script = "var r" + std::string(local ? "" : ", " + names) + ";\nfunction g() {\n" +
                                       (local ? "  var " + names + ";\n" : "") +
                                       "  row.length = 4;\n  for (var t = 0; t < 3; t++) r = " + row.expression +
                                       ";\n}\ng();\nr;\n";
            ASSERT_EQ(host->Run(script, results[local]), 0) << row.expression;
            EXPECT_STREQ(results[local].ToString().GetString(), row.text) << row.expression << " local " << local;
        }
        EXPECT_EQ(results[1].GetTag(), results[0].GetTag()) << row.expression;
    }
}

TEST(ScriptRun, ArrayLengthOperandsFollowWhatTheVariableHolds)
{
    // A length read in a number expression once its site has learnt that it
    // reads an array's: the same site then meets an array with a named
    // member, a length set past its elements, an array emptied, a plain
    // object with a member named `length` and one without, a text and an
    // array given a member named `length` that is refused. The values are
    // those of the same loop over global variables.
    const std::string names =
        "a = [], plain = [1, 2, 3], named = [1, 2], longer = [1], emptied = [4, 5], o = {length: 2.5}, bare = {}";
    const std::string setup = "  named.x = 1; longer.length = 6; emptied.length = 0;\n";
    const std::string loop = "  var all = [plain, plain, named, plain, longer, emptied, o, plain, bare, 'text', plain];\n"
                             "  for (var t = 0; t < all.length; t++) { a = all[t]; out += (a.length * 2 - 1) + ' '; }\n";
    std::string seen[2];
    for (const bool local : {true, false}) {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        const std::string script = "var out = ''" + std::string(local ? "" : ", " + names) + ";\nfunction g() {\n" +
                                   (local ? "  var " + names + ";\n" : "") + setup + loop + "}\ng();\nout;\n";
        ASSERT_EQ(host->Run(script, result), 0) << "local " << local;
        seen[local] = result.ToString().GetString();
    }
    EXPECT_EQ(seen[1], "5 5 3 5 11 -1 4 5 NaN 7 5 ");
    EXPECT_EQ(seen[0], seen[1]);
}

TEST(ScriptRun, CompoundStoresOfNumbersKeepTheirTags)
{
    // A function's variable stepped by a compound operator with another
    // variable or a number expression over elements (`s += x`,
    // `s += a[k] * b[k]`): a whole number stays whole while it fits, a
    // product or a quotient is a double, and a target that holds no number
    // takes the operator's own road. Values and tags are those of the same
    // statements over global variables, whose operations each run by
    // themselves; each site runs three times, so that it has learnt its road.
    struct Row {
        const char* start;
        const char* statement;
        const char* text;
    };
    const Row rows[] = {
        {"2147483647", "r += one", "2147483648"},   {"7", "r -= half", "6.5"},
        {"6", "r *= two", "12"},                    {"7", "r %= two", "1"},
        {"-7", "r %= two", "-1"},                   {"1", "r /= zero", "Infinity"},
        {"-0", "r += zero", "0"},                   {"'x'", "r += one", "x1"},
        {"true", "r += two", "3"},                  {"5", "r += row[i] * two", "7"},
        {"5", "r += row[i] + m[0][i]", "8"},        {"2147483647", "r += row[i] + row[i]", "2147483649"},
        {"-2147483648", "r -= row[i] + one", "-2147483650"}, {"3", "r *= row[i] + one", "6"},
        {"7", "r %= row[2] - one", "3"},            {"9", "r -= m[0][i] + half", "6.5"},
        {"1", "r /= row[0] * two", "Infinity"},     {"'x'", "r += row[i] * two", "x2"},
        {"null", "r += row[i] * two", "2"},         {"8", "r -= m[i][0] * two", "NaN"},    {"5", "r -= row[i] - row[2]", "9"},
    };
    const std::string names = "m = [[1, 2], ['x']], row = [0, 1, 5], one = 1, two = 2, half = 0.5, zero = 0, i = 1";
    for (const Row& row : rows) {
        Cy_Variant results[2];
        for (const bool local : {true, false}) {
            Host host(new ScriptTestHost);
            const std::string script = "var r" + std::string(local ? "" : ", " + names) + ";\nfunction g() {\n" +
                                       (local ? "  var " + names + ", r;\n" : "") +
                                       "  for (var t = 0; t < 3; t++) { r = " + row.start + "; " + row.statement +
                                       "; }\n  return r;\n}\ng();\n";
            ASSERT_EQ(host->Run(script, results[local]), 0) << row.statement;
            EXPECT_STREQ(results[local].ToString().GetString(), row.text) << row.statement << " local " << local;
        }
        EXPECT_EQ(results[1].GetTag(), results[0].GetTag()) << row.start << "; " << row.statement;
    }
}

// The operator lines of NumberOperatorsAgreeWhereverTheirOperandsLie, over
// operands named by $a and $b and a store target named by $t: each line adds
// what show() makes of its value, and log collects every valueOf and
// toString an operand's object runs, in order.
std::string NumberOperatorLines(const std::string& a, const std::string& b, const std::string& t)
{
    const char* const binary[] = {"+", "-", "*", "/", "%", "<", "<=", ">", ">=", "==", "!=", "===", "!==",
                                  "&", "|", "^", "<<", ">>", ">>>"};
    const char* const expressions[] = {"-$a", "~$a", "$a - -$b", "-$a * $b", "$a * $b + $a", "($a + $b) * ($a - $b)",
                                       "$a / $b - $b * $a", "$a * 2.5 + 1", "$a + 1", "1 - $a", "$a % 3", "$a < 3",
                                       "$a * $b < $b", "$a - $b >= 0 ? 'y' : 'n'", "Math.abs($a) + $b",
                                       "Math.floor($a) * $b - 1", "$a | 0", "$a >>> 0"};
    const char* const compound[] = {"+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", ">>>="};
    auto named = [&](std::string text) {
        for (const auto& [mark, name] : {std::pair{"$a", a}, std::pair{"$b", b}, std::pair{"$t", t}})
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
                text.replace(at, 2, name);
        return text;
    };
    std::string lines;
    for (const char* op : binary)
        lines += named(std::string("  out += show($a ") + op + " $b) + ' ';\n");
    for (const char* expression : expressions)
        lines += named(std::string("  out += show(") + expression + ") + ' ';\n");
    for (const char* op : compound)
        lines += named(std::string("  $t = $a; $t ") + op + " $b; out += show($t) + ' ';\n");
    lines += named("  $t = $a; $t++; out += show($t) + ' '; $t = $b; --$t; out += show($t) + ' ';\n");
    lines += named("  $t = $a; out += show($t++) + show(--$t) + ' ';\n");
    lines += named("  $t = $a - $b * 2; out += show($t) + ' '; $t = $b; $t = $t + 1; out += show($t) + ' ';\n");
    lines += named("  if ($a * $b > $a) out += 'gt'; else out += 'ng';\n");
    // Texts that take the operands' own texts: a chain and a compound store.
    lines += named("  out += ' ' + show('<' + $a + ',' + $b + '>'); $t = 'n'; $t += $a; $t += $b; out += ' ' + $t;\n");
    return lines;
}

TEST(ScriptRun, NumberOperatorsAgreeWhereverTheirOperandsLie)
{
    // Every operator over the same two operands gives the same value, the
    // same tag (a whole number or a double, -0 told apart) and runs the
    // same valueOf and toString calls in the same order, wherever the
    // operands lie: a function's variables, globals read in a function and
    // at the top level, members of objects in variables and of `this`,
    // elements at literal and variable indexes, an array of arrays, a
    // variable beside an element or a member, or a call's result and a
    // literal, on the first turn of each site and on
    // those after it. The call results are the reference; a few pairs pin
    // their whole line.
    struct Pair {
        const char* a;
        const char* b;
        const char* pinned;  // the reference's line, when the row pins it
    };
    const Pair pairs[] = {
        {"3", "4", nullptr},
        {"2147483647", "1",
         "d2147483648 i2147483646 d2147483647 d2147483647 i0 boolean:false boolean:false boolean:true boolean:true boolean:false boolean:true boolean:false boolean:true i1 i2147483647 i2147483646 i-2 i1073741823 i1073741823 d-2147483647 i-2147483648 d2147483648 d-2147483647 d4294967294 d4611686014132420600 d0 d5368709118.5 d2147483648 i-2147483646 i1 boolean:false boolean:false string:y d2147483648 d2147483646 i2147483647 i2147483647 d2147483648 i2147483646 d2147483647 d2147483647 i0 i1 i2147483647 i2147483646 i-2 i1073741823 i1073741823 d2147483648 i0 i2147483647d2147483647 d2147483645 i2 ng string:<2147483647,1> n21474836471| "},
        {"-2147483648", "-1", nullptr},
        {"7.5", "2", nullptr},
        {"-0", "5",
         "d5 d-5 -0 -0 -0 boolean:true boolean:true boolean:false boolean:false boolean:false boolean:true boolean:false boolean:true i0 i5 i5 i0 i0 i0 d0 i-1 d5 d0 -0 d-25 d0 d1 d1 d1 -0 boolean:true boolean:true string:n d5 d-1 i0 i0 d5 d-5 -0 -0 -0 i0 i5 i5 i0 i0 i0 d1 i4 -0d0 d-10 i6 ng string:<0,5> n05| "},
        {"0.1", "0.2", nullptr},
        {"0 / 0", "1", nullptr},
        {"1e300", "1e300", nullptr},
        {"4294967301.75", "3",
         "d4294967304.75 d4294967298.75 d12884901905.25 d1431655767.25 d0.75 boolean:false boolean:false boolean:true boolean:true boolean:false boolean:true boolean:false boolean:true i0 i-2147483645 i-2147483645 i0 i-268435456 i268435456 d-4294967301.75 i2147483647 d4294967304.75 d-12884901905.25 d17179869207 d18446744123101676000 d-11453246138 d10737418255.375 d4294967302.75 d-4294967300.75 d0.75 boolean:false boolean:false string:y d4294967304.75 d12884901902 i-2147483648 i-2147483648 d4294967304.75 d4294967298.75 d12884901905.25 d1431655767.25 d0.75 i0 i-2147483645 i-2147483645 i0 i-268435456 i268435456 d4294967302.75 i2 d4294967301.75d4294967301.75 d4294967295.75 i4 gt string:<4294967301.75,3> n4294967301.753| "},
        {"-7", "33", nullptr},
        {"-6 * 1.5", "3", nullptr},
        {"2147483648 * 3", "-2147483647.0 * 1", nullptr},
        {"'12'", "5",
         "string:125 i7 d60 d2.4 i2 boolean:false boolean:false boolean:true boolean:true boolean:false boolean:true boolean:false boolean:true i4 i13 i9 i384 i0 i0 d-12 i-13 d17 d-60 string:6012 d875 d-57.6 d31 string:121 i-11 i0 boolean:false boolean:false string:y d17 d59 i12 i12 string:125 i7 d60 d2.4 i2 i4 i13 i9 i384 i0 i0 i13 i4 i12i12 d2 i6 gt string:<12,5> n125| "},
        {"5", "'x'", nullptr},
        {"true", "2", nullptr},
        {"null", "3", nullptr},
        // null beside NaN and the infinities: a product or quotient with null
        // on the right is the variant's own (NaN * null is 0, 5 / null NaN),
        // on every road alike.
        {"0 / 0", "null",
         "dNaN dNaN d0 dNaN dNaN boolean:false boolean:false boolean:false boolean:false boolean:false boolean:true boolean:false boolean:true i0 i0 i0 i0 i0 i0 dNaN i-1 dNaN d0 dNaN dNaN dNaN dNaN dNaN dNaN dNaN boolean:false boolean:false string:n dNaN d-1 i0 i0 dNaN dNaN d0 dNaN dNaN i0 i0 i0 i0 i0 i0 dNaN i-1 dNaNdNaN dNaN i1 ng string:<NaN,null> nNaNnull| "},
        {"null", "0 / 0",
         "dNaN dNaN dNaN dNaN dNaN boolean:false boolean:false boolean:false boolean:false boolean:false boolean:true boolean:false boolean:true i0 i0 i0 i0 i0 i0 -0 i-1 dNaN dNaN dNaN dNaN dNaN d1 i1 i1 i0 boolean:true boolean:false string:n dNaN dNaN i0 i0 dNaN dNaN dNaN dNaN dNaN i0 i0 i0 i0 i0 i0 i1 dNaN object:nulli0 dNaN dNaN ng string:<null,NaN> nnullNaN| "},
        {"1 / 0", "null",
         "dInfinity dInfinity d0 dNaN dNaN boolean:false boolean:false boolean:true boolean:true boolean:false boolean:true boolean:false boolean:true i0 i0 i0 i0 i0 i0 d-Infinity i-1 dInfinity d0 dInfinity dInfinity dNaN dInfinity dInfinity d-Infinity dNaN boolean:false boolean:false string:y dInfinity d-1 i0 i0 dInfinity dInfinity d0 dNaN dNaN i0 i0 i0 i0 i0 i0 dInfinity i-1 dInfinitydInfinity dInfinity i1 ng string:<Infinity,null> nInfinitynull| "},
        {"-1 / 0", "false", nullptr},
        {"0 / 0", "true", nullptr},
        {"null", "0", nullptr},
        {"undefined", "1", nullptr},
        {"0 / 0", "undefined", nullptr},
        {"0", "-1", nullptr},
        {"0 / 0", "'2'", nullptr},
        {"{valueOf: function () { log += 'a'; return 6; }}", "{valueOf: function () { log += 'b'; return -4; }}",
         nullptr},
        {"{toString: function () { log += 's'; return '9'; }}", "2.5", nullptr},
    };
    struct Place {
        const char* name;
        const char* top;    // declared at the top level
        const char* local;  // declared in the function, before the lines
        const char* a;
        const char* b;
        const char* t;
    };
    const Place places[] = {
        {"calls", "", "var pa = $A, pb = $B, t = 0;", "id(pa)", "id(pb)", "t"},
        {"locals", "", "var a = $A, b = $B, t = 0;", "a", "b", "t"},
        {"globals", "var ga = $A, gb = $B, gt = 0;", "", "ga", "gb", "gt"},
        {"top level", "var ga = $A, gb = $B, gt = 0;", nullptr, "ga", "gb", "gt"},
        {"members", "", "var o = {a: $A, b: $B, t: 0};", "o.a", "o.b", "o.t"},
        {"global members", "var go = {a: $A, b: $B, t: 0};", "", "go.a", "go.b", "go.t"},
        {"this", "", "", "this.a", "this.b", "this.t"},
        {"elements", "", "var v = [$A, $B, 0], k = 0;", "v[0]", "v[k + 1]", "v[2]"},
        {"counted elements", "", "var v = [$A, $B, 0], k = 0, j = 1, h = 2;", "v[k]", "v[j]", "v[h]"},
        {"rows", "", "var m = [[0, $A], [$B, 0]], i = 0, j = 1;", "m[i][j]", "m[j][i]", "m[i][0]"},
        {"literal", "", "var a = $A, t = 0;", "a", "($B)", "t"},
        {"mixed", "var gb = $B;", "var a = $A, o = {t: 0};", "a", "gb", "o.t"},
        {"variable and element", "", "var a = $A, v = [0, $B], k = 1, t = 0;", "a", "v[k]", "t"},
        {"variable and member", "", "var a = $A, o = {b: $B, t: 0};", "a", "o.b", "o.t"},
    };
    const char* const helpers =
        "var log = '';\n"
        "function id(x) { return x; }\n"
        "function show(r) {\n"
        "  if (typeof r != 'number') return typeof r + ':' + r;\n"
        "  if (r == 0 && 1 / r < 0) return '-0';\n"
        "  var whole = r is int;\n"
        "  return (whole ? 'i' : 'd') + r;\n"
        "}\n";
    auto withOperands = [](std::string text, const Pair& pair) {
        for (const auto& [mark, value] : {std::pair{"$A", pair.a}, std::pair{"$B", pair.b}})
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
                text.replace(at, 2, value);
        return text;
    };
    for (const Pair& pair : pairs) {
        std::vector<std::string> reference;
        for (const Place& place : places) {
            const std::string lines = withOperands(NumberOperatorLines(place.a, place.b, place.t), pair);
            std::string script = helpers + withOperands(place.top, pair) + "\n";
            if (!place.local) {
                script += "for (var turn = 0; turn < 3; turn++) {\n  var out = '';\n" + lines +
                          "  print(out + '| ' + log); log = '';\n}\n";
            } else if (std::string(place.a).rfind("this.", 0) == 0) {
                script += withOperands("function Holder() { this.a = $A; this.b = $B; this.t = 0; }\n", pair) +
                          "Holder.prototype.run = function () {\n  var out = '';\n" + lines +
                          "  return out;\n};\nvar holder = new Holder();\n"
                          "for (var turn = 0; turn < 3; turn++) { print(holder.run() + '| ' + log); log = ''; }\n";
            } else {
                script += "function run() {\n  " + withOperands(place.local, pair) + "\n  var out = '';\n" + lines +
                          "  return out;\n}\n"
                          "for (var turn = 0; turn < 3; turn++) { print(run() + '| ' + log); log = ''; }\n";
            }
            Host host(new ScriptTestHost);
            Cy_Variant result;
            ASSERT_EQ(host->Run(script, result), 0) << place.name << ": " << pair.a << ", " << pair.b;
            ASSERT_EQ(host->printed.size(), 3u) << place.name;
            if (reference.empty())
                reference = host->printed;
            for (size_t turn = 0; turn < 3; ++turn)
                EXPECT_EQ(host->printed[turn], reference[turn])
                    << place.name << " turn " << turn << ": " << pair.a << ", " << pair.b;
        }
        if (pair.pinned)
            EXPECT_EQ(reference[2], pair.pinned) << pair.a << ", " << pair.b;
    }
}

TEST(ScriptRun, ElementsPastTheThreadsIndexNamesAreStoredAsTheTableWouldStoreThem)
{
    // Indexes from 65536 have no name in the thread's table: stores at the
    // end of a dense array append them by index, and every other store and
    // read past there answers as a member of that name would.
    ExpectInGlobalAndFunctionCode("var a = new Array(70002); for (var i = 0; i < 70002; i++) a[i] = i;\n"
                                  "var r = a.length + ',' + a[69999] + ',' + a[70001] + ',' + (70001 in a) + ',' +"
                                  " (70002 in a);",
                                  "70002,69999,70001,true,false");
    ExpectInGlobalAndFunctionCode("var a = []; for (var i = 0; i < 70000; i++) a[i] = i * 2;\n"
                                  "var r = a[65536] + a[69999] + a.length;",
                                  "341070");
    ExpectInGlobalAndFunctionCode("var a = new Array(70000); for (var i = 0; i < 65536; i++) a[i] = 0;\n"
                                  "a[65536] += 1; a[65537]++;\nvar r = '' + a[65536] + a[65537] + a.length;",
                                  "NaNNaN70000");
    // A named member between elements keeps its place in enumeration.
    ExpectInGlobalAndFunctionCode("var a = []; for (var i = 0; i < 65537; i++) a[i] = i;\na.x = 1; a[65537] = 2;\n"
                                  "var r = '', n = 0; for (var k in a) { if (++n > 65535) r += k + ' '; }",
                                  "65535 65536 x 65537 ");
    // An element the prototype holds is read from it until the array has
    // its own.
    ExpectInGlobalAndFunctionCode("var a = []; for (var i = 0; i < 70000; i++) a[i] = i;\n"
                                  "Array.prototype[70000] = 'p';\nvar r = a[70000]; a[70000] = 5; r += a[70000];",
                                  "p5");
    // The array shrinks while the stored value is worked out.
    ExpectInGlobalAndFunctionCode("var a = []; for (var i = 0; i < 65536; i++) a[i] = i;\n"
                                  "function f() { a.length = 10; return 5; }\na[65536] = f();\n"
                                  "var r = a.length + ',' + a[65536] + ',' + a[9] + ',' + (10 in a);",
                                  "65537,5,9,false");
#if defined(CY_LEAK_CHECKS)
    // Filling 200000 elements in order makes no text or record per element
    // (the storage grows by segments).
    EXPECT_LT(AllocationsOfRun("var a = new Array(200000);\n", "for (var i = 0; i < 200000; i++) a[i] = i;\n"), 1000);
#endif
}

#if defined(CY_LEAK_CHECKS)
TEST(ScriptRun, NumbersInVariablesElementsAndMembersAllocateNothing)
{
    // Numbers live in their variables, elements and members as they are:
    // loops of arithmetic, comparisons and in-range element and member
    // stores make no block per turn (a run of 20000 turns makes as many as
    // one of 10000: its compile and set-up), at the top level and in a
    // function's later calls. $ stands for the turns.
    struct Case {
        const char* setUp;
        const char* loop;
    };
    const Case cases[] = {
        {"var s = 0;", "for (var i = 0; i < $; i++) s = (s + i * 7) % 1000003;"},
        {"var x = 0.5;", "for (var i = 0; i < $; i++) x = x * 1.000001 + 0.25 / (i + 1);"},
        {"var c = 0;", "for (var i = 0; i < $; i++) if (i < 5000 && i * 2 >= 10 || i == 9999) c++;"},
        {"var flags = new Array(20001), count = 0;",
         "for (var i = 2; i <= $; i++) flags[i] = true;\n"
         "for (var j = 2; j <= $; j++) if (flags[j]) { count++; for (var k = j + j; k <= $; k += j) flags[k] = false; }"},
        {"var o = {x: 0.5, vx: 1.25};", "for (var i = 0; i < $; i++) { o.x = o.x + o.vx * 0.01; o.vx -= o.x * 1e-6; }"},
    };
    auto withTurns = [](std::string text, const char* turns) {
        for (size_t at; (at = text.find('$')) != std::string::npos;)
            text.replace(at, 1, turns);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        // The first of three rounds lets the thread's own tables grow.
        int64_t counts[3][2] = {};
        for (int k = 0; k < 3; ++k) {
            const std::string loop = withTurns(c.loop, k == 2 ? "20000" : "10000");
            // The run that fills the array first gives it its full length.
            const std::string setUp = std::string(c.setUp) + "\n" + withTurns(c.loop, "20000");
            counts[k][0] = AllocationsOfRun(setUp.c_str(), loop.c_str());
            const std::string body = "function f(n) {\n" + std::string(c.setUp) + "\n" + withTurns(c.loop, "n") + "\n}\n";
            counts[k][1] = AllocationsOfRun((body + "f(20000);\n").c_str(), k == 2 ? "f(20000);\n" : "f(10000);\n");
        }
        EXPECT_EQ(counts[2][0], counts[1][0]);
        EXPECT_EQ(counts[2][1], counts[1][1]);
    }
}
#endif

TEST(ScriptRun, ArraysOfALengthMakeNoTextsOfTheirOwn)
{
    // `new Array(n)` makes the object and its storage, and no names for
    // the call: one block of storage an array.
    ExpectInGlobalAndFunctionCode("var a = new Array(3); a[0] = 1; var r = a.length + ',' + (2 in a) + ',' + a;",
                                  "3,true,1");
#if defined(CY_LEAK_CHECKS)
    EXPECT_LE(AllocationsOfRun("", "for (var i = 0; i < 1000; i++) { var p = new Array(3); p[0] = i; }\n"), 1100);
#endif
}

TEST(ScriptRun, LoopsFillingElementsStopAtTheSameStoreWhereverTheArrayLives)
{
    // A loop whose body only stores a literal into an element: with the
    // array in a function's variable its turns take one road, with it in a
    // global one each operation runs by itself. A budget ends both after
    // the same stores, whatever the step, the order, where in a turn the
    // budget runs out, and whether the road is not taken (a fractional
    // bound), leaves off at the store (elements holding texts, elements
    // past the end) or at a step that leaves the whole numbers.
    auto script = [](bool local, const char* step, const char* order, const char* size) {
        return std::string("function f() {\n  var a = g, j = 2, size = ") + size +
               ";\n  for (var k = j - 1; k " + order + " size; " + step + ")\n    " + (local ? "a" : "g") +
               "[k] = 7;\n}\nf();\n";
    };
    const char* const stores = "var c = 0; for (var q = 0; q < 300; q++) if (g[q] === 7) c++; c;";
    struct Case {
        const char* step;
        const char* order;
        const char* size;
        const char* items;
        int all;
    };
    const char* const holes = "var g = new Array(300);";
    const char* const texts = "var g = []; for (var q = 0; q < 300; q++) g[q] = 'x';";
    for (const Case& c : {Case{"k++", "<", "299", holes, 298}, Case{"k++", "<=", "299", holes, 299},
                          Case{"k += j", "<", "299", holes, 149}, Case{"k -= -2", "<=", "299", holes, 150},
                          Case{"k++", "<", "298.5", holes, 298}, Case{"k += j", "<=", "299", texts, 150},
                          Case{"k += k", "<=", "2147483647", holes, 9}}) {
        for (int64_t budget = 0; budget < 260; budget = budget == 0 ? 200 : budget + 1) {
            int stored[2] = {};
            for (int local = 0; local < 2; ++local) {
                Host host(new ScriptTestHost);
                Cy_Variant result;
                ASSERT_EQ(host->Run(c.items, result), 0);
                CyScriptSetStepBudget(budget);
                const std::string text = script(local != 0, c.step, c.order, c.size);
                EXPECT_EQ(host->Run(text.c_str(), result), budget ? CY_SCRIPT_STOP : 0) << text;
                CyScriptSetStepBudget(0);
                ASSERT_EQ(host->Run(stores, result), 0);
                stored[local] = result.ToInt32();
            }
            EXPECT_EQ(stored[1], stored[0]) << c.step << " " << c.order << " " << c.size << " budget " << budget;
            if (budget == 0)
                EXPECT_EQ(stored[1], c.all) << c.step << " " << c.order << " " << c.size;
            else
                EXPECT_GT(stored[1], 0) << c.step << " " << c.order << " " << c.size << " budget " << budget;
        }
    }
    // Short fill loops run again and again: the budget also ends them at
    // the same turn of the outer loop when it runs out where one ends.
    auto again = [](bool local) {
        return std::string("var n = -1, g = [0, 0, 0, 0, 0, 0, 0];\nfunction f() {\n  var a = g, j = 2, size = 6;\n"
                           "  for (var r = 0; r < 100000; r++) {\n    for (var k = j - 1; k <= size; k += j)\n      ") +
               (local ? "a" : "g") + "[k] = 7;\n    n = r;\n  }\n}\nf();\n";
    };
    for (int64_t budget = 300; budget < 400; ++budget) {
        int reached[2] = {};
        for (int local = 0; local < 2; ++local)
            reached[local] = std::atoi(SeenAfterStop(again(local != 0), budget, "n").c_str());
        EXPECT_EQ(reached[1], reached[0]) << "budget " << budget;
        EXPECT_GT(reached[1], 0) << "budget " << budget;
    }
    // Loops whose body starts with a test of an element (`if (a[k])`):
    // the turns it skips the body, with booleans, numbers or texts (which
    // the road leaves to the test itself) in the array.
    auto search = [](bool local, const char* off, const char* on) {
        return std::string("var n = -1, g = [];\nfor (var q = 0; q < 400; q++) g[q] = q % 7 == 3 ? ") + on + " : " +
               off + ";\nfunction f() {\n  var a = g, j = 1, size = 399;\n  for (var k = 0; k <= size; k += j)\n" +
               "    if (" + (local ? "a" : "g") + "[k]) {\n      n = k;\n    }\n}\nf();\n";
    };
    for (const auto& [off, on] : {std::pair{"false", "true"}, std::pair{"0", "1"}, std::pair{"''", "'x'"}}) {
        for (int64_t budget = 0; budget < 560; budget = budget == 0 ? 500 : budget + 1) {
            int found[2] = {};
            for (int local = 0; local < 2; ++local) {
                Host host(new ScriptTestHost);
                Cy_Variant result;
                ASSERT_EQ(host->Run(search(local != 0, off, on).c_str(), result), 0);
                CyScriptSetStepBudget(budget);
                EXPECT_EQ(host->Run("n = -1; f();", result), budget ? CY_SCRIPT_STOP : 0) << off << " " << budget;
                CyScriptSetStepBudget(0);
                ASSERT_EQ(host->Run("n", result), 0);
                found[local] = result.ToInt32();
            }
            EXPECT_EQ(found[1], found[0]) << off << " budget " << budget;
            EXPECT_EQ(found[1] % 7, 3) << off << " budget " << budget;
            if (budget == 0) {
                EXPECT_EQ(found[1], 395) << off;
            }
        }
    }
}

TEST(ScriptRun, NumbersWorkedOutWhereTheirOperandsLiveKeepOrderAndSteps)
{
    // Variables and members read straight from where they live (`e - o.y`,
    // `s * t - i`, `g < o.x`, `o.y / p.x`, `var d = ...`) keep which operand
    // is on which side, and every operation still costs one step.
    const std::string body = "var n = -1, out = 0;\nfunction f(count) {\n"
                             "  var o = {x: 1.5, y: 2}, p = {x: 4, y: 0.5}, s = 0, t = 3;\n"
                             "  for (var i = 0; i < count; i++) {\n"
                             "    var d = t / (i + 1); var e = s - o.x; s = 0.5 * (e - o.y) + d;\n"
                             "    var g = s * t - i; if (g < o.x) s = s + 1; n = i;\n"
                             "    s = s + o.y / p.x; if (p.y < o.x) s = s - p.x % o.y;\n"
                             "  }\n  out = s;\n}\n";
    double s = 0;
    for (int i = 0; i < 50; ++i) {
        const double d = 3.0 / (i + 1);
        const double e = s - 1.5;
        s = 0.5 * (e - 2) + d;
        if (s * 3 - i < 1.5)
            s = s + 1;
        s = s + 2.0 / 4;
        if (0.5 < 1.5)
            s = s - 4 % 2;
    }
    {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(body + "f(50);\nout;\n", result), 0);
        EXPECT_EQ(result.ToDouble(), s);
        EXPECT_TRUE(host->reports.empty());
    }
    // The loop's first turn sets n at step 85 and each turn takes 78: every
    // budget across two turns stops the loop where counting each operation
    // says it must.
    ExpectBudgetsStopTheLoopOnTime(body, 85, 78);
}

TEST(ScriptRun, ChainsOfNumberOperatorsKeepTheirValuesTagsAndSteps)
{
    // A number worked out from variables and members goes on through the
    // operators after it (`r + x / r` and then `0.5 * ...`, `(x + y) / 2 -
    // i`, `x * p.m + 1`, a comparison that branches) into the variable or
    // member assigned, and stops where an operand is no number (`t + x *
    // y`, `x * list.length` on an array): values, tags and the step each
    // operation costs stay as the operators give them one at a time.
    const std::string body = "var n = -1, out = '';\nfunction f(count) {\n"
                             "  var x = 2, y = 8, r = 3, big = 2147483647, t = 'a', o = {v: 1}, s = 0, a, b, c, d, e, g;\n"
                             "  var p = {m: 3, k: 'z'}, list = [1, 2, 3], h, w;\n"
                             "  for (var i = 0; i < count; i++) {\n"
                             "    a = 0.5 * (r + x / r); b = (x + y) / 2 - i; c = big + (x + y);\n"
                             "    d = t + x * y; e = (x + r) * 1 === 5; g = (x + r) + 1 === 6;\n"
                             "    o.v = o.v - x * r; s += x * y + 1; t += x - y;\n"
                             "    o.v = o.v + x * p.m + 1; h = x * p.k; w = x * list.length - i;\n"
                             "    if (i < x * y + r) n = i; else n = -2;\n"
                             "  }\n  out = [a, b, c, d, e, g, o.v, s, t, h, w, typeof c, typeof b].join(',');\n}\n";
    {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(body + "f(3);\nout;\n", result), 0);
        EXPECT_STREQ(result.ToString().GetString(), "1.8333333333333333,3,2147483657,a-6-616,false,true,4,51,a-6-6-6,NaN,4,number,number");
        ASSERT_EQ(host->Run("n", result), 0);
        EXPECT_EQ(result.ToInt32(), 2);
        EXPECT_TRUE(host->reports.empty());
    }
    // The loop's first turn sets n at step 181 and each turn takes 128.
    constexpr int64_t kChainFirst = 181, kChainTurn = 128;
    // Budgets across two turns, ending inside the chains too, stop the loop
    // where counting each operation says it must.
    ExpectBudgetsStopTheLoopOnTime(body, kChainFirst, kChainTurn);
}

TEST(ScriptRun, CountersWhoseValueIsUsedKeepTheirValuesTagsAndSteps)
{
    // Prefix and postfix steps of a function's variables whose value the
    // expression goes on with (`a[pc++]`, `u = big++`, `-(++s)`): whole
    // counters, one at the largest whole number, one at the smallest and
    // one holding a fraction. Values and tags are those the operators give
    // through the variable's reference (`x === 2` holds for a whole number
    // only), and each operation costs its step.
    const std::string body = "var n = -1, out = '';\nfunction f(count) {\n"
                             "  var a = [10, 20, 30, 40], pc = 0, big = 2147483647, low = -2147483648, d = 0.5, s = 0;\n"
                             "  var u, v, w, x, y;\n"
                             "  for (var i = 0; i < count; i++) {\n"
                             "    pc = i % 2; s += a[pc++]; s += a[++pc];\n"
                             "    u = big++; v = --low; w = d++; x = pc--; y = -(++s);\n"
                             "    n = i;\n"
                             "  }\n  out = [s, pc, big, low, d, u, v, w, x, y, x === 2, u === 2147483649].join(',');\n}\n";
    ExpectThreeTurnsGive(body, "143,1,2147483650,-2147483651,3.5,2147483649,-2147483651,2.5,2,-143,true,true");
    // The loop's first turn sets n at step 106 and each turn takes 60.
    ExpectBudgetsStopTheLoopOnTime(body, 106, 60);
}

TEST(ScriptRun, SitesKeepWhatTheyLearntOnlyWhileItHolds)
{
    // A function's sites learn what follows each variable on their first
    // run. Later calls with other kinds of values (texts, a fraction, null)
    // take the operators' own roads, and a budgeted run of code learnt by a
    // free one counts each operation as a fresh run does.
    {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run("function cmp(a, b) {\n  var n = 0;\n"
                            "  for (var i = 0; i < 3; i++) { if (a < b) n++; a += b; }\n  return n + ':' + a;\n}\n"
                            "[cmp(1, 2), cmp('x', 'y'), cmp(2.5, 1), cmp(1, 2), cmp(null, 1)].join(',');\n",
                            result),
                  0);
        EXPECT_STREQ(result.ToString().GetString(), "1:7,3:xyyy,0:5.5,1:7,1:3");
    }
    const std::string body = "var n = -1, out = '';\nfunction f(count) {\n"
                             "  var a = [0, 0, 0, 0], k = 0, j = 1, s = 0, size = 3;\n"
                             "  for (var i = 0; i < count; i++) {\n"
                             "    for (k = 0; k <= size; k += j) a[k] = i;\n"
                             "    if (a[j]) s++;\n    s = s + i;\n    n = i;\n"
                             "  }\n  out = [a.join('-'), k, s].join(',');\n}\n";
    ExpectThreeTurnsGive(body, "2-2-2-2,4,5");
    // After f(3) has run free, a call's first turn sets n at step 123 and
    // each turn takes 100 (n keeps the 2 of the free run before that).
    for (int64_t budget = 122; budget < 123 + 2 * 100; ++budget) {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(body + "f(3);\n", result), 0);
        CyScriptSetStepBudget(budget);
        EXPECT_EQ(host->Run("f(1000000);\n", result), CY_SCRIPT_STOP);
        CyScriptSetStepBudget(0);
        ASSERT_EQ(host->Run("n", result), 0);
        EXPECT_EQ(result.ToInt32(), budget < 123 ? 2 : int((budget - 123) / 100)) << "budget " << budget;
    }
}

TEST(ScriptRun, WholeNumberExpressionsKeepTheirValuesAndSteps)
{
    // Expressions of variables, members and literals with two operators or
    // more, declared, stored into a variable or a member (`=` and `+=`),
    // compared and passed on, beside one whose text operand takes the
    // operators' own road: the values are those of the operators one at a
    // time, and a budget ending anywhere inside them stops the loop where
    // counting each operation says it must.
    const std::string body =
        "var n = -1, out = '';\nfunction f(count) {\n"
        "  var bodies = [{x: 1, v: 0.5, m: 2}, {x: 4, v: -1, m: 3}], dt = 0.01, s = 0, t = 'a', w = 0;\n"
        "  for (var i = 0; i < count; i++) {\n"
        "    var a = bodies[0], b = bodies[1];\n"
        "    var dx = a.x - b.x, d2 = dx * dx + dx * 0.5 + 1;\n"
        "    var mag = dt / (d2 * d2);\n"
        "    a.v = a.v - dx * b.m * mag; b.v += dx * a.m * mag;\n"
        "    a.x = a.x + dt * a.v; s = s * 0.5 + mag - dt; t = t + dx * 2;\n"
        "    w = Math.max(w, i * 2 + 1 - b.m); var h = 2 * (dx * b.m + i) - 1;\n"
        "    if (i * 2 + 1 < count * 3 - 1) n = i;\n"
        "  }\n  out = [a.x, a.v, b.v, s, t, w, h].join(',');\n}\n";
    double ax = 1, av = 0.5, bv = -1, s = 0, h = 0;
    std::string t = "a";
    for (int i = 0; i < 3; ++i) {
        const double dx = ax - 4, d2 = dx * dx + dx * 0.5 + 1, mag = 0.01 / (d2 * d2);
        h = 2 * (dx * 3 + i) - 1;
        av = av - dx * 3 * mag;
        bv += dx * 2 * mag;
        ax = ax + 0.01 * av;
        s = s * 0.5 + mag - 0.01;
        Cy_Variant piece(dx * 2);
        t += piece.ToString().GetString();
    }
    {
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(body + "f(3);\nout;\n", result), 0);
        std::string expected;
        for (const double v : {ax, av, bv, s}) {
            Cy_Variant value(v);
            expected += std::string(value.ToString().GetString()) + ",";
        }
        Cy_Variant last(h);
        EXPECT_EQ(std::string(result.ToString().GetString()), expected + t + ",2," + last.ToString().GetString());
        ASSERT_EQ(host->Run("n", result), 0);
        EXPECT_EQ(result.ToInt32(), 2);
        EXPECT_TRUE(host->reports.empty());
    }
    // The loop's first turn sets n at step 176 and each turn takes 126.
    constexpr int64_t kFirst = 176, kTurn = 126;
    ExpectBudgetsStopTheLoopOnTime(body, kFirst, kTurn);
}

TEST(ScriptRun, ExpressionsStartingWithALiteralKeepTheirValuesAndSteps)
{
    // Expressions that start with a number literal, declared, compared and
    // taken by the operator after them (`list.length - 2 * x * r`), beside
    // one whose operand turns into a text on the second turn: values and
    // tags as the operators give them one at a time.
    const std::string body = "var n = -1, out = '';\nfunction f(count) {\n"
                             "  var x = 2, r = 3, s = 0, o = {m: 4}, list = [];\n"
                             "  for (var i = 0; i < count; i++) {\n"
                             "    var w = i < 1 ? 1 : 'b';\n"
                             "    var e = 0.5 * (r + x / r); var g = 2 * x * o.m - i; var k = 1 + x + w;\n"
                             "    var z = 1 + x * r; var q = list.length - 2 * x * r;\n"
                             "    if (2 * x + 1 > r) s = s + e;\n"
                             "    n = i;\n"
                             "  }\n  out = [e, g, k, z === 7, z === x * r + 1, z, q, s].join(',');\n}\n";
    ExpectThreeTurnsGive(body, "1.8333333333333333,14,3b,false,true,7,-12,5.5");
    // Budgets across two turns, ending inside the expressions too, stop the
    // loop where counting each operation says it must.
    // The loop's first turn sets n at step 111 and each turn takes 74.
    constexpr int64_t kFirst = 111, kTurn = 74;
    ExpectBudgetsStopTheLoopOnTime(body, kFirst, kTurn);
}

TEST(ScriptRun, DeclaredMemberPairsKeepTheirValuesAndSteps)
{
    // `var d = a.x - b.x` and the other operators on two members, declared:
    // doubles, a whole number beside a double, and on every third turn a
    // text where a double was.
    const std::string body = "var n = -1, out = '';\nfunction f(count) {\n"
                             "  var a = {x: 1.5, y: 2}, b = {x: 0.25, y: 0.5}, s = 0, xs = [1.5, 1.5, 'z'];\n"
                             "  for (var i = 0; i < count; i++) {\n"
                             "    a.x = xs[i % 3];\n"
                             "    var d = a.x - b.x; var e = a.y * b.x; var g = b.y / a.x; var h = a.x + b.y;\n"
                             "    s = s + d + e + g + h;\n"
                             "    n = i;\n"
                             "  }\n  out = [d, e, g, h, s].join(',');\n}\n";
    ExpectThreeTurnsGive(body, "NaN,0.5,NaN,z0.5,NaNz0.5");
    // Budgets across two turns, ending inside the declarations too, stop the
    // loop where counting each operation says it must.
    // The loop's first turn sets n at step 106 and each turn takes 60.
    constexpr int64_t kFirst = 106, kTurn = 60;
    ExpectBudgetsStopTheLoopOnTime(body, kFirst, kTurn);
}

TEST(ScriptRun, ArrayMethodsAreFoundWhereTheArraysChainHoldsThem)
{
    // A method called on an array after its arguments ran: an own member,
    // one its prototype gained, one an argument put in place, an element
    // named by digits, the native methods, a missing one and a member that
    // is no function; arrays made by literals, holes included.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var r = [];\n"
                        "var a = [1]; a.push = function (x) { return 'own' + x; }; r.push(a.push(2));\n"
                        "Array.prototype.extra = function () { return this.length; }; r.push([1, 2, 3].extra());\n"
                        "var b = []; r.push(b.push(b.push = function () { return 'new'; }));\n"
                        "var c = [function () { return 'zero'; }]; r.push(c['0']());\n"
                        "var d = [5, 6]; r.push(d.join('-'), d.pop(), d.length);\n"
                        "var e = []; try { e.nothing(); } catch (x) { r.push('caught'); }\n"
                        "var f = [[1, 2], [3, , 5], []]; r.push(f[1].length, f[1][1] === undefined, f[2].length);\n"
                        "function g() { var h = [1, 2]; h.sort = 7; try { h.sort(); } catch (x) { return 'nf'; } "
                        "return 'ran'; }\n"
                        "r.push(g());\n"
                        "r.join(',');\n",
                        result),
              0);
    EXPECT_STREQ(result.ToString().GetString(), "own2,3,new,zero,5-6,6,1,caught,3,true,0,nf");
}

TEST(ScriptRun, LiteralsTakeThePrototypeTheirConstructorHoldsWhenMade)
{
    // Each literal takes the prototype that the global Array or Object holds
    // when it is made: after the prototype is replaced, after the global
    // names another constructor, after a member is added, and again after
    // the global is given back its own.
    ExpectInGlobalAndFunctionCode("var a = [1]; var P = Array.prototype; Array.prototype = {tag: 'new'};\n"
                                  "var b = [2]; Array.prototype = P; var c = [3];\n"
                                  "r = (a.tag === undefined) + ',' + b.tag + ',' + (c.tag === undefined) + ',' + c.length;",
                                  "true,new,true,1");
    ExpectInGlobalAndFunctionCode("function F() {} F.prototype.tag = 'F'; var A = Array; var a = [1];\n"
                                  "Array = F; var b = [2]; Array = A; var c = [3, 4];\n"
                                  "r = (a.tag === undefined) + ',' + b.tag + ',' + (c.tag === undefined) + ',' + c.join('');",
                                  "true,F,true,34");
    ExpectInGlobalAndFunctionCode("var a = []; Array.prototype.tag = 'late'; var b = [1];\n"
                                  "r = a.tag + ',' + b.tag;",
                                  "late,late");
    ExpectInGlobalAndFunctionCode("var o = {}; Object.prototype.tag = 'o'; var P = Object.prototype;\n"
                                  "Object.prototype = {tag: 'new'}; var p = {}; Object.prototype = P; var q = {};\n"
                                  "r = o.tag + ',' + p.tag + ',' + q.tag;",
                                  "o,new,o");
}

TEST(ScriptRun, ArrayLiteralsReadTheirElementsWhenTheyAreBuilt)
{
    // Elements naming a variable that what follows the literal changes:
    // as another argument, another element, after it in an expression, and
    // with the literal the base of a member or an element read.
    const struct {
        const char* body;
        const char* expected;
    } cases[] = {
        {"var x = 1; function f(a, b) { return a[0] + ',' + b; } r = f([x], x = 5);", "1,5"},
        {"var x = 1; var a = [[x], x = 2]; r = a[0][0] + ',' + a[1];", "2,2"},
        {"var x = 1; var a = [x, x++, x]; r = a.join(',');", "2,1,2"},
        {"var x = 1; var a = [x]; x = 3; r = a[0] + ',' + x;", "1,3"},
        {"var x = 1; r = [x][0] + (x = 4) + [x][0];", "9"},
        {"var x = 1; r = [x].concat(x = 7, [x]).join(',');", "1,7,7"},
        {"var x = 1, y; y = [x]; r = y[0];", "1"},
        {"var x = 1, a = [], b; [a[0], b] = [x, x = 2]; r = a[0] + ',' + b + ',' + x;", "2,2,2"},
    };
    for (const auto& c : cases)
        ExpectInGlobalAndFunctionCode(c.body, c.expected);
}

// text with every `@` replaced by what.
std::string WithRead(std::string text, const std::string& what)
{
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + what.size()))
        text.replace(at, 1, what);
    return text;
}

TEST(ScriptRun, MemberReadsAfterElementReadsKeepTheirValuesWhereverTheyStand)
{
    // A member read after an element read (`f[0].length`, deeper chains, a
    // getter, a text's length) wherever an expression stands, each place
    // followed by what comes next there: another argument or element, and
    // among them `[]` and literals that start with a hole, which push no
    // value of their own before their marker. In global code the arrays are
    // global variables, in a function its own; a nested function reads them
    // as a closure.
    const char* const helpers = "function g(a, b, c) { return [a, b, c].join('|'); }\nvar o = {m: g};\n";
    const char* const names = "var f = [[1, 2], [3, , 5], []], i = 1, m = [[[1]], [[1, 2, 3, 4], 0]], "
                              "p = {a: [0, {v: 'w'}, {k: 1, get gv() { return 'g' + this.k; }}]}, "
                              "t = ['abcde'], n = [{b: {c: 7}}], r = [], x = 0, out = '';\n";
    const struct {
        const char* read;
        const char* value;
    } reads[] = {
        {"f[0].length", "2"},    {"f[i].length", "3"}, {"f[0]['length']", "2"}, {"m[1][0].length", "4"},
        {"p.a[1].v", "w"},       {"p.a[2].gv", "g1"},  {"t[0].length", "5"},   {"n[0].b.c", "7"},
    };
    const struct {
        const char* statements;
        const char* out;
    } places[] = {
        // Call arguments, first and later, of a function and of methods.
        {"out = g(@, [,].length);", "@|2|"},
        {"out = g(@, []);", "@||"},
        {"out = g(1, @, [, 5]);", "1|@|,5"},
        {"out = g(@, @, [,]);", "@|@|"},
        {"out = o.m(@, [].length);", "@|0|"},
        {"out = o.m([,], @, []);", "|@|"},
        {"r = []; r.push(@, [,].length); out = r.join('|');", "@|2"},
        {"r = []; r.push(@, []); r.push(@, [,]); out = r.join('|');", "@||@|"},
        // Array and object literals.
        {"out = [@, [,]].join('|');", "@|"},
        {"out = [[], @, []].join('|');", "|@|"},
        {"out = [, @, [, 1]].join('|');", "|@|,1"},
        {"var q = {k: @, z: [,], y: @, e: []}; out = q.k + '|' + q.y;", "@|@"},
        // Results and conditions.
        {"function h() { return @; }\nout = h();", "@"},
        {"function h() { return [@, []]; }\nout = h()[0];", "@"},
        {"out = @ ? [@, []][0] : 'no';", "@"},
        {"if (@) out = g(@, []); else out = 'no';", "@||"},
        {"out = 'no'; while (@) { out = '' + @ + [].length; break; }", "@0"},
        {"out = @ && [,].length;", "2"},
        {"out = (@ || []) + '';", "@"},
        // Assignments and declarations.
        {"var d = @; out = d;", "@"},
        {"x = @; out = '' + x;", "@"},
        {"out = ''; out += @; out += [].length;", "@0"},
        {"r = [0, 0]; r[0] = @; r[1] = [,].length; out = r.join('|');", "@|2"},
        {"o.s = @; out = o.s;", "@"},
    };
    for (const auto& read : reads) {
        for (const auto& place : places) {
            const std::string statements = WithRead(place.statements, read.read) + "\n";
            const std::string expected = WithRead(place.out, read.value);
            for (const bool local : {false, true}) {
                SCOPED_TRACE(statements + (local ? "in a function" : "in global code"));
                const std::string script =
                    std::string(helpers) +
                    (local ? "function run() {\n" + std::string(names) + statements + "return out;\n}\nrun();\n"
                           : names + statements + "out;\n");
                Host host(new ScriptTestHost);
                Cy_Variant result;
                ASSERT_EQ(host->Run(script, result), 0);
                EXPECT_EQ(result.ToString().GetString(), expected);
                EXPECT_TRUE(host->reports.empty());
            }
        }
    }
    // A getter read before a hole or `[]` runs there, before what follows.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var log = '', o = {get a() { log += 'a'; return 1; }, get b() { log += 'b'; return 2; }};\n"
                        "function g(x, y, z) { return x + y; }\n"
                        "var s = [g(o.a, [, o.b]), g(o.a, [], o.b), [o.a, [, o.b]][0]];\n"
                        "log + s.join('|');\n",
                        result),
              0);
    EXPECT_STREQ(result.ToString().GetString(), "ababab1,2|1|1");
}

TEST(ScriptRun, AMemberAssignedFromItselfReadsWhatTheMemberHolds)
{
    // `o.m = o.m ...` for an own member, a member not there yet and one
    // found on the prototype: the store makes or changes the object's own
    // member and leaves the prototype's alone.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("function P() {}\nP.prototype.v = 5;\n"
                        "function f() {\n"
                        "  var o = {v: 1}, q = new P(), s = '';\n"
                        "  for (var i = 0; i < 3; i++) { o.v = o.v * 2; o.w = o.w + 1; q.v = q.v + i; o.t = o.t + 'a'; }\n"
                        "  return [o.v, o.w, q.v, P.prototype.v, o.t].join(',');\n"
                        "}\nf();\n",
                        result),
              0);
    EXPECT_STREQ(result.ToString().GetString(), "8,NaN,8,5,undefinedaaa");
    EXPECT_TRUE(host->reports.empty());
}

// The data block of a text the host's variables hold (name, or name.member),
// read without keeping a share of it.
const char* TextBlockOf(ScriptTestHost& host, const char* name, const char* member)
{
    Cy_Variant value;
    if (host.GetVariable(Cy_XString(name), value, 0) != 0)
        return nullptr;
    if (member) {
        Cy_Object* object = value.Deref().GetObjectRaw();
        Cy_Variant held;
        if (!object || object->GetVariable(Cy_XString(member), held, 0) != 0)
            return nullptr;
        return held.Deref().GetBlockRaw();
    }
    return value.Deref().GetBlockRaw();
}

TEST(ScriptRun, AppendsGrowATextInItsOwnBlockUntilAnotherHolderSharesIt)
{
    // Each append is its own run, so that a new block made by an append is
    // told apart from the old one (which is still held while it is made).
    struct Row {
        const char* declare;
        const char* append;
        const char* member;
    };
    const Row rows[] = {
        {"var t = 'ab'; t += 'c';", "t += 'd';", nullptr},
        {"var t = 'ab'; t += 'c';", "t = t + 'd';", nullptr},
        {"var t = 'ab'; t += 'c';", "t += 5;", nullptr},
        // The wrapper of the last `t.length` holds the text no longer.
        {"var t = 'ab'; t += 'c';", "t += 'd'; var n = t.length;", nullptr},
        {"var t = {v: 'ab'}; t.v += 'c';", "t.v += 'd';", "v"},
        {"var t = {v: 'ab'}; t.v += 'c';", "t.v = t.v + 'd';", "v"},
        // A chain begun with the variable grows it at its first operator.
        {"var t = 'ab'; t += 'c';", "t = t + '' + 'd';", nullptr},
        {"var t = 'ab'; t += 'c';", "t = t + '' + (7 % 2);", nullptr},
        {"var t = 'ab'; t += 'c'; function f() { var u = 'd', e = ''; t = t + e + u; }", "f();", nullptr},
        // The same chains in global code, reading the module's variables.
        {"var t = 'ab'; t += 'c'; var k = 7, e = '';", "t = t + (k % 2) + e;", nullptr},
        {"var t = 'ab'; t += 'c'; var u = 'd', e = '';", "t = t + u + e;", nullptr},
        {"var t = {v: 'ab'}; t.v += 'c';", "t.v = t.v + '' + 'd';", "v"},
        // Read before the call on its right, the text is still the
        // variable's when the operator comes.
        {"var t = 'ab'; t += 'c'; function e() { return ''; }", "t = t + e() + 'd';", nullptr},
        {"var t = 'ab'; t += 'c'; function e() { return 'd'; }", "t += e();", nullptr},
        {"var t = 'ab'; t += 'c'; function f() { var u = 'd'; t = t + String(u); }", "f();", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.append);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        // A statement that ends the text gives the run's result, a holder of
        // its own: a number ends each text instead.
        ASSERT_EQ(host->Run(std::string(row.declare) + "\n0;", result), 0);
        const char* block = TextBlockOf(*host, "t", row.member);
        ASSERT_TRUE(block);
        // Each append adds one character; the block's room decides how many
        // fit in it.
        const Cy_SharedBuffer* header = Cy_SharedBuffer::FromData(block);
        const int room = header->capacity - header->length;
        ASSERT_GE(room, 2);
        for (int k = 0; k < room; ++k) {
            ASSERT_EQ(host->Run(std::string(row.append) + "\n0;", result), 0);
            EXPECT_EQ(TextBlockOf(*host, "t", row.member), block) << "append " << k;
        }
        ASSERT_EQ(host->Run(std::string("var kept = t") + (row.member ? ".v;" : ";") + row.append, result), 0);
        EXPECT_NE(TextBlockOf(*host, "t", row.member), block);
        EXPECT_EQ(TextBlockOf(*host, "kept", nullptr), block);
    }
}

// The cap is shown at 1 MiB: the same checks guard the 256 MiB default,
// which a doubling loop would take seconds to reach under the sanitizers.
class ScriptTextLimit : public ::testing::Test {
protected:
    static constexpr size_t kLimit = size_t(1) << 20;
    void SetUp() override { m_old = CyScriptSetTextLimit(kLimit); }
    void TearDown() override { CyScriptSetTextLimit(m_old); }
    size_t m_old = 0;
};

TEST_F(ScriptTextLimit, TheDefaultIs256MiB)
{
    EXPECT_EQ(m_old, CY_SCRIPT_TEXT_LIMIT);
    EXPECT_EQ(CY_SCRIPT_TEXT_LIMIT, size_t(256) << 20);
    EXPECT_EQ(CyScriptTextLimit(), kLimit);
}

TEST_F(ScriptTextLimit, ADoublingTextEndsTheRunBeforeItGrowsPastItsLimit)
{
    // A few dozen steps would otherwise ask for gigabytes.
    for (const char* text : {"var s = \"x\";\nwhile (true) s += s;\n", "var s = \"x\";\nwhile (true) s = s + s;\n",
                             "function f() { var s = \"x\"; while (true) s += s; }\nf();\n",
                             "var o = {s: \"x\"};\nwhile (true) o.s = o.s + o.s;\n",
                             "var s = \"x\";\nwhile (true) s = s + \"\" + s;\n"}) {
        SCOPED_TRACE(text);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run(text, result), CY_E_INTERNAL);
    }
}

TEST_F(ScriptTextLimit, ATextOfExactlyTheLimitIsBuilt)
{
    // Twenty doublings of one character make 1 MiB; one more goes past.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var s = \"x\";\nfor (var i = 0; i < 20; i++) s += s;\ns;\n", result), 0);
    EXPECT_EQ(size_t(result.ToString().GetLength()), kLimit);
    EXPECT_EQ(host->Run("var s = \"x\";\nfor (var i = 0; i < 21; i++) s = s + s;\ns;\n", result), CY_E_INTERNAL);
}

TEST_F(ScriptTextLimit, AChainThatWouldPassTheLimitLeavesItsVariableAsItWas)
{
    // One byte short of the limit: each chain's first operator still fits,
    // a later one does not.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var s = 'x';\nfor (var i = 0; i < 20; i++) s += s;\nvar u = 'b';\nvar o = {s: s};\n", result),
              0);
    CyScriptSetTextLimit(kLimit + 1);
    const char* const block = TextBlockOf(*host, "s", nullptr);
    for (const char* text : {"s = s + 'a' + 'b';\n", "s = s + 'a' + u;\n", "s = s + '' + u + u;\n",
                             "function f() { var a = 'a', b = 'b'; s = s + a + b; }\nf();\n",
                             "o.s = o.s + 'a' + u;\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(host->Run(text, result), CY_E_INTERNAL);
        for (const char* member : {static_cast<const char*>(nullptr), "s"}) {
            const char* held = TextBlockOf(*host, member ? "o" : "s", member);
            ASSERT_TRUE(held);
            EXPECT_EQ(Cy_SharedBuffer::FromData(held)->length, kLimit);
        }
        EXPECT_EQ(TextBlockOf(*host, "s", nullptr), block);
    }
}

TEST(ScriptRun, IncludedModulesRunFirstAndACycleFails)
{
    Host host(new ScriptTestHost);
    host->includeTexts["lib.vex"] = "function twice(x) { return x * 2; }\nprint(\"lib\");";
    Cy_Variant result;
    EXPECT_EQ(host->Run("include \"lib.vex\";\nprint(twice(4));", result), 0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"lib", "8"}));

    // Two modules that include each other: running either is refused, not
    // recursed into until the stack runs out.
    CY_LSAN_DISABLE();  // the two modules hold each other by design
    Cy_ObjectPtrT<Cy_ScriptModule> a(new Cy_ScriptModule), b(new Cy_ScriptModule);
    host->includeModules["a.vex"] = a;
    host->includeModules["b.vex"] = b;
    b->SetScriptInfo(Cy_XString("b.vex"), Cy_XString("include \"a.vex\";\nprint(\"b\");"), 0);
    a->SetScriptInfo(Cy_XString("a.vex"), Cy_XString("include \"b.vex\";\nprint(\"a\");"), 0);
    ASSERT_EQ(b->ParseScript(host), 0);
    ASSERT_EQ(a->ParseScript(host), 0);
    CY_LSAN_ENABLE();
    host->printed.clear();
    EXPECT_EQ(a->ExecuteScript(host, host, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL), CY_E_SCRIPT_INCLUDE_CYCLE);
    EXPECT_TRUE(host->printed.empty());
}

TEST(ScriptRun, AReturnThroughFinallyDoesNotMarkTheModule)
{
    // The same body runs twice: the first run returns through the finally
    // block, the second must still reach the code after the try.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("function r(early) {\n try { if (early) return 1; } finally { }\n return 2;\n}\n"
                        "var x = r(true);\nvar y = r(false);\nx * 10 + y",
                        result),
              0);
    EXPECT_EQ(result.ToInt32(), 12);
}

TEST(ScriptRun, NativeCollectionsIndexAndWarnOnParentheses)
{
    Host host(new ScriptTestHost);
    Cy_ObjectPtrT<Cy_ObjectArrayObject> list(new Cy_ObjectArrayObject);
    for (int32_t v : {10, 20}) {
        Cy_ObjectPtrT<Cy_JObjectObject> element(new Cy_JObjectObject);
        element->AddVariable(Cy_XString("v"), Cy_Variant(v), 0);
        EXPECT_GE(list->Add(Cy_ObjectPtr(element.Get())), 0);
    }
    Cy_Variant held;
    held.SetObjectValue(list, 0);
    host->AddVariable(Cy_XString("list"), held, 0);
    Cy_Variant result;
    // Brackets index; parentheses still index but raise the
    // deprecated-feature warning, once, and the script goes on.
    EXPECT_EQ(host->Run("print(list[0].v, list(1).v);\nprint(\"on\");", result), 0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"10 20", "on"}));
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0].code, 0x05000006);
    EXPECT_EQ(host->reports[0].errorClass, "Warning");
    EXPECT_EQ(CyLastManagedError(), 0);
    host->Destroy();
}

TEST(ScriptRun, CreateErrorObjectNeedsTheGlobalError)
{
    struct Owner : Cy_Object {
        Cy_ObjectPtrT<Cy_Object> global;
        Cy_Object* GetGlobalObject() const override { return global.Get(); }
    };
    Cy_ObjectPtrT<Owner> owner(new Owner);
    EXPECT_EQ(Cy_ScriptModule::CreateErrorObject(owner, 1, Cy_XString("Error"), Cy_XString("m")), nullptr);
    owner->global = new Cy_JObjectObject;  // a global scope without "Error"
    EXPECT_EQ(Cy_ScriptModule::CreateErrorObject(owner, 1, Cy_XString("Error"), Cy_XString("m")), nullptr);
}

TEST(ScriptRun, AHostFindsEveryCodeAndItsTextInThePublicHeader)
{
    EXPECT_EQ(CY_E_SCRIPT_THROWN, int32_t(0x85000116));
    struct Row {
        int32_t code;
        const char* text;
    };
    const Row rows[] = {
        {CY_E_SCRIPT_THROWN, "Exception thrown and not caught. (line: %d)"},
        {CY_E_SCRIPT_UNDEFINED, "'%s' is undefined identifier. (line: %d)"},
        {CY_E_SCRIPT_URI_DECODE, "URI decode error."},
        {CY_E_SCRIPT_REGEXP_RPAREN, "Expected ')' in regular expression. (line: %d)"},
        {CY_E_SCRIPT_REGEXP_SYNTAX, "Syntax error in regular expression. (line: %d)"},
        {CY_E_MORE_ARGUMENTS, "The '%s' Function requires more argument. (line: %d)"},
        {CY_E_INTERNAL, "Internal error. (line: %d)"},  // shared with the compiler's table
    };
    for (const Row& row : rows)
        EXPECT_STREQ(CyScriptErrorText(row.code), row.text) << std::hex << row.code;
    EXPECT_EQ(CyScriptErrorText(0), nullptr);
}

// --- objects -------------------------------------------------------------------------------

TEST(ScriptObjects, PrototypeLookupStoreAndDelete)
{
    Cy_ObjectPtrT<Cy_JObjectObject> proto(new Cy_JObjectObject), object(new Cy_JObjectObject);
    proto->AddVariable(Cy_XString("a"), Cy_Variant(int32_t(1)), 0);
    object->SetPrototype(proto);
    Cy_Variant value;
    EXPECT_EQ(object->GetVariable(Cy_XString("a"), value, 0), 0);
    EXPECT_EQ(value.ToInt32(), 1);
    EXPECT_EQ(object->SetVariable(Cy_XString("a"), Cy_Variant(int32_t(5))), 0);
    EXPECT_NE(object->FindMember("a"), nullptr);  // an own member, the prototype keeps 1
    EXPECT_EQ(proto->FindMember("a")->value.ToInt32(), 1);
    EXPECT_EQ(object->SetVariable(Cy_XString("b"), Cy_Variant(int32_t(1))), -1);
    EXPECT_EQ(object->FindMember("b"), nullptr);

    object->AddVariable(Cy_XString("fixed"), Cy_Variant(int32_t(1)), 2);
    EXPECT_EQ(object->DelVariable(Cy_XString("fixed")), -1);
    EXPECT_EQ(object->DelVariable(Cy_XString("none")), -5);
    EXPECT_EQ(object->DelVariable(Cy_XString("a")), 0);
}

TEST(ScriptObjects, EnumerationSkipsHiddenAndShadowedMembers)
{
    Cy_ObjectPtrT<Cy_JObjectObject> proto(new Cy_JObjectObject), object(new Cy_JObjectObject);
    object->AddVariable(Cy_XString("x"), Cy_Variant(), 0);
    object->AddVariable(Cy_XString("y"), Cy_Variant(), 1);
    proto->AddVariable(Cy_XString("x"), Cy_Variant(), 0);
    proto->AddVariable(Cy_XString("z"), Cy_Variant(), 0);
    object->SetPrototype(proto);
    std::string names;
    Cy_XString name;
    for (int at = object->GetNextEnumerable(-1, name, 1); at >= 0; at = object->GetNextEnumerable(at, name, 1))
        names += std::string(name.GetString()) + ";";
    EXPECT_EQ(names, "x;z;");
}

// A member two prototypes up (a constructor's prototype made by another
// constructor) is read and called from a site that found it there before,
// until something nearer names it: the middle prototype or the object itself
// gaining a member of the name, the member replaced or deleted up there, a
// middle prototype of another class, and stores that make own members.
TEST(ScriptObjects, AMemberTwoPrototypesUpIsFoundUntilANearerOneNamesIt)
{
    struct Case {
        const char* body;  // leaves r
        const char* expected;
    };
    const Case cases[] = {
        {"function A() {} A.prototype.f = function () { return 'a' + this.v; }; A.prototype.k = 1;\n"
         "function B() { this.v = 0; } B.prototype = new A();\n"
         "var b = new B(), r = '';\n"
         "for (var i = 0; i < 6; i++) {\n"
         "  if (i == 2) B.prototype.f = function () { return 'b' + this.v; };\n"
         "  if (i == 3) b.f = function () { return 'o'; };\n"
         "  if (i == 4) delete b.f;\n"
         "  if (i == 5) { delete B.prototype.f; A.prototype.f = function () { return 'n'; }; }\n"
         "  r += b.f() + b.k + ',';\n"
         "}",
         "a01,a01,b01,o1,b01,n1,"},
        {"function A() {} A.prototype.k = 'up';\n"
         "function B() {} B.prototype = new A(); var b = new B(), c = new B(), r = '';\n"
         "for (var i = 0; i < 4; i++) {\n"
         "  if (i == 1) b.k = 'own';\n"
         "  if (i == 2) B.prototype.k = 'mid';\n"
         "  if (i == 3) delete A.prototype.k;\n"
         "  r += b.k + '/' + c.k + ',';\n"
         "}",
         "up/up,own/up,own/mid,own/mid,"},
        {"function A() {} A.prototype.g = function () { return this.h() + this.w; };\n"
         "A.prototype.h = function () { return 'a'; }; A.prototype.w = 1;\n"
         "function B() {} B.prototype = new A(); var b = new B(), r = '';\n"
         "for (var i = 0; i < 4; i++) {\n"
         "  if (i == 1) B.prototype.h = function () { return 'b'; };\n"
         "  if (i == 2) { delete B.prototype.h; b.w = 2; }\n"
         "  if (i == 3) A.prototype.h = 5;\n"
         "  try { r += b.g() + ','; } catch (e) { r += 'fails,'; }\n"
         "}",
         "a1,b1,a2,fails,"},
        {"function A() {} A.prototype.g = function () { return this.length; };\n"
         "A.prototype.h = 'h'; var arr = [1, 2, 3]; var r = '';\n"
         "function C() {} C.prototype = arr; var c = new C();\n"
         "for (var i = 0; i < 3; i++) { if (i == 1) arr.h = 'arr'; r += c.h + (typeof c.g) + ','; }",
         "undefinedundefined,arrundefined,arrundefined,"},
    };
    for (const Case& c : cases)
        ExpectInGlobalAndFunctionCode(c.body, c.expected);
}

// A method called with arguments (they run between the member site and the
// call) is found again where the holder's chain holds it now: the call site
// remembers the prototype it came from only while nothing on the way has
// gained, lost or replaced that name, the holder has no own member of it and
// its prototype is the same object.
TEST(ScriptObjects, MethodsCalledWithArgumentsAreFoundWhereTheChainHoldsThemNow)
{
    struct Case {
        const char* body;  // leaves r
        const char* expected;
    };
    const Case cases[] = {
        // One prototype up: replaced, shadowed by an own member, the own
        // member deleted, then deleted up there (the call fails).
        {"function P() {} P.prototype.m = function (x) { return 'p' + x; };\n"
         "var o = new P(), r = '';\n"
         "for (var i = 0; i < 6; i++) {\n"
         "  if (i == 2) P.prototype.m = function (x) { return 'q' + x; };\n"
         "  if (i == 3) o.m = function (x) { return 'o' + x; };\n"
         "  if (i == 4) delete o.m;\n"
         "  if (i == 5) delete P.prototype.m;\n"
         "  try { r += o.m(i) + ','; } catch (e) { r += 'fails,'; }\n"
         "}",
         "p0,p1,q2,o3,q4,fails,"},
        // Two up: the middle prototype gains the name and loses it again.
        {"function A() {} A.prototype.m = function (x) { return 'a' + x; };\n"
         "function B() {} B.prototype = new A(); var b = new B(), r = '';\n"
         "for (var i = 0; i < 5; i++) {\n"
         "  if (i == 2) B.prototype.m = function (x) { return 'b' + x; };\n"
         "  if (i == 3) delete B.prototype.m;\n"
         "  if (i == 4) A.prototype.m = function (x) { return 'n' + x; };\n"
         "  r += b.m(i) + ',';\n"
         "}",
         "a0,a1,b2,a3,n4,"},
        // One site, holders of two prototypes in turn, and a constructor
        // whose prototype is replaced between the objects it makes.
        {"function P() {} P.prototype.m = function (x) { return 'p' + x; };\n"
         "function Q() {} Q.prototype.m = function (x) { return 'q' + x; };\n"
         "var list = [new P(), new Q(), new P()];\n"
         "P.prototype = { m: function (x) { return 'z' + x; } }; list.push(new P());\n"
         "var r = '';\n"
         "for (var i = 0; i < 8; i++) r += list[i % 4].m(i) + ',';",
         "p0,q1,p2,z3,p4,q5,p6,z7,"},
        // The arrays' own prototype: a method it gains, one of its natives
        // replaced by a script function and put back.
        {"var a = [1, 2], r = '', push = Array.prototype.push;\n"
         "for (var i = 0; i < 5; i++) {\n"
         "  if (i == 1) Array.prototype.twice = function (x) { return x * 2; };\n"
         "  if (i == 2) Array.prototype.push = function (x) { return 'mine' + x; };\n"
         "  if (i == 3) Array.prototype.push = push;\n"
         "  r += a.push(i) + (a.twice ? a.twice(i) : '-') + ',';\n"
         "}",
         "3-,6,mine24,11,14,"},
        // Members the arrays inherit, read beside their native length and
        // methods.
        {"Array.prototype.k = 'p'; var list = [[1], [1, 2]], r = '';\n"
         "for (var i = 0; i < 4; i++) { var a = list[i % 2]; r += a.k + a.length + a.concat([i]).length + ','; }",
         "p12,p23,p12,p23,"},
    };
    for (const Case& c : cases)
        ExpectInGlobalAndFunctionCode(c.body, c.expected);
}

// Elements are members named by the index's text, whatever form the index
// takes, and the names stay right past the small indexes the interpreter
// keeps ready-made, on every run that reads them again.
TEST(ScriptObjects, EveryFormOfAnIndexNamesTheSameMember)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"var a = new Array(); a[3] = 'i'; var r = a[3.0] + a['3'] + a[1 + 2]; r;", "iii"},
        {"var a = new Array(); a[2.5] = 'h'; a['2.5'];", "h"},
        {"var a = new Array(); a[65535] = 'e'; a[65536] = 'f'; a[70000.0] = 'g';\n"
         "var r = a['65535'] + a['65536'] + a['70000'] + a.length; r;",
         "efg70001"},
        {"var o = new Object(); o[12] = 1; o[1.5e1] = 2; var r = ''; for (var k in o) r += ',' + k; r;", ",12,15"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            Host host(new ScriptTestHost);
            Cy_Variant result;
            ASSERT_EQ(host->Run(c.text, result), 0);
            EXPECT_STREQ(result.ToString().GetString(), c.expected);
        }
    }
}

// An element read or stored by its position (an array filled in order
// holds element k at k) must be the element of that index and nothing else:
// after out-of-order stores, holes, text and fractional names, out-of-order objects and
// growth past the ready-made names, both at the top level and inside a
// function, where the roads differ; `length` read and set as a member.
TEST(ScriptObjects, ElementsFoundByPositionAreTheIndexedOnes)
{
    struct Case {
        const char* body;  // leaves its answer in r
        const char* expected;
    };
    const Case cases[] = {
        {"var a = []; a[2] = 'c'; a[0] = 'a'; var i = 1; a[i] = 'b';\n"
         "var r = a[0] + a[i] + a[2] + a.length + a.join('');",
         "abc3abc"},
        {"var a = [5, 6]; a['01'] = 7; var r = '' + a[1] + a['01'] + a.length;", "672"},
        {"var a = [5]; a[-1] = 'n'; a[0.5] = 'f'; var r = '' + a[-1] + a[0.5] + a.length + a[0];", "nf15"},
        {"var a = [1, 2, 3, 4]; delete a['1']; var k = 2; a[k] = 'c'; var x = a[k]; var r = x + (1 in a) + a.length;\n"
         "k = 1; if (a[k]) r += 'T'; else r += 'F'; k = 3; if (a[k]) r += a[k];",
         "cfalse4F4"},
        {"var a = [10, 20]; a[-1] = 'n'; a[0.5] = 'h'; a['1'] = 21; var r = '', ks = [-1, 0.5, '1', 2, 70000];\n"
         "for (var q = 0; q < 5; q++) { var k = ks[q]; var x = a[k]; if (a[k]) r += x + ';'; else r += 'F;'; a[k] = 1; }\n"
         "r += a.length + ',' + a[70000] + a[2] + a[1];",
         "n;h;21;F;F;70001,111"},
        {"var a = []; a.p = 'p'; a[0] = 'z'; var o = {0: 'o', 1: 'one'}, i = 0, j = 1;\n"
         "var x = a[i]; var y = o[i]; var r = x + y; if (o[j]) r += o[j]; a[i] = 5; o[i] = 6; r += a[i] + o[i] + a.length;",
         "zoone12"},
        {"var f = function () { return 'f'; }; var a = [f, {v: 'v'}, 'text', null], i = 0; var g = a[i];\n"
         "i = 1; var o = a[i]; i = 2; var t = a[i]; i = 3; var n = a[i]; var r = g() + o.v + t + (n == null);",
         "fvtexttrue"},
        {"var a = [[1, 2], 3], k = 0; var a = a[k]; var r = a.join(',') + a.length;", "1,22"},
        {"var a = [2.75, 'x'], k = 0; var t : int = a[k]; k = 1; var u = a[k]; var r = '' + t + u;", "2x"},
        {"var a = [1, 2, 3, 4]; a.length = 2; a.length = 4;\n"
         "var r = a.join('-') + a.length + (3 in a);",
         "1-2--4true"},
        {"var a = []; a[5] = 'x'; a[2] = 'y'; var r = ''; for (var k in a) r += k + ';'; r += a.length;", "5;2;6"},
        {"var a = new Array(3); a.p = 1; a[3] = 2; var r = ''; for (var k in a) r += k + ';';", "0;1;2;p;3;"},
        {"var a = new Array(2); a.length = 5; var b = new Array(3); b.length = 12; var c = new Array(9);\n"
         "var r = ''; for (var k in c) r += k; for (var k in a) r += k; r += '|' + b.join('.') + '|' + b.length;",
         "01234567801234|...........|12"},
        {"var a = new Array(65530); a.length = 65540; a[65539] = 'z'; a[65535] = 'y';\n"
         "var r = '' + a.length + a[65539] + a[65535] + (65536 in a) + (65540 in a);",
         "65540zytruefalse"},
        {"var o = new Object(); o[1] = 'a'; o[0] = 'b'; var r = o[0] + o[1];", "ba"},
        {"var a = [1, 2]; a[1] = 5; a[0] += 1; var i = 1; a[i] += 1; var r = a.join(',');", "2,6"},
        {"var a = [1, 2, 3]; a.shift(); var i = 0; var r = '' + a[i] + a[1] + a.length;", "232"},
        {"var a = [[1, 2], [3]]; var i = 1; var r = '' + a[0][i] + a[i][0];", "23"},
        {"var o = {list: [1, 2]}; var r = 0;\n"
         "for (var i = 0; i < o.list.length; i++) r += o.list[i];\n"
         "o.list.push(5); r = '' + r + o.list.length; o.list.length = 1; r += o.list.length + o.list.join(',');",
         "3311"},
        {"var a = [true, false, 0, 1, NaN, null, '', 'x', 0.5, , -0]; var r = '';\n"
         "for (var k = 0; k < 12; k++) { if (a[k]) r += 'T'; else r += 'F'; }\n"
         "var n = 0; while (a[n]) n++; r += n;",
         "TFFTFFFTTFFF1"},
        {"function mk() { return [true, 5]; }\n"
         "var r = ''; if (mk()[0]) r += 'T'; mk()[1] = 6; r += mk()[1]; var i = 0; if (mk()[i]) r += 'T';",
         "T5T"},
        {"var a = [1, 2.5, 'x', 2147483647]; var k = 0; a[k]++; a[1]--; a[3]++; a[0] += 3; a[1] *= 2; a[2] += 1;\n"
         "var r = a.join(',') + ';'; a[k] = 'z'; a[k] += 'w'; a[3] /= 0; r += a.join(',') + ';' + a.length;",
         "5,3,x1,2147483648;zw,3,x1,Infinity;4"},
        // An index in a variable under a base worked out before it: an
        // element, a call's result, a number, an object whose first member
        // is named "00".
        {"var m = [[1, 2], [3, 4]], r = '', k = 1; function f() { return m; }\n"
         "for (var i = 0; i < 2; i++) r += m[i][k] + f()[i][k] + ';'; m[1][k] = 9; m[0][k] += 5; var s = 5;\n"
         "r += (s[k] == null) + ',' + m[1][k] + m[0][k]; var o = {'00': 'x', 1: 'y'}; k = 0; r += (o[k] == null) + o['00']; k = 1;\n"
         "r += o[k];",
         "4;8;true,97truexy"},
        // A missing element is looked for down the prototypes.
        {"Array.prototype[3] = 'p'; Object.prototype[4] = 'q'; var a = [1], o = {}, k = 3, j = 4;\n"
         "var r = a[3] + a[k] + a[4] + a[j] + o[4] + o[j] + (a[5] == null) + a.length;",
         "ppqqqqtrue1"},
        // Elements read straight into an operator keep their values and tags.
        {"var a = [1, 2.5, 'x', true], k = 1, m = [[3, 4]], j = 0;\n"
         "var r = '' + (a[k] * 2) + ',' + (a[0] + a[k]) + ',' + (m[0][j] - 1) + ',' + (m[j][0] < a[k]) + ',' +\n"
         "    (a[k] === 2.5) + ',' + (a[0] + a[0]) + ',' + (m[j][k] + a[2]) + ',' + (a[3] + a[0]) + ',' + (7 % m[0][k]);",
         "5,3.5,2,false,true,2,4x,2,3"},
        // Booleans and nulls at a variable's index, read by an operator, a
        // store, a declaration, another index and a condition.
        {"var a = [true, false, 0, null], k = 0, j = 1, o = {'true': 't', 'false': 'f'}, x;\n"
         "x = a[k]; var y = a[j]; var r = '' + (a[k] + 1) + (a[j] == false) + (a[k] === true) + typeof a[k] + x + y;\n"
         "r += o[a[k]] + o[a[j]] + (a[k] ? 'T' : 'F') + (a[j] ? 'T' : 'F') + (a[k] && 'A') + (a[j] || 'O');\n"
         "k = 2; j = 3; r += (a[k] ? 'T' : 'F') + (a[j] ? 'T' : 'F') + (a[j] === null) + (a[k] === 0);",
         "2truetruebooleantruefalsetfTFAOFFtruetrue"},
        // Arrays past the indexes whose names a thread keeps: filled in
        // order, appended at the length, and filled from the end.
        {"var a = []; for (var i = 0; i < 70010; i++) a.push(i * 2); var k = 70005;\n"
         "var r = '' + a[k] + ',' + a['70005'] + ',' + a.length; a[k] = 1; r += ',' + a[70005]; a[a.length] = 7;\n"
         "k = 70010; r += ',' + a[k] + ',' + a.length; k = 70011; r += ',' + (a[k] == null) + a.pop() + a.length;",
         "140010,140010,70010,1,7,70011,true770010"},
        {"var c = new Array(70003); for (var i = 70002; i >= 0; i--) c[i] = i; var s = 0;\n"
         "for (var j = 0; j < c.length; j++) s += c[j]; var m = [c]; var k = 70001;\n"
         "var r = s + ',' + m[0][k] + ',' + c.pop() + ',' + c.length;",
         "2450175003,70001,70002,70002"},
    };
    for (const Case& c : cases)
        ExpectInGlobalAndFunctionCode(c.body, c.expected);
}

// A store at an index equal to the length appends, unless the array or its
// chain already answers that index: an element of the Array or Object
// prototype, a hole the length stands past; the index is read before a right
// side that grows the array, and a read of the slot past the end finds nothing.
TEST(ScriptObjects, AStoreAtTheLengthAppendsUnlessTheChainAnswersIt)
{
    struct Case {
        const char* body;  // leaves r
        const char* expected;
    };
    const Case cases[] = {
        {"var a = [], k = 0; for (var i = 0; i < 5; i++) a[a.length] = i * 3; a[k + 5] = 'x'; a[6] = 'y';\n"
         "var r = a.join(',') + ':' + a.length;",
         "0,3,6,9,12,x,y:7"},
        {"Array.prototype[2] = 'p'; var a = [1, 2]; var b = a[a.length]; a[a.length] = 'own';\n"
         "var r = b + ',' + a[2] + ',' + a.length + ',' + a.hasOwnProperty('2'); delete Array.prototype[2];",
         "p,own,3,true"},
        {"Object.prototype[1] = 'o'; var a = [0]; var before = a[a.length]; a[a.length] = 's';\n"
         "var r = before + ',' + a[1] + ',' + a.length + ',' + [][0] + [5][1]; delete Object.prototype[1];",
         "o,s,2,undefinedo"},
        {"var a = [1, 2, 3]; delete a[2]; a[a.length - 1] = 'n'; a[a.length] = 'e';\n"
         "var r = a.join(',') + ':' + a.length;",
         "1,2,n,e:4"},
        {"var a = [1]; function grow() { a.push(9); return 5; } a[a.length] = grow();\n"
         "var r = a.join(',') + ':' + a.length;",
         "1,5:2"},
        {"var a = [1, 2]; var r = typeof a[a.length] + ',' + (a[a.length] === undefined) + ',' + a.length;",
         "undefined,true,2"},
    };
    for (const Case& c : cases)
        ExpectInGlobalAndFunctionCode(c.body, c.expected);
}

// `delete` names the element by its index's text, so a number index (literal,
// variable, worked out, negative, fractional) removes exactly what the same
// index as text removes: the answer, the hole, `length` and the for-in order
// after the element is stored again all match, in arrays and plain objects.
TEST(ScriptObjects, DeletingByANumberIndexRemovesTheElementAsItsTextDoes)
{
    struct Case {
        const char* setup;  // makes the object a
        const char* index;  // the index deleted, as the script writes it
    };
    const Case cases[] = {
        {"var a = [1, 2, 3, 4];", "1"},
        {"var a = [1, 2, 3, 4];", "k"},
        {"var a = [1, 2, 3, 4];", "k + 1"},
        {"var a = [1, 2, 3, 4];", "'1'"},
        {"var a = [1, 2, 3, 4];", "9"},
        {"var a = [1, 2]; a[-1] = 'n';", "-1"},
        {"var a = [1, 2]; a[0.5] = 'h';", "0.5"},
        {"var a = [1, 2]; a[0.5] = 'h';", "k / 2"},
        {"var a = {0: 'x', 1: 'y', 2: 'z'};", "1"},
        {"var a = {0: 'x', 1: 'y', 2: 'z'};", "k"},
        {"var a = {0: 'x', 1: 'y', 2: 'z'};", "'1'"},
        {"var a = new Object(); a[3] = 'x'; a[-2] = 'y';", "-2"},
    };
    // Deletes a[<index>] and tells what the script sees afterwards.
    const auto script = [](const Case& c, const char* index) {
        return std::string(c.setup) + " var k = 1; var q = " + index +
               ";\nvar d = delete a[" + index + "]; var r = '' + d + ',' + a.length + ',' + (q in a) + ',' + a[q] + ';';\n"
               "for (var n in a) r += n + ' '; a[q] = 'b'; r += ';'; for (var n in a) r += n + ' ';";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The index as text: '1' for 1, '-1' for -1, '0.5' for k / 2.
        std::string text;
        {
            Host host(new ScriptTestHost);
            Cy_Variant result;
            ASSERT_EQ(host->Run((std::string("var k = 1; var s = '' + (") + c.index + ");\ns;").c_str(), result), 0);
            text = std::string("'") + result.ToString().GetString() + "'";
        }
        std::string expected;
        {
            Host host(new ScriptTestHost);
            Cy_Variant result;
            ASSERT_EQ(host->Run((script(c, text.c_str()) + "\nr;").c_str(), result), 0);
            expected = result.ToString().GetString();
        }
        ExpectInGlobalAndFunctionCode(script(c, c.index).c_str(), expected.c_str());
    }
    // The text road itself, as scripts have always seen it.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var a = [1, 2, 3]; var d = delete a[1]; var r = '' + d + a.length + (1 in a) + a[1] + a.join('-');\n"
                        "for (var n in a) r += n; a[1] = 5; for (var n in a) r += n; r;",
                        result),
              0);
    EXPECT_STREQ(result.ToString().GetString(), "true3falseundefined1--302021");
}

TEST(ScriptObjects, ToStringInARadix)
{
    // An object whose value is a number, as the Number wrapper would be.
    struct NumberLike : Cy_JObjectObject {
        double number = 0;
        int ConvToValue(Cy_Variant& out) const override
        {
            out = number;
            return 1;
        }
    };
    struct Case {
        double number;
        int32_t radix;
        int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {255, 16, 0, "ff"}, {-0.5, 2, 0, "-0.1"}, {0, 2, 0, "0"}, {255, 10, 0, "255"},
        {255, 1, int32_t(0x8500011B), nullptr}, {255, 37, int32_t(0x8500011B), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radix);
        Cy_ObjectPtrT<NumberLike> object(new NumberLike);
        object->number = c.number;
        const Cy_Variant radix(c.radix);
        Cy_Variant result;
        EXPECT_EQ(object->method_toString(&radix, 1, result), c.code);
        if (c.text)
            EXPECT_STREQ(result.ToString().GetString(), c.text);
        else
            EXPECT_TRUE(result.IsEmpty());
    }
    Cy_ObjectPtrT<Cy_JObjectObject> plain(new Cy_JObjectObject);
    Cy_Variant text;
    EXPECT_EQ(plain->method_toString(nullptr, 0, text), 0);
    EXPECT_STREQ(text.ToString().GetString(), "[object Object]");
}

TEST(ScriptObjects, ANativeMethodRefusesAThisOfAnotherClass)
{
    Cy_ObjectPtrT<Cy_JFunctionObject> method(new Cy_JFunctionObject);
    method->SetNativeMethod(Cy_JObjectObject::GetMethodMapList().Get() ? Cy_JObjectObject().FindObjMethodInfo("hasOwnProperty")
                                                                       : nullptr);
    Cy_ObjectPtr plain(new Cy_Object);
    Cy_ObjectPtrT<Cy_JObjectObject> object(new Cy_JObjectObject);
    object->AddVariable(Cy_XString("k"), Cy_Variant(), 0);
    const Cy_Variant name(Cy_XString("k"));
    Cy_Variant result;
    EXPECT_EQ(method->CallMethod(object, plain, nullptr, &name, 1, result), CY_E_SCRIPT_WRONG_THIS);
    EXPECT_EQ(method->CallMethod(object, object, nullptr, &name, 1, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(method->CallMethod(object, nullptr, nullptr, &name, 1, result), int32_t(0x85000102));
}

// --- global object ---------------------------------------------------------------------------

TEST(ScriptGlobal, NamesConstantsAndTextForms)
{
    Cy_ObjectPtrT<Cy_JGlobalObject> global(new Cy_JGlobalObject);
    Cy_Variant number, value;
    ASSERT_EQ(global->GetVariable(Cy_XString("Number"), number, 0), 0);
    Cy_Object* numberCtor = number.ToObject();
    ASSERT_NE(numberCtor, nullptr);
    ASSERT_EQ(numberCtor->GetVariable(Cy_XString("MIN_VALUE"), value, 0), 0);
    EXPECT_EQ(value.GetDoubleRaw(), 5e-324);
    ASSERT_EQ(numberCtor->GetVariable(Cy_XString("POSITIVE_INT32MAX"), value, 0), 0);
    EXPECT_EQ(value.GetTag(), CY_VT_INT32);

    Cy_Variant escape;
    ASSERT_EQ(global->GetVariable(Cy_XString("escape"), escape, 0), 0);
    Cy_XString text;
    escape.ToObject()->ConvToString(text);
    EXPECT_STREQ(text.GetString(), "function escape() {\n\t[native code]\n}");

    // The global object never creates a name on assignment.
    EXPECT_EQ(global->SetVariable(Cy_XString("brandNew"), Cy_Variant(int32_t(1))), -1);
    EXPECT_NE(global->GetVariable(Cy_XString("brandNew"), value, 0), 0);
    EXPECT_EQ(global->GetObjMethodMapCount(), 23);
    global->Destroy();
}

}  // namespace

namespace {

// A host scope object with the variable x = 4, published to the host's
// scripts as e; null when it could not be given its variable.
Cy_ObjectPtrT<Cy_EventInfo> PublishEventInfo(ScriptTestHost& host)
{
    Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
    if (info->AddVariable(Cy_XString("x"), Cy_Variant(int32_t(4)), 0) != CY_OK)
        return {};
    Cy_Variant held;
    held.SetObjectValue(info, 0);
    host.AddVariable(Cy_XString("e"), held, 0);
    return info;
}

// A test host with the host scope object e published to its scripts, and
// e's count before the test's scripts ran, for tests of what runs let go.
class ScriptRunCounts : public ::testing::Test {
protected:
    void SetUp() override
    {
        info = PublishEventInfo(*host);
        ASSERT_TRUE(info);
        before = info->GetRefCount();
    }
    void TearDown() override { host->Destroy(); }

    Host host{new ScriptTestHost};
    Cy_ObjectPtrT<Cy_EventInfo> info;
    int32_t before = 0;
};

}  // namespace

// A host scope object whose variables scripts may delete hands them out by
// reference, as plain members are: deleting one while the expression that
// named it still waits must leave that expression the value it read.
TEST_F(ScriptRunCounts, ScopeVariableDeletedWhileAnExpressionHoldsIt)
{
    Cy_Variant result;
    EXPECT_EQ(host->Run("function gone(v) { delete e.x; return v; }\n"
                        "print(e.x + gone(1));\n"
                        "print(typeof e.x);\n"
                        "e.x = 5;\n"
                        "e.x = gone(6);\n"
                        "print(e.x);",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"5", "undefined", "6"}));
}

TEST_F(ScriptRunCounts, ConstructorCallsAndListLiteralsKeepNothingAfterTheStatement)
{
    // The records of `new` and of `[...]` are reused by later statements;
    // what they held must be let go when each is done with.
    Cy_Variant result;
    // F's variable ends with a number and G has none, so only the records
    // could still hold e afterwards.
    EXPECT_EQ(host->Run("function F(n) { this.n = n; }\n"
                        "var k = new F(e);\n"
                        "k = new F([e, e].length);\n"
                        "print(k.n + [e].length);\n"
                        "function G() {}\n"
                        "new G(e);",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"3"}));
    EXPECT_EQ(info->GetRefCount(), before);
}

TEST_F(ScriptRunCounts, StatementsThatStoreObjectsAndTextsGiveBackEveryCount)
{
    // Objects and texts stored by statements into variables, members and
    // globals, from call results and from other variables: each store holds
    // e once and each one dropped lets it go.
    Cy_Variant result;
    EXPECT_EQ(host->Run("function pick() { return e; }\n"
                        "var kept = null;\n"
                        "function f() {\n"
                        "  var a = null, b = null, o = {p: null}, t = '';\n"
                        "  for (var i = 0; i < 3; i++) { a = pick(); b = a; o.p = pick(); o.q = b; t = 'x' + i; a = null; }\n"
                        "  o.q = null;\n"
                        "  kept = o.p; o.p = t; b = t;\n"
                        "  return o.p + b + (kept === e);\n"
                        "}\n"
                        "print(f());\n"
                        "print(kept === e);\n",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"x2x2true", "true"}));
    EXPECT_EQ(info->GetRefCount(), before + 1);
    EXPECT_EQ(host->Run("kept = null;\n", result), 0);
    EXPECT_EQ(info->GetRefCount(), before);
}

TEST_F(ScriptRunCounts, AFunctionLetsGoOfItsArgumentsAndLocalsWhenItsCallEnds)
{
    // Parameters and variables, a recursion's outermost call, a method, a
    // call ended by an error, a text argument and arguments past the
    // parameters: once each call is over nothing the function kept holds e.
    Cy_Variant result;
    EXPECT_EQ(host->Run("function keep(v, t) { var w = v, s = t + '!'; return w.x; }\n"
                        "function deep(v, n) { return n == 0 ? v.x : deep(v, n - 1); }\n"
                        "function fail(v) { var w = v; return w.x.y.z; }\n"
                        "function extra(a) { return a.x + arguments[1].x + arguments.length; }\n"
                        "var o = {m: function (v) { var w = [v]; return w.length; }};\n"
                        "try { fail(e); } catch (err) { print('caught'); }\n"
                        "print(keep(e, 'a') + deep(e, 3) + o.m(e));\n"
                        "print(extra(e, e) + e.x);",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"caught", "9", "14"}));
    EXPECT_EQ(info->GetRefCount(), before);
}

TEST_F(ScriptRunCounts, LocalsAFunctionMadeInsideOrANewObjectReadStayAfterTheCall)
{
    // A function made inside reads its maker's locals when it is called
    // later (eval text reached by a name the body does not spell may make
    // one too): those locals keep what they hold. The locals `new` makes
    // members of go once the members are made; the members go with the
    // object.
    Cy_Variant result;
    EXPECT_EQ(host->Run("function make(v) { return function () { return v.x; }; }\n"
                        "var read = make(e);\n"
                        "function F(n) { var k = n; }\n"
                        "var made = new F(e);\n"
                        "var late = null, run = eval;\n"
                        "function hidden(v) { run('late = function () { return v.x; };'); }\n"
                        "hidden(e);\n"
                        "print(read() + ' ' + (made.k === e) + ' ' + late());\n"
                        "made = null;",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"4 true 4"}));
    // make's and hidden's parameters.
    EXPECT_EQ(info->GetRefCount(), before + 2);
}

TEST_F(ScriptRunCounts, AConstructorLetsGoOfItsArgumentsAndLocalsOnceNewHasMadeItsObject)
{
    // What the new object keeps of an argument stays as long as the object;
    // the constructor's own locals let go of it once `new` is over, also
    // when the body throws and when it runs `new` itself (of another
    // constructor or of its own, the inner run then leaving the outer
    // one's locals alone). A constructor that makes a function inside or
    // runs eval keeps its locals, as a plain function does.
    Cy_Variant result;
    EXPECT_EQ(host->Run("function Keep(v) { var w = v; this.held = w; }\n"
                        "var kept = new Keep(e);",
                        result),
              0);
    // held, and the members new made of v and w.
    EXPECT_EQ(info->GetRefCount(), before + 3);
    EXPECT_EQ(host->Run("print(kept.held.x); kept = null;\n"
                        "function Fail(v) { var w = v; throw 'no'; }\n"
                        "try { new Fail(e); } catch (err) { print(err); }\n"
                        "function Inner(v) { var w = v; }\n"
                        "function Outer(v) { var w = v; this.inner = new Inner(w); this.after = w.x; }\n"
                        "function Chain(v, n) { var w = v; this.next = n > 0 ? new Chain(v, n - 1) : null;\n"
                        "    this.x = w.x; }\n"
                        "var o = new Outer(e), c = new Chain(e, 2);\n"
                        "print(o.after + ' ' + (o.inner.w === e) + ' ' + c.next.next.x);\n"
                        "o = null; c = null;",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"4", "no", "4 true 4"}));
    EXPECT_EQ(info->GetRefCount(), before);
    EXPECT_EQ(host->Run("function Made(v) { this.read = function () { return v.x; }; }\n"
                        "function Evals(v) { eval('1'); }\n"
                        "new Made(e); new Evals(e);",
                        result),
              0);
    // The run's result is the last object made.
    result = Cy_Variant();
    EXPECT_EQ(info->GetRefCount(), before + 2);
}

TEST_F(ScriptRunCounts, ANewLetsGoOfItsCalleeAndArgumentsBeforeItsErrorIsCaught)
{
    // held() answers how many counts of e the script holds beyond the
    // host's own.
    Cy_EventInfo* const counted = info.Get();
    const int32_t base = before;
    Cy_ObjectPtrT<Cy_JFunctionObject> held(new Cy_JFunctionObject(
        host.Get(), [counted, base](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant& out) {
            out = Cy_Variant(int32_t(counted->GetRefCount() - base));
            return 0;
        }));
    Cy_Variant value;
    value.SetObjectValue(held, 0);
    host->AddVariable(Cy_XString("held"), value, 0);
    Cy_Variant result;
    // A throwing constructor, a value that is no constructor and a
    // constructor found as a member, each given e as arguments worked out
    // on the stack: nothing holds e once the catch runs. A made object
    // holds what its constructor keeps, and only that.
    EXPECT_EQ(host->Run("function Fail(v, w) { throw 'no'; }\n"
                        "function Keep(v) { this.v = v; }\n"
                        "var notMade = {}, o = { F: Fail };\n"
                        "try { new Fail(e, [e, e]); } catch (err) { print(err, held()); }\n"
                        "try { new notMade(e, e); } catch (err) { print('none', held()); }\n"
                        "try { new o.F(e); } catch (err) { print('member', held()); }\n"
                        "var k = new Keep(e, e); print(held(), k.v === e);\n"
                        "k = new Keep(new Keep(e)); print(held(), k.v.v === e); k = null;\n",
                        result),
              0);
    EXPECT_EQ(host->printed,
              (std::vector<std::string>{"no 0", "none 0", "member 0", "1 true", "1 true"}));
    ASSERT_EQ(host->reports.size(), 3u);
    EXPECT_EQ(host->reports[1].code, CY_E_SCRIPT_NO_CONSTRUCTOR);
    EXPECT_EQ(info->GetRefCount(), before);
    // A step budget may stop the run anywhere, between a call and its `new`
    // too: whatever the stop leaves is let go with the run.
    for (int64_t budget = 1; budget < 40; ++budget) {
        CyScriptSetStepBudget(budget);
        host->Run("var m = new Keep(e, [e]); m = new Fail(e);", result);
        CyScriptSetStepBudget(0);
        ASSERT_EQ(host->Run("m = null;", result), 0);
        EXPECT_EQ(info->GetRefCount(), before) << "budget " << budget;
    }
}

TEST_F(ScriptRunCounts, AThrowingConstructorsObjectLivesExactlyAsLongAsItIsHeld)
{
    // An object its constructor kept to itself goes when the body throws,
    // and with it the member that holds e; one the body stored elsewhere
    // first keeps that member until the last name for it is dropped.
    Cy_Variant result;
    EXPECT_EQ(host->Run("function Own(v) { this.v = v; throw 'own'; }\n"
                        "try { new Own(e); } catch (err) { print(err); }",
                        result),
              0);
    EXPECT_EQ(info->GetRefCount(), before);
    EXPECT_EQ(host->Run("var esc = null;\n"
                        "function Esc(v) { esc = this; this.v = v; throw 'esc'; }\n"
                        "try { new Esc(e); } catch (err) { print(err, esc.v === e); }",
                        result),
              0);
    EXPECT_EQ(info->GetRefCount(), before + 1);
    EXPECT_EQ(host->Run("esc = null;", result), 0);
    EXPECT_EQ(info->GetRefCount(), before);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"own", "esc true"}));
}

TEST_F(ScriptRunCounts, ARecursiveNewLetsGoOfEachRunsOwnLocals)
{
    // Each nested run of a constructor gives up its own locals once its
    // `new` is over, also when it throws (caught further up or not at all);
    // what the made objects keep goes with them.
    Cy_Variant result;
    EXPECT_EQ(host->Run("function T(v, n) { var w = v; if (n == 0) throw 'deep';\n"
                        "    try { this.c = new T(v, n - 1); } catch (err) { this.caught = w.x; } }\n"
                        "function U(v, n) { var w = v; if (n == 0) throw 'none'; this.c = new U(w, n - 1); }\n"
                        "var t = new T(e, 2);\n"
                        "try { new U(e, 3); } catch (err) { print(err); }\n"
                        "print(t.c.caught + ' ' + (t.c.w === e) + ' ' + (t.w === e));",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"none", "4 true true"}));
    // The members new made of v and w in each of t's two objects.
    EXPECT_EQ(info->GetRefCount(), before + 4);
    EXPECT_EQ(host->Run("t = null;", result), 0);
    EXPECT_EQ(info->GetRefCount(), before);
}

TEST_F(ScriptRunCounts, RunsNestedOnOneObjectKeepItAliveAndGiveBackEveryCount)
{
    // f drops the only script variable that names e and calls g on it; g
    // runs nested in f with the same `this`, owner and module around it.
    Cy_Variant result;
    EXPECT_EQ(host->Run("function depth(n) { return n == 0 ? this.e.x : depth(n - 1); }\n"
                        "e.g = function (n) { return n == 0 ? this.x : this.g(n - 1) + 1; };\n"
                        "e.f = function () { var r = depth(3); e = null; return r + this.g(3); };\n"
                        "print(e.f());\n"
                        "print(e);",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"11", "null"}));
    // Only the script's variable is gone.
    EXPECT_EQ(info->GetRefCount(), before - 1);
}

// A method whose body drops the last script reference to the object it was
// called on keeps running on it: the call holds it until it returns, found on
// the prototype with or without arguments or as the object's own member, and
// the object and what it holds go once the call is over.
TEST_F(ScriptRunCounts, AMethodsObjectLivesUntilItsCallEndsThoughItsLastNameIsDropped)
{
    Cy_Variant result;
    EXPECT_EQ(host->Run("function P() { this.keep = e; }\n"
                        "P.prototype.read = function () { return this.keep.x; };\n"
                        "P.prototype.drop = function () { p = null; return this.read() + this.keep.x; };\n"
                        "P.prototype.dropWith = function (k) { q = null; return this.read() * k; };\n"
                        "var p = new P(), q = new P();\n"
                        "var o = { keep: e, m: function (k) { o = null; return this.keep.x + k; } };\n"
                        "print(p.drop(), q.dropWith(3), o.m(1), p, q, o);",
                        result),
              0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"8 12 5 null null null"}));
    EXPECT_EQ(info->GetRefCount(), before);
}

// Tracked objects may die on any thread while their tracker's thread makes
// more: the list of the living must come out whole, and DestroyAll must
// still break every cycle left.
TEST(ScriptObjectTracker, ObjectsFreedOnOtherThreadsLeaveTheListWhole)
{
    static std::atomic<int> freed{0};
    struct Counted : Cy_JObjectObject {
        ~Counted() override { freed.fetch_add(1, std::memory_order_relaxed); }
    };
    freed = 0;
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* const previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<Cy_ObjectPtrT<Cy_JObjectObject>>> batches(kThreads);
    for (auto& batch : batches)
        for (int i = 0; i < kEach; ++i)
            batch.emplace_back(new Counted);
    std::vector<std::thread> threads;
    for (auto& batch : batches)
        threads.emplace_back([&batch] { batch.clear(); });
    // Meanwhile this thread makes objects that hold themselves.
    std::vector<Cy_ObjectPtrT<Cy_JObjectObject>> cycles;
    for (int i = 0; i < kEach; ++i) {
        cycles.emplace_back(new Counted);
        Cy_Variant self;
        self.SetObjectValue(cycles.back(), 0);
        ASSERT_EQ(cycles.back()->AddVariable(Cy_XString("self"), self, 0), CY_OK);
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(freed.load(), kThreads * kEach);
    cycles.clear();
    EXPECT_EQ(freed.load(), kThreads * kEach) << "the cycles keep themselves";
    tracker.DestroyAll();
    EXPECT_EQ(freed.load(), (kThreads + 1) * kEach);
    Cy_ScriptObjectTracker::SetCurrent(previous);
}

// Hosts held by counts die in any order. One that dies while a later one is
// installed takes only its own tracker off the thread: the later host keeps
// its tracker and its variables (it is no object of the earlier host's to
// tear down), and once both are gone the thread has the tracker it had
// before them, never one of theirs.
TEST(ScriptObjectTracker, HostsThatDieOutOfOrderLeaveTheThreadItsTracker)
{
    struct PutBack {
        Cy_ScriptObjectTracker* previous;
        ~PutBack() { Cy_ScriptObjectTracker::SetCurrent(previous); }
    };
    Cy_ScriptObjectTracker outer;
    const PutBack putBack{Cy_ScriptObjectTracker::SetCurrent(&outer)};
    auto run = [](ScriptTestHost& host, const char* text) {
        Cy_Variant result;
        const int32_t code = host.Run(text, result);
        return code ? "failed " + std::to_string(code) : std::string(result.Deref().ToString().GetString());
    };
    {
        Cy_ObjectPtrT<ScriptTestHost> first = new ScriptTestHost;
        Cy_ObjectPtrT<ScriptTestHost> second = new ScriptTestHost;
        EXPECT_EQ(run(*second, "var kept = { n: 5 }; kept.n;"), "5");
        first.Release();
        EXPECT_EQ(Cy_ScriptObjectTracker::Current(), second->Tracker());
        EXPECT_EQ(run(*second, "kept.n + 1;"), "6");
        Cy_ObjectPtrT<ScriptTestHost> third = new ScriptTestHost;
        second.Release();
        EXPECT_EQ(Cy_ScriptObjectTracker::Current(), third->Tracker());
        EXPECT_EQ(run(*third, "var o = { k: [1, 2] }; o.self = o; o.k.length;"), "2");
    }
    ASSERT_EQ(Cy_ScriptObjectTracker::Current(), &outer);
    // An object made from now on goes to the outer tracker, which breaks
    // its cycle.
    static bool freed;
    struct Counted : Cy_JObjectObject {
        ~Counted() override { freed = true; }
    };
    freed = false;
    {
        Cy_ObjectPtrT<Cy_JObjectObject> later = new Counted;
        Cy_Variant self;
        self.SetObjectValue(later, 0);
        ASSERT_EQ(later->AddVariable(Cy_XString("self"), self, 0), CY_OK);
    }
    EXPECT_FALSE(freed);
    outer.DestroyAll();
    EXPECT_TRUE(freed);
}

// A plain object's member list lives in the object's own block; a host
// may still hold the list past the object's teardown and past its end, on
// this thread or another, and the list keeps its members until the last
// holder lets go.
TEST(ScriptObjects, AMemberListHeldPastItsObjectKeepsItsMembers)
{
    Cy_ObjectPtrT<Cy_JObjectObject> probe(new Cy_JObjectObject);
    Cy_Variant held;
    held.SetObjectValue(probe, 0);
    ASSERT_EQ(probe->GetRefCount(), 2);
    for (const bool otherThread : {false, true}) {
        SCOPED_TRACE(otherThread);
        Cy_VariableArray members;
        {
            Cy_ObjectPtrT<Cy_JObjectObject> object(new Cy_JObjectObject);
            ASSERT_EQ(object->AddVariable(Cy_XString("a"), held, 0), CY_OK);
            members = object->GetMembers();
            EXPECT_EQ(members->GetRefCount(), 2);
            EXPECT_EQ(probe->GetRefCount(), 3);
            // Torn down while the list is held: the list stays as it was and
            // the object's next members go to a list of their own.
            object->Destroy();
            EXPECT_EQ(object->GetMemberCount(), 0);
            EXPECT_EQ(members->GetRefCount(), 1);
            ASSERT_EQ(object->AddVariable(Cy_XString("b"), held, 0), CY_OK);
            EXPECT_NE(object->GetMembers().Get(), members.Get());
            EXPECT_EQ(probe->GetRefCount(), 4);
            if (otherThread)
                std::thread([&object] { object.Release(); }).join();
        }
        EXPECT_EQ(probe->GetRefCount(), 3);
        ASSERT_EQ(members.GetCount(), 1);
        EXPECT_STREQ(members.GetAt(0)->name.GetString(), "a");
        EXPECT_EQ(members.GetAt(0)->value.GetObjectRaw(), probe.Get());
        if (otherThread)
            std::thread([&members] { members.Release(); }).join();
        else
            members.Release();
        EXPECT_EQ(probe->GetRefCount(), 2);
    }
    // Once the list in the room is gone, the object makes its next one there.
    Cy_ObjectPtrT<Cy_JObjectObject> object(new Cy_JObjectObject);
    ASSERT_EQ(object->AddVariable(Cy_XString("a"), held, 0), CY_OK);
    const Cy_VariableArrayObject* const first = object->GetMembers().Get();
    object->Destroy();
    ASSERT_EQ(object->AddVariable(Cy_XString("b"), held, 0), CY_OK);
    EXPECT_EQ(object->GetMembers().Get(), first);
    EXPECT_EQ(object->GetMemberCount(), 1);
}

// A plain object's end lets go of its prototype first and then of its own
// members, whether or not a host holds its member list as well, and the new
// object a script function makes ends the same way.
TEST(ScriptObjects, AnObjectsEndLetsGoOfItsPrototypeBeforeItsMembers)
{
    static std::vector<int> ended;
    struct Marker : Cy_JObjectObject {
        explicit Marker(int id) : id(id) {}
        ~Marker() override { ended.push_back(id); }
        int id;
    };
    const auto markerValue = [](int id) {
        Cy_Variant value;
        value.SetObjectValue(new Marker(id), 0);
        return value;
    };
    for (const bool listHeld : {false, true}) {
        for (const bool made : {false, true}) {
            SCOPED_TRACE(testing::Message() << "list held " << listHeld << ", made by new " << made);
            ended.clear();
            Cy_VariableArray members;
            {
                Cy_ObjectPtrT<Cy_JObjectObject> object(made ? Cy_JObjectObject::MakePlain() : new Cy_JObjectObject);
                {
                    Cy_ObjectPtrT<Cy_JObjectObject> prototype(new Cy_JObjectObject);
                    ASSERT_EQ(prototype->AddVariable(Cy_XString("p"), markerValue(1), 0), CY_OK);
                    object->SetPrototype(prototype);
                }
                ASSERT_EQ(object->AddVariable(Cy_XString("a"), markerValue(2), 0), CY_OK);
                ASSERT_EQ(object->AddVariable(Cy_XString("b"), markerValue(3), 0), CY_OK);
                if (listHeld)
                    members = object->GetMembers();
            }
            EXPECT_EQ(ended, listHeld ? std::vector<int>{1} : (std::vector<int>{1, 2, 3}));
            members.Release();
            EXPECT_EQ(ended, (std::vector<int>{1, 2, 3}));
        }
    }
}

namespace {

// Answers `k` from a table of its own before its variables, and so does not
// answer its members first: every read of `k` must ask it.
class ShadowingHost : public ScriptTestHost {
public:
    ShadowingHost() : m_shadow(new Cy_JObjectObject)
    {
        m_membersFirst = false;
        m_shadow->AddVariable(Cy_XString("k"), Cy_Variant(int32_t(50)));
    }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        if (name == "k")
            return m_shadow->GetObjectByName(name, holder, info, relation);
        return ScriptTestHost::GetObjectByName(name, holder, info, relation);
    }

private:
    Cy_ObjectPtrT<Cy_JObjectObject> m_shadow;
};

}  // namespace

// Global code, functions and methods read an owner's variables from its
// member list only when the owner answers its members first and nothing
// asked before it (a `this` of the run's own) holds the name.
TEST(ScriptRun, OwnerVariablesAreReadDirectlyOnlyWhereItsLookupFindsThemFirst)
{
    const char* const reads = "var k;\n"
                              "function f() { return k; }\n"
                              "var t = { read: function () { return k; } };\n"
                              "print(k, f(), t.read());\n";
    Cy_ObjectPtrT<ShadowingHost> shadowing(new ShadowingHost);
    Cy_Variant result;
    EXPECT_EQ(shadowing->Run(reads, result), 0);
    EXPECT_EQ(shadowing->printed, (std::vector<std::string>{"50 50 50"}));
    shadowing->Destroy();

    // Global code whose `this` is not the owner asks `this` first.
    Host host(new ScriptTestHost);
    ASSERT_EQ(host->Run("var k = 1;\n", result), 0);
    Cy_ObjectPtrT<Cy_JObjectObject> self(new Cy_JObjectObject);
    self->AddVariable(Cy_XString("k"), Cy_Variant(int32_t(10)));
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("m"), Cy_XString("var k;\nprint(k + 1);\n"), 0);
    ASSERT_EQ(module->ParseScript(host), 0);
    ASSERT_EQ(module->RegisterLocalVariables(host), 0);
    ASSERT_EQ(module->ExecuteScript(host, self, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL), 0);
    EXPECT_EQ(host->printed, (std::vector<std::string>{"11"}));
    module->ClearLocalVariables();
    host->Destroy();
}

// The owner-variable form of a typed declaration of global code (no initial
// value): the variable takes the type's default and class; a type it does
// not know ends the run, and a name the owner lacks is undefined. The
// compiler writes the local-variable form, so the test turns its
// declaration into the global one.
TEST(ScriptRun, AGlobalTypedDeclarationGivesTheOwnersVariableItsDefault)
{
    struct Row {
        const char* declaration;
        int32_t code;
        const char* value;
    } const rows[] = {
        {"var n : Number;", 0, "0"},
        {"var n : String;", 0, ""},
        {"var n : Boolean;", 0, "false"},
        {"var n : Object;", 0, "null"},
        {"var n : Date;", CY_E_SCRIPT_TYPE_MISMATCH, nullptr},
        {"var m : Number;", CY_E_SCRIPT_UNDEFINED, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.declaration);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run("var n = 5;", result), 0);
        const std::string text = std::string(row.declaration) + "\n";
        Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
        module->SetScriptInfo(Cy_XString("typed.vex"), text.c_str(), int(text.size()), 0, 0);
        ASSERT_EQ(module->ParseScript(host.Get()), 0);
        Cy_ExprOpList& ops = module->GetOpList();
        int rewritten = 0;
        for (int i = 0; i < ops.GetCount(); ++i)
            if (ops[i].code == CYEXPR_RV_STRICT_TYPE_V) {
                ops[i].code = CYEXPR_RV_STRICT_TYPE_G;
                ++rewritten;
            }
        ASSERT_EQ(rewritten, 1);
        const int32_t code = module->ExecuteScript(host.Get(), host.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
        EXPECT_EQ(code, row.code);
        if (row.value) {
            ASSERT_EQ(host->Run("\"\" + n", result), 0);
            EXPECT_STREQ(result.ToString().GetString(), row.value);
        }
    }
}

namespace {

// A text nesting open ... close around a 1, levels deep.
std::string Nested(const std::string& open, const std::string& close, int levels)
{
    std::string text;
    text.reserve((open.size() + close.size()) * size_t(levels) + 1);
    for (int k = 0; k < levels; ++k)
        text += open;
    text += "1";
    for (int k = 0; k < levels; ++k)
        text += close;
    return text;
}

struct NestedCase {
    const char* open;
    const char* close;
};

const NestedCase kNestedCases[] = {
    {"(", ")"}, {"[", "]"}, {"x = {a: ", "}"}, {"(function () { return ", "; })()"}, {"{ ", " }"}, {"a[", "]"},
};

}  // namespace

TEST(ScriptRun, TextNestedPastTheLimitFailsToCompile)
{
    for (const NestedCase& c : kNestedCases) {
        SCOPED_TRACE(c.open);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        EXPECT_EQ(host->Run(Nested(c.open, c.close, 100000), result), int32_t(0x85000006));
        const Cy_Object* pending = CyLastManagedErrorValue().ToObject();
        ASSERT_NE(pending, nullptr);
        EXPECT_TRUE(pending->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()));
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    }
}

TEST(ScriptRun, EvalOfTextNestedPastTheLimitFailsIntoTheCatch)
{
    const char* script = "var got = 0;\ntry {\n  eval(deep);\n  got = 1;\n} catch (e) {\n  got = e.number;\n}\ngot";
    for (const NestedCase& c : kNestedCases) {
        SCOPED_TRACE(c.open);
        Host host(new ScriptTestHost);
        host->AddVariable(Cy_XString("deep"), Cy_Variant(Cy_XString(Nested(c.open, c.close, 100000).c_str())), 0);
        Cy_Variant result;
        EXPECT_EQ(host->Run(script, result), 0);
        EXPECT_EQ(uint32_t(result.ToInt32()), 0x85000006u);
        ASSERT_EQ(host->reports.size(), 1u);
        EXPECT_EQ(host->reports.front().code, int32_t(0x85000006));
        EXPECT_EQ(host->reports.front().line, 3);
        EXPECT_EQ(host->reports.front().outsideTry, 0);
    }
    // Outside a try the eval's failure ends the run, told to the owner once.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    EXPECT_EQ(host->Run("eval(\"1 +\");", result), int32_t(0x85000006));
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports.front().outsideTry, 1);
}

TEST(ScriptRun, TheNestingLimitIsASettingOfTheThread)
{
    EXPECT_EQ(CyScriptNestingLimit(), CY_SCRIPT_NESTING_LIMIT);
    const std::string text = "var x = " + Nested("(", ")", 30) + ";";
    Cy_Variant result;
    {
        Host host(new ScriptTestHost);
        EXPECT_EQ(host->Run(text, result), 0);
    }
    EXPECT_EQ(CyScriptSetNestingLimit(20), CY_SCRIPT_NESTING_LIMIT);
    {
        Host host(new ScriptTestHost);
        EXPECT_EQ(host->Run(text, result), int32_t(0x85000006));
        EXPECT_EQ(host->Run("var y = " + Nested("(", ")", 5) + ";", result), 0);
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    }
    EXPECT_EQ(CyScriptSetNestingLimit(0), 20);
    EXPECT_EQ(CyScriptNestingLimit(), CY_SCRIPT_NESTING_LIMIT);
}
