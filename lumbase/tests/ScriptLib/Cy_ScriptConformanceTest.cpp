// The conformance suite: every script under tests/script/ runs on a host
// owner with a native print; its header comment states what must happen.
//
//   //! out: <text>       one expected printed line, in order (repeatable)
//   //! code: <hex>       the expected result of compile-and-run (default 0)
//   //! report: <hex>     the code of the first error reported to the owner
//   //! result: <text>    the text of the run's result value
//
// A new case is a new file.
#include "Cy_ScriptTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Expectation {
    std::vector<std::string> out;
    int32_t code = 0;
    bool hasReport = false;
    int32_t report = 0;
    bool hasResult = false;
    std::string result;
};

Expectation ReadExpectation(const std::string& text)
{
    Expectation e;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("//! ", 0) != 0)
            continue;
        const std::string body = line.substr(4);
        const auto colon = body.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = body.substr(0, colon);
        std::string value = body.substr(colon + 1);
        if (!value.empty() && value[0] == ' ')
            value.erase(0, 1);
        if (key == "out")
            e.out.push_back(value);
        else if (key == "code")
            e.code = int32_t(std::strtoul(value.c_str(), nullptr, 16));
        else if (key == "report") {
            e.hasReport = true;
            e.report = int32_t(std::strtoul(value.c_str(), nullptr, 16));
        } else if (key == "result") {
            e.hasResult = true;
            e.result = value;
        }
    }
    return e;
}

std::vector<std::filesystem::path> Scripts()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(LUM_SCRIPT_DIR))
        if (entry.path().extension() == ".vex")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ScriptConformance, EveryScriptDoesWhatItsHeaderSays)
{
    const auto files = Scripts();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        const Expectation expected = ReadExpectation(text);

        Cy_Variant result;
        int32_t code = 0;
        std::vector<std::string> printed;
        std::vector<ScriptTestHost::ErrorReport> reports;
        {
            Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
            code = host->Run(text, result, path.filename().string().c_str());
            printed = host->printed;
            reports = host->reports;
            if (expected.hasResult) {
                EXPECT_EQ(result.ToString().GetString(), expected.result);
            }
            result = Cy_Variant();
        }
        EXPECT_EQ(code, expected.code) << std::hex << "got 0x" << uint32_t(code);
        EXPECT_EQ(printed, expected.out);
        if (expected.hasReport) {
            EXPECT_FALSE(reports.empty());
            if (!reports.empty()) {
                EXPECT_EQ(reports.front().code, expected.report) << std::hex << "got 0x" << uint32_t(reports.front().code);
            }
        }
    }
}

}  // namespace
