// The window's popup menus headless: the engine's tables as shown, the
// quick-view menu only in quick-view mode, the edit menu's items greyed by
// bit, and the always-on-top toggle.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

using Item = plat::headless::PopupMenuShown::Item;

// Keeps one small visible window for the length of a test. The tests change the global window
// settings, so these are saved before and put back after, and do not reach other tests.
class Cy_WindowMenusTest : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        testwin::HeadlessWindows::SetUp();
        saved = CyWindowInputSettings();
        window = testwin::Held(new Cy_Window);
        ASSERT_EQ(1, window->Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    }
    void TearDown() override
    {
        window->Destroy();
        window->Release();
        CyWindowInputSettings() = saved;
        testwin::HeadlessWindows::TearDown();
    }
    Cy_WindowInputSettings saved;
    Cy_Window* window = nullptr;
};

// The size check comes first because the loop indexes both lists. When it fails, it ends this
// helper but not the calling test. The index printed on a mismatch tells which item was wrong,
// counting separators.
void ExpectItems(const std::vector<Item>& expected, const std::vector<Item>& got)
{
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(expected[i].id, got[i].id) << i;
        EXPECT_EQ(expected[i].state, got[i].state) << i;
        EXPECT_EQ(expected[i].text, got[i].text) << i;
    }
}

TEST_F(Cy_WindowMenusTest, QuickviewMenuOnlyInQuickviewMode)
{
    CyWindowInputSettings().quickViewMode = 0;
    EXPECT_EQ(0, window->ShowQuickviewMenu(10, 20));
    EXPECT_TRUE(plat::headless::PopupMenusShown().empty());

    CyWindowInputSettings().quickViewMode = 1;
    // The choice is laid down before the menu is shown, and the call then picks it as a user
    // would. It arrives as a WM_COMMAND in the queue, where it is taken out unhandled.
    plat::headless::PickPopupMenuItem(40002);
    EXPECT_NE(0, window->ShowQuickviewMenu(10, 20));
    const auto shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(window->hwnd, shown[0].owner);
    EXPECT_EQ(10, shown[0].x);
    EXPECT_EQ(20, shown[0].y);
    EXPECT_EQ(TPM_RIGHTBUTTON, shown[0].flags);
    ExpectItems({{40001, 0, u"Reload\tCtrl+F5"}, {40002, 0, u"View Source\tCtrl+F7"}, {0, MF_SEPARATOR, u""},
                 {40003, 0, u"Always on Top"}},
                shown[0].items);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, window->hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(WPARAM(40002), msg.wParam);

    // 40003 checks the item and makes the window topmost; again undoes it.
    for (bool topmost : {true, false}) {
        // Sent directly, so the toggle is done when the call returns. The menu is then shown anew
        // because the check mark is read from the items as shown; index 3 is 40003, after the
        // separator at 2.
        SendMessageW(window->hwnd, WM_COMMAND, 40003, 0);
        EXPECT_EQ(topmost, (GetWindowLongW(window->hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
        EXPECT_TRUE(IsWindowVisible(window->hwnd));
        window->ShowQuickviewMenu(0, 0);
        EXPECT_EQ(topmost ? UINT(MF_CHECKED) : 0u, plat::headless::PopupMenusShown().back().items[3].state);
    }
}

TEST_F(Cy_WindowMenusTest, EditMenuGreysItemsByBit)
{
    // Without a platform global the edit menu is refused with 0, so the value is set to 1 before
    // the table runs.
    CyWindowInputSettings().platformGlobal = 0;
    EXPECT_EQ(0, window->ShowEditContextMenu(0, 0, 0));
    CyWindowInputSettings().platformGlobal = 1;
    const UINT off = MF_GRAYED | MF_DISABLED;
    // The states stand in the order Cut, Copy, Paste, Delete, SelectAll, leaving out the
    // separator. Bit 0 greys the first and bit 4 the last: 0x5 = 1 + 4 greys Cut and Paste.
    struct Case {
        unsigned int bits;
        UINT states[5];
    };
    const Case cases[] = {
        {0x0, {0, 0, 0, 0, 0}},           {0x1, {off, 0, 0, 0, 0}},        {0x2, {0, off, 0, 0, 0}},
        {0x4, {0, 0, off, 0, 0}},         {0x8, {0, 0, 0, off, 0}},        {0x10, {0, 0, 0, 0, off}},
        {0x1F, {off, off, off, off, off}}, {0x5, {off, 0, off, 0, 0}},
    };
    for (const Case& c : cases) {
        window->ShowEditContextMenu(5, 6, c.bits);
        const auto shown = plat::headless::PopupMenusShown().back();
        ExpectItems({{40004, c.states[0], u"Cut"}, {40005, c.states[1], u"Copy"}, {40006, c.states[2], u"Paste"},
                     {40007, c.states[3], u"Delete"}, {0, MF_SEPARATOR, u""}, {40008, c.states[4], u"SelectAll"}},
                    shown.items);
    }
    // A greyed item cannot be picked; an enabled one arrives as WM_COMMAND.
    plat::headless::PickPopupMenuItem(40005);
    // Bit 0x2 greys Copy, so picking 40005 must post nothing. That is proved below: the first
    // command in the queue is 40006 and no second one follows.
    window->ShowEditContextMenu(0, 0, 0x2);
    plat::headless::PickPopupMenuItem(40006);
    window->ShowEditContextMenu(0, 0, 0x2);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, window->hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(WPARAM(40006), msg.wParam);
    EXPECT_FALSE(PeekMessageW(&msg, window->hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
}

TEST_F(Cy_WindowMenusTest, MessageBoxIsCentredOverTheForegroundWindow)
{
    // The window covers 400 by 300 from (200, 100), which puts its centre at (400, 250). The box's
    // left and top are expected at that point less half the box's own size.
    SetWindowPos(window->hwnd, nullptr, 200, 100, 400, 300, SWP_NOZORDER);
    SetForegroundWindow(window->hwnd);
    RECT seen{};
    UINT type = 0;
    // The box exists just while MessageBoxW runs, so its rectangle and type are read in this
    // callback and checked after the call. The type shows that the window adds MB_CENTERFOREGROUND
    // to the caller's MB_OK.
    plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown& box) {
        GetWindowRect(box.box, &seen);
        type = box.type;
    });
    EXPECT_EQ(IDOK, window->MessageBoxW(u"Saved", u"Orders", MB_OK));
    EXPECT_EQ(200 + 200 - (seen.right - seen.left) / 2, seen.left);
    EXPECT_EQ(100 + 150 - (seen.bottom - seen.top) / 2, seen.top);
    EXPECT_EQ(UINT(MB_OK | MB_CENTERFOREGROUND), type);
}

}  // namespace
}  // namespace lumrt
