// The editor on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): what the
// screen shows of styled text with its caret, and of the member list, a
// caption-less popup above the editor's window that leaves the focus in
// the editor.
#include "../view/EditorHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/assist/MemberList.h"
#include "platform/window/WindowBackend.h"

#include <cstdlib>
#include <cstring>

namespace member_list_display_test {

using editor_harness::Scene;
using namespace codeedit;

bool HoldsColour(const plat::WindowPixels& pixels, COLORREF c)
{
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const uint8_t* p = pixels.bgra.data() + (static_cast<size_t>(y) * pixels.width + x) * 4;
            if (p[2] == GetRValue(c) && p[1] == GetGValue(c) && p[0] == GetBValue(c))
                return true;
        }
    return false;
}

TEST(EditorDisplay, TheScreenShowsTextAndTheMemberList)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    Scene scene(320, 200);
    CLumcodeedit& edit = scene.Editor();
    edit.SetLexer(kLexerScript);
    edit.SetKeyWords(0, "var");
    edit.StyleSetFore(kScriptKeyword, RGB(0, 0, 255));
    edit.SetText(u"var a = this.ds1.");
    edit.SetCurrentPos(edit.GetLength());
    edit.AddMemberString(u"set?1 setX?2", u"tip1;tip2", 7);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    editor_harness::Pump();
    const MemberListView list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(::GetFocus(), edit.m_hWnd) << "the list leaves the focus in the editor";

    plat::WindowPixels text;
    ASSERT_TRUE(plat::ReadWindowPixels(edit.m_hWnd, &text));
    EXPECT_TRUE(HoldsColour(text, RGB(0, 0, 255))) << "the keyword's colour";
    plat::WindowPixels popup;
    ASSERT_TRUE(plat::ReadWindowPixels(list.popup, &popup));
    EXPECT_TRUE(HoldsColour(popup, RGB(0, 120, 215))) << "the chosen row";

    edit.SendMessage(WM_KEYDOWN, VK_DOWN);
    edit.SendMessage(WM_KEYDOWN, VK_RETURN);
    edit.SendMessage(WM_CHAR, '\r');
    editor_harness::Pump();
    EXPECT_EQ(editor_harness::Units(edit.GetText()), u"var a = this.ds1.setX");
    EXPECT_FALSE(DescribeMemberList(edit).shown);
}

}  // namespace member_list_display_test
