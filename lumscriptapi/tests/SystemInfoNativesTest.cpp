// The system information family through script on the headless back end's
// monitors: undefined against no argument, monitor indices that name none,
// the work area under the cursor, element positions under zoom, the
// host's name, the fixed answers and the system's family, version and
// word size.
#include "LumetraFixture.h"

#include "lumengine/platform/Cy_SystemUtil.h"

#include <sys/utsname.h>

namespace lumrt {
namespace {

class SystemInfoNativesTest : public testapi::LumetraTest {};

TEST_F(SystemInfoNativesTest, MonitorIndicesAndTheVirtualScreen)
{
    // The expected sizes are asked of the engine itself, so the test holds for whatever monitors
    // the back end reports. They are kept as text because Js answers in text.
    const std::string virtualWidth = std::to_string(Cy_SystemUtil::GetScreenWidth());
    int w1 = 0, h1 = 0;
    Cy_SystemUtil::GetScreenSize(1, w1, h1);
    ASSERT_GT(w1, 0);
    EXPECT_EQ(virtualWidth, Js("lumetra.__getScreenWidth()"));
    EXPECT_EQ(virtualWidth, Js("lumetra.__getScreenWidth(undefined)"));
    // A given argument is read as a monitor index: null behaves as 0, and both name no monitor
    // just as 99 does, so the width is 0.
    EXPECT_EQ("0", Js("lumetra.__getScreenWidth(0)"));
    EXPECT_EQ("0", Js("lumetra.__getScreenWidth(null)"));
    EXPECT_EQ("0", Js("lumetra.__getScreenWidth(99)"));
    EXPECT_EQ(std::to_string(w1), Js("lumetra.__getScreenWidth(1)"));
    EXPECT_EQ(std::to_string(h1), Js("lumetra.__getScreenHeight(1)"));
    EXPECT_EQ("0,0," + virtualWidth + "," + std::to_string(Cy_SystemUtil::GetScreenHeight()),
              Js("String(lumetra.__getScreenRect())"));
    // The rectangle tells undefined from no argument, unlike the width: no argument gives the
    // whole virtual screen, an explicit undefined an empty rectangle.
    EXPECT_EQ("0,0,0,0", Js("String(lumetra.__getScreenRect(undefined))"));
    EXPECT_EQ("true", Js("lumetra.__isPrimaryMonitor(1)"));
    EXPECT_EQ("false", Js("lumetra.__isPrimaryMonitor()"));
    EXPECT_EQ("false", Js("lumetra.__isPrimaryMonitor(0)"));
    EXPECT_EQ("0", Js("lumetra.__getMonitorIndex()"));
    // The work area of the monitor under the cursor.
    int left = 0, top = 0, right = 0, bottom = 0;
    // The monitor is found from the cursor here, so the cursor has to stay on it until the script
    // asks for the same width below.
    Cy_SystemUtil::GetScreenWorkArea(
        Cy_SystemUtil::GetMonitorIndex(Cy_SystemUtil::GetCursorX(), Cy_SystemUtil::GetCursorY()), left, top, right,
        bottom);
    EXPECT_EQ(std::to_string(right - left), Js("lumetra.__getScreenAvailWidth()"));
    EXPECT_EQ("0", Js("lumetra.__getScreenAvailWidth(0)"));
}

TEST_F(SystemInfoNativesTest, FixedAnswersAndTheHost)
{
    EXPECT_EQ("0", Js("lumetra.__getTaskbarSize()"));
    EXPECT_EQ("false", Js("lumetra.__isPhone()"));
    EXPECT_EQ("lumetra", Js("lumetra.__getNavigatorName()"));
    EXPECT_EQ("false", Js("lumetra.__isPluginMode()"));
    EXPECT_EQ("undefined", Js("String(lumetra.__getCurrentScreenID())"));
    // Language and processor count belong to the host, so just lower bounds are checked.
    EXPECT_LE(2u, Js("lumetra.__getSystemLanguage()").size());
    EXPECT_EQ("true", Js("lumetra.__getCPUCount() >= 1"));
    EXPECT_EQ("undefined", Js("lumetra.__setAccessibilityType('Standard')"));
}

// Scripts choose their desktop road by the family and the word size; the
// version names the system really running.
TEST_F(SystemInfoNativesTest, TheSystemItRunsOn)
{
    EXPECT_EQ("Windows", Js("lumetra.__getOSType()"));
    // The natives run inside the test's own process, so its pointer size decides the answer: 8
    // bytes give Win64.
    EXPECT_EQ(sizeof(void*) == 8 ? "Win64" : "Win32", Js("lumetra.__getSystemType()"));
    struct utsname name {};
    ASSERT_EQ(uname(&name), 0);
    // System name and release are joined by one space, so "Linux" and "6.1.0" would give "Linux
    // 6.1.0" even though the family above answers Windows.
    EXPECT_EQ(std::string(name.sysname) + " " + name.release, Js("lumetra.__getOSVersion()"));
}

TEST_F(SystemInfoNativesTest, ElementPositionsFollowTheZoom)
{
    const std::string window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 400, 300, 0, false, true, false)");
    const std::string node = Js("lumetra.__createControlElementHandle({}, " + window + ", 150, 75, 10, 10)");
    Js("lumetra.__appendElementHandle(0, " + node + ")");
    ASSERT_TRUE(Drain(std::stoi(window)));
    Cy_Window* w = Cy_WindowHandleManager::Find(std::stoi(window));
    EXPECT_EQ("150,75", Js("String(lumetra.__getElementPositionInFrame(" + node + "))"));
    // The zoom is a percentage and positions are divided by it: 150 * 100 / 150 = 100 and 75 * 100
    // / 150 = 50. The node itself does not move.
    w->zoom = 150;
    EXPECT_EQ("100,50", Js("String(lumetra.__getElementPositionInFrame(" + node + "))"));
    EXPECT_EQ("100,50", Js("String(lumetra.__getElementXYInWindow(" + node + "))"));
    // A zoom of 0 counts as unscaled, so the position is the one seen before the zoom was set.
    w->zoom = 0;
    EXPECT_EQ("150,75", Js("String(lumetra.__getElementPositionInFrame(" + node + "))"));
    w->zoom = 100;
    EXPECT_EQ("undefined", Js("String(lumetra.__getElementScreenPosition(987654))"));
    // For an unknown handle this native still returns a pair, with both entries undefined, where
    // the screen position above is undefined as a whole.
    EXPECT_EQ("2,undefined,undefined",
              Js("var p = lumetra.__getElementPositionInFrame(987654); p.length + ',' + p[0] + ',' + p[1]"));
    EXPECT_EQ("2", Js("lumetra.__getElementScreenPosition(" + node + ").length"));
    Js("lumetra.__destroyElementHandle(0, " + node + ")");
    // The node's removal is drained while its window still exists; the close after it takes effect
    // in the Pump.
    Drain(std::stoi(window));
    Js("lumetra.__closeWindowHandle(" + window + ")");
    Pump();
}

}  // namespace
}  // namespace lumrt
