// The filtered copy: what a filter copies, changes that reach the copy,
// the selection across showing and clearing, and the find walk.
#include "lumide/project/model/tree/CQDFilterTreeModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace filter_tree_model_test {

using lumide::project::CQDFilterTreeModel;

// Project 'p'
//   TypeDefinition
//     Components
//   Base (service)  alpha, beta (forms), gamma.js
//   Lib (service)   delta.js
class ProjectFilterTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
        typedefItem = tree.InsertItem("TypeDefinition", 1, nullptr, 0, root);
        components = tree.InsertItem("Components", 4, nullptr, 0, typedefItem);
        base = tree.InsertItem("Base", 2, nullptr, 0, root);
        alpha = tree.InsertItem("alpha", 38, nullptr, 0, base);
        beta = tree.InsertItem("beta", 38, nullptr, 0, base);
        gamma = tree.InsertItem("gamma.js", 47, nullptr, 0, base);
        lib = tree.InsertItem("Lib", 2, nullptr, 0, root);
        delta = tree.InsertItem("delta.js", 47, nullptr, 0, lib);
    }
    void Filter(const char* lower)
    {
        tree.MarkVisible(lower, root);
        tree.ShowFiltered(true, true);
    }
    // The copy's labels in display order.
    std::vector<std::string> Copied() const
    {
        std::vector<std::string> out;
        const CTiTreeCtrl& copy = tree.GetFilteredCopy();
        Walk(copy, copy.GetRootItem(), out);
        return out;
    }
    static void Walk(const CTiTreeCtrl& copy, HTREEITEM item, std::vector<std::string>& out)
    {
        for (; item; item = copy.GetNextSiblingItem(item)) {
            out.push_back(copy.GetItemText(item).GetString());
            Walk(copy, copy.GetChildItem(item), out);
        }
    }

    CQDFilterTreeModel tree;
    HTREEITEM root, typedefItem, components, base, alpha, beta, gamma, lib, delta;
};

TEST_F(ProjectFilterTree, CopiesWhatPassesAndKeepsTheStructure)
{
    Filter("ta");  // beta, delta.js
    EXPECT_EQ(Copied(), (std::vector<std::string>{"Project 'p'", "TypeDefinition", "Components", "Base", "beta", "Lib",
                                                  "delta.js"}));
    EXPECT_NE(tree.FindFilteredItem(nullptr, beta), nullptr);
    EXPECT_EQ(tree.FindFilteredItem(tree.FindFilteredItem(nullptr, lib), beta), nullptr);  // not below Lib
    EXPECT_EQ(tree.GetMirroredItem(tree.FindFilteredItem(nullptr, delta)), delta);

    tree.ShowFiltered(false, false);
    Filter("nothing");
    // No service, so none of their forms and scripts; the rest stays.
    EXPECT_EQ(Copied(), (std::vector<std::string>{"Project 'p'", "TypeDefinition", "Components"}));
}

TEST_F(ProjectFilterTree, ChangesReachTheCopy)
{
    Filter("a");  // alpha, beta, gamma.js, delta.js and Base pass; Lib by its child
    tree.DeleteItem(alpha);
    EXPECT_EQ(tree.FindFilteredItem(nullptr, alpha), nullptr);
    tree.ShowFiltered(false, false);
    Filter("gamma");
    size_t before = Copied().size();
    tree.DeleteItem(beta);  // filtered out: the full tree only
    EXPECT_EQ(Copied().size(), before);
    EXPECT_EQ(tree.GetChildItem(base, 38, "beta", 0), nullptr);

    HTREEITEM added = tree.InsertItem("zzz", 38, nullptr, 0, base);  // does not match, is added anyway
    HTREEITEM baseCopy = tree.FindFilteredItem(nullptr, base);
    const CTiTreeCtrl& copy = tree.GetFilteredCopy();
    HTREEITEM last = nullptr;
    for (HTREEITEM at = copy.GetChildItem(baseCopy); at; at = copy.GetNextSiblingItem(at))
        last = at;
    EXPECT_EQ(tree.GetMirroredItem(last), added);
    HTREEITEM underLib = tree.InsertItem("yyy.js", 47, nullptr, 0, lib);  // Lib has no copy
    EXPECT_EQ(tree.FindFilteredItem(nullptr, underLib), nullptr);

    tree.SetItemText(gamma, "renamed.js");
    EXPECT_STREQ(copy.GetItemText(tree.FindFilteredItem(nullptr, gamma)).GetString(), "renamed.js");
    tree.SetItemState(gamma, TVIS_BOLD, TVIS_BOLD);
    EXPECT_EQ(copy.GetItemState(tree.FindFilteredItem(nullptr, gamma), TVIS_BOLD), uint32_t(TVIS_BOLD));
    // A deletion from elsewhere (an item object rebuilding its children)
    // reaches the copy as well.
    tree.DeleteChildItem(base);
    EXPECT_EQ(copy.GetChildItem(baseCopy), nullptr);
    tree.DeleteAllItems();
    EXPECT_FALSE(tree.IsFilteredShown());
    EXPECT_EQ(copy.GetCount(), 0u);
}

