// Generated scripts of edits, undos and redos over the global variables of
// a fixture project: after every script the tree the mirror kept equals
// the tree a refresh builds from the file's document (the same folders,
// members and order), so the mirror never leaves the tree behind the file.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace undo_mirror_scripts_test {

using namespace lumide::project;

class UndoMirrorScripts : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        Write("p/globals.xml", "<GlobalVariables><Dataset id=\"ds\"><ColumnInfo><Column id=\"c\"/></ColumnInfo>"
                               "</Dataset><Dataset id=\"dt\"/><Variable id=\"count\"/><Images><Image id=\"logo\" "
                               "url=\"Base::logo.png\"/></Images></GlobalVariables>");
        ASSERT_TRUE(model.AttachMessageWindow());
    }
    HTREEITEM Nth(int type, unsigned n) const
    {
        std::vector<HTREEITEM> items;
        const auto& tree = model.GetTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == type)
                items.push_back(item);
        return items.empty() ? nullptr : items[n % items.size()];
    }
    // One generated step; its name for the failure message.
    std::string Step(std::mt19937& random, CTiGlobalvarsItem* globals)
    {
        const unsigned pick = random() % 6, n = random();
        switch (pick) {
        case 0: {
            HTREEITEM item = Nth(random() % 2 ? kItemDataset : kItemVariable, n);
            if (!item)
                return "rename none";
            const std::string id = "n" + std::to_string(n % 1000);
            auto row = std::make_unique<CTiPropGridItem>(CString("id"), CString(id.c_str()).GetString());
            model.OnPropertyChanged(model.GetTree().GetItemData(item), row.get());
            return "rename " + id;
        }
        case 1: {
            HTREEITEM item = Nth(random() % 2 ? kItemDataset : kItemImage, n);
            return item && model.RemoveObject(item) ? "remove" : "remove none";
        }
        case 2:
            model.GetTree().SelectItem(globals->GetTreeItem());
            model.AddGlobalImageFiles({folder + "/Base/logo.png"});
            return "add image";
        case 3:
        case 4:
            globals->Undo();
            return "undo";
        default:
            globals->Redo();
            return "redo";
        }
    }
};

TEST_F(UndoMirrorScripts, RefreshGivesTheMirroredTree)
{
    int changed = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        ASSERT_TRUE(Open());
        auto* globals = model.GetGlobalvarsItem();
        ASSERT_TRUE(globals);
        const std::string opened = project_doubles::DumpTree(model.GetTree(), globals->GetTreeItem());
        std::mt19937 random(seed);
        std::string script;
        for (int step = 0; step < 14; ++step)
            script += Step(random, globals) + "; ";
        const std::string mirrored = project_doubles::DumpTree(model.GetTree(), globals->GetTreeItem());
        changed += mirrored != opened;
        model.LoadGlobalVariablesTree(globals->GetNode(), globals->GetTreeItem());
        model.ReloadGlobalImages();
        EXPECT_EQ(project_doubles::DumpTree(model.GetTree(), globals->GetTreeItem()), mirrored)
            << "seed " << seed << ": " << script;
        model.CloseProject(false);
    }
    // The scripts change the tree, not only leave it alone.
    EXPECT_GT(changed, 12);
}

} // namespace undo_mirror_scripts_test
