// The "Button" window class on the headless layer: what it answers the
// dialog manager, clicks by mouse, space bar and BM_CLICK, the automatic
// check kinds and radio groups, and a parent that destroys the button
// from its own click.
#include "ControlTestWindow.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace ButtonControlTest {

using namespace ControlTestWindow;

// The fixture for the button tests, with one parent that records what its buttons send. The reset
// is declared before the parent so that it is destroyed after it.
class ButtonWindow : public ::testing::Test {
protected:
    // Makes an 80 by 20 button. Tests with several buttons pass their own id, to tell the commands
    // apart, and their own y, so that the buttons do not overlap and a click reaches the one
    // meant.
    HWND Make(DWORD style, UINT id = 10, int y = 10)
    {
        return parent.Child(WC_BUTTONW, u"&Go", style, 10, y, 80, 20, id);
    }
    LayerReset reset;
    Parent parent;
};

TEST_F(ButtonWindow, DialogCodesFollowTheKind)
{
    struct Row {
        DWORD style;
        LRESULT code;
    };
    const Row rows[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_CHECKBOX, DLGC_BUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_AUTO3STATE, DLGC_BUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
        {BS_OWNERDRAW, DLGC_BUTTON},
    };
    // Each button is destroyed before the next is made, since all of them use the default id and
    // place.
    for (const Row& row : rows) {
        HWND button = Make(row.style);
        EXPECT_EQ(row.code, SendMessageW(button, WM_GETDLGCODE, 0, 0)) << "style " << row.style;
        DestroyWindow(button);
    }
    // The dialog manager moves the default between push buttons.
    HWND push = Make(BS_PUSHBUTTON);
    SendMessageW(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(DLGC_BUTTON | DLGC_DEFPUSHBUTTON, SendMessageW(push, WM_GETDLGCODE, 0, 0));
    // The style word also holds window bits such as WS_CHILD, so the kind is cut out with
    // BS_TYPEMASK before comparing.
    EXPECT_EQ(static_cast<DWORD>(BS_DEFPUSHBUTTON), GetWindowLongW(push, GWL_STYLE) & BS_TYPEMASK);
}

TEST_F(ButtonWindow, ClicksChangeTheAutomaticKindsThenNotify)
{
    HWND check = Make(BS_AUTOCHECKBOX, 11, 10);
    HWND three = Make(BS_AUTO3STATE, 12, 40);
    HWND plain = Make(BS_CHECKBOX, 13, 70);
    ClickAt(check, 5, 5);
    EXPECT_EQ(BST_CHECKED, SendMessageW(check, BM_GETCHECK, 0, 0));
    ClickAt(check, 5, 5);
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(check, BM_GETCHECK, 0, 0));
    EXPECT_EQ((std::vector<UINT>{BN_CLICKED, BN_CLICKED}), parent.Commands(11));

    std::vector<LRESULT> states;
    // Three clicks go once round the cycle and end where they began, unchecked.
    for (int i = 0; i < 3; ++i) {
        ClickAt(three, 5, 5);
        states.push_back(SendMessageW(three, BM_GETCHECK, 0, 0));
    }
    EXPECT_EQ((std::vector<LRESULT>{BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}), states);

    // A plain check box only tells; its owner decides.
    ClickAt(plain, 5, 5);
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(plain, BM_GETCHECK, 0, 0));
    EXPECT_EQ(std::vector<UINT>{BN_CLICKED}, parent.Commands(13));
    // A check beyond the kind's states is cut to its last one.
    SendMessageW(plain, BM_SETCHECK, BST_INDETERMINATE, 0);
    // BST_INDETERMINATE is 2, and a two-state box ends at 1, so it reads back as checked.
    EXPECT_EQ(BST_CHECKED, SendMessageW(plain, BM_GETCHECK, 0, 0));
    HWND push = Make(BS_PUSHBUTTON, 14, 100);
    // A push button has no check at all, so the setting leaves it at 0.
    SendMessageW(push, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(push, BM_GETCHECK, 0, 0));
}

