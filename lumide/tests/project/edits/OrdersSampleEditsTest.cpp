// Property edits, undo and redo end to end on a copy of the repository's
// orders sample opened as a project of its own on the real design-time
// engines: a global dataset renamed and the rename undone leaves nothing
// to save (globals.xml is not written, bytes and times unchanged) and the
// tree and the engines showing dsTotals again; redone and saved, the file
// differs from the sample's in that one attribute.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include <filesystem>
#include <map>
#include <memory>

namespace orders_sample_edits_test {

using namespace lumide::project;

struct SampleEngines : DesignEngines {
    SampleEngines() : DesignEngines({"lumwidgets", "lumsheet", "lumplot"}) {}
    void SetupForApplication(const char*) override {}
};

class OrdersSampleEdits : public model_test_support::ModelTest {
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
        ASSERT_TRUE(model.AttachMessageWindow());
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
    // Every file's bytes and modification time.
    std::map<std::string, std::string> Folder() const
    {
        std::map<std::string, std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                out[std::filesystem::relative(entry.path(), folder).string()] =
                    Read(entry.path().string()) + "@" +
                    std::to_string(std::filesystem::last_write_time(entry.path()).time_since_epoch().count());
        return out;
    }
    bool EngineHas(const char* name)
    {
        Cy_PlatformGlobal* global = engines->GetPlatformGlobal(nullptr, false);
        return global && global->GetGlobalVariableContext() &&
               global->GetGlobalVariableContext()->FindDatasetObject(Cy_XString(name));
    }

    std::string sample, folder;
    std::unique_ptr<SampleEngines> engines = std::make_unique<SampleEngines>();
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
};

TEST_F(OrdersSampleEdits, RenamedDatasetUndoneLeavesNothingToSave)
{
    ASSERT_EQ(model.OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
    const auto opened = Folder();
    HTREEITEM dataset = Find(kItemDataset, "dsTotals");
    ASSERT_TRUE(dataset);
    auto* globals = model.GetGlobalvarsItem();
    ASSERT_TRUE(globals);

    auto row = std::make_unique<CTiPropGridItem>(CString("id"), CString("dsSums").GetString());
    ASSERT_EQ(model.OnPropertyChanged(model.GetTree().GetItemData(dataset), row.get()), 0);
    EXPECT_EQ(model.GetTree().GetItemText(dataset), "dsSums");
    EXPECT_TRUE(EngineHas("dsSums"));
    EXPECT_EQ(globals->IsModified(), 1);

    ASSERT_EQ(globals->Undo(), 1);
    EXPECT_EQ(model.GetTree().GetItemText(dataset), "dsTotals");
    EXPECT_TRUE(EngineHas("dsTotals"));
    EXPECT_FALSE(EngineHas("dsSums"));
    EXPECT_EQ(globals->IsModified(), 0);
    std::vector<CTiFileItem*> modified;
    EXPECT_EQ(model.CollectModifiedItemsWithoutView(modified), 0);
    EXPECT_EQ(Folder(), opened);

    // Redone and saved: globals.xml differs in the dataset's id only.
    ASSERT_EQ(globals->Redo(), 1);
    EXPECT_EQ(model.GetTree().GetItemText(dataset), "dsSums");
    ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(globals, 0), 0);
    std::string expected = Read(sample + "/globals.xml");
    const size_t at = expected.find("<Dataset id=\"dsTotals\"");
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, 22, "<Dataset id=\"dsSums\"");
    // The writer starts every project file with the UTF-8 mark.
    EXPECT_EQ(Read(folder + "/globals.xml"), "\xEF\xBB\xBF" + expected);
    auto after = Folder();
    after.erase("globals.xml");
    auto before = opened;
    before.erase("globals.xml");
    EXPECT_EQ(after, before);
}

} // namespace orders_sample_edits_test
