// Speed of the script interpreter beside Duktape, an embeddable interpreter
// of the same language family, running the same script texts in the same
// process. Each workload stresses one road of the interpreter: recursion,
// arithmetic loops, member get/set, array indexing, text append, calls,
// regular-expression exec, the String methods (split, replace, search and
// the character methods) and date-text parsing.
// Both engines compile a workload once, outside the timed loop, and then run
// it again and again; before timing, both must agree on its result. A table
// of the time ratios (ours / Duktape) closes the output.
#include "Cy_ScriptTestHost.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <benchmark/benchmark.h>
#include <duktape.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Workload {
    const char* name;
    const char* text;  // written in what both engines accept
};

// The value of a workload's last expression statement is its result.
const Workload kWorkloads[] = {
    {"fib", "function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\n"
            "fib(20);\n"},
    {"loop", "var s = 0;\n"
             "for (var i = 0; i < 100000; i++) { s = (s + i * 7) % 1000003; }\n"
             "s;\n"},
    {"property", "var o = new Object();\n"
                 "o.count = 0; o.total = 0;\n"
                 "for (var i = 0; i < 20000; i++) { o.count = o.count + 1; o.total = o.total + o.count; }\n"
                 "o.total;\n"},
    {"array", "var a = new Array();\n"
              "for (var i = 0; i < 5000; i++) a[i] = i * 2;\n"
              "var s = 0;\n"
              "for (var j = 0; j < 5000; j++) s = s + a[j];\n"
              "s;\n"},
    {"append", "var t = \"\";\n"
               "for (var i = 0; i < 2000; i++) t += \"ab\";\n"
               "t;\n"},
    {"calls", "function add(a, b) { return a + b; }\n"
              "var s = 0;\n"
              "for (var i = 0; i < 20000; i++) s = add(s, i);\n"
              "s;\n"},
    {"regexp", "var re = /(\\w+)@(\\w+)\\.com/;\n"
               "var n = 0;\n"
               "for (var i = 0; i < 2000; i++) {\n"
               "  var m = re.exec(\"mail to user\" + (i % 10) + \"@host.com now\");\n"
               "  if (m) n = n + m[1].length + m.index;\n"
               "}\n"
               "n;\n"},
    {"strings", "var s = \"alpha,beta,gamma,delta\";\n"
                "var n = 0;\n"
                "for (var i = 0; i < 2000; i++) {\n"
                "  n = n + s.split(\",\").length + s.indexOf(\"gamma\") + s.replace(/a/g, \"A\").charCodeAt(0)\n"
                "        + s.substring(2, 5).toUpperCase().length + s.search(/ta/);\n"
                "}\n"
                "n;\n"},
    // Date text in the one form both parsers read.
    {"dateparse", "var t = new Array(\"2024-03-05 13:45:00\", \"1999-12-31 23:59:59\",\n"
                  "                  \"2024-02-29 00:00:00.250\", \"2000-01-01 12:00:00\");\n"
                  "var s = 0;\n"
                  "for (var i = 0; i < 2000; i++) s = (s + Date.parse(t[i % 4]) / 250) % 1000003;\n"
                  "s;\n"},
};

// Our interpreter on a host owner: the module compiled and its declarations
// bound once, then run as often as asked.
class OurRunner {
public:
    explicit OurRunner(const char* text) : m_host(new ScriptTestHost), m_module(new Cy_ScriptModule)
    {
        m_module->SetScriptInfo(Cy_XString("bench.vex"), text, int(std::char_traits<char>::length(text)), 0, 0);
        m_code = m_module->ParseScript(m_host.Get());
        if (m_code == 0)
            m_code = m_module->RegisterLocalVariables(m_host.Get());
    }
    ~OurRunner()
    {
        // Script values may point back at the host: drop them first.
        m_module->ClearLocalVariables();
        m_module.Release();
        m_host.Release();
    }
    OurRunner(const OurRunner&) = delete;
    OurRunner& operator=(const OurRunner&) = delete;

    int32_t CompileCode() const { return m_code; }
    int32_t Run(Cy_Variant& result)
    {
        return m_module->ExecuteScript(m_host.Get(), m_host.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
    }

private:
    Cy_ObjectPtrT<ScriptTestHost> m_host;
    Cy_ObjectPtrT<Cy_ScriptModule> m_module;
    int32_t m_code = 0;
};

// Duktape with the workload compiled into a program function that stays on
// the value stack; each run calls a copy of it.
class DuktapeRunner {
public:
    explicit DuktapeRunner(const char* text) : m_ctx(duk_create_heap_default())
    {
        if (!m_ctx) {
            m_error = "no heap";
            return;
        }
        if (duk_pcompile_string(m_ctx, 0, text) != 0) {
            m_error = duk_safe_to_string(m_ctx, -1);
            duk_pop(m_ctx);
            m_compiled = false;
        } else {
            m_compiled = true;
        }
    }
    ~DuktapeRunner()
    {
        if (m_ctx)
            duk_destroy_heap(m_ctx);
    }
    DuktapeRunner(const DuktapeRunner&) = delete;
    DuktapeRunner& operator=(const DuktapeRunner&) = delete;

