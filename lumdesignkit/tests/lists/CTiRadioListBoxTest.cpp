// The radio list on the headless back end: which states SetCheck takes,
// that nothing is made exclusive, the kit's own clicks on a mark, and the
// marks as drawn with the visual styles off (the kit's) and on (the
// styles' radio part).
#include "lumdesignkit/controls/lists/CTiRadioListBox.h"

#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <vector>

namespace CTiRadioListBoxTest {

// Drives a list box with radio marks through its interface and through simulated clicks, then
// checks its drawing. Checks reads the state of each row into one vector, so a test sees both the
// row it changed and the rows that had to stay as they were. The host window keeps the WM_COMMAND
// messages the list sends, and Repaint flushes pending messages around a forced redraw before a
// scene is compared.
void Repaint(CWnd& host)
{
    TiPumpMessages();
    ::RedrawWindow(host.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    TiPumpMessages();
}

class CTiRadioListSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(0, 0, 200, 100), &host, 1901));
        list.SetCheckStyle(BS_RADIOBUTTON);
        for (const char16_t* text : {u"Empty project", u"Form project", u"Web project"})
            list.AddString(text);
    }
    void TearDown() override
    {
        // The theme switch is static and outlives the test that turns it on, so it is reset here,
        // where it also runs after a failed assertion.
        CXTPVisualStyle::SetAppThemed(FALSE);
        host.DestroyWindow();
        plat::headless::Reset();
    }
    std::vector<int> Checks()
    {
        std::vector<int> states;
        for (int i = 0; i < list.GetCount(); ++i)
            states.push_back(list.GetCheck(i));
        return states;
    }
    TiHostWindow host{WM_COMMAND};
    CTiRadioListBox list;
};

TEST_F(CTiRadioListSuite, SetCheckKeepsItsRulesAndMakesNothingExclusive)
{
    list.SetCheck(0, 1);
    list.SetCheck(2, 1);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), Checks()) << "setting one leaves the others";
    for (UINT style : {UINT(BS_CHECKBOX), UINT(BS_AUTOCHECKBOX), UINT(BS_RADIOBUTTON)}) {
        // These styles know only 0 and 1: the 2 is ignored and row 1 stays at 0.
        list.SetCheckStyle(style);
        list.SetCheck(1, 2);
        EXPECT_EQ(0, list.GetCheck(1)) << style;
    }
    list.SetCheckStyle(BS_AUTO3STATE);
    list.SetCheck(1, 2);
    EXPECT_EQ(2, list.GetCheck(1));
    // With three rows the valid indexes are 0 to 2, so both calls must change nothing.
    list.SetCheck(3, 1);
    list.SetCheck(-1, 1);
    EXPECT_EQ((std::vector<int>{1, 2, 1}), Checks());
    EXPECT_EQ(LB_ERR, list.GetCheck(3));
    // The caller's item data lives beside the state.
    list.SetItemData(0, 77);
    // Changing the state must not overwrite the 77 stored just before.
    list.SetCheck(0, 0);
    EXPECT_EQ(77u, list.GetItemData(0));
}

TEST_F(CTiRadioListSuite, AClickOnAMarkSetsItAndLeavesTheOthers)
{
    list.SetCheck(0, 1);
    CRect row;
    list.GetItemRect(2, &row);
    // Seven pixels in from the row's left edge lands on the mark rather than on the text.
    CPoint at(row.left + 7, row.CenterPoint().y);
    list.ClientToScreen(&at);
    plat::headless::Click(at.x, at.y);
    TiPumpMessages();
    EXPECT_EQ((std::vector<int>{1, 0, 1}), Checks());
    bool told = false;
    // The notification code travels in the high word of wParam, the control id in the low word.
    for (const auto& [wParam, lParam] : host.received)
        told = told || HIWORD(wParam) == CLBN_CHKCHANGE;
    EXPECT_TRUE(told);
}

TEST_F(CTiRadioListSuite, MarksWithoutAndWithVisualStyles)
{
    list.SetCheck(1, 1);
    // The mapping takes the check state and whether the list is enabled; a state beyond 2 maps to
    // 0, which is no theme state.
    EXPECT_EQ(RBS_CHECKEDDISABLED, CTiRadioListBox::ThemeState(1, false));
    EXPECT_EQ(RBS_MIXEDNORMAL, CTiRadioListBox::ThemeState(2, true));
    EXPECT_EQ(0, CTiRadioListBox::ThemeState(3, true));
    Repaint(host);
    TiScenes::ExpectScene(list.GetSafeHwnd(), "lists/radio_list");
    CXTPVisualStyle::SetAppThemed(TRUE);
    Repaint(host);
    TiScenes::ExpectScene(list.GetSafeHwnd(), "lists/radio_list_themed");
}

}  // namespace CTiRadioListBoxTest
