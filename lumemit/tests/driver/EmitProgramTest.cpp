// The program as the IDE and a user run it: usage in three languages, exit
// codes, the log file and the record stream of a whole project run, and
// the end record after a usage or a failed check.
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
         "[Error:] Failed Loading JADL : " + m_root + "/nowhere.jadl\n[Error:] " + m_root +
             "/nowhere.jadl: No such file or directory\n"},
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

// The one start failure: a standard descriptor closed that cannot be held
// on /dev/null. The program runs in a mount namespace of its own whose
// /dev is empty, with its standard error closed; it prints its fatal line
// on standard output and exits 1.
TEST_F(EmitProgram, AStartWithAClosedDescriptorAndNoNullDeviceExitsWithOne)
{
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", "/dev", "tmpfs", 0, nullptr) != 0)
            ::_exit(77);
        ::close(2);
        ::execl(LUMEMIT_PROGRAM, "lumemit", "-H", static_cast<char*>(nullptr));
        ::_exit(78);
    }
    ::close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, size_t(got));
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no mount namespace of our own (it needs root)";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(printed, "심각한 오류: MFC를 초기화하지 못했습니다.\n");
}

TEST_F(EmitProgram, AProjectRunWritesItsLogFileAndTouchesNoConsole)
{
    const std::string log = m_folder / "logs/run.log";
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_root + "/app.jadl", "-O", m_output + "/", "-L", log}, EmitProgramTest::Locale("C"));
    // The fixture's script file is no XML: the run generates the rest and
    // fails with the line that names it.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "[Error:] " + m_root + "/Base/script1.jjs:1: Start tag expected, '<' not found\n");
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
    EXPECT_EQ(run.exitCode, 1);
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
        int exitCode;
    } rows[] = {
        {{"-Q", "9", "-H"}, {"<end>"}, 0},
        {{"-H", "-Q", "9"}, {}, 0},
        {{"-Q", "9", "-A", "/nowhere/app.jadl", "-O", "/tmp"},
         {"[Critical:] Not exist JADL : /nowhere/app.jadl", "<end>"},
         1},
        // Silent, and the fixture's failed script still fails the run.
        {{"-Q", "9", "-UF", "-A", m_root + "/app.jadl", "-O", m_output}, {"<end>"}, 1},
        {{"-Q", "9", "-deploy", "-F", m_root + "/image/a.png", "-A", m_root + "/app.jadl", "-O", m_output},
         {m_output + "/image/a.png", "<end>"},
         0},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ReportHost host(9);
        const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(row.arguments, EmitProgramTest::Locale("C"));
        EXPECT_EQ(run.exitCode, row.exitCode) << row.arguments[2];
        EXPECT_EQ(EmitTestSupport::JoinLines(host.Stop()), row.lines) << row.arguments[2];
    }
}

TEST_F(EmitProgram, ASocketInAFolderNotOursGetsNothingAndTheRunEnds)
{
    EmitTestSupport::ReportHost host(10);
    ::chmod((host.RuntimeFolder() + "/lumetra").c_str(), 0777);
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-Q", "10", "-A", m_root + "/app.jadl", "-O", m_output}, EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(host.Stop().empty());
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/image/a.png"));
}

TEST_F(EmitProgram, WithoutHostOrLogFileNothingIsWrittenAnywhere)
{
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_root + "/app.jadl", "-O", m_output}, EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "[Error:] " + m_root + "/Base/script1.jjs:1: Start tag expected, '<' not found\n");
}

