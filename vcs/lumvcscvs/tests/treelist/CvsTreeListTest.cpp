// The history dialog's tree list: items added by level, the buttons, a
// click on a row's text, the key table and "*", on a headless window.
#include "treelist/CCvsTreeList.h"

#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace lumcvs;

namespace cvs_tree_list_test {

class Owner : public CWnd {};

class CvsTreeList : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 420, 320), nullptr, 0);
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 410, 310), &owner, 1001));
        list.InsertColumn(u"Revision", 0x00104144, 150);
        list.InsertColumn(u"Author", 0x00104144, 100);
        // a (a1 (a1x), a2), b (b1 (b2))
        for (const Added& item : {Added{u"a", 0}, Added{u"a1", 1}, Added{u"a1x", 2}, Added{u"a2", 1}, Added{u"b", 0},
                                  Added{u"b1", 1}, Added{u"b2", 2}})
            indices.push_back(list.AddItem(item.text, 0, item.level, DWORD(100 + indices.size())));
    }
    void TearDown() override
    {
        list.DestroyWindow();
        owner.DestroyWindow();
    }

    struct Added {
        const char16_t* text;
        int level;
    };

    std::vector<CString> Rows() const
    {
        std::vector<CString> rows;
        for (int row = 0; row < list.GetVisibleCount(); ++row)
            rows.push_back(list.CTreeListCtrl::GetItemText(row, 0));
        return rows;
    }
    // A press and release at a client point of the control.
    void Click(CPoint point)
    {
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    // The first point of the item's row on the part asked for.
    CPoint PartOf(CTreeListItem* item, UINT part)
    {
        CRect row;
        list.GetItemRect(item, &row);
        for (int x = row.left; x < row.right; ++x) {
            UINT flags = 0;
            if (list.HitTest(CPoint(x, row.CenterPoint().y), &flags) == item && (flags & part))
                return CPoint(x, row.CenterPoint().y);
        }
        ADD_FAILURE() << "no such part in the row";
        return row.CenterPoint();
    }
    CTreeListItem* Item(int index) const { return list.ItemAt(indices[size_t(index)]); }
    void Key(UINT key) { list.HandleKey(key); }

    Owner owner;
    CCvsTreeList list;
    std::vector<int> indices;
};

TEST_F(CvsTreeList, ButtonsExpandAndCollapseAndTheTextOnlySelects)
{
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a", u"b"}));
    Click(PartOf(Item(0), TLHT_ONBUTTON));
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a", u"a1", u"a2", u"b"}));
    EXPECT_TRUE(Item(0)->IsExpanded());
    EXPECT_FALSE(Item(1)->IsExpanded());  // a child keeps its own state

    Click(PartOf(Item(1), TLHT_ONTEXT));
    EXPECT_EQ(list.GetSelectedItem(), Item(1));
    EXPECT_EQ(Rows().size(), 4u);

    // The data of a shown row; none past the rows.
    EXPECT_EQ(list.GetItemData(1), 101);
    EXPECT_EQ(list.GetItemData(3), 104);
    EXPECT_EQ(list.GetItemData(9), -1);
    list.SetItemText(indices[3], 1, u"joe");
    EXPECT_EQ(CString(list.CTreeListCtrl::GetItemText(2, 1)), CString(u"joe"));
}

TEST_F(CvsTreeList, TheKeyTableAndTheStar)
{
    list.SelectItem(Item(0));
    Key(VK_RIGHT);  // collapsed: expands
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a", u"a1", u"a2", u"b"}));
    Key(VK_RIGHT);  // expanded: its first child
    EXPECT_EQ(list.GetSelectedItem(), Item(1));
    Key(VK_ADD);
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a", u"a1", u"a1x", u"a2", u"b"}));

    // Collapsing hides the grandchildren; expanding again keeps the child open.
    list.SelectItem(Item(0));
    Key(VK_LEFT);
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a", u"b"}));
    Key(VK_ADD);
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a", u"a1", u"a1x", u"a2", u"b"}));

    // Left on a collapsed child selects its parent.
    list.SelectItem(Item(3));
    Key(VK_LEFT);
    EXPECT_EQ(list.GetSelectedItem(), Item(0));
    // Right on an item without children changes nothing.
    list.SelectItem(Item(2));
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(list.GetSelectedItem(), Item(2));
    EXPECT_EQ(Rows().size(), 5u);
    // Keypad minus on a collapsed item does nothing; on an expanded one it collapses.
    list.SelectItem(Item(4));
    Key(VK_SUBTRACT);
    EXPECT_EQ(Rows().size(), 5u);

    // "*" opens every level below a collapsed item.
    list.HandleChar(u'*');
    EXPECT_EQ(Rows(), (std::vector<CString>{u"a", u"a1", u"a1x", u"a2", u"b", u"b1", u"b2"}));
    if (const char* picture = std::getenv("LUMVCSCVS_TREELIST_PNG")) {
        plat::headless::Image image;
        list.UpdateWindow();
        if (plat::headless::GetComposedImage(list.m_hWnd, &image))
            plat::headless::SaveImagePng(image, picture);
    }
    Key(VK_SUBTRACT);
    EXPECT_EQ(Rows().size(), 5u);

    // The four keys stop at the control; others go on to its handling.
    MSG left{list.m_hWnd, WM_KEYDOWN, VK_LEFT, 0, 0, {}};
    EXPECT_TRUE(list.PreTranslateMessage(&left));
    list.DeleteAllItems();
    EXPECT_EQ(list.GetVisibleCount(), 0);
    EXPECT_EQ(list.ItemAt(0), nullptr);
    EXPECT_FALSE(list.HandleKey(VK_LEFT));  // nothing selected
}

}  // namespace cvs_tree_list_test
