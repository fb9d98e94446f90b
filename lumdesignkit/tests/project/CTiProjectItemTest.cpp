// CTiProjectItem: the root check, the Themes and Options elements, and the
// load test over the project children.
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "platform/window/Headless.h"
#include "tests/TiRecordingWindow.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

namespace {

// Writes small project texts to a scratch folder, opens each with a new item and compares the
// result with the nodes the item then offers. A second test builds a project tree by hand and
// follows the project's load state as one child changes. That test resets the headless window
// state before and after, so nothing carries over to its neighbours.
TEST(CTiProjectItem, Open)
{
    TiProjectTestFolder folder("tiprojectitem");
    // The root name is matched without regard to case, so project and Project both open.
    // Application is well-formed but has the wrong root, and the unclosed Project does not parse.
    // Missing Themes or Options do not stop the open; their getters give null.
    struct Row {
        const char* text;
        int opened;
        bool themes;
        bool options;
    } rows[] = {
        {"<project><Themes/><Options/></project>", 1, true, true},
        {"<Project><ADL id=\"a\" url=\"a.jadl\"/></Project>", 1, false, false},
        {"<Application/>", 0, false, false},
        {"<Project>", 0, false, false},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<CTiProjectItem> item(new CTiProjectItem);
        const std::string path = folder.Write("app.jprj", row.text);
        EXPECT_EQ(row.opened, item->Open(Cy_XString(path.c_str()), 127)) << row.text;
        EXPECT_EQ(row.themes, item->GetThemesNode() != nullptr) << row.text;
        EXPECT_EQ(row.options, item->GetOptionsNode() != nullptr) << row.text;
    }
    CTiProjectItem item;
    EXPECT_TRUE(item.IsInstanceOf("TiFileItem"));
    EXPECT_STREQ("TiProjectItem", item.GetTypeName());
    Cy_XString value;
    // An item that has opened no file still answers an option query with 1 and the text
    // "position2".
    EXPECT_EQ(1, item.GetOption(Cy_XString("any"), value));
    EXPECT_STREQ("position2", value);
}

TEST(CTiProjectItem, LoadSuccessOverProjectChildren)
{
    plat::headless::Reset();
    {
        Cy_ObjectPtrT<CTiProjectItem> loose(new CTiProjectItem);
        EXPECT_EQ(1, loose->IsLoadSuccess());  // in no tree

        TiRecordingWindow window;
        CTiTreeCtrl tree;
        HTREEITEM root = tree.InsertItem("prj", 0, nullptr, nullptr);
        Cy_ObjectPtrT<CTiProjectItem> project(
            new CTiProjectItem(nullptr, &tree, root, "prj", 0, nullptr, nullptr, 127));
        // Row and item need each other: the constructor takes the handle, so the row is inserted
        // empty and gets its item afterwards.
        tree.SetItemData(root, project.Get());
        Cy_ObjectPtrT<CTiFDLItem> form(new CTiFDLItem(nullptr, &tree, nullptr, "f", 38, nullptr, 127));
        Cy_ObjectPtrT<CTiFDLItem> child(new CTiFDLItem(nullptr, &tree, nullptr, "c", 2, nullptr, 127));
        tree.InsertItem("f", 38, form.Get(), root);  // not a project child: never asked
        tree.InsertItem("c", 2, child.Get(), root);

        EXPECT_EQ(0, project->IsLoadSuccess());
        // The form stays unloaded to the end, so the change from 0 to 1 comes from this child
        // alone.
        child->SetLoadSuccess(1);
        EXPECT_EQ(1, project->IsLoadSuccess());
    }
    // The tree and window ended with the inner scope, so they are gone before the reset.
    plat::headless::Reset();
}

} // namespace