TEST_F(EmitProgram, EveryFileThatFailsIsNamedWithItsLineAndReasonAndTheRunFails)
{
    const std::string base = m_root + "/Base/";
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    std::string manyAttributes = "<FDL>\n<Form id=\"f\"";
    for (int i = 0; i < 100000; ++i)
        manyAttributes += " a" + std::to_string(i) + "=\"1\"";
    manyAttributes += "/>\n</FDL>\n";
    std::string deep = "<FDL>\n<Form id=\"f\">\n";
    for (int i = 0; i < 5000; ++i)
        deep += "<Div id=\"d\">";
    for (int i = 0; i < 5000; ++i)
        deep += "</Div>";
    deep += "</Form></FDL>\n";
    // Past the reader's limit of 10,000,000 bytes for one value.
    const std::string longValue =
        "<FDL>\n<Form id=\"f\" text=\"" + std::string(10000000 + 1024, 'x') + "\"/>\n</FDL>\n";
    std::string bomb = "<!DOCTYPE FDL [\n<!ENTITY e0 \"xxxxxxxxxx\">\n";
    for (int i = 1; i < 10; ++i) {
        bomb += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            bomb += "&e" + std::to_string(i - 1) + ";";
        bomb += "\">\n";
    }
    bomb += "]>\n<FDL>\n<Form id=\"f\" text=\"&e9;\"/>\n</FDL>\n";
    std::string utf16;
    for (char c : std::string("<FDL><Form id=\"f\"/></FDL>\n"))
        utf16 += std::string{c, '\0'};
    struct Row {
        std::string name;
        std::string bytes;
        std::string reason;  // behind the path: the first error the reader met
    } rows[] = {
        {"truncated.jfdl", head + "<FDL>\n  <Form id=\"t\" width=\"320\">\n    <Static id=\"s\"/>\n",
         ":5: Premature end of data in tag Form line 3"},
        {"cuttag.jfdl", head + "<FDL>\n  <Form id=\"t\" width=\"320\"",
         ":3: Couldn't find end of Start Tag Form line 3"},
        {"wrongroot.jfdl", head + "<!-- a definition -->\n<ADL>\n  <Application/>\n</ADL>\n",
         ":3: expected an <FDL> holding a <Form>, found the root element <ADL>"},
        {"noform.jfdl", head + "<FDL/>\n", ":2: expected an <FDL> holding a <Form>, found the root element <FDL>"},
        {"attributes.jfdl", head + manyAttributes, ":3: Element 'Form' has more than 1024 attributes"},
        {"nested.jfdl", head + deep, ":4: elements are nested deeper than the reader's limit of 256"},
        {"longvalue.jfdl", head + longValue, ":3: an attribute value exceeds the reader's limit of 10000000 bytes"},
        {"badutf8.jfdl", head + "<FDL>\n<Form id=\"f\" text=\"\xff\xfe\"/>\n</FDL>\n",
         ":3: Input is not proper UTF-8, indicate encoding ! Bytes: 0xFF 0xFE 0x22 0x2F"},
        {"utf16.jfdl", utf16, ":1: UTF-16 text without a byte-order mark, which the reader takes for UTF-8"},
        {"utf16be.jfdl", std::string(1, '\0') + utf16.substr(0, utf16.size() - 1),
         ":1: UTF-16 (big-endian) text without a byte-order mark, which the reader takes for UTF-8"},
        {"bomb.jfdl", head + bomb, ":15: Detected an entity reference loop"},
        {"empty.jfdl", "", ": the file is empty"},
        {"notxml.jjs", "this.go = 1;\n", ":1: Start tag expected, '<' not found"},
    };
    std::string files;
    for (const Row& row : rows) {
        EmitTestSupport::WriteWholeFile(base + row.name, row.bytes);
        files += base + row.name + ",";
    }
    std::filesystem::create_directory(base + "folder.jfdl");
    files += base + "folder.jfdl," + base + "form1.jfdl";
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_root + "/app.jadl", "-O", m_output, "-F", files, "-L", m_folder / "run.log"},
        EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.exitCode, 1);
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = run.errors.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(run.errors.substr(at, end - at));
    ASSERT_EQ(lines.size(), std::size(rows) + 1) << run.errors;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const std::string named = "[Error:] " + base + rows[i].name;
        EXPECT_EQ(lines[i], named + rows[i].reason);
    }
    EXPECT_EQ(lines.back(), "[Error:] " + base + "folder.jfdl: Is a directory");
    // The log holds the same lines beside the usual ones, and the total.
    const std::string log = EmitTestSupport::ReadWholeFile(m_folder / "run.log");
    EXPECT_NE(log.find(lines[0] + "\n"), std::string::npos);
    EXPECT_NE(log.find("====== Generate Files : Success 1, Fail 14, Copy 0 ======"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/Base/form1.jfdl.js"));
    EXPECT_FALSE(std::filesystem::exists(m_output + "/app/Base/truncated.jfdl.js"));
}

TEST_F(EmitProgram, TheEnginesDefaultThemeIsFoundWithAnEmptyHome)
{
    // A user who never started the IDE: nothing in the theme folder.
    const std::string home = m_folder / "home";
    std::filesystem::create_directories(home);
    // The fixture's application without its theme id: the default theme.
    std::string application = EmitTestSupport::ReadWholeFile(m_root + "/app.jadl");
    application.replace(application.find(" themeid=\"missing.jtheme\""), 25, "");
    EmitTestSupport::WriteWholeFile(m_root + "/themed.jadl", application);
    std::map<std::string, std::string> environment = EmitProgramTest::Locale("C");
    environment["HOME"] = home;
    environment["XDG_DATA_HOME"] = EmitProgramTest::kUnset;
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_root + "/themed.jadl", "-O", m_output, "-AO", "-AT", "-L", m_folder / "run.log"}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(m_output + "/themed/_theme_/default/theme.css.js"))
        << EmitTestSupport::ReadWholeFile(m_folder / "run.log");
    EXPECT_FALSE(std::filesystem::exists(m_output + "/themed/_theme_/default/theme.css"));
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(m_folder / "run.log").find("Skipped Unknown"), std::string::npos);
}

