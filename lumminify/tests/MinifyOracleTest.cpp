// The oracle end to end: a corpus of generated programs and of the
// repository's own scripts is compressed by lumminify plain, with -Shrink
// and with -Shrink -IgnoreEval, and laid out in the normal mode by the
// script program on node (modes.js, which also checks the migrate mode);
// node (oracle.js) runs every original and output, compares them and has
// acorn parse each output; then every
// original and output runs again on this build's V8 and must print what
// it printed on node, exception included.
#include "Cy_MinifyScript.h"

#include "lumv8base/io/Cy_File.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace lumrt {
namespace {

std::string Shell(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "<no pipe>";
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        out.append(buffer, n);
    int status = ::pclose(pipe);
    return status == 0 ? out : "<failed " + std::to_string(status) + ">\n" + out;
}

Cy_XString Utf8ToX(const std::string& text)
{
    Cy_XString out;
    out.SetUtf8(text.c_str(), int32_t(text.size()));
    return out;
}

// Runs text in a context of its own; the same shape of result oracle.js
// writes: {"lines": [...], "error": "..."}.
std::string RunIsolated(v8::Isolate* isolate, const Cy_XString& text, const std::string& name)
{
    v8::HandleScope scope(isolate);
    LocalContext context{v8::Local<v8::ObjectTemplate>()};
    v8::Local<v8::Value> ignored;
    Cy_ScriptUtil::CompileAndRun(Cy_XString(u"prelude.js"),
                                 Cy_XString(u"var __lines = []; var print = function () {"
                                            u" __lines.push(Array.prototype.map.call(arguments, String).join(' ')); };"),
                                 nullptr, ignored);
    std::string error;
    {
        v8::TryCatch tryCatch(isolate);
        v8::Local<v8::Value> result;
        if (Cy_ScriptUtil::CompileAndRun(Utf8ToX(name), text, nullptr, result) != 0 && tryCatch.HasCaught()) {
            v8::Local<v8::Context> v8context = isolate->GetCurrentContext();
            v8::Local<v8::Object> global = v8context->Global();
            global->Set(v8context, v8::String::NewFromUtf8Literal(isolate, "__error"), tryCatch.Exception()).Check();
        }
    }
    v8::Local<v8::Value> json;
    Cy_ScriptUtil::CompileAndRun(
        Cy_XString(u"result.js"),
        Cy_XString(u"var __e = ''; if (typeof __error != 'undefined') __e = (__error && __error.name) ?"
                   u" __error.name + ': ' + __error.message : 'throw ' + String(__error);"
                   u" JSON.stringify({ lines: __lines, error: __e })"),
        nullptr, json);
    Cy_XString out;
    Cy_ScriptUtil::V8ValueToXString(json, out);
    return out.ToUtf8String();
}

TEST(MinifyOracle, CorpusRunsAlikeOnNodeAndHereBeforeAndAfter)
{
    if (Shell("NODE_PATH=/usr/share/nodejs node -e \"require('acorn')\" 2>&1").rfind("<failed", 0) == 0)
        GTEST_SKIP() << "node with acorn is not installed";
    char pattern[] = "/tmp/lumminify-oracle-XXXXXX";
    const std::string dir = ::mkdtemp(pattern);
    const std::string oracle = LUMMINIFY_TEST_DIR "/oracle/";
    const std::string node = "NODE_PATH=/usr/share/nodejs node ";
    ASSERT_EQ(0, std::system((node + oracle + "gencorpus.js " + dir + "/src/gen 320").c_str()));
    ASSERT_EQ(0, std::system((node + oracle + "collect.js " LUMMINIFY_TEST_DIR "/../.. " + dir +
                              "/src/repo >/dev/null").c_str()));
    const char* variants[][2] = {{"plain", ""}, {"shrink", " -Shrink"}, {"ignore", " -Shrink -IgnoreEval"}};
    for (const auto& variant : variants)
        Shell("cd " + dir + " && " LUMMINIFY_PROGRAM " -P src -O " + variant[0] + variant[1]);
    // The normal and migrate layouts of the same program (comments kept).
    std::string layouts = Shell(node + oracle + "modes.js " LUMMINIFY_SCRIPT_DIR " " + dir + "/src " + dir + "/normal");
    EXPECT_EQ(std::string::npos, layouts.find("<failed")) << layouts;
    EXPECT_NE(std::string::npos, layouts.find(" differences 0\n")) << layouts;
    std::string report = Shell(node + oracle + "oracle.js " + dir + "/src " + dir + "/results.json " + dir +
                               "/plain " + dir + "/shrink " + dir + "/ignore " + dir + "/normal");
    EXPECT_EQ(std::string::npos, report.find("<failed")) << report;
    EXPECT_NE(std::string::npos, report.find(" differences 0\n")) << report;

    ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    LocalContext context{v8::Local<v8::ObjectTemplate>()};
    Cy_XString results;
    ASSERT_GT(Cy_File::ReadFile(Utf8ToX(dir + "/results.json"), results, 65001), 0);
    v8::Local<v8::Context> v8context = isolate->GetCurrentContext();
    v8context->Global()
        ->Set(v8context, v8::String::NewFromUtf8Literal(isolate, "__results"),
              Cy_ScriptUtil::XStringToV8Value(results))
        .Check();
    v8::Local<v8::Value> list;
    ASSERT_EQ(0, Cy_ScriptUtil::CompileAndRun(
                     Cy_XString(u"list.js"),
                     Cy_XString(u"var __r = JSON.parse(__results); Object.keys(__r).map(function (k) {"
                                u" return k + '\\t' + JSON.stringify(__r[k]); }).join('\\n')"),
                     nullptr, list));
    Cy_XString listText;
    Cy_ScriptUtil::V8ValueToXString(list, listText);
    std::string rows = listText.ToUtf8String();
    size_t files = 0, runs = 0;
    for (size_t start = 0; start < rows.size();) {
        size_t end = rows.find('\n', start);
        if (end == std::string::npos)
            end = rows.size();
        std::string row = rows.substr(start, end - start);
        start = end + 1;
        size_t tab = row.find('\t');
        std::string file = row.substr(0, tab), want = row.substr(tab + 1);
        files++;
        // Only node has a watchdog: a script that ran out of time there is
        // not run here.
        if (want.find("timed out") != std::string::npos)
            continue;
        for (const char* folder : {"src", "plain", "shrink", "ignore", "normal"}) {
            Cy_XString text;
            if (Cy_File::ReadFile(Utf8ToX(dir + "/" + folder + "/" + file), text, 65001) <= 0)
                continue;
            if (std::string(folder) == "ignore" && text.ToUtf8String().find("eval") != std::string::npos)
                continue;
            runs++;
            EXPECT_EQ(want, RunIsolated(isolate, text, file)) << folder << "/" << file;
        }
    }
    EXPECT_GE(files, 300u);
    EXPECT_GE(runs, 4 * 300u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace lumrt
