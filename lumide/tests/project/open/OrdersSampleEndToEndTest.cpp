// The repository's orders sample opened as a project of its own, headless,
// on the real design-time engines: the project file written equals the
// expected one byte for byte, the tree dump (indented "type text" lines,
// " #" after a bound component) equals the checked-in one, also after a
// close and a reopen, nothing is asked, and every file of the sample keeps
// its bytes.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "tests/ModelTestSupport.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiXmlLint.h"
#include "tests/project/doubles/RecordingPorts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orders_sample_test {

using lumide::project::CBarProjectModel;
using lumide::project::DesignEngines;

// The engines of the sample's component modules.
struct SampleEngines : DesignEngines {
    SampleEngines() : DesignEngines({"lumwidgets", "lumsheet", "lumplot"}) {}
};

std::string DumpWithMarks(const CTiTreeCtrl& tree, HTREEITEM item, int depth = 0)
{
    std::string out = std::string(depth * 2, ' ') + std::to_string(tree.GetItemType(item)) + " " +
                      tree.GetItemText(item).GetString() + (tree.GetItemReservedData(item) & 1 ? " #" : "") + "\n";
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        out += DumpWithMarks(tree, child, depth + 1);
    return out;
}

class OrdersSampleExplorer : public model_test_support::ModelTest {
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
    }
    void TearDown() override
    {
        model.CloseProject(false);
        engines.reset();
        ModelTest::TearDown();
    }
    std::string Dump() { return DumpWithMarks(model.GetTree(), model.GetTree().GetRootItem()); }
    // The expected file, or with LUM_UPDATE_EXPECTED set the file written
    // from what the run gave (to look at and check in).
    std::string Expected(const std::string& name, const std::string& actual)
    {
        const std::string path = std::string(LUM_IDE_FIXTURES) + "/projects/orders-explorer/" + name;
        if (std::getenv("LUM_UPDATE_EXPECTED"))
            Write(std::filesystem::relative(path, m_folder).string(), actual);
        return Read(path);
    }

    std::string sample, folder;
    std::unique_ptr<SampleEngines> engines = std::make_unique<SampleEngines>();
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
};

TEST_F(OrdersSampleExplorer, OpenedAsProjectClosedAndReopened)
{
    ASSERT_EQ(model.OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    const std::string project = Read(folder + "/start.jprj");
    EXPECT_EQ(project, Expected("start.jprj", project));
    EXPECT_EQ(TiXmlLint(folder + "/start.jprj"), 0);
    const std::string dump = Dump();
    EXPECT_EQ(dump, Expected("tree.txt", dump));
    EXPECT_EQ(frame.progressSum, 500000);

    ASSERT_EQ(model.ReopenProject(), 1);
    EXPECT_EQ(Dump(), dump);
    model.CloseProject(false);
    EXPECT_EQ(Read(folder + "/start.jprj"), project);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sample)) {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = std::filesystem::relative(entry.path(), sample).string();
        EXPECT_EQ(Read(folder + "/" + relative), Read(entry.path().string())) << relative;
    }
    std::vector<std::string> lines;
    for (const auto& line : m_output.lines)
        lines.push_back(line.text);
    EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines.front());
}

// The IDE's project pane makes its engines with the widgets module alone:
// the list form's Grid and Chart, whose classes only the type definition
// declares, stand in the tree all the same, and each global dataset stands
// on an engine dataset of its own columns, below the engine's application
// (a dataset dragged from there onto a form is bound by that object).
TEST_F(OrdersSampleExplorer, ThePanesOwnEnginesShowTheSameTreeAndTheGlobalDatasets)
{
    DesignEngines widgetsOnly;
    model.SetDesignTools(&widgetsOnly);
    ASSERT_EQ(model.OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
    const std::string dump = Dump();
    EXPECT_EQ(dump, Expected("tree.txt", dump));

    CTiTreeCtrl& tree = model.GetTree();
    HTREEITEM datasets = tree.GetChildItem(model.GetGlobalvarsItem()->GetTreeItem());
    std::vector<std::string> seen;
    for (HTREEITEM item = tree.GetChildItem(datasets); item; item = tree.GetNextSiblingItem(item)) {
        auto* dataset = dynamic_cast<Cy_Dataset*>(tree.GetItemData(item)->GetObject());
        ASSERT_NE(dataset, nullptr) << tree.GetItemText(item).GetString();
        EXPECT_NE(dynamic_cast<Cy_ApplicationObject*>(dataset->GetParentObject()), nullptr);
        seen.push_back(std::string(dataset->GetName()) + " " + std::to_string(dataset->GetRawColCount()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"dsOrders 10", "dsTotals 4"}));
    model.CloseProject(false);
}

} // namespace orders_sample_test
