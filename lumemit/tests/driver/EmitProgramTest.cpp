// The program as the IDE and a user run it: usage in three languages, exit
// codes, the log file and the record stream of a whole project run, and
// the end record after a usage or a failed check.
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <sys/stat.h>

namespace EmitProgramTest {

const char* const kUnset = "\x01";

std::map<std::string, std::string> Locale(const char* lang)
{
    return {{"LC_ALL", kUnset}, {"LC_MESSAGES", kUnset}, {"LANG", lang}};
}

std::string MaskTime(const std::string& text)
{
    return std::regex_replace(text, std::regex("Total Time : [0-9]+\\.[0-9][0-9] sec"), "Total Time : @TIME@ sec");
}

std::string Substitute(std::string text, const std::string& root, const std::string& output)
{
    for (const auto& [from, to] : {std::pair{std::string("@ROOT@"), root}, {std::string("@OUT@"), output}})
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

class EmitProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy(LUMEMIT_FIXTURES "/project", m_folder / "project",
                              std::filesystem::copy_options::recursive);
        m_root = m_folder / "project";
        m_output = m_folder / "out";
    }
    EmitTestSupport::TempFolder m_folder;
    std::string m_root;
    std::string m_output;
};

}  // namespace EmitProgramTest

using EmitProgramTest::EmitProgram;

TEST_F(EmitProgram, TheUsageIsPrintedInTheUsersLanguage)
{
    const EmitTestSupport::ProgramRun english = EmitTestSupport::RunProgram({}, EmitProgramTest::Locale("C"));
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_EQ(english.output, EmitTestSupport::ReadWholeFile(LUMEMIT_FIXTURES "/usage_en.txt"));

    const EmitTestSupport::ProgramRun korean =
        EmitTestSupport::RunProgram({"-H"}, EmitProgramTest::Locale("ko_KR.UTF-8"));
    EXPECT_EQ(korean.output.substr(0, korean.output.find('\n')), "사용법: lumemit -A -O [args...]");
    EXPECT_NE(korean.output.find("\n -H                             \"lumemit\" 명령어에 관한 도움말을 제공합니다.\n"),
              std::string::npos);

    const EmitTestSupport::ProgramRun japanese =
        EmitTestSupport::RunProgram({"-A", "a.jadl"}, EmitProgramTest::Locale("ja_JP.UTF-8"));
    EXPECT_EQ(japanese.exitCode, 1);
    EXPECT_EQ(japanese.errors, "[Error:] No output folder (-O)\n");
    EXPECT_EQ(japanese.output.substr(0, japanese.output.find('\n')), "使い方: lumemit -A -O [args...]");
    EXPECT_NE(japanese.output.find("\n                                このオプションは, 必ず入力される必要があります.\n"),
              std::string::npos);
}

TEST_F(EmitProgram, EveryFailureExitsWithTheLineThatNamesIt)
{
    const std::string app = m_root + "/app.jadl";
    struct Row {
        std::vector<std::string> arguments;
        int exitCode;
        std::string errors;
    } rows[] = {
        {{"-H"}, 0, ""},
        {{"-X", "1", "-A", app, "-O", m_output}, 1, "[Error:] Unknown option : -X\n"},
        {{"app.jadl"}, 1, "[Error:] Not an option : app.jadl\n"},
        {{"-O", m_output, "-A"}, 1, "[Error:] No value for option : -A\n"},
        {{"-O", m_output}, 1, "[Error:] No application definition (-A)\n"},
        {{"-A", app, "-O", m_output, "-AO", "-S", "Base"}, 1, "[Error:] More than one of -AO, -S, -F and -T\n"},
        {{"-A", app, "-O", m_output, "-S", "nosuch"}, 1, "[Error:] Not exist Service : nosuch\n"},
        {{"-A", app, "-O", m_output, "-DA", m_root + "/nowhere.jadl;" + app}, 1,
         "[Error:] Failed Loading JADL : " + m_root + "/nowhere.jadl\n"},
        {{"-A", app, "-O", m_output, "-DA", app}, 0, ""},
    };
    for (const Row& row : rows) {
        const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(row.arguments, EmitProgramTest::Locale("C"));
        EXPECT_EQ(run.exitCode, row.exitCode) << row.arguments[0] << " " << run.errors;
        EXPECT_EQ(run.errors, row.errors) << row.arguments[0];
    }
    // The readable entry of a list with an unreadable one still generates.
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app"));
}

