// The tab control core's data and selection road: its identity and
// keyword fallbacks, selecting pages by script and by keys (with a derived
// class's veto), removing pages, the loading-time tab index, the sub-
// buttons and the container-only focus.
#include "TabScene.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

#include <gtest/gtest.h>

namespace {

using namespace lum_tab_test;

// TabScene supplies Build, Key, Page and Shown. The tests that call Build get their own window and
// tab, and TearDown removes the pages and canvases of each tab listed in `tabs`.
class TabComponent : public TabScene {};

constexpr int kTab = 9, kBackspace = 8, kLeft = 37, kRight = 39;

TEST_F(TabComponent, IdentityKeywordsAndSubButtons)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two"});
    EXPECT_STREQ(tab->GetTypeName(), "TabComponent");
    EXPECT_TRUE(tab->IsInstanceOf("TabComponent"));
    EXPECT_TRUE(tab->IsInstanceOf(Cy_FormBase::_TypeCode()));
    EXPECT_EQ(tab->GetCSSObjTypeName(), Cy_XString("Tab"));
    EXPECT_EQ(tab->GetCSSObjTypeCode(), 3u);
    EXPECT_EQ(tab->GetObjStatusMapCount(), 5);
    EXPECT_EQ(tab->GetObjPseudoMapCount(), 5);

    // Keyword fallbacks: "middle" names no position, "sideways" no type.
    Cy_Variant value;
    // "bottom" is set first so that the fallback below has something to undo. Starting from 0, the
    // test could not tell a reset from a value that was merely ignored.
    ASSERT_EQ(tab->SetProperty(Cy_XString("tabposition"), Cy_Variant(Cy_XString("bottom"))), 0);
    EXPECT_EQ(tab->GetTabPosition(), 3);
    ASSERT_EQ(tab->SetProperty(Cy_XString("tabposition"), Cy_Variant(Cy_XString("middle"))), 0);
    EXPECT_EQ(tab->GetTabPosition(), 0);
    ASSERT_EQ(tab->GetProperty(Cy_XString("tabposition"), value), 0);
    // Reading gives back the keyword of the position now in force, not the text that was set.
    EXPECT_EQ(value.Deref().ToString(), Cy_XString("top"));
    ASSERT_EQ(tab->SetProperty(Cy_XString("selectchangetype"), Cy_Variant(Cy_XString("up"))), 0);
    EXPECT_EQ(tab->GetTabChangeType(), 1);
    ASSERT_EQ(tab->SetProperty(Cy_XString("selectchangetype"), Cy_Variant(Cy_XString("sideways"))), 0);
    EXPECT_EQ(tab->GetTabChangeType(), 0);

    // The three sub-buttons: named, 17 × 17 until placed, on canvases of
    // their own marked as sub-windows, hidden.
    for (const char* name : {"spinupbutton", "spindownbutton", "extrabutton"}) {
        ASSERT_EQ(tab->GetProperty(Cy_XString(name), value), 0) << name;
        // The cast gives null both for a missing object and for one of another class, so the
        // assertion after it covers both.
        auto* button = dynamic_cast<Cy_Button*>(value.Deref().ToObject());
        ASSERT_NE(button, nullptr) << name;
        EXPECT_STREQ(button->GetName(), name);
        ASSERT_NE(button->GetComponentCanvas(), nullptr);
        EXPECT_NE(button->GetComponentCanvas()->GetStatus() & CY_CANVAS_SUBWINDOW, 0u) << name;
        EXPECT_FALSE(button->IsVisible()) << name;
    }
}

TEST_F(TabComponent, WithoutPagesNothingSelects)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {});
    EXPECT_EQ(tab->GetTabPageCount(), 0);
    // The qualified name calls the base class's own body, whatever override the test control has.
    // SelectTab and RemoveTabIndex below go through the usual dispatch.
    EXPECT_EQ(tab->Cy_TabComponent::ChangeTabIndex(0), -1);
    EXPECT_EQ(tab->SelectTab(0), -1);
    EXPECT_EQ(tab->RemoveTabIndex(0), -1);
    EXPECT_EQ(tab->GetTabPageTitle(0), Cy_XString());
    tab->SetContainerOnlyFocus(1);
    // The call gives no error. That the request had no effect shows only in the field, which stays
    // 0.
    EXPECT_EQ(tab->containerOnlyFocus, 0);
    // Ctrl+Tab tries page 0 and fails.
    tab->log.clear();
    (void)Key(kTab, CY_KEY_CTRL);
    // Even without pages the selected index is 0, hence 0->0. The derived class is asked before
    // the change is tried, and no "onchanged" follows because the change fails.
    EXPECT_EQ(tab->log, (std::vector<std::string>{"canchange 0->0"}));
}

