// The test-side launcher of loopback Python servers: a test program that
// dies without stopping its server (a crash, an abort) leaves no server
// behind to hold the test runner's output pipe.
#include "LoopbackPythonServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// True once the process of pid has ended (gone, or a zombie waiting for
// its new parent to reap it).
bool Ended(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    return text.empty() || (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z');
}

// Starts a server that writes its own process id as its "port" and waits,
// records that id in pidFile, and dies without stopping it.
[[noreturn]] void StartAndDie(const std::string& folder, const std::string& pidFile)
{
    const std::string script = folder + "/wait.py";
    std::ofstream(script) << "import os, sys, time\n"
                             "open(sys.argv[2], 'w').write(str(os.getpid()))\n"
                             "time.sleep(60)\n";
    plat_test::LoopbackPythonServer server("plat-orphan");
    std::string portText, why;
    if (!server.Start(script, {"--port-file", server.Folder() + "/port"}, server.Folder() + "/port", "the server",
                      portText, why))
        _exit(3);
    std::ofstream(pidFile) << portText;
    std::abort();
}

}  // namespace

TEST(LoopbackPythonServerDeathTest, ADeadTestProgramLeavesNoServerBehind)
{
    if (access("/usr/bin/python3", X_OK) != 0)
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    plat_test::LoopbackPythonServer scratch("plat-orphan-test");
    ASSERT_FALSE(scratch.Folder().empty());
    // The dying program runs this test afresh (a new scratch folder): it
    // takes the first run's from the environment.
    const char* given = getenv("PLAT_ORPHAN_FOLDER");
    const std::string folder = given ? given : scratch.Folder();
    setenv("PLAT_ORPHAN_FOLDER", folder.c_str(), 1);
    const std::string pidFile = folder + "/server.pid";
    EXPECT_DEATH(StartAndDie(folder, pidFile), "");
    unsetenv("PLAT_ORPHAN_FOLDER");
    std::ifstream file(pidFile);
    int pid = 0;
    ASSERT_TRUE(file >> pid) << "the server never started";
    ASSERT_GT(pid, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Ended(pid) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Ended(pid)) << "the server " << pid << " outlived its test program";
}
