// The check tree: a tick ticks the subtree and recomputes every ancestor
// up to the root; a click on a state image toggles; state 0 reads as 3.
#include "lumdesignkit/controls/tree/CTiCheckTreeCtrl.h"

#include "platform/window/Headless.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace CTiCheckTreeCtrlTest {

// Builds a small tree (root over mid and other, mid over a and b) and checks how a tick spreads
// through it. ToggleItem changes one item, and GetCheckState then reads back the items around it,
// where 1 is unticked, 2 ticked and 3 mixed. The steps in a test build on each other, so each
// expectation depends on the toggles before it. The click test reaches the same toggle through
// ClickList, by position.
class CTiCheckTreeSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        parent = std::make_unique<TiRecordingWindow>();
        ASSERT_TRUE(tree.Create(DWORD(WS_VISIBLE) | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 300, 300),
                                CWnd::FromHandle(parent->Handle()), 1901));
        tree.InitControl();
        root = tree.InsertItem(u"root");
        mid = tree.InsertItem(u"mid", root);
        leafA = tree.InsertItem(u"a", mid);
        leafB = tree.InsertItem(u"b", mid);
        other = tree.InsertItem(u"other", root);
        // Every item starts unticked at 1, since an item left at 0 would read as 3 and pass for a
        // mixed one.
        for (HTREEITEM item : {root, mid, leafA, leafB, other})
            tree.SetItemState(item, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
        tree.Expand(root, TVE_EXPAND);
        tree.Expand(mid, TVE_EXPAND);
    }
    void TearDown() override
    {
        // The tree goes before the window it is a child of, and the back end is reset only once
        // both are gone.
        tree.DestroyWindow();
        parent.reset();
        plat::headless::Reset();
    }

    std::unique_ptr<TiRecordingWindow> parent;
    CTiCheckTreeCtrl tree;
    HTREEITEM root = nullptr, mid = nullptr, leafA = nullptr, leafB = nullptr, other = nullptr;
};

TEST_F(CTiCheckTreeSuite, TicksRunDownTheSubtreeAndUpToTheRoot)
{
    EXPECT_TRUE(tree.ToggleItem(leafA));
    EXPECT_EQ(2, tree.GetCheckState(leafA));
    EXPECT_EQ(3, tree.GetCheckState(mid));
    EXPECT_EQ(3, tree.GetCheckState(root));
    EXPECT_TRUE(tree.ToggleItem(leafB));
    EXPECT_EQ(2, tree.GetCheckState(mid));
    // mid is now fully ticked, but other is still 1, so root stays mixed.
    EXPECT_EQ(3, tree.GetCheckState(root));
    tree.ToggleItem(other);
    EXPECT_EQ(2, tree.GetCheckState(root));
    tree.ToggleItem(leafA);
    EXPECT_EQ(3, tree.GetCheckState(mid));
    tree.ToggleItem(leafB);
    EXPECT_EQ(1, tree.GetCheckState(mid));
    // The mix is now the other way round: mid is back at 1 while other is still 2.
    EXPECT_EQ(3, tree.GetCheckState(root));
    // Ticking the root ticks everything below it.
    tree.ToggleItem(root);
    for (HTREEITEM item : {root, mid, leafA, leafB, other})
        EXPECT_EQ(2, tree.GetCheckState(item));
    EXPECT_FALSE(tree.ToggleItem(nullptr));
    tree.SetItemState(other, 0, TVIS_STATEIMAGEMASK);
    EXPECT_EQ(3, tree.GetCheckState(other));
}

TEST_F(CTiCheckTreeSuite, AClickOnTheStateImageToggles)
{
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(leafA, &label, TRUE));
    int cx = 0, cy = 0;
    ASSERT_TRUE(tree.GetImageList(TVSIL_STATE)->GetIconSize(&cx, &cy));
    // The state image sits directly left of the label, so half its width plus one pixel back from
    // the label's edge lands inside it.
    EXPECT_TRUE(tree.ClickList(CPoint(label.left - cx / 2 - 1, label.CenterPoint().y)));
    EXPECT_EQ(2, tree.GetCheckState(leafA));
    EXPECT_FALSE(tree.ClickList(CPoint(label.left + 3, label.CenterPoint().y)));
    EXPECT_EQ(2, tree.GetCheckState(leafA));
}

}  // namespace CTiCheckTreeCtrlTest