TEST_F(TabComponent, ChangeShowsTheNewPageAndHidesTheOld)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two", "three"});
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    // No page was selected by hand, so page 0 is the one shown after Build. Changing to 2 must
    // hide 0 as well as show 2.
    EXPECT_EQ(tab->Cy_TabComponent::ChangeTabIndex(2), 0);
    EXPECT_EQ(tab->GetTabIndex(), 2);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(2));
    // The new page took the focus.
    EXPECT_EQ(tab->GetFocus(), Page(2)->GetComponentCanvas());
    // With three pages the valid indexes are 0 to 2. Both 3 and -1 are refused, and the selection
    // checked below stays at 2.
    EXPECT_EQ(tab->Cy_TabComponent::ChangeTabIndex(3), -1);
    EXPECT_EQ(tab->Cy_TabComponent::ChangeTabIndex(-1), -1);
    EXPECT_EQ(tab->GetTabIndex(), 2);

    // A strip that takes the focus keeps it while it has it.
    tab->focusAcceptable = 1;
    // Three things prepare a strip that holds the focus: focusAcceptable, the container-only mode
    // and a containerFocusIndex that is not negative. SetFocus then puts the focus on the tab's
    // own canvas.
    tab->SetContainerOnlyFocus(1);
    tab->containerFocusIndex = 2;
    (void)tab->SetFocus();
    // This is an assertion that stops the test, since the check after the change proves nothing
    // unless the strip held the focus before it.
    ASSERT_EQ(tab->GetFocus(), tab->GetComponentCanvas());
    EXPECT_EQ(tab->Cy_TabComponent::ChangeTabIndex(1), 0);
    EXPECT_EQ(tab->GetFocus(), tab->GetComponentCanvas());
    EXPECT_TRUE(Shown(1));
}

// An effect that notes the steps it is played through and on what.
class EffectNotes : public Cy_Animation {
public:
    // The log and the pages are plain pointers that this object does not own. The log has to exist
    // for as long as steps may be played.
    EffectNotes(std::vector<std::string>* log, std::vector<Cy_Object*> pages) : m_log(log), m_pages(std::move(pages))
    {
    }
    int32_t DoBeginTransition(Cy_Object* target) override { return Note("begin", target); }
    int32_t DoEndTransition(Cy_Object* target) override { return Note("end", target); }
    int32_t DoRun(Cy_Object* target) override { return Note("run", target); }

private:
    int32_t Note(const char* step, Cy_Object* target)
    {
        // A page is noted by its place in the list, with its visibility at the moment of the step.
        // A target outside the list leaves no note, and the cast is reached only for listed pages.
        for (size_t i = 0; i < m_pages.size(); ++i)
            if (m_pages[i] == target)
                m_log->push_back(std::string(step) + " " + std::to_string(i) +
                                 (static_cast<Cy_Component*>(target)->visible ? " shown" : " hidden"));
        return 0;
    }
    std::vector<std::string>* m_log;
    std::vector<Cy_Object*> m_pages;
};

TEST_F(TabComponent, AnEffectPlaysBothPagesAndLeavesTheFocus)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two"});
    std::vector<std::string> steps;
    // The list order gives the numbers in the notes: Page(0) is noted as 0 and Page(1) as 1.
    Cy_ObjectPtrT<EffectNotes> effect(new EffectNotes(&steps, {Page(0), Page(1)}));
    Cy_Variant held;
    held.SetObject(effect.Get(), 0);
    ASSERT_EQ(tab->SetProperty(Cy_XString("tabindexchangeeffect"), held), 0);
    Cy_Canvas* focusBefore = tab->GetFocus();
    EXPECT_EQ(tab->Cy_TabComponent::ChangeTabIndex(1), 0);
    // The old page goes through all three steps before the new one starts. Visibility switches
    // between begin and end: page 0 begins shown and ends hidden, page 1 begins hidden and ends
    // shown.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin 0 shown", "end 0 hidden", "run 0 hidden", "begin 1 hidden",
                                               "end 1 shown", "run 1 shown"}));
    // Without an effect the new page would have taken the focus. With one, the focus stays where
    // it was.
    EXPECT_EQ(tab->GetFocus(), focusBefore);
    EXPECT_EQ(tab->GetTabIndex(), 1);
}