TEST_F(EmitProgram, AProjectRunWritesItsLogFileAndTouchesNoConsole)
{
    const std::string log = m_folder / "logs/run.log";
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_root + "/app.jadl", "-O", m_output + "/", "-L", log}, EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    const std::string expected = EmitProgramTest::Substitute(
        EmitTestSupport::ReadWholeFile(LUMEMIT_FIXTURES "/mode0_program.log"), m_root, m_output);
    EXPECT_EQ(EmitProgramTest::MaskTime(EmitTestSupport::ReadWholeFile(log)), expected);
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/image/a.png"));
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/image/sub/b.png"));
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/start.json"));
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/Base/form1.jfdl.js"));
}

TEST_F(EmitProgram, AProjectRunReportsToTheHostAndEndsWithTheEndRecord)
{
    EmitTestSupport::ReportHost host(41);
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-Q", "41", "-A", m_root + "/app.jadl", "-O", m_output, "-L", m_folder / "unused.log"},
        EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<EmitTestSupport::ArrivedRecord> records = host.Stop();
    std::vector<std::string> lines;
    for (const std::string& line : EmitTestSupport::JoinLines(records))
        lines.push_back(EmitProgramTest::MaskTime(line));
    // The log file's lines without the separator a file gets before each run.
    const std::string expected = EmitProgramTest::Substitute(
        EmitTestSupport::ReadWholeFile(LUMEMIT_FIXTURES "/mode0_program.log"), m_root, m_output);
    std::vector<std::string> wanted;
    size_t start = expected.find("Initialize");
    while (start < expected.size()) {
        const size_t end = expected.find('\n', start);
        wanted.push_back(expected.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? expected.size() : end + 1;
    }
    wanted.push_back("<end>");
    EXPECT_EQ(lines, wanted);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "unused.log"));
    for (const EmitTestSupport::ArrivedRecord& record : records)
        EXPECT_EQ(record.Word(4), 999u);
}

TEST_F(EmitProgram, TheEndRecordFollowsAUsageAndAFailedCheckWhenTheHostWasNamedFirst)
{
    struct Row {
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
    } rows[] = {
        {{"-Q", "9", "-H"}, {"<end>"}},
        {{"-H", "-Q", "9"}, {}},
        {{"-Q", "9", "-A", "/nowhere/app.jadl", "-O", "/tmp"}, {"[Critical:] Not exist JADL : /nowhere/app.jadl", "<end>"}},
        {{"-Q", "9", "-UF", "-A", m_root + "/app.jadl", "-O", m_output}, {"<end>"}},
        {{"-Q", "9", "-deploy", "-F", m_root + "/image/a.png", "-A", m_root + "/app.jadl", "-O", m_output},
         {m_output + "/image/a.png", "<end>"}},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ReportHost host(9);
        const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(row.arguments, EmitProgramTest::Locale("C"));
        // A failed check is a refused run.
        EXPECT_EQ(run.exitCode, row.lines.size() > 1 && row.lines[0].rfind("[Critical:]", 0) == 0 ? 1 : 0)
            << row.arguments[2];
        EXPECT_EQ(EmitTestSupport::JoinLines(host.Stop()), row.lines) << row.arguments[2];
    }
}

TEST_F(EmitProgram, ASocketInAFolderNotOursGetsNothingAndTheRunEnds)
{
    EmitTestSupport::ReportHost host(10);
    ::chmod((host.RuntimeFolder() + "/lumetra").c_str(), 0777);
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-Q", "10", "-A", m_root + "/app.jadl", "-O", m_output}, EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(host.Stop().empty());
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/image/a.png"));
}

TEST_F(EmitProgram, WithoutHostOrLogFileNothingIsWrittenAnywhere)
{
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_root + "/app.jadl", "-O", m_output}, EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
}
