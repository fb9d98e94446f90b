// The kit tree's multiple selection driven by injected clicks and keys
// (plain, Ctrl and Shift clicks, Shift arrows): the selected set is read
// back in the tree's order; and the kit's selection and item colours
// and custom expand glyphs show in pixel probes.
#include "lumuikit/controls/CXTPTreeCtrl.h"

#include "tests/controls/ListsTestSupport.h"

#include "lummfc/gdi/CBitmap.h"

#include <algorithm>
#include <vector>

namespace tree_ctrl_test {

using lists_test_support::ClickAt;
using lists_test_support::ListsTest;
using lists_test_support::NotifyParent;
using lists_test_support::PixelAt;

class KitTree : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        parent = std::make_unique<NotifyParent>();
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                    TVS_SHOWSELALWAYS,
                                CRect(0, 0, 240, 200), parent.get(), 1573));
        a = tree.InsertItem(u"Alpha");
        b = tree.InsertItem(u"Beta");
        b1 = tree.InsertItem(u"Beta one", b);
        b2 = tree.InsertItem(u"Beta two", b);
        c = tree.InsertItem(u"Gamma");
        d = tree.InsertItem(u"Delta");
        tree.Expand(b, TVE_EXPAND);
        tree.EnableMultiSelect();
    }
    void TearDown() override
    {
        tree.DestroyWindow();
        parent.reset();
        ListsTest::TearDown();
    }
    void Click(HTREEITEM item, bool control = false, bool shift = false)
    {
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        ClickAt(tree.GetSafeHwnd(), label.left + 3, label.CenterPoint().y, control, shift);
    }
    std::vector<HTREEITEM> Selected() const
    {
        std::vector<HTREEITEM> set;
        for (HTREEITEM at = tree.GetFirstSelectedItem(); at; at = tree.GetNextSelectedItem(at))
            set.push_back(at);
        EXPECT_EQ(tree.GetSelectedCount(), set.size());
        return set;
    }

    std::unique_ptr<NotifyParent> parent;
    CXTPTreeCtrl tree;
    HTREEITEM a = nullptr, b = nullptr, b1 = nullptr, b2 = nullptr, c = nullptr, d = nullptr;
};

TEST_F(KitTree, CtrlAndShiftClicksGiveTheSelectedSetInTreeOrder)
{
    using Set = std::vector<HTREEITEM>;
    Click(b);
    EXPECT_EQ(Selected(), Set({b}));
    EXPECT_EQ(tree.GetSelectedItem(), b);
    Click(d, true);
    EXPECT_EQ(Selected(), Set({b, d}));
    // Chosen last, listed first: the set runs in the tree's order.
    Click(a, true);
    EXPECT_EQ(Selected(), Set({a, b, d}));
    EXPECT_EQ(tree.GetSelectedItem(), a);
    // Shift from the anchor (Alpha) down to Gamma replaces the set.
    Click(c, false, true);
    EXPECT_EQ(Selected(), Set({a, b, b1, b2, c}));
    EXPECT_EQ(tree.GetAnchorItem(), a);
    // Ctrl toggles one off; the caret stays on it.
    Click(b1, true);
    EXPECT_EQ(Selected(), Set({a, b, b2, c}));
    EXPECT_EQ(tree.GetSelectedItem(), b1);
    EXPECT_FALSE(tree.IsSelected(b1));
    // Ctrl+Shift adds the range from the new anchor upward to Beta.
    Click(d, true);
    Click(b, true, true);
    EXPECT_EQ(Selected(), Set({a, b, b1, b2, c, d}));
    // A plain click starts over.
    Click(c);
    EXPECT_EQ(Selected(), Set({c}));
}

TEST_F(KitTree, ShiftArrowsExtendFromTheAnchorAndPlainArrowsMoveIt)
{
    using Set = std::vector<HTREEITEM>;
    Click(c);
    plat::headless::KeyDown(VK_SHIFT);
    plat::headless::KeyDown(VK_UP);
    plat::headless::KeyUp(VK_UP);
    plat::headless::KeyDown(VK_UP);
    plat::headless::KeyUp(VK_UP);
    lists_test_support::Pump();
    plat::headless::KeyUp(VK_SHIFT);
    lists_test_support::Pump();
    EXPECT_EQ(tree.GetSelectedItem(), b1);
    EXPECT_EQ(Selected(), Set({b1, b2, c}));
    plat::headless::KeyDown(VK_DOWN);
    plat::headless::KeyUp(VK_DOWN);
    lists_test_support::Pump();
    EXPECT_EQ(Selected(), Set({b2}));
}

