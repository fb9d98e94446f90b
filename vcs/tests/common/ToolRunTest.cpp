// Tool runs: arguments that reach the child one by one and unexpanded, the
// text shown for a command line, and the three runners' redirection,
// decoding and timing.
#include "vcs/common/run/ToolRun.h"

#include "ScopedVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

// Starts real child processes and compares what they received and wrote with what the runners
// report. The fixture copies a recorder program into a scratch folder; the copy leaves files named
// after itself (.argv, .cwd, .stdin, .env), which ReadWhole and SplitNul turn back into values. A
// second program, LUMVCS_RUN_PROBE, takes a mode word and serves the checks of output order,
// prompts and cancelling. The fixture's m_setup goes into each run, so a change a test makes to it
// also holds for the later runs of that test.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each text must be ended by a NUL: "a\0\0b\0" gives "a", "" and "b", while a tail without a NUL
// is dropped.
std::vector<std::string> SplitNul(const std::string& bytes)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        out.push_back(bytes.substr(start, end - start));
    return out;
}

// A scratch folder with a copy of the recorder, so its files land there.
class ToolRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/lumvcsrun.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
#ifdef LUM_ARGV_RECORDER
        // Without the macro m_recorder stays empty, which is what the tests that need the recorder
        // look at to skip themselves.
        m_recorder = m_folder + "/tool";
        std::filesystem::copy_file(LUM_ARGV_RECORDER, m_recorder);
#endif
        m_setup.reportFolder = "SVNTempFiles";
        // Whatever a run puts under the cache folder then lands in the scratch folder and goes
        // with it in TearDown.
        m_cache.Set(m_folder + "/cache");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string m_folder;
    std::string m_recorder;
    ScopedVariable m_cache{"XDG_CACHE_HOME", std::nullopt};
    lumvcs::RunSetup m_setup;
};

TEST_F(ToolRun, EveryValueIsOneArgumentAndTheTextIsTheToolsLine)
{
    if (m_recorder.empty())
        GTEST_SKIP() << "no argument recorder in this build";
    // A shell would split, expand or run several of these, so they arrive unchanged only if no
    // shell reads them on the way.
    const std::vector<CString> values = {u"a b", u"\"", u"\\", u"$(id)", u"`id`", u";", u"*", u"x\ny", u"-rf",
                                         u"\u00e9\u20ac"};
    lumvcs::CommandLine line(CString::FromUtf8(m_recorder));
    for (const CString& value : values)
        line.AddQuoted(value);
    lumvcs::RunResult result;
    ASSERT_TRUE(lumvcs::RunCaptured(line, m_setup, "", result));
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
    std::vector<std::string> expected;
    for (const CString& value : values)
        expected.push_back(value.ToUtf8());
    // The record holds the arguments alone, without the program name, so it is compared with the
    // values directly.
    EXPECT_EQ(SplitNul(ReadWhole(m_recorder + ".argv")), expected);

    // The text: quotes escaped, values with blanks quoted where the format
    // does not quote them, a secret masked only in the shown text, and the
    // blanks the format has.
    lumvcs::CommandLine svn(u"/opt/svn/bin/svn");
    // AddQuoted puts quotes around even "two", while AddValue does so only where the value needs
    // them: "j doe" is quoted, "plain" is not. An empty AddValue adds nothing at all.
    svn.Add(u"commit")
        .AddQuoted(u"/p/a b.jfdl")
        .Add(u"--message")
        .AddQuoted(u"say \"hi\"")
        .Add(u"--username")
        .AddValue(u"j doe")
        .Add(u"--password")
        .AddValue(u"p\"w", true)
        .Add(u"-m")
        .AddText(u" ")
        .AddQuoted(u"two")
        .AddValue(u"")
        .AddValue(u"plain")
        .AddText(u" ");
    // AddText adds to the text only, which is why two blanks follow -m and one ends the line.
    EXPECT_EQ(svn.Text(), CString(u"\"/opt/svn/bin/svn\" commit \"/p/a b.jfdl\" --message \"say \\\"hi\\\"\" "
                                  u"--username \"j doe\" --password \"p\\\"w\" -m  \"two\" plain "));
    EXPECT_EQ(svn.DisplayText(), CString(u"\"/opt/svn/bin/svn\" commit \"/p/a b.jfdl\" --message \"say \\\"hi\\\"\" "
                                         u"--username \"j doe\" --password ******** -m  \"two\" plain "));
    // The child's arguments carry no quoting or escapes and hold the password in the clear; the
    // AddText blanks and the empty value are not among them.
    EXPECT_EQ(svn.Arguments(), (std::vector<std::string>{"commit", "/p/a b.jfdl", "--message", "say \"hi\"",
                                                         "--username", "j doe", "--password", "p\"w", "-m", "two",
                                                         "plain"}));
}

