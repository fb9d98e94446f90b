// Items of a window's system menu: enabling answers the previous state,
// by command and by position apart; removing forgets an item; a menu
// handle naming no menu fails.
#include "platform/window/WinMenu.h"

#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

class MenuTest : public wintest::WindowTest {
protected:
    void TearDown() override
    {
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }
};

}  // namespace

TEST_F(MenuTest, EnableAnswersThePreviousState)
{
    HWND hwnd = wintest::Top(0, 0, 10, 10);
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    ASSERT_TRUE(menu);
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED), BOOL(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED), BOOL(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_DISABLED), BOOL(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYPOSITION | MF_GRAYED), BOOL(MF_ENABLED));

    EXPECT_TRUE(RemoveMenu(menu, SC_CLOSE, MF_BYCOMMAND));
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED), BOOL(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYPOSITION | MF_ENABLED), BOOL(MF_GRAYED));

    DestroyWindow(hwnd);
    EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_GRAYED), -1);
    EXPECT_FALSE(RemoveMenu(menu, SC_CLOSE, MF_BYCOMMAND));
    EXPECT_FALSE(RemoveMenu(nullptr, 0, 0));
}

// Popups loaded from a built-in table: items by position and command, the
// scripted pick, greyed items that cannot be picked, WM_COMMAND without
// TPM_RETURNCMD.
namespace {

const MENUTABLEROW kTable[] = {
    {MF_POPUP, 0, u"_TEST_"},
    {MF_STRING, 9001, u"Open\tCtrl+O"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 9002, u"Close"},
    {MF_POPUP, 0, u"_SECOND_"},
    {MF_STRING, 9003, u"Other"},
};
HINSTANCE const kModule = reinterpret_cast<HINSTANCE>(0x7000);

}  // namespace

TEST_F(MenuTest, TablesLoadAsPopupsAndTheScriptedPickReturns)
{
    plat::RegisterMenuTable(kModule, 77, kTable, 6);
    EXPECT_EQ(nullptr, LoadMenuW(kModule, MAKEINTRESOURCEW(78)));
    HMENU bar = LoadMenuW(kModule, MAKEINTRESOURCEW(77));
    ASSERT_TRUE(bar);
    EXPECT_EQ(2, GetMenuItemCount(bar));
    HMENU popup = GetSubMenu(bar, 0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(3, GetMenuItemCount(popup));
    EXPECT_EQ(9001u, GetMenuItemID(popup, 0));
    EXPECT_EQ(0u, GetMenuItemID(popup, 1));
    EXPECT_EQ(UINT(MF_SEPARATOR), GetMenuState(popup, 1, MF_BYPOSITION));
    char16_t text[32]{};
    EXPECT_EQ(11, GetMenuStringW(popup, 9001, text, 32, MF_BYCOMMAND));
    EXPECT_EQ(std::u16string(u"Open\tCtrl+O"), std::u16string(text));

    HWND owner = wintest::Top(0, 0, 10, 10);
    EXPECT_EQ(BOOL(MF_ENABLED), EnableMenuItem(popup, 9002, MF_BYCOMMAND | MF_GRAYED));
    struct Case {
        UINT pick;
        UINT flags;
        BOOL result;
    };
    const Case cases[] = {
        {9001, TPM_RETURNCMD, 9001}, {9002, TPM_RETURNCMD, 0},   // greyed
        {9003, TPM_RETURNCMD, 0},                                // another popup's item
        {0, TPM_RETURNCMD | TPM_RIGHTBUTTON, 0},
    };
    for (const Case& c : cases) {
        plat::headless::PickPopupMenuItem(c.pick);
        EXPECT_EQ(c.result, TrackPopupMenu(popup, c.flags, 40, 50, 0, owner, nullptr)) << c.pick;
    }
    // No pick scripted: nothing picked.
    EXPECT_EQ(0, TrackPopupMenu(popup, TPM_RETURNCMD, 1, 1, 0, owner, nullptr));
    const auto shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(5u, shown.size());
    EXPECT_EQ(40, shown[0].x);
    EXPECT_EQ(50, shown[0].y);
    EXPECT_EQ(owner, shown[0].owner);
    ASSERT_EQ(3u, shown[1].items.size());
    EXPECT_EQ(UINT(MF_GRAYED), shown[1].items[2].state);
    EXPECT_EQ(std::u16string(u"Close"), shown[1].items[2].text);

    // Without TPM_RETURNCMD the pick arrives as WM_COMMAND.
    plat::headless::PickPopupMenuItem(9001);
    EXPECT_TRUE(TrackPopupMenu(popup, TPM_RIGHTBUTTON, 0, 0, 0, owner, nullptr));
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(WPARAM(9001), msg.wParam);

    EXPECT_EQ(DWORD(MF_UNCHECKED), CheckMenuItem(popup, 9001, MF_BYCOMMAND | MF_CHECKED));
    EXPECT_EQ(DWORD(MF_CHECKED), CheckMenuItem(popup, 9001, MF_BYCOMMAND | MF_UNCHECKED));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(-1, GetMenuItemCount(popup));
    EXPECT_FALSE(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
}
