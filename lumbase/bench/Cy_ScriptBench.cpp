// Speed of the script interpreter beside other embeddable interpreters of
// the same language family, on the same script texts.
//
// By default it runs seventeen whole programs (Cy_ScriptBenchPrograms.h), each
// once at the top level and once inside a function, on our interpreter,
// Duktape, MuJS and, when `node` is on the path, node --jitless (a process
// of its own). All engines must print the same checksum before any timing
// (MuJS alone may instead run out of its fixed stack on deep recursion: its
// column is then left empty and the table says so); then the engines take
// turns, one run each per round, and the table shows the minimum and median
// processor time per run and ours / Duktape.
//   --rounds=N         rounds (default 7)
//   --programs=A,B     only the programs named (either placement)
//   --instructions     the same table in instructions, each engine counted
//                      under callgrind (valgrind on the path), node left out
//   --count=ENGINE:PROGRAM:PLACE  one run counted (what --instructions runs)
//   --per-call         instructions per call of a two-argument function, of
//                      a closure handed to a script helper and of an array's
//                      push, ours and Duktape, each loop counted under
//                      callgrind beside the same loop without the call
//   --micro [...]      the small workloads below under Google Benchmark:
//                      recursion, arithmetic loops, member get/set, array
//                      indexing, text append, calls, regular-expression
//                      exec (on short texts, and a global scan of a 1 MB
//                      text), the String methods, date-text parsing, texts
//                      of 1 MB grown by appends in every kind of place,
//                      joined parts split back, loops over a text's
//                      positions, whole-text methods, number texts and a
//                      number's own methods (toFixed, toString).
#include "Cy_ScriptTestHost.h"

