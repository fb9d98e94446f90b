// The command line: what each argument vector stores and returns, the
// checks with their messages, the mode choice and the list splitter.
#include "lumemit/driver/EmitOptions.h"

#include "lumemit/log/EmitLog.h"
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumemit;

namespace EmitOptionsTest {

int Parse(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"/opt/bin/lumemit"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    return ReadArguments(int(argv.size()), argv.data());
}

class EmitCommandLine : public ::testing::Test {
protected:
    void SetUp() override { EmitTestSupport::ResetGenerator(); }
    void TearDown() override { EmitTestSupport::ResetGenerator(); }
};

}  // namespace EmitOptionsTest

using EmitOptionsTest::EmitCommandLine;
using EmitOptionsTest::Parse;

TEST_F(EmitCommandLine, ArgumentVectorsGiveTheirResultsAndStoredValues)
{
    struct Row {
        std::vector<std::string> arguments;
        int result;
    } rows[] = {
        {{}, kParseUsage},
        {{"-A", "a.jadl"}, kParseRun},  // -O is the checks' business
        {{"-X", "v"}, kParseUsage},
        {{"-A", "a.jadl", "-O"}, kParseUsage},
        {{"-A", "a.jadl", "-B", "\"\""}, kParseRun},
        {{"-A", "a.jadl", "-Z", ""}, kParseRun},  // an empty value passes even an unknown option over
        {{"stray"}, kParseUsage},
        {{"-A", "a.jadl", "-H"}, kParseUsage},
        {{"-H", "-A", "a.jadl"}, kParseUsage},
        {{"-O", "out"}, kParseUsage},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ResetGenerator();
        std::string shown;
        for (const std::string& argument : row.arguments)
            shown += argument + " ";
        EXPECT_EQ(Parse(row.arguments), row.result) << shown;
    }
}

TEST_F(EmitCommandLine, ValuesAreUnquotedTrimmedAndReplacedByLaterOnes)
{
    ASSERT_EQ(Parse({"-A", "\"/w/p/app.jadl\"", "-O", "first", "-o", " /w/out/ ", "-DEPLOY", "-bo", "-Q", "12",
                     "-OS", "windows;android", "-archive", "a.zip"}),
              kParseRun);
    const EmitOptions& options = Options();
    EXPECT_STREQ(options.programPath, "/opt/bin/lumemit");
    EXPECT_STREQ(options.applicationPath, "/w/p/app.jadl");
    EXPECT_STREQ(options.outputFolder, "/w/out/");
    EXPECT_TRUE(options.deploy);
    EXPECT_TRUE(options.noScripts);
    EXPECT_EQ(options.window, 12u);
    EXPECT_STREQ(options.targetList, "windows;android");
    EXPECT_STREQ(options.archivePath, "a.zip");

    EmitTestSupport::ResetGenerator();
    ASSERT_EQ(Parse({"-A", "a.jadl", "-Q", "x"}), kParseRun);
    EXPECT_EQ(Options().window, 0u);
}

TEST_F(EmitCommandLine, TargetOptionsSetTheTargetsFlagAndTheirLists)
{
    ASSERT_EQ(Parse({"-A", "a.jadl", "-DA", "b.jadl", "-DT", "t1", "-DF", "f1,f2"}), kParseRun);
    EXPECT_TRUE(Options().targets);
    EXPECT_STREQ(Options().applicationList, "b.jadl");
    EXPECT_STREQ(Options().themeList, "t1");
    EXPECT_STREQ(Options().fileList, "f1,f2");
    EXPECT_EQ(ChooseMode(), kModeTargets);
}

TEST_F(EmitCommandLine, TheModeIsTheFirstMatch)
{
    struct Row {
        std::vector<std::string> arguments;
        int mode;
    } rows[] = {
        {{"-A", "a.jadl"}, kModeProject},
        {{"-A", "a.jadl", "-AO"}, kModeApplicationOnly},
        {{"-A", "a.jadl", "-S", "Base"}, kModeService},
        {{"-A", "a.jadl", "-T", "t"}, kModeThemes},
        {{"-A", "a.jadl", "-F", "f"}, kModeFiles},
        {{"-A", "a.jadl", "-F", "f", "-T", "t", "-DA", "b"}, kModeTargets},
        {{"-A", "a.jadl", "-F", "f", "-S", "s"}, kModeFiles},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ResetGenerator();
        (void)Parse(row.arguments);
        EXPECT_EQ(ChooseMode(), row.mode) << row.arguments.back();
    }
    EmitTestSupport::ResetGenerator();
    EXPECT_EQ(ChooseMode(), -1);
}

