// Property edits end to end on the explorer's fixture project (headless,
// the real design-time engines): in the active application a screen's
// name and a widget's url, and a global dataset's id, each edited through
// the property pane's message; every step undone, then redone, and the
// files saved. The tree dump after
// every step, the saved files and the calls that move the widget's
// background between the open forms equal the checked-in files; the files
// no edit touched keep their bytes.
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/ports/FormDesignViews.h"
#include "lumide/project/model/ports/PropertyEditHost.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "tests/TiBoxAnswer.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"
#include "tests/project/open/ExplorerFixtureProject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fixture_edits_e2e_test {

using namespace lumide::project;

struct RecordingViews : FormDesignViews {
    void UnSetWidgetBackground(const char* path) override { calls += "unset " + Name(path) + "\n"; }
    void SetWidgetBackground(const char* path, const char* image) override
    {
        calls += "set " + Name(path) + " " + image + "\n";
    }
    static std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    std::string calls;
};

class FixtureEditsEndToEnd : public explorer_fixture_project::ExplorerFixtureProject {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        folder = WriteProject();
        model.SetFrame(&frame);
        model.SetDesignTools(engines.get());
        model.SetFormDesignViews(&views);
    }
    void TearDown() override
    {
        model.CloseProject(false);
        engines.reset();
        ModelTest::TearDown();
    }
    std::string Expected(const std::string& name, const std::string& actual)
    {
        return ExplorerFixtureProject::Expected("edits-e2e", name, actual);
    }
    // Every file of the project folder with its bytes.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                out[std::filesystem::relative(entry.path(), folder).string()] = Read(entry.path().string());
        return out;
    }
    // The first item of the type and text below the item, at any depth.
    HTREEITEM Below(HTREEITEM item, int type, const char* text) const
    {
        const auto& tree = model.GetTree();
        for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
            if (tree.GetItemType(child) == type && tree.GetItemText(child) == text)
                return child;
            if (HTREEITEM found = Below(child, type, text))
                return found;
        }
        return nullptr;
    }
    int Edit(HTREEITEM item, const char* name, const char* value)
    {
        auto row = std::make_unique<CTiPropGridItem>(CString(name), CString(value).GetString());
        row->SetEditType(1);
        return model.OnPropertyChanged(model.GetTree().GetItemData(item), row.get());
    }
    // The file the item's edits are written into: its nearest ancestor
    // (or itself) that holds a file.
    CTiFileItem* FileOf(HTREEITEM item) const
    {
        for (; item; item = model.GetTree().GetParentItem(item))
            if (auto* file = dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(item)); file && file->GetFile())
                return file;
        return nullptr;
    }
    std::string Step(const std::string& title)
    {
        return "== " + title + "\n" + project_doubles::DumpTree(model.GetTree(), model.GetTree().GetRootItem());
    }

    std::string folder;
    std::unique_ptr<DesignEngines> engines = std::make_unique<DesignEngines>();
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    RecordingViews views;
};

TEST_F(FixtureEditsEndToEnd, EditUndoRedoSave)
{
    ASSERT_EQ(model.OpenProject((folder + "/p.jprj").c_str()), 1);
    const auto before = Files();  // the open writes the project file
    ASSERT_TRUE(model.AttachMessageWindow());
    auto& tree = model.GetTree();
    HTREEITEM second = Below(tree.GetRootItem(), kItemApplication, "ADL 'second'");
    HTREEITEM globals = Below(tree.GetRootItem(), kItemGlobals, "GlobalVariables");
    ASSERT_TRUE(second && globals);
    HTREEITEM screen = Below(second, kItemScreen, "desk");
    HTREEITEM widget = Below(second, kItemWidget, "w");
    HTREEITEM dataset = Below(globals, kItemDataset, "dsOrders");
    ASSERT_TRUE(screen && widget && dataset);

    struct Change {
        HTREEITEM item;
        const char* name;
        const char* value;
    } const changes[] = {
        {screen, "name", "tablet"},
        {dataset, "id", "dsSales"},
        {widget, "url", "Base::form2.jfdl"},
    };
    const auto dump = [&] { return project_doubles::DumpTree(tree, tree.GetRootItem()); };
    const std::string opened = dump();
    std::string steps = Step("opened");
    for (const Change& change : changes) {
        EXPECT_EQ(Edit(change.item, change.name, change.value), 0) << change.name;
        steps += Step(std::string("edit ") + change.name + " " + change.value);
    }
    const std::string edited = dump();
    for (auto it = std::rbegin(changes); it != std::rend(changes); ++it) {
        ASSERT_EQ(FileOf(it->item)->Undo(), 1) << it->name;
        steps += Step(std::string("undo ") + it->name);
    }
    // Undone, the tree is the opened one but for the modified marks.
    EXPECT_EQ(dump().find("dsSales"), std::string::npos);
    EXPECT_EQ(dump().find("tablet"), std::string::npos);
    for (const Change& change : changes) {
        ASSERT_EQ(FileOf(change.item)->Redo(), 1) << change.name;
        steps += Step(std::string("redo ") + change.name);
    }
    EXPECT_EQ(dump(), edited);
    EXPECT_NE(edited, opened);
    EXPECT_EQ(steps, Expected("steps.txt", steps));

    views.calls.clear();
    for (CTiFileItem* file : {FileOf(second), FileOf(globals)})
        ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(file, 0), 0);
    EXPECT_EQ(views.calls, Expected("backgrounds.txt", views.calls));
    const auto after = Files();
    for (const auto& [name, bytes] : after) {
        if (name == "sub/second.jadl" || name == "globals.xml") {
            const std::string expected = std::filesystem::path(name).filename().string();
            EXPECT_EQ(bytes, Expected(expected, bytes)) << name;
        } else if (before.count(name)) {
            EXPECT_EQ(bytes, before.at(name)) << name;
        }
    }
}

// The property pane in the "focused" state: its pseudo state and text.
struct FocusedPane : PropertyEditHost {
    int GetPseudoState() override { return 2; }
    const char* GetPseudoText() override { return "focused"; }
};

// A frame's style written for a state: the style values the frame holds
// no value for stay out of the text (an unset one read "undefined", which
// the engine took back as another value).
TEST_F(FixtureEditsEndToEnd, FramesStyleLeavesOutWhatItDoesNotHold)
{
    FocusedPane pane;
    model.SetPropertyEditHost(&pane);
    ASSERT_EQ(model.OpenProject((folder + "/p.jprj").c_str()), 1);
    ASSERT_TRUE(model.AttachMessageWindow());
    auto& tree = model.GetTree();
    HTREEITEM second = Below(tree.GetRootItem(), kItemApplication, "ADL 'second'");
    HTREEITEM frame = second ? Below(second, 27, "c1") : nullptr;
    ASSERT_TRUE(frame);
    CTiObject* object = tree.GetItemData(frame);
    EXPECT_STREQ(object->GetComposedStyle().GetString(), "");
    ASSERT_GE(object->GetObject()->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("color:#00ff00;"))), 0);
    EXPECT_STREQ(object->GetComposedStyle().GetString(), "color:#00ff00;");
    ASSERT_EQ(Edit(frame, "style.color", "#ff0000"), 0);
    const char* style = Cy_XmlNode(object->GetNode()).GetAttrStr("style");
    EXPECT_EQ(std::string(style ? style : "").find("showzoomcombo"), std::string::npos) << style;
}

} // namespace fixture_edits_e2e_test