TEST_F(ToolRun, FolderInputAndEnvironmentReachTheChildOnly)
{
    if (m_recorder.empty())
        GTEST_SKIP() << "no argument recorder in this build";
    const std::string work = m_folder + "/work here";
    std::filesystem::create_directory(work);
    // The variable must be unset here to begin with, or the check after the runs could not tell
    // that nothing leaked into this process.
    ASSERT_EQ(std::getenv("LUMVCS_RUN_ONLY"), nullptr);
    m_setup.workingFolder = work;
    // The length is given because the NUL inside would otherwise end the string after "in".
    m_setup.input = std::string("in\0put\n", 7);
    // A name with nullopt is removed from the child's environment. The ARGV_RECORD_ names tell the
    // recorder which variables to write down and to read its input.
    m_setup.environment = {{"LUMVCS_RUN_ONLY", "child's"},
                           {"ARGV_RECORD_ENV", "LUMVCS_RUN_ONLY:HOME"},
                           {"ARGV_RECORD_STDIN", "1"},
                           {"HOME", std::nullopt}};
    lumvcs::CommandLine line(CString::FromUtf8(m_recorder));
    lumvcs::RunResult result;
    ASSERT_TRUE(lumvcs::RunCaptured(line, m_setup, m_folder + "/report", result));
    EXPECT_EQ(ReadWhole(m_recorder + ".cwd"), work);
    EXPECT_EQ(ReadWhole(m_recorder + ".stdin"), std::string("in\0put\n", 7));
    // The recorder writes a variable that is set as NAME=value and one that is not as the bare
    // name, so "HOME" alone shows the removal.
    EXPECT_EQ(SplitNul(ReadWhole(m_recorder + ".env")), (std::vector<std::string>{"LUMVCS_RUN_ONLY=child's", "HOME"}));
    lumvcs::RunResult piped;
    // Otherwise the file left by the captured run would satisfy the check even if the piped run
    // ignored the folder.
    std::filesystem::remove(m_recorder + ".cwd");
    ASSERT_TRUE(lumvcs::RunPiped(line, m_setup, nullptr, piped));
    EXPECT_EQ(ReadWhole(m_recorder + ".cwd"), work);
    EXPECT_EQ(std::getenv("LUMVCS_RUN_ONLY"), nullptr);
    EXPECT_NE(std::getenv("HOME"), nullptr);

    // Without input the child reads an empty /dev/null.
    m_setup.input.reset();
    lumvcs::RunResult quiet;
    ASSERT_TRUE(lumvcs::RunCaptured(line, m_setup, m_folder + "/report", quiet));
    // The file held seven bytes from an earlier run, so an empty one was written by this run.
    EXPECT_EQ(ReadWhole(m_recorder + ".stdin"), "");
}

TEST_F(ToolRun, OutputAndErrorInWriteOrderAndWholeCharacters)
{
    const CString probe = CString::FromUtf8(LUMVCS_RUN_PROBE);
    // In UTF-8 the euro sign takes three bytes, here at offsets 4095 to 4097, so a read of 4096
    // bytes ends after the first of them.
    const CString across = CString(std::u16string(4095, u'a')) + u"\u20acb";
    struct Row {
        const char16_t* mode;
        CString output;
    };
    const Row rows[] = {{u"interleave", u"o1e1o2e2"}, {u"across", across}, {u"late", u"earlylate"}};
    for (const Row& row : rows) {
        const std::string name = CString(row.mode).ToUtf8();
        lumvcs::CommandLine line(probe);
        line.Add(row.mode);
        lumvcs::RunResult captured;
        ASSERT_TRUE(lumvcs::RunCaptured(line, m_setup, m_folder + "/report", captured)) << name;
        EXPECT_EQ(captured.output, row.output) << name;

        // How the output is cut into chunks is left open; only their joined text has to equal the
        // whole.
        std::vector<CString> chunks;
        lumvcs::RunResult piped;
        ASSERT_TRUE(lumvcs::RunPiped(line, m_setup, [&](const CString& chunk) { chunks.push_back(chunk); }, piped))
            << name;
        EXPECT_TRUE(piped.ended) << name;
        EXPECT_EQ(piped.output, row.output) << name;
        CString joined;
        for (const CString& chunk : chunks) {
            // U+FFFD is what a decoder puts in for broken bytes, so a character cut by a read must
            // wait for its remaining bytes before it is handed on.
            EXPECT_EQ(chunk.Find(u'\uFFFD'), -1) << name;
            joined += chunk;
        }
        EXPECT_EQ(joined, row.output) << name;
    }

    // The report file is made anew for this account alone.
    struct stat info {};
    ASSERT_EQ(stat((m_folder + "/report").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ToolRun, AnAnsweredPromptAndWhatFollows)
{
    lumvcs::CommandLine line(CString::FromUtf8(LUMVCS_RUN_PROBE));
    line.Add(u"prompt");
    lumvcs::RunResult result;
    bool answered = false;
    ASSERT_TRUE(lumvcs::RunAnswering(line, m_setup, u"Password: ", u"s3cret pass", 10000, result, &answered));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
    // "s3cret pass" has 11 characters, so the count leaves out the line end; the prompt itself
    // does not appear in the output.
    EXPECT_EQ(result.output, CString(u"got 11\nrest\n"));
}

TEST_F(ToolRun, ARunThatCannotStartOrIsCancelled)
{
    lumvcs::CommandLine missing(u"/nonexistent/tool");
    lumvcs::RunResult result;
    EXPECT_FALSE(lumvcs::RunCaptured(missing, m_setup, m_folder + "/report", result));
    EXPECT_FALSE(result.started);
    EXPECT_FALSE(lumvcs::RunPiped(missing, m_setup, nullptr, result));
    EXPECT_FALSE(result.started);

    // A cancel reaches the wait within a tick; the child is ended.
    std::atomic<bool> cancel{true};
    // The flag is already set before the run, yet the child is still started: the call returns
    // true and only ended stays false. The setup holds just the address, so the flag has to
    // outlive the run.
    m_setup.cancel = &cancel;
    lumvcs::CommandLine late(CString::FromUtf8(LUMVCS_RUN_PROBE));
    late.Add(u"late");
    ASSERT_TRUE(lumvcs::RunPiped(late, m_setup, nullptr, result));
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.ended);
}

}  // namespace
