// The clipboard and the monitors on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, as CI runs it on the X server
// with two dummy outputs, scripts/xdummy-run.sh; skipped otherwise): the
// monitor walk sees the monitors `xrandr --setmonitor` makes, and `xclip
// -o` reads back what SetClipboard put.
//
// GDK reads the monitors when it opens the display, so the monitor test
// comes first in this file and sets the monitors before anything here
// reaches GTK. A monitor made with xrandr lives only while a client is
// connected (Xvfb resets when the last one leaves), so a background xclip
// holds the display meanwhile.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace {

bool HasTool(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0)
            return true;
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

// Starts a program with stdin from /dev/null and stdout into *out (or to
// /dev/null); -1 when it cannot be started.
pid_t Start(const std::vector<std::string>& args, int* out)
{
    int pipeEnds[2] = {-1, -1};
    if (out && pipe2(pipeEnds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        close(pipeEnds[1]);
        *out = pipeEnds[0];
    }
    return pid;
}

std::string ReadAll(int fd)
{
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(got));
    close(fd);
    return text;
}

// Runs a program that needs nothing of this process; its output.
std::string Run(const std::vector<std::string>& args)
{
    int out = -1;
    const pid_t pid = Start(args, &out);
    if (pid < 0)
        return "";
    std::string text = ReadAll(out);
    waitpid(pid, nullptr, 0);
    return text;
}

// Runs a program that asks this process for something over the display
// (the clipboard's owner): the thread serves the display while it waits,
// through its message queue, for at most `rounds` turns of a 10 ms timer.
std::string RunServing(const std::vector<std::string>& args, int rounds = 1000)
{
    int out = -1;
    const pid_t pid = Start(args, &out);
    if (pid < 0)
        return "";
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
    int status = 0;
    bool ended = false;
    MSG msg{};
    for (int i = 0; i < rounds && !ended && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i) {
        DispatchMessageW(&msg);
        ended = waitpid(pid, &status, WNOHANG) == pid;
    }
    KillTimer(nullptr, timer);
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    return ReadAll(out);
}

class Cy_SystemUtilDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display";
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
            GTEST_SKIP() << "not on the GTK back end";
    }
};

// The outputs xrandr lists as connected, in its order.
std::vector<std::string> ConnectedOutputs()
{
    std::vector<std::string> names;
    const std::string listed = Run({"xrandr"});
    for (size_t at = 0; at < listed.size();) {
        const size_t end = std::min(listed.find('\n', at), listed.size());
        const std::string line = listed.substr(at, end - at);
        const size_t blank = line.find(' ');
        if (blank != std::string::npos && line.compare(blank, 11, " connected ") == 0)
            names.push_back(line.substr(0, blank));
        at = end + 1;
    }
    return names;
}

// Two monitors side by side, made for the length of the test, each on an
// output of its own where the server has two (GDK counts only a monitor
// that an output shows); the second on none where it has one (Xvfb).
class XrandrMonitors {
public:
    XrandrMonitors()
    {
        m_holder = Start({"xclip", "-i", "-quiet", "-selection", "secondary"}, nullptr);
        // Until the holder is connected, the monitors vanish with the xrandr
        // that made them; ask until they are seen to stay.
        for (int attempt = 0; attempt < 200 && !m_made; ++attempt) {
            const std::vector<std::string> outputs = ConnectedOutputs();
            const std::string left = outputs.empty() ? "screen" : outputs[0];
            const std::string right = outputs.size() > 1 ? outputs[1] : "none";
            Run({"xrandr", "--setmonitor", "lum-left", "320/85x480/127+0+0", left, "--setmonitor", "lum-right",
                 "320/85x480/127+320+0", right});
            const std::string listed = Run({"xrandr", "--listmonitors"});
            m_made = listed.find("lum-left") != std::string::npos && listed.find("lum-right") != std::string::npos;
        }
    }
    ~XrandrMonitors()
    {
        Run({"xrandr", "--delmonitor", "lum-left"});
        Run({"xrandr", "--delmonitor", "lum-right"});
        if (m_holder > 0) {
            kill(m_holder, SIGTERM);
            waitpid(m_holder, nullptr, 0);
        }
    }
    bool Made() const { return m_made; }

private:
    pid_t m_holder = -1;
    bool m_made = false;
};

std::string Text(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

Cy_Rect ScreenRect(int index)
{
    Cy_Rect out;
    Cy_SystemUtil::GetScreenRect(index, out);
    return out;
}

TEST_F(Cy_SystemUtilDisplayTest, MonitorWalkSeesTheMonitorsXrandrMakes)
{
    if (!HasTool("xrandr") || !HasTool("xclip"))
        GTEST_SKIP() << "xrandr or xclip is not installed";
    XrandrMonitors monitors;
    if (!monitors.Made())
        GTEST_SKIP() << "this display's xrandr cannot make monitors";

    // The first question reaches GTK, which opens the display now.
    const int count = Cy_SystemUtil::GetMonitorCount();
    ASSERT_GE(count, 1);
    EXPECT_EQ(Text(ScreenRect(1)), "(0,0,320,480)");
    Cy_XString info;
    EXPECT_EQ(Cy_SystemUtil::GetScreenInfo(info), 0);
    EXPECT_STREQ(info.GetString(), "320*480*16M");
    if (count < 2) {
        EXPECT_EQ(Cy_SystemUtil::IsPrimaryMonitor(1), 1);
        GTEST_SKIP() << "GDK counts a monitor only while an output shows it, and this server has one output: "
                        "the walk saw lum-left alone";
    }
    EXPECT_EQ(Text(ScreenRect(2)), "(320,0,640,480)");
    EXPECT_EQ(Cy_SystemUtil::IsPrimaryMonitor(1) + Cy_SystemUtil::IsPrimaryMonitor(2), 1);
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndex(400, 10), 2);
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndex(10, 10), 1);
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndexFromHandle(Cy_SystemUtil::GetMonitorHandleFromIndex(2)), 2);
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    ASSERT_EQ(window->Create(WS_POPUP, 400, 10, 100, 100, nullptr), 1);
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIdx(window.Get()), 2);
    window->Destroy();
}

TEST_F(Cy_SystemUtilDisplayTest, XclipReadsWhatSetClipboardPut)
{
    if (!HasTool("xclip"))
        GTEST_SKIP() << "xclip is not installed";
    struct Row {
        const char* format;
        const char* text;
    };
    for (const Row& row : {Row{"CF_UNICODETEXT", "from the engine \xc3\xbc\xe2\x82\xac"}, Row{"CF_TEXT", "plain"}}) {
        ASSERT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString(row.format), Cy_Variant(Cy_XString(row.text))), 0);
        EXPECT_EQ(RunServing({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"}), row.text)
            << row.format;
    }
    EXPECT_EQ(Cy_SystemUtil::ClearClipboard(), 0);
}

}  // namespace
