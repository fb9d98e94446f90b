// The application's tooltip on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, as CI runs it under xvfb-run;
// skipped otherwise): shown at the right edge of a monitor that `xrandr
// --setmonitor` makes smaller than the screen, it stays on that monitor,
// and what the screen shows of it is compared with
// scenes/tooltip-gtk-edge.png (written to the working folder as
// tooltip-gtk-edge-actual.png when it differs).
//
// GDK reads the monitors when it opens the display, so the monitor is
// made before anything here reaches GTK; a background xclip holds the
// display meanwhile, as Xvfb resets when its last client leaves.
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include "lumbase/value/Cy_Variant.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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

// Starts a program by its argument vector, its output discarded; -1 when
// it cannot be started.
pid_t Start(const std::vector<std::string>& args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs a program to its end: true when it exited with 0.
bool Run(const std::vector<std::string>& args)
{
    const pid_t pid = Start(args);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

constexpr int kMonitorWidth = 640;
constexpr int kMonitorHeight = 480;

// One monitor in the top-left corner of the screen, for the test's length.
class XrandrMonitor {
public:
    XrandrMonitor()
    {
        m_holder = Start({"xclip", "-i", "-quiet", "-selection", "secondary"});
        for (int attempt = 0; attempt < 200 && !m_made; ++attempt)
            m_made = Run({"xrandr", "--setmonitor", "lum-tip", "640/170x480/127+0+0", "screen"});
    }
    ~XrandrMonitor()
    {
        (void)Run({"xrandr", "--delmonitor", "lum-tip"});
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

bool HasTool(const char* name)
{
    return Run({"sh", "-c", std::string("command -v ") + name});
}

TEST(Cy_TooltipDisplayTest, StaysOnTheMonitorAtItsEdge)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    if (!HasTool("xrandr") || !HasTool("xclip"))
        GTEST_SKIP() << "xrandr or xclip is not installed";
    XrandrMonitor monitor;
    if (!monitor.Made())
        GTEST_SKIP() << "this display's xrandr cannot make monitors";
    // The first question reaches GTK, which opens the display now.
    Cy_Rect screen;
    Cy_SystemUtil::GetScreenRect(1, screen);
    if (screen != Cy_Rect(0, 0, kMonitorWidth, kMonitorHeight))
        GTEST_SKIP() << "GDK does not see the monitor xrandr made";

    Cy_ObjectPtrT<RecordingGlobal> global(new RecordingGlobal());
    Cy_Tooltip* tooltip = global->GetApplication()->GetTooltipPopup();
    ASSERT_NE(tooltip, nullptr);
    const std::pair<const char*, const char*> styles[] = {
        {"font", "9 DejaVu Sans"}, {"color", "#202020"}, {"background", "#ffffe1"},
        {"border", "1px solid #404040"}, {"padding", "1 4"},
    };
    for (const auto& [name, value] : styles)
        ASSERT_EQ(tooltip->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;

    // Shown by the pointer near the monitor's right edge: it ends at the
    // edge instead of running onto the screen beyond the monitor.
    const Cy_XString text("Save the form");
    const int width = int(tooltip->GetTooltipRect(text).Width());
    Cy_Point point(kMonitorWidth - 10, 200);
    ASSERT_EQ(global->GetApplication()->ShowTooltipPopup(nullptr, point, 0, text), 1);
    ASSERT_EQ(tooltip->IsShow(), 1);
    EXPECT_EQ(point.x, kMonitorWidth - width);
    const Cy_Rect shown = tooltip->GetPopupRect();
    EXPECT_EQ(shown.right, kMonitorWidth);

    Cy_Window* window = tooltip->GetPopupWindow()->GetInnerWindow();
    ASSERT_NE(window, nullptr);
    tooltip->GetPopupWindow()->GetComponentCanvas()->RedrawCanvas(4);
    window->UpdateWindow();
    plat::WindowPixels pixels;
    ASSERT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &pixels));
    ASSERT_EQ(pixels.width, width);
    // The screen keeps no alpha for the layered popup: its clear parts
    // show black, the rest its colours.
    const auto colour = [&](int x, int y) {
        const uint8_t* p = &pixels.bgra[(size_t(y) * pixels.width + x) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    EXPECT_EQ(colour(0, pixels.height / 2), 0x404040u);
    EXPECT_EQ(colour(pixels.width - 1, pixels.height / 2), 0x404040u);
    EXPECT_EQ(colour(2, 2), 0xFFFFE1u);

    std::vector<uint8_t> opaque = pixels.bgra;
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    const std::string png = plat::EncodePng(opaque.data(), pixels.width, pixels.height, pixels.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string path = std::string(LUM_SCENE_TEST_DIR) + "/tooltip-gtk-edge.png";
    std::ifstream file(path, std::ios::binary);
    const std::string reference((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (reference != png) {
        std::ofstream("tooltip-gtk-edge-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the screen's tooltip differs from " << path << "; it is in tooltip-gtk-edge-actual.png";
    }
    (void)global->GetApplication()->HideTooltipPopup();
    global->OnDestroy();
}

}  // namespace