// A move while the filter is shown reaches the copy, by either road: a
// keeping move (one handle) and a copying move (new items for old).
TEST_F(ProjectFilterTree, MovesReachTheCopy)
{
    Filter("a");  // alpha, beta, gamma.js under Base; delta.js under Lib
    const CTiTreeCtrl& copy = tree.GetFilteredCopy();
    tree.SelectItem(alpha);
    ASSERT_EQ(tree.ChangeItemParent(alpha, lib, TVI_LAST), alpha);
    EXPECT_EQ(copy.GetParentItem(tree.FindFilteredItem(nullptr, alpha)), tree.FindFilteredItem(nullptr, lib));
    EXPECT_EQ(tree.GetSelectedItem(), alpha);
    EXPECT_EQ(Copied(), (std::vector<std::string>{"Project 'p'", "TypeDefinition", "Components", "Base", "beta",
                                                  "gamma.js", "Lib", "delta.js", "alpha"}));

    tree.ChangeItemParent(base, lib);  // Base and its forms are new items now
    HTREEITEM moved = tree.GetChildItem(lib, 2, "Base", 0);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(tree.FindFilteredItem(nullptr, base), nullptr) << "the old item's copy went";
    EXPECT_EQ(copy.GetParentItem(tree.FindFilteredItem(nullptr, moved)), tree.FindFilteredItem(nullptr, lib));
    EXPECT_EQ(Copied(), (std::vector<std::string>{"Project 'p'", "TypeDefinition", "Components", "Lib", "delta.js",
                                                  "alpha", "Base", "beta", "gamma.js"}));

    // Under a parent the copy does not hold, the moved item leaves the copy.
    tree.ShowFiltered(false, false);
    Filter("delta");  // Base and its forms are filtered out
    HTREEITEM deltaItem = delta;
    ASSERT_EQ(tree.ChangeItemParent(deltaItem, moved, TVI_LAST), deltaItem);
    EXPECT_EQ(tree.FindFilteredItem(nullptr, deltaItem), nullptr);
}

TEST_F(ProjectFilterTree, RootAndSelectionAcrossFilters)
{
    tree.ShowFiltered(false, false);  // shown, empty
    Filter("nothing");
    tree.ShowFiltered(false, false);
    EXPECT_TRUE(tree.IsFilteredShown());
    EXPECT_EQ(tree.GetRootItem(), root);  // the full tree's root

    tree.ShowFiltered(false, true);
    tree.SelectItem(alpha);
    Filter("alp");  // a first filter keeps a passing selection
    EXPECT_EQ(tree.GetSelectedItem(), alpha);
    tree.ShowFiltered(false, false);  // re-applying starts with none
    Filter("alp");
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);

    tree.SelectItem(alpha);
    tree.ShowFiltered(false, true);  // clearing selects what the copy had
    EXPECT_FALSE(tree.IsFilteredShown());
    EXPECT_EQ(tree.GetSelectedItem(), alpha);
    tree.SelectItem(beta);
    tree.ShowFiltered(false, true);  // the copy was not shown: the full tree's own
    EXPECT_EQ(tree.GetSelectedItem(), beta);
}

TEST_F(ProjectFilterTree, FindNextItem)
{
    EXPECT_EQ(tree.FindNextItem("", false), nullptr);
    EXPECT_EQ(tree.FindNextItem("alpha", false), alpha);  // from the root
    EXPECT_EQ(tree.FindNextItem("delta", true), delta);   // backwards from the last
    tree.SelectItem(delta);
    EXPECT_EQ(tree.FindNextItem("BASE", false), base);  // wraps past the end
    tree.SelectItem(root);
    EXPECT_EQ(tree.FindNextItem(".js", true), delta);   // wraps past the start
    tree.SelectItem(gamma);
    EXPECT_EQ(tree.FindNextItem("gamma", false), gamma);  // the start item, tested last
    EXPECT_EQ(tree.FindNextItem("gamma.js!", false), nullptr);
    tree.SelectItem(nullptr);
    Filter("beta");
    EXPECT_EQ(tree.FindNextItem("delta", false), delta);  // filtered out, found all the same
}

