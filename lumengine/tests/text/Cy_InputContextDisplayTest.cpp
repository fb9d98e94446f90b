// The edit model's clipboard keys on a real display (LUM_WINDOW_BACKEND=gtk
// under Xvfb; skipped otherwise): Ctrl+C in a password model copies
// nothing, which `xclip -o` confirms, Ctrl+C in a plain model puts the
// value's units on the clipboard, and Ctrl+V pastes what xclip put there.
#include "tests/text/InputContextFixture.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WindowBackend.h"
#include "tests/platform/DisplayTools.h"

#include <cstring>
#include <fstream>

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

}  // namespace
}  // namespace lumrt