TEST_F(EmitCommandLine, ListsSplitAtCommasThenSemicolons)
{
    struct Row {
        const char* list;
        std::vector<std::string> entries;
    } rows[] = {
        {"a;b", {"a", "b"}},
        {"a,b;c", {"a", "b;c"}},
        {"'a,b',c", {"a,b", "c"}},
        {"a,,b", {"a", "b"}},
        {" a , b ", {"a", "b"}},
        {"single", {"single"}},
        {"", {}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> entries;
        for (const Cy_XString& entry : SplitOptionList(Cy_XString(row.list)))
            entries.push_back(entry.GetString());
        EXPECT_EQ(entries, row.entries) << row.list;
    }
}

TEST_F(EmitCommandLine, ChecksFillDefaultsAndRefuseWithTheirMessages)
{
    EmitTestSupport::TempFolder folder;
    const std::string app = folder / "p/app.jadl";
    EmitTestSupport::WriteWholeFile(app, "<ADL/>");
    EmitTestSupport::WriteWholeFile(folder / "other/app.jadl", "<ADL/>");
    EmitTestSupport::WriteWholeFile(folder / "blocker", "a file where a folder should go");
    // The log's folder exists: lines before the checks make it would be lost.
    const std::string log = folder / "run.log";
    struct Row {
        std::vector<std::string> arguments;
        int result;
        std::string logged;
    } rows[] = {
        {{"-A", app}, kParseUsage, ""},
        {{"-A", folder / "p/none.jadl", "-O", folder / "out"}, kParseStop, "[Critical:] Not exist JADL : " +
                                                                                 folder / "p/none.jadl" + "\n"},
        {{"-A", folder / "other/app.jadl", "-O", folder / "out", "-R", folder / "p"}, kParseStop,
         "[Error:] Root's Path and JADL's Path are Different : " + folder / "p/" + "\n"},
        {{"-A", folder / "p/../other/app.jadl", "-O", folder / "out", "-R", folder / "p"}, kParseStop,
         "[Error:] Root's Path and JADL's Path are Different : " + folder / "p/" + "\n"},
        {{"-A", app, "-O", folder / "out", "-S", "s", "-T", "t"}, kParseUsage, ""},
        {{"-A", app, "-O", folder / "out", "-AO", "-F", "f"}, kParseUsage, ""},
        {{"-A", app, "-O", folder / "blocker/out"}, kParseStop,
         "[Error:] Faile Created Output's Path : " + folder / "blocker/out" + "\n"},
        {{"-A", app, "-O", folder / "out", "-R", folder / "p"}, kParseRun, ""},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ResetGenerator();
        std::filesystem::remove(log);
        std::vector<std::string> arguments = row.arguments;
        arguments.insert(arguments.end(), {"-L", log});
        std::vector<const char*> argv{"lumemit"};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        EXPECT_EQ(ParseCommandLine(int(argv.size()), argv.data()), row.result) << row.logged;
        EXPECT_EQ(EmitTestSupport::ReadWholeFile(log), row.logged);
    }
    // The defaults of the last row.
    EXPECT_STREQ(Options().projectName, "app");
    EXPECT_EQ(std::string(Options().rootFolder), folder / "p/");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "out"));
}

TEST_F(EmitCommandLine, TheRootDefaultsToTheApplicationsFolderAndTheOutputLosesItsSeparator)
{
    EmitTestSupport::TempFolder folder;
    const std::string app = folder / "p/app.jadl";
    EmitTestSupport::WriteWholeFile(app, "<ADL/>");
    const std::string output = folder / "out/";
    const char* argv[] = {"lumemit", "-A", app.c_str(), "-O", output.c_str(), "-P", "proj"};
    ASSERT_EQ(ParseCommandLine(7, argv), kParseRun);
    EXPECT_EQ(std::string(Options().rootFolder), folder / "p/");
    EXPECT_EQ(std::string(Options().outputFolder), folder / "out");
    EXPECT_STREQ(Options().projectName, "proj");
}

TEST_F(EmitCommandLine, ALogFolderThatCannotBeMadeStopsTheRun)
{
    EmitTestSupport::TempFolder folder;
    const std::string app = folder / "p/app.jadl";
    EmitTestSupport::WriteWholeFile(app, "<ADL/>");
    EmitTestSupport::WriteWholeFile(folder / "blocker", "x");
    const std::string log = folder / "blocker/logs/run.log";
    const std::string output = folder / "out";
    const char* argv[] = {"lumemit", "-A", app.c_str(), "-O", output.c_str(), "-L", log.c_str()};
    EXPECT_EQ(ParseCommandLine(7, argv), kParseStop);
}
