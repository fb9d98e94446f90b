// Process searches over /proc with spawned processes of our own.
#include "lumengine/platform/Cy_Tlhelp32.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lumrt {
namespace {

namespace fs = std::filesystem;

class Cy_Tlhelp32Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/lumproc.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_dir = templ;
        Cy_Tlhelp32::ForgetTimedOutNames();
    }
    void TearDown() override
    {
        Cy_Tlhelp32::s_beforeModuleRead = nullptr;
        for (pid_t pid : m_children) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        Cy_Tlhelp32::ForgetTimedOutNames();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Runs a copy of sleep under the name given, optionally with a library
    // preloaded; returns once the new image runs.
    pid_t Spawn(const std::string& name, const std::string& preload = {})
    {
        const std::string exe = m_dir + "/" + name;
        if (!fs::exists(exe)) {  // a running copy cannot be written over
            fs::copy_file("/bin/sleep", exe);
            fs::permissions(exe, fs::perms::owner_all);
        }
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0)
                env.emplace_back(*e);
        if (!preload.empty())
            env.push_back("LD_PRELOAD=" + preload);
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string arg0 = exe, arg1 = "30";
        char* argv[] = {arg0.data(), arg1.data(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        m_children.push_back(pid);
        const std::string link = "/proc/" + std::to_string(pid) + "/exe";
        for (int i = 0; i < 200; ++i) {
            std::error_code ec;
            if (fs::read_symlink(link, ec) == fs::path(exe) &&
                (preload.empty() || MapsHold(pid, preload)))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pid;
    }
    static bool MapsHold(pid_t pid, const std::string& path)
    {
        std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
        for (std::string line; std::getline(maps, line);)
            if (line.find(path) != std::string::npos)
                return true;
        return false;
    }
    static bool Holds(const std::vector<_PROCESSINFO>& found, pid_t pid, const char16_t* name)
    {
        return std::any_of(found.begin(), found.end(), [&](const _PROCESSINFO& p) {
            return p.pid == uint32_t(pid) && std::u16string(p.name.GetString()) == name;
        });
    }

    std::string m_dir;
    std::vector<pid_t> m_children;
};

TEST_F(Cy_Tlhelp32Test, FindsByExecutableInAnyCaseAndByModule)
{
    const pid_t lower = Spawn("app.exe");
    const pid_t upper = Spawn("APP.EXE");
    fs::create_directories(m_dir + "/lib");
    fs::copy_file("/lib/x86_64-linux-gnu/libm.so.6", m_dir + "/lib/app.exe");
    const pid_t withModule = Spawn("host.bin", m_dir + "/lib/app.exe");
    const pid_t other = Spawn("other.bin");

    std::vector<_PROCESSINFO> found;
    ASSERT_EQ(Cy_Tlhelp32::CheckRunningProcess(Cy_XString(u"C:\\dir\\app.exe"), found), 1);
    EXPECT_TRUE(Holds(found, lower, u"APP.EXE"));
    EXPECT_TRUE(Holds(found, upper, u"APP.EXE"));
    EXPECT_TRUE(Holds(found, withModule, u"HOST.BIN"));
    EXPECT_FALSE(std::any_of(found.begin(), found.end(), [&](const _PROCESSINFO& p) { return p.pid == uint32_t(other); }));
}

TEST_F(Cy_Tlhelp32Test, AStalledListingIsSkippedAndItsNameThereafter)
{
    // The stalled read is abandoned while it sleeps and ends after the
    // test: its count is an atomic.
    static pid_t s_stalled;
    static std::atomic<int> s_stalls;
    s_stalled = Spawn("stall.exe");
    s_stalls = 0;
    Cy_Tlhelp32::s_beforeModuleRead = [](uint32_t pid) {
        if (pid_t(pid) == s_stalled) {
            ++s_stalls;
            std::this_thread::sleep_for(std::chrono::milliseconds(3500));
        }
    };
    std::vector<_PROCESSINFO> found;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Cy_Tlhelp32::CheckRunningProcess(Cy_XString(u"nothing.exe"), found), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    const auto names = Cy_Tlhelp32::TimedOutNames();
    EXPECT_NE(std::find(names.begin(), names.end(), u"STALL.EXE"), names.end());

    const auto again = std::chrono::steady_clock::now();
    ASSERT_EQ(Cy_Tlhelp32::CheckRunningProcess(Cy_XString(u"nothing.exe"), found), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(2500));
    EXPECT_EQ(s_stalls.load(), 1);
    EXPECT_TRUE(found.empty());
}

TEST_F(Cy_Tlhelp32Test, KillingAListWithAnEndedProcessStillSucceeds)
{
    const pid_t gone = Spawn("kill.exe");
    const pid_t live = Spawn("kill.exe");
    std::vector<_PROCESSINFO> found;
    ASSERT_EQ(Cy_Tlhelp32::CheckRunningProcess(Cy_XString(u"kill.exe"), found), 1);
    ASSERT_TRUE(Holds(found, gone, u"KILL.EXE"));
    ASSERT_TRUE(Holds(found, live, u"KILL.EXE"));
    kill(gone, SIGKILL);
    waitpid(gone, nullptr, 0);
    // This process is never ended, nor one whose executable differs.
    _PROCESSINFO self;
    self.pid = uint32_t(getpid());
    self.name = Cy_XString(u"KILL.EXE");
    found.push_back(self);
    EXPECT_EQ(Cy_Tlhelp32::KillProcesses(found), 1);
    int status = 0;
    ASSERT_EQ(waitpid(live, &status, 0), live);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    m_children.clear();
}

}  // namespace
}  // namespace lumrt
