// The IDE's end of the debug channel against the engine's own end in
// another process (the test host beside this program, started with this
// process's id as the channel id): the start probe, stops at lines, the
// call stack, watch expressions and their members, the active frame,
// function entries and exits, and the end.
#include "DebugRecorder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string HostPath()
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return {};
    std::string path = self;
    return path.substr(0, path.rfind('/') + 1) + "lumscripttool_debughost";
}

// The script process; killed if a test leaves it waiting.
class Host {
public:
    explicit Host(const std::vector<std::string>& arguments)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_out = out[0];
    }
    ~Host()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0)
            close(m_out);
    }
    bool Started() const { return m_pid > 0; }
    // Kills it where it stands, as a stopped debuggee can be.
    void Kill()
    {
        kill(m_pid, SIGKILL);
        Wait();
    }
    // What it printed, and its exit code (-1 for no normal exit).
    std::string Output()
    {
        std::string text;
        char buffer[512];
        ssize_t n;
        while ((n = read(m_out, buffer, sizeof buffer)) > 0)
            text.append(buffer, size_t(n));
        return text;
    }
    int Wait()
    {
        int status = 0;
        const pid_t pid = m_pid;
        m_pid = -1;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

const char* const kScript = "function add(a, b) {\n"        // 1
                            "    var o = {p: 1, q: 2};\n"    // 2
                            "    var arr = [4, 5, 6];\n"     // 3
                            "    var x = a + b;\n"           // 4
                            "    return x;\n"                // 5
                            "}\n"                            // 6
                            "var total = add(2, 3);\n";      // 7

// The watch table at the stop on line 5, asked in order.
struct Watch {
    const char* expression;
    int32_t member;
    const char* call;
};
const Watch kWatches[] = {
    {"x * 10", -1, "watch [x * 10] -1 [50]"},
    {"bad ((", -1, "watch [bad ((] -4 []"},
    {"o", -1, "watch [o] -3 [[object Object]]"},
    {"o", 0, "watch [o] 0 [p]"},
    {"o", 1, "watch [o] 1 [q]"},
    {"o", 2, "watch [o] -1 []"},
    // A script array is an object to the engine: its members are named
    // "0", "1" and so on.
    {"arr", -1, "watch [arr] -3 [4,5,6]"},
    {"arr", 0, "watch [arr] 0 [0]"},
    {"arr", 2, "watch [arr] 2 [2]"},
    {"arr", 3, "watch [arr] -1 []"},
};

TEST(ScriptDebugEngine, TheIdeDrivesAScriptInAnotherProcess)
{
    const std::string id = std::to_string(getpid());
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(id.c_str())), 1);
    Host host({HostPath(), id, "dbg.vex", kScript});
    ASSERT_TRUE(host.Started());

    EXPECT_EQ(ide.Next(), "start");
    EXPECT_EQ(ide.Next(), "go dbg.vex 7");
    ide.Go();
    EXPECT_EQ(ide.Next(), "go dbg.vex 2");
    EXPECT_EQ(ide.entries, 1);
    EXPECT_EQ(ide.depth, 1);
    ide.Go();
    EXPECT_EQ(ide.Next(), "go dbg.vex 3");
    ide.Go();
    EXPECT_EQ(ide.Next(), "go dbg.vex 4");
    ide.Go();
    ASSERT_EQ(ide.Next(), "go dbg.vex 5");

    // The frames, innermost first, until the empty function text (the
    // script's own code); past the outermost every text is empty.
    std::vector<std::string> frames;
    for (int32_t frame = 0; frame < 10; ++frame) {
        ASSERT_EQ(ide.RequestCallStackInfo(frame), 1);
        frames.push_back(ide.Next());
        if (frames.back().starts_with("frame " + std::to_string(frame) + " []"))
            break;
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"frame 0 [add(a=2, b=3)] [dbg.vex] 5", "frame 1 [] [dbg.vex] 7"}));
    ASSERT_EQ(ide.RequestCallStackInfo(6), 1);
    EXPECT_EQ(ide.Next(), "frame 6 [] [] 0");

    for (const Watch& watch : kWatches) {
        ASSERT_EQ(ide.RequestWatchExpression(Cy_XString(watch.expression), watch.member), 1);
        EXPECT_EQ(ide.Next(), watch.call);
    }
    // 400 characters, of which the engine gets the first 383: a sum of 192
    // ones, where the whole text would end in a "+".
    std::string sum = "1";
    for (int k = 0; k < 199; ++k)
        sum += "+1";
    sum += "+";
    ASSERT_EQ(sum.size(), 400u);
    ASSERT_EQ(ide.RequestWatchExpression(Cy_XString(sum.c_str()), -1), 1);
    EXPECT_EQ(ide.Next(), "watch [" + sum.substr(0, 383) + "] -1 [192]");

    ASSERT_EQ(ide.SetActiveCallStack(1), 1);
    EXPECT_EQ(ide.Next(), "active 1");
    ASSERT_EQ(ide.SetActiveCallStack(5), 1);
    EXPECT_EQ(ide.Next(), "active -1");

    ide.goOnAtLines = true;
    ide.Go();
    EXPECT_EQ(ide.Next(), "end");
    EXPECT_EQ(host.Output(), "enabled 1\nrun 0\ntotal 5\n");
    EXPECT_EQ(host.Wait(), 0);
    EXPECT_EQ(ide.entries, 1);
    EXPECT_EQ(ide.exits, 1);
    EXPECT_EQ(ide.depth, 0);
    EXPECT_EQ(ide.maxDepth, 1);
    EXPECT_EQ(ide.Pending(), std::vector<std::string>());

    EXPECT_EQ(ide.Finalize(), 1);
    EXPECT_FALSE(ide.IsListening());
    EXPECT_EQ(ide.Finalize(), 0);
}