TEST_F(KitTree, SelectionTurnedOffOrSetByCallsKeepsTheCaretOnly)
{
    using Set = std::vector<HTREEITEM>;
    EXPECT_TRUE(tree.SelectItems(d, b1));
    EXPECT_EQ(Selected(), Set({b1, b2, c, d}));
    tree.Expand(b, TVE_COLLAPSE);
    // A hidden end is refused and changes nothing.
    EXPECT_FALSE(tree.SelectItems(a, b2));
    tree.FocusItem(a);
    EXPECT_EQ(tree.GetSelectedItem(), a);
    EXPECT_FALSE(tree.IsSelected(a));
    tree.EnableMultiSelect(FALSE);
    EXPECT_EQ(Selected(), Set({}));
    EXPECT_EQ(tree.GetFirstSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetNextSelectedItem(nullptr), nullptr);
}

TEST_F(KitTree, SelectionAndItemColoursAndExpandGlyphsShow)
{
    Click(a);
    Click(c, true);
    tree.SetItemColor(d, RGB(0, 128, 0));
    tree.SetItemBackColor(d, RGB(255, 255, 0));
    // A 9 x 9 glyph of one colour, in place of the framework's button.
    CBitmap plus, minus;
    std::vector<uint32_t> red(81, 0x00FF0000u), blue(81, 0x000000FFu);
    ASSERT_TRUE(plus.CreateBitmap(9, 9, 1, 32, red.data()));
    ASSERT_TRUE(minus.CreateBitmap(9, 9, 1, 32, blue.data()));
    tree.SetExpandBitmaps(static_cast<HBITMAP>(plus.GetSafeHandle()), static_cast<HBITMAP>(minus.GetSafeHandle()));
    lists_test_support::Paint(parent->GetSafeHwnd());
    const HWND hwnd = tree.GetSafeHwnd();
    CRect labelA, labelB, labelC, labelD;
    tree.GetItemRect(a, &labelA, TRUE);
    tree.GetItemRect(b, &labelB, TRUE);
    tree.GetItemRect(c, &labelC, TRUE);
    tree.GetItemRect(d, &labelD, TRUE);
    EXPECT_EQ(PixelAt(hwnd, labelA.right - 1, labelA.top + 1), RGB(60, 70, 72));
    EXPECT_EQ(PixelAt(hwnd, labelC.right - 1, labelC.top + 1), RGB(60, 70, 72));
    EXPECT_EQ(PixelAt(hwnd, labelB.right - 1, labelB.top + 1), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(PixelAt(hwnd, labelD.right - 1, labelD.top + 1), RGB(255, 255, 0));
    // Beta is expanded: the minus glyph (blue) sits on its button.
    const int button = labelB.left - static_cast<int>(tree.GetIndent()) / 2;
    EXPECT_EQ(PixelAt(hwnd, button, labelB.CenterPoint().y), RGB(0, 0, 255));
    tree.Expand(b, TVE_COLLAPSE);
    lists_test_support::Paint(parent->GetSafeHwnd());
    EXPECT_EQ(PixelAt(hwnd, button, labelB.CenterPoint().y), RGB(255, 0, 0));
    // An item in the tree's own colours still shows its text.
    EXPECT_GT(lists_test_support::PixelsNot(hwnd, labelB, GetSysColor(COLOR_WINDOW)), 10);
    lists_test_support::WritePicture(parent->GetSafeHwnd(), "tree-multiselect");
}

TEST_F(KitTree, ADeletedAnchorOrColouredItemIsForgotten)
{
    using Set = std::vector<HTREEITEM>;
    tree.SetItemColor(b2, RGB(0, 128, 0));
    Click(b1);
    EXPECT_EQ(tree.GetAnchorItem(), b1);
    // Deleting Beta takes its children, the anchor among them.
    ASSERT_TRUE(tree.DeleteItem(b));
    EXPECT_EQ(tree.GetAnchorItem(), nullptr);
    EXPECT_EQ(tree.GetItemColor(b2), CLR_DEFAULT);
    tree.FocusItem(c);
    Click(d, false, true);
    EXPECT_EQ(Selected(), Set({c, d}));
}

// A derived tree draws its own glyphs, as the IDE's trees do.
class GlyphTree : public CXTPTreeCtrl {
public:
    std::vector<HTREEITEM> drawn;
    void DrawItemIcons(CDC*, HTREEITEM hItem) override { drawn.push_back(hItem); }
};

TEST_F(KitTree, DerivedTreesDrawTheGlyphsOfItemsWithChildren)
{
    GlyphTree own;
    ASSERT_TRUE(own.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(250, 0, 390, 200), parent.get(), 1574));
    HTREEITEM top = own.InsertItem(u"Project");
    own.InsertItem(u"Form", top);
    own.InsertItem(u"Alone");
    lists_test_support::Paint(parent->GetSafeHwnd());
    // Each paint asks for Project's glyph only.
    ASSERT_FALSE(own.drawn.empty());
    EXPECT_EQ(std::count(own.drawn.begin(), own.drawn.end(), top), static_cast<std::ptrdiff_t>(own.drawn.size()));
}

}  // namespace tree_ctrl_test
