// The pane's file operations end to end on a copy of the repository's
// orders sample, opened as a project of its own on the real design-time
// engines: a form renamed through the label edit, another pasted beside
// itself and the copy deleted, nothing left to save, the project closed
// and reopened. The folder then holds the sample's files byte for byte
// with help.jfdl under its new name (references to it are not rewritten),
// and the tree dump equals the checked-in one.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "tests/project/doubles/TreeDump.h"

#include <cstdlib>
#include <map>

namespace orders_sample_ops_test {

using namespace lumide::project;

struct SampleOpsEngines : DesignEngines {
    SampleOpsEngines() : DesignEngines({"lumwidgets", "lumsheet", "lumplot"}) {}
    void SetupForApplication(const char*) override {}
};

class OrdersSampleOps : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        sample = std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app";
        folder = Path("orders");
        std::filesystem::copy(sample, folder, std::filesystem::copy_options::recursive);
        model.SetFrame(&frame);
        model.SetDesignTools(engines.get());
        model.SetObjectPanes(&panes);
    }
    void TearDown() override
    {
        model.CloseProject(false);
        engines.reset();
        ModelTest::TearDown();
    }
    HTREEITEM Find(int type, const char* text) const
    {
        const auto& tree = model.GetTree();
        for (HTREEITEM item = tree.GetNextItem(nullptr, FALSE); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == type && std::string(tree.GetItemText(item).GetString()) == text)
                return item;
        return nullptr;
    }
    std::map<std::string, std::string> Folder(const std::string& root) const
    {
        std::map<std::string, std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                out[std::filesystem::relative(entry.path(), root).string()] = Read(entry.path().string());
        return out;
    }
    std::string Expected(const std::string& name, const std::string& actual)
    {
        const std::string path = std::string(LUM_IDE_FIXTURES) + "/projects/orders-ops/" + name;
        if (std::getenv("LUM_UPDATE_EXPECTED")) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            Write(std::filesystem::relative(path, m_folder).string(), actual);
        }
        return Read(path);
    }

    std::string sample, folder;
    std::unique_ptr<SampleOpsEngines> engines = std::make_unique<SampleOpsEngines>();
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    ops_fixture_a::RecordingPanes panes;
};

TEST_F(OrdersSampleOps, RenameCopyDeleteAndReopen)
{
    ASSERT_EQ(model.OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
    const std::string project = Read(folder + "/start.jprj");
    HTREEITEM help = Find(kItemForm, "help");
    ASSERT_NE(help, nullptr);
    model.OnLabelEdited(help, "about");
    EXPECT_EQ(std::string(model.GetTree().GetItemText(help).GetString()), "about");
    EXPECT_FALSE(Exists(folder + "/forms/help.jfdl"));
    EXPECT_EQ(Read(folder + "/forms/about.jfdl"), Read(sample + "/forms/help.jfdl"));

    HTREEITEM list = Find(kItemForm, "list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(model.CopyFileItemToService(list, list, kItemForm, false), 1);
    EXPECT_EQ(Read(folder + "/forms/list_copy.jfdl"), Read(sample + "/forms/list.jfdl"));
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(model.DeleteItem(Find(kItemForm, "list_copy")), 1);
    EXPECT_FALSE(Exists(folder + "/forms/list_copy.jfdl"));

    // Nothing is left modified: a save of all writes nothing.
    std::vector<CTiFileItem*> modified;
    EXPECT_EQ(model.CollectModifiedItemsWithoutView(modified), 0);

    ASSERT_EQ(model.ReopenProject(), 1);
    const std::string dump = project_doubles::DumpTree(model.GetTree(), model.GetTree().GetRootItem());
    EXPECT_EQ(dump, Expected("tree.txt", dump));
    model.CloseProject(false);

    std::map<std::string, std::string> expected = Folder(sample);
    expected["forms/about.jfdl"] = expected["forms/help.jfdl"];
    expected.erase("forms/help.jfdl");
    expected["start.jprj"] = project;
    EXPECT_EQ(Folder(folder), expected);
    // The entry form still names the old file: references are not followed.
    EXPECT_NE(Read(folder + "/forms/entry.jfdl").find("help.jfdl"), std::string::npos);
    // The only box was the delete's question.
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Confirm");
}

} // namespace orders_sample_ops_test