#include "Cy_BenchMeasures.h"
#include "Cy_ScriptBenchPrograms.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <benchmark/benchmark.h>
#include <duktape.h>
#include <mujs.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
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
    // A global exec loop over a text of about 1 MB built in the script.
    {"regexpscan", "var parts = [];\n"
                   "for (var i = 0; i < 50000; i++) parts.push(\"row \" + i + \": caf\\u00e9 ok;\");\n"
                   "var text = parts.join(\"\"), re = /\\d+/g, n = 0, m;\n"
                   "while ((m = re.exec(text)) != null) n = n + m[0].length + m.index % 7;\n"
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
    // Texts as form scripts build and take apart: a 1 MB text grown by
    // appends in each kind of place a text lives, joined parts split back,
    // and loops over a text's positions.
    {"build_global", "var t = \"\";\n"
                     "for (var i = 0; i < 100000; i++) t += \"0123456789\";\n"
                     "t.length;\n"},
    {"build_local", "function build(n) { var t = \"\"; for (var i = 0; i < n; i++) t = t + \"row \" + (i % 10) + \";\"; "
                    "return t; }\n"
                    "build(100000).length;\n"},
    {"build_member", "var o = { text: \"\" };\n"
                     "for (var i = 0; i < 100000; i++) o.text += \"0123456789\";\n"
                     "o.text.length;\n"},
    {"build_closure", "function build(n) { var s = \"\"; function add(x) { s += x; }\n"
                      "  for (var i = 0; i < n; i++) add(\"0123456789\"); return s; }\n"
                      "build(100000).length;\n"},
    {"join_split", "var parts = new Array();\n"
                   "for (var i = 0; i < 100000; i++) parts.push(\"w\" + (i % 1000));\n"
                   "var text = parts.join(\",\");\n"
                   "var back = text.split(\",\");\n"
                   "var r = back.length + text.length + back[99999].length;\n"
                   "r;\n"},
    {"text_scan", "var p = new Array();\n"
                  "for (var i = 0; i < 20000; i++) p.push(\"k\" + i);\n"
                  "var s = p.join(\",\");\n"
                  "var n = 0;\n"
                  "for (var j = 0; j + 5 <= s.length; j += 3) n += s.substring(j, j + 5).length + s.charCodeAt(j);\n"
                  "var k = 0, c = 0;\n"
                  "while ((k = s.indexOf(\",\", k)) >= 0) { c++; k++; }\n"
                  "var r = n + c;\n"
                  "r;\n"},
    {"text_whole", "var p = new Array();\n"
                   "for (var i = 0; i < 20000; i++) p.push(\"Name\" + i);\n"
                   "var s = p.join(\" \");\n"
                   "var u = s.toUpperCase(), l = u.toLowerCase(), r = s.replace(\" Name19998 \", \" X \");\n"
                   "var c = s.concat(\"!\", u, l);\n"
                   "var m = u.length + l.length + r.length + c.length + l.indexOf(\"name19999\");\n"
                   "m;\n"},
    {"parse_numbers", "var n = 0;\n"
                      "for (var i = 0; i < 20000; i++) n += parseInt(\"1\" + (i % 100), 10) + parseFloat(\"2.5e1\") + parseInt(\"ff\", 16);\n"
                      "n;\n"},
    {"number_methods", "var n = 0;\n"
                       "for (var i = 0; i < 20000; i++) { var x = i / 8; n += x.toFixed(2).length + (i % 97).toString().length; "
                       "n -= -x * 0.5 < -100 ? 1 : 0; }\n"
                       "n;\n"},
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

void RunOurs(benchmark::State& state, const Workload& workload)
{
    std::string error;
    const std::string expected = DuktapeAnswer(workload, error);
    OurRunner runner(workload.text);
    if (runner.CompileCode() != 0) {
        state.SkipWithError(("compile failed: " + BenchHexCode(runner.CompileCode())).c_str());
        return;
    }
    Cy_Variant result;
    if (const int32_t code = runner.Run(result)) {
        state.SkipWithError(("run failed: " + BenchHexCode(code)).c_str());
        return;
    }
    const std::string answer = result.ToString().GetString();
    if (error.empty() && answer != expected) {
        state.SkipWithError(("result " + answer.substr(0, 40) + ", Duktape " + expected.substr(0, 40)).c_str());
        return;
    }
    for (auto _ : state) {
        if (const int32_t code = runner.Run(result)) {
            state.SkipWithError(("run failed: " + BenchHexCode(code)).c_str());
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


// ---- Whole programs -------------------------------------------------------

// One engine with one program compiled: each Run is one whole run.
class ProgramEngine {
public:
    virtual ~ProgramEngine() = default;
    // An empty text when compiled; else why not.
    virtual std::string Prepare(const std::string& text) = 0;
    // One run and its result as text; false with the reason in text.
    virtual bool Run(std::string& text) = 0;
};

class OurEngine : public ProgramEngine {
public:
    std::string Prepare(const std::string& text) override
    {
        m_text = text;
        m_runner = std::make_unique<OurRunner>(m_text.c_str());
        return m_runner->CompileCode() ? "compile failed: " + BenchHexCode(m_runner->CompileCode()) : std::string();
    }
    bool Run(std::string& text) override
    {
        Cy_Variant result;
        if (const int32_t code = m_runner->Run(result)) {
            text = "run failed: " + BenchHexCode(code);
            return false;
        }
        text = result.ToString().GetString();
        return true;
    }

private:
    std::string m_text;
    std::unique_ptr<OurRunner> m_runner;
};

class DuktapeEngine : public ProgramEngine {
public:
    std::string Prepare(const std::string& text) override
    {
        m_runner = std::make_unique<DuktapeRunner>(text.c_str());
        return m_runner->Ready() ? std::string() : "compile failed: " + m_runner->Error();
    }
    bool Run(std::string& text) override
    {
        if (m_runner->Run(&text))
            return true;
        text = "run failed: " + m_runner->Error();
        return false;
    }

private:
    std::unique_ptr<DuktapeRunner> m_runner;
};

// MuJS keeps the compiled program on its stack; each run calls a copy.
class MujsEngine : public ProgramEngine {
public:
    ~MujsEngine() override
    {
        if (m_state)
            js_freestate(m_state);
    }
    std::string Prepare(const std::string& text) override
    {
        m_state = js_newstate(nullptr, nullptr, 0);
        if (!m_state)
            return "no state";
        if (js_ploadstring(m_state, "bench", text.c_str())) {
            std::string error = js_trystring(m_state, -1, "?");
            js_pop(m_state, 1);
            return "compile failed: " + error;
        }
        return {};
    }
    bool Run(std::string& text) override
    {
        js_copy(m_state, -1);
        js_pushundefined(m_state);
        const bool ok = js_pcall(m_state, 0) == 0;
        text = js_trystring(m_state, -1, "?");
        js_pop(m_state, 1);
        if (!ok)
            text = "run failed: " + text;
        return ok;
    }

private:
    js_State* m_state = nullptr;
};

// node --jitless in a process of its own: each round starts one that runs
// the program once untimed and then `runs` times timed by its own clock.
class NodeEngine {
public:
    static bool Present() { return std::system("node --jitless -e 0 >/dev/null 2>&1") == 0; }

    explicit NodeEngine(const std::string& text)
    {
        char pattern[] = "/tmp/lumbench-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0)
            return;
        close(fd);
        m_path = pattern;
        std::ofstream out(m_path);
        out << "const vm = require('vm');\n"
               "const script = new vm.Script("
            << JsonText(text)
            << ");\n"
               "const runs = Number(process.argv[2]);\n"
               "console.log(String(script.runInThisContext()));\n"
               "for (let k = 0; k < runs; k++) {\n"
               "  const start = process.cpuUsage();\n"
               "  script.runInThisContext();\n"
               "  const used = process.cpuUsage(start);\n"
               "  console.log((used.user + used.system) / 1e6);\n"
               "}\n";
    }
    ~NodeEngine()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    NodeEngine(const NodeEngine&) = delete;
    NodeEngine& operator=(const NodeEngine&) = delete;

    // The result and the seconds of each timed run; false when it failed.
    bool Run(int runs, std::string& result, std::vector<double>& seconds) const
    {
        if (m_path.empty())
            return false;
        const std::string command = "node --jitless " + m_path + " " + std::to_string(runs) + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return false;
        std::string output;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        const bool ok = pclose(pipe) == 0;
        std::istringstream lines(output);
        std::getline(lines, result);
        if (!ok)
            return false;
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count)
            seconds.push_back(std::strtod(line.c_str(), nullptr));
        return count == runs;
    }

private:
    static std::string JsonText(const std::string& text)
    {
        std::string out = "\"";
        for (const char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            if (c == '\n') {
                out += "\\n";
                continue;
            }
            out += c;
        }
        return out + "\"";
    }
    std::string m_path;
};

enum { kOurs, kDuktape, kMujs, kInProcessEngines };
const char* const kEngineNames[] = {"ours", "duktape", "mujs", "node"};

std::unique_ptr<ProgramEngine> MakeEngine(int engine)
{
    if (engine == kOurs)
        return std::make_unique<OurEngine>();
    if (engine == kDuktape)
        return std::make_unique<DuktapeEngine>();
    return std::make_unique<MujsEngine>();
}

struct Row {
    std::string name;
    BenchFigures engines[4];
    std::string failure;
    std::string left;  // an engine left out of the row, and why
};

void PrintTable(const std::vector<Row>& rows, bool instructions, bool withNode)
{
    const char* unit = instructions ? "Minstr" : "ms";
    const double scale = instructions ? 1e-6 : 1e3;
    std::printf("\n%-20s", "program");
    for (int e = 0; e < (withNode ? 4 : 3); ++e)
        std::printf(" %9s %-6s", kEngineNames[e], unit);
    std::printf(" %13s\n", instructions ? "ours/duktape" : "ours/duk med");
    double logSum = 0;
    int logCount = 0;
    for (const Row& row : rows) {
        std::printf("%-20s", row.name.c_str());
        if (!row.failure.empty()) {
            std::printf(" %s\n", row.failure.c_str());
            continue;
        }
        for (int e = 0; e < (withNode ? 4 : 3); ++e) {
            const BenchFigures& f = row.engines[e];
            if (!f.valid)
                std::printf(" %16s", "-");
            else if (instructions)
                std::printf(" %16.1f", f.median * scale);
            else
                std::printf(" %7.1f/%-8.1f", f.min * scale, f.median * scale);
        }
        const BenchFigures& ours = row.engines[kOurs];
        const BenchFigures& duk = row.engines[kDuktape];
        if (ours.valid && duk.valid && duk.median > 0) {
            const double ratio = ours.median / duk.median;
            logSum += std::log(ratio);
            ++logCount;
            std::printf(" %13.2f", ratio);
        }
        std::printf("\n");
    }
    if (logCount)
        std::printf("%-20s %*s %13.2f\n", "geometric mean", withNode ? 67 : 50, "", std::exp(logSum / logCount));
    for (const Row& row : rows)
        if (!row.left.empty())
            std::printf("%s: %s\n", row.name.c_str(), row.left.c_str());
    if (!instructions)
        std::printf("(processor time per run: min/median)\n");
}

// MuJS keeps its value stack at a fixed size and stops a program after about
// fifty nested calls; such a program runs on the other engines and leaves
// the MuJS column empty.
bool OutOfStack(int engine, const std::string& answer)
{
    return engine == kMujs && answer.find("stack overflow") != std::string::npos;
}

// Every engine's answer for every program and placement, compared with
// Duktape's: a program the engines disagree on is not timed. An engine left
// out (OutOfStack) is reset and its reason kept in `left`.
std::string CheckAnswers(const std::string& text, std::unique_ptr<ProgramEngine> (&engines)[kInProcessEngines],
                         std::string& left)
{
    std::string expected;
    for (int e = 0; e < kInProcessEngines; ++e) {
        engines[e] = MakeEngine(e);
        std::string answer = engines[e]->Prepare(text);
        if (!answer.empty())
            return std::string(kEngineNames[e]) + ": " + answer;
        if (!engines[e]->Run(answer)) {
            if (!OutOfStack(e, answer))
                return std::string(kEngineNames[e]) + ": " + answer;
            left = std::string(kEngineNames[e]) + " " + answer;
            engines[e].reset();
            continue;
        }
        if (e == 0)
            expected = answer;
        else if (answer != expected)
            return std::string("results differ: ours ") + expected + ", " + kEngineNames[e] + " " + answer;
    }
    return {};
}

// Whether a program is among those a comma-separated list names (an empty
// list names them all).
bool Chosen(const std::string& list, const char* name)
{
    if (list.empty())
        return true;
    std::istringstream parts(list);
    for (std::string part; std::getline(parts, part, ',');)
        if (part == name)
            return true;
    return false;
}

int RunPrograms(int rounds, const std::string& chosen)
{
    const bool withNode = NodeEngine::Present();
    std::vector<Row> rows;
    for (const ScriptBenchProgram& program : kScriptBenchPrograms) {
        if (!Chosen(chosen, program.name))
            continue;
        for (const bool inFunction : {false, true}) {
            Row row;
            row.name = std::string(program.name) + (inFunction ? " (function)" : " (top)");
            const std::string text = ScriptBenchProgramText(program, inFunction);
            std::unique_ptr<ProgramEngine> engines[kInProcessEngines];
            row.failure = CheckAnswers(text, engines, row.left);
            std::string expected;
            if (row.failure.empty())
                engines[kDuktape]->Run(expected);
            std::unique_ptr<NodeEngine> node;
            if (row.failure.empty() && withNode)
                node = std::make_unique<NodeEngine>(text);
            std::vector<double> seconds[4];
            for (int round = 0; round < rounds && row.failure.empty(); ++round) {
                // Engines take turns, each round starting with the next one,
                // so that a slow spell of the machine is shared out.
                for (int turn = 0; turn < 4 && row.failure.empty(); ++turn) {
                    const int e = (round + turn) % 4;
                    if (e == 3) {
                        std::string answer;
                        if (!node)
                            continue;
                        if (!node->Run(1, answer, seconds[3]) || answer != expected)
                            row.failure = "node: " + answer;
                        continue;
                    }
                    std::string answer;
                    if (!engines[e])
                        continue;
                    const double start = BenchCpuSeconds();
                    const bool ok = engines[e]->Run(answer);
                    seconds[e].push_back(BenchCpuSeconds() - start);
                    if (!ok)
                        row.failure = std::string(kEngineNames[e]) + ": " + answer;
                }
            }
            for (int e = 0; e < 4; ++e)
                row.engines[e] = BenchSummarise(seconds[e]);
            std::fprintf(stderr, "%s done\n", row.name.c_str());
            rows.push_back(row);
        }
    }
    PrintTable(rows, false, withNode);
    return 0;
}

// ---- Instructions per call ------------------------------------------------

// Call-heavy loops of n iterations ($N in the text), each beside the same
// loop without the call: under callgrind, (loop - loop without the call) / n
// is what one call costs an engine, the frame's set-up and release included.
struct CallProbe {
    const char* name;
    const char* text;
    const char* without;
};
const CallProbe kCallProbes[] = {
    {"two-argument call",
     "function add(a, b) { return a + b; }\n"
     "function run(n) { var s = 0; for (var i = 0; i < n; i++) s = add(s, i); return s; }\nrun($N);\n",
     "function run(n) { var s = 0; for (var i = 0; i < n; i++) s = s + i; return s; }\nrun($N);\n"},
    {"closure per element",
     "function visit(a, f) { for (var i = 0; i < a.length; i++) f(a[i], i); }\n"
     "function run(n) { var a = new Array(); for (var i = 0; i < n; i++) a.push(i);\n"
     "  var s = 0; visit(a, function (v) { s += v; }); return s; }\nrun($N);\n",
     "function visit(a, f) { for (var i = 0; i < a.length; i++) a[i]; }\n"
     "function run(n) { var a = new Array(); for (var i = 0; i < n; i++) a.push(i);\n"
     "  var s = 0; visit(a, function (v) { s += v; }); return s; }\nrun($N);\n"},
    {"array push",
     "function run(n) { var a = []; for (var i = 0; i < n; i++) a.push(i); return a.length; }\nrun($N);\n",
     "function run(n) { var a = []; for (var i = 0; i < n; i++) a; return n; }\nrun($N);\n"},
};
constexpr int kCallProbeCount = 1000000;

// The text of a probe request "probe<k>.<with|without>": null for another name.
std::unique_ptr<std::string> CallProbeText(const std::string& name)
{
    for (size_t k = 0; k < std::size(kCallProbes); ++k) {
        const std::string stem = "probe" + std::to_string(k) + ".";
        if (name.rfind(stem, 0) != 0)
            continue;
        const std::string which = name.substr(stem.size());
        if (which != "with" && which != "without")
            return nullptr;
        std::string text = which == "with" ? kCallProbes[k].text : kCallProbes[k].without;
        text.replace(text.find("$N"), 2, std::to_string(kCallProbeCount));
        return std::make_unique<std::string>(text);
    }
    return nullptr;
}

// Ours and Duktape, each probe counted with and without its call.
int RunPerCall(const char* self)
{
    std::printf("\n%-22s %14s %14s %13s   (instructions per call, %d calls)\n", "probe", "ours", "duktape",
                "ours/duktape", kCallProbeCount);
    for (size_t k = 0; k < std::size(kCallProbes); ++k) {
        double perCall[2] = {};
        bool ok = true;
        for (int e = 0; e < 2 && ok; ++e) {
            double with = 0, without = 0;
            const std::string request = std::string(kEngineNames[e]) + ":probe" + std::to_string(k);
            ok = BenchCountInstructions(self, request + ".with:top", with) &&
                 BenchCountInstructions(self, request + ".without:top", without);
            perCall[e] = (with - without) / kCallProbeCount;
        }
        if (!ok)
            std::printf("%-22s callgrind failed\n", kCallProbes[k].name);
        else
            std::printf("%-22s %14.0f %14.0f %13.2f\n", kCallProbes[k].name, perCall[0], perCall[1],
                        perCall[0] / perCall[1]);
    }
    return 0;
}

// --count: the program run once uninstrumented (and checked), then once with
// callgrind's instrumentation on.
int CountOne(const std::string& request)
{
    const BenchCountRequest parts = BenchParseCountRequest(request);
    if (!parts.ok)
        return 2;
    const bool inFunction = parts.inFunction;
    int engine = -1;
    for (int e = 0; e < kInProcessEngines; ++e)
        if (parts.runner == kEngineNames[e])
            engine = e;
    const std::unique_ptr<std::string> probe = CallProbeText(parts.program);
    for (const ScriptBenchProgram& program : kScriptBenchPrograms) {
        if (engine < 0 || (!probe && parts.program != program.name))
            continue;
        std::unique_ptr<ProgramEngine> runner = MakeEngine(engine);
        std::string answer = runner->Prepare(probe ? *probe : ScriptBenchProgramText(program, inFunction));
        if (!answer.empty() || !runner->Run(answer)) {
            std::fprintf(stderr, "%s\n", answer.c_str());
            return 1;
        }
        CALLGRIND_START_INSTRUMENTATION;
        const bool ok = runner->Run(answer);
        CALLGRIND_STOP_INSTRUMENTATION;
        std::printf("%s\n", answer.c_str());
        return ok ? 0 : 1;
    }
    return 2;
}

int RunInstructions(const char* self)
{
    std::vector<Row> rows;
    for (const ScriptBenchProgram& program : kScriptBenchPrograms) {
        for (const bool inFunction : {false, true}) {
            Row row;
            row.name = std::string(program.name) + (inFunction ? " (function)" : " (top)");
            std::unique_ptr<ProgramEngine> engines[kInProcessEngines];
            row.failure = CheckAnswers(ScriptBenchProgramText(program, inFunction), engines, row.left);
            for (int e = 0; e < kInProcessEngines && row.failure.empty(); ++e) {
                if (!engines[e])
                    continue;
                const std::string request =
                    std::string(kEngineNames[e]) + ":" + program.name + ":" + (inFunction ? "function" : "top");
                double count = 0;
                if (!BenchCountInstructions(self, request, count)) {
                    row.failure = "callgrind failed for " + request;
                    break;
                }
                row.engines[e] = {true, count, count};
            }
            std::fprintf(stderr, "%s done\n", row.name.c_str());
            rows.push_back(row);
        }
    }
    PrintTable(rows, true, false);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 7;
    bool micro = false;
    std::string chosen;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind("--count=", 0) == 0)
            return CountOne(arg.substr(8));
        if (arg == "--instructions")
            return RunInstructions(argv[0]);
        if (arg == "--per-call")
            return RunPerCall(argv[0]);
        if (arg.rfind("--rounds=", 0) == 0)
            rounds = std::max(1, std::atoi(arg.c_str() + 9));
        if (arg.rfind("--programs=", 0) == 0)
            chosen = arg.substr(11);
        if (arg == "--micro")
            micro = true;
    }
    if (!micro)
        return RunPrograms(rounds, chosen);
    // Google Benchmark reads its own flags; --micro is not one of them.
    std::vector<char*> args;
    for (int k = 0; k < argc; ++k)
        if (std::strcmp(argv[k], "--micro") != 0)
            args.push_back(argv[k]);
    argc = int(args.size());
    argv = args.data();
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