    bool Ready() const { return m_compiled; }
    const std::string& Error() const { return m_error; }
    // One run; with text, the result as text.
    bool Run(std::string* text)
    {
        duk_dup(m_ctx, -1);
        const bool ok = duk_pcall(m_ctx, 0) == DUK_EXEC_SUCCESS;
        if (text || !ok) {
            const char* value = duk_safe_to_string(m_ctx, -1);
            if (!ok)
                m_error = value;
            if (text)
                *text = value;
        }
        duk_pop(m_ctx);
        return ok;
    }

private:
    duk_context* m_ctx;
    bool m_compiled = false;
    std::string m_error;
};

// What each engine answers for a workload, run once outside any timing.
std::string DuktapeAnswer(const Workload& workload, std::string& error)
{
    DuktapeRunner runner(workload.text);
    std::string text;
    if (!runner.Ready() || !runner.Run(&text)) {
        error = "Duktape: " + runner.Error();
        return {};
    }
    return text;
}

std::string HexCode(int32_t code)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", uint32_t(code));
    return buffer;
}

void RunOurs(benchmark::State& state, const Workload& workload)
{
    std::string error;
    const std::string expected = DuktapeAnswer(workload, error);
    OurRunner runner(workload.text);
    if (runner.CompileCode() != 0) {
        state.SkipWithError(("compile failed: " + HexCode(runner.CompileCode())).c_str());
        return;
    }
    Cy_Variant result;
    if (const int32_t code = runner.Run(result)) {
        state.SkipWithError(("run failed: " + HexCode(code)).c_str());
        return;
    }
    const std::string answer = result.ToString().GetString();
    if (error.empty() && answer != expected) {
        state.SkipWithError(("result " + answer.substr(0, 40) + ", Duktape " + expected.substr(0, 40)).c_str());
        return;
    }
    for (auto _ : state) {
        if (const int32_t code = runner.Run(result)) {
            state.SkipWithError(("run failed: " + HexCode(code)).c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(answer.size() <= 16 ? "= " + answer : "= " + std::to_string(answer.size()) + " chars");
}

void RunDuktape(benchmark::State& state, const Workload& workload)
{
    DuktapeRunner runner(workload.text);
    if (!runner.Ready()) {
        state.SkipWithError(("compile failed: " + runner.Error()).c_str());
        return;
    }
    for (auto _ : state) {
        if (!runner.Run(nullptr)) {
            state.SkipWithError(("run failed: " + runner.Error()).c_str());
            break;
        }
    }
}

// The console output as usual, and the processor time per run of each
// (engine, workload) kept for the closing table: on a shared machine it
// varies less than the wall-clock time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Entry {
        bool ours = false;
        std::string workload;
    };
    std::map<std::string, Entry> names;  // benchmark name -> engine and workload

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto found = names.find(run.benchmark_name());
            if (found == names.end())
                continue;
            Timing& timing = m_times[found->second.workload];
            Total& total = found->second.ours ? timing.ours : timing.duktape;
            // Repetitions add up; one failed repetition fails the row.
            total.failed |= run.error_occurred;
            total.seconds += run.cpu_accumulated_time;
            total.iterations += double(run.iterations);
        }
    }

    void PrintRatios() const
    {
        std::printf("\n%-10s %17s %17s %17s\n", "workload", "ours (cpu us)", "duktape (cpu us)", "ours/duktape");
        for (const Workload& workload : kWorkloads) {
            const auto found = m_times.find(workload.name);
            if (found == m_times.end())
                continue;
            const Total& ours = found->second.ours;
            const Total& duk = found->second.duktape;
            if (!ours.Valid() || !duk.Valid()) {
                std::printf("%-10s %17s %17s %17s\n", workload.name, ours.Outcome(), duk.Outcome(), "-");
                continue;
            }
            std::printf("%-10s %17.1f %17.1f %17.2f\n", workload.name, ours.PerRun() * 1e6, duk.PerRun() * 1e6,
                        ours.PerRun() / duk.PerRun());
        }
    }

private:
    struct Total {
        double seconds = 0;
        double iterations = 0;
        bool failed = false;
        bool Valid() const { return !failed && iterations > 0 && seconds > 0; }
        double PerRun() const { return seconds / iterations; }
        const char* Outcome() const { return failed ? "failed" : iterations == 0 ? "not run" : "ok"; }
    };
    struct Timing {
        Total ours;
        Total duktape;
    };
    std::map<std::string, Timing> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    for (const Workload& workload : kWorkloads) {
        const std::string duk = std::string("Duktape/") + workload.name;
        const std::string ours = std::string("Ours/") + workload.name;
        benchmark::RegisterBenchmark(duk.c_str(), RunDuktape, workload)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(ours.c_str(), RunOurs, workload)->Unit(benchmark::kMicrosecond);
        reporter.names[duk] = {false, workload.name};
        reporter.names[ours] = {true, workload.name};
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