// A copy supplied from outside, as the filter tree window supplies its
// own: it tells the model of its deletions.
class SuppliedCopy : public CTiTreeCtrl {
public:
    explicit SuppliedCopy(CQDFilterTreeModel& owner) : m_owner(owner) {}

protected:
    void OnDeletingItem(HTREEITEM item) override { m_owner.ForgetCopyItem(item); }

private:
    CQDFilterTreeModel& m_owner;
};

TEST_F(ProjectFilterTree, SuppliedCopyTakesTheFilterAndItsChanges)
{
    SuppliedCopy supplied(tree);
    ASSERT_TRUE(tree.SetFilteredCopy(&supplied));
    EXPECT_EQ(&tree.GetFilteredCopy(), &supplied);
    EXPECT_TRUE(supplied.m_bPlainItemData);
    Filter("ta");
    EXPECT_EQ(Copied(), (std::vector<std::string>{"Project 'p'", "TypeDefinition", "Components", "Base", "beta", "Lib",
                                                  "delta.js"}));
    EXPECT_FALSE(tree.SetFilteredCopy(nullptr));  // not while shown
    // The project is bold in the copy as in the full tree.
    EXPECT_EQ(supplied.GetItemState(supplied.GetRootItem(), TVIS_BOLD), uint32_t(TVIS_BOLD));
    HTREEITEM betaCopy = tree.FindFilteredItem(nullptr, beta);
    ASSERT_NE(betaCopy, nullptr);
    EXPECT_EQ(tree.GetMirroredItem(betaCopy), beta);
    tree.SelectItem(beta);
    // The copy's own deletion drops its entries: no stale handle is found.
    supplied.DeleteItem(betaCopy);
    EXPECT_EQ(tree.FindFilteredItem(nullptr, beta), nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    tree.DeleteItem(delta);
    EXPECT_EQ(Copied(), (std::vector<std::string>{"Project 'p'", "TypeDefinition", "Components", "Base", "Lib"}));

    tree.ShowFiltered(false, true);
    ASSERT_TRUE(tree.SetFilteredCopy(nullptr));  // given back before it goes
    EXPECT_NE(&tree.GetFilteredCopy(), &supplied);
    Filter("alpha");
    EXPECT_EQ(Copied().size(), 5u);  // project, typedef, components, Base, alpha
    EXPECT_EQ(supplied.GetCount(), 0u);
}

} // namespace filter_tree_model_test

namespace filter_tree_model_test {

// Children found by label follow renames and deletions made through the
// model and past it, keep the first of siblings sharing a label, and
// answer by type.
TEST_F(ProjectFilterTree, ChildByLabelFollowsTheTree)
{
    EXPECT_EQ(tree.FindChildByLabel(base, "BETA"), beta);
    EXPECT_EQ(tree.FindChildByLabel(base, "beta", 47), nullptr);
    EXPECT_EQ(tree.FindChildByLabel(root, "lib"), lib);
    EXPECT_EQ(tree.FindChildByLabel(nullptr, "project 'P'"), root);
    EXPECT_EQ(tree.FindChildByLabel(root, "alpha"), nullptr);  // not a child of the root

    tree.SetItemText(beta, "omega");
    EXPECT_EQ(tree.FindChildByLabel(base, "beta"), nullptr);
    EXPECT_EQ(tree.FindChildByLabel(base, "omega"), beta);
    // Renamed past the model: the index's answer fails its check and the
    // siblings answer.
    tree.CTiTreeCtrl::SetItemText(beta, u"sigma");
    EXPECT_EQ(tree.FindChildByLabel(base, "omega"), nullptr);
    EXPECT_EQ(tree.FindChildByLabel(base, "Sigma"), beta);

    HTREEITEM second = tree.InsertItem("alpha", 47, nullptr, 0, base);
    EXPECT_EQ(tree.FindChildByLabel(base, "alpha"), alpha);
    EXPECT_EQ(tree.FindChildByLabel(base, "alpha", 47), second);
    tree.DeleteItem(alpha);
    EXPECT_EQ(tree.FindChildByLabel(base, "alpha"), second);
    // Deleted with its parent.
    tree.DeleteItem(lib);
    EXPECT_EQ(tree.FindChildByLabel(root, "lib"), nullptr);
    HTREEITEM again = tree.InsertItem("Lib", 2, nullptr, 0, root);
    EXPECT_EQ(tree.FindChildByLabel(root, "LIB"), again);
    // A label beyond ASCII is indexed as the tree gives it back.
    HTREEITEM accented = tree.InsertItem("Übersicht", 47, nullptr, 0, root);
    EXPECT_EQ(tree.FindChildByLabel(root, "Übersicht"), accented);
}

} // namespace filter_tree_model_test