TEST_F(TabComponent, ScriptSelectionAndVeto)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two", "three"});
    Cy_Variant value;
    EXPECT_EQ(tab->SetProperty(Cy_XString("tabindex"), Cy_Variant(int32_t(2))), 0);
    // The question comes before the change and the notice after it, and both carry the old and the
    // new index.
    EXPECT_EQ(tab->log, (std::vector<std::string>{"canchange 0->2", "onchanged 0->2"}));
    ASSERT_EQ(tab->GetProperty(Cy_XString("tabindex"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 2);
    // Selecting the selected page asks nothing.
    tab->log.clear();
    EXPECT_EQ(tab->SelectTab(2), 0);
    EXPECT_TRUE(tab->log.empty());
    EXPECT_EQ(tab->SelectTab(7), -1);
    // A veto: SelectTab still answers 0 and records the design index.
    tab->veto = true;
    EXPECT_EQ(tab->SelectTab(0), 0);
    // The return value does not tell a veto from a success, so a caller has to read the index
    // back. Here it is still 2 while the design index is already 0.
    EXPECT_EQ(tab->GetTabIndex(), 2);
    EXPECT_EQ(tab->designTabIndex, 0);
    EXPECT_TRUE(Shown(2));
}

TEST_F(TabComponent, TheIndexOfTheDefinitionIsStoredUncheckedWhileLoading)
{
    // The tab is made without Build, so neither OnCreate nor RunOnCreated has run and it still
    // counts as loading. That state lets an index of 9 through with no pages at all.
    tab = new Cy_TestTabComponent();
    ASSERT_TRUE(tab->IsInit());
    EXPECT_EQ(tab->SetProperty(Cy_XString("tabindex"), Cy_Variant(int32_t(9))), 0);
    EXPECT_EQ(tab->GetTabIndex(), 9);
    EXPECT_EQ(tab->designTabIndex, 9);
    EXPECT_TRUE(tab->log.empty());
    // Nothing reads past the pages with the stored index.
    Cy_Rect r(1, 2, 3, 4);
    // For an index without a page the call answers 0 and leaves the caller's rectangle as it was.
    EXPECT_EQ(tab->GetButtonRect(r, 9, 1), 0);
    EXPECT_EQ(r, Cy_Rect(1, 2, 3, 4));
    EXPECT_EQ(tab->RollButtonUp(), 0);
    // This tab was not added to `tabs`, so TearDown's loop does not visit it. It has neither pages
    // nor a canvas to take down.
    tab = nullptr;
}

TEST_F(TabComponent, KeysStepThroughThePages)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two", "three"});
    // An expected index equal to start means that the key must be ignored. onStrip false aims the
    // key at the start page's canvas instead of the tab's own.
    struct Case {
        int start, key, keys;
        bool onStrip, focusAcceptable;
        int expected;
    };
    const Case cases[] = {
        {2, kTab, CY_KEY_CTRL, true, false, 0},                  // Ctrl+Tab on the last wraps to 0
        {0, kTab, CY_KEY_CTRL | CY_KEY_SHIFT, true, false, 2},   // Ctrl+Shift+Tab on 0 wraps to the last
        {1, kTab, 0, true, false, 1},                            // Tab alone is not the tab's
        {1, kRight, 0, true, false, 1},                          // arrows need focusacceptable
        {1, kRight, 0, true, true, 2},
        {1, kLeft, 0, true, true, 0},
        {1, kLeft, 0, false, true, 1},                           // and the strip's own canvas
    };
    // The start page and focusAcceptable are set anew for each row, so no row depends on where the
    // one before it ended.
    for (const Case& c : cases) {
        tab->veto = false;
        (void)tab->Cy_TabComponent::ChangeTabIndex(c.start);
        tab->focusAcceptable = c.focusAcceptable ? 1 : 0;
        int handled = 0;
        (void)Key(c.key, c.keys, c.onStrip ? nullptr : Page(c.start)->GetComponentCanvas(), &handled);
        EXPECT_EQ(tab->GetTabIndex(), c.expected) << "key " << c.key << " from " << c.start;
        // The handled mark must agree with the move. Ctrl+Tab from 2 goes to 0 and is marked,
        // while a plain Tab from 1 stays at 1 and is left unmarked.
        EXPECT_EQ(handled != 0, c.expected != c.start) << "key " << c.key << " from " << c.start;
    }
    // usecontrolkey false turns Ctrl+Tab off.
    ASSERT_EQ(tab->SetProperty(Cy_XString("usecontrolkey"), Cy_Variant(false)), 0);
    (void)tab->Cy_TabComponent::ChangeTabIndex(0);
    (void)Key(kTab, CY_KEY_CTRL);
    // With the switch still on, Ctrl+Tab from page 0 would have gone to page 1.
    EXPECT_EQ(tab->GetTabIndex(), 0);
}

