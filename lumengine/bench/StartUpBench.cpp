// The start-up from Init to the application's "load" call with five local
// framework scripts of 200 KB each, beside node running the same five
// files in order. Each round runs the runtime once in this process (a new
// platform global: Init, managers, the bootstrap's parse, the script
// environment over the test module, the application's load) and node
// once (its own clock from reading the first file to the end of the last
// run); both print the scripts' sum, which must agree. Interleaved rounds,
// medians in milliseconds.
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/tests/modules/LumRtTestModule.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/module/Module.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace lumrt;
namespace fs = std::filesystem;

namespace {

// The script writer, the bootstrap's framework list and run.js all loop to this count, and the
// last index is the one that defines the application. The printed heading spells out the count and
// size as text.
constexpr int kFiles = 5;
constexpr size_t kFileBytes = 200 * 1024;
// Odd, so Median's middle element has as many rounds below it as above: index 15 / 2 = 7, the
// eighth of fifteen.
constexpr int kRounds = 15;

// A framework file: functions and tables adding to one running sum, padded
// with comments to its size; the last one defines the application.
std::string MakeScript(int index)
{
    // The files share one global scope, so the first starts the sum at 0 and later ones carry it
    // on.
    std::string text = "var __sum = (typeof __sum === 'undefined') ? 0 : __sum;\n";
    // Stops 4096 bytes short; one pass adds a few hundred bytes, which leaves room for the last
    // pass and the application's definition.
    for (int f = 0; text.size() < kFileBytes - 4096; ++f) {
        // The file index in the name keeps one file's functions from replacing another's. For f =
        // 3 the multiplier is 4 and the call passes 3, so it adds 0 + 4 + 8 % 7 = 5.
        text += "function f" + std::to_string(index) + "_" + std::to_string(f) + "(n) { var s = 0; for (var i = 0; i < n; ++i) s += (i * " +
                std::to_string(f % 13 + 1) + ") % 7; return s; }\n";
        text += "__sum += f" + std::to_string(index) + "_" + std::to_string(f) + "(" + std::to_string(f % 50) + ");\n";
        text += "// padding line of the framework file, as long comments in real frameworks are\n";
    }
    // Logs the sum in the form run.js prints, since main compares the two texts whole. Node only
    // defines this function and never calls it.
    if (index == kFiles - 1)
        text += "var application = { load: function (k, u) { if (typeof lumetra !== 'undefined') "
                "lumetra.__log('sum ' + __sum); } };\n";
    return text;
}

// Takes a copy because it sorts; the vector must not be empty.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Returns milliseconds, or -1 when a step fails, which main treats as a failed round.
double RunRuntime(const fs::path& folder, plat::ModuleHandle module, std::string& sum)
{
    auto clearLog = reinterpret_cast<LumRtTestClearLogFn>(plat::GetProcAddress(module, "LumRtTestClearLog"));
    auto log = reinterpret_cast<LumRtTestLogFn>(plat::GetProcAddress(module, "LumRtTestLog"));
    // The module stays loaded across rounds, so its log is emptied to hold this round's output
    // alone.
    clearLog();
    Cy_ParsedCmd cmd;
    cmd.m_key.Set(u"bench");
    cmd.m_bootstrapUrl.SetUtf8(("file://" + (folder / "start.json").string()).c_str());
    cmd.m_frameworkJSPath.SetUtf8(folder.string().c_str());
    cmd.m_cachePath.SetUtf8((folder.string() + "/cache/").c_str());
    const auto start = std::chrono::steady_clock::now();
    auto* global = new Cy_PlatformGlobal;
    global->AddRef();
    global->Init(&cmd);
    global->m_appDefUrl = cmd.m_bootstrapUrl;
    global->StartManagers();
    // The bootstrap text is built in memory and handed straight to Parse, inside the timed
    // stretch.
    std::string json = R"({"runtime":{"framework":[)";
    for (int i = 0; i < kFiles; ++i)
        json += std::string(i ? "," : "") + "\"http://host/lumetra14lib/framework/f" + std::to_string(i) + ".js\"";
    json += R"(],"jadl":{"launch":"./app.jadl"}}})";
    Cy_XString text;
    text.SetUtf8(json.c_str());
    global->GetBootstrap()->Parse(text, cmd.m_bootstrapUrl);
    // Replaces the bootstrap address set before StartManagers with the one Parse found, which
    // LoadApplication needs.
    global->m_appDefUrl = global->GetBootstrap()->GetJADL();
    double ms = -1;
    // The load runs only if the environment was prepared, and the clock is read before the log and
    // teardown can add to it.
    if (global->PrepareExecutionEnvironment(Cy_XString()) == 0 &&
        global->LoadApplication(global->m_key, global->m_appDefUrl, Cy_XString(), 0) == 0)
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sum = Cy_XString(log()).ToUtf8String();
    global->Destroy();
    global->Release();
    return ms;
}

double RunNode(const fs::path& folder, std::string& sum)
{
    const std::string command = "node " + (folder / "run.js").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char line[256] = {};
    std::string out;
    while (std::fgets(line, sizeof line, pipe))
        out += line;
    ::pclose(pipe);
    // The first line, newline included, is the sum and the rest is the time: "sum 123\n4.5\n" cuts
    // at 7 and yields 4.5. Without a newline, npos + 1 wraps to 0 and sum stays empty.
    const size_t cut = out.find('\n');
    sum = out.substr(0, cut + 1);
    return std::atof(out.substr(cut + 1).c_str());
}

}  // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / "lumrt-startup-bench";
    fs::create_directories(folder);
    std::string list;
    for (int i = 0; i < kFiles; ++i) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(folder / ("f" + std::to_string(i) + ".js"), std::ios::binary) << MakeScript(i);
        list += std::string(i ? "," : "") + "'" + (folder / ("f" + std::to_string(i) + ".js")).string() + "'";
    }
    std::ofstream(folder / "app.jadl") << "<jadl/>";
    std::ofstream(folder / "start.json") << "{}";
    // The clock runs inside the script, leaving node's own process start out of the figure;
    // nanoseconds / 1e6 gives milliseconds. runInThisContext makes each file's __sum a global that
    // the last lines can read.
    std::ofstream(folder / "run.js") << "const fs = require('fs'), vm = require('vm');\n"
                                        "const t0 = process.hrtime.bigint();\n"
                                        "for (const f of [" + list + "]) vm.runInThisContext(fs.readFileSync(f, 'utf8'), {filename: f});\n"
                                        "const t1 = process.hrtime.bigint();\n"
                                        "console.log('sum ' + __sum);\n"
                                        "console.log(Number(t1 - t0) / 1e6);\n";
    plat::SetModuleFolder(LUMENGINE_BENCH_MODULES);
    plat::ModuleHandle module = plat::LoadModule("lumscriptapi.dll");
    if (!module) {
        std::fprintf(stderr, "no test module in %s\n", LUMENGINE_BENCH_MODULES);
        return 1;
    }
    std::vector<double> ours, node;
    for (int round = 0; round < kRounds; ++round) {
        std::string a, b;
        ours.push_back(RunRuntime(folder, module, a));
        node.push_back(RunNode(folder, b));
        // Equal sums show both sides ran the same work, so a mismatch ends the run before medians
        // are printed.
        if (a != b || ours.back() < 0) {
            std::fprintf(stderr, "round %d: the runs disagree (%s / %s)\n", round, a.c_str(), b.c_str());
            return 1;
        }
    }
    std::printf("start-up, five framework scripts of 200 KB, %d interleaved rounds (medians)\n", kRounds);
    std::printf("  runtime, Init to load:        %8.2f ms\n", Median(ours));
    std::printf("  node, read and run the files: %8.2f ms\n", Median(node));
    plat::FreeModule(module);
    Cy_ScriptEngine::Shutdown();
    fs::remove_all(folder);
    return 0;
}
