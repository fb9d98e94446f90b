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