TEST_F(TabComponent, CtrlBackspaceClicksTheExtraButton)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two"}, {{"showextrabutton", "true"}});
    (void)tab->Cy_TabComponent::ChangeTabIndex(1);
    int handled = 0;
    (void)Key(kBackspace, CY_KEY_CTRL, nullptr, &handled);
    // Only the last note is compared, so notes left by earlier calls do not matter. Page 1 was
    // selected above, which is the 1 in the note.
    EXPECT_EQ(tab->log.back(), "extra 1");
    EXPECT_EQ(handled, 1);
    tab->log.clear();
    (void)Key(kBackspace, 0);
    EXPECT_TRUE(tab->log.empty());
}

TEST_F(TabComponent, RemovingPagesFixesTheSelection)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two", "three"});
    (void)tab->Cy_TabComponent::ChangeTabIndex(2);
    tab->log.clear();
    // Removing the selected last page selects the one before it, so 2 becomes 1.
    EXPECT_EQ(tab->RemoveTabIndex(2), 0);
    EXPECT_EQ(tab->GetTabIndex(), 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(tab->buttonRects.size(), 2u);
    EXPECT_EQ(tab->RemoveTabIndex(5), -1);
    // The selected page stands after the removed one and moves down a place, so its index goes
    // from 1 to 0.
    EXPECT_EQ(tab->RemoveTabIndex(0), 0);
    EXPECT_EQ(tab->GetTabIndex(), 0);
    EXPECT_EQ(tab->RemoveTabIndex(0), 0);
    // With the last page gone, -1 stands for no selection.
    EXPECT_EQ(tab->GetTabIndex(), -1);
    EXPECT_TRUE(tab->buttonRects.empty());
    // No event fired on the way.
    EXPECT_TRUE(tab->log.empty());
}

TEST_F(TabComponent, MultilineAndFocusSwitches)
{
    Build(300, 200, Cy_Rect(10, 10, 290, 190), {"one", "two"});
    // Setting multiline to its value does not arrange again: a rectangle
    // changed by hand stays.
    tab->buttonRects[0] = Cy_Rect(1, 1, 2, 2);
    ASSERT_EQ(tab->SetProperty(Cy_XString("multiline"), Cy_Variant(false)), 0);
    EXPECT_EQ(tab->buttonRects[0], Cy_Rect(1, 1, 2, 2));
    ASSERT_EQ(tab->SetProperty(Cy_XString("multiline"), Cy_Variant(true)), 0);
    // The value differs this time, so the buttons are arranged again and the rectangle set by hand
    // is overwritten.
    EXPECT_NE(tab->buttonRects[0], Cy_Rect(1, 1, 2, 2));
    EXPECT_FALSE(tab->spinUpButton->IsVisible());

    EXPECT_EQ(tab->CanHaveContainerOnlyFocus(), 0);
    tab->focusAcceptable = 1;
    EXPECT_EQ(tab->CanHaveContainerOnlyFocus(), 1);
    tab->SetContainerOnlyFocus(1);
    tab->containerFocusIndex = 0;
    // Being able to have this focus depends on focusAcceptable. Having it also takes a
    // containerFocusIndex of 0 or more, as -1 shows below.
    EXPECT_EQ(tab->HaveContainerOnlyFocus(), 1);
    tab->containerFocusIndex = -1;
    EXPECT_EQ(tab->HaveContainerOnlyFocus(), 0);
}

}  // namespace
