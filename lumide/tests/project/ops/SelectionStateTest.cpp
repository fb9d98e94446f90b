// What the panes take from the selected item, over the operations'
// fixture project: the object shown (a layout folder shows its form), the
// view the property pane links to, the read-only state of the status bar
// and of the panes, and a style sheet's folder.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/model/ops/SelectionState.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include <filesystem>

namespace selection_state_test {

using namespace lumide::project;

class ProjectSelectionState : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables "
                          "url=\"globals.xml\"/><Application id=\"a\"><Style url=\"Base::f.css\"/><Layout>"
                          "<MainFrame id=\"MainFrame\"><ApplicationMenu id=\"menu\"/><ChildFrame id=\"c0\"/>"
                          "</MainFrame></Layout></Application></ADL>");
        ASSERT_TRUE(Open());
    }
    // The first item of the type below the first item of parentType.
    HTREEITEM FindBelow(int parentType, const char* parentText, int type) const
    {
        const auto& tree = model.GetTree();
        HTREEITEM parent = Find(parentType, parentText);
        HTREEITEM end = parent ? tree.GetNextSiblingItem(parent) : nullptr;
        for (HTREEITEM item = parent; item && item != end; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == type)
                return item;
        return nullptr;
    }
};

TEST_F(ProjectSelectionState, WhatThePanesShow)
{
    const auto& tree = model.GetTree();
    HTREEITEM form = Find(kItemForm, "f");
    ASSERT_NE(form, nullptr);
    HTREEITEM frameItem = nullptr;
    for (int type = 23; type <= 29 && !frameItem; ++type)
        frameItem = Find(type, "c0");
    struct Case {
        const char* what;
        HTREEITEM item;
        HTREEITEM object;
        std::string viewFile;
        int viewKind;
        bool panesReadOnly;
        std::string styleFolder;
    } cases[] = {
        {"form", form, form, folder + "/Base/f.jfdl", -1, true, ""},
        {"layout folder", FindBelow(kItemForm, "f", kItemLayoutFolder), form, folder + "/Base/f.jfdl", -1, true, ""},
        {"component", Find(kItemComponent, "btn"), Find(kItemComponent, "btn"), "", -1, true, ""},
        // A style sheet is a file of its own: not read-only with its form.
        {"form style", FindBelow(kItemForm, "f", kItemStyleSheet), FindBelow(kItemForm, "f", kItemStyleSheet), "",
         -1, false, folder + "/Base/"},
        {"application style", FindBelow(kItemApplication, "ADL 'a'", kItemStyleSheet),
         FindBelow(kItemApplication, "ADL 'a'", kItemStyleSheet), "", -1, false, folder + "/"},
        {"application menu", Find(30), Find(30), folder + "/a.jadl", 30, false, ""},
        {"frame", frameItem, frameItem, "", -1, false, ""},
        {"global dataset", Find(kItemDataset, "ds"), Find(kItemDataset, "ds"), "", -1, false, ""},
        {"application", Find(kItemApplication, "ADL 'a'"), Find(kItemApplication, "ADL 'a'"), "", -1, false, ""},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.what;
        const SelectionState state = model.DescribeSelection(c.item);
        EXPECT_EQ(state.objectItem, c.object) << c.what;
        EXPECT_EQ(state.object, tree.GetItemData(c.object)) << c.what;
        EXPECT_EQ(state.viewFile, c.viewFile) << c.what;
        EXPECT_EQ(state.viewKind, c.viewKind) << c.what;
        EXPECT_FALSE(state.fileReadOnly) << c.what;
        EXPECT_EQ(state.panesReadOnly, c.panesReadOnly) << c.what;
        EXPECT_EQ(state.styleFolder, c.styleFolder) << c.what;
        EXPECT_EQ(state.frameObject, c.item == frameItem) << c.what;
    }
    EXPECT_EQ(model.DescribeSelection(nullptr).object, nullptr);
}

TEST_F(ProjectSelectionState, ReadOnlyFileUnlessThisIdeHoldsIt)
{
    HTREEITEM b = Find(kItemApplication, "ADL 'b'");
    std::filesystem::permissions(folder + "/b.jadl", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    SelectionState state = model.DescribeSelection(b);
    EXPECT_TRUE(state.fileReadOnly);
    EXPECT_TRUE(state.panesReadOnly);
    // A dataset of the globals follows its own file, not the application's.
    EXPECT_FALSE(model.DescribeSelection(Find(kItemDataset, "ds")).fileReadOnly);
    std::filesystem::permissions(folder + "/b.jadl", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_FALSE(model.DescribeSelection(b).fileReadOnly);
}

} // namespace selection_state_test