TEST_F(EmitProgram, NothingOutsideTheProjectIsReadOrReachesTheOutput)
{
    const std::string outside = m_folder / "outside";
    std::filesystem::create_directories(outside);
    EmitTestSupport::WriteWholeFile(outside + "/secret.css", "Button { color: OUTSIDEMARK; }\n");
    EmitTestSupport::WriteWholeFile(outside + "/secret.jfdl", "<FDL><Form id=\"OUTSIDEMARK\"/></FDL>\n");
    std::filesystem::copy_file(EmitTestSupport::AbsolutePath(LUMEMIT_ENGINE_FOLDER) + "/default.jtheme",
                               outside + "/t.jtheme");
    // A link inside the file service that leads out.
    std::filesystem::create_symlink(outside + "/secret.css", m_root + "/image/leak.css");
    auto replace = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = EmitTestSupport::ReadWholeFile(path);
        text.replace(text.find(from), from.size(), to);
        EmitTestSupport::WriteWholeFile(path, text);
    };
    replace(m_root + "/app.jadl", "themeid=\"missing.jtheme\"", "themeid=\"Base/../../outside/t.jtheme\"");
    replace(m_root + "/app.jadl", "<Style url=\"image/style.css\"/>",
            "<Style url=\"image/style.css\"/><Style url=\"../outside/secret.css\"/><Style url=\"/etc/passwd\"/>");
    replace(m_root + "/Base/form1.jfdl", "height=\"240\"/>",
            "height=\"240\"><Style url=\"../../outside/secret.css\"/></Form>");
    replace(m_root + "/typedefinition.xml", "<Services>",
            "<Services>\n    <Service prefixid=\"out\" type=\"form\" url=\"../outside/\"/>");
    const std::string log = m_folder / "run.log";
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(
        {"-A", m_root + "/app.jadl", "-O", m_output, "-L", log}, EmitProgramTest::Locale("C"));
    EXPECT_EQ(run.exitCode, 1);
    const std::string refused = "[Error:] Refused Outside the Project ";
    EXPECT_EQ(run.errors,
              refused + "[../outside/secret.css], which is used from [" + m_root + "/app.jadl]\n" + refused +
                  "[/etc/passwd], which is used from [" + m_root + "/app.jadl]\n" + refused +
                  "[Base/../../outside/t.jtheme], which is used from [" + m_root + "/app.jadl]\n" + refused +
                  "[../outside/], which is used from [" + m_root + "/typedefinition.xml]\n" + refused +
                  "[../../outside/secret.css], which is used from [" + m_root + "/Base/form1.jfdl]\n[Error:] " +
                  m_root + "/Base/script1.jjs:1: Start tag expected, '<' not found\n" + refused + ": " + m_root +
                  "/image/leak.css\n");
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(log).find("Parsing CSS... : /etc/passwd"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_output + "/app/_theme_"));
    EXPECT_TRUE(std::filesystem::exists(m_output + "/app/Base/form1.jfdl.js"));
    for (const std::string& name : EmitTestSupport::FilesBelow(m_output)) {
        const std::string bytes = EmitTestSupport::ReadWholeFile(m_output + "/" + name);
        EXPECT_EQ(bytes.find("OUTSIDEMARK"), std::string::npos) << name;
        EXPECT_EQ(bytes.find("root:"), std::string::npos) << name;
        EXPECT_EQ(bytes.find("secret"), std::string::npos) << name;
    }
}
