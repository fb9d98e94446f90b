// The clipboard and the monitors on a real display through the GTK back
// end (LUM_WINDOW_BACKEND=gtk under Xvfb; skipped otherwise): the monitor
// walk sees the monitors `xrandr --setmonitor` makes, and `xclip -o` reads
// back what SetClipboard put in the text formats.
//
// GDK reads the monitors when it opens the display, so the monitor test
// comes first and sets the monitors before anything here reaches GTK; a
// background xclip holds the display meanwhile, since Xvfb forgets such
// monitors when its last client leaves.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/platform/DisplayTools.h"

#include <algorithm>
#include <cstdio>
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

namespace lumrt {
namespace {

using namespace testtools;

class SysUtilDisplay : public ::testing::Test {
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
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom);
    return text;
}

Cy_Rect ScreenRect(int index)
{
    Cy_Rect out;
    Cy_SystemUtil::GetScreenRect(index, out);
    return out;
}

TEST_F(SysUtilDisplay, MonitorsByIndexAreTheOnesXrandrMakes)
{
    if (!HasTool("xrandr") || !HasTool("xclip"))
        GTEST_SKIP() << "xrandr or xclip is not installed";
    XrandrMonitors monitors;
    if (!monitors.Made())
        GTEST_SKIP() << "this display's xrandr cannot make monitors";
    const int count = Cy_SystemUtil::GetMonitorCount();
    ASSERT_GE(count, 1);
    EXPECT_EQ(Text(ScreenRect(1)), "(0,0,320,480)");
    Cy_XString text;
    ASSERT_EQ(Cy_SystemUtil::GetScreenResolutionString(1, text), 0);
    EXPECT_EQ(text.ToUtf8String(), "320*480*16M");
    int width = -1;
    int height = -1;
    Cy_SystemUtil::GetScreenSize(0, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(Text(ScreenRect(count + 1)), "(0,0,0,0)");
    if (count < 2)
        GTEST_SKIP() << "GDK counts a monitor only while an output shows it; this server has one output";
    EXPECT_EQ(Text(ScreenRect(2)), "(320,0,640,480)");
    EXPECT_EQ(Cy_SystemUtil::IsPrimaryMonitor(1) + Cy_SystemUtil::IsPrimaryMonitor(2), 1);
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndex(400, 10), 2);
}

TEST_F(SysUtilDisplay, XclipReadsTheTextFormats)
{
    if (!HasTool("xclip"))
        GTEST_SKIP() << "xclip is not installed";
    EXPECT_EQ(Cy_SystemUtil::SetClipboard(5, Cy_XString(u"x")), -6);
    struct Row { unsigned format; const char* text; };
    for (const Row& row : {Row{1, "from the runtime \xc3\xbc\xe2\x82\xac"}, Row{0, "plain \xc3\xbc"}, Row{2, "a;b\n1;2"}}) {
        Cy_XString text;
        (void)text.SetUtf8(row.text);
        ASSERT_EQ(Cy_SystemUtil::SetClipboard(row.format, text), 0) << row.format;
        Cy_XString back;
        ASSERT_EQ(Cy_SystemUtil::GetClipboard(row.format, back), 0);
        EXPECT_EQ(back.ToUtf8String(), row.text) << row.format;
        if (row.format != 2) {
            EXPECT_EQ(RunServing({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"}), row.text)
                << row.format;
        }
    }
    EXPECT_EQ(Cy_SystemUtil::ClearClipboard(), 0);
}

}  // namespace
}  // namespace lumrt