// An IDE that takes the engine's word for its own number: the probe fails
// and the script runs undebugged.
class WrongEcho : public DebugRecorder {
public:
    int32_t ResponseDebugStart() override
    {
        RequestCallStackInfo(0);
        return 1;
    }
};

TEST(ScriptDebugEngine, AProbeNotEchoedLeavesDebuggingOff)
{
    const std::string id = std::to_string(getpid());
    WrongEcho ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(id.c_str())), 1);
    Host host({HostPath(), id, "dbg.vex", kScript});
    ASSERT_TRUE(host.Started());
    EXPECT_EQ(host.Output(), "enabled 0\n");
    EXPECT_EQ(host.Wait(), 3);
    EXPECT_EQ(ide.Finalize(), 1);
}

// A debuggee killed while it waits at a line never closes its names; the
// next channel of the same id in this process is made all the same, and a
// new debuggee runs under it.
TEST(ScriptDebugEngine, AKilledDebuggeeLeavesTheIdFreeForTheNextChannel)
{
    const std::string id = std::to_string(getpid());
    {
        DebugRecorder ide;
        ASSERT_EQ(ide.InitializeNames(Cy_XString(id.c_str())), 1);
        Host host({HostPath(), id, "dbg.vex", kScript});
        ASSERT_TRUE(host.Started());
        EXPECT_EQ(ide.Next(), "start");
        ASSERT_EQ(ide.Next(), "go dbg.vex 7");
        host.Kill();
        EXPECT_EQ(ide.Finalize(), 1);
    }
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(id.c_str())), 1);
    ide.goOnAtLines = true;
    Host host({HostPath(), id, "dbg.vex", kScript});
    ASSERT_TRUE(host.Started());
    EXPECT_EQ(ide.Next(), "start");
    EXPECT_EQ(ide.Next(), "go dbg.vex 7");
    EXPECT_EQ(host.Output(), "enabled 1\nrun 0\ntotal 5\n");
    EXPECT_EQ(host.Wait(), 0);
    EXPECT_EQ(ide.Finalize(), 1);
}

}  // namespace
