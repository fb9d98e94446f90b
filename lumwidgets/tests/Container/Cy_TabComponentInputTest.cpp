// The tab control's input: selection by a click in "down" and "up" mode,
// the selected index the tab events report, presses on the sub-buttons,
// clicks on cut buttons of a scrolled strip, the extra button's click
// (also when its handler removes the pages), the spin steps and the
// accessible view of the tab buttons.
#include "TabScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace lum_tab_test;

class TabInput : public TabScene {
protected:
    // Three 40 × 20 buttons side by side from x 0.
    void Three(int width = 300, std::vector<std::pair<std::string, std::string>> styles = {})
    {
        Build(width, 200, Cy_Rect(0, 0, width, 200), {"one", "two", "three"}, styles,
              {{40, 20}, {40, 20}, {40, 20}});
    }
    void Press(int x, int y, Cy_Canvas* target = nullptr)
    {
        (void)Mouse(&Cy_TabComponent::OnLButtonDown, CYWM_LBUTTONDOWN, x, y, target);
    }
    void Release(int x, int y, Cy_Canvas* target = nullptr)
    {
        (void)Mouse(&Cy_TabComponent::OnLButtonUp, CYWM_LBUTTONUP, x, y, target);
    }
    std::vector<std::string> Changes()
    {
        std::vector<std::string> changes;
        for (const std::string& note : tab->log)
            if (note.rfind("onchanged", 0) == 0)
                changes.push_back(note);
        return changes;
    }
};

TEST_F(TabInput, DownSelectsAtThePress)
{
    Three();
    Probe({"onlbuttondown", "onlbuttonup"});
    Press(50, 10);
    EXPECT_EQ(tab->GetTabIndex(), 1);
    Release(50, 10);
    // Each event reports the selected page at its firing: the press fires
    // before the change, the release after it.
    EXPECT_EQ(tab->log, (std::vector<std::string>{"onlbuttondown 0", "canchange 0->1", "onchanged 0->1",
                                                  "onlbuttonup 1"}));
    EXPECT_EQ(tab->stripMouseStatus, 81);
    // A press on the selected button changes nothing.
    tab->log.clear();
    Press(50, 10);
    EXPECT_TRUE(Changes().empty());
}

TEST_F(TabInput, UpSelectsWhenTheReleaseIsOverThePressedButton)
{
    Three(300, {{"selectchangetype", "up"}});
    Probe({"onlbuttondown", "onlbuttonup"});
    struct Case {
        int pressX, releaseX, expected;
    };
    const Case cases[] = {
        {90, 130, 0},   // press on 2, release on 3: nothing
        {90, 90, 2},    // press and release on 2: selected at the release
        {90, 90, 2},    // on the selected one: nothing
        {10, 300, 2},   // released outside every button
    };
    for (const Case& c : cases) {
        Press(c.pressX, 10);
        Release(c.releaseX, 10);
        EXPECT_EQ(tab->GetTabIndex(), c.expected) << c.pressX << " " << c.releaseX;
    }
    EXPECT_EQ(Changes(), (std::vector<std::string>{"onchanged 0->2"}));
    // In "up" mode onlbuttonup comes after the change.
    const auto up = std::find(tab->log.begin(), tab->log.end(), "onchanged 0->2");
    ASSERT_NE(up, tab->log.end());
    EXPECT_EQ(*(up + 1), "onlbuttonup 2");
}

TEST_F(TabInput, APressOnASubButtonSelectsNothing)
{
    Three(100);
    ASSERT_EQ(tab->spinMode, 1);
    Probe({"onlbuttondown"});
    Press(50, 10, tab->spinUpButton->GetComponentCanvas());
    EXPECT_EQ(tab->log, (std::vector<std::string>{"onlbuttondown 0"}));
    EXPECT_EQ(tab->GetTabIndex(), 0);
}

TEST_F(TabInput, ACutButtonOfAStripAtItsStart)
{
    // 100 wide: the spin buttons take the end; the third button (80 .. 120)
    // is cut. With the strip at its first button "down" selects it ...
    Three(100);
    ASSERT_EQ(tab->firstVisibleIndex, 0);
    PaintAll();
    ASSERT_GE(tab->lastVisibleIndex, 0);
    tab->lastVisibleIndex = 2;
    Press(85, 10);
    EXPECT_EQ(tab->GetTabIndex(), 2);
    // ... and "up" does not: the release hit test refuses a cut button.
    (void)tab->Cy_TabComponent::ChangeTabIndex(0);
    (void)tab->SetScrollIndex(0);
    tab->lastVisibleIndex = 2;
    ASSERT_EQ(tab->SetProperty(Cy_XString("selectchangetype"), Cy_Variant(Cy_XString("up"))), 0);
    Press(85, 10);
    Release(85, 10);
    EXPECT_EQ(tab->GetTabIndex(), 0);
}

