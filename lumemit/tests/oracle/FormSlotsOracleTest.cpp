// The form serialiser's committed slot texts placed as the form template
// places them, inside a test wrapper of the same shape whose form,
// components, Layout and BindItem record every call: V8 compiles each
// form's text, and Node.js runs it and prints the recorded calls, which
// equal the committed call list (LUMEMIT_REGENERATE=1 writes it; review
// the diff).
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumscripttool/tests/oracles/NodeOracle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace FormSlotsOracleTest {

const std::string kExpected = LUMEMIT_FIXTURES "/serialize/form/expected/";

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The slots in the order the template's constructor body runs them.
std::string FormBody(const std::string& form)
{
    std::string body = "var obj = null;\n";
    for (const char* slot : {"objects", "attributes", "ui", "layouts", "binditems", "events", "css", "preload",
                             "script"})
        body += ReadText(kExpected + form + "." + slot + ".js");
    return body;
}

// The wrapper: the recorders, a recording class for every class the body
// creates, and the body run on a recording form.
std::string WrappedForm(const std::string& body)
{
    std::string text = ReadText(LUMEMIT_FIXTURES "/serialize/form/harness.js");
    std::set<std::string> classes;
    const std::regex created("new ([A-Za-z_$][A-Za-z0-9_$]*)\\(");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), created); it != std::sregex_iterator(); ++it)
        if ((*it)[1] != "Layout")
            classes.insert((*it)[1]);
    for (const std::string& name : classes)
        text += "var " + name + " = Component(\"" + name + "\");\n";
    return text + "runForm(function () {\n" + body + "});\n";
}

class EmitFormSlotsOracle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, lumrt::Cy_ScriptEngine::Initialize());
        isolate = lumrt::Cy_ScriptEngine::GetIsolate();
        handles.emplace(isolate);
        ASSERT_EQ(0, context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
        ASSERT_EQ(0, context.EnterContext());
    }
    void TearDown() override
    {
        context.DestroyContext();
        handles.reset();
    }

    std::string CompileError(const std::string& text)
    {
        v8::TryCatch tryCatch(isolate);
        v8::Local<v8::String> source;
        if (!v8::String::NewFromUtf8(isolate, text.data(), v8::NewStringType::kNormal, int(text.size()))
                 .ToLocal(&source))
            return "not UTF-8";
        v8::ScriptCompiler::Source input(source);
        v8::Local<v8::Script> script;
        if (v8::ScriptCompiler::Compile(isolate->GetCurrentContext(), &input).ToLocal(&script))
            return "";
        v8::String::Utf8Value message(isolate, tryCatch.Message()->Get());
        return *message ? std::string(*message) : std::string("error");
    }

    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> handles;
    lumrt::Cy_ScriptContext context;
};

TEST_F(EmitFormSlotsOracle, FormSlotsCompileAndRecordTheExpectedCalls)
{
    const char* forms[] = {"entry", "tabs", "classes", "sample-entry", "sample-list", "sample-help"};
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("lumemit-formslots-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // What an absent position would give if written as an empty place.
    EXPECT_NE(CompileError("this._setFormPosition(,,,);"), "");
    for (const char* form : forms) {
        const std::string body = FormBody(form);
        ASSERT_NE(body.find("_setFormPosition"), std::string::npos) << form;
        const std::string text = WrappedForm(body);
        ASSERT_EQ(CompileError(text), "") << form;
        if (!node_oracle::NodeAvailable())
            continue;
        const std::string script = (folder / (std::string(form) + ".js")).string();
        std::ofstream(script, std::ios::binary) << text;
        std::string printed;
        ASSERT_EQ(node_oracle::RunProgram({node_oracle::kNode, script}, printed, 20000), 0) << form << "\n"
                                                                                           << printed;
        const std::string expected = kExpected + form + ".calls.txt";
        if (std::getenv("LUMEMIT_REGENERATE"))
            std::ofstream(expected, std::ios::binary) << printed;
        else
            EXPECT_EQ(printed, ReadText(expected)) << form;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(EmitFormSlotsOracle, EntryCallsShowParentsLayoutsAndBinding)
{
    const std::string calls = ReadText(kExpected + "entry.calls.txt");
    if (calls.empty())
        GTEST_SKIP() << "no Node.js to record the calls";
    for (const char* call : {"this.set_name(\"entry\")", "this._setFormPosition(0, 0, 800, 600)",
                             "new Static(\"st\", \"absolute\", \"0\", \"0\", \"50\", \"20\", null, null, Div:div00)",
                             "Div:div00.addChild(\"st\", Static:st)", "this.addChild(\"div00\", Div:div00)",
                             "new Layout(\"default\", \"\", 300, 200, Div:div00)",
                             "Div:div00.addLayout(\"default\", Layout:default)",
                             "this.addLayout(\"default\", Layout:default)",
                             "new BindItem(\"item0\", \"edName\", \"value\", \"ds\", \"name\")",
                             "BindItem:item0.bind()"})
        EXPECT_NE(calls.find(std::string(call) + "\n"), std::string::npos) << call << "\n" << calls;
}

}  // namespace FormSlotsOracleTest
