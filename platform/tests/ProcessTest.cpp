// Command lines cut as a Windows program cuts them, programs started with
// exactly their arguments and the search path, what a child does not
// inherit, exit codes (negative ones and signals too) and children left
// unwaited; xdg-open started on one target, through a stub.
#include "platform/process/Process.h"
#include "platform/shell/Shell.h"

#include "platform/error/LastError.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

using namespace plat;

namespace {

using Args = std::vector<std::string>;

TEST(Process, SplitsAsAWindowsProgramDoes)
{
    struct Row {
        const char* text;
        Args args;
    } rows[] = {
        {"", {}},
        {" \t ", {}},
        {"a b", {"a", "b"}},
        {"  a \t  b  ", {"a", "b"}},
        {"x 'y'", {"x", "'y'"}},
        {"'a b'", {"'a", "b'"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"\"a\"\"\" b", {"a\"", "b"}},
        {"\"open", {"open"}},
        {"\\\"a", {"\"a"}},
        {"\\\\\"a b\"", {"\\a b"}},
        {"\\\\\\\"a", {"\\\"a"}},
        {"a\\\\b c\\", {"a\\\\b", "c\\"}},
        {"\"C:\\dir\\\" x", {"C:\\dir\" x"}},
        {"\"C:\\dir\\\\\" x", {"C:\\dir\\", "x"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SplitCommandLine(row.text), row.args) << row.text;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for a file a released child writes; empty when it never comes.
std::string AwaitFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ReadAll(path);
}

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lum-process-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_out = m_root + "/out";
        char self[PATH_MAX] = {};
        ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
        m_folder = std::filesystem::path(self).parent_path().string();
        m_probe = m_folder + "/lumplatprobe";
        setenv("LUM_PROBE_OUT", m_out.c_str(), 1);
    }
    void TearDown() override
    {
        for (const char* name : {"LUM_PROBE_OUT", "LUM_PROBE_EXIT", "LUM_PROBE_FD"})
            unsetenv(name);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // Runs the probe to its end; its exit code.
    int32_t Run(const std::string& program, const Args& args, const std::string* searchPath = nullptr)
    {
        ProcessId id = 0;
        EXPECT_TRUE(StartProcess(program, args, searchPath, id)) << GetLastError();
        int32_t code = 12345;
        EXPECT_TRUE(WaitProcess(id, code));
        return code;
    }

    std::string m_root, m_out, m_folder, m_probe;
};

TEST_F(ProcessTest, ChildGetsExactlyItsArguments)
{
    EXPECT_EQ(Run(m_probe, {"a b", "'y'", "", "\"q\"", "-x"}), 0);
    const std::string text = ReadAll(m_out);
    EXPECT_EQ(text.substr(0, text.find("PATH=")), "5\na b\n'y'\n\n\"q\"\n-x\n");
}

TEST_F(ProcessTest, ExitCodesComeBackSigned)
{
    struct Row {
        const char* exit;
        int32_t code;
    } rows[] = {{"0", 0}, {"3", 3}, {"127", 127}, {"-1", -1}, {"-5", -5}, {"signal", int32_t(0xC000000Fu)}};
    for (const Row& row : rows) {
        setenv("LUM_PROBE_EXIT", row.exit, 1);
        EXPECT_EQ(Run(m_probe, {}), row.code) << row.exit;
    }
}

TEST_F(ProcessTest, ProgramIsLookedForInAbsoluteFoldersOfTheSearchPath)
{
    const std::string path = "/nonexistent:" + m_folder;
    EXPECT_EQ(Run("lumplatprobe", {"x"}, &path), 0);
    EXPECT_NE(ReadAll(m_out).find("PATH=" + path + "\n"), std::string::npos);

    // A relative folder is never searched, even where it holds the program.
    const std::string relative =
        std::filesystem::relative(m_folder, std::filesystem::current_path()).string() + ":.:";
    ProcessId id = 0;
    for (const std::string& searchPath : {relative, std::string()}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(StartProcess("lumplatprobe", {}, &searchPath, id)) << searchPath;
        EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    }
    EXPECT_FALSE(StartProcess(m_root + "/missing", {}, nullptr, id));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(ProcessTest, StartInRunsInTheFolderOrStartsNothing)
{
    // The probe writes its relative out file into its working folder.
    const std::string work = m_root + "/work folder";
    std::filesystem::create_directory(work);
    setenv("LUM_PROBE_OUT", "probe-out", 1);
    ProcessId id = 0;
    ASSERT_TRUE(StartProcessIn(work, m_probe, {"a b"}, nullptr, id)) << GetLastError();
    int32_t code = -1;
    EXPECT_TRUE(WaitProcess(id, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadAll(work + "/probe-out").substr(0, 6), "1\na b\n");

    std::ofstream(m_root + "/plain") << "x";
    for (const std::string& folder : {m_root + "/missing", m_root + "/plain"}) {
        SetLastError(0);
        id = 0;
        EXPECT_FALSE(StartProcessIn(folder, m_probe, {}, nullptr, id)) << folder;
        EXPECT_EQ(GetLastError(), uint32_t(ERROR_DIRECTORY)) << folder;
        EXPECT_EQ(id, 0);
    }
    // A missing program in a good folder is still a missing file.
    EXPECT_FALSE(StartProcessIn(work, m_root + "/no-such-program", {}, nullptr, id));
    EXPECT_EQ(GetLastError(), uint32_t(ERROR_FILE_NOT_FOUND));
}

TEST_F(ProcessTest, BadTextsAreRefused)
{
    const std::string nul("a\0b", 3);
    const std::string nulPath = m_folder + nul;
    ProcessId id = 0;
    const bool started[] = {
        StartProcess(m_probe, {nul}, nullptr, id),
        StartProcess(m_probe + nul, {}, nullptr, id),
        StartProcess("lumplatprobe", {}, &nulPath, id),
        StartProcess("", {}, nullptr, id),
    };
    for (bool one : started)
        EXPECT_FALSE(one);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// StartProcessWith refuses what cannot be a variable or an output, and its
// children, like StartProcess's, get no descriptor beyond the three,
// whichever way their output goes.
TEST_F(ProcessTest, StartWithRefusesBadSetUpsAndLeaksNoDescriptor)
{
    ProcessId id = 0;
    int read = 123;
    StartOptions bad[4];
    bad[0].environment = {{"", "x"}};
    bad[1].environment = {{"A=B", "x"}};
    bad[2].environment = {{"A", std::string("x\0y", 3)}};
    bad[3].output = StartOptions::Output::ToFile;
    for (const StartOptions& options : bad) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(StartProcessWith(m_probe, {}, options, id, read));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
        EXPECT_EQ(read, -1);
    }

    const int fd = dup2(STDIN_FILENO, 57);
    ASSERT_EQ(fd, 57);
    setenv("LUM_PROBE_FD", std::to_string(fd).c_str(), 1);
    for (StartOptions::Output output : {StartOptions::Output::ToPipe, StartOptions::Output::Terminal}) {
        StartOptions options;
        options.output = output;
        ASSERT_TRUE(StartProcessWith(m_probe, {}, options, id, read));
        EXPECT_GE(read, 0);
        char buffer[256];
        while (::read(read, buffer, sizeof buffer) > 0) {
        }
        close(read);
        int32_t code = 1;
        EXPECT_TRUE(WaitProcess(id, code));
        EXPECT_EQ(code, 0);
        EXPECT_NE(ReadAll(m_out).find("fd=closed\n"), std::string::npos) << ReadAll(m_out);
    }
    close(fd);
}

// A descriptor the caller holds open without close-on-exec stays its own.
TEST_F(ProcessTest, ChildInheritsNoDescriptor)
{
    // A high number, which nothing the child opens itself takes.
    const int fd = dup2(STDIN_FILENO, 57);
    ASSERT_EQ(fd, 57);
    setenv("LUM_PROBE_FD", std::to_string(fd).c_str(), 1);
    EXPECT_EQ(Run(m_probe, {}), 0);
    close(fd);
    EXPECT_NE(ReadAll(m_out).find("fd=closed\n"), std::string::npos) << ReadAll(m_out);
}

TEST_F(ProcessTest, WaitingTwiceFails)
{
    ProcessId id = 0;
    ASSERT_TRUE(StartProcess(m_probe, {}, nullptr, id));
    int32_t code = -7;
    EXPECT_TRUE(WaitProcess(id, code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(WaitProcess(id, code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(WaitProcess(0, code));
}

// Ending a child: SIGTERM, SIGKILL after the wait when it is ignored; only
// children started here and not waited for yet are reached.
TEST_F(ProcessTest, EndProcessReachesOnlyItsOwnLiveChildren)
{
    struct Row {
        const char* script;
        int32_t code;
    } rows[] = {{"exec sleep 30", int32_t(0xC000000Fu)}, {"trap '' TERM; exec sleep 30", int32_t(0xC0000009u)}};
    for (const Row& row : rows) {
        ProcessId id = 0;
        ASSERT_TRUE(StartProcess("/bin/sh", {"-c", row.script}, nullptr, id));
        // Signalled once the shell has set its signals up and become sleep.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ReadAll("/proc/" + std::to_string(id) + "/comm") != "sleep\n" &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(IsProcessRunning(id));
        EXPECT_TRUE(EndProcess(id, 200)) << row.script;
        // Ended, not yet waited for.
        const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (IsProcessRunning(id) && std::chrono::steady_clock::now() < ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_FALSE(IsProcessRunning(id));
        int32_t code = 0;
        EXPECT_TRUE(WaitProcess(id, code));
        EXPECT_EQ(code, row.code) << row.script;
        // Waited for: the number is no longer this process's child.
        EXPECT_FALSE(EndProcess(id, 0));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
    EXPECT_FALSE(EndProcess(ProcessId(getpid()), 0));
    EXPECT_FALSE(IsProcessRunning(ProcessId(getpid())));
    EXPECT_FALSE(EndProcess(1, 0));
    EXPECT_FALSE(EndProcess(0, 0));
}

// A released child runs to its end and leaves no finished entry behind.
TEST_F(ProcessTest, ReleasedChildIsReaped)
{
    ProcessId id = 0;
    ASSERT_TRUE(StartProcess(m_probe, {"r"}, nullptr, id));
    ReleaseProcess(id);
    EXPECT_EQ(AwaitFile(m_out).substr(0, 4), "1\nr\n");
    // Looked at without reaping it here: running or finished, the child is
    // still there; reaped, it is gone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    siginfo_t info{};
    while (waitid(P_PID, id_t(id), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(waitid(P_PID, id_t(id), &info, WEXITED | WNOHANG | WNOWAIT), -1);
    EXPECT_EQ(errno, ECHILD);
}

// xdg-open here is a stub that writes the arguments it got.
TEST_F(ProcessTest, ShellOpenHandsTheTargetOverAsOneArgument)
{
    const std::string stub = m_root + "/xdg-open";
    {
        std::ofstream script(stub);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
    }
    std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    const std::string path = m_root + ":/bin:/usr/bin";

    ProcessId id = 0;
    const std::string target = "/tmp/a b; rm -rf x.pdf";
    ASSERT_TRUE(StartShellOpen(target, &path, id)) << GetLastError();
    int32_t code = -1;
    EXPECT_TRUE(WaitProcess(id, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadAll(stub + ".args"), "1\n" + target + "\n");

    std::filesystem::remove(stub + ".args");
    EXPECT_TRUE(ShellOpen("https://example.org/?q=a b", &path));
    EXPECT_EQ(AwaitFile(stub + ".args"), "1\nhttps://example.org/?q=a b\n");

    for (const std::string& bad : {std::string(), std::string("-x"), std::string("--help"), std::string("a\nb"),
                                  std::string("a\rb"), std::string("a\0b", 3)}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(StartShellOpen(bad, &path, id)) << bad;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
}

}  // namespace