TEST_F(ButtonWindow, ReleasingOutsideDoesNotClick)
{
    HWND button = Make(BS_PUSHBUTTON);
    POINT at{5, 5};
    ClientToScreen(button, &at);
    plat::headless::MouseDown(at.x, at.y);
    Pump();
    // The press also gave the button the focus, so both bits are set.
    EXPECT_EQ(BST_PUSHED | BST_FOCUS, SendMessageW(button, BM_GETSTATE, 0, 0));
    // 200 pixels to the side is off the 80 wide button. The captured mouse still reports there, so
    // the pushed look goes while the focus stays.
    plat::headless::MouseMove(at.x + 200, at.y);
    Pump();
    EXPECT_EQ(BST_FOCUS, SendMessageW(button, BM_GETSTATE, 0, 0));
    plat::headless::MouseUp(at.x + 200, at.y);
    Pump();
    EXPECT_TRUE(parent.Commands(10).empty());
    // The capture must be let go even when the release makes no click, or later mouse input would
    // still go to this button.
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ButtonWindow, SpaceAndBmClickPressAnEnabledButton)
{
    HWND button = Make(BS_PUSHBUTTON);
    SetFocus(button);
    PressKey(VK_SPACE);
    EXPECT_EQ(std::vector<UINT>{BN_CLICKED}, parent.Commands(10));
    // BM_CLICK sent this way has done its work on return, so no pump is needed before counting the
    // second command.
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(2u, parent.Commands(10).size());
    // Neither the message nor the mouse may click a disabled button, so the count stays at 2.
    EnableWindow(button, FALSE);
    SendMessageW(button, BM_CLICK, 0, 0);
    ClickAt(button, 5, 5);
    EXPECT_EQ(2u, parent.Commands(10).size());
}

TEST_F(ButtonWindow, AutomaticRadioButtonsCheckOnePerGroup)
{
    // WS_GROUP starts a group that runs to the next window with that style: a, b and c are one
    // group, and other begins a second.
    HWND a = Make(BS_AUTORADIOBUTTON | WS_GROUP, 21, 10);
    HWND b = Make(BS_AUTORADIOBUTTON, 22, 35);
    HWND c = Make(BS_AUTORADIOBUTTON, 23, 60);
    HWND other = Make(BS_AUTORADIOBUTTON | WS_GROUP, 24, 85);
    SendMessageW(a, BM_SETCHECK, BST_CHECKED, 0);
    // Checked in the second group so that the click on b can show it stops at the group's edge: a
    // loses its check and other keeps it.
    SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);
    ClickAt(b, 5, 5);
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(a, BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_CHECKED, SendMessageW(b, BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(c, BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_CHECKED, SendMessageW(other, BM_GETCHECK, 0, 0));
    // The checked one of a group is where Tab enters it.
    EXPECT_TRUE(GetWindowLongW(b, GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongW(a, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(std::vector<UINT>{BN_CLICKED}, parent.Commands(22));
    // A radio button hears a double click.
    POINT at{5, 5};
    ClientToScreen(c, &at);
    // Two clicks at one point with no clock advance between them count as a double click. The
    // first gives BN_CLICKED, the second BN_DOUBLECLICKED in place of another click.
    plat::headless::Click(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    Pump();
    EXPECT_EQ((std::vector<UINT>{BN_CLICKED, BN_DOUBLECLICKED}), parent.Commands(23));
}

TEST_F(ButtonWindow, AParentMayDestroyTheButtonItsClickCameFrom)
{
    HWND button = Make(BS_AUTOCHECKBOX);
    // Runs inside the WM_COMMAND the button sends while it is still handling its own mouse
    // release. The button's code must therefore not rely on its window once the parent returns.
    parent.onCommand = [](WPARAM, LPARAM from) { DestroyWindow(reinterpret_cast<HWND>(from)); };
    ClickAt(button, 5, 5);
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(std::vector<UINT>{BN_CLICKED}, parent.Commands(10));
    // No capture may be left pointing at the destroyed window.
    EXPECT_EQ(nullptr, GetCapture());
}

}  // namespace ButtonControlTest