TEST_F(TabInput, NoLastShownButtonNoSelection)
{
    Three();
    tab->lastVisibleIndex = -1;
    Press(50, 10);
    EXPECT_EQ(tab->GetTabIndex(), 0);
}

TEST_F(TabInput, TheExtraButtonClicksThenSelects)
{
    Three(300, {{"showextrabutton", "true"}});
    // With extra buttons each button is as much longer as it is high.
    ASSERT_EQ(tab->buttonRects[1], Cy_Rect(60, 0, 120, 20));
    Press(110, 10);  // the square at the right end of the second button
    EXPECT_EQ(tab->log, (std::vector<std::string>{"extra 1", "canchange 0->1", "onchanged 0->1"}));
    // A handler that selects another page: the change still goes through
    // the road with its events.
    tab->log.clear();
    tab->extraSelects = 2;
    Press(50, 10);
    EXPECT_EQ(tab->log, (std::vector<std::string>{"extra 0", "canchange 1->2", "onchanged 1->2"}));
    // A handler that removes every page: nothing is read past them.
    tab->log.clear();
    tab->extraSelects = -1;
    tab->extraRemovesAll = true;
    Press(110, 10);
    EXPECT_EQ(tab->GetTabPageCount(), 0);
    EXPECT_EQ(tab->GetTabIndex(), -1);
}

TEST_F(TabInput, SpinSteps)
{
    Build(100, 200, Cy_Rect(0, 0, 100, 200), {"a", "b", "c", "d"}, {}, {{40, 20}, {40, 20}, {40, 20}, {40, 20}});
    ASSERT_EQ(tab->spinMode, 1);
    EXPECT_EQ(tab->SpinUp(), -1);  // the first button shows already
    ASSERT_EQ(tab->SpinDown(), 0);
    EXPECT_EQ(tab->firstVisibleIndex, 1);
    EXPECT_EQ(tab->spinUpButton->enable, 1);
    ASSERT_EQ(tab->SpinUp(), 0);
    EXPECT_EQ(tab->firstVisibleIndex, 0);
    EXPECT_EQ(tab->spinUpButton->enable, 0);
    while (tab->SpinDown() == 0) {
    }
    EXPECT_EQ(tab->lastVisibleIndex, 3);
    EXPECT_EQ(tab->SpinDown(), -1);
    EXPECT_EQ(tab->spinDownButton->enable, 0);
    // The spin buttons' clicks step too.
    EXPECT_EQ(tab->onspinup(nullptr, nullptr), 0);
    EXPECT_EQ(tab->lastVisibleIndex, 2);
    // Multi-line strips do not spin.
    ASSERT_EQ(tab->SetProperty(Cy_XString("multiline"), Cy_Variant(true)), 0);
    EXPECT_EQ(tab->SpinUp(), -1);
    EXPECT_EQ(tab->SpinDown(), -1);
}

TEST_F(TabInput, TheAccessibleView)
{
    Build(300, 200, Cy_Rect(0, 0, 300, 200), {"a", "b", "c", "d"}, {}, {{40, 20}, {40, 20}, {40, 20}, {40, 20}});
    const Cy_Point third = tab->Component2Window(Cy_Point(100, 10));
    EXPECT_EQ(tab->AccessibleHitTest(third.x, third.y), 3);
    const Cy_Point page = tab->Component2Window(Cy_Point(100, 100));
    EXPECT_EQ(tab->AccessibleHitTest(page.x, page.y), 0);
    EXPECT_EQ(tab->GetAccessibleRole(0), 37);
    EXPECT_EQ(tab->GetAccessibleRole(3), 37);
    EXPECT_EQ(tab->GetAccessibleRole(5), 60);
    EXPECT_EQ(tab->GetAccessibleChildCount(), 4);
    EXPECT_EQ(tab->GetAccessibleChild(2), nullptr);
    const int selected = tab->GetAccessibleState(tab->GetTabIndex() + 1);
    EXPECT_EQ(selected & 0x2, 0x2);
    EXPECT_EQ(selected & 0x200000, 0x200000);
    EXPECT_EQ(tab->GetAccessibleState(2) & 0x2, 0);
    Cy_Rect location;
    EXPECT_EQ(tab->AccessibleLocation(2, location), 0);
    EXPECT_EQ(location.Width(), 40);
    EXPECT_EQ(location.Height(), 20);
    EXPECT_EQ(tab->AccessibleLocation(9, location), 0);
    EXPECT_EQ(location, Cy_Rect());
    Cy_XString text;
    EXPECT_EQ(tab->GetAccessibleDefaultAction(1, text), -2);
    // The default action of a tab button selects it.
    EXPECT_EQ(tab->AccessibleDoDefaultAction(3), 0);
    EXPECT_EQ(tab->GetTabIndex(), 2);
}

}  // namespace
