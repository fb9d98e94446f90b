// The edit model's clipboard keys on a real display (LUM_WINDOW_BACKEND=gtk
// under Xvfb; skipped otherwise): Ctrl+C in a password model copies
// nothing, which `xclip -o` confirms, Ctrl+C in a plain model puts the
// value's units on the clipboard, and Ctrl+V pastes what xclip put there;
// a right click shows the window's edit menu as the desktop's menu, and
// "Copy" picked there (xdotool's keys) reaches the clipboard.
#include "tests/text/InputContextFixture.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WindowBackend.h"
#include "tests/platform/DisplayTools.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

using testedit::FixedModel;
using testedit::Text;
using namespace testtools;

class EditDisplay : public testedit::EditBench {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") || std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
            GTEST_SKIP() << "not on the GTK back end with a display";
        if (!HasTool("xclip"))
            GTEST_SKIP() << "xclip is not installed";
        EditBench::SetUp();
    }
    static void CtrlKey(FixedModel& m, WPARAM key)
    {
        plat::window_input::KeyDown(VK_CONTROL, 0, false);
        MSG msg{nullptr, WM_KEYDOWN, key, 0, 0, {}};
        m.PreTranslateMessage(msg);
        plat::window_input::KeyUp(VK_CONTROL, 0, false);
    }
    static std::string Clipboard()
    {
        return RunServing({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    }
};

TEST_F(EditDisplay, CopyAndPasteKeysThroughTheDisplaysClipboard)
{
    ASSERT_EQ(Cy_SystemUtil::SetClipboard(1, Cy_XString(u"before")), 0);
    FixedModel secret;
    Prepare(secret);
    secret.SetPassword(1);
    secret.SetValue(Cy_XString(u"hidden"), 0);
    secret.SetSelect(0, -1);
    secret.events.clear();
    CtrlKey(secret, 'C');
    EXPECT_EQ(secret.Names(), std::vector<std::u16string>{u"onkeydown"});
    EXPECT_EQ(Clipboard(), "before");

    FixedModel plain;
    Prepare(plain, 200, 100, 1);
    plain.SetValue(Cy_XString(u"one\r\ntwo"), 0);
    plain.SetSelect(2, 5);
    CtrlKey(plain, 'C');
    EXPECT_EQ(Clipboard(), "e\r\nt");  // display [2, 5) is "e" LF "t"

    // What another program put there pastes into the password model too.
    const std::string file = ::testing::TempDir() + "edit_display_clip.txt";
    std::ofstream(file) << "pasted";
    Start({"xclip", "-i", "-selection", "clipboard", file}, nullptr);
    Cy_XString now;
    for (int i = 0; i < 100 && (Cy_SystemUtil::GetClipboard(1, now) != 0 || !(now == u"pasted")); ++i)
        RunServing({"sleep", "0.02"});
    secret.SetSelect(6, 6);
    CtrlKey(secret, 'V');
    EXPECT_EQ(Text(secret.GetValue()), u"hiddenpasted");
}

TEST_F(EditDisplay, TheEditMenusCopyReachesTheDisplaysClipboard)
{
    if (!HasTool("xdotool"))
        GTEST_SKIP() << "xdotool is not installed";
    window.hwnd = testwin::MakeWindow(100, 100, 300, 200);
    ASSERT_NE(window.hwnd, nullptr);
    std::vector<uint8_t> grey(size_t(300) * 200 * 4, 220);
    ASSERT_TRUE(plat::PresentWindow(window.hwnd, RECT{0, 0, 300, 200}, grey.data(), 300 * 4, 300, 200, false));
    ASSERT_EQ(Cy_SystemUtil::SetClipboard(1, Cy_XString(u"before")), 0);
    FixedModel m;
    Prepare(m);
    m.SetValue(Cy_XString(u"one two"), 0);
    m.SetSelect(0, 3);
    m.answers = {{u"oncontextmenu", 1}};
    const int32_t hadGlobal = CyWindowInputSettings().platformGlobal;
    CyWindowInputSettings().platformGlobal = 1;
    SetCursorPos(160, 140);
    RunServing({"sleep", "0.3"});
    // The user, once the menu is up: away from it, to its first item,
    // one down to "Copy", and takes it.
    std::thread user([] {
        (void)std::system("xdotool sleep 0.8 mousemove 700 700 sleep 0.2 key Home sleep 0.1 key Down "
                          "sleep 0.1 key Return");
    });
    MSG rup{window.hwnd, WM_RBUTTONUP, 0, LPARAM(40 << 16 | 60), 0, {}};
    m.PreTranslateMessage(rup);  // the menu runs here until it closes
    user.join();
    CyWindowInputSettings().platformGlobal = hadGlobal;
    MSG command{};
    ASSERT_TRUE(PeekMessageW(&command, window.hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(40005u, UINT(command.wParam & 0xFFFF));
    m.events.clear();
    m.PreTranslateMessage(command);
    EXPECT_EQ(m.Names(), std::vector<std::u16string>{u"oncopy"});
    EXPECT_EQ(Clipboard(), "one");
    DestroyWindow(window.hwnd);
    window.hwnd = nullptr;
}

}  // namespace
}  // namespace lumrt
