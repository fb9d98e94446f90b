// The converter against Node.js: the engine's scripts that node runs as they
// stand print the same lines once converted as form scripts, and the form
// fixtures of this folder (with "<>", annotations, includes and classes)
// print their fixed lines once converted.
#include "NodeOracle.h"

#include "../Compile/ConvertOwners.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace convert_test;

namespace {

std::map<std::string, std::string> ReadScripts(const std::string& folder)
{
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".vex")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        texts[entry.path().stem().string()] = buffer.str();
    }
    return texts;
}

TEST(ScriptCompileNodeOracle, EngineScriptsPrintTheSameOnceConverted)
{
    if (!node_oracle::NodeAvailable())
        GTEST_SKIP() << "no " << node_oracle::kNode;
    const auto scripts = ReadScripts(LUM_SCRIPT_DIR);
    ASSERT_FALSE(scripts.empty());
    std::map<std::string, std::string> plain;
    std::map<std::string, std::string> converted;
    std::map<std::string, int32_t> results;
    for (const auto& [name, text] : scripts) {
        plain[name + ".js"] = text;
        FormOwner form;
        const Converted got = Convert(form, text, 1, (name + ".jfdl").c_str());
        results[name] = got.result;
        if (got.result == 0)
            converted[name + ".js"] = got.out;
    }
    std::string log;
    const auto plainRuns = node_oracle::RunAll(plain, log);
    ASSERT_FALSE(plainRuns.empty()) << log;
    const auto convertedRuns = node_oracle::RunAll(converted, log);
    ASSERT_FALSE(convertedRuns.empty()) << log;

    int compared = 0;
    int refused = 0;
    for (const auto& [name, text] : scripts) {
        bool expectsFailure = false;
        const std::vector<std::string> expected = node_oracle::ExpectedLines(text, expectsFailure);
        const auto plainRun = plainRuns.find(name + ".js");
        // Node accepts the script as it stands: it runs and prints what the
        // engine prints.
        if (expectsFailure || plainRun == plainRuns.end() || !plainRun->second.ok ||
            plainRun->second.printed != expected)
            continue;
        SCOPED_TRACE(name);
        // A `let` at block level is refused by design.
        if (results[name] == -1 && text.find("let ") != std::string::npos) {
            ++refused;
            continue;
        }
        ASSERT_EQ(results[name], 0);
        const auto convertedRun = convertedRuns.find(name + ".js");
        ASSERT_NE(convertedRun, convertedRuns.end());
        EXPECT_TRUE(convertedRun->second.ok) << convertedRun->second.error;
        EXPECT_EQ(convertedRun->second.printed, plainRun->second.printed);
        ++compared;
    }
    EXPECT_GT(compared, 0);
    std::printf("node ran %d of the engine's %d scripts as they stand, converted alike; %d more refused for a let\n",
                compared, int(scripts.size()), refused);
}

TEST(ScriptCompileNodeOracle, FormFixturesPrintTheirLines)
{
    if (!node_oracle::NodeAvailable())
        GTEST_SKIP() << "no " << node_oracle::kNode;
    const auto forms = ReadScripts(std::string(LUM_ORACLE_DIR) + "/forms");
    ASSERT_FALSE(forms.empty());
    std::map<std::string, std::string> converted;
    for (const auto& [name, text] : forms) {
        SCOPED_TRACE(name);
        FormOwner form;
        const Converted got = Convert(form, text, 3, ("C:\\forms\\" + name + ".jfdl").c_str());
        ASSERT_EQ(got.result, 0);
        converted[name + ".js"] = got.out;
    }
    std::string log;
    const auto runs = node_oracle::RunAll(converted, log);
    ASSERT_EQ(runs.size(), forms.size()) << log;
    for (const auto& [name, text] : forms) {
        SCOPED_TRACE(name);
        bool expectsFailure = false;
        const auto run = runs.find(name + ".js");
        ASSERT_NE(run, runs.end());
        EXPECT_TRUE(run->second.ok) << run->second.error << "\n" << converted[name + ".js"];
        EXPECT_EQ(run->second.printed, node_oracle::ExpectedLines(text, expectsFailure))
            << converted[name + ".js"];
    }
}

}  // namespace
