// Items of a window's system menu: enabling answers the previous state,
// by command and by position apart; removing forgets an item; a menu
// handle naming no menu fails.
#include "platform/window/WinMenu.h"

#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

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

// Menus made by code answer TrackPopupMenu as table-loaded ones do, and
// the item calls edit them in place.
TEST_F(MenuTest, CodeMadePopupsAnswerAsLoadedOnes)
{
    HWND owner = wintest::Top(0, 0, 10, 10);
    HMENU popup = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    ASSERT_TRUE(popup && sub);
    ASSERT_TRUE(AppendMenuW(popup, MF_STRING, 100, u"&Cut"));
    ASSERT_TRUE(AppendMenuW(popup, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenuW(popup, MF_STRING | MF_GRAYED, 102, u"Paste"));
    ASSERT_TRUE(AppendMenuW(sub, MF_STRING, 200, u"Deep"));
    ASSERT_TRUE(AppendMenuW(popup, MF_POPUP, UINT_PTR(sub), u"More"));
    ASSERT_TRUE(InsertMenuW(popup, 102, MF_BYCOMMAND | MF_STRING, 101, u"Copy"));  // before Paste
    EXPECT_FALSE(AppendMenuW(popup, MF_POPUP, UINT_PTR(0x1234), u"bad"));
    EXPECT_EQ(5, GetMenuItemCount(popup));
    const UINT ids[] = {100, 0, 101, 102, 0xFFFFFFFFu};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ids[i], GetMenuItemID(popup, i)) << i;
    EXPECT_EQ(sub, GetSubMenu(popup, 4));
    EXPECT_EQ(UINT(MF_POPUP) | (1u << 8), GetMenuState(popup, 4, MF_BYPOSITION));
    // By command the search goes into submenus.
    EXPECT_EQ(DWORD(MF_UNCHECKED), CheckMenuItem(popup, 200, MF_BYCOMMAND | MF_CHECKED));
    EXPECT_EQ(UINT(MF_CHECKED), GetMenuState(sub, 200, MF_BYCOMMAND));

    struct Case {
        HMENU menu;
        UINT pick;
        UINT flags;
        BOOL result;
    };
    const Case cases[] = {
        {popup, 101, TPM_RETURNCMD, 101},
        {popup, 102, TPM_RETURNCMD, 0},  // greyed
        {popup, 0, TPM_RETURNCMD, 0},    // nothing picked
        {popup, 999, TPM_RETURNCMD, 0},  // no such item
        {popup, 200, TPM_RETURNCMD, 200},
        {sub, 200, TPM_RETURNCMD | TPM_RIGHTBUTTON, 200},
        {sub, 100, TPM_RETURNCMD, 0},  // an item of the parent only
    };
    for (const Case& c : cases) {
        plat::headless::PickPopupMenuItem(c.pick);
        EXPECT_EQ(c.result, TrackPopupMenu(c.menu, c.flags, 5, 6, 0, owner, nullptr)) << c.pick;
    }
    // The cascade is shown with its submenu's items.
    const auto shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(5u, shown.at(0).items.size());
    EXPECT_EQ(UINT(MF_POPUP), shown[0].items[4].state);
    ASSERT_EQ(1u, shown[0].items[4].children.size());
    EXPECT_EQ(200u, shown[0].items[4].children[0].id);
    EXPECT_EQ(UINT(MF_CHECKED), shown[0].items[4].children[0].state);

    // Without TPM_RETURNCMD a pick is posted; a disabled one posts nothing.
    ASSERT_EQ(BOOL(MF_ENABLED), EnableMenuItem(popup, 100, MF_BYCOMMAND | MF_DISABLED));
    plat::headless::PickPopupMenuItem(100);
    EXPECT_TRUE(TrackPopupMenu(popup, 0, 0, 0, 0, owner, nullptr));
    plat::headless::PickPopupMenuItem(101);
    EXPECT_TRUE(TrackPopupMenuEx(popup, TPM_RIGHTBUTTON, 0, 0, owner, nullptr));
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(WPARAM(101), msg.wParam);
    EXPECT_FALSE(PeekMessageW(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));

    // Modify, delete and remove.
    ASSERT_TRUE(ModifyMenuW(popup, 101, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 111, u"Copy all"));
    char16_t text[16]{};
    EXPECT_EQ(8, GetMenuStringW(popup, 111, text, 16, MF_BYCOMMAND));
    EXPECT_EQ(std::u16string(u"Copy all"), std::u16string(text));
    EXPECT_EQ(UINT(MF_CHECKED), GetMenuState(popup, 2, MF_BYPOSITION));
    EXPECT_TRUE(DeleteMenu(popup, 1, MF_BYPOSITION));  // the separator
    EXPECT_TRUE(RemoveMenu(popup, 3, MF_BYPOSITION));  // "More": sub lives on
    EXPECT_TRUE(IsMenu(sub));
    EXPECT_FALSE(RemoveMenu(popup, 999, MF_BYCOMMAND));
    EXPECT_EQ(3, GetMenuItemCount(popup));
    EXPECT_TRUE(AppendMenuW(popup, MF_POPUP, UINT_PTR(sub), u"More"));
    EXPECT_TRUE(DeleteMenu(popup, 3, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_TRUE(DestroyMenu(popup));
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_FALSE(AppendMenuW(popup, MF_STRING, 1, u"x"));
}

// MENUITEMINFOW both ways: each fMask member alone, the text's length
// asked without a buffer and cut to the buffer's size.
TEST_F(MenuTest, ItemInfoReadsAndWritesTheMaskedMembers)
{
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_DATA | MIIM_FTYPE;
    info.wID = 57603;
    info.fType = MFT_RADIOCHECK;
    info.fState = MFS_CHECKED | MFS_DEFAULT;
    info.dwItemData = 0xABCD;
    info.dwTypeData = const_cast<LPWSTR>(u"&Save\tCtrl+S");
    ASSERT_TRUE(InsertMenuItemW(file, 0, TRUE, &info));
    MENUITEMINFOW popup{};
    popup.cbSize = sizeof popup;
    popup.fMask = MIIM_SUBMENU | MIIM_STRING;
    popup.hSubMenu = file;
    popup.dwTypeData = const_cast<LPWSTR>(u"&File");
    ASSERT_TRUE(InsertMenuItemW(bar, 0, TRUE, &popup));
    MENUITEMINFOW bad = info;
    bad.cbSize = 12;
    EXPECT_FALSE(InsertMenuItemW(file, 0, TRUE, &bad));

    MENUITEMINFOW out{};
    out.cbSize = sizeof out;
    out.fMask = MIIM_ID | MIIM_STATE | MIIM_DATA | MIIM_FTYPE | MIIM_STRING;
    ASSERT_TRUE(GetMenuItemInfoW(bar, 57603, FALSE, &out));  // found in the submenu
    EXPECT_EQ(57603u, out.wID);
    EXPECT_EQ(UINT(MFS_CHECKED | MFS_DEFAULT), out.fState);
    EXPECT_EQ(UINT(MFT_RADIOCHECK), out.fType);
    EXPECT_EQ(ULONG_PTR(0xABCD), out.dwItemData);
    EXPECT_EQ(12u, out.cch);
    char16_t buffer[6]{};
    out.dwTypeData = buffer;
    out.cch = 6;
    ASSERT_TRUE(GetMenuItemInfoW(file, 0, TRUE, &out));
    EXPECT_EQ(5u, out.cch);
    EXPECT_EQ(std::u16string(u"&Save"), std::u16string(buffer));
    EXPECT_EQ(0u, GetMenuDefaultItem(file, TRUE, 0));

    MENUITEMINFOW change{};
    change.cbSize = sizeof change;
    change.fMask = MIIM_STATE;
    change.fState = MFS_GRAYED;
    ASSERT_TRUE(SetMenuItemInfoW(file, 57603, FALSE, &change));
    EXPECT_EQ(UINT(MF_GRAYED | MF_DISABLED | MFT_RADIOCHECK), GetMenuState(file, 57603, MF_BYCOMMAND));
    EXPECT_EQ(57603u, GetMenuItemID(file, 0));  // the id was not in the mask
    EXPECT_FALSE(SetMenuItemInfoW(file, 1, TRUE, &change));

    // The window's bar.
    HWND frame = wintest::Top(0, 0, 10, 10);
    EXPECT_EQ(nullptr, GetMenu(frame));
    ASSERT_TRUE(SetMenu(frame, bar));
    EXPECT_EQ(bar, GetMenu(frame));
    EXPECT_TRUE(DrawMenuBar(frame));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(file));
    EXPECT_EQ(nullptr, GetMenu(frame));
    // The window destroys its bar when it goes.
    HMENU second = CreateMenu();
    ASSERT_TRUE(SetMenu(frame, second));
    DestroyWindow(frame);
    EXPECT_FALSE(IsMenu(second));
}

// The owner brings a popup's items up to date on WM_INITMENUPOPUP before
// they show: the popup first, then each submenu with its position; the
// pick is checked against the states the handler set. TPM_NONOTIFY asks
// nothing.
TEST_F(MenuTest, TrackingAsksTheOwnerToUpdateTheItemsFirst)
{
    HWND owner = wintest::Top(0, 0, 10, 10);
    HMENU popup = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    ASSERT_TRUE(popup && sub);
    ASSERT_TRUE(AppendMenuW(popup, MF_STRING | MF_GRAYED, 100, u"Stale"));
    ASSERT_TRUE(AppendMenuW(sub, MF_STRING | MF_GRAYED, 200, u"Deep"));
    ASSERT_TRUE(AppendMenuW(popup, MF_POPUP, UINT_PTR(sub), u"More"));
    wintest::CurrentHandler() = [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_INITMENUPOPUP)
            EnableMenuItem(reinterpret_cast<HMENU>(wParam), wParam == WPARAM(popup) ? 100 : 200, MF_ENABLED);
        return false;
    };
    plat::headless::PickPopupMenuItem(100);
    EXPECT_EQ(100, TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
    const std::vector<wintest::Msg> asked = wintest::Log().Take({WM_INITMENUPOPUP});
    const std::vector<wintest::Msg> expected = {{owner, WM_INITMENUPOPUP, WPARAM(popup), 0},
                                                {owner, WM_INITMENUPOPUP, WPARAM(sub), MAKELPARAM(1, FALSE)}};
    EXPECT_EQ(expected, asked);
    const auto shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(1u, shown.size());
    ASSERT_EQ(2u, shown[0].items.size());
    EXPECT_EQ(0u, shown[0].items[0].state);
    ASSERT_EQ(1u, shown[0].items[1].children.size());
    EXPECT_EQ(0u, shown[0].items[1].children[0].state);

    ASSERT_EQ(BOOL(MF_ENABLED), EnableMenuItem(popup, 100, MF_BYCOMMAND | MF_GRAYED));
    plat::headless::PickPopupMenuItem(100);
    EXPECT_EQ(0, TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, 0, owner, nullptr));
    EXPECT_TRUE(wintest::Log().Take({WM_INITMENUPOPUP}).empty());

    // Another thread's popup does not ask this thread, which waits for it.
    std::thread other([&] { (void)TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner, nullptr); });
    other.join();
    EXPECT_TRUE(wintest::Log().Take({WM_INITMENUPOPUP}).empty());

    // An owner that goes while it updates the items shows no popup.
    wintest::CurrentHandler() = [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_INITMENUPOPUP)
            DestroyWindow(hwnd);
        return false;
    };
    plat::headless::PickPopupMenuItem(100);
    EXPECT_EQ(0, TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
    EXPECT_EQ(3u, plat::headless::PopupMenusShown().size());
    EXPECT_TRUE(DestroyMenu(popup));
}
