// The project tree's item numbers, images, state bits, moves that keep
// the handle, sorting and deletion, with a recording of the deletion order.
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ti_tree_ctrl_items_test {

// Builds small trees without ever creating a window for them, then reads the result back through
// handles, numbers, links and texts. The recording subclass overrides the deletion hook and
// appends each item's text, so one vector holds the order in which items went. Each test has a
// tree of its own, and its steps build on each other: handles and positions from earlier inserts,
// moves and sorts are what the later checks compare against.
class RecordingTree : public CTiTreeCtrl {
public:
    std::vector<std::string> deleted;

protected:
    // The text is read inside the hook, so the item must still be live when the tree calls it.
    void OnDeletingItem(HTREEITEM item) override { deleted.push_back(GetItemText(item).GetString()); }
};

TEST(CTiTreeCtrlItems, NumbersNameLiveItemsOnly)
{
    RecordingTree tree;
    HTREEITEM a = tree.InsertItem("a", 2, nullptr, TVI_ROOT);
    HTREEITEM b = tree.InsertItem("b", 38, nullptr, a);
    uint32_t na = tree.GetItemNumber(a), nb = tree.GetItemNumber(b);
    EXPECT_NE(na, nb);
    EXPECT_EQ(tree.FindItemByNumber(na), a);
    EXPECT_EQ(tree.FindItemByNumber(nb), b);
    // TVI_ROOT is the handle value -0x10000, whose low 32 bits are 0xFFFF0000; the root's number
    // is thus fixed, and the lookup below maps it back.
    EXPECT_EQ(tree.GetItemNumber(TVI_ROOT), 0xFFFF0000u);
    EXPECT_EQ(tree.FindItemByNumber(0xFFFF0000u), TVI_ROOT);
    EXPECT_EQ(tree.FindItemByNumber(0), nullptr);
    EXPECT_EQ(tree.GetParentItem(a), nullptr);  // TVI_ROOT as parent is the root
    EXPECT_EQ(tree.GetRootItem(), a);
    // Deleting a takes its child b along, so both numbers must stop resolving and the count must
    // drop to zero.
    tree.DeleteItem(a);
    EXPECT_EQ(tree.FindItemByNumber(na), nullptr);
    EXPECT_EQ(tree.FindItemByNumber(nb), nullptr);
    EXPECT_EQ(tree.GetCount(), 0u);
    HTREEITEM c = tree.InsertItem("c", 2, nullptr, nullptr);
    EXPECT_NE(tree.GetItemNumber(c), na);  // never reused
    EXPECT_NE(tree.GetItemNumber(c), nb);
}

TEST(CTiTreeCtrlItems, DeletionGoesChildrenFirst)
{
    RecordingTree tree;
    HTREEITEM folder = tree.InsertItem("folder", 53, nullptr, nullptr);
    HTREEITEM sub = tree.InsertItem("sub", 53, nullptr, folder);
    tree.InsertItem("x", 54, nullptr, sub);
    tree.InsertItem("y", 54, nullptr, folder);
    HTREEITEM other = tree.InsertItem("other", 2, nullptr, nullptr);
    tree.DeleteItem(folder);
    // Post-order: x goes before its parent sub, then sub's sibling y, and folder last.
    EXPECT_EQ(tree.deleted, (std::vector<std::string>{"x", "sub", "y", "folder"}));
    EXPECT_EQ(tree.GetRootItem(), other);
    // Emptied so that the next comparison sees just what DeleteAllItems removes.
    tree.deleted.clear();
    tree.DeleteAllItems();
    EXPECT_EQ(tree.deleted, (std::vector<std::string>{"other"}));
}

TEST(CTiTreeCtrlItems, ImageStateMoveAndSort)
{
    RecordingTree tree;
    HTREEITEM from = tree.InsertItem("from", 2, nullptr, nullptr);
    HTREEITEM to = tree.InsertItem("to", 2, nullptr, nullptr);
    HTREEITEM form = tree.InsertItem("form", 38, nullptr, from);
    HTREEITEM child = tree.InsertItem("layout", 39, nullptr, form);
    EXPECT_EQ(tree.GetItemImage(form), 38);
    tree.SetItemImage(form, 88, 88);
    tree.SetItemState(form, TVIS_EXPANDED | TVIS_BOLD, TVIS_EXPANDED | TVIS_BOLD);
    // The third argument is the mask: this clears bold and leaves expanded as it was, which the
    // check after the move relies on.
    tree.SetItemState(form, 0, TVIS_BOLD);
    uint32_t number = tree.GetItemNumber(form);

    EXPECT_EQ(tree.ChangeItemParent(form, to, TVI_LAST), form);
    EXPECT_EQ(tree.GetParentItem(form), to);
    EXPECT_EQ(tree.GetChildItem(from), nullptr);
    EXPECT_EQ(tree.GetChildItem(form), child);
    EXPECT_EQ(tree.GetItemImage(form), 88);
    EXPECT_EQ(tree.GetItemState(form, TVIS_EXPANDED | TVIS_BOLD), uint32_t(TVIS_EXPANDED));
    EXPECT_EQ(tree.GetItemNumber(form), number);
    EXPECT_STREQ(tree.GetItemText(form).GetString(), "form");
    EXPECT_EQ(tree.ChangeItemParent(form, child, TVI_LAST), nullptr);  // not below itself
    // Refused for the same reason one level down: form now lies under to, so the move would close
    // a loop.
    EXPECT_EQ(tree.ChangeItemParent(to, form, TVI_LAST), nullptr);

    tree.InsertItem("b", 38, nullptr, to);
    tree.InsertItem("A", 38, nullptr, to);
    tree.SortChildren(to);
    std::vector<std::string> order;
    for (HTREEITEM at = tree.GetChildItem(to); at; at = tree.GetNextSiblingItem(at))
        order.push_back(tree.GetItemText(at).GetString());
    // The children stood as form, b, A before the sort.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "b", "form"}));

    // After a given sibling; after an item of another parent, or a special
    // handle that is no place, refused as the window refuses it; siblings
    // both ways.
    HTREEITEM a = tree.GetChildItem(to);
    HTREEITEM c = tree.InsertItem("c", 38, nullptr, to, a);
    EXPECT_EQ(tree.InsertItem("d", 38, nullptr, to, child), nullptr);
    EXPECT_EQ(tree.InsertItem("e", 38, nullptr, to, TVI_ROOT), nullptr);
    HTREEITEM last = tree.InsertItem("last", 38, nullptr, to);
    order.clear();
    for (HTREEITEM at = tree.GetChildItem(to); at; at = tree.GetNextSiblingItem(at))
        order.push_back(tree.GetItemText(at).GetString());
    // Neither d nor e appears, so a refused insert leaves no item behind.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "c", "b", "form", "last"}));
    EXPECT_EQ(tree.GetPrevSiblingItem(c), a);
    // TRUE turns the walk round, giving the previous sibling.
    EXPECT_EQ(tree.GetNextSiblingItem(c, TRUE), a);
    EXPECT_EQ(tree.GetPrevSiblingItem(a), nullptr);
    EXPECT_EQ(tree.GetNextSiblingItem(last), nullptr);
    tree.DeleteItem(c);
    // Both sides must meet at b once c is unlinked from between a and b.
    EXPECT_EQ(tree.GetNextSiblingItem(a), tree.GetPrevSiblingItem(form));
    EXPECT_EQ(tree.GetPrevSiblingItem(last), form);
}

} // namespace ti_tree_ctrl_items_test
