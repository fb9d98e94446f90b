// The tooltip on a real display (LUM_WINDOW_BACKEND=gtk under Xvfb;
// skipped otherwise): on a monitor `xrandr --setmonitor` makes smaller
// than the screen, a tooltip asked for near that monitor's right or bottom
// edge is moved inside it, and the screen shows its text on the pale
// ground (written as a PNG to look at).
#include "lumengine/window/Cy_TooltipWindow.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/graphics/font/FontFixture.h"
#include "tests/platform/DisplayTools.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace lumrt {
namespace {

using namespace testtools;

// One monitor of 640 x 480 at the screen's corner, for the test's length.
// The server forgets a monitor when the last client goes: a client holds
// the display meanwhile too.
class SmallMonitor {
public:
    SmallMonitor()
    {
        m_holder = Start({"xclip", "-i", "-quiet", "-selection", "secondary"}, nullptr);
        // Held once the holder owns its selection.
        for (int i = 0; i < 200 && std::system("xclip -o -selection secondary >/dev/null 2>&1") != 0; ++i)
            Run({"sleep", "0.01"});
        for (int attempt = 0; attempt < 200 && !m_made; ++attempt) {
            Run({"xrandr", "--setmonitor", "lum-tooltip", "640/170x480/127+0+0", "screen"});
            m_made = Run({"xrandr", "--listmonitors"}).find("lum-tooltip") != std::string::npos;
        }
    }
    ~SmallMonitor()
    {
        Run({"xrandr", "--delmonitor", "lum-tooltip"});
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

RECT MonitorAt(int x, int y)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcMonitor;
}

TEST(TooltipDisplay, KeptInsideTheMonitorXrandrMakes)
{
    if (!std::getenv("DISPLAY") || std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end with a display";
    if (!HasTool("xrandr") || !HasTool("xclip"))
        GTEST_SKIP() << "xrandr or xclip is not installed";
    lumrt_test::UseTestFonts();
    // Made before this process's GTK connects: GDK reads the monitors as
    // it comes up and is not told of a monitor made later.
    SmallMonitor monitor;
    if (!monitor.Made())
        GTEST_SKIP() << "this display's xrandr cannot make monitors";
    const RECT small = MonitorAt(10, 10);
    ASSERT_EQ(640, small.right);
    ASSERT_EQ(480, small.bottom);

    // The pre-render thread presents what a paint asks for.
    Cy_PreRenderManager::GetManager()->Init();
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
    auto* owner = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, owner->Create(WS_POPUP | WS_VISIBLE, 20, 20, 200, 150, nullptr, 0));
    auto* tip = testwin::Held(new Cy_TooltipWindow);
    ASSERT_EQ(1, tip->Create(0, 0, 0, 0, owner));
    tip->SetTooltipText(Cy_XString(u"Saves the form"));
    RECT size{};
    GetWindowRect(tip->hwnd, &size);
    const int w = size.right - size.left;
    const int h = size.bottom - size.top;
    ASSERT_GT(w, 20);
    struct Case {
        int x, y;
        int left, top;
    };
    const Case cases[] = {
        {630, 100, 640 - w, 100},  // past the small monitor's right edge
        {100, 475, 100, 480 - h},  // past its bottom edge
        {200, 200, 200, 200},      // inside: where it was asked for
    };
    for (const Case& c : cases) {
        tip->ShowTooltip(c.x, c.y, 0, 1);
        RECT r{};
        GetWindowRect(tip->hwnd, &r);
        EXPECT_EQ(c.left, r.left) << c.x << "," << c.y;
        EXPECT_EQ(c.top, r.top) << c.x << "," << c.y;
    }
    // What the screen shows of it: the text on the pale ground.
    tip->ShowTooltip(630, 100, 0, 1);
    for (int i = 0; i < 50; ++i) {
        plat::WindowPixels presented;
        if (plat::ReadPresentedPixels(tip->hwnd, &presented) && presented.width == w)
            break;
        RunServing({"sleep", "0.02"});
    }
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(tip->hwnd, &shown));
    ASSERT_EQ(w, shown.width);
    EXPECT_EQ(0xE1, shown.bgra[0]);  // blue of 0xFFFFFFE1 at the corner
    EXPECT_EQ(0xFF, shown.bgra[2]);
    const std::string path = ::testing::TempDir() + "tooltip_gtk.png";
    std::ofstream(path, std::ios::binary) << plat::EncodePng(shown.bgra.data(), shown.width, shown.height,
                                                             shown.width * 4, plat::PixelOrder::BGRA, true);
    std::printf("shown: %s\n", path.c_str());
    tip->Destroy();
    tip->Release();
    owner->Destroy();
    owner->Release();
    Cy_PreRenderManager::GetManager()->Stop();
}

}  // namespace
}  // namespace lumrt
